#!/usr/bin/env bash
# The real pip with its real key plug-in on an X server (run under scripts/on_x):
# Ctrl+L makes the hamster's window large, Ctrl+S small again, each size kept
# in the profile, and Ctrl+Q closes pip.
#   key_press_on_desktop.sh PIP_PROGRAM OUT_DIR
set -euo pipefail
out=$2
rm -rf "$out"
mkdir -p "$out/config" "$out/run"
chmod 700 "$out/run"
# A copy of the character's folder, plug-in and key file included: other
# tests start walks in the build's game folder and change its coat meanwhile.
cp -r "$(dirname "$1")" "$out/sl"
pip=$out/sl/$(basename "$1")
[ -f "$out/sl/data/key.so" ] && [ -f "$out/sl/data/key.zqc" ] || { echo "FAIL: no key plug-in beside pip"; exit 1; }
export XDG_CONFIG_HOME=$out/config XDG_RUNTIME_DIR=$out/run ALSOFT_DRIVERS=null
# The X and font libraries keep their caches for the life of the process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QT_QPA_PLATFORM

fail() {
  echo "FAIL: $*"
  import -window root "$out/failed.png" 2>/dev/null || true
  cat "$out/pip.log" 2>/dev/null || true
  exit 1
}

# Every wait polls for its event, a tenth of a second at a time, for up to a
# minute: a loaded machine may be slow, never this slow.
polls=600

# The character's window: pip's visible window on the screen (its main
# window stands far outside it). Sets WINDOW, X, Y, WIDTH, HEIGHT.
character_window() {
  local w shell
  for w in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null); do
    # A window that goes between the search and the question is skipped.
    shell=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
    eval "$shell"
    [ -n "${WIDTH:-}" ] && [ "$X" -gt -4000 ] && [ "$X" -lt 4000 ] && return 0
  done
  return 1
}

# Waits until the character's window has another width than $1.
wait_for_new_width() {
  for _ in $(seq 1 $polls); do
    if character_window && [ "$WIDTH" -ne "$1" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The profile's scale (pip.INI, section "Global Settings").
stored_scale() { sed -n 's/^ScreenScale=//p' "$out/config/Cozumo/pip.INI" 2>/dev/null | tr -d '\r'; }

# Keys go to the window that has the keyboard: pip's main window, which
# stands far outside the screen, once the program is brought to the front
# (a left click on its tray icon does that; here the focus is set on it).
press() {
  local w shell main=""
  for w in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null); do
    shell=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
    eval "$shell"
    if [ "$X" -ge 4000 ] || [ "$X" -le -4000 ]; then main=$w; fi
  done
  [ -n "$main" ] || fail "no main window of pip"
  xdotool windowfocus "$main"
  for _ in $(seq 1 $polls); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] && break
    sleep 0.1
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] || fail "pip's main window did not take the keyboard"
  xdotool key --clearmodifiers "$1"
}

# The pixels of a screenshot that differ from the desktop without pip.
drawn() {
  convert "$out/desktop.png" "$1" -compose difference -composite -colorspace gray -threshold 0 \
    -precision 12 -format '%[fx:round(mean*w*h)]' info:
}

# A screenshot once the hamster is drawn on it (a window just resized may
# not be painted yet).
screenshot() {
  for _ in $(seq 1 300); do
    import -window root "$1"
    [ "$(drawn "$1")" -gt 400 ] && return 0
    sleep 0.1
  done
  fail "no hamster on the screen in $(basename "$1")"
}

import -window root "$out/desktop.png"
"$pip" > "$out/pip.log" 2>&1 &
pid=$!

shown=""
for _ in $(seq 1 $polls); do
  kill -0 "$pid" 2>/dev/null || fail "pip ended at start-up"
  if character_window; then shown=yes; break; fi
  sleep 0.1
done
[ -n "$shown" ] || fail "no hamster window"
start_width=$WIDTH start_height=$HEIGHT
import -window root "$out/start.png"
echo "at start: ${start_width}x${start_height}"

press ctrl+l
wait_for_new_width "$start_width" || fail "Ctrl+L left the window at ${WIDTH}x${HEIGHT}"
large_width=$WIDTH large_height=$HEIGHT
[ "$large_width" -gt "$start_width" ] && [ "$large_height" -gt "$start_height" ] ||
  fail "Ctrl+L made the window ${large_width}x${large_height} from ${start_width}x${start_height}"
[ "$(stored_scale)" = "3.5" ] || fail "the profile keeps scale '$(stored_scale)' after Ctrl+L"
screenshot "$out/large.png"
echo "after Ctrl+L: ${large_width}x${large_height}"

press ctrl+s
wait_for_new_width "$large_width" || fail "Ctrl+S left the window at ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -lt "$large_width" ] && [ "$HEIGHT" -lt "$large_height" ] ||
  fail "Ctrl+S made the window ${WIDTH}x${HEIGHT} from ${large_width}x${large_height}"
[ "$(stored_scale)" = "2.0" ] || fail "the profile keeps scale '$(stored_scale)' after Ctrl+S"
screenshot "$out/small.png"
echo "after Ctrl+S: ${WIDTH}x${HEIGHT}"
# On the screen: the large hamster covers about three times the small one's
# pixels (the scales are 3.5 and 2.0), however it stands.
large_drawn=$(drawn "$out/large.png") small_drawn=$(drawn "$out/small.png")
echo "drawn: $large_drawn pixels large, $small_drawn small"
[ $((large_drawn * 2)) -gt $((small_drawn * 3)) ] || fail "the large hamster is not larger on the screen"

# Ctrl+Q closes the program as its Exit item does; the hamster waves goodbye first.
press ctrl+q
for _ in $(seq 1 $polls); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "pip still runs after Ctrl+Q"; fi
wait "$pid" || fail "pip ended with $? after Ctrl+Q"
echo "ok"
