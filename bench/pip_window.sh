# Sourced by the benches that wait for pip's hamster.
# pip_shown PID: pip's first window on the screen (its main frame stays far off it).
pip_shown() {
  local w shell
  for w in $(xdotool search --pid "$1" --onlyvisible 2>/dev/null); do
    shell=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
    eval "$shell"
    [ "${X:-9999}" -lt 8000 ] && return 0
  done
  return 1
}
