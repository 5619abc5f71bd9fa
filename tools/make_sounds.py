#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds. Run it after changing a recipe."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Partials as (multiple of the pitch, loudness, how much faster it dies away).
WOOD = [(1, 1, 1), (2.76, 0.35, 2.5), (5.4, 0.12, 4)]
MARIMBA = [(1, 1, 1), (4, 0.22, 3), (9.2, 0.04, 6)]
BELL = [(1, 1, 1), (2, 0.35, 1.5), (3, 0.12, 2.5)]


def note(semitones):
    """The pitch that many semitones above the C at 523 Hz."""
    return 523.25 * 2 ** (semitones / 12)


def times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


def strike(pitch, seconds, timbre):
    audible = [partial for partial in timbre if pitch * partial[0] < RATE / 2]
    return [
        min(1, t / 0.002)
        * sum(
            loudness * math.exp(-6 * decay * t / seconds) * math.sin(math.tau * pitch * multiple * t)
            for multiple, loudness, decay in audible
        )
        for t in times(seconds)
    ]


def swirl(seconds):
    """Noise through a rising, wobbling resonance."""
    noise = random.Random(1)
    low = band = 0
    samples = []
    for t in times(seconds):
        progress = t / seconds
        pitch = 250 * 7**progress * (1 + 0.2 * math.sin(math.tau * 7 * t))
        tuning = 2 * math.sin(math.pi * pitch / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.12 * band)
        samples.append(0.5 * band * math.sin(math.pi * progress) ** 2)
    return samples


def mix(*voices):
    """Adds up (start in seconds, samples) pairs."""
    total = [0] * max(int(start * RATE) + len(samples) for start, samples in voices)
    for start, samples in voices:
        for index, sample in enumerate(samples, int(start * RATE)):
            total[index] += sample
    return total


def run(semitones, step, seconds, timbre):
    return mix(*((i * step, strike(note(n), seconds, timbre)) for i, n in enumerate(semitones)))


SOUNDS = {
    "click": strike(note(7), 0.06, WOOD),
    "panel": strike(note(0), 0.1, MARIMBA),
    "popup_button": run([4, 9], 0.045, 0.12, MARIMBA),
    "letter_on_board": mix((0, strike(note(-12), 0.11, WOOD)), (0.004, strike(note(3), 0.04, WOOD))),
    "letter_on_rack": strike(note(-3), 0.07, WOOD),
    "valid_word": run([0, 4, 7, 12], 0.075, 0.45, MARIMBA),
    "wrong_word": run([-9, -15], 0.15, 0.4, MARIMBA),
    "vortex": mix((0, swirl(0.9)), (0.45, run([0, 7, 12, 16, 19], 0.06, 0.45, BELL))),
    "star": run([19, 24], 0.06, 0.35, BELL),
    "score": run([7, 12], 0.05, 0.25, BELL),
}

for name, samples in SOUNDS.items():
    gain = 0.7 * 32767 / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(sample * gain)) for sample in samples))
