#!/usr/bin/env bash
# Writes assets/Sound/bosszhan.mp3: a short heavy slash for skill casts (a falling noise sweep
# over a low thump), from synthesised sound only. Needs sox and lame (Debian packages of the same names).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox -R -n -r 44100 -c 1 -b 16 "$tmp/swish.wav" synth 0.25 pinknoise band -n 3000 1500 fade q 0.005 0.25 0.2 gain -8
sox -R -n -r 44100 -c 1 -b 16 "$tmp/thump.wav" synth 0.25 sine 110-55 fade q 0.003 0.25 0.2 gain -4
sox -R -m "$tmp/swish.wav" "$tmp/thump.wav" "$tmp/cast.wav"
lame --quiet --noreplaygain -b 96 -m m "$tmp/cast.wav" assets/Sound/bosszhan.mp3
