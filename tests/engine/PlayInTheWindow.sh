#!/usr/bin/env bash
# A new player's first minute, in the game's own window on a virtual display, with real mouse clicks: the camera tour,
# then the first upgrade in a window reshaped to 9:21, a loss and a return of focus (each of which saves),
# the shape put back to 9:16, SIGTERM, and a second start that goes on in the same city with the same levels and at
# least the same coins. Sound goes to a file through SDL's disk driver, with the music off, and a click of the tour
# must be heard in it.
#   tests/engine/PlayInTheWindow.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
screen=540x960
. "$(dirname "$0")/InTheWindow.sh"
logged() { grep -qF "$1" "$scratch/log"; }
desktop=$(xdotool search --maxdepth 0 --name '')  # The root window: focus given to it is taken from the game.

saves="$scratch/Kerbside"
account="$saves/Archive/CommonData.txt"
sound="$scratch/sound.raw"
mkdir -p "$saves"
echo '{"Key_Music": 0}' >"$saves/settings.json"  # Silence between the sounds, so that one can be told apart.
export XDG_DATA_HOME="$scratch" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"

start() {
    (cd "$scratch" && exec "$build/kerbside") >"$scratch/log" 2>&1 &
    game=$!
    within 60 logged "load game, cur cityID" || fail "the game did not load a city"
    window=$(xdotool search --onlyvisible --pid "$game" | head -n 1)
    [ -n "$window" ] || fail "the game has no window"
}
stop() {
    kill -TERM "$game"
    within 20 gone || fail "SIGTERM did not end the game"
    local status=0
    wait "$game" || status=$?
    game=''
    [ "$status" -eq 0 ] || fail "the game quit with exit code $status after SIGTERM"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Sets the window's size, and reads back the one it got.
reshape() {
    xdotool windowsize --sync "$window" "$1" "$2"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    alive || fail "the game ended when the window became ${1}x${2}"
}
# Where playtest lays the control out in a screen of the window's size.
where() {
    spot=($(printf 'open MainWindow\nwhere %s\n' "$1" | "$build/playtest" --size "${WIDTH}x${HEIGHT}" - 2>/dev/null))
    [ "${#spot[@]}" -eq 2 ] || fail "playtest did not find $1"
}
# Takes the focus away until the game has saved, then gives it back.
blur() {
    local before
    before=$(stamp)
    xdotool windowfocus "$desktop"
    within 10 saved_since "$before" || fail "losing the focus did not save"
    xdotool windowfocus "$window"
}
stamp() { stat -c %y "$account" 2>/dev/null || true; }
saved_since() { [ -s "$account" ] && [ "$(stamp)" != "$1" ]; }
# Reads a number from the account's save.
saved() { grep -oE "\"$1\":[0-9]+" "$account" | head -n 1 | cut -d: -f2; }
heard() { [ "$(tail -c +$(($1 + 1)) "$sound" | tr -d '\0' | wc -c)" -gt 0 ]; }

# A fresh account: the camera tour, whose texts go on at a click anywhere.
start
within 30 logged SwitchCameraToStart || fail "the camera tour did not begin"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1  # The opening sound dies away and the first text is written.
[ -f "$sound" ] || fail "the game opened no sound device"
silence=$(stat -c %s "$sound")
# A click while a text is being written or the camera moves finishes that first, so each view may take several.
for view in SwitchCameraToFullView SwitchCameraToLookCar SwitchCameraToNormal; do
    deadline=$((SECONDS + 30))
    until click $((WIDTH / 2)) $((HEIGHT * 2 / 3)) && within 1 logged "$view"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "30 s of clicks in the tour did not lead to $view"
    done
done
within 2 heard "$silence" || fail "no sound came out after a click of the tour"

# Which of the tutorial's steps comes next depends on the run: a cleaner may fall asleep, or the diamonds for a spin
# come in, before the coins for an upgrade, and each of those steps holds the game until its own spot is tapped. This
# player has met those three (level-up 2, slots 4, waking a sleeper 8), so the upgrade is the step that comes.
blur
stop
sed -i -e 's/"CurrentGuideStep":\[\]/"CurrentGuideStep":["2","4","8"]/;t' -e 's/"CurrentGuideStep":\[/"CurrentGuideStep":["2","4","8",/' "$account"
grep -qF '"CurrentGuideStep":["2","4","8"' "$account" || fail "the account holds no tutorial steps"
start
within 30 logged SwitchCameraToNormal || fail "the start after the tour did not show the street"

# The first upgrade is the tutorial's next step, which shows a moment after the crew has earned its price and pauses
# the game. A click in that moment buys it out of turn, and the step is offered again later: either way the click
# must buy it. The saves show the coins; each loss of focus holds the game, so they are looked at every few seconds.
first=("$WIDTH" "$HEIGHT")
reshape 400 933  # Narrower and taller, so that a click placed for the old shape would miss.
where MainWindow/SpeedArea/UpgradeBtn
price=$(printf 'open MainWindow\ntext MainWindow/SpeedArea/CostDesTxt\n' |
    "$build/playtest" --size "${WIDTH}x${HEIGHT}" - 2>/dev/null)
deadline=$((SECONDS + 180))
until blur && [ "$(saved CoinCount)" -ge "$price" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the crew did not earn the upgrade's $price coins"
    sleep 4
done
for try in $(seq 8); do
    sleep 2  # The focus comes back, and a step that shows is laid out.
    click "${spot[@]}"
    sleep 0.5
    blur
    [ "$(saved SpeedLv)" -lt 2 ] || break
    [ "$try" -lt 8 ] || fail "clicks on the upgrade at (${spot[*]}) of a ${WIDTH}x${HEIGHT} window bought nothing"
done

reshape "${first[@]}"
stop
coins=$(saved CoinCount)
city=$(saved CurCityId)
speed=$(saved SpeedLv)

# The second start finds the account: no tour, the same city and levels, and no fewer coins.
start
within 30 logged SwitchCameraToNormal || fail "the second start did not show the street"
logged SwitchCameraToStart && fail "the second start began the camera tour again"
blur
[ "$(saved CurCityId)" = "$city" ] || fail "the second start is in city $(saved CurCityId), not $city"
[ "$(saved SpeedLv)" = "$speed" ] || fail "the second start has speed level $(saved SpeedLv), not $speed"
[ "$(saved CoinCount)" -ge "$coins" ] || fail "the second start has $(saved CoinCount) coins, not $coins"
stop
echo "A new player's tour, the first upgrade at 9:21 (click $try), focus changes and SIGTERM; the next start went on in city $city"
