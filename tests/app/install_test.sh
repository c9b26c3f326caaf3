#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that a desktop finds the calculator there
# (and the planner's command-line program beside it):
# the program, a valid desktop entry and the icon in its sizes.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/pa-calculator"
test -x "$prefix/bin/pa-plan"
desktop-file-validate "$prefix/share/applications/pa-calculator.desktop"
grep -q '^Exec=pa-calculator$' "$prefix/share/applications/pa-calculator.desktop"
for icon in scalable/apps/pa-calculator.svg 32x32/apps/pa-calculator.png 64x64/apps/pa-calculator.png; do
  test -s "$prefix/share/icons/hicolor/$icon"
done
echo "installed into a temporary prefix: program, desktop entry and icons in place"
