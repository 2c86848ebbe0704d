#!/usr/bin/env bash
# Runs the program natively on Wayland, under a headless weston of its own: it starts on the
# wayland platform and says nothing alarming, and a second start hands its file to the first.
# Skipped (77) without weston or Qt's wayland platform unless INKWRIGHT_REQUIRE_VALIDATORS is set.
set -euo pipefail
program=$1
missing=""
command -v weston >/dev/null || missing="weston"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || missing="$missing qt6-wayland"
if [ -n "$missing" ]; then
  [ -n "${INKWRIGHT_REQUIRE_VALIDATORS:-}" ] && { echo "missing:$missing"; exit 1; }
  echo "skipped: $missing not installed"; exit 77
fi

work=$(mktemp -d)
compositor="" first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.err 2>/dev/null || true; exit 1; }

run=$work/run home=$work/home
mkdir -p "$run" "$home"
chmod 0700 "$run"
XDG_RUNTIME_DIR=$run weston --backend=headless-backend.so --use-pixman --shell=kiosk-shell.so \
  --socket=wayland-inkwright --width=1280 --height=900 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$run/wayland-inkwright" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$work/weston.log"; fail "weston did not start"; }
  sleep 0.1
done
[ -S "$run/wayland-inkwright" ] || fail "weston does not listen"

printf '<p>a</p>\n' >"$work/a.html"
printf 'b\n' >"$work/b.txt"
# No fallback platform: a start that cannot reach the compositor fails instead of going to X11.
lsan="print_suppressions=0:suppressions=$(dirname "$(readlink -f "$0")")/wayland-lsan.supp"
run_program() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY=wayland-inkwright \
    QT_QPA_PLATFORM=wayland LSAN_OPTIONS="$lsan" "$program" "$@"
}

run_program "$work/a.html" >"$work/first.out" 2>"$work/first.err" &
first=$!
for _ in $(seq 200); do
  [ -S "$run/inkwright/socket-wayland-inkwright" ] && break
  kill -0 "$first" 2>/dev/null || fail "the first start ended"
  sleep 0.1
done
[ -S "$run/inkwright/socket-wayland-inkwright" ] || fail "the first start does not listen"
# The window reaches the compositor and stays up.
sleep 1
kill -0 "$first" 2>/dev/null || fail "the first start ended on Wayland"

timeout 10 bash -c "$(declare -f run_program); $(declare -p home run program lsan); \
  run_program '$work/b.txt'" 2>"$work/second.err" || fail "the second start did not hand its file over"
kill -0 "$first" || fail "the first start ended after the hand-over"
if grep . "$work/first.err" "$work/second.err"; then
  fail "the starts wrote the lines above"
fi
echo "wayland ok"
