#!/usr/bin/env bash
# CPU time per wall second of the game in a window at rest on the main scene, under a virtual
# X display: the guest login and the enter button are taken unattended, the scene settles, then
# the process's user+system time over the measured stretch is divided by its wall time.
#   bench/idle_cpu.sh [BINARY] [SETTLE_SECONDS] [MEASURE_SECONDS]
# BINARY defaults to the benchmark build's game (./dev bench builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bench/app/mantis}
settle=${2:-15}
measure=${3:-10}
[ -x "$bin" ] || { echo "idle_cpu: no game at $bin (run ./dev bench first)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "idle_cpu: Xvfb is not installed (apt-get install xvfb)" >&2; exit 2; }

data=$(mktemp -d)
display=""
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "idle_cpu: no free display number" >&2; exit 2; }

Xvfb "$display" -screen 0 1280x2200x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xpid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
sleep 1

MANTIS_DATA_DIR="$data" DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  "$bin" --auto-enter --seconds $((settle + measure + 30)) >"$data/out.log" 2>&1 &
game=$!
sleep "$settle"
kill -0 "$game" 2>/dev/null || { echo "idle_cpu: the game ended early:" >&2; tail -5 "$data/out.log" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(date +%s.%N); c0=$(ticks)
sleep "$measure"
t1=$(date +%s.%N); c1=$(ticks)
awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {
  cpu = (c1 - c0) / hz; wall = t1 - t0;
  printf "idle main scene: %.3f s CPU in %.2f s wall = %.1f%% of one core\n", cpu, wall, 100 * cpu / wall }'
