# Sourced by the real-window tests inside their X session.
# view_press PID UX UY [SECONDS]: presses a point of the game's view for that long (0.1 s by default). UX and UY run
# from 0 to 1 from the view's top left; the view is 9:16 and centred in the window of the process PID.
view_press() {
    local wid x y WIDTH HEIGHT
    wid=$(xdotool search --pid "$1" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=')"
    read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v ux="$2" -v uy="$3" 'BEGIN {
        vw = w; vh = h; if (w * 16 > h * 9) vw = h * 9 / 16; else vh = w * 16 / 9
        printf "%d %d\n", (w - vw) / 2 + ux * vw, (h - vh) / 2 + uy * vh }')
    xdotool mousemove --window "$wid" "$x" "$y" sleep 0.1 mousedown 1 sleep "${4:-0.1}" mouseup 1
}
