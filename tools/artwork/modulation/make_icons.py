#!/usr/bin/env python3
"""Draws the modulation row's icons as filled outlines and writes them as compiled-in path data.

Each icon is a list of closed sub-paths filled with the non-zero rule, so overlapping parts of one
orientation merge. The data is the framework's path-stream format: a winding byte, then 'm', 'l',
'b' (cubic) and 'c' (close) records with little-endian floats, and 'e' at the end.

Run from the repository root:  python3 tools/artwork/modulation/make_icons.py
"""
import math
import struct
import sys
from pathlib import Path

KAPPA = 0.5522847498


class Icon:
    def __init__(self, name, comment):
        self.name, self.comment, self.records = name, comment, []

    def move(self, x, y):
        self.records.append(('m', (x, y)))

    def line(self, x, y):
        self.records.append(('l', (x, y)))

    def cubic(self, *xy):
        self.records.append(('b', xy))

    def close(self):
        self.records.append(('c', ()))

    def polygon(self, points):
        self.move(*points[0])
        for p in points[1:]:
            self.line(*p)
        self.close()

    def ellipse(self, cx, cy, rx, ry, angle=0.0, clockwise=True):
        """Four cubic quarters; `angle` turns the ellipse in degrees."""
        a = math.radians(angle)
        ca, sa = math.cos(a), math.sin(a)

        def at(x, y):
            return (cx + x * ca - y * sa, cy + x * sa + y * ca)

        k = KAPPA
        quarter = [((rx, 0), (rx, k * ry), (k * rx, ry), (0, ry)),
                   ((0, ry), (-k * rx, ry), (-rx, k * ry), (-rx, 0)),
                   ((-rx, 0), (-rx, -k * ry), (-k * rx, -ry), (0, -ry)),
                   ((0, -ry), (k * rx, -ry), (rx, -k * ry), (rx, 0))]
        if not clockwise:
            quarter = [tuple(reversed(q)) for q in reversed(quarter)]
        self.move(*at(*quarter[0][0]))
        for q in quarter:
            self.cubic(*at(*q[1]), *at(*q[2]), *at(*q[3]))
        self.close()

    def ring(self, cx, cy, r, thickness):
        self.ellipse(cx, cy, r, r)
        self.ellipse(cx, cy, r - thickness, r - thickness, clockwise=False)

    def rect(self, x, y, w, h):
        self.polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])

    def rect_hole(self, x, y, w, h):
        self.polygon([(x, y), (x, y + h), (x + w, y + h), (x + w, y)])

    def thick_line(self, points, width, round_ends=True):
        """A polyline as one quadrilateral per segment with round joints (circles at the points); without
        `round_ends` the two ends are cut square, so that a gap between two lines stays as wide as drawn."""
        half = width / 2
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            dx, dy = x2 - x1, y2 - y1
            n = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / n * half, dx / n * half
            self.polygon([(x1 - nx, y1 - ny), (x2 - nx, y2 - ny), (x2 + nx, y2 + ny), (x1 + nx, y1 + ny)])
        for x, y in (points if round_ends else points[1:-1]):
            self.ellipse(x, y, half, half)

    def scaled(self, factor):
        out = Icon(self.name, self.comment)
        out.records = [(kind, tuple(v * factor for v in values)) for kind, values in self.records]
        return out

    def data(self):
        blob = bytearray(b'n')
        for kind, values in self.records:
            blob += kind.encode()
            for v in values:
                blob += struct.pack('<f', v)
        blob += b'e'
        return bytes(blob)


def quaver():
    """Note head, stem and flag on a 20-unit grid (the toggle shows it at half size)."""
    icon = Icon('quaver', 'A quaver: tilted head, stem and one flag; 20 units square')
    icon.ellipse(6.5, 15.5, 4.6, 3.3, angle=-22)
    icon.rect(9.6, 1.0, 1.8, 14.5)
    icon.move(9.6, 1.0)
    icon.cubic(11.5, 4.5, 17.5, 5.5, 16.5, 12.5)
    icon.cubic(16.0, 9.5, 14.0, 7.5, 11.4, 7.0)
    icon.line(9.6, 7.0)
    icon.close()
    return icon


