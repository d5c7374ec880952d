#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Njam.wav, the chewing sound played when the mouse eats cheese.

Two quick cartoon "nyam" syllables: a buzzing voice source shaped by two
vocal-tract resonances that glide from a nasal "n" through "ya" to a closing
"m", each chew starting with a soft crunch. Standard library only, and fully
deterministic, so the committed file can be rebuilt byte for byte:

    python3 assets/make_njam.py assets/Njam.wav
"""
import math
import random
import struct
import sys
import wave

RATE = 22050
CHEWS = ((0.00, 0.20, 280.0), (0.25, 0.20, 240.0))  # start (s), length (s), starting pitch (Hz)
LENGTH = 0.48

# (fraction of the syllable, first resonance Hz, second resonance Hz, loudness)
VOWEL_PATH = ((0.00, 260, 1800, 0.35), (0.25, 280, 2000, 0.45), (0.45, 760, 1300, 1.00),
              (0.75, 700, 1150, 0.90), (1.00, 260, 900, 0.25))


def along_path(t):
    for (t0, *a), (t1, *b) in zip(VOWEL_PATH, VOWEL_PATH[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            k = k * k * (3 - 2 * k)  # ease the glide in and out
            return [x + (y - x) * k for x, y in zip(a, b)]
    return list(VOWEL_PATH[-1][1:])


class Resonator:
    """A two-pole band-pass of unit peak gain; its centre can move from sample to sample."""

    def __init__(self, bandwidth):
        self.r = math.exp(-math.pi * bandwidth / RATE)
        self.y1 = self.y2 = 0.0

    def __call__(self, x, freq):
        w = 2 * math.pi * freq / RATE
        b1 = 2 * self.r * math.cos(w)
        y = 2 * (1 - self.r) * math.sin(w) * x + b1 * self.y1 - self.r * self.r * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def chew(start, length, pitch, noise):
    n = int(length * RATE)
    first, second = Resonator(90), Resonator(140)
    crunch = Resonator(900)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / n
        f1, f2, loud = along_path(t)
        f0 = pitch * (1 - 0.22 * t)
        phase = (phase + f0 / RATE) % 1.0
        source = 1.0 - 2.0 * phase  # a sawtooth: every harmonic, like a voice's buzz
        voice = first(source, f1) * 1.0 + second(source, f2) * 0.55
        env = min(1.0, i / (0.012 * RATE)) * min(1.0, (n - i) / (0.03 * RATE))
        sample = voice * loud * env
        if i < 0.04 * RATE:  # the bite: a short burst of noise that dies away
            sample += crunch(noise.uniform(-1, 1), 3200) * 0.6 * math.exp(-i / (0.008 * RATE))
        out.append((int(start * RATE) + i, sample))
    return out


def main(path):
    noise = random.Random(20240613)
    samples = [0.0] * int(LENGTH * RATE)
    for start, length, pitch in CHEWS:
        for index, value in chew(start, length, pitch, noise):
            if index < len(samples):
                samples[index] += value
    peak = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(round(s / peak * 0.7 * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Njam.wav")
