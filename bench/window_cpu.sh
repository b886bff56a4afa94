#!/usr/bin/env bash
# CPU seconds per wall second of the game's window on the living main scene (mantises walking),
# under a virtual X display without a GPU: the guest login and the enter button are taken
# unattended, the scene settles, then the user+system time of the game, and of the X server that
# shows its frames, over the measured stretch is divided by its wall time. SDL picks its renderer
# as it would on a player's desktop (nothing is forced), so GL here is Mesa's software one.
#   bench/window_cpu.sh [BINARY] [SETTLE_SECONDS] [MEASURE_SECONDS]
# BINARY defaults to the benchmark build's game (./dev bench builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bench/app/mantis}
settle=${2:-10}
measure=${3:-20}
[ -x "$bin" ] || { echo "window_cpu: no game at $bin (run ./dev bench first)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "window_cpu: Xvfb is not installed (apt-get install xvfb)" >&2; exit 2; }

data=$(mktemp -d)
display=""
for n in $(seq 141 190); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "window_cpu: no free display number" >&2; exit 2; }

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
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

MANTIS_DATA_DIR="$data" DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  "$bin" --auto-enter --seconds $((settle + measure + 30)) >"$data/out.log" 2>&1 &
game=$!
sleep "$settle"
kill -0 "$game" 2>/dev/null || { echo "window_cpu: the game ended early:" >&2; tail -5 "$data/out.log" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
t0=$(date +%s.%N); g0=$(ticks "$game"); x0=$(ticks "$xpid")
sleep "$measure"
t1=$(date +%s.%N); g1=$(ticks "$game"); x1=$(ticks "$xpid")
path=$(grep -q "without GL" "$data/out.log" && echo "shown without GL" || echo "shown as SDL chose")
awk -v g0="$g0" -v g1="$g1" -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v r="$path" 'BEGIN {
  wall = t1 - t0; game = (g1 - g0) / hz; x = (x1 - x0) / hz;
  printf "window on the main scene (%s): %.3f CPU s per wall s (%.2f s in %.2f s); X server %.3f\n", r, game / wall, game, wall, x / wall }'