W = 3.5  # outline weight of the kind icons, in grid units


def arc_points(cx, cy, r, start_deg, end_deg, count=24):
    """Angles clockwise from 12 o'clock."""
    out = []
    for i in range(count + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / count)
        out.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return out


def meta_knob():
    icon = Icon('metaKnob', 'Meta knob: a ring open at the bottom with a pointer at the top')
    icon.thick_line(arc_points(25.6, 24.0, 19.0, -140, 140), W)
    icon.thick_line([(25.6, 8.5), (25.6, 17.0)], W)
    return icon


def env_follower():
    icon = Icon('envFollower', 'Envelope follower: a dashed threshold crossed by a sharp rise and a slow fall')
    for x in (2.4, 12.4, 22.4, 32.4, 42.4):
        icon.thick_line([(x, 27.0), (x + 5.0, 27.0)], W)
    curve = [(2.5, 42.0), (7.0, 24.0), (11.0, 5.0)]
    curve += [(11.0 + 36.0 * t, 5.0 + 37.0 * (1 - (1 - t) ** 2.2)) for t in [i / 16 for i in range(1, 17)]]
    icon.thick_line(curve, W)
    return icon


def adsr():
    icon = Icon('adsr', 'ADSR: rise, fall to a plateau, release')
    icon.thick_line([(4.2, 43.2), (14.0, 6.8), (24.0, 24.0), (35.0, 24.0), (46.3, 43.2)], W)
    return icon


def midi_cv():
    icon = Icon('midiCv', 'MIDI / CV: three piano keys above a peaked curve')
    for x in (8.4, 20.4, 32.4):
        icon.rect(x, 7.6, 11.0, 18.0)
        icon.rect_hole(x + W, 7.6 + W, 11.0 - 2 * W, 18.0 - 2 * W)
    icon.thick_line([(8.4, 44.0), (18.0, 41.0), (23.0, 34.0), (26.0, 30.0), (29.0, 34.0), (34.0, 41.0), (43.7, 44.0)], W)
    return icon


def sequencer():
    icon = Icon('sequencer', 'Sequencer: stepped blocks joined by a smooth curve')
    heights = [14.0, 26.0, 8.0, 20.0, 30.0]
    for i, h in enumerate(heights):
        x = 3.0 + i * 9.2
        icon.rect(x, 44.0 - h, 7.0, h)
    tops = [(3.0 + i * 9.2 + 3.5, 44.0 - h - 6.0) for i, h in enumerate(heights)]
    smooth = []
    for (x1, y1), (x2, y2) in zip(tops, tops[1:]):
        for i in range(8):
            t = i / 8
            s = (1 - math.cos(math.pi * t)) / 2
            smooth.append((x1 + (x2 - x1) * t, y1 + (y2 - y1) * s))
    smooth.append(tops[-1])
    icon.thick_line(smooth, 2.5)
    return icon


def random_kind():
    icon = Icon('random', 'Random: scattered dots over a jagged line')
    for x, y in ((5.0, 13.0), (17.0, 11.0), (30.0, 14.0), (43.0, 12.0)):
        icon.ellipse(x, y, 2.6, 2.6)
    icon.thick_line([(3.0, 33.0), (11.0, 24.0), (18.0, 38.0), (26.0, 22.0), (33.0, 35.0), (40.0, 26.0), (47.0, 38.0)], W)
    return icon


def oscillator():
    icon = Icon('oscillator', 'Oscillator: a rounded half wave running into a square wave')
    half = arc_points(14.0, 25.0, 10.0, -90, 90, 20)
    icon.thick_line(half + [(24.0, 25.0), (24.0, 43.0), (34.0, 43.0), (34.0, 7.0), (45.0, 7.0), (45.0, 25.0)], W)
    return icon


