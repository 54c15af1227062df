#!/usr/bin/python3
"""Writes the screens' mark-glyph font from the outline table of the printer.

    mark_glyph_font.py <src/print/mark_glyphs.txt> <output .ttf>

The font holds the eight private-use glyphs U+E6DB to U+E6E2 and nothing else. Its timestamps are fixed,
so the same table always gives the same file.
"""
import sys

try:
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen
except ImportError:
    sys.exit("mark_glyph_font.py: fontTools is missing (Debian package python3-fonttools, scripts/deps.sh)")

UNITS_PER_EM, ASCENT, DESCENT = 1000, 880, 120
# 2024-01-01 in seconds since 1904-01-01, the epoch of the font's head table.
FIXED_TIME = 3786825600


def read_table(path):
    ring, glyphs = [], {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, _, path_text = line.partition(" ")
            tokens = path_text.split()
            if key == "ring":
                ring = tokens
            else:
                glyphs[int(key, 16)] = tokens
    return ring, glyphs


def draw(pen, tokens):
    i, open_contour = 0, False
    while i < len(tokens):
        op = tokens[i]
        if op == "M":
            pen.moveTo((int(tokens[i + 1]), int(tokens[i + 2])))
            i, open_contour = i + 3, True
        elif op == "L":
            pen.lineTo((int(tokens[i + 1]), int(tokens[i + 2])))
            i += 3
        elif op == "Q":
            pen.qCurveTo((int(tokens[i + 1]), int(tokens[i + 2])), (int(tokens[i + 3]), int(tokens[i + 4])))
            i += 5
        elif op == "Z":
            pen.closePath()
            i, open_contour = i + 1, False
        else:
            sys.exit("mark_glyph_font.py: unknown path command %r" % op)
    if open_contour:
        sys.exit("mark_glyph_font.py: a contour is not closed")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ring, glyphs = read_table(sys.argv[1])
    if sorted(glyphs) != list(range(0xE6DB, 0xE6E3)) or not ring:
        sys.exit("mark_glyph_font.py: the table must hold the ring and U+E6DB to U+E6E2")
    order = [".notdef"] + ["uni%04X" % c for c in sorted(glyphs)]
    outlines = {".notdef": TTGlyphPen(None).glyph()}
    for code in sorted(glyphs):
        pen = TTGlyphPen(None)
        draw(pen, ring + glyphs[code])
        outlines["uni%04X" % code] = pen.glyph()

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({code: "uni%04X" % code for code in glyphs})
    fb.setupGlyf(outlines)
    # The left side bearing is each outline's left edge, so the outline stands where the table puts it.
    glyf = fb.font["glyf"]
    metrics = {}
    for name in order:
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        metrics[name] = (UNITS_PER_EM if name != ".notdef" else 500, getattr(glyph, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({"familyName": "Lumesta Marks", "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT)
    fb.setupPost()
    fb.setupHead(created=FIXED_TIME, modified=FIXED_TIME)
    fb.font["head"].created = FIXED_TIME
    fb.font["head"].modified = FIXED_TIME
    fb.save(sys.argv[2])


if __name__ == "__main__":
    main()
