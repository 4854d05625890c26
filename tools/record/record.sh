#!/usr/bin/env bash
# Records what quirenda-cli prints for every run of runs.py, one file per
# category, and a checksum list of the files.
#
#   tools/record/record.sh BUILD_DIR OUT_DIR
#
# BUILD_DIR is a configured build folder; the recorder (quirenda-record) and the
# data files are built there first. Compare two recordings with compare.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: record.sh BUILD_DIR OUT_DIR}
out=${2:?usage: record.sh BUILD_DIR OUT_DIR}
cmake --build "$build" -j2 --target quirenda-record quirenda-cli data_files >/dev/null
mkdir -p "$out"
runs=$(mktemp)
enunciados=$(mktemp)
trap 'rm -f "$runs" "$enunciados"' EXIT
# The words as the program itself reads them from its dictionary file.
"$build/bin/quirenda-record" --enunciados "$build/bin/basedic.mdb" >"$enunciados"
python3 "$here/runs.py" "$enunciados" >"$runs"
rm -f "$out"/*.txt "$out/SUMS"
for category in $(cut -f1 "$runs" | sort -u); do
    awk -F'\t' -v c="$category" '$1 == c' "$runs" | cut -f2- |
        "$build/bin/quirenda-record" "$build/bin" >"$out/$category.txt"
done
(cd "$out" && for f in *.txt; do
    printf '%s %s runs\n' "$(sha256sum "$f")" "$(grep -c '^\[exit ' "$f")"
done) >"$out/SUMS"
cat "$out/SUMS"
