#!/usr/bin/python3
"""Makes the two words of the studio's intro logo, "Kiv" and "Games", as pictures in the game's font
(Comic Neue Bold): the letters' own outlines turned into SVG paths, so the game's SVG loader draws them
without any font. Writes assets/ui/logoKiv.svg and assets/ui/logoGames.svg (100 px = 1 world unit).

    /usr/bin/python3 scripts/make_logo_words.py     # needs python3-fonttools and fonts-comic-neue
"""
import os
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUTLINE = "#4a2614"

WORDS = [
    # id, text, letter height in px, fill top, fill bottom, outline
    ("logoKiv", "Kiv", 210, "#b7e35a", "#5fa52b", "#2f5a14"),
    ("logoGames", "Games", 170, "#ffd36b", "#f08a24", "#7a3a0e"),
]
STROKE = 16
PAD = 24


def word_path(font, text, height):
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = height / font["OS/2"].sCapHeight
    pen = SVGPathPen(glyphs)
    bounds = BoundsPen(glyphs)
    x = 0.0
    for ch in text:
        name = cmap[ord(ch)]
        # Font units grow upwards, SVG pixels downwards.
        t = (scale, 0, 0, -scale, x * scale, 0)
        glyphs[name].draw(TransformPen(pen, t))
        glyphs[name].draw(TransformPen(bounds, t))
        x += glyphs[name].width - 20  # a touch tighter than the font's spacing, as logos are
    return pen.getCommands(), bounds.bounds


def make(font, wid, text, height, top, bottom, outline):
    d, (x0, y0, x1, y1) = word_path(font, text, height)
    w = int(x1 - x0 + 2 * PAD)
    h = int(y1 - y0 + 2 * PAD + 10)
    tx, ty = PAD - x0, PAD - y0
    g = ("<linearGradient id=\"f\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
         "<stop offset=\"0%\" stop-color=\"{}\"/><stop offset=\"100%\" stop-color=\"{}\"/></linearGradient>"
         ).format(top, bottom)
    parts = [
        # soft shadow, outline, fill, and a light rim along the top of the letters
        '<g transform="translate({:.1f},{:.1f})"><path d="{}" fill="{}" fill-opacity="0.22" stroke="{}" '
        'stroke-opacity="0.22" stroke-width="{}" stroke-linejoin="round"/></g>'.format(tx, ty + 9, d, OUTLINE, OUTLINE, STROKE),
        '<g transform="translate({:.1f},{:.1f})"><path d="{}" fill="{}" stroke="{}" stroke-width="{}" '
        'stroke-linejoin="round"/></g>'.format(tx, ty, d, outline, outline, STROKE),
        '<g transform="translate({:.1f},{:.1f})"><path d="{}" fill="url(#f)"/></g>'.format(tx, ty, d),
        '<g transform="translate({:.1f},{:.1f})"><path d="{}" fill="#ffffff" fill-opacity="0.28"/></g>'.format(tx - 2, ty - 4, d),
        '<g transform="translate({:.1f},{:.1f})"><path d="{}" fill="url(#f)"/></g>'.format(tx, ty + 3, d),
    ]
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
           "<defs>{g}</defs>{body}</svg>\n").format(w=w, h=h, g=g, body="".join(parts))
    out = os.path.join(ROOT, "assets", "ui", wid + ".svg")
    with open(out, "w") as f:
        f.write(svg)
    print("%s: %d x %d" % (out, w, h))


def main():
    if not os.path.exists(FONT):
        sys.exit("make_logo_words: no %s (install fonts-comic-neue)" % FONT)
    font = TTFont(FONT)
    for spec in WORDS:
        make(font, *spec)


if __name__ == "__main__":
    main()
