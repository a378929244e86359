#!/usr/bin/env bash
# The building board in a real window: level 15 is stored in a consented data folder, and under Xvfb xdotool presses
# TAP TO PLAY and then holds and lets go at set moments of the window's own clock, until the runner flies up the ramp
# onto the top cube. There the board's stick is pushed up to walk onto the house, which takes the notes carried, and
# DONE wins the level. Every press goes through X into the game's window.
# The top cube wants about 230 of the level's 255 notes, so a hold a frame early or late can land the runner a cube
# lower, where the power bar or a partner's ending comes instead: it tries up to three times, each on a fresh copy of
# the stored level, and says which try reached the board. A few minutes long, so it is not in CI.
# usage: play-board-window.sh PATH/TO/velmora PATH/TO/velmora-drive
set -euo pipefail
velmora=$1
drive=$2
source "$(dirname "$0")/window-setup.sh"
command -v sqlite3 >/dev/null || { echo "SKIP: sqlite3 is not installed"; exit 77; }

# The holds, as start and end in seconds from the press on TAP TO PLAY. They were found in velmora-drive, starting
# from the pilot's run and keeping the plans that left the most notes on the top cube over runs with every press
# moved by up to a frame and a half either way.
holds=(4.617 5.167 20.467 20.851 20.917 21.050 24.167 24.867 24.951 25.017 35.334 35.567 35.600 35.917)
tapAt=(0.5 0.546875)
holdAt=(0.5 0.7)

echo '{"adFill": false, "consentAnswer": "skip"}' > "$work/settings.json"
echo 'until m_TapToPlay' | "$drive" --data-dir "$work/stored" --settings "$work/settings.json" > /dev/null 2>&1
sqlite3 "$work/stored/prefs.sqlite" "insert or replace into prefs values ('game_res_lv_cm', 15);
    insert or replace into prefs values ('game_res_lv_normal', 15);"

# The same holds in the driver, frame for frame, must reach the board: that checks the level still plays as they
# expect, and finds DONE and the stick where the window will show them.
{
    echo 'until m_TapToPlay'
    echo "press ${tapAt[*]}"
    echo release
    awk -v list="${holds[*]}" -v at="${holdAt[*]}" 'BEGIN {
        n = split(list, t, " "); now = 2 / 60
        for (i = 1; i <= n; i += 2) {
            printf "wait %.4f\npress %s\n", t[i] - now, at; now = t[i] + 1 / 60
            printf "wait %.4f\nrelease\n", t[i + 1] - now; now = t[i + 1] + 1 / 60 } }'
    printf 'until DoneClick\nwhere DoneClick\nwhere joystick\n'
} > "$work/plan"
cp -r "$work/stored" "$work/layout"
"$drive" --data-dir "$work/layout" --settings "$work/settings.json" < "$work/plan" > "$work/places" 2> /dev/null ||
    { echo "the holds no longer reach the building board in velmora-drive: find them again"; exit 1; }
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }

cat > "$work/play.sh" <<'PLAY'
set -euo pipefail
velmora=$1; work=$2; done=$3; stick=$4; shift 4
tapAt=("$1" "$2"); holdAt=("$3" "$4"); shift 4
holds=("$@")
source "$work/in-window.sh"

# One xdotool run plays the whole level, so that its sleeps keep to the clock.
run_level() {
    local wid tx ty hx hy
    wid=$(game_window)
    read -r tx ty < <(view_xy "${tapAt[@]}")
    read -r hx hy < <(view_xy "${holdAt[@]}")
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" "$tx" "$ty" sleep 0.2 mousedown 1 sleep 0.0167 mouseup 1 \
        mousemove --window "$wid" "$hx" "$hy" $(awk -v list="${holds[*]}" 'BEGIN {
            n = split(list, t, " "); now = 1 / 60
            for (i = 1; i <= n; i++) {
                printf "sleep %.4f mouse%s 1 ", t[i] - now, i % 2 ? "down" : "up"; now = t[i] } }')
}
# Pushes the stick up for three seconds: from the house's pad the runner walks into the house and pays.
push_stick() {
    local wid sx sy
    wid=$(game_window)
    read -r sx sy < <(view_xy $stick)
    xdotool mousemove --window "$wid" "$sx" "$sy" sleep 0.1 mousedown 1
    for step in 1 2 3 4 5 6; do xdotool mousemove --window "$wid" "$sx" $((sy - step * 12)); sleep 0.03; done
    sleep 3
    xdotool mouseup 1
}
quit() { kill -TERM "$pid"; wait "$pid" || true; }

for try in 1 2 3; do
    rm -rf "$work/data"
    cp -r "$work/stored" "$work/data"
    game_start "$velmora"
    wait_for 'onChangePlacement=menu' 60
    sleep 2
    run_level
    wait_for 'onChangePlacement=(win|lose)' 40
    if [ "$(logged 'onChangePlacement=lose')" -gt 0 ]; then
        echo "try $try was lost"
        quit
        continue
    fi
    # Below the top the power bar (its speed line) or an ending's win comes within 25 s; on the top cube nothing
    # does until DONE.
    below=0
    for _ in $(seq 500); do
        [ "$(logged 'korvelsdk: speed=|event=level_015_win')" -gt 0 ] && { below=1; break; }
        sleep 0.05
    done
    if [ "$below" -eq 0 ]; then
        push_stick
        if [ "$(logged 'korvelsdk: speed=|event=level_015_win')" -eq 0 ]; then
            view_press $done
            wait_for 'event=level_015_win' 10
            quit
            echo "reached the building board on try $try, paid into the house and won level 15 by DONE"
            exit 0
        fi
    fi
    echo "try $try landed below the top cube"
    quit
done
echo "no try in the window reached the building board"
exit 1
PLAY
xvfb-run -a -s "-screen 0 540x960x24" bash "$work/play.sh" "$velmora" "$work" "$(place DoneClick)" \
    "$(place joystick)" "${tapAt[@]}" "${holdAt[@]}" "${holds[@]}"
