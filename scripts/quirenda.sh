#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds QUIRENDA and then either starts it or
# runs every test.
#
#   scripts/quirenda.sh run     install what is missing, build, start the program
#   scripts/quirenda.sh test    install what is missing, build, run all tests (no display needed)
#   scripts/quirenda.sh package install what is missing, build, write the Debian package into dist/
#
# Options through the environment: BUILD_DIR (default: build), SANITIZE=1 for an
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test|package) ;;
  *) echo "uso: $0 run|test|package" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
packages=(build-essential cmake pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
          libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core appstream)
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

build=${BUILD_DIR:-build}
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ "$mode" = test ] && flags+=(-DQUIRENDA_WERROR=ON)
[ "${SANITIZE:-0}" = 1 ] && flags+=(-DQUIRENDA_SANITIZE=ON)
cmake -S . -B "$build" "${flags[@]}"
cmake --build "$build" -j"$(nproc)"

if [ "$mode" = run ]; then
  exec "$build/bin/quirenda"
fi
if [ "$mode" = package ]; then
  dist="$PWD/dist"
  (cd "$build" && cpack -G DEB -B "$dist")
  ls "$dist"/quirenda_*.deb
  exit 0
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure
