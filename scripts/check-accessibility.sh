#!/usr/bin/env bash
# Reads the Debian package's program as a blind pupil's screen reader meets
# it. Unpacked as scripts/check-package.sh unpacks it, the program runs on a
# virtual display with a D-Bus session and an accessibility bus of its own,
# beside Orca with its speech going to a log instead of a speaker.
# scripts/screen_reader_view.py walks the windows by keys alone and checks
# that every shown control has a role and a German name, that nothing hidden
# reports that it shows, that the results carry their sentences, and that
# Orca speaks each result when it appears. Every process it starts ends with
# it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/unpacked-package.sh

build_package

work=$(mktemp -d)
stage_pid=
cleanup() {
  # Should the stage be cut short, whatever it started goes with it: it runs
  # as a process group of its own.
  if [[ -n $stage_pid ]]; then kill -- -"$stage_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

unpack_package "$work/root"
echo "== what a screen reader reads in $deb"
setsid timeout 150 /usr/bin/python3 scripts/screen_reader_view.py \
  --launcher "$launcher" --work "$work/stage" &
stage_pid=$!
wait "$stage_pid"
