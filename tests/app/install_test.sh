#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that a desktop finds the calculator and the
# planner's window there (and the planner's command-line program beside them): the programs, valid
# desktop entries, the icons in their sizes, and the planner's MIME type, which tells its project
# files from other files by their extension.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/pa-plan"
for program in pa-calculator pa-planner; do
  test -x "$prefix/bin/$program"
  desktop-file-validate "$prefix/share/applications/$program.desktop"
  for icon in scalable/apps/$program.svg 32x32/apps/$program.png 64x64/apps/$program.png; do
    test -s "$prefix/share/icons/hicolor/$icon"
  done
done
grep -q '^Exec=pa-calculator$' "$prefix/share/applications/pa-calculator.desktop"
grep -q '^Exec=pa-planner %f$' "$prefix/share/applications/pa-planner.desktop"
grep -q '^MimeType=application/x-pa-project;$' "$prefix/share/applications/pa-planner.desktop"

# The MIME database as a desktop builds it, asked as a file manager asks it.
update-mime-database "$prefix/share/mime"
test -s "$prefix/share/mime/application/x-pa-project.xml"
files=$(mktemp -d)
trap 'rm -rf "$prefix" "$files"' EXIT
printf '{\n  "format": "pa-project",\n  "version": 1\n}\n' >"$files/school.paproj"
printf '{ "other": 1 }\n' >"$files/other.json"
type_of() {
  XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$files/none" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
test "$(type_of "$files/school.paproj")" = application/x-pa-project
test "$(type_of "$files/other.json")" = application/json
echo "installed into a temporary prefix: programs, desktop entries, icons and the MIME type in place"
