#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of each catalogue: a text the catalogue lacks comes
# out unfinished, and a text it holds that the sources no longer have (an English text that
# changed) comes out vanished; either fails, naming the text.
set -euo pipefail
source_dir=$1 lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/*.ts; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -I "$source_dir/src" -extensions cpp,h "$source_dir/src" \
    -ts "$copy" 2>&1 | grep -v "lacks Q_OBJECT macro" || true
  for kind in unfinished vanished; do
    if grep -q "type=\"$kind\"" "$copy"; then
      echo "FAIL: $(basename "$ts") has $kind texts; run the update_translations target and translate them:"
      grep -B1 "type=\"$kind\"" "$copy" | grep "<source>" | sed 's/^ *//'
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "catalogues complete"
exit "$status"
