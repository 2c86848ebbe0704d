#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo as the desktops read them, strictly.
# Skipped (77) without the validators unless INKWRIGHT_REQUIRE_VALIDATORS is set, as CI does.
set -euo pipefail
source_dir=$1 build_dir=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    [ -n "${INKWRIGHT_REQUIRE_VALIDATORS:-}" ] && { echo "missing: $tool"; exit 1; }
    echo "skipped: $tool is not installed"; exit 77
  fi
done
desktop-file-validate "$source_dir/data/org.example.Inkwright.desktop"
metainfo=$build_dir/data/org.example.Inkwright.metainfo.xml
grep -q '<screenshot type="default">' "$metainfo" || { echo "the metainfo shows no screenshot"; exit 1; }
[ -f "$source_dir/data/screenshot.png" ] || { echo "data/screenshot.png is missing"; exit 1; }
# Strict: a warning fails. Pedantic notes pass only when explained here:
#   cid-contains-uppercase-letter: the id is the desktop entry's name, org.example.Inkwright,
#   which desktops already know the program by; a lower-case id would be a different program.
explained="cid-contains-uppercase-letter"
report=$(appstreamcli validate --no-net --strict --pedantic "$metainfo") || { echo "$report"; exit 1; }
echo "$report"
for tag in $(echo "$report" | sed -n 's/^P: [^ ]* \([a-z-]*\).*/\1/p'); do
  [[ " $explained " == *" $tag "* ]] || { echo "unexplained pedantic note: $tag"; exit 1; }
done
