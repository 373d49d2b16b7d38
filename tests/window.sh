#!/usr/bin/env bash
# Starts the real game in a real window on the current display, clicks in it, and ends it with SIGTERM.
# usage: window.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill -9 "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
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

# Skips the intro and opens the first shop, which the host's analytics log then reports.
skip_button='455 915'
first_shop='270 615'
for _ in $(seq 120); do
    grep -qs 'reset0_unlock1' "$data/save/host.log" && break
    for point in "$skip_button" "$first_shop"; do
        xdotool mousemove --window "$window" $point click 1
        sleep 0.25
    done
done

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
grep -q ' critical ' "$data/log" && fail "the game logged a fault"
level=$(sqlite3 "$data/save/preferences.db" \
    "SELECT json_extract(value, '\$[0].Level') FROM preferences WHERE key = 'UserProductionData0'")
((${level:-0} > 0)) || fail "the save does not hold the shop that was opened"
echo "window test: passed"
