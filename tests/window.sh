#!/usr/bin/env bash
# Starts the real game in a real window on the current display, clicks in it, and ends it with SIGTERM.
# usage: window.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill -9 "${pid:-}" 2>/dev/null; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy LANG=C.UTF-8

fail() {
    echo "window test: $1" >&2
    cat "$data/log" >&2
    exit 1
}

# refuses WHY COMMAND...: the game must not start, and must say why in one line.
refuses() {
    local said
    said=$(timeout 20 "${@:2}" 2>&1) && fail "the game started where it should say \"$1\""
    [[ $(grep -c '^tillhold: ' <<<"$said") == 1 && $said == *"$1"* ]] || fail "expected \"$1\", not: $said"
}

"$game" --data "$data/save" --height 960 --verbose >"$data/log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Tillhold$') || fail "no window appeared"

refuses "already" "$game" --data "$data/save"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$data/other"

# A new player gets the intro, and only a click on Skip ends it this soon.
for _ in $(seq 60); do
    grep -q "$INTRO_ENDED" "$data/log" && break
    xdotool mousemove --window "$window" 460 50 click 1
    sleep 0.5
done

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
grep -q ' critical ' "$data/log" && fail "the game logged a fault"
echo "window test: passed"
