#!/usr/bin/env python3
"""Writes the game's clips under assets/Sound/ from synthesised sound only: three music loops of
about 30 s and the short effects. Standard library for the synthesis, lame for the MP3s (run
through tools/make_sounds.sh). Every random choice comes from a fixed seed: same bytes each run.
The authored click (defaultButton) and the clips made by sox recipes are left to make_sounds.sh."""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def note_hz(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = names[name[0]] + (1 if "#" in name else -1 if "b" in name[1:] else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((n + (octave - 4) * 12) / 12.0)


class Track:
    def __init__(self, seconds):
        self.buf = [0.0] * int(seconds * RATE)

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        n = len(self.buf)
        for k, v in enumerate(samples):
            i = (i0 + k) % n  # wrap, so a loop's tail rings into its start
            self.buf[i] += v * gain

    def wav(self, path, peak=0.5):
        top = max(1e-9, max(abs(x) for x in self.buf))
        k = peak / top
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, x * k)) * 32767)) for x in self.buf))


def env(n, attack, decay_rate):
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-decay_rate * i / RATE) for i in range(n)]


def tone(hz, seconds, kind="sine", decay=6.0, attack=0.005, vibrato=0.0):
    n = int(seconds * RATE)
    e = env(n, attack, decay)
    out = []
    ph = 0.0
    for i in range(n):
        f = hz * (1 + vibrato * math.sin(2 * math.pi * 5 * i / RATE))
        ph += 2 * math.pi * f / RATE
        if kind == "sine":
            v = math.sin(ph)
        elif kind == "pluck":
            v = math.sin(ph) + 0.35 * math.sin(2 * ph) + 0.15 * math.sin(3 * ph)
        elif kind == "square":
            v = 0.6 if math.sin(ph) >= 0 else -0.6
        elif kind == "tri":
            v = 2 / math.pi * math.asin(math.sin(ph))
        else:
            v = math.sin(ph)
        out.append(v * e[i])
    # A short release so no note ends with a click.
    r = min(n, int(0.01 * RATE))
    for i in range(r):
        out[n - 1 - i] *= i / r
    return out


def noise(seconds, decay, rng, lowpass=0.5):
    n = int(seconds * RATE)
    e = env(n, 0.001, decay)
    out, last = [], 0.0
    for i in range(n):
        last = last + lowpass * (rng.uniform(-1, 1) - last)
        out.append(last * e[i])
    return out


def sweep(f0, f1, seconds, decay=4.0, kind="sine"):
    n = int(seconds * RATE)
    e = env(n, 0.004, decay)
    out, ph = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        ph += 2 * math.pi * f / RATE
        v = math.sin(ph) if kind == "sine" else (0.6 if math.sin(ph) >= 0 else -0.6)
        out.append(v * e[i])
    return out


def kick():
    return [v * 1.2 for v in sweep(120, 45, 0.18, 18)]


def snare(rng):
    return [a + 0.3 * b for a, b in zip(noise(0.14, 25, rng, 0.7), tone(190, 0.14, decay=30))]


def hat(rng):
    return noise(0.04, 80, rng, 0.95)


# --- music: a chord progression, a bass line and a melody drawn from the chord's scale -------------

def music(seconds, bpm, chords, scale, lead, rng, drums, pad=True, density=0.7):
    beat = 60.0 / bpm
    bars = max(1, round(seconds / (beat * 4)))
    t = Track(bars * 4 * beat)  # whole bars, so the loop closes on the beat
    for bar in range(bars):
        root = chords[bar % len(chords)]
        start = bar * 4 * beat
        if pad:
            for k, semis in enumerate((0, 4, 7)):
                hz = note_hz(root) * 2 ** (semis / 12.0) * (0.5 if k == 0 else 1)
                t.add(start, tone(hz, 4 * beat, "tri", decay=0.6, attack=0.3), 0.10)
        for b in range(4):
            t.add(start + b * beat, tone(note_hz(root) / 4 * (1.5 if b % 2 else 1), beat * 0.9, "pluck", decay=4), 0.35)
        for step in range(8):
            if rng.random() < density:
                hz = note_hz(rng.choice(scale))
                t.add(start + step * beat / 2, tone(hz, beat * 0.9, lead, decay=5, vibrato=0.003), 0.22)
        if drums:
            for b in range(4):
                if b % 2 == 0:
                    t.add(start + b * beat, kick(), 0.6)
                else:
                    t.add(start + b * beat, snare(rng), 0.25)
                t.add(start + b * beat + beat / 2, hat(rng), 0.12)
    return t


