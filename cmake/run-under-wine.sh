#!/usr/bin/env bash
# Runs a Windows program under Wine, as CTest's emulator for the cross builds
# and for the scripts that meet the Windows program:
#   run-under-wine.sh WINE-FOLDER PROGRAM [ARGUMENT...]
# The Wine folder belongs to the build and is set up once, quietly: no
# messages, and no offer to install Mono or Gecko, which nothing here needs.
set -euo pipefail

export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Wine keeps every variable that starts with QT_ from Windows programs and
# hands on WINEQT_X as QT_X. Qt's messages and a test's report go to the
# debugger's output in a Windows program, unseen, unless sent to stderr.
export QT_FORCE_STDERR_LOGGING=1
for name in $(compgen -e); do
  if [[ $name == QT_* ]]; then
    export "WINE$name=${!name}"
  fi
done

mkdir -p "$WINEPREFIX"
# CTest may start several programs at once; one of them sets the folder up.
# Wine's own fonts go where Windows keeps its fonts, so that programs find
# "MS Sans Serif" and "Tahoma" as on Windows, not only the system's fonts.
(
  flock 9
  if [[ ! -e "$WINEPREFIX/system.reg" ]]; then
    wine wineboot --init >/dev/null 2>&1
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
) 9>"$WINEPREFIX/.set-up"

exec wine "$@"
