#!/usr/bin/env bash
# The real pip on an X server (run under scripts/on_x): the hamster appears on a
# patterned desktop in a window shaped exactly to it, the desktop outside the
# hamster stays as it was, a press on it picks it up and it follows the
# pointer, a second copy closes the first through the identification channel,
# and an ending signal closes it too.
#   pip_on_desktop.sh PIP_PROGRAM OUT_DIR
set -euo pipefail
out=$2
rm -rf "$out"
mkdir -p "$out/config" "$out/run"
# A copy of the character's folder: other tests start walks in the build's game
# folder and change its coat meanwhile.
cp -r "$(dirname "$1")" "$out/sl"
pip=$out/sl/$(basename "$1")
chmod 700 "$out/run"
export XDG_CONFIG_HOME=$out/config XDG_RUNTIME_DIR=$out/run ALSOFT_DRIVERS=null
# The X and font libraries keep their caches for the life of the process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; exit 1; }
# The whole screen's picture; import gets a time limit, as a loaded X server
# may keep it waiting.
shot() { timeout 20 import -window root "$1"; }

# A desktop with a pattern, so that anything drawn over it shows.
convert -size 1280x1024 pattern:checkerboard -fill "#3a6ea5" -tint 60 -depth 8 "$out/desktop.png"
# display reports 1 even when it has set the background.
display -window root "$out/desktop.png" || true
shot "$out/before.png"

# Differing pixels of two screenshots: "count width height x y" of their box.
difference() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 "$out/diff.png"
  local count box
  count=$(convert "$out/diff.png" -precision 12 -format '%[fx:round(mean*w*h)]' info:)
  if [ "$count" -eq 0 ]; then echo "0 0 0 0 0"; return; fi
  box=$(convert "$out/diff.png" -trim -format '%w %h %[fx:page.x] %[fx:page.y]' info:)
  echo "$count $box"
}

"$pip" > "$out/first.log" 2>&1 &
first=$!
shown=""
for _ in $(seq 1 120); do
  sleep 0.5
  shot "$out/shot.png" || continue
  read -r count w h x y < <(difference "$out/before.png" "$out/shot.png")
  if [ "$count" -gt 400 ]; then shown=yes; break; fi
done
[ -n "$shown" ] || fail "no hamster on the desktop"
kill -0 "$first" || fail "pip ended"
echo "hamster: $count pixels in a ${w}x${h} box at $x,$y"

# A hamster-sized figure, not a rectangle: the desktop shows through around it.
[ "$w" -lt 200 ] && [ "$h" -lt 200 ] || fail "drawn area ${w}x${h} too large"
area=$((w * h))
[ $((count * 100)) -lt $((area * 92)) ] || fail "the window is not shaped ($count of $area pixels differ)"
[ $((count * 100)) -gt $((area * 30)) ] || fail "too little drawn ($count of $area pixels)"
# Inside the shape: the hamster's own colours, warm browns, creams and pinks.
convert "$out/shot.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/hamster.png"
convert "$out/before.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/under.png"
warm=$(convert "$out/hamster.png" "$out/under.png" -compose difference -composite -colorspace gray -threshold 0 \
        "$out/hamster.png" -compose multiply -composite -fx 'r > b + 0.05 ? 1 : 0' -precision 12 -format '%[fx:round(mean*w*h)]' info:)
[ $((warm * 100)) -gt $((count * 50)) ] || fail "the drawn pixels are not the hamster's ($warm of $count warm)"

# A press on the hamster picks it up: held, it follows the pointer, and it
# stays where it is let go. It walks meanwhile, so a press that misses it is
# tried again where it is then.
held=""
for _ in $(seq 1 10); do
  shot "$out/shot.png" || continue
  read -r count w h x y < <(difference "$out/before.png" "$out/shot.png")
  # A pixel of the figure on its middle row.
  row=$((y + h / 2))
  px=$(convert "$out/diff.png" -crop "${w}x1+${x}+${row}" +repage txt:- |
    awk -F'[,:]' '/#FFFFFF|white/ { xs[n++] = $1 } END { if (n) print xs[int(n / 2)] }')
  [ -n "$px" ] || continue
  gx=$((x + px)); gy=$row
  xdotool mousemove "$gx" "$gy" mousedown 1 mousemove $((gx + 150)) $((gy + 100))
  # Held, the figure comes to hang at the pointer (a loaded machine takes its
  # time to move it there).
  for _ in $(seq 1 40); do
    sleep 0.5
    shot "$out/held.png" || continue
    read -r count w h x y < <(difference "$out/before.png" "$out/held.png")
    if [ "$x" -le $((gx + 150)) ] && [ $((x + w)) -ge $((gx + 150)) ] &&
       [ "$y" -le $((gy + 100 + 40)) ] && [ $((y + h)) -ge $((gy + 100 - 40)) ]; then
      held=yes
      break
    fi
  done
  xdotool mouseup 1
  [ -n "$held" ] && break
done
[ -n "$held" ] || fail "a press on the hamster did not pick it up"
kill -0 "$first" || fail "pip ended"
echo "dragged: held at the pointer in a ${w}x${h} box at $x,$y"

# A second copy closes the first through the identification channel.
"$pip" > "$out/second.log" 2>&1 &
second=$!
for _ in $(seq 1 600); do
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$first" 2>/dev/null; then fail "the first copy is still running"; fi
wait "$first" || fail "the first copy ended with $?"
kill -0 "$second" || fail "the second copy ended"

# An ending signal closes it like the Exit command, once it is up (its
# hamster on the desktop); the desktop is whole again.
shown=""
for _ in $(seq 1 120); do
  shot "$out/shot.png" || continue
  read -r count _ < <(difference "$out/before.png" "$out/shot.png")
  if [ "$count" -gt 400 ]; then shown=yes; break; fi
  sleep 0.5
done
[ -n "$shown" ] || fail "the second copy shows no hamster"
kill -TERM "$second"
wait "$second" || fail "the second copy ended with $?"
shot "$out/after.png"
read -r count _ < <(difference "$out/before.png" "$out/after.png")
[ "$count" -eq 0 ] || fail "$count pixels of the desktop changed after the exit"
echo "ok"
