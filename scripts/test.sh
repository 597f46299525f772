#!/usr/bin/env bash
# Builds and runs every test: the debug build with the window tests on an
# offscreen display, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer on its corpus, the
# engine and catalogue built for Windows with their tests under Wine, the
# Debian package built, checked and started from an unpacked copy, that copy
# read by a screen reader, and the whole program for Windows with its tests
# and its installer under Wine.
#
#   scripts/test.sh              # the Windows program when Qt for Windows is built
#   scripts/test.sh --windows    # builds Qt for Windows first if need be (once)
set -euo pipefail
cd "$(dirname "$0")/.."

windows=false
case ${1:-} in
  --windows) windows=true ;;
  "") ;;
  *) echo "usage: $0 [--windows]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

# Wine's server stays a while after the last program it ran; each Wine stage
# ends its own at once, however the stage ends.
end_wine() { WINEPREFIX=$PWD/build/$1/wine wineserver -k 2>/dev/null || true; }
trap 'end_wine windows-cross; end_wine windows' EXIT

for preset in dev asan fuzz windows-cross; do
  echo "== $preset: configure, build, test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
end_wine windows-cross

echo "== package: build, check, start unpacked"
bash scripts/check-package.sh

echo "== package: what a screen reader reads"
bash scripts/check-accessibility.sh

if $windows; then
  bash scripts/build-qt-windows.sh
fi
if bash scripts/build-qt-windows.sh --check >/dev/null 2>&1; then
  echo "== windows: configure, build, test under Wine, installer"
  cmake --preset windows >/dev/null
  cmake --build --preset windows
  ctest --preset windows
  end_wine windows
  cpack --preset windows
  bash scripts/check-windows-installer.sh
else
  echo "== windows: left out, Qt for Windows is not built (scripts/test.sh --windows builds it, once)"
fi
