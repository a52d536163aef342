#!/bin/bash
# Takes docs/screenshot.png: the main window as it opens, with example 4
# solved.  Runs lingls on its own virtual X server and quits it afterwards.
#
#   scripts/screenshot.sh [PROGRAM] [--dialogs DIR]
#
# PROGRAM defaults to build/src/app/lingls.  With --dialogs, the start-up
# picture and the message dialog in both modes are also saved in DIR
# (about.png, error.png, question.png).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/src/app/lingls"
dialogs=""
while [ $# -gt 0 ]; do
  case "$1" in
    --dialogs) dialogs=$2; shift 2 ;;
    *) program=$1; shift ;;
  esac
done
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "screenshot.sh: no program at $program" >&2; exit 1; }

# A free display number from 99 on.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Saves the window with the given id to a PNG, cut out of the screen.
shoot() {
  local window=$1 file=$2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
}

# Waits for a visible window whose name matches and prints its id.
wait_window() {
  local pattern=$1
  for _ in $(seq 200); do
    if id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"; return 0
    fi
    sleep 0.1
  done
  echo "screenshot.sh: no window '$pattern'" >&2
  return 1
}

"$program" >/dev/null 2>&1 &
program_pid=$!

about=$(wait_window '^ Info$')
if [ -n "$dialogs" ]; then
  mkdir -p "$dialogs"
  sleep 0.5
  shoot "$about" "$dialogs/about.png"
fi

# The picture closes itself after three seconds; then the main window.
main=$(wait_window '^ Gleichungssystem')
sleep 1
mkdir -p "$root/docs"
shoot "$main" "$root/docs/screenshot.png"
echo "docs/screenshot.png written"

if [ -n "$dialogs" ]; then
  # Types a system into the equations field and presses "Lösen" (centre of
  # the left button row's first button), then saves the dialog that comes.
  # Types a system into the equations field (lines separated by "|"),
  # presses "Lösen" (the first
  # button of the left button row), saves the dialog that comes and answers
  # it by a click at the given offset from the middle of its bottom edge.
  solve_and_shoot() {
    local text=$1 file=$2 answer_dx=$3
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 120)) $((Y + 100)) click 1
    xdotool key ctrl+a
    local line first=1
    IFS='|' read -r -a lines <<< "$text"
    for line in "${lines[@]}"; do
      [ $first -eq 1 ] || xdotool key Return
      xdotool type --delay 5 "$line"
      first=0
    done
    xdotool mousemove $((X + 100)) $((Y + 474)) click 1
    local dialog
    dialog=$(wait_window '^Gleichungssystem l')
    sleep 0.5
    shoot "$dialog" "$file"
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove $((X + WIDTH / 2 + answer_dx)) $((Y + HEIGHT - 20)) click 1
    sleep 0.5
  }
  solve_and_shoot "3A + b = 1" "$dialogs/error.png" 0
  solve_and_shoot "12345678901234567890123456a + b = 1|a - b = 0" "$dialogs/question.png" -40
  import -window root "$dialogs/after-question.png"
  echo "dialog screenshots written to $dialogs"
fi

kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
