#!/usr/bin/env bash
# CPU time of the game in a window on the main scene under a virtual X display, as
# bench/window_cpu.sh measures it, after a longer settle and over a shorter stretch.
#   bench/idle_cpu.sh [BINARY] [SETTLE_SECONDS] [MEASURE_SECONDS]
exec "$(dirname "$0")/window_cpu.sh" "${1:-build/bench/app/mantis}" "${2:-15}" "${3:-10}"
