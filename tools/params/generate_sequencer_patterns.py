#!/usr/bin/env python3
"""Writes core/params/SequencerPatternTable.cpp: the sequencer's 100 stock patterns, in ten families of ten.

The first pattern's 16 step values are taken from the design text given as the first argument (the
sentence that lists "step values v are ..."), so that the table and the text cannot drift apart; every
other pattern is built from it or drawn here.

    generate_sequencer_patterns.py DESIGN_TEXT.md > core/params/SequencerPatternTable.cpp
"""

import math
import random
import re
import sys

STEPS = 16


def first_pattern_from(text):
    match = re.search(r"step values v are ([0-9., ]+?) \(normalised", text)
    if not match:
        sys.exit("the first pattern's step values were not found")
    values = [float(v) for v in match.group(1).split(",")]
    if len(values) != STEPS:
        sys.exit("the first pattern has %d values" % len(values))
    return values


def shifted(row, by):
    return row[by:] + row[:by]


def inverted(row):
    return [1.0 - v for v in row]


def wave(period, function):
    return [function((i % period) / period) for i in range(STEPS)]


def sine(phase):
    return 0.5 + 0.5 * math.sin(2 * math.pi * phase)


def triangle(phase, peak=0.25):
    # Rises from the middle to the top at `peak`, falls to the bottom, comes back to the middle.
    if phase < peak:
        return 0.5 + 0.5 * phase / peak
    if phase < 1 - peak:
        return 1.0 - (phase - peak) / (1 - 2 * peak)
    return 0.5 * (phase - (1 - peak)) / peak


def ramp(period, rising=True):
    row = [(i % period) / (period - 1) for i in range(STEPS)]
    return row if rising else [1.0 - v for v in row]


def gates(onsets, length=1):
    row = [0.0] * STEPS
    for onset in onsets:
        for i in range(length):
            row[(onset + i) % STEPS] = 1.0
    return row


def euclid(pulses):
    return gates([i for i in range(STEPS) if (i * pulses) % STEPS < pulses])


def notes(semitones, span=24):
    # Pitches in semitones over two octaves; the modulator scales them onto its destination.
    assert len(semitones) == STEPS
    return [s / span for s in semitones]


def levels(values):
    assert len(values) == STEPS
    return list(values)


def decays(period, curve):
    return [math.exp(-curve * (i % period) / period) for i in range(STEPS)]


