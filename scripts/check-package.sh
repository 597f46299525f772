#!/usr/bin/env bash
# Builds the Debian package and checks it as a school's computer meets it:
# lintian finds no error in it, its menu entry and its AppStream description
# are valid, and, unpacked into a temporary root, it starts offscreen from its
# own launcher, makes the user's working folder with the shipped catalogue,
# starts the program there and keeps it running until it is ended. A later
# start leaves the teacher's changed catalogue as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/unpacked-package.sh

build_package

echo "== lintian $deb"
lintian --fail-on error "$deb"

work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-package: $1" >&2
  exit 1
}

unpack_package "$work/root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

shipped="$root/usr/share/$package_name/Redox-F.txt"

for icon in "$root"/usr/share/icons/hicolor/*x*/apps/"$package_name".png; do
  size=${icon#*/hicolor/}
  size=${size%%/*}
  file "$icon" | grep -q ", ${size%x*} x ${size#*x}," || fail "$icon is not $size pixels"
done

version=$(dpkg-deb -f "$deb" Version)
[[ $("$launcher" --version | head -n 1) == "$package_name ${version%-*}" ]] ||
  fail "the program's version is not the package's ${version%-*}"

# Starts the unpacked program with the environment given, checks that it runs
# in `working` after a few seconds, and ends it.
start_in() {
  local working=$1
  shift
  env "$@" QT_QPA_PLATFORM=offscreen "$launcher" &
  program_pid=$!
  sleep 3
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself (started with $*)"
  [[ $(readlink "/proc/$program_pid/cwd") == "$working" ]] ||
    fail "the program does not run in its working folder $working"
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=
}

# Blanks and umlauts in the path catch a launcher that forgets its quotes.
data_home="$work/Daten für Schüler"
home="$work/home"
working="$data_home/$package_name"

echo "== first start: the working folder is made with the shipped catalogue"
start_in "$working" XDG_DATA_HOME="$data_home" HOME="$home"
cmp "$shipped" "$working/Redox-F.txt" || fail "the working folder holds no copy of the catalogue"
[[ -w "$working/Redox-F.txt" ]] || fail "the copied catalogue cannot be saved by its user"
[[ $(ls -A "$working") == Redox-F.txt ]] || fail "the launcher left files beside the catalogue"

echo "== second start: the teacher's catalogue stays as it is"
printf 'Eigener Stoff#H2O2\r\n' >>"$working/Redox-F.txt"
cp "$working/Redox-F.txt" "$work/teachers-catalogue"
start_in "$working" XDG_DATA_HOME="$data_home" HOME="$home"
cmp "$work/teachers-catalogue" "$working/Redox-F.txt" || fail "a start overwrote the catalogue"

echo "== a relative XDG_DATA_HOME is ignored: the working folder goes below HOME"
start_in "$home/.local/share/$package_name" XDG_DATA_HOME=relative/path HOME="$home"
cmp "$shipped" "$home/.local/share/$package_name/Redox-F.txt" || fail "no catalogue below HOME"

echo "== a file where the working folder belongs: a German message, no start"
mkdir "$work/blocked"
touch "$work/blocked/$package_name"
if message=$(XDG_DATA_HOME="$work/blocked" timeout 10 "$launcher" 2>&1); then
  fail "the launcher started although its working folder cannot be made"
fi
[[ $message == *"kann nicht angelegt werden"* ]] || fail "unexpected message: $message"

echo "== package checks passed: $deb"
