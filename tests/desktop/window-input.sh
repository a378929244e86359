#!/usr/bin/env bash
# Real input through a real window: under Xvfb, xdotool clicks a button, drags a scroll view and types "ệЖ" into a
# field of input-probe, then resizes the window and clicks the button where its letterboxed view has put it.
# usage: window-input.sh PATH/TO/input-probe
set -euo pipefail
probe=$1
source "$(dirname "$0")/window-setup.sh"

cat > "$work/drive.sh" <<'DRIVE'
set -euo pipefail
probe=$1; work=$2
# No ads fill, so that nothing holds the start: the probe shows its widgets once the splash has handed over.
echo '{"adFill": false}' > "$work/settings.json"
"$probe" --data-dir "$work/data" --settings "$work/settings.json" > "$work/out" 2> "$work/err" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wait_for() {  # a line in the probe's output, for at most 30 s (the app's start, splash and first ads come first)
    for _ in $(seq 300); do grep -q "$1" "$work/out" && return 0; sleep 0.1; done
    echo "no \"$1\" from the probe; it said:"; cat "$work/out" "$work/err"; exit 1
}
wait_for "^at button"
wid=$(xdotool search --pid "$pid" | head -1)
read -r _ _ bx by _ sx sy _ fx fy < <(grep "^at button" "$work/out" | tail -1)

xdotool mousemove --window "$wid" "$bx" "$by" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
wait_for "^clicked"

xdotool mousemove --window "$wid" "$sx" "$sy" mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove --window "$wid" "$sx" $((sy - step * 25)); sleep 0.03; done
xdotool mouseup 1
wait_for "^scrolled"

# A press and a release a few frames apart, as a finger would.
xdotool mousemove --window "$wid" "$fx" "$fy" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
wait_for "^editing"
# xdotool types a character it has no key for by remapping a spare key for a moment; a slow frame can read the key
# after it is mapped back, so the characters go a quarter of a second apart.
xdotool type --delay 250 "ệЖ"
wait_for "^typed ệЖ"

# Much wider than the game's shape: the view stays 9:16 and centred, 230 pixels in, and the button moves with it;
# where it was before, the click would miss.
xdotool windowsize "$wid" 1000 960
sleep 0.5
xdotool mousemove --window "$wid" $((bx + 230)) "$by" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
for _ in $(seq 50); do [ "$(grep -c '^clicked' "$work/out")" -ge 2 ] && break; sleep 0.1; done
[ "$(grep -c '^clicked' "$work/out")" -ge 2 ] || { echo "the button was not where the letterbox put it"; cat "$work/out"; exit 1; }
echo "window input: click, drag, typed text and resize all reached the widgets"
DRIVE
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$work/drive.sh" "$probe" "$work"
