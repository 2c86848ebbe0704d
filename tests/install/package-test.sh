#!/usr/bin/env bash
# Builds the .deb, unpacks it into an empty root and runs the program from there offscreen:
# its libraries resolve, --version answers, the first start keeps its settings in the user's
# folder and says nothing alarming, and a second start hands its file to the first; lintian
# finds nothing to complain of.
# Skipped (77) where dpkg-deb is missing.
set -euo pipefail
build_dir=$1 cpack=$2 version=$3
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }

work=$(mktemp -d)
first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null || true
  # The user switch may run the program as a child of its own: it goes by its unique path.
  pkill -f "$work/root/usr/bin/inkwright" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" -G DEB -B "$work/package" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/*.deb)
# Debian's own checks: an error or a warning fails, unless its override in the package says why.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-info "$deb" || fail "lintian"
elif [ -n "${INKWRIGHT_REQUIRE_VALIDATORS:-}" ]; then
  fail "lintian is not installed"
fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libtidy5deb1 zlib1g; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done
# The text component is built into the program.
[[ "$depends" != *qscintilla* ]] || fail "Depends names the system's QScintilla"

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/inkwright
for file in usr/bin/inkwright usr/share/applications/org.example.Inkwright.desktop \
  usr/share/metainfo/org.example.Inkwright.metainfo.xml usr/share/man/man1/inkwright.1.gz \
  usr/share/icons/hicolor/scalable/apps/org.example.Inkwright.svg usr/share/doc/inkwright/copyright \
  usr/share/inkwright/translations/inkwright_de.qm \
  usr/share/doc/inkwright/qscintilla/LICENSE usr/share/doc/inkwright/scintilla/License.txt; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Inkwright.png" ] ||
    fail "the package lacks the ${size}px icon"
done
gzip -t "$root/usr/share/man/man1/inkwright.1.gz"
# The text component's notices travel with it.
grep -q "Neil Hodgson" "$root/usr/share/doc/inkwright/copyright" || fail "the copyright lacks Scintilla's notice"
if ldd "$program" | grep -q "libqscintilla"; then
  ldd "$program"
  fail "the program links the system's QScintilla"
fi
if ldd "$program" | grep -q "not found"; then
  ldd "$program"
  fail "unresolved libraries"
fi

# The program runs as an ordinary user, who cannot write the folder it is installed in.
home=$work/home run=$work/run
mkdir -p "$home" "$run"
chmod 0700 "$run"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 0755 "$work"
  chown 65534:65534 "$home" "$run"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod a-w "$root/usr/bin"
fi
printf '<p>a</p>\n' >"$work/a.html"
printf 'b\n' >"$work/b.txt"
chmod a+r "$work/a.html" "$work/b.txt"
run_program() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen \
    "${as_user[@]}" "$program" "$@"
}

[ "$(run_program --version)" = "Inkwright $version" ] || fail "--version"

run_program "$work/a.html" >"$work/first.out" 2>"$work/first.err" &
first=$!
# It listens before its window starts and makes the settings folder while it starts.
for _ in $(seq 200); do
  [ -S "$run/inkwright/socket" ] && [ -d "$home/.config/inkwright" ] && break
  kill -0 "$first" 2>/dev/null || { cat "$work/first.err"; fail "the first start ended"; }
  sleep 0.1
done
[ -S "$run/inkwright/socket" ] || fail "the first start does not listen"
[ -d "$home/.config/inkwright" ] || fail "no settings folder in ~/.config/inkwright"
[ -z "$(ls -A "$root/usr/bin" | grep -v '^inkwright$')" ] || fail "files written beside the program"

timeout 10 bash -c "$(declare -f run_program); $(declare -p home run program as_user); \
  run_program '$work/b.txt'" || fail "the second start did not hand its file over"
kill -0 "$first" || fail "the first start ended after the hand-over"

# Qt's offscreen platform reports what it cannot do; anything else is news to the user.
if grep -v "This plugin does not support" "$work/first.err" | grep .; then
  fail "the first start wrote the lines above"
fi
echo "package ok: $(basename "$deb")"
