# Sourced by the scripts that show the program on a screen nobody sees: a
# virtual display (Xvfb) of its own with the window manager IceWM on it.
# start_virtual_desktop FOLDER starts both, exports DISPLAY and leaves the
# process ids in `desktop_pids` for end_virtual_desktop.

desktop_pids=()

start_virtual_desktop() {
  local folder=$1 number_file=$1/display
  mkdir -p "$folder"
  : >"$number_file"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$number_file" 2>/dev/null &
  desktop_pids+=($!)
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    [[ -s $number_file ]] && break
    sleep 0.1
  done
  [[ -s $number_file ]] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(<"$number_file")
  icewm >/dev/null 2>&1 &
  desktop_pids+=($!)
}

end_virtual_desktop() {
  local pid
  for pid in "${desktop_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  desktop_pids=()
}

# The id of the first visible window whose title matches the regular
# expression $1, once one shows, within $2 seconds. xdotool's search ignores
# case ("redox" is the title of Qt's box that the program cannot start), so
# its finds are matched again here. A search fails when a window it looks at
# goes while it looks, as Wine's hidden windows do at start: it is asked
# again. xdotool's search sees Wine's titles in another encoding than UTF-8:
# a pattern for a title with an umlaut leaves the umlaut out.
await_window() {
  local title=$1 seconds=$2 id tries
  for ((tries = 0; tries < seconds * 2; tries++)); do
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      if [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $title ]]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.5
  done
  return 1
}
