#!/usr/bin/env python3
"""Every Spanish text a pupil can read, through hunspell's Spanish dictionary.

The texts: the grammar and program help, the tense names and model translations
(datos.tsv), the answers of the practice questions (practica.tsv), the
dictionary's meanings (tabladic.tsv, the part after the enunciado) and the
string literals of src/core and src/ui (captions, hints, tips, messages).

Latin is left out by field where the data keeps it apart: the enunciados, the
practice questions and their verbs are not read. Where Latin stands inside a
Spanish sentence (the examples of the help, "con AD y ac." in a meaning, the
screens' forms in a caption), a word hunspell does not know is accepted if the
program's own analysis knows it as a Latin form (quirenda-cli analyse), so that
no Latin word needs listing. Pieces of segmented forms (AMA-BA-M, Ros-a-m) are
not words and are skipped, and so are the capitalised words of the dictionary's
meanings, which are the names of people, peoples and places no Spanish
dictionary lists. What is left must be in accepted_words.txt.

usage: check_spelling.py SOURCE_DIR QUIRENDA_CLI
"""
import collections
import os
import re
import subprocess
import sys

LETTERS = "A-Za-zÁÉÍÓÚÜÑáéíóúüñāēīōūăĕĭŏŭ"  # with the quantities of the help (vĕnio)
WORD = re.compile(f"[{LETTERS}]+")


def words_of(text, skip_capitalised=False):
    """The words of a text, without the pieces of hyphen-segmented forms."""
    text = re.sub(r"&[a-z]+;", " ", text)  # HTML entities: &nbsp;
    text = text.replace("&", "")  # access keys: "&Vale", "Práctic&a"
    for m in WORD.finditer(text):
        w = m.group()
        before = text[m.start() - 1] if m.start() > 0 else " "
        after = text[m.end()] if m.end() < len(text) else " "
        if before == "-" or after == "-":
            continue  # AMA-BA-M, Ros-a-m, -ERE, ama-re
        if before.isdigit() or after.isdigit():
            continue  # 1ª, 3ªDeclin, Label12
        if len(w) == 1:
            continue  # y, o, a, and the letters of lists: A), B)
        if re.search("[a-záéíóúñ][A-ZÁÉÍÓÚÑ]", w):
            continue  # screen and control names in usage texts: FormasNom, AyudcarD
        if skip_capitalised and w[0].isupper():
            continue
        yield w


# ------------------------------------------------------------------ the texts


