#!/usr/bin/env python3
"""The command-line runs of a recording, one per line: category, then the
arguments of quirenda-cli, all separated by tabs.

The words come from the dictionary, written as a pupil copies an entry by the
program's own reader (quirenda-record --enunciados): every noun and adjective through `nominal` with and
without each degree, every verb through `verb` in every tense code with and
without the periphrastic conjugation and through `nonpersonal` in every class, tense and voice
(with the declension of its participles), every pronoun option and pronoun word,
every irregular verb in every code (including codes that do not exist, which
the screens refuse) and a set of dictionary searches. The list depends only on
the data file, so two builds given the same data replay the same runs.
"""
import sys

KNOWN_CODES = [111, 112, 113, 121, 122, 123, 211, 212, 221, 222, 311, 313,
               321, 323, 411, 412, 421, 422, 511, 512, 521, 522, 611, 621]
PRONOUN_OPTIONS = ["Persona1", "Persona2", "Reflexivo", "DemoHic", "DemoIste", "DemoIlle",
                   "DemoIs", "DemoIdem", "DemoIpse", "Relativo", "IndeQuis", "IndeAliquis"]
PRONOUN_WORDS = ["Nemo", "Ego", "Tu", "Nos", "Vos", "Se", "Qui", "Quis", "Aliquis", "Ipse",
                 "Is", "Idem", "Hic", "Iste", "Ille"]
IRREGULARS = ["sum", "possum", "prosum", "volo", "malo", "nolo", "eo", "fio", "facio", "edo",
              "fero"]
DEGREES = ["positivo", "comparativo", "superlativo"]
# What the non-personal forms screen is asked for: each class with the tenses and voices it
# has; the participles and the gerundive also with their whole declension.
NONPERSONAL = [
    ("infinitivo", "presente", "activa"), ("infinitivo", "perfecto", "activa"),
    ("infinitivo", "futuro", "activa"), ("infinitivo", "presente", "pasiva"),
    ("infinitivo", "perfecto", "pasiva"), ("infinitivo", "futuro", "pasiva"),
    ("participio", "presente", "activa"), ("participio", "perfecto", "pasiva"),
    ("participio", "futuro", "activa"), ("gerundio", "presente", "activa"),
    ("gerundivo", "futuro", "pasiva"), ("supino", "futuro", "activa"),
    ("supino", "futuro", "pasiva"),
]


def entries(path):
    """The dictionary's entries as quirenda-record --enunciados prints them: code, headword,
    entry text and the forms a pupil types (none when the program cannot write them out)."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            out.append((int(fields[0]), fields[1], fields[2], fields[3:]))
    return out


def proper(word):
    return " ".join(w[:1].upper() + w[1:].lower() for w in word.split(" "))


def main():
    path = sys.argv[1]
    out = sys.stdout
    seen = set()

    def run(category, *args):
        key = (category,) + args
        if key not in seen:
            seen.add(key)
            out.write("\t".join(key) + "\n")

    words = entries(path)
    for code, head, text, parts in words:
        if 11 <= code <= 23:
            forms = (parts or [proper(head)])[:3]
            forms = [f if f else "-" for f in forms]
            run("nominal", "nominal", *forms)
            for d in DEGREES:
                run("nominal", "nominal", *forms, "--degree", d)
    for option in PRONOUN_OPTIONS:
        run("pronoun", "pronoun", "--option", option)
    for word in PRONOUN_WORDS:
        run("pronoun", "pronoun", word)
        run("pronoun", "nominal", word)
    run("pronoun", "pronoun")
    for code, head, text, parts in words:
        if 31 <= code <= 36 and "(PRET" not in text:
            if not parts or len(parts) > 5:
                continue
            # A form the verb lacks is an empty box; the driver skips it.
            forms = [f if f else "-" for f in parts]
            run("verb", "verb", *forms)
            for c in KNOWN_CODES:
                run("verb", "verb", *forms, "--code", str(c))
                run("periphrastic", "verb", *forms, "--code", str(c), "--perifrastica")
            for cls, tense, voice in NONPERSONAL:
                args = ["--class", cls, "--tense", tense, "--voice", voice]
                run("nonpersonal", "nonpersonal", *forms, *args)
                if cls in ("participio", "gerundivo"):
                    run("nonpersonal", "nonpersonal", *forms, *args, "--declension")
    for verb in IRREGULARS:
        for tense in range(0, 7):
            for voice in range(0, 3):
                for mood in range(0, 4):
                    run("irregular", "irregular", verb, "--code", f"{tense}{voice}{mood}")
    for c in KNOWN_CODES:
        run("verb", "verb", "amo", "amas", "amare", "amavi", "amatum", "--code", str(c), "--auto")
    heads = sorted({proper(h) for _, h, _, _ in words})
    for i, h in enumerate(heads):
        if i % 4 == 0:
            run("dictionary", "dictionary", "search:" + h.lower(), "show")
    # The declension tables of every noun, adjective and pronoun entry, and the second table
    # of an entry that opens two.
    for code, head, text, parts in words:
        if 11 <= code <= 23 or head in ("EGO", "TU", "NOS", "VOS", "SE"):
            run("table", "dictionary", "search:" + head.lower(), "show", "table")
            run("table", "dictionary", "search:" + head.lower(), "show", "table", "vale")
    for letters in ["a", "ab", "qu", "z", "x", "zz", "amicusx", "ros", "e", "v"]:
        run("dictionary", "dictionary", "search:" + letters)
        run("dictionary", "dictionary", "search:" + letters, "show")


if __name__ == "__main__":
    main()
