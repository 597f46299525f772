#!/usr/bin/env bash
# Builds and runs every test: the debug build with the window tests on an
# offscreen display, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer on its corpus, the
# engine and catalogue built for Windows with their tests under Wine, the
# Debian package built, checked and started from an unpacked copy, and that
# copy read by a screen reader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

for preset in dev asan fuzz windows-cross; do
  echo "== $preset: configure, build, test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

echo "== package: build, check, start unpacked"
bash scripts/check-package.sh

echo "== package: what a screen reader reads"
bash scripts/check-accessibility.sh
