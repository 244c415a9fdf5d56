#!/usr/bin/env bash
# The real game under an X server (run it under scripts/on_x): the player opens
# the shop from the menu panel, buys the first food on offer and leaves; then
# opens the options, switches the main window small, big and small again,
# each time seeing the cage at once, and closes them. The exit (SIGTERM,
# which saves like a confirmed close) leaves the purchase in the saved stock
# and the small window in the settings.
#
#   purchase_e2e.sh COZUMO SAVED_GAME GAME_FOLDER NO_RUNAWAY_TABLE
set -euo pipefail
source "$(dirname "$0")/e2e_common.sh" "$@"

readonly main_big=470x476 main_small=235x238 panel=156x452 shop=300x440 options=314x432

# differs_from NAME WINDOW: the window looks other than its shot NAME.
differs_from() {
  picture_of "$2" "$work/now.png" || return 1
  local n
  n=$(compare -metric AE "$work/$1.png" "$work/now.png" null: 2>&1 || true)
  [ "${n%.*}" -gt 0 ]
}
moved_to() { xdotool getwindowgeometry "$1" | grep -q "Position: $2,"; }

# A furnished cage 0 with its two hamsters.
folder=$(make_game_folder shopping)
"$saved_game" write "$folder" 1
"$saved_game" stock "$folder" > "$work/stock-before"

start_game "$folder" "$main_big"
wait_for 30 sized_window "$panel" > /dev/null || fail "no menu panel"
panel_id=$(sized_window "$panel")
shot start root

# The shop button; the shop hides the game's other windows while it shows.
click "$panel_id" 77 341
wait_for 60 sized_window "$shop" > /dev/null || fail "the shop button opened no shop"
shop_id=$(sized_window "$shop")
wait_for 30 no_window "$main_big" || fail "the main window stays beside the shop"
# Food, then buy the offer shown, then leave. The game takes the clicks in
# their order, so each acts on what the one before it showed; the waits are
# for the screenshots.
shot shop-open "$shop_id"
click "$shop_id" 257 218
wait_for 30 differs_from shop-open "$shop_id" || fail "choosing the food showed nothing"
shot shop "$shop_id"
click "$shop_id" 112 407
wait_for 30 differs_from shop "$shop_id" || fail "the purchase changed nothing in the shop"
shot bought "$shop_id"
click "$shop_id" 257 406
wait_for 60 no_window "$shop" || fail "the shop stays after its return button"
wait_for 60 sized_window "$main_big" > /dev/null || fail "the main window is not back after the shop"

# The options: small, big, small again; each switch shows the cage at once
# although the game stands still while the dialog is open.
wait_for 30 sized_window "$panel" > /dev/null || fail "the menu panel is not back after the shop"
click "$(sized_window "$panel")" 77 401
wait_for 60 sized_window "$options" > /dev/null || fail "the options button opened no options"
options_id=$(sized_window "$options")
shot options root
# Out of the way, as a player would drag it, so the main window shows whole.
xdotool windowmove "$options_id" 940 300
wait_for 30 moved_to "$options_id" 940 || fail "the options did not move aside"
for step in "small 251 75 $main_small" "big 160 75 $main_big" "small 251 75 $main_small"; do
  read -r name x y size <<< "$step"
  click "$options_id" "$x" "$y"
  wait_for 30 sized_window "$size" > /dev/null || fail "the options' $name button left no $size main window"
  main_id=$(sized_window "$size")
  wait_for 30 shows_picture "$main_id" || fail "the $name main window shows no cage (lit share $(lit_share "$main_id"))"
  shot "options-$name" root
done
click "$options_id" 251 403
wait_for 60 no_window "$options" || fail "the options stay after their return button"
sized_window "$main_small" > /dev/null || fail "the main window did not stay small after the options"

stop_game "$folder"
"$saved_game" stock "$folder" > "$work/stock-after"
bought=$(diff "$work/stock-before" "$work/stock-after" | awk '/^>/ {print $2, $3, $4}' || true)
[ -n "$bought" ] || fail "the saved stock shows no purchase"
[ "$(echo "$bought" | wc -l)" -eq 1 ] || fail "more than one stock changed: $bought"
read -r type group count <<< "$bought"
was=$(awk -v t="$type" '$1 == t {print $3}' "$work/stock-before")
[ "$count" -eq $((was + 1)) ] || fail "the stock of $type ($group) went from $was to $count"
echo "bought: type $type ($group), stock $was -> $count" >&2
grep -q '^frame_small_big=0' "$folder/rooms/Carivo.ini" || fail "the small window is not saved"

echo "purchase end to end: passed"
