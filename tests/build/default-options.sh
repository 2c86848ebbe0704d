#!/usr/bin/env bash
# A user's or a packager's plain configure: warnings are reported, never turned into errors
# (a newer compiler's false positive must not break their build), while scripts/setup, which
# CI and the developers build through, still makes them errors.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

werror_of() { # build dir: the flag as the configured project holds it
  cmake -N -LA "$1" 2>/dev/null | sed -n 's/^INKWRIGHT_WERROR:BOOL=//p'
}

cmake -S "$source_dir" -B "$work/plain" -DCMAKE_BUILD_TYPE=Release -DINKWRIGHT_TESTS=OFF >/dev/null
plain=$(werror_of "$work/plain")
if [ "$plain" != OFF ]; then
  echo "a plain Release configure makes warnings errors (INKWRIGHT_WERROR=$plain)"
  exit 1
fi
if grep -rq -- '-Werror' "$work/plain/CMakeFiles" "$work/plain"/*.cmake 2>/dev/null; then
  echo "a plain Release configure passes -Werror"
  exit 1
fi

grep -q -- '-DINKWRIGHT_WERROR=ON' "$source_dir/scripts/setup" || {
  echo "scripts/setup does not make warnings errors"
  exit 1
}
echo "plain configure: warnings stay warnings; scripts/setup: errors"
