#!/usr/bin/env bash
# Runs a Windows program under Wine, as CTest's emulator for the cross build:
#   run-under-wine.sh WINE-FOLDER PROGRAM [ARGUMENT...]
# The Wine folder belongs to the build and is set up once, quietly: no
# messages, and no offer to install Mono or Gecko, which nothing here needs.
set -euo pipefail

export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$WINEPREFIX"
# CTest may start several programs at once; one of them sets the folder up.
(
  flock 9
  if [[ ! -e "$WINEPREFIX/system.reg" ]]; then
    wine wineboot --init >/dev/null 2>&1
  fi
) 9>"$WINEPREFIX/.set-up"

exec wine "$@"
