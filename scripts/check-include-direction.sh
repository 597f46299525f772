#!/usr/bin/env bash
# Fails when a file includes a header against the direction in which the
# program's folders depend on each other:
#   app -> ui/windows -> ui/parts -> ui/platform -> engine -> catalogue
# (the engine uses only catalogue/formula_catalogue.h of the catalogue).
# Each rule: a folder, and the includes its files must not have.
set -euo pipefail
cd "$(dirname "$0")/.."

rules=(
  "ui/parts:ui/windows/"
  "ui/platform:ui/windows/ ui/parts/"
  "engine:ui/ app/"
  "catalogue:ui/ app/ engine/"
)

found=0
for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  for forbidden in ${rule#*:}; do
    if grep -rn --include='*.h' --include='*.cpp' "#include \"$forbidden" "$folder"; then
      echo "error: $folder/ must not include $forbidden (see the folder's CMakeLists.txt)" >&2
      found=1
    fi
  done
done
if grep -rn --include='*.h' --include='*.cpp' '#include "catalogue/' engine |
  grep -v '"catalogue/formula_catalogue.h"'; then
  echo "error: engine/ may use catalogue/formula_catalogue.h only" >&2
  found=1
fi
exit "$found"
