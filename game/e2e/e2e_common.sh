# Helpers of the end-to-end runs of the real game under an X server, sourced
# by each run with its arguments:
#
#   source e2e_common.sh COZUMO SAVED_GAME GAME_FOLDER NO_RUNAWAY_TABLE
#
# the program, the tool that writes saved games, the built game folder and a
# runaway table by which nobody runs away.
#
# Each run works in a folder of its own with its own runtime, configuration
# and data folders, so runs side by side never meet. Every wait polls for
# what it waits for, with a generous limit: a loaded machine is slow, never
# wrong.

cozumo=$(realpath "$1")
saved_game=$(realpath "$2")
game_dir=$(realpath "$3")
calm_desertion=$(realpath "$4")

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
  # A failure whose words went where a step sent its errors is told again.
  if [ -f "$work/failed" ]; then cat "$work/failed"; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" | tee "$work/failed" >&2; exit 1; }

# Polls a command every tenth of a second for up to $1 seconds.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# A game folder of its own: the program copied (it finds its data beside
# itself), the data linked, and the desktop program's folder copied, since a
# walk writes the walker's coat into it. Nobody runs away at start-up: the
# checks expect every hamster where the run put it.
make_game_folder() {
  local folder=$work/$1
  mkdir -p "$folder/dat"
  cp "$cozumo" "$folder/Cozumo"
  for data in 2d 3d sound; do
    if [ -e "$game_dir/$data" ]; then ln -s "$game_dir/$data" "$folder/$data"; fi
  done
  for table in "$game_dir"/dat/*; do ln -s "$table" "$folder/dat/"; done
  ln -sf "$calm_desertion" "$folder/dat/desertion.qd"
  if [ -e "$game_dir/sl" ]; then cp -r "$game_dir/sl" "$folder/sl"; fi
  echo "$folder"
}

# The game's windows are all titled Pelliwink; with no window manager each
# is as big as its picture, which tells them apart.
# sized_window WIDTHxHEIGHT: the visible game window of that size.
sized_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Pelliwink$' 2>/dev/null); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -Eq "Geometry: $1( |$)"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
no_window() { ! sized_window "$1" > /dev/null; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# picture_of WINDOW FILE: the window's picture. import waits for ever on a
# window that has gone meanwhile; that is a failed picture.
picture_of() { timeout 20 import -window "$1" "$2"; }

# The share of the window's pixels that are not black: a window that shows
# its picture is nearly all colour, one whose picture was never drawn is black.
lit_share() {
  picture_of "$1" "$work/lit.png" 2>/dev/null || { echo 0; return; }
  convert "$work/lit.png" -colorspace gray -threshold 3% -format '%[fx:mean]' info:
}
shows_picture() { awk -v share="$(lit_share "$1")" 'BEGIN { exit !(share > 0.9) }'; }

# start_game FOLDER [WIDTHxHEIGHT]: the game started, and its main window
# (big unless told) shown; $window is that window.
window=
start_game() {
  local size=${2:-470x476}
  (cd "$1" && exec ./Cozumo) > "$1/game.log" 2>&1 &
  pid=$!
  wait_for 120 sized_window "$size" > /dev/null || fail "no main window (log: $(cat "$1/game.log"))"
  window=$(sized_window "$size")
  # The window maps before its first tick draws the cage into it.
  wait_for 60 shows_picture "$window" || fail "the main window shows no picture (lit share $(lit_share "$window"))"
}

# SIGTERM saves like a confirmed close.
stop_game() {
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  pid=
  [ "$rc" -eq 0 ] || fail "the game ended with $rc (log: $(cat "$1/game.log"))"
}

# shot NAME [WINDOW]: a screenshot of the window (the main one unless told;
# root for the whole screen), kept in $GAME_E2E_SHOTS too when that names a
# folder.
shot() {
  picture_of "${2:-$window}" "$work/$1.png" || { echo "no picture of the window for $1" >&2; return 1; }
  if [ -n "${GAME_E2E_SHOTS:-}" ]; then cp "$work/$1.png" "$GAME_E2E_SHOTS/"; fi
}