def help_texts(src):
    """(where, text) of the grammar help pages and the program help texts."""
    gdir = os.path.join(src, "data/help/grammar")
    for name in sorted(os.listdir(gdir)):
        with open(os.path.join(gdir, name), encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#") or ":" not in line:
                    continue
                key = line.split(":", 1)[0].split()[0]
                if key not in ("caption", "close", "print", "title", "heading", "text", "link",
                               "row", "tooltip", "hint", "box"):
                    continue
                text = line.split(":", 1)[1]
                if key == "row":
                    text = re.sub(r"\[[^\]]*\]", " ", text)  # fields filled by the example
                    text = re.sub(r"\{[^}]*\}", " ", text)  # label names and link targets
                yield f"{name}:{n}", text
    pdir = os.path.join(src, "data/help/program")
    for name in sorted(os.listdir(pdir)):
        with open(os.path.join(pdir, name), encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                yield f"{name}:{n}", line


def tsv_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if not l.startswith("#")]
    header = lines[0].split("\t")
    for n, line in enumerate(lines[1:], 2):
        yield n, dict(zip(header, line.split("\t")))


def meaning_of(text):
    """The meaning of a dictionary entry: what follows its enunciado, cut as
    the dictionary cuts it (at the colon, or after the transitivity mark)."""
    if "(PRET" in text or re.search(r"\bP\. DE\b|PRET\.", text):
        return ""  # a perfect that only refers to its verb
    colon = text.find(":")
    if colon >= 0:
        return text[colon + 1:]
    mark = text.find("TR)")
    return text[mark + 3:] if mark >= 0 else text[2:]


def data_texts(src):
    """(where, text, names_allowed, spanish_only) of the Spanish fields of the authored
    data; a field that is Spanish only (a tense name, a translation) quotes no Latin."""
    for n, row in tsv_rows(os.path.join(src, "data/datos.tsv")):
        yield f"datos.tsv:{n}", row["NOMEN"] + " " + row["TRADUCCION"], False, True
    for n, row in tsv_rows(os.path.join(src, "data/practica.tsv")):
        answers = " ".join(row[k] for k in ("RESP1", "RESP2", "RESP3"))
        yield f"practica.tsv:{n}", answers, False, True
    for n, row in tsv_rows(os.path.join(src, "data/tabladic.tsv")):
        # "(= exsero)": the other spelling of the Latin word.
        meaning = re.sub(f"=\\s*[{LETTERS}]+", " ", meaning_of(row["TRADUCCION"]))
        yield f"tabladic.tsv:{n}", meaning, True, False


def literals_of(code):
    """The string literals of C++ code, adjacent ones joined, comments and
    #include lines left out."""
    out = []  # (line, text)
    i, line, n = 0, 1, len(code)
    pending, pending_line, gap_only = None, 0, False
    while i < n:
        c = code[i]
        if code.startswith("//", i):
            j = code.find("\n", i)
            i = n if j < 0 else j
            continue
        if code.startswith("/*", i):
            j = code.find("*/", i + 2)
            line += code.count("\n", i, j)
            i = n if j < 0 else j + 2
            continue
        if c == "#" and (i == 0 or code[i - 1] == "\n"):
            j = code.find("\n", i)
            i = n if j < 0 else j
            continue
        if c == "'":
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            continue
        if code.startswith('R"', i) and (i == 0 or not code[i - 1].isalnum()):
            delim_end = code.find("(", i)
            delim = code[i + 2:delim_end]
            j = code.find(")" + delim + '"', delim_end)
            text = code[delim_end + 1:j]
            out.append((line, text))
            line += text.count("\n")
            i = j + len(delim) + 2
            continue
        if c == '"':
            j, buf = i + 1, []
            while j < n and code[j] != '"':
                if code[j] == "\\":
                    esc = code[j + 1]
                    buf.append({"n": " ", "t": " ", '"': '"', "\\": "\\"}.get(esc, " "))
                    j += 2
                else:
                    buf.append(code[j])
                    j += 1
            text = "".join(buf)
            if pending is not None and gap_only:
                pending += text
            else:
                if pending is not None:
                    out.append((pending_line, pending))
                pending, pending_line = text, line
            gap_only = True
            i = j + 1
            continue
        if c == "\n":
            line += 1
        if not c.isspace():
            gap_only = False
        i += 1
    if pending is not None:
        out.append((pending_line, pending))
    return out


def looks_like_a_name(text):
    """Control, screen and file names, which no pupil reads: Command1,
    OpcHerramientas, menuVer, kAprender, BASE1.MDB, Text1."""
    if " " in text or not text:
        return True if not text else False
    if re.search(r"\d", text) or "_" in text or "." in text or "/" in text:
        return True
    return re.search(r"[a-záéíóúñ][A-ZÁÉÍÓÚÑ]", text) is not None


def source_texts(src):
    for top in ("src/core", "src/ui"):
        for root, _, files in os.walk(os.path.join(src, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".hpp")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    code = f.read()
                rel = os.path.relpath(path, src)
                for line, text in literals_of(code):
                    text = re.sub(r"<[^>]*(>|$)", " ", text)  # the worksheet's HTML tags
                    if not looks_like_a_name(text):
                        yield f"{rel}:{line}", text


# ---------------------------------------------------------------- the checks


def hunspell_rejects(words):
    """The words hunspell's es_ES dictionary does not know."""
    if not words:
        return set()
    proc = subprocess.run(["hunspell", "-d", "es_ES", "-l", "-i", "utf-8"],
                          input="\n".join(sorted(words)) + "\n", capture_output=True,
                          text=True, check=True)
    return set(proc.stdout.split())


def latin_forms(cli, words):
    """The words the program's analysis knows as Latin forms."""
    if not words:
        return set()
    proc = subprocess.run([cli, "analyse", "--stdin"], input="\n".join(sorted(words)) + "\n",
                          capture_output=True, text=True, check=True)
    known = set()
    for line in proc.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) >= 2 and fields[1]:
            known.add(fields[0])
    # The analysis folds case: what it knows in one spelling it knows in all.
    folded = {w.lower() for w in known}
    return {w for w in words if w.lower() in folded}


def accepted_words(path):
    """The words of the list: '#' starts a comment, words are separated by blanks."""
    with open(path, encoding="utf-8") as f:
        return {w for l in f for w in l.split("#", 1)[0].split()}


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    src, cli = sys.argv[1], sys.argv[2]
    where = collections.defaultdict(list)  # word -> places
    for place, text in help_texts(src):
        for w in words_of(text):
            where[w].append(place)
    spanish_only = set()  # words of fields that quote no Latin: "comera" is no Latin there
    for place, text, names, spanish in data_texts(src):
        for w in words_of(text, skip_capitalised=names):
            where[w].append(place)
            if spanish:
                spanish_only.add(w)
    literals = [(place, list(words_of(text))) for place, text in source_texts(src)]
    literal_words = {w for _, ws in literals for w in ws}
    unknown = hunspell_rejects(set(where) | literal_words)
    # A literal most of whose words are not Spanish is no Spanish text: an
    # identifier, a developer's English message, a query, a list of Latin forms.
    for place, ws in literals:
        if 2 * sum(w not in unknown for w in ws) > len(ws):
            for w in ws:
                where[w].append(place)
    unknown &= set(where)
    unknown -= latin_forms(cli, unknown - spanish_only)
    # An accepted word is accepted in capitals and with a capital initial too.
    accepted = {w.lower() for w in
                accepted_words(os.path.join(src, "tests/spelling/accepted_words.txt"))}
    unknown = {w for w in unknown if w.lower() not in accepted}
    for w in sorted(unknown, key=str.lower):
        places = where[w]
        more = f" (y {len(places) - 3} más)" if len(places) > 3 else ""
        print(f"{w}: {', '.join(places[:3])}{more}")
    print(f"{len(where)} palabras leídas, {len(unknown)} desconocidas", file=sys.stderr)
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
