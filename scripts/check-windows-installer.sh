#!/usr/bin/env bash
# Checks the Windows installer as a school's administrator and a teacher meet
# it, under Wine, in a Wine folder made anew for the check: the installer
# installs silently (/S) for all users into Program Files; the program,
# started from its Start-menu entry on a virtual display with a window
# manager, opens its start window and makes the user's working folder with a
# copy of the shipped catalogue; the silent uninstaller removes the program
# and its Start-menu entry and leaves the teacher's catalogue alone.
#
#   scripts/check-windows-installer.sh [INSTALLER]
#
# INSTALLER defaults to the one `cpack --preset windows` made.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-desktop.sh

if (($# > 0)); then
  installer=$1
else
  installers=(build/windows/redox-lehrprogramm-*-win64.exe)
  installer=${installers[0]}
fi
[[ -f $installer ]] || { echo "no installer: $installer" >&2; exit 1; }

# The program starts on the display, as on a desktop, not on the offscreen
# platform of the test run's window tests.
unset QT_QPA_PLATFORM
work=$(mktemp -d)
export WINEPREFIX=$work/wine
cleanup() {
  wineserver -k 2>/dev/null || true
  end_virtual_desktop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-windows-installer: $1" >&2
  exit 1
}

wine_run() { cmake/run-under-wine.sh "$WINEPREFIX" "$@"; }

# Every program started here has ended, and Wine has written its registry.
await_wine() { timeout 120 wineserver -w; }

drive_c=$WINEPREFIX/drive_c
program_folder="$drive_c/Program Files/Redox-Lehrprogramm"
start_menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Redox – Lehrprogramm.lnk"
catalogue="$drive_c/users/$(id -un)/AppData/Roaming/redox-lehrprogramm/Redox-F.txt"

start_virtual_desktop "$work/desktop"

echo "== installing $installer silently"
wine_run "$(realpath "$installer")" /S
await_wine
for file in redox.exe Redox-F.txt LICENSE.txt Uninstall.exe; do
  [[ -f $program_folder/$file ]] || fail "the installer left out $file"
done
[[ -f $start_menu_entry ]] || fail "no Start-menu entry \"Redox – Lehrprogramm\" for all users"
grep -q 'redox-lehrprogramm' "$WINEPREFIX/system.reg" ||
  fail "the program is not registered for removal"

echo "== starting the program from its Start-menu entry"
wine_run start /unix "$start_menu_entry"
await_window "^Redox$" 120 >/dev/null || fail "the start window did not appear"
cmp -s "$catalogue" data/Redox-F.txt ||
  fail "the user's working folder holds no copy of the shipped catalogue"
wine_run taskkill /im redox.exe >/dev/null
await_wine

echo "== a teacher's catalogue, then uninstalling silently"
printf 'Eigener Eintrag#H2O2\r\n' >>"$catalogue"
cp "$catalogue" "$work/teachers-catalogue"
wine_run "$program_folder/Uninstall.exe" /S
await_wine
[[ ! -e $program_folder ]] || fail "the uninstaller left $(ls "$program_folder")"
[[ ! -e $start_menu_entry ]] || fail "the uninstaller left the Start-menu entry"
! grep -q 'redox-lehrprogramm' "$WINEPREFIX/system.reg" ||
  fail "the uninstaller left the program's registration"
cmp -s "$catalogue" "$work/teachers-catalogue" || fail "the uninstaller touched the catalogue"
echo "== the installer installs, starts and uninstalls as it should"
