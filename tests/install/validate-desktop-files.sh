#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo as the desktops read them.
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
appstreamcli validate --no-net "$build_dir/data/org.example.Inkwright.metainfo.xml"
