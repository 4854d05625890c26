#!/usr/bin/env python3
"""The command-line runs of a recording, one per line: category, then the
arguments of quirenda-cli, all separated by tabs.

The words come from the dictionary source (data/tabladic.tsv), written as a
pupil copies an entry: every noun and adjective through `nominal` with and
without each degree, every verb through `verb` in every tense code with and
without the periphrastic conjugation, every pronoun option and pronoun word,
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


def entries(path):
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    header, rows = rows[0], rows[1:]
    i_name, i_text, i_code = (header.index(n) for n in ("NOMBRE", "TRADUCCION", "CLAVE1"))
    return [(r[i_name], r[i_text], int(r[i_code])) for r in rows if len(r) == len(header)]


def without_brackets(text):
    out, depth = [], 0
    for c in text:
        if c == "(":
            depth += 1
        elif c == ")":
            depth = max(0, depth - 1)
        elif depth == 0:
            out.append(c)
    return "".join(out)


def enunciado_text(text):
    end = text.find(":")
    if end < 0:
        end = text.find("TR)")
        end = len(text) if end < 0 else end + 3
    return without_brackets(text[:end])


def expand_verb(head, tail):
    """An abbreviated verb form on its headword (MONEO -ES -> MONES)."""
    if len(head) > 2 and head.endswith("OR"):
        stem = head[:-2]
    elif len(head) > 1 and head.endswith("O"):
        stem = head[:-1]
    else:
        return None
    if not tail:
        return None
    if tail[0] != "A" and len(stem) > 1 and stem[-1] in "EI":
        stem = stem[:-1]
    return stem + tail


def expand_nominal(head, tail):
    """An abbreviated noun or adjective form on its headword (ROSA -AE -> ROSAE)."""
    if not tail:
        return head
    if head.endswith("AE") and tail[0] == "A":
        return head[:-2] + tail
    if head.endswith(("EN", "ES")) and tail[0] == "I":
        return head[:-2] + tail
    if head.endswith(("IUS", "IUM")) and tail == "II":
        return head[:-3] + tail
    if head.endswith(("A", "E", "I")) and tail[0] in "AEIOU" and tail[0] != head[-1]:
        return head[:-1] + tail
    if head.endswith(("US", "UM")) and tail[0] in "AEIOU" and len(tail) <= 4:
        return head[:-2] + tail
    if head.endswith("A") and tail[0] == "A":
        return head[:-1] + tail
    if head.endswith("ES") and tail.startswith("EI"):
        return head[:-2] + tail
    if head.endswith("IS") and tail == "E":
        return head[:-2] + tail
    if head.endswith("O") and tail[0] == "I":
        return head[:-1] + tail
    if head.endswith("X") and tail[0] in "AEIOU" and head.rfind(tail[0], len(head) - 4) < 0:
        return head[:-2] + tail
    tail_end = max(0, len(head) - 4)
    at = head.rfind(tail[0], tail_end)
    if at > 0:
        return head[:at] + tail
    if head[-1] not in "AEIOUS":
        return head + tail
    return head[:-2] + tail if len(head) > 2 else head + tail


def parts(head, text, expand):
    out = [head]
    for part in enunciado_text(text).split(","):
        part = " ".join(part.split())
        if not part:
            continue
        if part == "-":
            out.append("")
        elif part.startswith("-"):
            full = expand(head, part[1:])
            if full is None:
                return None
            out.append(full)
        else:
            out.append(part)
    return out


def proper(word):
    return " ".join(w[:1].upper() + w[1:].lower() for w in word.split(" "))


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/tabladic.tsv"
    out = sys.stdout
    seen = set()

    def run(category, *args):
        key = (category,) + args
        if key not in seen:
            seen.add(key)
            out.write("\t".join(key) + "\n")

    words = entries(path)
    for head, text, code in words:
        if 11 <= code <= 23:
            forms = [proper(p) for p in parts(head, text, expand_nominal)][:3]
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
    for head, text, code in words:
        if 31 <= code <= 36 and "(PRET" not in text:
            p = parts(head, text, expand_verb)
            if not p or len(p) > 5:
                continue
            # A form the verb lacks is an empty box; the driver skips it.
            forms = [proper(f) if f else "-" for f in p]
            run("verb", "verb", *forms)
            for c in KNOWN_CODES:
                run("verb", "verb", *forms, "--code", str(c))
                run("periphrastic", "verb", *forms, "--code", str(c), "--perifrastica")
    for verb in IRREGULARS:
        for tense in range(0, 7):
            for voice in range(0, 3):
                for mood in range(0, 4):
                    run("irregular", "irregular", verb, "--code", f"{tense}{voice}{mood}")
    for c in KNOWN_CODES:
        run("verb", "verb", "amo", "amas", "amare", "amavi", "amatum", "--code", str(c), "--auto")
    heads = sorted({proper(h) for h, _, _ in words})
    for i, h in enumerate(heads):
        if i % 4 == 0:
            run("dictionary", "dictionary", "search:" + h.lower(), "show")
    for letters in ["a", "ab", "qu", "z", "x", "zz", "amicusx", "ros", "e", "v"]:
        run("dictionary", "dictionary", "search:" + letters)
        run("dictionary", "dictionary", "search:" + letters, "show")


if __name__ == "__main__":
    main()
