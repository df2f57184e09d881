#!/usr/bin/env python3
"""Draws the About window's example picture, resources/pictures/about_example.svg.

All its lettering is drawn as strokes of a small hand-made alphabet, so the picture looks the
same on every machine whatever fonts are installed. Run from anywhere:

    python3 tools/strokefont.py            # rewrites resources/pictures/about_example.svg
    python3 tools/strokefont.py out.svg    # writes elsewhere

The alphabet covers capitals without accents, digits and ( ) , . : = - and the blank.
"""

import math
import os
import sys

# Glyph box: capitals are 6 units high with y growing downwards (0 is the top of a capital,
# 6 the baseline); each glyph has its own width. A glyph is a list of strokes, a stroke a list
# of points joined by straight lines.
CAP = 6.0
GAP = 1.6  # blank between two glyphs
SPACE = 2.6


def arc(cx, cy, rx, ry, a0, a1, steps=None):
    """Points along an ellipse from angle a0 to a1 (degrees; 0 = right, 90 = down)."""
    if steps is None:
        steps = max(4, int(abs(a1 - a0) / 15))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def rotated(strokes, width):
    return [[(width - x, CAP - y) for x, y in s] for s in strokes]


GLYPHS = {
    'A': (4, [[(0, 6), (2, 0), (4, 6)], [(0.65, 4), (3.35, 4)]]),
    'B': (3.9, [[(0, 3), (2.6, 3)] + arc(2.6, 1.5, 1.2, 1.5, 90, -90)[1:] + [(0, 0), (0, 6), (2.6, 6)]
                + arc(2.6, 4.5, 1.3, 1.5, 90, -90)[1:]]),
    'C': (4, [arc(2.1, 3, 2.1, 3, -40, -320)]),
    'D': (4, [[(0, 0), (1.6, 0)] + arc(1.6, 3, 2.4, 3, -90, 90)[1:] + [(0, 6), (0, 0)]]),
    'E': (3.6, [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (2.8, 3)]]),
    'F': (3.6, [[(3.6, 0), (0, 0), (0, 6)], [(0, 3), (2.8, 3)]]),
    'G': (4, [arc(2.1, 3, 2.1, 3, -40, -360) + [(2.3, 3)]]),
    'H': (4, [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]]),
    'I': (0, [[(0, 0), (0, 6)]]),
    'J': (3.4, [[(3.4, 0), (3.4, 4.4)] + arc(1.7, 4.4, 1.7, 1.6, 0, 180)[1:]]),
    'K': (4, [[(0, 0), (0, 6)], [(4, 0), (0, 4)], [(1.4, 2.8), (4, 6)]]),
    'L': (3.6, [[(0, 0), (0, 6), (3.6, 6)]]),
    'M': (4.6, [[(0, 6), (0, 0), (2.3, 4.2), (4.6, 0), (4.6, 6)]]),
    'N': (4, [[(0, 6), (0, 0), (4, 6), (4, 0)]]),
    'O': (4.4, [arc(2.2, 3, 2.2, 3, 0, 360, 28)]),
    'P': (3.8, [[(0, 6), (0, 0), (2.2, 0)] + arc(2.2, 1.6, 1.6, 1.6, -90, 90)[1:] + [(0, 3.2)]]),
    'Q': (4.4, [arc(2.2, 3, 2.2, 3, 0, 360, 28), [(2.7, 4.5), (4.4, 6.4)]]),
    'R': (3.8, [[(0, 6), (0, 0), (2.2, 0)] + arc(2.2, 1.6, 1.6, 1.6, -90, 90)[1:] + [(0, 3.2)],
                [(2.1, 3.2), (3.8, 6)]]),
    'S': (3.8, [arc(1.9, 1.5, 1.9, 1.5, -25, -270) + arc(1.9, 4.5, 1.9, 1.5, -90, 155)[1:]]),
    'T': (4, [[(0, 0), (4, 0)], [(2, 0), (2, 6)]]),
    'U': (4, [[(0, 0), (0, 4)] + arc(2, 4, 2, 2, 180, 0)[1:] + [(4, 0)]]),
    'V': (4, [[(0, 0), (2, 6), (4, 0)]]),
    'W': (5, [[(0, 0), (1.25, 6), (2.5, 1.5), (3.75, 6), (5, 0)]]),
    'X': (4, [[(0, 0), (4, 6)], [(4, 0), (0, 6)]]),
    'Y': (4, [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]]),
    'Z': (4, [[(0, 0), (4, 0), (0, 6), (4, 6)]]),
    '0': (3.4, [arc(1.7, 3, 1.7, 3, 0, 360, 28)]),
    '1': (2.4, [[(0, 1.3), (1.6, 0), (1.6, 6)]]),
    '2': (3.6, [arc(1.8, 1.8, 1.8, 1.8, -165, 20) + [(0, 6), (3.6, 6)]]),
    '3': (3.6, [arc(1.8, 1.5, 1.8, 1.5, -150, 90) + arc(1.8, 4.5, 1.8, 1.5, -90, 150)[1:]]),
    '4': (3.8, [[(2.9, 6), (2.9, 0), (0, 4.2), (3.8, 4.2)]]),
    '5': (3.6, [[(3.5, 0), (0.4, 0), (0.2, 2.8)] + arc(1.8, 4.2, 1.8, 1.8, -125, 150)[1:]]),
    '6': (3.6, [arc(1.8, 3, 1.8, 3, -45, -180) + arc(1.8, 4.2, 1.8, 1.8, 180, -180, 24)]),
    '7': (3.6, [[(0, 0), (3.6, 0), (1.2, 6)]]),
    '8': (3.6, [arc(1.8, 1.45, 1.5, 1.45, 90, 450, 20), arc(1.8, 4.45, 1.8, 1.55, -90, 270, 24)]),
    '(': (1.2, [arc(2.0, 3, 2.0, 3.5, -120, -240, 10)]),
    ')': (1.2, [arc(-0.8, 3, 2.0, 3.5, -60, 60, 10)]),
    ',': (0.6, [[(0.6, 5.4), (0.6, 6.1), (0, 7.1)]]),
    '.': (0.4, [[(0.2, 5.8), (0.2, 6)]]),
    ':': (0.4, [[(0.2, 1.9), (0.2, 2.1)], [(0.2, 5.8), (0.2, 6)]]),
    '=': (3, [[(0, 2.1), (3, 2.1)], [(0, 3.9), (3, 3.9)]]),
    '-': (2.4, [[(0, 3.2), (2.4, 3.2)]]),
}
GLYPHS['9'] = (3.6, rotated(GLYPHS['6'][1], 3.6))