def effects(rng):
    fx = {}

    def seq(parts, seconds=None):
        total = seconds or max(s + len(p) / RATE for s, p, _ in parts) + 0.05
        t = Track(total)
        t.buf = [0.0] * int(total * RATE)
        for s, p, g in parts:
            i0 = int(s * RATE)
            for k, v in enumerate(p):
                if i0 + k < len(t.buf):
                    t.buf[i0 + k] += v * g
        return t

    fx["UI_ClickTab"] = seq([(0, tone(1320, 0.05, "sine", decay=60), 1), (0.03, tone(1760, 0.05, "sine", decay=60), 0.7)])
    fx["BattleStart"] = seq([(0, tone(note_hz("C4"), 0.18, "square", decay=5), 1), (0.18, tone(note_hz("G4"), 0.18, "square", decay=5), 1),
                             (0.36, tone(note_hz("C5"), 0.5, "square", decay=3), 1), (0.36, kick(), 1.2), (0, snare(rng), 0.5)])
    fx["BattleWin"] = seq([(i * 0.14, tone(note_hz(n), 0.4 if i < 3 else 0.9, "pluck", decay=3), 1)
                           for i, n in enumerate(["C5", "E5", "G5", "C6"])])
    fx["BattleLose"] = seq([(i * 0.28, tone(note_hz(n), 0.6, "tri", decay=2.5), 1)
                            for i, n in enumerate(["G4", "F4", "D#4", "C4"])])
    fx["CatchManti"] = seq([(0, sweep(500, 1400, 0.18, 6), 1), (0.16, tone(note_hz("E6"), 0.3, "sine", decay=8), 0.8),
                            (0.22, tone(note_hz("B6"), 0.35, "sine", decay=8), 0.6)])
    fx["CageUp"] = seq([(0, [a * 0.6 + b for a, b in zip(noise(0.3, 5, rng, 0.3), sweep(200, 700, 0.3, 4))], 1)])
    fx["CageDown"] = seq([(0, [a + 0.5 * b for a, b in zip(sweep(160, 50, 0.25, 14), noise(0.25, 20, rng, 0.5))], 1)])
    chirp = []
    for k in range(5):
        chirp += sweep(3800, 4400, 0.035, 30) + [0.0] * int(0.03 * RATE)
    fx["MantisGrass1"] = seq([(0, chirp, 1), (0.45, chirp, 0.8)])
    fx["eggBroken"] = seq([(0, noise(0.05, 60, rng, 0.9), 1), (0.06, noise(0.05, 60, rng, 0.9), 0.9),
                           (0.13, noise(0.12, 30, rng, 0.8), 1), (0.13, tone(note_hz("A5"), 0.3, "sine", decay=10), 0.5)])
    fx["ChanJian"] = seq([(0, tone(note_hz("E5"), 0.12, "pluck", decay=18), 1), (0.09, tone(note_hz("A5"), 0.2, "pluck", decay=14), 1)])
    fx["AttackInvade"] = seq([(0, sweep(900, 300, 0.16, 10), 1), (0.02, noise(0.12, 25, rng, 0.6), 0.5)])
    return fx


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(43)
    written = []
    # Main screen: calm, C major, no drums. Battle: minor, drums, faster. Catch: light and bouncy.
    tracks = {
        "MainBgm": music(30.0, 96, ["C4", "A3", "F3", "G3"], ["C5", "D5", "E5", "G5", "A5"], "pluck", rng, False, density=0.55),
        "BattleBgm": music(30.0, 136, ["A3", "F3", "G3", "E3"], ["A4", "C5", "D5", "E5", "G5"], "square", rng, True, True, 0.8),
        "CatchSceneBg": music(30.0, 116, ["F3", "C4", "D4", "A#3"], ["F5", "G5", "A5", "C6", "D6"], "sine", rng, True,
                              pad=False, density=0.65),
    }
    for name, t in tracks.items():
        t.wav(os.path.join(out_dir, name + ".wav"), 0.3)
        written.append(name)
    for name, t in effects(rng).items():
        t.wav(os.path.join(out_dir, name + ".wav"), 0.4)
        written.append(name)
    print(" ".join(written))


if __name__ == "__main__":
    main(sys.argv[1])
