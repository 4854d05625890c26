#!/usr/bin/env bash
# A worksheet of three words written by the command line, read back from the PDF: its forms
# are there; a worksheet to complete keeps them for the answers' page only.
set -euo pipefail
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FALLO: $*" >&2; exit 1; }
command -v pdftotext >/dev/null || fail "falta pdftotext (poppler-utils)"

"$cli" ficha --pdf "$tmp/ficha.pdf" rosa,rosae bonus,bona,bonum amo,amas,amare,amavi,amatum \
  --tenses presente,imperfecto | grep -q "^!pdf" || fail "la ficha no se escribió"
pdftotext -layout "$tmp/ficha.pdf" "$tmp/ficha.txt"
for form in "Ficha de morfología latina" "Rosa, Rosae" "Ros-a-rum" "Nom. y Voc." "Bonorum" \
            "Masculino" "Amo, Amas, Amare, Amavi, Amatum" "AMA-BA-NT" "AM--O"; do
  grep -q -F -- "$form" "$tmp/ficha.txt" || fail "falta \"$form\" en la ficha"
done

"$cli" ficha --blank --pdf "$tmp/blanca.pdf" rosa,rosae >/dev/null
[ "$(pdfinfo "$tmp/blanca.pdf" | sed -n 's/^Pages: *//p')" -ge 2 ] || fail "la ficha en blanco no tiene página de soluciones"
pdftotext -f 1 -l 1 "$tmp/blanca.pdf" "$tmp/p1.txt"
pdftotext -f 2 "$tmp/blanca.pdf" "$tmp/soluciones.txt"
grep -q "Ros-a-rum" "$tmp/p1.txt" && fail "la ficha en blanco muestra las formas"
grep -q "Soluciones" "$tmp/soluciones.txt" || fail "falta el título de las soluciones"
grep -q "Ros-a-rum" "$tmp/soluciones.txt" || fail "las soluciones no tienen las formas"

# A file that cannot be written is a message, not a crash.
"$cli" ficha --pdf /nonexistent-folder/x.pdf rosa,rosae | grep -q "^!message" || fail "sin mensaje al fallar"
echo "fichas correctas"