def text_width(text, height):
    """Width of a line of text drawn `height` units high (the height of a capital)."""
    k = height / CAP
    units = 0.0
    for i, ch in enumerate(text):
        units += SPACE if ch == ' ' else GLYPHS[ch][0]
        if i + 1 < len(text):
            units += GAP
    return units * k


def text_path(text, x, top, height):
    """SVG path data of a line of text whose first capital has its top left corner at (x, top)."""
    k = height / CAP
    parts = []
    pen = x
    for ch in text:
        if ch == ' ':
            pen += (SPACE + GAP) * k
            continue
        width, strokes = GLYPHS[ch]
        for stroke in strokes:
            pts = ['%.1f %.1f' % (pen + px * k, top + py * k) for px, py in stroke]
            parts.append('M' + ' L'.join(pts))
        pen += (width + GAP) * k
    return ' '.join(parts)


def lettering(text, x, top, height, colour, anchor='start'):
    if anchor == 'middle':
        x -= text_width(text, height) / 2
    elif anchor == 'end':
        x -= text_width(text, height)
    stroke = max(1.2, height * 0.13)
    return ('  <path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (text_path(text, x, top, height), colour, stroke))


def arrow_head(tip, direction, size, colour):
    dx, dy = direction
    bx, by = tip[0] - dx * size, tip[1] - dy * size
    px, py = -dy * size * 0.45, dx * size * 0.45
    return '  <polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
        tip[0], tip[1], bx + px, by + py, bx - px, by - py, colour)


