#!/usr/bin/env bash
# Builds the program as the package ships it, installs it into build/package/root
# and starts it through the package's own launcher, which gives the user a
# working folder with a copy of the shipped catalogue: what runs here is what
# a school installs.
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="$source_dir/build/package/root"

bash "$source_dir/scripts/install-deps.sh"

cd "$source_dir"
cmake --preset package
cmake --build --preset package
cmake --install build/package --prefix "$root" >/dev/null

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty); start the program on a virtual one with: xvfb-run -a bash scripts/start.sh" >&2
  exit 1
fi

exec "$root/bin/redox-lehrprogramm"
