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

# A sheet that cannot be written whole is a Spanish message and exit status 4, never a crash,
# never half a file, and never a change to the file that was there.
# expect_refused NAME REASON [COMMAND PREFIX...]: the worksheet of rosa to NAME is refused.
expect_refused() {
  local target=$1 reason=$2
  shift 2
  local rc=0
  "$@" "$cli" ficha --pdf "$target" rosa,rosae >"$tmp/out" 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 4 ] || fail "$target: estado $rc en lugar de 4"
  grep -q "^!message.*$reason" "$tmp/out" || fail "$target: falta el mensaje \"$reason\""
  grep -q "^!pdf" "$tmp/out" && fail "$target: dice que escribió la ficha"
  return 0
}
expect_refused /nonexistent-folder/x.pdf "No existe la carpeta"
mkdir "$tmp/carpeta"
expect_refused "$tmp/carpeta" "es una carpeta"
[ -z "$(ls -A "$tmp/carpeta")" ] || fail "se escribió dentro de la carpeta"
echo "ficha de ayer" >"$tmp/guardada.pdf"
chmod a-w "$tmp/guardada.pdf"
expect_refused "$tmp/guardada.pdf" "solo lectura"
[ "$(cat "$tmp/guardada.pdf")" = "ficha de ayer" ] || fail "se cambió un archivo de solo lectura"
# A full disk: the file size limit makes every write past 4 KiB fail (EFBIG) as ENOSPC would.
full_disk() { (ulimit -f 4; trap '' XFSZ; "$@"); }
cp "$tmp/ficha.pdf" "$tmp/anterior.pdf"
expect_refused "$tmp/anterior.pdf" "lleno" full_disk
cmp -s "$tmp/ficha.pdf" "$tmp/anterior.pdf" || fail "un disco lleno estropeó la ficha anterior"
expect_refused "$tmp/nueva.pdf" "lleno" full_disk
[ -e "$tmp/nueva.pdf" ] && fail "un disco lleno dejó media ficha"
leftovers=$(find "$tmp" -name '.ficha-*')
[ -z "$leftovers" ] || fail "quedan archivos temporales: $leftovers"

# An option without its value names what is missing.
rc=0
"$cli" ficha rosa,rosae --pdf >/dev/null 2>"$tmp/err" || rc=$?
[ "$rc" -eq 2 ] || fail "--pdf sin nombre: estado $rc"
grep -q "falta el nombre del archivo tras --pdf" "$tmp/err" || fail "--pdf sin nombre: $(cat "$tmp/err")"

# With --json the sheet's lines are kept, field by field.
"$cli" --json ficha --pdf "$tmp/json.pdf" rosa,rosae | grep -q -F '["Tabla",' ||
  fail "--json no lleva las líneas de la ficha"
echo "fichas correctas"
