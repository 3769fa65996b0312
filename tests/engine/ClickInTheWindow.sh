#!/usr/bin/env bash
# A real mouse click, through an X server, in the game's own window: a click on the update notice's text does nothing,
# and one on its restart button quits the game. The game runs from another folder, and finds its content all the same.
#   tests/engine/ClickInTheWindow.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
screen=720x1280
. "$(dirname "$0")/InTheWindow.sh"
# A fresh persistent folder, since the restart button wipes the progress in it.
export XDG_DATA_HOME="$scratch" SDL_AUDIODRIVER=dummy

(cd "$scratch" && exec "$build/kerbside" --open UpdateWindow) >"$scratch/log" 2>&1 &
game=$!
within 60 grep -q "Opened UpdateWindow" "$scratch/log" || fail "the update notice did not open"
window=$(xdotool search --onlyvisible --pid "$game" | head -n 1)
[ -n "$window" ] || fail "the game has no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1  # The notice grows into place.

# Where the same controls lie in a screen of the window's size, as playtest lays it out.
spots=($(printf 'open UpdateWindow\nwhere UpdateWindow/ContentDes\nwhere UpdateWindow/RestartBtn\n' |
    "$build/playtest" --size "${WIDTH}x${HEIGHT}" - 2>/dev/null))
[ "${#spots[@]}" -eq 4 ] || fail "playtest did not find the controls"

xdotool mousemove --window "$window" "${spots[0]}" "${spots[1]}" click 1
sleep 2
alive || fail "a click on the text ended the game"

xdotool mousemove --window "$window" "${spots[2]}" "${spots[3]}" click 1
within 20 gone || fail "a click on the restart button at (${spots[2]}, ${spots[3]}) was not answered"
status=0
wait "$game" || status=$?
game=''
[ "$status" -eq 0 ] || fail "the game quit with exit code $status"
echo "The restart button at (${spots[2]}, ${spots[3]}) of a ${WIDTH}x${HEIGHT} window quit the game"
