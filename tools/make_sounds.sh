#!/usr/bin/env bash
# Writes the game's clips under assets/Sound/ from synthesised sound only: the music loops and most
# effects from make_sounds.py, the coin chime and the skill slash from the sox recipes below. The
# authored click (defaultButton.mp3) is kept. Needs python3, sox and lame (Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mp3() { lame --quiet --noreplaygain -b "$3" -m m "$1" "$2"; }

for name in $(python3 tools/make_sounds.py "$tmp"); do
  mp3 "$tmp/$name.wav" "assets/Sound/$name.mp3" 64
done

# GetGold: a short bright two-note coin chime (B5 then E6).
sox -R -n -r 44100 -c 1 -b 16 "$tmp/a.wav" synth 0.07 sine 988 fade q 0.002 0.07 0.03 gain -6
sox -R -n -r 44100 -c 1 -b 16 "$tmp/b.wav" synth 0.22 sine 1319 sine 2638 remix 1,2 fade q 0.002 0.22 0.18 gain -7
sox -R "$tmp/a.wav" "$tmp/b.wav" "$tmp/chime.wav"
mp3 "$tmp/chime.wav" assets/Sound/GetGold.mp3 96

# bosszhan: a short heavy slash for skill casts (a falling noise sweep over a low thump).
sox -R -n -r 44100 -c 1 -b 16 "$tmp/swish.wav" synth 0.25 pinknoise band -n 3000 1500 fade q 0.005 0.25 0.2 gain -8
sox -R -n -r 44100 -c 1 -b 16 "$tmp/thump.wav" synth 0.25 sine 110-55 fade q 0.003 0.25 0.2 gain -4
sox -R -m "$tmp/swish.wav" "$tmp/thump.wav" "$tmp/cast.wav"
mp3 "$tmp/cast.wav" assets/Sound/bosszhan.mp3 96
