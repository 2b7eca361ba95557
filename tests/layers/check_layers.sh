#!/usr/bin/env bash
# scripts/check-layers: the fixture tree holds one forbidden include (common -> app) and must fail naming
# it, and only it; the real tree must pass.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check-layers"

output="$("$check" "$here/fixture" 2>/dev/null)"
status=$?
expected='src/common/ShareView.cpp:4: includes "app/AppDelegate.h": common may not include app'
if [[ $status -eq 0 || "$output" != "$expected" ]]; then
  echo "fixture: expected failure naming exactly"; echo "  $expected"; echo "got (status $status):"; echo "$output"
  exit 1
fi
"$check" "$here/../.." || { echo "the real tree breaks the layer order"; exit 1; }
echo "check-layers: fixture fails as expected, real tree passes"
