#!/usr/bin/env python3
"""Generates data/practica.tsv, the translation exercise's question bank.

    tools/practica_bank.py BUILD_DIR > data/practica.tsv

The Latin forms come from the program's own verb screens through
quirenda-practica-forms (built in BUILD_DIR: cmake --build BUILD_DIR --target
quirenda-practica-forms), so every question is a form the program writes.
The Spanish is conjugated here from small tables, in the tense, mood, voice,
person and number that the model translations of the tense names use
(data/datos.tsv). Each question offers the right translation and two wrong
ones of the same verb (another person, number, tense or voice), never one
that also translates the question (a Latin form that belongs to two tenses or
persons, such as AMATO or BIBIMUS).

The output is the same for the same inputs: the sampling is seeded.
"""
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# ---------------------------------------------------------------- the verbs
# (CLAVE1, Latin verb as the forms tool takes it, Spanish infinitive,
#  has passive). CLAVE1 1-5: conjugations; 6-15: the irregular verbs.
REGULAR = [
    (1, "amo, amas, amare, amavi, amatum", "amar", True),
    (1, "laudo, laudas, laudare, laudavi, laudatum", "alabar", True),
    (1, "voco, vocas, vocare, vocavi, vocatum", "llamar", True),
    (1, "neco, necas, necare, necavi, necatum", "matar", True),
    (2, "moneo, mones, monere, monui, monitum", "aconsejar", True),
    (2, "video, vides, videre, vidi, visum", "ver", True),
    (2, "doceo, doces, docere, docui, doctum", "enseñar", True),
    (2, "terreo, terres, terrere, terrui, territum", "asustar", True),
    (3, "scribo, scribis, scribere, scripsi, scriptum", "escribir", True),
    (3, "bibo, bibis, bibere, bibi, bibitum", "beber", True),
    (3, "mitto, mittis, mittere, misi, missum", "enviar", True),
    (3, "vivo, vivis, vivere, vixi, victum", "vivir", False),
    (4, "capio, capis, capere, cepi, captum", "tomar", True),
    (4, "accipio, accipis, accipere, accepi, acceptum", "recibir", True),
    (4, "cupio, cupis, cupere, cupivi, cupitum", "desear", True),
    (4, "rapio, rapis, rapere, rapui, raptum", "arrebatar", True),
    (5, "audio, audis, audire, audivi, auditum", "oír", True),
    (5, "aperio, aperis, aperire, aperui, apertum", "abrir", True),
    (5, "punio, punis, punire, punivi, punitum", "castigar", True),
    (5, "custodio, custodis, custodire, custodivi, custoditum", "custodiar", True),
]

# The irregular verbs, one CLAVE1 each. fio is the passive of facio: its
# active questions are facio's ("hacer"), its passive ones fio's ("ser
# hecho"). The passive is asked only of fero and fio, the two whose passive
# has every person.
IRREGULAR = [
    (6, "sum", "ser", False),
    (7, "possum", "poder", False),
    (8, "prosum", "ser útil", False),
    (9, "volo", "querer", False),
    (10, "nolo", "no querer", False),
    (11, "malo", "preferir", False),
    (12, "eo", "ir", False),
    (13, "fio", "hacer", True),
    (14, "edo", "comer", False),
    (15, "fero", "llevar", True),
]

# ---------------------------------------------------------- Spanish tables
PRONOUNS = ["yo", "tú", "él", "nosotros", "vosotros", "ellos"]

ENDINGS = {
    "ar": {
        "pres": ["o", "as", "a", "amos", "áis", "an"],
        "impf": ["aba", "abas", "aba", "ábamos", "abais", "aban"],
        "pret": ["é", "aste", "ó", "amos", "asteis", "aron"],
        "subj": ["e", "es", "e", "emos", "éis", "en"],
        "isub": ["ara", "aras", "ara", "áramos", "arais", "aran"],
        "part": "ado",
    },
    "er": {
        "pres": ["o", "es", "e", "emos", "éis", "en"],
        "impf": ["ía", "ías", "ía", "íamos", "íais", "ían"],
        "pret": ["í", "iste", "ió", "imos", "isteis", "ieron"],
        "subj": ["a", "as", "a", "amos", "áis", "an"],
        "isub": ["iera", "ieras", "iera", "iéramos", "ierais", "ieran"],
        "part": "ido",
    },
    "ir": {
        "pres": ["o", "es", "e", "imos", "ís", "en"],
        "impf": ["ía", "ías", "ía", "íamos", "íais", "ían"],
        "pret": ["í", "iste", "ió", "imos", "isteis", "ieron"],
        "subj": ["a", "as", "a", "amos", "áis", "an"],
        "isub": ["iera", "ieras", "iera", "iéramos", "ierais", "ieran"],
        "part": "ido",
    },
}
FUTURE = ["é", "ás", "á", "emos", "éis", "án"]

