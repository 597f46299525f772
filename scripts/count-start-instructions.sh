#!/usr/bin/env bash
# Counts the instructions of one start of the program and of the labelled
# baseline (two windows, one label each) under callgrind, one after the
# other: the window bench's children on its 301-line catalogue, offscreen.
# Unlike the time on the clock or the processor time, the counts do not move
# with the load of the machine, so two builds can be compared on any day.
#
#   scripts/count-start-instructions.sh [bench [folder]]
#
# bench:  the window bench, build/release/bench/ui/redox_ui_bench by default
#         (cmake --preset release && cmake --build --preset release)
# folder: keeps the callgrind files there for callgrind_annotate:
#         callgrind.<child>.1 holds the start up to the painted windows,
#         callgrind.<child> what follows until the process ends
set -euo pipefail
cd "$(dirname "$0")/.."

bench=${1:-build/release/bench/ui/redox_ui_bench}
if [[ ! -x $bench ]]; then
  echo "no window bench at $bench: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi
if ! command -v valgrind >/dev/null; then
  echo "valgrind is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=${2:-$work}
mkdir -p "$folder"
"$bench" --catalogue "$work/Redox-F.txt"

# Starts one child under callgrind, which writes what it counted up to the
# painted windows when the child says they are shown, and the rest at its end.
count() {
  rm -f "$folder/callgrind.$1" "$folder/callgrind.$1".*
  if ! QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --dump-before='*sayShown*' \
    --callgrind-out-file="$folder/callgrind.$1" \
    "$bench" --child "$1" "$work/Redox-F.txt" >/dev/null 2>"$work/$1.log"; then
    cat "$work/$1.log" >&2
    exit 1
  fi
  if [[ ! -f "$folder/callgrind.$1.1" ]]; then
    echo "the bench's $1 child never said its windows were shown (sayShown)" >&2
    exit 1
  fi
}

# The instructions of one callgrind file.
instructions() { sed -n 's/^summary: \([0-9]*\)$/\1/p' "$1"; }

count program
count text
programStart=$(instructions "$folder/callgrind.program.1")
programWhole=$((programStart + $(instructions "$folder/callgrind.program")))
baselineStart=$(instructions "$folder/callgrind.text.1")
baselineWhole=$((baselineStart + $(instructions "$folder/callgrind.text")))

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
millions() { awk -v a="$1" 'BEGIN { printf "%7.1f M", a / 1e6 }'; }
echo "instructions under callgrind        to painted windows   whole process"
echo "  the program, RedoxT and Redox         $(millions "$programStart")       $(millions "$programWhole")"
echo "  baseline: two windows, one label      $(millions "$baselineStart")       $(millions "$baselineWhole")"
echo "  ratio (aim: 1.40 or less)               $(ratio "$programStart" "$baselineStart")             $(ratio "$programWhole" "$baselineWhole")"
