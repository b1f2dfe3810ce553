#!/usr/bin/env bash
# Starts the program with its own settings and data folders, checks the log's header and that it keeps
# running, then ends it.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
"$program" &
pid=$!
log="$XDG_DATA_HOME/Veskor Software/Zelmora Zudazeve/debug.log"
for _ in $(seq 1 100); do
    [ -f "$log" ] && grep -q 'Running on Qt' "$log" && break
    sleep 0.2
done
fail() { echo "smoke test: $1" >&2; [ -f "$log" ] && cat "$log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
[ -f "$log" ] || fail "no debug.log"
grep -q -- '-\{75\}' "$log" || fail "no line of dashes"
grep -q 'Zelmora Zudazeve - v[0-9]' "$log" || fail "no product line"
grep -q 'Built with Qt ' "$log" || fail "no build line"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program stopped"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "smoke test: started, logged its header and kept running"