# Whole tenses of the irregular Spanish verbs, and single forms that differ.
IRREGULAR_SPANISH = {
    "ser": {
        "pres": "soy eres es somos sois son",
        "impf": "era eras era éramos erais eran",
        "pret": "fui fuiste fue fuimos fuisteis fueron",
        "fut": "seré serás será seremos seréis serán",
        "subj": "sea seas sea seamos seáis sean",
        "isub": "fuera fueras fuera fuéramos fuerais fueran",
        "part": "sido", "imp": "sé sed",
    },
    "haber": {
        "pres": "he has ha hemos habéis han",
        "pret": "hube hubiste hubo hubimos hubisteis hubieron",
        "fut": "habré habrás habrá habremos habréis habrán",
        "subj": "haya hayas haya hayamos hayáis hayan",
        "isub": "hubiera hubieras hubiera hubiéramos hubierais hubieran",
    },
    "poder": {
        "pres": "puedo puedes puede podemos podéis pueden",
        "pret": "pude pudiste pudo pudimos pudisteis pudieron",
        "fut": "podré podrás podrá podremos podréis podrán",
        "subj": "pueda puedas pueda podamos podáis puedan",
        "isub": "pudiera pudieras pudiera pudiéramos pudierais pudieran",
    },
    "querer": {
        "pres": "quiero quieres quiere queremos queréis quieren",
        "pret": "quise quisiste quiso quisimos quisisteis quisieron",
        "fut": "querré querrás querrá querremos querréis querrán",
        "subj": "quiera quieras quiera queramos queráis quieran",
        "isub": "quisiera quisieras quisiera quisiéramos quisierais quisieran",
    },
    "preferir": {
        "pres": "prefiero prefieres prefiere preferimos preferís prefieren",
        "pret": "preferí preferiste prefirió preferimos preferisteis prefirieron",
        "subj": "prefiera prefieras prefiera prefiramos prefiráis prefieran",
        "isub": "prefiriera prefirieras prefiriera prefiriéramos prefirierais prefirieran",
    },
    "ir": {
        "pres": "voy vas va vamos vais van",
        "impf": "iba ibas iba íbamos ibais iban",
        "pret": "fui fuiste fue fuimos fuisteis fueron",
        "subj": "vaya vayas vaya vayamos vayáis vayan",
        "isub": "fuera fueras fuera fuéramos fuerais fueran",
        "imp": "ve id",
    },
    "hacer": {
        "pres": "hago haces hace hacemos hacéis hacen",
        "pret": "hice hiciste hizo hicimos hicisteis hicieron",
        "fut": "haré harás hará haremos haréis harán",
        "subj": "haga hagas haga hagamos hagáis hagan",
        "isub": "hiciera hicieras hiciera hiciéramos hicierais hicieran",
        "part": "hecho", "imp": "haz haced",
    },
    "oír": {
        "pres": "oigo oyes oye oímos oís oyen",
        "pret": "oí oíste oyó oímos oísteis oyeron",
        "fut": "oiré oirás oirá oiremos oiréis oirán",
        "subj": "oiga oigas oiga oigamos oigáis oigan",
        "isub": "oyera oyeras oyera oyéramos oyerais oyeran",
        "part": "oído", "imp": "oye oíd",
    },
    "enviar": {
        "pres": "envío envías envía enviamos enviáis envían",
        "subj": "envíe envíes envíe enviemos enviéis envíen",
        "imp": "envía enviad",
    },
    "ver": {
        "pres": "veo ves ve vemos veis ven",
        "impf": "veía veías veía veíamos veíais veían",
        "pret": "vi viste vio vimos visteis vieron",
        "subj": "vea veas vea veamos veáis vean",
        "isub": "viera vieras viera viéramos vierais vieran",
        "part": "visto",
    },
    "escribir": {"part": "escrito"},
    "abrir": {"part": "abierto"},
}