def example_picture():
    w, h = 837, 606  # the proportions of the picture's place in the About window, 8370 x 6060
    ink, blue, red, steel = '#000000', '#000080', '#C00000', '#C0C0C0'
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (w, h, w, h),
           '  <!-- how an IPN is entered: the worked example of the About window.',
           '       Generated by tools/strokefont.py; edit that script, not this file. -->',
           '  <rect x="1" y="1" width="%d" height="%d" fill="#FFFFF0" stroke="#808080" '
           'stroke-width="2"/>' % (w - 2, h - 2)]

    # Heading.
    out.append(lettering('EJEMPLO: INGRESO DE UN PERFIL IPN', w / 2, 20, 22, blue, 'middle'))
    out.append('  <line x1="60" y1="56" x2="%d" y2="56" stroke="%s" stroke-width="2"/>'
               % (w - 60, blue))

    # Axes: origin at (ox, oy), u pixels per centimetre.
    ox, oy, u = 70, 545, 70
    out.append('  <g stroke="%s" stroke-width="2.5" stroke-linecap="round">' % ink)
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (ox - 12, oy, 392, oy))
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (ox, oy + 12, ox, 92))
    out.append('  </g>')
    out.append(arrow_head((404, oy), (1, 0), 16, ink))
    out.append(arrow_head((ox, 80), (0, -1), 16, ink))
    out.append(lettering('X', 398, oy + 14, 16, ink))
    out.append(lettering('Y', ox + 14, 80, 16, ink))
    out.append('  <circle cx="%d" cy="%d" r="4" fill="%s"/>' % (ox, oy, ink))
    out.append(lettering('(0,0)', ox - 6, oy + 12, 14, ink, 'end'))

    # The IPN standing with its lower left corner at (1, 1): narrow, tapered flanges.
    x0, y0 = ox + u, oy - u
    b, hh, tw, toe, root = 100, 260, 14, 11, 23
    xl, xr, yt = x0, x0 + b, y0 - hh
    wl, wr = x0 + b / 2 - tw / 2, x0 + b / 2 + tw / 2
    ipn = [(xl, y0), (xr, y0), (xr, y0 - toe), (wr, y0 - root), (wr, yt + root), (xr, yt + toe),
           (xr, yt), (xl, yt), (xl, yt + toe), (wl, yt + root), (wl, y0 - root), (xl, y0 - toe)]
    out.append('  <polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5" '
               'stroke-linejoin="miter"/>' % (' '.join('%.1f,%.1f' % p for p in ipn), steel, ink))

    # The corner's coordinates, dashed to both axes.
    out.append('  <g stroke="%s" stroke-width="2" stroke-dasharray="7,5">' % red)
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x0, y0, x0, oy))
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x0, y0, ox, y0))
    out.append('  </g>')
    out.append('  <g stroke="%s" stroke-width="2.5">' % ink)
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x0, oy - 6, x0, oy + 6))
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (ox - 6, y0, ox + 6, y0))
    out.append('  </g>')
    out.append('  <circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x0, y0, red))
    out.append(lettering('X=1', x0, oy + 12, 14, red, 'middle'))
    out.append(lettering('Y=1', ox - 10, y0 - 7, 14, red, 'end'))

    # The height, as a dimension line beside the profile.
    dx = xr + 28
    out.append('  <g stroke="%s" stroke-width="1.5">' % blue)
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (xr + 6, yt, dx + 8, yt))
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (xr + 6, y0, dx + 8, y0))
    out.append('    <line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (dx, yt + 10, dx, y0 - 10))
    out.append('  </g>')
    out.append(arrow_head((dx, yt), (0, -1), 12, blue))
    out.append(arrow_head((dx, y0), (0, 1), 12, blue))
    out.append(lettering('ALTURA', dx + 12, (yt + y0) / 2 - 6, 12, blue))

    # The three steps.
    sx, sh = 436, 14
    steps = [['1- ELIJA TIPO Y POSICION DEL PERFIL'],
             ['2- INGRESE SU ALTURA EN CM'],
             ['3- INGRESE LAS COORDENADAS X,Y', '    DEL VERTICE INFERIOR IZQUIERDO']]
    top = 100
    for lines in steps:
        for line in lines:
            out.append(lettering(line, sx, top, sh, ink))
            top += 28
        top += 24

    # The note on angles, boxed, with a small angle whose right-angle corner is marked.
    bx0, by0, bx1, by1 = 434, 446, 822, 590
    out.append('  <rect x="%d" y="%d" width="%d" height="%d" fill="#FFFFFF" stroke="%s" '
               'stroke-width="2.5"/>' % (bx0, by0, bx1 - bx0, by1 - by0, red))
    note = ['EN ANGULOS SE INGRESAN', 'LAS COORDENADAS DEL', 'VERTICE DEL ANGULO', 'RECTO']
    top = by0 + 18
    for line in note:
        out.append(lettering(line, bx0 + 16, top, 13, red))
        top += 30
    cx, cy, leg, t = 742, 568, 96, 12
    angle = [(cx, cy), (cx + leg * 0.7, cy), (cx + leg * 0.7, cy - t), (cx + t, cy - t),
             (cx + t, cy - leg), (cx, cy - leg)]
    out.append('  <polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>'
               % (' '.join('%.1f,%.1f' % p for p in angle), '#A6EC9D', ink))
    out.append('  <circle cx="%d" cy="%d" r="5.5" fill="%s"/>' % (cx, cy, red))

    out.append('</svg>')
    return '\n'.join(out) + '\n'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = (sys.argv[1] if len(sys.argv) > 1
              else os.path.join(here, '..', 'resources', 'pictures', 'about_example.svg'))
    with open(target, 'w', encoding='utf-8', newline='\n') as f:
        f.write(example_picture())


if __name__ == '__main__':
    main()