def pitch_detect():
    icon = Icon('pitchDetect', 'Pitch detector: a meter arc with a needle')
    icon.thick_line(arc_points(24.7, 38.0, 22.0, -72, 72), W)
    icon.thick_line([(24.7, 38.0), (31.0, 14.0)], W)
    icon.ellipse(24.7, 38.0, 2.5, 2.5)
    return icon


def midi_sources():
    """The MIDI/CV sources, in x 18..45 and y 19..41; the buttons show them at half size."""
    note = quaver()
    note = Icon('midiNote', 'MIDI note: a quaver')
    q = quaver()
    for kind, values in q.records:
        if values:
            values = tuple(v * 1.05 + (21.0 if i % 2 == 0 else 19.0) for i, v in enumerate(values))
        note.records.append((kind, values))

    velocity = Icon('midiVelocity', 'Velocity: four bars, short, tall, medium, medium')
    for x, h in ((19.0, 8.0), (26.0, 22.0), (33.0, 14.0), (40.0, 14.0)):
        velocity.rect(x, 41.0 - h, 4.5, h)

    def wheel(name, comment, split_deg):
        icon = Icon(name, comment)
        # Half the split in degrees: 2.5 px wide where the source buttons show the icon at half size.
        gap = 8.5
        icon.thick_line(arc_points(31.5, 40.0, 17.0, -78, split_deg - gap, 12), 4.0, round_ends=False)
        icon.thick_line(arc_points(31.5, 40.0, 17.0, split_deg + gap, 78, 12), 4.0, round_ends=False)
        return icon

    pitch = wheel('midiPitchWheel', 'Pitch wheel: the top of a wheel, split at its middle', 0.0)
    mod = wheel('midiModWheel', 'Mod wheel: the top of a wheel, split left of its middle', -38.0)

    touch = Icon('midiAftertouch', 'Aftertouch: a fingertip pressing on a key')
    touch.thick_line([(31.5, 21.0), (31.5, 31.0)], 7.0)
    touch.rect(19.0, 37.0, 26.0, 4.0)

    left_points = [(19.0, 40.0), (23.0, 32.0), (26.5, 37.0), (31.0, 20.5), (36.0, 40.0), (44.0, 40.0)]
    left = Icon('cvLeft', 'Left channel: a small peak at the left and a tall one in the middle')
    left.thick_line(left_points, 3.0)
    right = Icon('cvRight', 'Right channel: the mirror image of the left')
    right.thick_line([(63.0 - x, y) for x, y in left_points], 3.0)
    return [note, velocity, pitch, mod, touch, left, right]


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path('.')
    icons = [quaver(), meta_knob(), env_follower(), adsr(), midi_cv(), sequencer(), random_kind(), oscillator(),
             pitch_detect()] + midi_sources()
    out = ['// Generated by tools/artwork/modulation/make_icons.py; edit the script, not this file.',
           '#include "ui/modulation/ModulationIcons.h"', '', 'namespace', '{']
    for icon in icons:
        data = icon.data()
        out.append(f'// {icon.comment}')
        out.append(f'const unsigned char {icon.name}Data[] = {{')
        for i in range(0, len(data), 16):
            out.append('    ' + ', '.join(f'0x{b:02x}' for b in data[i:i + 16]) + ',')
        out.append('};')
    out += ['', 'juce::Path load (const unsigned char* data, size_t size)', '{', '    juce::Path path;',
            '    path.loadPathFromData (data, size);', '    return path;', '}', '} // namespace', '']
    for icon in icons:
        out += [f'juce::Path ModulationIcons::{icon.name}()', '{',
                f'    return load ({icon.name}Data, sizeof ({icon.name}Data));', '}', '']
    (root / 'ui/modulation/ModulationIcons.cpp').write_text('\n'.join(out))


if __name__ == '__main__':
    main()