def build(first):
    patterns = []

    def add(row, shape):
        patterns.append((row, shape))

    # Sines, smooth steps.
    add(first, 0.0)
    add(shifted(first, 4), 0.0)
    add(inverted(first), 0.0)
    add(shifted(first, 12), 0.0)
    add(wave(8, sine), 0.0)
    add([sine((3 * i / STEPS) % 1.0) for i in range(STEPS)], 0.0)
    add([math.sin(math.pi * i / STEPS) for i in range(STEPS)], 0.0)
    add([abs(math.sin(2 * math.pi * i / STEPS)) for i in range(STEPS)], 0.0)
    add([0.5 + 0.33 * math.sin(2 * math.pi * i / STEPS) + 0.17 * math.sin(4 * math.pi * i / STEPS)
         for i in range(STEPS)], 0.0)
    add([0.5 + 0.5 * math.cos(math.pi * i / (STEPS - 1)) for i in range(STEPS)], 0.0)

    # Triangles.
    tri = wave(16, triangle)
    add(tri, 0.25)
    add(shifted(tri, 4), 0.25)
    add(inverted(tri), 0.25)
    add(wave(8, triangle), 0.25)
    add(wave(4, triangle), 0.25)
    add([i / 12 if i <= 12 else 1.0 - (i - 12) / 4 for i in range(STEPS)], 0.25)
    add([i / 4 if i <= 4 else 1.0 - (i - 4) / 12 for i in range(STEPS)], 0.25)
    add(shifted(tri, 12), 0.25)
    add([triangle((3 * i / STEPS) % 1.0) for i in range(STEPS)], 0.25)
    add([round(v * 3) / 3 for v in tri], 0.375)

    # Ramps and staircases.
    add(ramp(16), 0.25)
    add(ramp(16, rising=False), 0.25)
    add(ramp(8), 0.25)
    add(ramp(8, rising=False), 0.25)
    add(ramp(4), 0.25)
    add(ramp(4, rising=False), 0.25)
    add([(i // 4) / 3 for i in range(STEPS)], 0.375)
    add([1.0 - (i // 4) / 3 for i in range(STEPS)], 0.375)
    add([(i / 15) ** 2 for i in range(STEPS)], 0.4)
    add([(1.0 - i / 15) ** 2 for i in range(STEPS)], 0.4)

    # Gates and rhythms.
    add(gates([0], 14), 0.5)
    add(gates([0], 8), 0.5)
    add(gates([0, 8], 4), 0.5)
    add(gates([0, 4, 8, 12], 2), 0.5)
    add(gates(range(0, STEPS, 2)), 0.5)
    add(gates([0, 4, 8, 12]), 0.5)
    add(gates([2, 6, 10, 14]), 0.5)
    add(gates([0, 3, 6, 8, 11, 14]), 0.5)
    add(gates([0, 3, 6, 10, 12]), 0.5)
    add(euclid(5), 0.5)

    # Arpeggios, in semitones over two octaves.
    add(notes([0, 4, 7, 12, 16, 19, 24, 19, 16, 12, 7, 4, 0, 4, 7, 12]), 0.625)
    add(notes([0, 3, 7, 12, 15, 19, 24, 19, 15, 12, 7, 3, 0, 3, 7, 12]), 0.625)
    add(notes([0, 4, 7, 11, 12, 16, 19, 23, 24, 23, 19, 16, 12, 11, 7, 4]), 0.625)
    add(notes([0, 3, 7, 10, 12, 15, 19, 22, 24, 22, 19, 15, 12, 10, 7, 3]), 0.625)
    add(notes([0, 5, 7, 12, 17, 19, 24, 19, 17, 12, 7, 5, 0, 5, 7, 5]), 0.625)
    add(notes([0, 12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 12, 24, 12]), 0.625)
    add(notes([0, 7, 12, 19, 24, 19, 12, 7, 0, 7, 12, 19, 24, 19, 12, 7]), 0.625)
    add(notes([0, 2, 4, 5, 7, 9, 11, 12, 14, 12, 11, 9, 7, 5, 4, 2]), 0.625)
    add(notes([0, 3, 5, 7, 10, 12, 10, 7, 5, 3, 0, 3, 5, 3, 0, 10]), 0.7)
    add(notes([0, 4, 7, 10, 12, 10, 7, 4, 0, 4, 7, 10, 12, 16, 19, 22]), 0.7)

    # Bass lines: roots, octaves and fifths, with the low note as a rest.
    add(notes([12, 0, 12, 24, 12, 0, 19, 12, 12, 0, 12, 24, 15, 0, 19, 17]), 0.7)
    add(notes([12, 12, 0, 12, 19, 0, 12, 0, 12, 12, 0, 24, 19, 0, 17, 15]), 0.7)
    add(notes([12, 0, 0, 12, 0, 0, 12, 0, 15, 0, 0, 15, 0, 0, 17, 19]), 0.7)
    add(notes([12, 24, 12, 24, 10, 22, 10, 22, 8, 20, 8, 20, 7, 19, 7, 19]), 0.7)
    add(notes([12, 12, 24, 12, 12, 22, 12, 19, 12, 12, 24, 12, 17, 15, 12, 10]), 0.7)
    add(notes([12, 0, 15, 0, 17, 0, 18, 19, 0, 22, 0, 19, 17, 0, 15, 0]), 0.75)
    add(notes([12, 19, 24, 19, 12, 19, 24, 19, 10, 17, 22, 17, 8, 15, 20, 15]), 0.75)
    add(notes([12, 12, 12, 0, 10, 10, 10, 0, 8, 8, 8, 0, 7, 7, 10, 0]), 0.75)
    add(notes([12, 0, 24, 0, 12, 0, 24, 12, 0, 12, 24, 0, 19, 0, 22, 0]), 0.75)
    add(notes([12, 15, 12, 10, 12, 0, 7, 10, 12, 15, 17, 15, 12, 0, 10, 7]), 0.75)

    # Accents: loud, medium and ghost steps.
    add(levels([1, 0.3, 0.6, 0.3] * 4), 0.75)
    add(levels([1, 0.2, 0.2, 0.6, 0.2, 0.2, 0.6, 0.2] * 2), 0.75)
    add(levels([1, 0.4, 0.7, 0.4, 0.9, 0.4, 0.7, 0.4, 0.8, 0.4, 0.7, 0.4, 0.9, 0.4, 0.7, 0.5]), 0.8)
    add(levels([0.3, 0.3, 1, 0.3] * 4), 0.8)
    add(levels([1, 0.5, 0.25, 0.5] * 4), 0.8)
    add(levels([1, 0, 0.5, 0, 0.75, 0, 0.5, 0, 1, 0, 0.5, 0.25, 0.75, 0, 0.5, 0.25]), 0.8)
    add(levels([0.2, 0.35, 0.5, 0.65, 0.8, 1, 0.2, 0.35, 0.5, 0.65, 0.8, 1, 0.4, 0.6, 0.8, 1]), 0.8)
    add(levels([1, 0.6, 0.6, 1, 0.6, 0.6, 1, 0.6, 1, 0.6, 0.6, 1, 0.6, 0.6, 1, 0.6]), 0.85)
    add(levels([1, 0.8, 0.6, 0.4, 0.2, 0, 0.2, 0.4, 1, 0.8, 0.6, 0.4, 0.2, 0, 0.2, 0.4]), 0.85)
    add(levels([0, 0.25, 0.5, 1, 0, 0.25, 0.5, 1, 0, 0.25, 0.5, 1, 0.5, 0.75, 1, 1]), 0.85)

    # Plucks and swells: one decay or rise per beat, per half bar or per bar.
    add(decays(4, 3.0), 0.85)
    add(decays(8, 4.0), 0.85)
    add(decays(16, 5.0), 0.85)
    add(decays(2, 2.0), 1.0)
    add([1.0 - v for v in decays(4, 3.0)], 1.0)
    add([1.0 - v for v in decays(8, 4.0)], 1.0)
    add([1.0 - v for v in decays(16, 5.0)], 1.0)
    add([decays(4, 3.0)[i] if (i // 4) % 2 == 0 else 0.5 * decays(4, 3.0)[i] for i in range(STEPS)], 1.0)
    add(decays(3, 2.5), 1.0)
    add([1.0 - abs(((i % 8) - 3.5) / 3.5) for i in range(STEPS)], 1.0)

    # Irregular fixed sequences, drawn once with a fixed seed; the last one begins as the design gives.
    draw = random.Random(7331)
    irregular_shapes = [0.4, 0.0, 0.5, 1.0, 0.7, 0.25, 0.8, 0.0, 0.625, 0.375,
                        0.75, 0.85, 0.0, 0.4, 0.5, 1.0, 0.25, 0.7, 0.0]
    for shape in irregular_shapes:
        add([draw.random() for _ in range(STEPS)], shape)
    add([0.23015, 0.0, 0.776802, 0.592456] + [draw.random() for _ in range(STEPS - 4)], 0.0)

    return patterns


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as design:
        first = first_pattern_from(design.read())

    patterns = build(first)
    assert len(patterns) == 100
    rows = [tuple(round(v, 7) for v in row) + (shape,) for row, shape in patterns]
    assert len(set(rows)) == 100, "two patterns are the same"
    assert all(0.0 <= v <= 1.0 for row in rows for v in row)

    print("// Generated by tools/params/generate_sequencer_patterns.py; edit the script, not this file.")
    print("// clang-format off")
    print()
    print('#include "core/params/SequencerPatternTable.h"')
    print()
    print("const std::array<SequencerPatternTable::Row, SequencerPatternTable::numPatterns> SequencerPatternTable::rows {")
    for number, row in enumerate(rows):
        values = ", ".join("%.7g" % v if v not in (0.0, 1.0) else ("%.1f" % v) for v in row)
        print("    Row { %s }, // %d" % (values, number))
    print("};")


main()
