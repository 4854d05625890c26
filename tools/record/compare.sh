#!/usr/bin/env bash
# Compares two recordings made by record.sh (folders), or a recording with a
# checksum list (a SUMS file such as tools/record/baseline.sums). Prints one
# line per category and the first differences; exit status 1 when any
# category differs.
#
#   tools/record/compare.sh BEFORE AFTER
set -uo pipefail
before=${1:?usage: compare.sh BEFORE AFTER}
after=${2:?usage: compare.sh BEFORE AFTER}
sums() { if [[ -d $1 ]]; then cat "$1/SUMS"; else cat "$1"; fi; }
status=0
total=0
while read -r sum file count _; do
    now=$(sums "$after" | awk -v f="$file" '$2 == f { print $1 " " $3 }')
    if [[ $now == "$sum $count" ]]; then
        echo "identical  $file ($count runs)"
        total=$((total + count))
    else
        echo "DIFFERENT  $file"
        status=1
        if [[ -d $before && -d $after ]]; then
            diff "$before/$file" "$after/$file" | head -40
        fi
    fi
done < <(sums "$before")
[[ $status == 0 ]] && echo "all identical: $total runs"
exit $status
