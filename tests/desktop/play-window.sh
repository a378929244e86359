#!/usr/bin/env bash
# The real game in a real window, as a new player meets it: under Xvfb, xdotool accepts the consent, taps to play,
# holds through level 1 until it is won or lost, and quits; a second start on the same data folder then begins level
# 2. The widgets' places come from velmora-drive's `where`, which lays the screens out as the window does.
# usage: play-window.sh PATH/TO/velmora PATH/TO/velmora-drive
set -euo pipefail
velmora=$1
drive=$2
source "$(dirname "$0")/window-setup.sh"

# No ads fill, so that the only thing between the start and the menu is the consent.
echo '{"adFill": false}' > "$work/settings.json"
printf 'until StandinPatientAnswer\nwhere StandinPatientAnswer\ntap StandinPatientAnswer\nuntil m_TapToPlay\nwhere m_TapToPlay\n' |
    "$drive" --data-dir "$work/layout" --settings "$work/settings.json" > "$work/places" 2> /dev/null
read -r _ acceptX acceptY < <(grep '^StandinPatientAnswer' "$work/places")
read -r _ playX playY < <(grep '^m_TapToPlay' "$work/places")

cat > "$work/play.sh" <<'PLAY'
set -euo pipefail
velmora=$1; work=$2; acceptX=$3; acceptY=$4; playX=$5; playY=$6
source "$work/in-window.sh"
click() { view_press "$@"; }
quit() {
    kill -TERM "$pid"
    local code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || { echo "the game exited with $code on a quit"; tail -20 "$work/log"; exit 1; }
}

game_start "$velmora"
wait_for 'AndroidCBOnShowCMP' 60
sleep 1
click "$acceptX" "$acceptY"
wait_for 'onChangePlacement=menu' 60
sleep 1
click "$playX" "$playY"
wait_for 'event=level_001_play' 20
# Hold low on the screen, again and again: that answers the hint, which sits there, and climbs on notes.
for _ in $(seq 60); do
    [ "$(logged 'event=level_001_(win|lose|fail)')" -gt 0 ] && break
    click 0.5 0.76 1.5
    sleep 0.5
done
wait_for 'event=level_001_(win|lose|fail)' 5
next=001
grep -q 'event=level_001_win' "$work/log" && next=002
quit

game_start "$velmora"
wait_for 'onChangePlacement=menu' 60
sleep 1
click "$playX" "$playY"
# A won level is kept over the quit: the next start plays level 2.
wait_for "event=start_game_lv$next" 20
quit
echo "played level 1 in a real window ($([ $next = 002 ] && echo won || echo lost)), quit, and started level $next"
PLAY
xvfb-run -a -s "-screen 0 540x960x24" bash "$work/play.sh" "$velmora" "$work" "$acceptX" "$acceptY" "$playX" "$playY"
