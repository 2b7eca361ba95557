#!/usr/bin/env bash
# scripts/check-layers: the fixture tree holds two forbidden includes (common -> app, one feature -> another)
# and must fail naming them, and only them; the real tree must pass.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check-layers"

output="$("$check" "$here/fixture" 2>/dev/null)"
status=$?
output="$(sort <<<"$output")"
expected='src/common/ShareView.cpp:4: includes "app/AppDelegate.h": common may not include app
src/messages/ConsultListViewController.cpp:4: includes "market/HuoyuanDetailViewController.h": messages may not include market'
if [[ $status -eq 0 || "$output" != "$expected" ]]; then
  echo "fixture: expected failure naming exactly"; echo "  $expected"; echo "got (status $status):"; echo "$output"
  exit 1
fi
"$check" "$here/../.." || { echo "the real tree breaks the layer order"; exit 1; }
echo "check-layers: fixture fails as expected, real tree passes"
