#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds QUIRENDA and then starts it, runs every
# check, or runs the fuzz targets.
#
#   scripts/quirenda.sh run            install what is missing, build, start the program
#   scripts/quirenda.sh test           install what is missing, then (no display needed):
#                                        1. formatting check (clang-format) of all C++ sources
#                                        2. GCC build, warnings as errors, every test
#                                        3. GCC build with AddressSanitizer + UndefinedBehaviorSanitizer
#                                           (build-asan/), every test again
#                                        4. clang build of the whole program with the fuzz targets
#                                           (build-fuzz/), warnings as errors; each fuzz target runs
#                                           FUZZ_SECONDS (default 60) and any crash fails
#   scripts/quirenda.sh fuzz [SECONDS] clang build, then each fuzz target for SECONDS (default 3600)
#   scripts/quirenda.sh package        install what is missing, build, write the Debian package into dist/
#
# Options through the environment: BUILD_DIR (default: build), SANITIZE=1 for an
# AddressSanitizer + UndefinedBehaviorSanitizer build in "run" mode.
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test|fuzz|package) ;;
  *) echo "uso: $0 run|test|fuzz [SEGUNDOS]|package" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
packages=(build-essential cmake pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
          libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core appstream
          clang clang-format libclang-rt-14-dev llvm poppler-utils qt6-translations-l10n file
          hunspell hunspell-es python3 lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
fuzz_targets=(nominal verbal entry_text cli session)

check_format() {
  echo "== Formato (clang-format)"
  find src tests tools bench fuzz -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 clang-format --dry-run -Werror
}

# build DIR [cmake options...]
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j"$jobs"
}

run_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure
}

# The fuzz build is clang's: the core, the data layer and the command-line driver with warnings
# as errors, instrumented; the Qt views and the test programs are the GCC build's.
build_fuzzers() {
  build build-fuzz -DCMAKE_CXX_COMPILER=clang++ \
    -DQUIRENDA_FUZZ=ON -DQUIRENDA_WERROR=ON -DQUIRENDA_BUILD_BENCH=OFF \
    -DQUIRENDA_BUILD_UI=OFF -DQUIRENDA_BUILD_TESTS=OFF
}

# Each target starts from its seeds in fuzz/corpus and writes what it finds to
# build-fuzz/corpus (never into the tree); a crash stops the run with the
# input saved as build-fuzz/crash-<target>-*.
run_fuzzers() {
  local seconds=$1
  for t in "${fuzz_targets[@]}"; do
    echo "== Fuzz $t (${seconds} s)"
    mkdir -p "build-fuzz/corpus/$t"
    # A target with a dictionary (fuzz/<target>.dict) is given its words to splice in.
    local dict=()
    [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/bin/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crash-$t-" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t"
  done
}

case "$mode" in
  run)
    flags=()
    [ "${SANITIZE:-0}" = 1 ] && flags+=(-DQUIRENDA_SANITIZE=ON)
    build "${BUILD_DIR:-build}" "${flags[@]}"
    exec "${BUILD_DIR:-build}/bin/quirenda"
    ;;
  test)
    check_format
    echo "== GCC"
    build "${BUILD_DIR:-build}" -DQUIRENDA_WERROR=ON
    run_tests "${BUILD_DIR:-build}"
    echo "== GCC + AddressSanitizer + UndefinedBehaviorSanitizer"
    ASAN_OPTIONS=detect_leaks=1 build build-asan -DQUIRENDA_WERROR=ON -DQUIRENDA_SANITIZE=ON \
      -DQUIRENDA_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan
    echo "== clang + fuzz"
    build_fuzzers
    run_fuzzers "${FUZZ_SECONDS:-60}"
    ;;
  fuzz)
    build_fuzzers
    run_fuzzers "${2:-3600}"
    ;;
  package)
    build "${BUILD_DIR:-build}"
    dist="$PWD/dist"
    (cd "${BUILD_DIR:-build}" && cpack -G DEB -B "$dist")
    ls "$dist"/quirenda_*.deb
    ;;
esac
