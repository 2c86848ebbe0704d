#!/usr/bin/env bash
# The program at scale 2 (QT_SCALE_FACTOR=2) is laid out as at scale 1: the main window, its
# toolbar, status bar, margins and a dialog record the same positions and sizes in logical
# pixels, and its icons are sharp (the layout test checks those itself).
set -euo pipefail
tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scale in 1 2; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale INKWRIGHT_LAYOUT_FILE="$work/$scale.txt" \
    "$tests" --gtest_filter=ScaleLayout.RecordsTheLayout >"$work/$scale.log" 2>&1 ||
    { cat "$work/$scale.log"; echo "FAIL: the run at scale $scale"; exit 1; }
done
[ "$(head -1 "$work/1.txt")" = "scale 1" ] || { echo "FAIL: scale 1 ran at $(head -1 "$work/1.txt")"; exit 1; }
[ "$(head -1 "$work/2.txt")" = "scale 2" ] || { echo "FAIL: scale 2 ran at $(head -1 "$work/2.txt")"; exit 1; }
if ! diff <(tail -n +2 "$work/1.txt") <(tail -n +2 "$work/2.txt"); then
  echo "FAIL: the layout at scale 2 (>) differs from scale 1 (<)"
  exit 1
fi
echo "scale 2 laid out as scale 1: $(($(wc -l <"$work/1.txt") - 1)) positions"
