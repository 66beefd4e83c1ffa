#!/usr/bin/env bash
# First-window time and resident memory of the program, run as its user runs it, under a
# virtual X server: the time from its start to its first window ("About..."), its resident
# memory (VmRSS) then, and its resident memory with the main window open, reached by pressing
# Return on the splash and on the Start Up wizard. Given two programs (a build with the page
# view and one without), they run in turn, A B A B ..., so that a drift of the machine touches
# both alike. Medians are printed, with the lowest and highest value.
#
#   bench/startup.sh [-n RUNS] PROGRAM_A [PROGRAM_B]
#
# Needs Xvfb and xdotool (scripts/install-deps.sh installs them).
set -euo pipefail

runs=9
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] PROGRAM_A [PROGRAM_B]" >&2; exit 2; }
programs=("$@")

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Waits, polling every 10 ms, until a window whose name holds $2 belongs to the screen; gives up after 30 s.
wait_window() {
    local deadline=$(( $(now_ms) + 30000 ))
    until xdotool search --name "$1" >/dev/null 2>&1; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "no window \"$1\"" >&2; return 1; }
        sleep 0.01
    done
}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>/tmp/startup-display.$$ >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f /tmp/startup-display.$$' EXIT
for _ in $(seq 600); do [ -s /tmp/startup-display.$$ ] && break; sleep 0.05; done
[ -s /tmp/startup-display.$$ ] || { echo "the virtual X server did not start" >&2; exit 1; }
export DISPLAY=":$(cat /tmp/startup-display.$$)"
for _ in $(seq 600); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "the virtual X server takes no clients" >&2; exit 1; }
unset QT_QPA_PLATFORM
# Each run starts as a first start: settings and data of their own, so that no remembered place and no
# page kept for recovery (each run ends by being killed) changes what comes up.
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -f /tmp/startup-display.$$; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

declare -A first rss_first rss_main
for ((run = 1; run <= runs; run++)); do
    for p in "${programs[@]}"; do
        rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
        start=$(now_ms)
        "$p" >/dev/null 2>&1 &
        pid=$!
        wait_window "About..."
        first[$p]+="$(( $(now_ms) - start )) "
        rss_first[$p]+="$(rss_kb $pid) "
        sleep 0.3
        xdotool key Return
        wait_window "Start Up"
        sleep 0.3
        xdotool key Return
        wait_window "Quorvin - "
        sleep 1 # the main window settles
        rss_main[$p]+="$(rss_kb $pid) "
        kill $pid
        wait $pid 2>/dev/null || true
    done
done

# "median (lowest-highest)" of a list of numbers.
summary() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
for p in "${programs[@]}"; do
    echo "$p: $runs runs"
    echo "  first window:                 $(summary "${first[$p]}") ms"
    echo "  resident, first window:       $(summary "${rss_first[$p]}") kB"
    echo "  resident, main window open:   $(summary "${rss_main[$p]}") kB"
done
