# shellcheck shell=bash
# What the checks that start quillmark.exe under wine share
# (scripts/check-windows-package.sh and scripts/check-windows-installer.sh):
# a wine prefix of their own, an X server of their own, and waiting for the
# program's window. Source it.

xvfb_pid=""

# Gives the check the wine prefix DIR/wineprefix with WINEPATH cleared, so
# that a program finds only the DLLs beside it, starts the X server
# (xvfb_start DIR), and stops wine and the X server when the script exits.
#   wine_desktop_start DIR
wine_desktop_start() {
  unset WINEPATH
  export PATH="/usr/lib/wine:$PATH" WINEPREFIX="$1/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  trap wine_desktop_stop EXIT
  xvfb_start "$1"
}

wine_desktop_stop() {
  wineserver -k 2>/dev/null || true
  xvfb_stop
}

# Starts Xvfb on a free display, its log in DIR/xvfb.log, and exports DISPLAY.
#   xvfb_start DIR
xvfb_start() {
  local dir="$1"
  rm -f "$dir/display"
  # Xvfb writes its display number to fd 3 once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" </dev/null >/dev/null 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; return 1; }
  DISPLAY=":$(head -n1 "$dir/display")"
  export DISPLAY
}

xvfb_stop() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; }

# Waits up to SECONDS for a visible window whose name matches TITLE_REGEX
# (extended regex) while the program PID (a child of this shell) runs, and
# sets xvfb_window to its id. When PID ends first, or no such window appears,
# says so on stderr (with the program's LOG, or the names of the windows
# there are) and returns 1.
#   xvfb_wait_window TITLE_REGEX SECONDS PID LOG
xvfb_window=""
xvfb_wait_window() {
  local regex="$1" seconds="$2" pid="$3" log="$4" status
  for _ in $(seq $((seconds * 2))); do
    xvfb_window="$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1 || true)"
    [ -n "$xvfb_window" ] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      echo "the program ended (exit status $status) before its window appeared" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.5
  done
  echo "no window matching \"$regex\" within ${seconds}s; windows seen:" >&2
  xdotool search --name . getwindowname %@ >&2 2>/dev/null || true
  return 1
}
