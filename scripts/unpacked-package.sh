# Sourced by the checks that meet the Debian package as a school's computer
# does: they build it and unpack it into a folder of their own, where it
# stands as dpkg would install it below /.

package_name=redox-lehrprogramm

# Builds the package afresh from the sources; `deb` names its file.
build_package() {
  cmake --preset package >/dev/null
  cmake --build --preset package
  rm -f build/package/"$package_name"_*.deb
  cpack --preset package
  local debs=(build/package/"$package_name"_*.deb)
  deb=${debs[0]}
}

# Unpacks `deb` into the folder $1, `root`. The menu's command is what a
# pupil starts, so `launcher` is the command of the package's menu entry.
unpack_package() {
  root=$1
  dpkg-deb -x "$deb" "$root"
  local desktop_entry=("$root"/usr/share/applications/*.desktop)
  local command
  command=$(sed -n 's/^Exec=//p' "${desktop_entry[0]}")
  launcher="$root/usr/bin/$command"
  if [[ ! -x $launcher ]]; then
    echo "the menu entry's command $command is not in /usr/bin" >&2
    return 1
  fi
}
