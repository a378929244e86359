#!/usr/bin/env bash
# Troll mode in a real window: under Xvfb, xdotool accepts the consent, presses TROLL and then TAP TO PLAY on the
# menu, and answers each hold hint with a press on the road, held as long as its climb needs, until the troll level is
# won. The widgets' places come from velmora-drive's `where`.
# usage: play-troll-window.sh PATH/TO/velmora PATH/TO/velmora-drive
set -euo pipefail
velmora=$1
drive=$2
source "$(dirname "$0")/window-setup.sh"

# No ads fill, so that only the consent stands between the start and the menu; the troll button shows from level 1.
echo '{"adFill": false, "remoteConfig": {"cf_show_troll_mode": "1"}}' > "$work/settings.json"
printf '%s\n' 'until StandinPatientAnswer' 'where StandinPatientAnswer' 'tap StandinPatientAnswer' \
    'until m_TrollModeBtn' 'where m_TrollModeBtn' 'tap m_TrollModeBtn' 'until m_BackTrollBtn' 'where m_TapToPlay' |
    "$drive" --data-dir "$work/layout" --settings "$work/settings.json" > "$work/places" 2> /dev/null
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }

cat > "$work/play.sh" <<'PLAY'
set -euo pipefail
velmora=$1; work=$2; accept=$3; troll=$4; play=$5
source "$work/in-window.sh"
game_start "$velmora"
press() { view_press "$@"; }
wait_for 'AndroidCBOnShowCMP' 60
sleep 1
press $accept
wait_for 'onChangePlacement=menu' 60
sleep 1
press $troll
wait_for 'event=click_troll_mode' 10
sleep 2
press $play
wait_for 'event=level_001_play' 20
# The level stops twice at the hold hint, before each climb over the traps; each climb holds that long.
for hold in 1.6 2.0; do
    seen=$(logged 'timescale12=0')
    for _ in $(seq 1200); do
        [ "$(logged 'timescale12=0')" -gt "$seen" ] && break
        [ "$(logged 'event=level_001_(win|lose)')" -gt 0 ] && break
        sleep 0.05
    done
    press 0.5 0.75 "$hold"
done
wait_for 'event=level_001_(win|lose)' 60
won=$(logged 'event=level_001_win')
kill -TERM "$pid"
wait "$pid" || true
[ "$won" -gt 0 ] || { echo "the troll level was lost"; exit 1; }
echo "won troll level 1 in a real window, started from the menu"
PLAY
xvfb-run -a -s "-screen 0 540x960x24" bash "$work/play.sh" "$velmora" "$work" "$(place StandinPatientAnswer)" \
    "$(place m_TrollModeBtn)" "$(place m_TapToPlay)"
