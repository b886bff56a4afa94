#!/usr/bin/env bash
# Writes assets/Sound/GetGold.mp3: a short bright two-note coin chime (B5 then E6), from
# synthesised tones only. Needs sox and lame (Debian packages of the same names).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox -R -n -r 44100 -c 1 -b 16 "$tmp/a.wav" synth 0.07 sine 988 fade q 0.002 0.07 0.03 gain -6
sox -R -n -r 44100 -c 1 -b 16 "$tmp/b.wav" synth 0.22 sine 1319 sine 2638 remix 1,2 fade q 0.002 0.22 0.18 gain -7
sox -R "$tmp/a.wav" "$tmp/b.wav" "$tmp/chime.wav"
lame --quiet --noreplaygain -b 96 -m m "$tmp/chime.wav" assets/Sound/GetGold.mp3
