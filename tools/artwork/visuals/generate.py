#!/usr/bin/env python3
"""Draws the vector artwork of the filter pictures and writes it as C++ path data.

Every shape is a filled polygon; strokes are widened here into quads with round joints, so the
pictures need no stroking at run time. Outer outlines run clockwise on screen and holes run the other
way, so the paths fill with the non-zero rule.

    python3 tools/artwork/visuals/generate.py ui/visuals/artwork/VisualArtwork.cpp
"""

import math
import sys


# ---------------------------------------------------------------------------------------------
# Polygon primitives

def area(points):
    return 0.5 * sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))


def oriented(points, hole=False):
    """Clockwise on screen (positive area with y downwards) for a solid, the other way for a hole."""
    clockwise = area(points) > 0
    return points if clockwise != hole else list(reversed(points))


def circle(x, y, radius, sides=20, hole=False):
    return oriented([(x + radius * math.cos(2 * math.pi * k / sides), y + radius * math.sin(2 * math.pi * k / sides))
                     for k in range(sides)], hole)


def ellipse(x, y, rx, ry, angle=0.0, sides=28, hole=False):
    c, s = math.cos(angle), math.sin(angle)
    points = []
    for k in range(sides):
        t = 2 * math.pi * k / sides
        px, py = rx * math.cos(t), ry * math.sin(t)
        points.append((x + c * px - s * py, y + s * px + c * py))
    return oriented(points, hole)


def rect(x, y, w, h, hole=False):
    return oriented([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], hole)


def rounded_rect(x, y, w, h, radius, hole=False, corner_sides=5):
    points = []
    for cx, cy, start in ((x + w - radius, y + radius, -90), (x + w - radius, y + h - radius, 0),
                          (x + radius, y + h - radius, 90), (x + radius, y + radius, 180)):
        for k in range(corner_sides + 1):
            a = math.radians(start + 90 * k / corner_sides)
            points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return oriented(points, hole)


def polygon(points, hole=False):
    return oriented(list(points), hole)


