#!/usr/bin/env bash
# Installs the build into a temporary prefix, runs the installed driver from a folder that
# holds no data, and checks what the installation and the Debian package contain.
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FALLO: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
cli="$tmp/usr/bin/quirenda-cli"
cd "$tmp"   # the current folder must not be where the data is found

expect_file() { [ -e "$tmp/usr/$1" ] || fail "falta $1 en la instalación"; }
# The manual pages are found in any locale (the default section) and in a Spanish one.
for f in bin/quirenda-cli share/quirenda/base1.mdb share/quirenda/basedic.mdb share/quirenda/formas.idx \
         share/man/man1/quirenda-cli.1.gz share/man/es/man1/quirenda-cli.1.gz \
         share/doc/quirenda/copyright share/doc/quirenda/changelog.gz; do
  expect_file "$f"
done
if [ -e "$build/bin/quirenda" ]; then
  for f in bin/quirenda share/man/man1/quirenda.1.gz share/man/es/man1/quirenda.1.gz \
           share/applications/io.github.quirenda.Quirenda.desktop \
           share/metainfo/io.github.quirenda.Quirenda.metainfo.xml \
           share/icons/hicolor/48x48/apps/quirenda.png share/icons/hicolor/256x256/apps/quirenda.png; do
    expect_file "$f"
  done
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$tmp/usr/share/metainfo/io.github.quirenda.Quirenda.metainfo.xml" >/dev/null \
      || fail "metadatos AppStream no válidos"
  fi
fi
# The manual page of the driver names every subcommand and exit status a teacher meets.
page=$(gzip -dc "$tmp/usr/share/man/man1/quirenda-cli.1.gz")
for word in analyse ficha "^\.B 3" "^\.B 4"; do
  grep -q -e "$word" <<<"$page" || fail "la página de manual de quirenda-cli no tiene \"$word\""
done
# Started where there is no screen, the desktop program says so in Spanish with its own status
# before Qt is started (which would abort in English).
if [ -e "$tmp/usr/bin/quirenda" ]; then
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/usr/bin/quirenda" \
    >"$tmp/gui.out" 2>"$tmp/gui.err" || rc=$?
  [ "$rc" -eq 5 ] || fail "quirenda sin pantalla: estado $rc en lugar de 5"
  grep -q "necesita una pantalla gráfica" "$tmp/gui.err" || fail "quirenda sin pantalla: $(cat "$tmp/gui.err")"
fi
# Nothing of the build's own (tests, benchmarks, tools) is installed.
extra=$(cd "$tmp/usr/bin" && ls | grep -v -x -e quirenda -e quirenda-cli || true)
[ -z "$extra" ] || fail "programas de más en bin/: $extra"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$("$cli" --version)" = "quirenda-cli $version" ] || fail "versión de quirenda-cli"
"$cli" nominal rosa rosae | grep -q "Ros-a-rum" || fail "nominal rosa rosae"
"$cli" verb amo amas amare amavi amatum --code 211 | grep -q "AMA-BA-NT" || fail "verb amo 211"
"$cli" dictionary search:amicus show | grep -q "Amigo" || fail "dictionary search:amicus"
# The installed form index is the one taken: no notice that it is built instead.
"$cli" analyse regum 2>"$tmp/notice.txt" | grep -q "REX" || fail "analyse regum"
[ ! -s "$tmp/notice.txt" ] || fail "el índice de formas instalado no se usa: $(cat "$tmp/notice.txt")"
"$cli" programhelp Command4 | grep -q "CUESTIONES GENERALES" || fail "programhelp Command4"

if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null && [ -e "$build/bin/quirenda" ]; then
  (cd "$build" && cpack -G DEB -B "$tmp/pkg" >/dev/null) || fail "cpack"
  deb=$(ls "$tmp"/pkg/quirenda_*.deb)
  contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for f in ./usr/bin/quirenda ./usr/bin/quirenda-cli ./usr/share/quirenda/base1.mdb \
           ./usr/share/quirenda/basedic.mdb ./usr/share/quirenda/formas.idx \
           ./usr/share/applications/io.github.quirenda.Quirenda.desktop \
           ./usr/share/icons/hicolor/64x64/apps/quirenda.png ./usr/share/man/es/man1/quirenda-cli.1.gz \
           ./usr/share/man/man1/quirenda-cli.1.gz ./usr/share/man/man1/quirenda.1.gz \
           ./usr/share/doc/quirenda/copyright ./usr/share/doc/quirenda/changelog.gz; do
    grep -q -x -F "$f" <<<"$contents" || fail "falta $f en el paquete"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q "libqt6widgets6" <<<"$depends" || fail "el paquete no depende de Qt: $depends"
  grep -q "qt6-qpa-plugins" <<<"$depends" || fail "el paquete no depende de qt6-qpa-plugins"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "versión del paquete"
  # What Debian's own checker finds wrong with the package: no error, no warning.
  if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$tmp/lintian.txt" 2>&1 ||
      fail "lintian: $(cat "$tmp/lintian.txt")"
  fi
fi
echo "instalación y paquete correctos"
