#!/usr/bin/env bash
# The layout dialog of the real game under an X server (run it inside
# scripts/on_x): in a furnished cage the house is put back into stock and placed
# again in the middle of the floor, turned west, through the dialog's view,
# list and buttons. The room file the game writes when the dialog ends holds
# it there, exit keeps it, and so does a second start and exit.
#
#   layout_e2e.sh COZUMO SAVED_GAME GAME_FOLDER NO_RUNAWAY_TABLE
set -euo pipefail
cozumo=$(realpath "$1")
saved_game=$(realpath "$2")
game_dir=$(realpath "$3")
calm_desertion=$(realpath "$4")

source "$(dirname "$0")/e2e_common.sh"

# The dialog's picture is there: its corner shows the background, not black.
painted() {
  picture_of "$1" "$work/dialog.png" 2>/dev/null || return 1
  [ "$(convert "$work/dialog.png" -format '%[fx:p{20,20}.r > 0.5 ? 1 : 0]' info:)" = 1 ]
}
has_house_at() { grep -q "^401 $1\$" "$2"; }

game=$(make_game_folder layout)
"$saved_game" write "$game" 1
"$saved_game" objects "$game" 0 > "$work/before"
has_house_at "2 2 0 1" "$work/before" || fail "the saved cage has no house in its corner"
"$saved_game" stock "$game" > "$work/stock-before"

start_game "$game"
wait_for 60 sized_window 156x452 > /dev/null || fail "no menu panel"
panel=$(sized_window 156x452)
click "$panel" 75 371
wait_for 30 sized_window 436x432 > /dev/null || fail "the layout button showed no layout dialog"
layout=$(sized_window 436x432)
wait_for 30 painted "$layout" || fail "the layout dialog is not drawn"

# The view is at (61,15); the house's cell (2,2,0) shows at (153,131) in it,
# the middle of the floor at (92,131).
click "$layout" 214 146  # the house
click "$layout" 374 55   # put it back
click "$layout" 189 242  # next category: ladders
click "$layout" 189 242  # houses
click "$layout" 80 293   # the house, now in stock: item mode, its targets marked
click "$layout" 233 264  # turned west
click "$layout" 153 146  # placed in the middle
click "$layout" 374 235  # OK
wait_for 30 no_window 436x432 || fail "the layout dialog stays after OK"
wait_for 30 sized_window 470x476 > /dev/null || fail "the main window is not back after the layout dialog"
"$saved_game" objects "$game" 0 > "$work/after-dialog"
has_house_at "1 1 0 3" "$work/after-dialog" ||
  fail "the room file written after the dialog has no house in the middle ($(tr '\n' ';' < "$work/after-dialog"))"
has_house_at "2 2 0 1" "$work/after-dialog" && fail "the house is still in its corner"

stop_game "$game"
"$saved_game" objects "$game" 0 > "$work/after-exit"
diff "$work/after-dialog" "$work/after-exit" > /dev/null || fail "exit changed the furnishing"
"$saved_game" stock "$game" > "$work/stock-after"
diff "$work/stock-before" "$work/stock-after" > /dev/null ||
  fail "putting the house back and placing it again changed the stock ($(diff "$work/stock-before" "$work/stock-after" | tr '\n' ';'))"

start_game "$game"
stop_game "$game"
"$saved_game" objects "$game" 0 > "$work/after-restart"
diff "$work/after-dialog" "$work/after-restart" > /dev/null || fail "a second start changed the furnishing"
[ -z "$(find "$game/rooms" -name '*.bad')" ] || fail "a whole room file was set aside as damaged"

echo "layout end to end: passed"