def stroke(points, width, joints=True):
    """A polyline widened into one quad per segment and a disc at every vertex."""
    half = width / 2
    shapes = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            continue
        nx, ny = -dy / length * half, dx / length * half
        shapes.append(oriented([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))
    if joints:
        shapes += [circle(x, y, half, 10) for x, y in points]
    return shapes


def arc_points(x, y, radius, start, end, steps=16):
    return [(x + radius * math.cos(math.radians(start + (end - start) * k / steps)),
             y + radius * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]


def to_svg(shapes, scale=1.0):
    out = []
    for points in shapes:
        out.append("M" + " L".join("%g %g" % (round(px * scale, 2), round(py * scale, 2)) for px, py in points) + " Z")
    return " ".join(out)


# ---------------------------------------------------------------------------------------------
# Notation glyphs, on a canvas 56 units wide and 112 tall. The head sits low on the left, the stem
# rises on its right, flags hang to the right of the stem; the digit 3 stands top left, clear of
# stem and flags, and the dot (an ellipse at (52, 80), 6 by 6, drawn by the code) right of the head.

HEAD_X, HEAD_Y = 23.0, 92.0
STEM_X = 32.6


def note_head(filled):
    shapes = [ellipse(HEAD_X, HEAD_Y, 10.5, 7.2, math.radians(-22))]
    if not filled:
        shapes.append(ellipse(HEAD_X, HEAD_Y, 7.4, 3.6, math.radians(-35), hole=True))
    return shapes


def stem():
    return [rect(STEM_X - 1.6, 16.0, 3.2, HEAD_Y - 16.0 - 1.5)]


def flags(count):
    shapes = []
    for k in range(count):
        top = 16.0 + 8.5 * k
        outline = [(STEM_X + 1.4, top), (STEM_X + 1.4, top + 4.5)]
        # The flag's lower edge bows out to the right and curls back towards the stem.
        for j in range(1, 9):
            t = j / 8
            outline.append((STEM_X + 1.4 + 15 * math.sin(t * math.pi * 0.75), top + 4.5 + 17 * t))
        for j in range(8, 0, -1):
            t = j / 8
            outline.append((STEM_X + 1.4 + 12.5 * math.sin(t * math.pi * 0.75), top + 17 * t - 1.0))
        shapes.append(polygon(outline))
    return shapes


def breve():
    shapes = [ellipse(28, HEAD_Y, 12.0, 7.6), ellipse(28, HEAD_Y, 7.0, 4.4, math.radians(-60), hole=True)]
    for x in (12.0, 15.5, 40.5, 44.0):
        shapes.append(rect(x - 1.2, HEAD_Y - 13, 2.4, 26))
    return shapes


def whole():
    return [ellipse(28, HEAD_Y, 11.5, 7.6), ellipse(28, HEAD_Y, 6.6, 4.2, math.radians(-60), hole=True)]


def fermata():
    outer = arc_points(30, 66, 22, 180, 360, 24)
    inner = arc_points(30, 66, 17, 360, 180, 24)
    arc = polygon(outer + inner)
    return [arc, circle(30, 61, 4.2)]


def digit_three():
    top = arc_points(15.0, 15.5, 6.5, 200, 450, 14)
    bottom = arc_points(15.0, 29.0, 7.5, 270, 520, 16)
    return stroke(top, 3.0) + stroke(bottom, 3.0)


def notation():
    glyphs = [breve(), whole(), note_head(False) + stem(), note_head(True) + stem()]
    for count in range(1, 6):
        glyphs.append(note_head(True) + stem() + flags(count))
    glyphs += [fermata(), digit_three()]
    return glyphs


# ---------------------------------------------------------------------------------------------
# Circuit schematics, 352 by 352, dark ink, one per pole setting of the "Evil" filter: a chain of
# one to six stages, each a resistor into a capacitor to ground, with a transistor pair, diodes and
# an amplifier so that every sheet is covered from edge to edge.

INK = 5.0


def resistor(x0, y, x1):
    """A horizontal zigzag resistor between x0 and x1 with lead wires; short ones zig fewer times."""
    body = (x1 - x0) * 0.7
    start = x0 + (x1 - x0 - body) / 2
    zigs = 6 if body > 40 else 4
    points = [(x0, y), (start, y)]
    for k in range(zigs):
        points.append((start + body * (k + 0.5) / zigs, y + (9 if k % 2 == 0 else -9)))
    points += [(start + body, y), (x1, y)]
    return stroke(points, INK)


def vresistor(x, y0, y1):
    body = (y1 - y0) * 0.6
    start = y0 + (y1 - y0 - body) / 2
    points = [(x, y0), (x, start)]
    for k in range(6):
        points.append((x + (9 if k % 2 == 0 else -9), start + body * (k + 0.5) / 6))
    points += [(x, start + body), (x, y1)]
    return stroke(points, INK)


def capacitor_down(x, y0, y1):
    """A vertical capacitor: lead, two plates, lead."""
    mid = (y0 + y1) / 2
    return (stroke([(x, y0), (x, mid - 5)], INK) + stroke([(x - 14, mid - 5), (x + 14, mid - 5)], INK)
            + stroke([(x - 14, mid + 5), (x + 14, mid + 5)], INK) + stroke([(x, mid + 5), (x, y1)], INK))


def ground(x, y):
    return (stroke([(x - 14, y), (x + 14, y)], INK) + stroke([(x - 9, y + 8), (x + 9, y + 8)], INK)
            + stroke([(x - 4, y + 16), (x + 4, y + 16)], INK))


def dot(x, y):
    return [circle(x, y, 6.5, 14)]


def diode_down(x, y0, y1):
    mid = (y0 + y1) / 2
    triangle = stroke([(x - 11, mid - 8), (x + 11, mid - 8), (x, mid + 8), (x - 11, mid - 8)], INK)
    return (stroke([(x, y0), (x, mid - 8)], INK) + triangle + stroke([(x - 12, mid + 8), (x + 12, mid + 8)], INK)
            + stroke([(x, mid + 8), (x, y1)], INK))


def transistor(x, y):
    """An NPN transistor whose base lead comes from the left, collector up, emitter down."""
    shapes = stroke(arc_points(x, y, 22, 0, 360, 24), INK - 1)
    shapes += stroke([(x - 34, y), (x - 8, y)], INK) + stroke([(x - 8, y - 13), (x - 8, y + 13)], INK)
    shapes += stroke([(x - 8, y - 6), (x + 10, y - 20), (x + 10, y - 40)], INK)
    shapes += stroke([(x - 8, y + 6), (x + 10, y + 20), (x + 10, y + 40)], INK)
    shapes.append(polygon([(x + 10, y + 20), (x + 1, y + 18), (x + 6, y + 11)]))
    return shapes


def amplifier(x, y, size=34):
    shapes = stroke([(x - size, y - size), (x + size, y), (x - size, y + size), (x - size, y - size)], INK)
    shapes += stroke([(x - size + 6, y - size / 2), (x - size + 16, y - size / 2)], INK - 1)
    shapes += stroke([(x - size + 6, y + size / 2), (x - size + 16, y + size / 2)], INK - 1)
    shapes += stroke([(x - size + 11, y + size / 2 - 5), (x - size + 11, y + size / 2 + 5)], INK - 1)
    return shapes


def circuit(stages):
    shapes = []
    top, rail, bottom = 42.0, 150.0, 310.0
    # Supply rail across the top and ground rail across the bottom, edge to edge.
    shapes += stroke([(4, top), (348, top)], INK)
    shapes += stroke([(4, bottom), (348, bottom)], INK)
    # Input terminal.
    shapes += stroke(arc_points(14, rail, 8, 0, 360, 16), INK - 1)
    x = 22.0
    span = (236.0 - x) / stages
    for k in range(stages):
        x1 = x + span
        shapes += resistor(x, rail, x1 - 10)
        shapes += stroke([(x1 - 10, rail), (x1, rail)], INK)
        shapes += dot(x1, rail)
        if k % 2 == 0:
            shapes += capacitor_down(x1, rail, bottom)
        else:
            shapes += diode_down(x1, rail, bottom - 60) + capacitor_down(x1, bottom - 60, bottom)
        shapes += dot(x1, bottom)
        x = x1
    # The chain drives an amplifier (out to the right, back over the top) and a transistor stage
    # biased from the supply rail.
    shapes += stroke([(x, rail), (262, rail)], INK) + dot(262, rail)
    shapes += stroke([(262, rail), (262, 109), (274, 109)], INK)
    shapes += amplifier(300, 96, 26)
    shapes += stroke([(326, 96), (348, 96)], INK)
    shapes += transistor(306, 228)
    shapes += stroke([(272, 228), (262, 228), (262, rail)], INK)
    shapes += stroke([(274, 83), (262, 83), (262, 60), (348, 60)], INK - 1)
    shapes += stroke([(316, 188), (316, 164), (338, 164), (338, top)], INK)
    shapes += stroke([(316, 268), (316, bottom)], INK)
    shapes += vresistor(40, top, rail - 40) + stroke([(40, rail - 40), (40, rail - 30)], INK)
    shapes += dot(40, top) + dot(338, top) + dot(316, bottom)
    shapes += ground(290, bottom + 10) + stroke([(290, bottom), (290, bottom + 10)], INK)
    # A feedback loop over the top, edge to edge, so the sheet reads as one circuit.
    shapes += stroke([(348, 96), (348, 20), (4, 20), (4, rail), (6, rail)], INK - 1)
    shapes += [rect(2, 2, 1, 1)]  # keeps the sheet's bounds at its corner
    return shapes


# ---------------------------------------------------------------------------------------------
# Amplifier pictures: ten cabinets (hollow outlines with a handle), ten fronts (grille, controls and
# speakers, drawn at the origin and shifted into the cabinet by the model's front offset) and one
# stick microphone. Picture units; the cabinet is fitted into the knob at run time.

FRONT_OFFSETS = [(5, 21), (4.6, 31.55), (7, 33), (5, 17), (4.5, 18.7), (5, 11), (2, 25.5), (5, 6), (2, 21.5), (0, 15)]


def cabinet(w, h, handle=True, head=None, feet=False):
    """A hollow box: its outline, the inside cut out, a handle on top; optionally a head on top."""
    shapes = []
    y = 0
    if head is not None:
        hw, hh = head
        hx = (w - hw) / 2
        shapes += [rounded_rect(hx, 0, hw, hh, 2.5), rounded_rect(hx + 1.6, 1.6, hw - 3.2, hh - 3.2, 1.5, hole=True)]
        # The head's control panel: a row of knobs as rings.
        knobs = max(3, int(hw / 8))
        for k in range(knobs):
            kx = hx + 5 + (hw - 10) * (k + 0.5) / knobs
            shapes += [circle(kx, hh * 0.55, 1.9, 12), circle(kx, hh * 0.55, 1.1, 10, hole=True)]
        y = hh + 0.8
    shapes += [rounded_rect(0, y, w, h - y, 3), rounded_rect(1.8, y + 1.8, w - 3.6, h - y - 3.6, 2, hole=True)]
    if handle:
        hx = w / 2
        top = -5.0
        shapes += stroke([(hx - 9, 0), (hx - 7, top), (hx + 7, top), (hx + 9, 0)], 1.6)
    if feet:
        shapes += [rect(3, h, 6, 2.5), rect(w - 9, h, 6, 2.5)]
    return shapes


def grille_frame(x, y, w, h):
    return [rounded_rect(x, y, w, h, 1.5)]


def holes_grid(x, y, w, h, nx, ny, shape):
    shapes = []
    for i in range(nx):
        for j in range(ny):
            shapes.append(shape(x + (i + 0.5) * w / nx, y + (j + 0.5) * h / ny, w / nx, h / ny))
    return shapes


def knob_row(x, y, w, count, radius=1.5):
    return [circle(x + (k + 0.5) * w / count, y, radius, 10, hole=True) for k in range(count)]


def front_0():  # combo: diamond grille, lettered panel
    w, h = 55, 32
    shapes = grille_frame(0, 0, w, h)
    shapes += holes_grid(2, 2, w - 4, h - 4, 6, 3,
                         lambda x, y, cw, ch: polygon([(x, y - ch * 0.47), (x + cw * 0.47, y), (x, y + ch * 0.47), (x - cw * 0.47, y)], True))
    shapes += [rounded_rect(-1, -14, w + 2, 10, 1.5)]
    shapes += [rect(4 + k * 4.5, -11.5, 3.2, 5, hole=True) for k in range(4)]  # panel letters, abstract blocks
    shapes += knob_row(26, -9, 26, 5)
    return shapes


def front_1():  # head on cabinet: slatted grille
    w, h = 54, 24
    shapes = grille_frame(0, 0, w, h)
    shapes += [rect(2, 2.5 + k * 5.2, w - 4, 2.8, hole=True) for k in range(4)]
    shapes += [rounded_rect(4, -22, w - 8, 12, 1.5)] + knob_row(8, -16, w - 16, 6, 1.6)
    return shapes


def front_2():  # head on cabinet: dotted grille
    w, h = 50, 24
    shapes = grille_frame(0, 0, w, h)
    shapes += holes_grid(2, 2, w - 4, h - 4, 9, 3, lambda x, y, cw, ch: circle(x, y, min(cw, ch) * 0.4, 12, True))
    shapes += [rounded_rect(3, -24, w - 6, 13, 1.5)] + knob_row(6, -17.5, w - 12, 5, 1.8)
    return shapes


def front_3():  # combo: control strip above a square-mesh grille
    w, h = 55, 30
    shapes = [rect(0, 0, w, 7)] + knob_row(4, 3.5, w - 8, 7, 1.4)
    shapes += grille_frame(0, 9, w, h)
    shapes += holes_grid(2, 11, w - 4, h - 4, 6, 3, lambda x, y, cw, ch: rect(x - cw * 0.36, y - ch * 0.36, cw * 0.72, ch * 0.72, True))
    return shapes


def front_4():  # combo: knob row above a fine-mesh grille
    w, h = 56, 30
    shapes = [rounded_rect(0, 0, w, 6, 1)] + knob_row(3, 3, w - 6, 10, 1.2)
    shapes += grille_frame(0, 8, w, h)
    shapes += holes_grid(1.5, 9.5, w - 3, h - 3, 22, 11, lambda x, y, cw, ch: rect(x - cw * 0.28, y - ch * 0.28, cw * 0.56, ch * 0.56, True))
    return shapes


def front_5():  # combo: brick-pattern grille
    w, h = 55, 38
    shapes = grille_frame(0, 0, w, h)
    rows = 7
    for j in range(rows):
        bw = (w - 4) / 5
        offset = 0 if j % 2 == 0 else bw / 2
        x = 2 - offset
        while x < w - 2:
            x0, x1 = max(x + 0.6, 2), min(x + bw - 0.6, w - 2)
            if x1 - x0 > 1:
                shapes.append(rect(x0, 2 + j * (h - 4) / rows + 0.6, x1 - x0, (h - 4) / rows - 1.2, True))
            x += bw
    shapes += [rounded_rect(0, -9, w, 7, 1.5)] + knob_row(20, -5.5, 32, 6, 1.3)
    return shapes


def front_6():  # head on cabinet: perforated front, feet on the cabinet
    w, h = 60, 26
    shapes = grille_frame(0, 0, w, h)
    for j in range(3):
        for i in range(7 if j % 2 == 0 else 6):
            x = 5 + i * 8.3 + (0 if j % 2 == 0 else 4.15)
            shapes.append(circle(x, 5 + j * 8, 3.2, 14, True))
    shapes += [rounded_rect(6, -20, w - 12, 10, 1.5)] + knob_row(10, -15, w - 20, 8, 1.3)
    return shapes


def front_7():  # patterned top grille and a knob panel
    w, h = 55, 30
    shapes = grille_frame(0, 0, w, 18)
    for i in range(9):
        for j in range(3):
            x, y = 3.5 + i * 6, 3.5 + j * 5.5
            shapes.append(polygon([(x - 2.2, y), (x, y - 2.2), (x + 2.2, y), (x, y + 2.2)], True))
            if i < 8 and j < 2:
                shapes.append(circle(x + 3, y + 2.7, 0.7, 6, True))
    shapes += [rounded_rect(0, 21, w, 12, 1.5)] + knob_row(4, 27, w - 8, 8, 2.0)
    return shapes


def front_8():  # small head, tall cabinet with four speakers
    w = 33
    shapes = [rounded_rect(3, -15, w - 6, 8, 1.2)] + knob_row(6, -11, w - 12, 5, 1.0)
    shapes += grille_frame(0, 0, w, 33)
    for i in range(2):
        for j in range(2):
            x, y = 8.5 + i * 16, 8.5 + j * 16
            shapes += [circle(x, y, 6.5, 22, True), circle(x, y, 2.2, 12)]
    return shapes


def front_9():  # small head, one large speaker
    w = 37
    shapes = [rounded_rect(4, -12, w - 8, 8, 1.2)] + knob_row(7, -8, w - 14, 4, 1.1)
    shapes += grille_frame(1, 1, w - 2, 35)
    shapes += [circle(w / 2, 18.5, 15, 36, True), circle(w / 2, 18.5, 9, 28), circle(w / 2, 18.5, 6.5, 24, True),
               circle(w / 2, 18.5, 2.5, 12)]
    return shapes


def amplifiers():
    cabinets = [
        cabinet(65, 58),
        cabinet(63, 62, head=(62, 20)),
        cabinet(64, 63, head=(60, 22)),
        cabinet(65, 52),
        cabinet(65, 54),
        cabinet(65, 54),
        cabinet(64, 58, head=(58, 18), feet=True),
        cabinet(65, 44),
        cabinet(37, 57, head=(32, 12)),
        cabinet(37, 52, head=(34, 9)),
    ]
    fronts = [front_0(), front_1(), front_2(), front_3(), front_4(), front_5(), front_6(), front_7(), front_8(), front_9()]
    # A front is drawn on its own and then fitted into the box that its cabinet leaves free below and
    # right of the model's front offset, so that grille and controls stay inside the box's walls.
    sizes = [(65, 58), (63, 62), (64, 63), (65, 52), (65, 54), (65, 54), (64, 58), (65, 44), (37, 57), (37, 52)]
    shifted = []
    for (w, h), (dx, dy), front in zip(sizes, FRONT_OFFSETS, fronts):
        xs = [px for shape in front for px, _ in shape]
        ys = [py for shape in front for _, py in shape]
        free_w, free_h = w - 2 * dx, h - dy - 3.0
        sx = free_w / (max(xs) - min(xs))
        sy = free_h / (max(ys) - min(ys))
        shifted.append([[((px - min(xs)) * sx, (py - min(ys)) * sy) for px, py in shape] for shape in front])
    return cabinets, shifted


def microphone():
    angle = math.radians(-35)
    c, s = math.cos(angle), math.sin(angle)

    def place(points):
        return [(3 + c * x - s * y, 16 + s * x + c * y) for x, y in points]

    body = place([(0, -1.4), (16, -2.6), (16, 2.6), (0, 1.4)])
    head = place(arc_points(20.5, 0, 4.6, 0, 360, 20))
    grille = place(arc_points(20.5, 0, 2.6, 0, 360, 14))
    ring = place([(15, -3.2), (16.5, -3.2), (16.5, 3.2), (15, 3.2)])
    cable = stroke(place([(0, 0), (-2, 0.6), (-3.5, 2)]), 1.0)
    return [polygon(body), polygon(head), polygon(grille, True), polygon(ring)] + cable


# ---------------------------------------------------------------------------------------------

def cpp_pieces(name, svg):
    """One path as an array of short literals, since some compilers cap the length of a literal."""
    chunks = [svg[i:i + 100] for i in range(0, len(svg), 100)]
    body = "\n".join('    "%s",' % chunk for chunk in chunks)
    return "const char* const %s[] = {\n%s\n    nullptr,\n};" % (name, body)


def main(target):
    glyph_names = ["double whole note", "whole note", "half note", "quarter note", "eighth note", "sixteenth note",
                   "thirty-second note", "sixty-fourth note", "hundred-twenty-eighth note", "fermata", "digit 3"]
    glyphs = notation()
    circuits = [circuit(stages) for stages in range(1, 7)]
    cabinets, fronts = amplifiers()

    lines = ["// Generated by tools/artwork/visuals/generate.py; edit the generator, not this file.", "",
             '#include "ui/visuals/artwork/VisualArtwork.h"', "", "namespace VisualArtwork", "{", "namespace", "{"]

    def table(name, entries):
        for k, (label, svg) in enumerate(entries):
            lines.append("// " + label)
            lines.append(cpp_pieces("%s%d" % (name, k), svg))
        lines.append("const char* const* const %s[] = { %s };" % (name, ", ".join("%s%d" % (name, k) for k in range(len(entries)))))
        lines.append("")

    table("notationData", list(zip(glyph_names, [to_svg(g) for g in glyphs])))
    table("circuitData", [("circuit with %d stages" % (k + 1), to_svg(c)) for k, c in enumerate(circuits)])
    table("cabinetData", [("cabinet %d" % k, to_svg(c)) for k, c in enumerate(cabinets)])
    table("frontData", [("front %d" % k, to_svg(f)) for k, f in enumerate(fronts)])
    table("microphoneData", [("microphone", to_svg(microphone()))])
    lines += ["} // namespace", "",
              "const char* const* notation (int index) { return notationData[index]; }",
              "const char* const* circuit (int index) { return circuitData[index]; }",
              "const char* const* cabinet (int model) { return cabinetData[model]; }",
              "const char* const* front (int model) { return frontData[model]; }",
              "const char* const* microphone() { return microphoneData[0]; }",
              "} // namespace VisualArtwork", ""]
    with open(target, "w") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
