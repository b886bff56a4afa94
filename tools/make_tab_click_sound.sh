#!/usr/bin/env bash
# Writes assets/Sound/UI_ClickTab.mp3: a soft, short wooden tick (two damped tones a fifth
# apart), from synthesised tones only. Needs sox and lame (Debian packages of the same names).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox -R -n -r 44100 -c 1 -b 16 "$tmp/tick.wav" synth 0.06 sine 1046 sine 1568 remix 1,2 fade q 0.001 0.06 0.05 gain -8
lame --quiet --noreplaygain -b 96 -m m "$tmp/tick.wav" assets/Sound/UI_ClickTab.mp3
