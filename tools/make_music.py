"""Composes the town's music: a lyre over a soft drone, in a loop with no seam.

Usage: make_music.py FILE. The file holds raw samples: mono, 16 bits, 22,050 a second.
"""

import sys
from array import array
from functools import cache
from math import exp, pi, sin
from operator import add

RATE = 22_050
STEP = RATE * 5 // 12  # An eighth note, six to the bar.
BAR = 6 * STEP
PEAK = 0.3 * 32767

# Pitches are MIDI numbers. A bar is a chord and a tune with a place for each eighth; 0 is a rest.
DM, F, C, G, AM, BB = (50, 57, 65), (53, 60, 69), (48, 55, 64), (43, 55, 62), (45, 57, 64), (46, 53, 62)
BARS = [
    (DM, (74, 0, 0, 0, 76, 77)), (C, (76, 0, 0, 72, 0, 0)), (F, (77, 0, 79, 81, 0, 0)), (C, (79, 0, 0, 0, 0, 0)),
    (BB, (77, 0, 0, 74, 0, 77)), (AM, (76, 0, 0, 72, 0, 69)), (G, (71, 0, 72, 74, 0, 71)), (AM, (69, 0, 0, 0, 0, 0)),
    (F, (81, 0, 0, 84, 0, 81)), (C, (79, 0, 0, 76, 0, 0)), (DM, (77, 0, 76, 74, 0, 77)), (AM, (76, 0, 0, 0, 0, 0)),
    (BB, (74, 0, 0, 77, 0, 74)), (C, (72, 0, 74, 76, 0, 72)), (DM, (74, 0, 0, 0, 0, 0)), (DM, (0, 0, 0, 0, 69, 72)),
]
ARPEGGIO = (0, 1, 2, 1, 2, 1)
LENGTH = len(BARS) * BAR


def radians_per_sample(pitch):
    return 2 * pi * 440 * 2 ** ((pitch - 69) / 12) / RATE


@cache
def pluck(pitch, loudness):
    """A string, whose overtones die away first."""
    turn, attack, length = radians_per_sample(pitch), RATE / 150, 2 * RATE
    samples = []
    for n in range(length):
        fade = exp(-1.8 * n / RATE)
        tone = sin(turn * n) + fade * (0.4 * sin(2 * turn * n) + 0.18 * fade * sin(3 * turn * n))
        samples.append(loudness * tone * fade * min(n / attack, 1) * (1 - n / length))
    return samples


@cache
def drone(pitch):
    """Swells and fades over two bars, so that each chord melts into the next."""
    turn, length = radians_per_sample(pitch), 2 * BAR
    return [0.16 * sin(pi * n / length) ** 2 * sin(turn * n) for n in range(length)]


def mix(loop, start, sound):
    """Whatever rings past the end of the loop is heard at its start."""
    start %= LENGTH
    head = sound[: LENGTH - start]
    loop[start : start + len(head)] = map(add, loop[start : start + len(head)], head)
    if len(head) < len(sound):
        mix(loop, 0, sound[len(head) :])


def compose():
    loop = [0.0] * LENGTH
    for bar, (chord, tune) in enumerate(BARS):
        mix(loop, bar * BAR - BAR // 2, drone(chord[0]))
        for eighth, pitch in enumerate(tune):
            start = bar * BAR + eighth * STEP
            mix(loop, start, pluck(chord[ARPEGGIO[eighth]], 0.28))
            if pitch:
                mix(loop, start, pluck(pitch, 0.5))
    mix(loop, 3 * STEP // 2, [0.22 * sample for sample in loop])  # An echo.
    return loop


if __name__ == "__main__":
    music = compose()
    gain = PEAK / max(map(abs, music))
    with open(sys.argv[1], "wb") as file:
        array("h", (round(gain * sample) for sample in music)).tofile(file)