def regular_stem_for_e(stem, inf):
    """The stem before an ending in e of an -ar verb: c -> qu, g -> gu, z -> c."""
    if inf.endswith("car"):
        return stem[:-1] + "qu"
    if inf.endswith("gar"):
        return stem[:-1] + "gu"
    if inf.endswith("zar"):
        return stem[:-1] + "c"
    return stem


def conjugate(inf):
    """Every simple tense of a Spanish verb: six forms each; part; imp (tú, vosotros)."""
    kind = "ir" if inf in ("oír",) else inf[-2:]
    stem = inf[:-2]
    e = ENDINGS[kind]
    t = {name: [stem + end for end in e[name]] for name in ("pres", "impf", "pret", "subj", "isub")}
    fut_stem = inf.replace("í", "i")
    t["fut"] = [fut_stem + end for end in FUTURE]
    t["part"] = stem + e["part"]
    if kind == "ar":
        s = regular_stem_for_e(stem, inf)
        t["pret"][0] = s + "é"
        t["subj"] = [s + end for end in e["subj"]]
    over = IRREGULAR_SPANISH.get(inf, {})
    for name, forms in over.items():
        t[name] = forms if name == "part" else forms.split()
    if "imp" not in over:
        t["imp"] = [t["pres"][2], inf[:-1] + "d"]
    elif isinstance(t["imp"], str):
        t["imp"] = t["imp"].split()
    return t


SER = conjugate("ser")
HABER = conjugate("haber")

# ---------------------------------------------------------------- sentences
# Tense-voice-mood code -> (simple tense of the verb, or auxiliary and tense)
ACTIVE = {
    111: ("pres", None), 211: ("impf", None), 311: ("fut", None), 411: ("pret", None),
    511: ("impf", HABER), 611: ("fut", HABER), 112: ("subj", None), 212: ("isub", None),
    412: ("subj", HABER), 512: ("isub", HABER),
}
PASSIVE = {
    121: ("pres", None), 221: ("impf", None), 321: ("fut", None), 421: ("pret", None),
    521: ("impf", HABER), 621: ("fut", HABER), 122: ("subj", None), 222: ("isub", None),
    422: ("subj", HABER), 522: ("isub", HABER),
}
LATER = " (en adelante)"


def plural(word):
    """Plural of a participle or adjective: amado -> amados, útil -> útiles."""
    return word + ("s" if word[-1] in "aeiou" else "es")


