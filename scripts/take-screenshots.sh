#!/usr/bin/env bash
# Takes screenshots of the program on a virtual display with the window
# manager IceWM, to set the Linux and the Windows program side by side: the
# start window, the catalogue's edit list and its input box, the three
# working windows with a result each, a message box and the exercise's
# question box.
#
#   scripts/take-screenshots.sh PROGRAM FOLDER
#
# PROGRAM is the Linux program (build/release/app/redox, say), started in a
# working folder with a copy of the shipped catalogue, or redox.exe of the
# "windows" preset, started under Wine in a Wine folder of its own, where it
# makes its working folder itself. The pictures land in FOLDER, numbered in
# the order they are taken.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-desktop.sh

(($# == 2)) || { echo "usage: $0 PROGRAM FOLDER" >&2; exit 2; }
program=$(realpath "$1")
pictures=$(realpath -m "$2")
mkdir -p "$pictures"

# The program starts on the display, as on a desktop, not on the offscreen
# platform of the window tests.
unset QT_QPA_PLATFORM
work=$(mktemp -d)
export WINEPREFIX=$work/wine
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  if [[ -d $WINEPREFIX ]]; then wineserver -k 2>/dev/null || true; fi
  end_virtual_desktop
  rm -rf "$work"
}
trap cleanup EXIT

start_virtual_desktop "$work/desktop"
if [[ $program == *.exe ]]; then
  # Wine makes its folder first, which takes a while.
  pause=4
  cmake/run-under-wine.sh "$WINEPREFIX" "$program" &
else
  pause=2
  mkdir "$work/working"
  cp data/Redox-F.txt "$work/working/"
  (cd "$work/working" && "$program") &
fi
program_pid=$!

taken=0
take() {
  sleep "$pause"
  taken=$((taken + 1))
  scrot --overwrite "$pictures/$taken-$1.png"
}
keys() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}
# Clicks the middle of a control given in twips as the window lays it out,
# below a menu bar of about 22 pixels.
click() {
  local window=$1 x=$2 y=$3 width=$4 height=$5
  xdotool mousemove --window "$window" $(((x + width / 2) / 15)) $(((y + height / 2) / 15 + 22)) click 1
}
# Clicks the menu bar's entry that stands about $2 pixels from the left and,
# given $3, the $3rd command of its menu, rows of about 22 pixels: the mouse,
# since under Wine neither Alt alone nor the arrow keys reach the menus.
menu() {
  xdotool mousemove --window "$1" "$2" 10 click 1
  sleep 1
  if (($# > 2)); then
    xdotool mousemove --window "$1" $(($2 + 40)) $((11 + 22 * $3)) click 1
  fi
}
# Gives the keyboard to the box whose title matches $1 by a click into it:
# IceWM leaves the keyboard with the window beneath when Wine opens a box.
box() {
  local id
  id=$(await_window "$1" 60) || { echo "no box \"$1\"" >&2; exit 1; }
  xdotool mousemove --window "$id" 10 10 click 1
  sleep 1
}
# Waits for the window whose title matches $1 and clicks a free spot of it,
# so that it has the keyboard, as a pupil's click gives it; prints its id.
window() {
  local id
  id=$(await_window "$1" 120) || { echo "no window \"$1\"" >&2; exit 1; }
  sleep "$pause"
  xdotool mousemove --window "$id" 1000 700 click 1
  echo "$id"
}

start=$(window "^Redox$")
take start-window

menu "$start" 20 1  # Datei, Edukte laden
take edit-list
menu "$start" 20 2  # Datei, Edukt einfügen
take input-box
box "^Namen eingegeben$"
keys Escape  # no name: the box for the formula follows
take second-input-box
box "^Formel eingegeben$"
keys Escape

click "$start" 4680 6840 2175 495  # Oxidationszahl 2
redox=$(window "^Redoxzahl$")
xdotool type --delay 100 K2Cr2O7
keys Return Tab Tab space
take oxidation-number-window
menu "$redox" 80  # Hauptfenster

click "$start" 4440 5520 2895 615  # Redox-Gleichung
equation=$(window "^Redox - Teilgleichung$")
keys k space Tab space
take message-box
keys Return
take half-equation-window
menu "$equation" 30  # Hauptfenster

click "$start" 4440 4200 2895 615  # Oxidationszahl
exercise=$(window "bung$")  # Übung
take exercise-window
menu "$exercise" 30  # Aufgaben
take question-box
keys Escape
echo "$taken pictures in $pictures"
