#!/usr/bin/env bash
# Builds a static Qt for Windows (x86_64-w64-mingw32) from Debian's own
# source of qt6-base, the same version as the installed qt6-base-dev, with
# Debian's MinGW-w64 compiler, into a cache folder outside the repository:
#
#   scripts/build-qt-windows.sh          # prints the install folder at the end
#   scripts/build-qt-windows.sh --check  # only says whether it is built
#
# The first run takes about an hour of processor time; every later run finds
# the finished build and returns at once. An interrupted run goes on where it
# stopped. The source comes through apt (which checks its signatures) with a
# sources list and a lists folder of the script's own: the system's apt
# configuration is never changed.
set -euo pipefail
cd "$(dirname "$0")/.."
check_only=false
case ${1:-} in
  --check) check_only=true ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
repository=$PWD

source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${source_version%%+*}
qt_version=${qt_version#*:}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/redox-lehrprogramm
prefix=$cache/qt-$qt_version-x86_64-w64-mingw32
work=$cache/qt-$qt_version-x86_64-w64-mingw32.build
shopt -s nullglob
patches=("$repository"/cmake/qt-windows-patches/*.patch)
shopt -u nullglob

# Only what the program needs: Core, Gui, Widgets, Test and the platform
# plugins, statically linked, with the bundled third-party libraries so that
# redox.exe needs no DLL beside it. The host's Qt of the same version runs
# moc, rcc and uic.
qt_options=(
  -DCMAKE_TOOLCHAIN_FILE="$repository/cmake/mingw-w64-x86_64.cmake"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DBUILD_SHARED_LIBS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
)

# The finished build names the source, the patches and the options it was
# made with; any other (a Debian update, a new patch) builds it anew. The
# options name the toolchain file by its place in the repository, so that a
# clone in another folder finds the same build finished.
options_text=${qt_options[*]}
recipe=$(
  echo "$source_package $source_version ${options_text//"$repository/"/}"
  cat /dev/null "${patches[@]}" | sha256sum
)
if [[ -f $prefix/.recipe ]] && [[ $(<"$prefix/.recipe") == "$recipe" ]]; then
  echo "$prefix"
  exit 0
fi
if $check_only; then
  echo "Qt for Windows is not built in $prefix" >&2
  exit 1
fi

step() { echo "== Qt for Windows: $*"; }

fetch_source() {
  local apt_folder=$work/apt
  rm -rf "$apt_folder"
  mkdir -p "$apt_folder/lists/partial" "$apt_folder/archives/partial" "$apt_folder/sources.list.d"
  # deb-src beside every deb of the system's own sources, the same suites.
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] || continue
    sed -e 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" >"$apt_folder/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e $file ]] || continue
    sed -n -e 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >"$apt_folder/sources.list.d/$(basename "$file")"
  done
  local apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$apt_folder/sources.list.d"
    -o "Dir::State::Lists=$apt_folder/lists"
    -o "Dir::Cache::Archives=$apt_folder/archives"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get "${apt_options[@]}" update -qq
  (cd "$work" && apt-get "${apt_options[@]}" source --download-only -qq "$source_package=$source_version")
  rm -rf "$work/source"
  # Debian's own patches are applied by the unpacking.
  dpkg-source --no-check -x "$work/${source_package}_${source_version#*:}.dsc" "$work/source" >/dev/null
  local patch
  for patch in "${patches[@]}"; do
    patch -d "$work/source" -p1 --forward --quiet <"$patch"
  done
  touch "$work/source/.unpacked"
}

configure_qt() {
  rm -rf "$work/build"
  cmake -S "$work/source" -B "$work/build" -G Ninja "${qt_options[@]}" \
    >"$work/configure.log"
  touch "$work/build/.configured"
}

# What an interrupted run of the same recipe left goes on; what one of
# another recipe left is of no use.
if [[ ! -f $work/.recipe ]] || [[ $(<"$work/.recipe") != "$recipe" ]]; then
  rm -rf "$work"
fi
mkdir -p "$work"
echo "$recipe" >"$work/.recipe"
rm -rf "$prefix"
if [[ ! -e $work/source/.unpacked ]]; then
  step "fetching and unpacking Debian's $source_package $source_version"
  fetch_source
fi
if [[ ! -e $work/build/.configured ]]; then
  step "configuring (log: $work/configure.log)"
  configure_qt
fi
step "building in $work/build (about 1,000 steps)"
cmake --build "$work/build" --parallel "$(nproc)"
step "installing into $prefix"
cmake --install "$work/build" >/dev/null
echo "$recipe" >"$prefix/.recipe"
rm -rf "$work"
echo "$prefix"