class Meaning:
    """A Spanish verb with what goes before it (no) and after it (útil)."""

    def __init__(self, text):
        words = text.split()
        self.negative = words[0] == "no"
        if self.negative:
            words = words[1:]
        self.inf = words[0]
        self.complement = words[1] if len(words) > 1 else ""
        self.t = conjugate(self.inf)

    def _after(self, person):
        if not self.complement:
            return ""
        return " " + (plural(self.complement) if person >= 3 else self.complement)

    def _no(self):
        return "no " if self.negative else ""

    def active(self, code, person):
        p = PRONOUNS[person]
        if code in ACTIVE:
            tense, aux = ACTIVE[code]
            if aux is None:
                verb = self.t[tense][person]
            else:
                verb = aux[tense][person] + " " + self.t["part"]
            return f"{p} {self._no()}{verb}{self._after(person)}"
        return self.imperative(code, person)

    def imperative(self, code, person):
        after = self._after(person)
        if self.negative:
            # A prohibition is written with the subjunctive.
            verb = "no " + self.t["subj"][person]
        elif person in (1, 4):
            verb = self.t["imp"][0 if person == 1 else 1]
        else:
            verb = self.t["subj"][person]
        text = f"¡{verb}{after} ({PRONOUNS[person]})!"
        return text + (LATER if code == 313 else "")

    def passive(self, code, person):
        part = self.t["part"]
        part = plural(part) if person >= 3 else part
        p = PRONOUNS[person]
        if code in PASSIVE:
            tense, aux = PASSIVE[code]
            if aux is None:
                verb = SER[tense][person]
            else:
                verb = aux[tense][person] + " sido"
            return f"{p} {verb} {part}"
        if person in (1, 4):
            verb = SER["imp"][0 if person == 1 else 1]
        else:
            verb = SER["subj"][person]
        return f"¡{verb} {part} ({PRONOUNS[person]})!" + (LATER if code == 323 else "")

    def translate(self, code, person):
        voice = (code // 10) % 10
        return self.passive(code, person) if voice == 2 else self.active(code, person)


# ------------------------------------------------------------- form classes
CODES = [111, 211, 311, 411, 511, 611, 112, 212, 412, 512, 113, 313]


def form_class(code):
    voice = (code // 10) % 10
    active = code - (voice - 1) * 10
    return CODES.index(active) + 1 + (12 if voice == 2 else 0)


def latin_forms(build, verbs):
    tool = os.path.join(build, "bin", "quirenda-practica-forms")
    out = subprocess.run([tool] + verbs,
                         check=True, capture_output=True, text=True).stdout
    forms = {}
    for line in out.splitlines():
        cells = line.split("\t")
        forms[(cells[0], int(cells[1]))] = cells[2:8]
    return forms


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    verbs = REGULAR + IRREGULAR
    forms = latin_forms(build, [v[1] for v in verbs])
    rng = random.Random(20261213)
    rows = []
    for clave1, verb, spanish, has_passive in verbs:
        meaning = Meaning(spanish)
        irregular = clave1 >= 6
        # Every (code, person) the verb has, with its Latin and Spanish.
        cells = {}
        for (v, code), persons in forms.items():
            if v != verb or code % 10 == 0:
                continue
            if (code // 10) % 10 == 2 and not has_passive:
                continue
            for person, latin in enumerate(persons):
                if latin:
                    cells[(code, person)] = (latin, meaning.translate(code, person))
        by_latin = {}
        for (code, person), (latin, es) in cells.items():
            by_latin.setdefault(latin, set()).add(es)
        for code in sorted({c for c, _ in cells}):
            persons = [p for c, p in cells if c == code]
            # Every person of an irregular verb; three of a regular one,
            # different for each verb so that the bank covers all six.
            if not irregular and len(persons) > 3:
                rng.shuffle(persons)
                persons = sorted(persons[:3])
            for slot, person in enumerate(persons):
                latin, right = cells[(code, person)]
                readings = by_latin[latin]
                # Wrong answers: the same tense in another person, and the same
                # person in another tense or voice of the same mood if it has one.
                same_tense = [cells[(code, p)][1] for c, p in cells if c == code and p != person]
                same_person = [cells[(c, p)][1] for c, p in cells
                               if p == person and c != code and c % 10 == code % 10]
                others = [es for (c, p), (_, es) in cells.items() if (c, p) != (code, person)]
                wrong = []
                for pool in (same_tense, same_person, others, others):
                    pool = [w for w in pool if w not in readings and w != right and w not in wrong]
                    if pool and len(wrong) < 2:
                        wrong.append(rng.choice(pool))
                assert len(wrong) == 2, (verb, code, person)
                answers = wrong + [right]
                rng.shuffle(answers)
                rows.append((form_class(code), slot, clave1, verb, latin, answers,
                             answers.index(right) + 1))
    # Served in the stored order, small selections go through their verbs in
    # turn: the rows run by form class, then by person taken, then by verb.
    rows.sort(key=lambda r: (r[0], r[1], r[2], REGULAR_ORDER.get(r[3], 0)))
    out = sys.stdout
    out.write(HEADER)
    out.write("CLAVE1\tCLAVE2\tPREGUNTA\tRESP1\tRESP2\tRESP3\tCORRECTA\tVERBO\n")
    for clave2, _, clave1, verb, latin, answers, correct in rows:
        out.write(f"{clave1}\t{clave2}\t{latin}\t{answers[0]}\t{answers[1]}\t{answers[2]}"
                  f"\t{correct}\t{verb}\n")


REGULAR_ORDER = {v[1]: i for i, v in enumerate(REGULAR + IRREGULAR)}

HEADER = """\
# Practice questions of the translation exercise, generated by tools/practica_bank.py
# (do not edit by hand: change the generator and run it again).
# CLAVE1, the verb class: 1 first conjugation, 2 second, 3 third, 4 mixed (third in -io),
#   5 fourth; the irregular verbs, one each: 6 sum, 7 possum, 8 prosum, 9 volo, 10 nolo,
#   11 malo, 12 eo, 13 fio (active questions of facio, passive ones of fio), 14 edo, 15 fero.
# CLAVE2, the form class (active; the passive adds 12): 1 present, 2 imperfect, 3 future,
#   4 perfect, 5 pluperfect, 6 future perfect indicative; 7 present, 8 imperfect, 9 perfect,
#   10 pluperfect subjunctive; 11 present, 12 future imperative.
# PREGUNTA, the Latin form as the verb screens write it (without hyphens); RESP1-RESP3, three
# translations, the right one numbered by CORRECTA; VERBO, the verb the form was built from.
"""

if __name__ == "__main__":
    main()
