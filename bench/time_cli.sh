#!/usr/bin/env bash
# Wall time of the command line's quickest runs, as a teacher's script pays it: the median of
# RUNS runs each of "quirenda-cli --version", "quirenda-cli analyse WORD" with the form index
# file the build wrote, and the same analyse with that file taken away (the index then built in
# memory, as from a damaged installation), run in turn so that a change of load touches all.
#
#   bench/time_cli.sh BUILD_DIR [WORD] [RUNS]      (default: amabantur, 21 runs)
set -euo pipefail
build=${1:?usage: bench/time_cli.sh BUILD_DIR [WORD] [RUNS]}
word=${2:-amabantur}
runs=${3:-21}
cli=$build/bin/quirenda-cli
[ -x "$cli" ] || { echo "no $cli" >&2; exit 2; }
# A copy of the installation beside the build, without its index file, for the in-memory runs.
bare=$(mktemp -d)
trap 'rm -rf "$bare"' EXIT
cp "$cli" "$build"/bin/base1.mdb "$build"/bin/basedic.mdb "$bare"/
export XDG_CACHE_HOME=$bare/cache

ms() {  # milliseconds of wall time of one run of the command given
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -a version mapped built
"$cli" analyse "$word" >/dev/null  # the data check's first, full run
"$bare"/quirenda-cli analyse "$word" >/dev/null 2>&1
for ((i = 0; i < runs; i++)); do
    version+=("$(ms "$cli" --version)")
    mapped+=("$(ms "$cli" analyse "$word")")
    built+=("$(ms "$bare"/quirenda-cli analyse "$word")")
done
printf 'quirenda-cli --version                       %4d ms\n' "$(printf '%s\n' "${version[@]}" | median)"
printf 'quirenda-cli analyse %-12s (index file) %4d ms\n' "$word" "$(printf '%s\n' "${mapped[@]}" | median)"
printf 'quirenda-cli analyse %-12s (no file)    %4d ms\n' "$word" "$(printf '%s\n' "${built[@]}" | median)"
