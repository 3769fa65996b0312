# What the tests in the game's own window share: a scratch folder, an X server of its own of SCREEN pixels, the game's
# process in $game, and ways to wait and to fail. Sourced after `build` and `screen` are set.
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (./check installs it from packages.txt)"
        exit 77
    fi
done

scratch=$(mktemp -d)
server='' game=''
finish() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT
fail() {
    echo "FAILED: $*"
    echo "--- the game's log:"
    cat "$scratch/log" 2>/dev/null || true
    exit 1
}
# Waits up to $1 seconds for the command after it to succeed.
within() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
alive() { kill -0 "$game" 2>/dev/null; }
gone() { ! alive; }

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
within 10 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/server.log")"
export DISPLAY=":$(cat "$scratch/display")"
# Under the sanitizers, D-Bus and the X server's graphics driver keep blocks to the end that the leak checker would
# report. The game's own leaks are looked for in the tests that run it in-process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
