#!/usr/bin/env bash
# Installs the build into a scratch root (DESTDIR) and checks that the program, its desktop entry and its
# icon are where desktops look for them, and that the entry names the program and the icon.
set -euo pipefail
cmake=$1
build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install check: $1" >&2; exit 1; }
DESTDIR=$root "$cmake" --install "$build" --prefix /usr > /dev/null || fail "cmake --install failed"
[ -x "$root/usr/bin/worksheets" ] || fail "no program in usr/bin"
entry=$root/usr/share/applications/worksheets.desktop
[ -f "$entry" ] || fail "no desktop entry in usr/share/applications"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/worksheets.svg" ] || fail "no icon in the hicolor theme"
[ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not open with its group"
for line in 'Type=Application' 'Exec=worksheets %f' 'Icon=worksheets'; do
    grep -qxF "$line" "$entry" || fail "the entry lacks '$line'"
done
grep -q '^Name=.' "$entry" || fail "the entry has no name"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi
echo "install check: program, desktop entry and icon in place"
