# Sourced by the real-window tests inside their X session, with $work set.
# game_start VELMORA: starts the game on $work/data with $work/settings.json, its log in $work/log, its id in $pid.
game_start() {
    : > "$work/log"
    "$1" --data-dir "$work/data" --settings "$work/settings.json" > /dev/null 2> "$work/log" &
    pid=$!
}
# logged PATTERN: how many lines of the game's log match.
logged() { grep -acE "$1" "$work/log" || true; }
# wait_for PATTERN SECONDS: waits for a line of the game's log, and fails the test with the log's tail without one.
wait_for() {
    for _ in $(seq $(($2 * 20))); do [ "$(logged "$1")" -gt 0 ] && return 0; sleep 0.05; done
    echo "the game never logged \"$1\"; its last lines:"; tail -20 "$work/log"; exit 1
}
# game_window: the id of the game's window.
game_window() { xdotool search --pid "$pid" | head -1; }
# view_xy UX UY: prints the window's pixel "X Y" of a point of the game's view. UX and UY run from 0 to 1 from the
# view's top left; the view is 9:16 and centred in the game's window.
view_xy() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$(game_window)" | grep -E '^(WIDTH|HEIGHT)=')"
    awk -v w="$WIDTH" -v h="$HEIGHT" -v ux="$1" -v uy="$2" 'BEGIN {
        vw = w; vh = h; if (w * 16 > h * 9) vw = h * 9 / 16; else vh = w * 16 / 9
        printf "%d %d\n", (w - vw) / 2 + ux * vw, (h - vh) / 2 + uy * vh }'
}
# view_press UX UY [SECONDS]: presses a point of the game's view for that long (0.1 s by default).
view_press() {
    local x y
    read -r x y < <(view_xy "$1" "$2")
    xdotool mousemove --window "$(game_window)" "$x" "$y" sleep 0.1 mousedown 1 sleep "${3:-0.1}" mouseup 1
}
