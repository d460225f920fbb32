"""Kitchen pictures of the five pages: bowl, dough, whisk, basic ingredients,
shaped pizza layers, cut outlines, stove and pan, brush, grater, oven, peel."""
import math
import random

import shapes
from svgkit import (Svg, blob, circle, curve, ellipse, group, highlight, ink, lighten, darken,
                    line, mix, path, poly_d, rect, ring_d, round_fill, save, shaded_fill, shadow,
                    smooth_d, star_pts, wobbly, blob_d, fmt, offset, resample)

# light, slightly warm greys for pictures that the game tints by multiplying
TINT_HI, TINT_MID, TINT_LO, TINT_INK = "#ffffff", "#f7f3ee", "#e4ddd5", "#b3a89c"
DOUGH = "#f4dcae"
BOWL = "#5fb8e6"
WOOD = "#d99a5b"
METAL = "#b9c3cc"


def tint_fill(s):
    return s.rad([(0, TINT_HI), (0.6, TINT_MID), (1, TINT_LO)], fx=0.38, fy=0.32, r=0.62)


# ================================================================== mixing page

BOWL_C = 390  # centre of the 780 px bowl pictures
IN_R = 300    # radius of the bowl's inside


def bowl_back():
    s = Svg(780, 780)
    c = BOWL_C
    shadow(s, c, c + 30, 380, 360, 0.25)
    circle(s, c, c + 18, 360, shaded_fill(s, BOWL, 0.1, 0.3), ink(BOWL), 8)
    circle(s, c, c, 352, s.lin([(0, lighten(BOWL, 0.35)), (1, BOWL)]), ink(BOWL), 8)
    # the inside: bright in the middle, shaded towards the far wall
    circle(s, c, c, IN_R, s.rad([(0, "#fffaf2"), (0.7, "#f3ebdd"), (1, "#d9cdb8")], cy=0.56, r=0.55),
           ink("#d9cdb8", 0.3), 5)
    ellipse(s, c, c - 120, 220, 130, "#c9b99f", opacity=0.18)
    save(s, "mixing/bowlBack",
         "the mixing bowl seen from above, back layer (drawn under the dough); bowlFront and all in-bowl "
         "pictures share its centre")


def bowl_front():
    s = Svg(780, 780)
    c = BOWL_C
    path(s, ring_d(c, c, 352, IN_R), s.lin([(0, lighten(BOWL, 0.45)), (1, lighten(BOWL, 0.05))]),
         ink(BOWL), 7, fill_rule="evenodd")
    circle(s, c, c, IN_R + 4, "none", darken(BOWL, 0.15), 6, opacity=0.6)
    for i in range(24):
        a = 2 * math.pi * i / 24
        circle(s, c + math.cos(a) * 327, c + math.sin(a) * 327, 7, "#ffffff", opacity=0.75)
    curve(s, "M%s %s A338 338 0 0 1 %s %s" % (c - 300, c - 150, c - 60, c - 332), "#ffffff", 12, opacity=0.55)
    save(s, "mixing/bowlFront", "the bowl's rim, drawn over the dough so that its edge sits inside the bowl")


def flour_bag():
    s = Svg(260, 300)
    shadow(s, 130, 284, 110, 14)
    paper = "#f3e3c3"
    d = "M40 70 L56 30 L204 30 L220 70 L232 270 C232 282 224 288 212 288 L48 288 C36 288 28 282 28 270Z"
    path(s, d, s.lin([(0, "#fbf1dc"), (1, "#e6d0a8")], 0, 0, 1, 0), ink(paper, 0.5), 7)
    path(s, "M56 30 L80 8 L100 30 L124 6 L146 30 L168 8 L188 30 L204 30 L56 30Z", "#fbf1dc", ink(paper, 0.5), 6)
    # open top with flour heaped inside
    path(s, "M54 36 C80 12 180 12 206 36 C180 52 80 52 54 36Z", "#ffffff", ink(paper, 0.4), 4)
    # label with a wheat ear
    circle(s, 130, 170, 66, "#6fb8e6", ink("#6fb8e6"), 5)
    curve(s, "M130 226 L130 126", "#f6c443", 8)
    for i, y in enumerate((130, 152, 174, 196)):
        for side in (-1, 1):
            group(s, 130, y, 1.0, side * 35)
            ellipse(s, side * 14, 0, 16, 8, "#f6c443", ink("#f6c443", 0.4), 3)
            s.close()
    ellipse(s, 130, 118, 8, 14, "#f6c443", ink("#f6c443", 0.4), 3)
    circle(s, 190, 60, 6, "#ffffff", opacity=0.9)
    circle(s, 70, 64, 4, "#ffffff", opacity=0.9)
    save(s, "mixing/flour", "a bag of flour on the table; tapped, it goes into the bowl")


def water_jug():
    s = Svg(260, 300)
    shadow(s, 130, 284, 100, 14)
    glass = "#bfe6f7"
    path(s, "M196 90 C250 96 250 200 196 210", "none", ink(glass, 0.45), 22)
    path(s, "M196 90 C250 96 250 200 196 210", "none", "#e3f5fd", 10)
    d = "M50 40 L30 24 L84 36 L200 36 C206 120 212 200 206 260 C204 278 192 286 176 286 L74 286 C58 286 46 278 44 260 C38 200 44 120 50 40Z"
    path(s, d, "#e9f7fd", ink(glass, 0.5), 7, opacity=0.95)
    path(s, "M48 110 C100 124 150 96 203 110 L206 260 C204 276 192 282 176 282 L74 282 C58 282 48 276 46 260Z",
         s.lin([(0, "#7fcdf3"), (1, "#3aa5e2")]), ink("#3aa5e2", 0.3), 4, opacity=0.9)
    curve(s, "M70 70 L66 240", "#ffffff", 12, opacity=0.6)
    for x, y, r in ((120, 180, 8), (150, 220, 6), (100, 240, 5)):
        circle(s, x, y, r, "#ffffff", opacity=0.6)
    save(s, "mixing/water", "a jug of water on the table; tapped, it goes into the bowl")


def oil_bottle():
    s = Svg(180, 320)
    shadow(s, 90, 306, 70, 12)
    oil = "#f2c230"
    rect(s, 70, 14, 40, 30, 8, "#5aa83b", ink("#5aa83b"), 5)
    d = "M72 44 L108 44 L110 90 C146 110 150 140 150 170 L150 280 C150 296 140 302 126 302 L54 302 C40 302 30 296 30 280 L30 170 C30 140 34 110 70 90Z"
    path(s, d, s.lin([(0, "#fff5c8"), (0.3, "#f7d65a"), (1, "#e2a41c")], 0, 0, 1, 0), ink(oil, 0.5), 7)
    rect(s, 44, 178, 92, 80, 16, "#fffaf0", ink(oil, 0.4), 4)
    ellipse(s, 90, 216, 20, 14, "#6f8f2a", ink("#6f8f2a"), 3)
    curve(s, "M90 204 Q104 190 118 196", "#5aa83b", 5)
    curve(s, "M50 120 L46 290", "#ffffff", 10, opacity=0.5)
    save(s, "mixing/oil", "a bottle of oil on the table; tapped, it goes into the bowl")


def salt_shaker():
    s = Svg(180, 240)
    shadow(s, 90, 226, 66, 11)
    cap = "#e85d4f"
    path(s, "M40 70 C40 24 140 24 140 70Z", shaded_fill(s, cap, 0.3, 0.15), ink(cap), 6)
    for x, y in ((72, 46), (90, 40), (108, 46), (82, 58), (100, 58)):
        circle(s, x, y, 4.5, darken(cap, 0.45))
    rect(s, 34, 66, 112, 18, 8, "#d8dde2", ink(METAL, 0.5), 5)
    d = "M40 84 L140 84 C152 130 152 180 144 206 C140 216 132 220 120 220 L60 220 C48 220 40 216 36 206 C28 180 28 130 40 84Z"
    path(s, d, s.lin([(0, "#ffffff"), (1, "#e6edf3")], 0, 0, 1, 0), ink("#c7d3dd", 0.5), 6)
    path(s, "M38 130 C70 138 110 138 146 130 L148 206 C144 216 132 220 120 220 L60 220 C48 220 40 216 34 206Z",
         "#ffffff", ink("#c7d3dd", 0.4), 3)
    rnd = random.Random(2)
    for _ in range(14):
        x, y = rnd.uniform(50, 130), rnd.uniform(146, 206)
        rect(s, x, y, 6, 6, 1.5, "#dfe8f0", "#b9c7d3", 1.5, transform="rotate(%d %s %s)" % (rnd.randint(0, 80), fmt(x), fmt(y)))
    curve(s, "M52 100 L50 196", "#ffffff", 9, opacity=0.7)
    save(s, "mixing/salt", "a salt shaker on the table; tapped, it goes into the bowl")


def in_bowl_flour():
    s = Svg(600, 600)
    d = blob_d(300, 300, 170, 150, 14, 0.1, seed=5)
    path(s, d, s.rad([(0, "#ffffff"), (0.7, "#fbf8f2"), (1, "#e9e2d6")], fx=0.4, fy=0.35), "#d8cfc0", 5)
    path(s, blob_d(290, 282, 90, 70, 10, 0.12, seed=7), "#ffffff", opacity=0.9)
    for x, y, r in ((190, 200, 22), (420, 250, 18), (360, 420, 20), (220, 400, 16)):
        circle(s, x, y, r, "#ffffff", "#e2dacd", 3)
    save(s, "mixing/flourInBowl", "flour heaped in the bowl (same frame and position as the bowl's inside)")


def in_bowl_water():
    s = Svg(600, 600)
    d = blob_d(210, 380, 130, 100, 12, 0.1, seed=9)
    path(s, d, s.lin([(0, "#9fdcf7"), (1, "#5ab7e8")]), "#4aa3d8", 5, opacity=0.75)
    curve(s, "M130 350 Q170 320 220 330", "#ffffff", 10, opacity=0.7)
    circle(s, 260, 420, 10, "#ffffff", opacity=0.6)
    save(s, "mixing/waterInBowl", "a puddle of water in the bowl, lower left (same frame as the bowl's inside)")


def in_bowl_oil():
    s = Svg(600, 600)
    for x, y, rx, ry, seed in ((420, 330, 70, 54, 3), (470, 240, 34, 28, 4), (380, 430, 30, 24, 6)):
        path(s, blob_d(x, y, rx, ry, 10, 0.1, seed), s.rad([(0, "#ffe680"), (1, "#f0b526")], fx=0.35, fy=0.3),
             "#d99b1c", 4, opacity=0.85)
        highlight(s, x - rx * 0.35, y - ry * 0.35, rx * 0.3, ry * 0.18, -30, 0.7)
    save(s, "mixing/oilInBowl", "drops of oil in the bowl, right (same frame as the bowl's inside)")


def in_bowl_salt():
    s = Svg(600, 600)
    rnd = random.Random(8)
    for _ in range(40):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(0, 90)
        x, y = 300 + math.cos(a) * r * 1.5, 150 + math.sin(a) * r * 0.8
        rect(s, x, y, 18, 18, 4, "#ffffff", "#9fb0c2", 3,
             transform="rotate(%d %s %s)" % (rnd.randint(0, 90), fmt(x + 6), fmt(y + 6)))
    save(s, "mixing/saltInBowl", "salt crystals in the bowl, top (same frame as the bowl's inside)")


def dough_lumps(s, rnd, n, cx, cy, spread, rmin, rmax, colour, outline_):
    for _ in range(n):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(0, spread)
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        rr = rnd.uniform(rmin, rmax)
        path(s, blob_d(x, y, rr, rr * 0.85, 8, 0.15, rnd.randint(0, 999), rnd.uniform(0, 3)),
             s.rad([(0, lighten(colour, 0.5)), (1, colour)], fx=0.35, fy=0.3), outline_, 4)


def first_stir(step):
    """The dough of the first stirring, from loose flour and water to a rough ball."""
    s = Svg(600, 600)
    rnd = random.Random(10 + step)
    c = 300
    if step == 1:
        path(s, blob_d(c, c, 250, 240, 16, 0.08, 3), s.rad([(0, "#fbf5ea"), (1, "#eadcc4")]), "#d6c4a4", 5)
        for x, y, rx, ry in ((220, 360, 80, 50), (380, 250, 60, 40), (330, 400, 40, 28)):
            path(s, blob_d(x, y, rx, ry, 10, 0.12, x), "#bfe3f2", "#93c9e0", 3, opacity=0.8)
        for x, y in ((400, 330), (250, 230)):
            circle(s, x, y, 22, "#f6d25a", "#d9a928", 3, opacity=0.85)
        dough_lumps(s, rnd, 10, c, c, 200, 14, 26, "#fffaf0", "#d9cbb3")
        curve(s, "M160 300 C200 200 360 180 430 260", "#ffffff", 14, opacity=0.6)
    elif step == 2:
        path(s, blob_d(c, c, 240, 230, 16, 0.08, 4), s.rad([(0, "#f8eedc"), (1, "#e8d5b3")]), "#d3bd96", 5)
        dough_lumps(s, rnd, 26, c, c, 190, 22, 40, DOUGH, ink(DOUGH, 0.3))
        dough_lumps(s, rnd, 10, c, c, 210, 8, 14, "#fffaf0", "#d9cbb3")
    elif step == 3:
        path(s, blob_d(c, c, 230, 220, 16, 0.08, 5), s.rad([(0, "#f8eedc"), (1, "#e8d5b3")]), "#d3bd96", 5)
        path(s, blob_d(c, c, 175, 160, 12, 0.16, 21), round_fill(s, DOUGH, 0.4, 0.12), ink(DOUGH, 0.35), 6)
        dough_lumps(s, rnd, 9, c, c, 200, 22, 36, DOUGH, ink(DOUGH, 0.3))
        for k in range(3):
            a = rnd.uniform(0, 6.28)
            curve(s, "M%s %s q20 -10 40 4" % (fmt(c + math.cos(a) * 80), fmt(c + math.sin(a) * 80)),
                  ink(DOUGH, 0.3), 4, opacity=0.6)
    else:
        path(s, blob_d(c, c, 200, 190, 14, 0.05, 6), "#f3e6cf", "#dccaa8", 4, opacity=0.6)
        path(s, blob_d(c, c, 178, 168, 12, 0.07, 22), round_fill(s, DOUGH, 0.45, 0.12), ink(DOUGH, 0.35), 6)
        for a in (0.6, 2.4, 4.2):
            x, y = c + math.cos(a) * 90, c + math.sin(a) * 90
            curve(s, "M%s %s q26 -14 52 2" % (fmt(x), fmt(y)), ink(DOUGH, 0.25), 5, opacity=0.5)
        highlight(s, c - 70, c - 70, 60, 30, -35, 0.45)
        dough_lumps(s, rnd, 4, c, c, 210, 12, 18, DOUGH, ink(DOUGH, 0.3))
    save(s, "mixing/doughFirst_%d" % step,
         "dough of the first stirring, look %d of 4 (turns while stirred; same frame as the bowl's inside)" % step)


def second_stir(step):
    """The dough of the second stirring, rough to smooth; light so that a tint colours it."""
    s = Svg(600, 600)
    c = 300
    amp = (0.12, 0.08, 0.045, 0.02)[step - 1]
    path(s, blob_d(c, c, 190, 182, 14, amp, 30 + step), tint_fill(s), TINT_INK, 6)
    rnd = random.Random(40 + step)
    creases = (5, 3, 2, 0)[step - 1]
    for _ in range(creases):
        a = rnd.uniform(0, 6.28)
        r = rnd.uniform(40, 120)
        curve(s, "M%s %s q24 -12 48 2" % (fmt(c + math.cos(a) * r), fmt(c + math.sin(a) * r)),
              TINT_INK, 5, opacity=0.55)
    lumps = (6, 3, 0, 0)[step - 1]
    for _ in range(lumps):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(120, 170)
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        path(s, blob_d(x, y, 30, 24, 8, 0.15, rnd.randint(0, 99)), tint_fill(s), TINT_INK, 4)
    highlight(s, c - 70, c - 74, 70 + step * 6, 30 + step * 4, -35, 0.5 + step * 0.08)
    if step == 4:
        highlight(s, c + 80, c + 60, 18, 10, -35, 0.6)
    save(s, "mixing/doughSecond_%d" % step,
         "dough of the second stirring, look %d of 4, rough to smooth; drawn light for the dough tint "
         "(look 1 is not shown by the game)" % step)


def dough_front():
    s = Svg(780, 780)
    c = BOWL_C
    # the near edge of the dough ball, drawn over the whisk so that the whisk looks stuck in the dough
    d = ("M%d %d A196 196 0 0 0 %d %d C%d %d %d %d %d %dZ"
         % (c - 176, c + 86, c + 176, c + 86, c + 110, c + 130, c - 110, c + 130, c - 176, c + 86))
    path(s, d, s.lin([(0, TINT_MID), (1, TINT_LO)]), TINT_INK, 5)
    curve(s, "M%d %d Q%d %d %d %d" % (c - 110, c + 150, c, c + 176, c + 110, c + 150), "#ffffff", 8, opacity=0.7)
    save(s, "mixing/doughFront",
         "the near edge of the dough, drawn over the whisk from the second stirring on; light for the tint; "
         "same centre as the bowl")


def whisk():
    s = Svg(240, 580)
    cx = 120
    handle = "#e85d4f"
    # wire loops
    for w in (92, 62, 30):
        path(s, "M%s 330 C%s 210 %s 40 %s 34 C%s 40 %s 210 %s 330"
             % (cx - 14, cx - w - 20, cx - w, cx, cx + w, cx + w + 20, cx + 14),
             "none", ink(METAL, 0.5), 11)
        path(s, "M%s 330 C%s 210 %s 40 %s 34 C%s 40 %s 210 %s 330"
             % (cx - 14, cx - w - 20, cx - w, cx, cx + w, cx + w + 20, cx + 14),
             "none", "#e8edf1", 5)
    curve(s, "M%s 40 L%s 330" % (cx, cx), "#e8edf1", 5)
    rect(s, cx - 26, 318, 52, 40, 10, s.lin([(0, "#eef2f5"), (1, METAL)], 0, 0, 1, 0), ink(METAL), 5)
    rect(s, cx - 30, 354, 60, 210, 30, s.lin([(0, lighten(handle, 0.3)), (1, darken(handle, 0.1))], 0, 0, 1, 0),
         ink(handle), 6)
    circle(s, cx, 530, 10, darken(handle, 0.3))
    curve(s, "M%s 376 L%s 500" % (cx - 14, cx - 14), "#ffffff", 8, opacity=0.45)
    save(s, "mixing/whisk", "the whisk that stirs the dough (the stirrer's tool)")


def make_mixing():
    bowl_back()
    bowl_front()
    flour_bag()
    water_jug()
    oil_bottle()
    salt_shaker()
    in_bowl_flour()
    in_bowl_water()
    in_bowl_oil()
    in_bowl_salt()
    for i in range(1, 5):
        first_stir(i)
        second_stir(i)
    dough_front()
    whisk()


# ================================================================== shaping page

SHAPE_C = 420
RIM = 64


def shape_main(sid):
    s = Svg(840, 840)
    out = shapes.moved(shapes.outline(sid), SHAPE_C, SHAPE_C)
    path(s, poly_d(out, tol=0.4), s.rad([(0, TINT_HI), (0.75, TINT_MID), (1, TINT_LO)], fx=0.4, fy=0.35, r=0.6),
         TINT_INK, 8)
    rnd = random.Random(len(sid))
    inner = shapes.inset(sid, RIM + 40)
    for _ in range(14):
        x, y = inner[rnd.randrange(len(inner))]
        k = rnd.uniform(0.1, 0.9)
        circle(s, SHAPE_C + x * k, SHAPE_C + y * k, rnd.uniform(5, 10), TINT_LO, opacity=0.6)
    save(s, "shapes/%s_main" % sid, "the shaped pizza's body (%s); light, tinted with the dough colour" % sid)


def shape_outside(sid):
    s = Svg(840, 840)
    pts = shapes.moved(shapes.inset(sid, 10), SHAPE_C, SHAPE_C)
    path(s, "M0 0 H840 V840 H0 Z " + poly_d(pts, tol=0.4), "#000000", fill_rule="evenodd")
    save(s, "shapes/%s_outside" % sid,
         "everything around the shaped pizza (%s), just inside its edge: a mask that keeps the cut lines on "
         "the pizza" % sid)


def shape_sauce(sid):
    s = Svg(840, 840)
    pts = shapes.moved(shapes.inset(sid, RIM), SHAPE_C, SHAPE_C)
    path(s, poly_d(pts, tol=0.4), s.rad([(0, TINT_HI), (0.8, "#fbf8f4"), (1, TINT_LO)], fx=0.42, fy=0.38, r=0.6),
         "#d8cfc4", 5)
    inner = shapes.inset(sid, RIM + 60)
    rnd = random.Random(3 + len(sid))
    for _ in range(7):
        x, y = inner[rnd.randrange(len(inner))]
        k = rnd.uniform(0.2, 0.85)
        ellipse(s, SHAPE_C + x * k, SHAPE_C + y * k, rnd.uniform(14, 30), rnd.uniform(6, 10), "#ffffff", opacity=0.8,
                transform="rotate(-30 %s %s)" % (fmt(SHAPE_C + x * k), fmt(SHAPE_C + y * k)))
    save(s, "shapes/%s_sauce" % sid,
         "the sauce area inside the rim (%s); light, tinted with the dough colour, with the sauce colour once "
         "baked; also the paint mask's shape" % sid)


def shape_front(sid):
    s = Svg(840, 840)
    out = shapes.moved(shapes.outline(sid), SHAPE_C, SHAPE_C)
    inn = shapes.moved(shapes.inset(sid, RIM), SHAPE_C, SHAPE_C)
    crust = "#fcefd8"
    path(s, poly_d(out, tol=0.4) + poly_d(inn[::-1], tol=0.4),
         s.rad([(0, "#fffaf2"), (0.8, crust), (1, "#ead3ad")], fx=0.4, fy=0.35, r=0.6), "#c9ab80", 8,
         fill_rule="evenodd")
    mid = shapes.moved(shapes.inset(sid, RIM * 0.45), SHAPE_C, SHAPE_C)
    path(s, poly_d(mid, tol=0.4), "none", "#ffffff", 16, opacity=0.55, stroke_dasharray="46 30")
    path(s, poly_d(inn, tol=0.4), "none", "#d9be95", 6, opacity=0.8)
    save(s, "shapes/%s_front" % sid, "the puffy front rim of the pizza (%s), drawn over the sauce; light" % sid)


def shape_cheese(sid):
    s = Svg(840, 840)
    base = shapes.inset(sid, RIM + 10)
    n = len(base)
    rnd = random.Random(11 + len(sid))
    # a wavy, dripping edge: push the inset outline in and out along the shape
    ph = [rnd.uniform(0, 6.28) for _ in range(3)]
    wav = []
    cx = sum(p[0] for p in base) / n
    cy = sum(p[1] for p in base) / n
    for i, (x, y) in enumerate(base):
        t = 2 * math.pi * i / n
        w = 6 * math.sin(9 * t + ph[0]) + 3 * math.sin(23 * t + ph[1]) + 3 * math.sin(5 * t + ph[2])
        dx, dy = x - cx, y - cy
        L = math.hypot(dx, dy) or 1
        wav.append((SHAPE_C + x + dx / L * (w - 8), SHAPE_C + y + dy / L * (w - 8)))
    cheese = "#ffd04a"
    path(s, poly_d(wav, tol=0.4), s.rad([(0, "#fff1a6"), (0.6, cheese), (1, "#f4b22a")], fx=0.4, fy=0.35, r=0.6),
         "#dc9a22", 6)
    inner = shapes.inset(sid, RIM + 70)
    for _ in range(16):
        x, y = inner[rnd.randrange(len(inner))]
        k = rnd.uniform(0.05, 0.9)
        px, py = SHAPE_C + x * k, SHAPE_C + y * k
        r = rnd.uniform(8, 22)
        if rnd.random() < 0.45:
            path(s, blob_d(px, py, r, r * 0.8, 8, 0.2, rnd.randint(0, 99)), "#e8a23a", opacity=0.45)
        else:
            circle(s, px, py, r * 0.6, "#fff4b8", "#f0b935", 2.5, opacity=0.9)
    for _ in range(6):
        x, y = inner[rnd.randrange(len(inner))]
        k = rnd.uniform(0.2, 0.8)
        px, py = SHAPE_C + x * k, SHAPE_C + y * k
        curve(s, "M%s %s q30 -16 60 -4" % (fmt(px), fmt(py)), "#ffffff", 7, opacity=0.55)
    save(s, "shapes/%s_cheese" % sid, "melted cheese of the %s pizza, shown once baked" % sid)


def shape_cut_outline(sid):
    s = Svg(840, 840)
    out = shapes.moved(shapes.outline(sid, 396), SHAPE_C, SHAPE_C)
    d = poly_d(out, tol=0.4)
    path(s, d, "#ffffff", opacity=0.14)
    path(s, d, "none", "#ffffff", 24, opacity=0.75)
    path(s, d, "none", "#8a5a35", 11, stroke_dasharray="30 22")
    save(s, "shapeOutlines/" + sid, "dashed outline of the %s shape, shown over the ball of dough" % sid)


def mini_pizza(s, sid, cx, cy, half):
    out = shapes.moved(shapes.outline(sid, half), cx, cy)
    inn = shapes.moved(shapes.inset(sid, half * 0.2, half), cx, cy)
    path(s, poly_d(out, tol=0.3), s.rad([(0, "#fff2d6"), (1, "#eac48c")], fx=0.4, fy=0.35), "#b98a52", 5)
    path(s, poly_d(inn, tol=0.3), s.rad([(0, "#f36a4c"), (1, "#d8392a")], fx=0.4, fy=0.35), "#b12f24", 3)
    rnd = random.Random(len(sid))
    core = shapes.inset(sid, half * 0.34, half)
    for _ in range(5):
        x, y = core[rnd.randrange(len(core))]
        k = rnd.uniform(0.1, 0.8)
        circle(s, cx + x * k, cy + y * k, half * 0.11, "#ffd54a", "#e2a52a", 2)


def shape_button(sid):
    s = Svg(200, 200)
    shadow(s, 100, 186, 76, 11, 0.25)
    base = "#ffb648"
    circle(s, 100, 96, 86, s.lin([(0, lighten(base, 0.35)), (1, darken(base, 0.05))]), ink(base), 7)
    circle(s, 100, 96, 74, "#fff6e4", ink(base, 0.3), 4)
    mini_pizza(s, sid, 100, 98, 54)
    curve(s, "M42 60 A70 70 0 0 1 84 28", "#ffffff", 8, opacity=0.6)
    save(s, "shaping/select_" + sid, "shape button for the %s pizza" % sid)


def select_tray():
    s = Svg(1000, 260)
    shadow(s, 500, 246, 470, 16, 0.25)
    rect(s, 12, 14, 976, 226, 60, s.lin([(0, "#f6c688"), (1, "#dd9b55")]), ink(WOOD), 8)
    rect(s, 34, 34, 932, 186, 46, "none", "#fbe0b4", 6, opacity=0.8)
    for y in (92, 150):
        curve(s, "M70 %d C300 %d 700 %d 930 %d" % (y, y - 10, y + 10, y), "#c98848", 4, opacity=0.35)
    save(s, "shaping/selectTray", "the tray that carries the four shape buttons (its height sets how far it slides)")


def dough_ball():
    s = Svg(460, 460)
    shadow(s, 230, 330, 190, 60, 0.2)
    path(s, blob_d(230, 226, 196, 184, 14, 0.03, 7), tint_fill(s), TINT_INK, 7)
    highlight(s, 160, 150, 70, 34, -35, 0.6)
    rnd = random.Random(5)
    for _ in range(9):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(30, 150)
        circle(s, 230 + math.cos(a) * r, 226 + math.sin(a) * r, rnd.uniform(3, 6), TINT_LO, opacity=0.8)
    save(s, "shaping/doughBall", "the ball of dough that is pressed flat; light, tinted with the dough colour")


def make_shaping():
    for sid in shapes.SHAPES:
        shape_main(sid)
        shape_outside(sid)
        shape_sauce(sid)
        shape_front(sid)
        shape_cheese(sid)
        shape_cut_outline(sid)
        shape_button(sid)
    select_tray()
    dough_ball()


# ================================================================== sauce page

def stove_picture(on):
    s = Svg(1000, 1000)
    c = 500
    shadow(s, c, 980, 470, 26, 0.3)
    enamel = "#fbf3e6"
    rect(s, 16, 16, 968, 960, 96, s.lin([(0, "#fffaf2"), (1, "#eadfcb")]), ink(enamel, 0.55), 8)
    rect(s, 36, 36, 928, 920, 80, "none", "#e8604f", 10)
    rect(s, 70, 70, 860, 860, 64, s.lin([(0, "#4b4650"), (1, "#2e2a32")]), "#221f25", 6)
    path(s, "M110 300 L300 110 L420 110 L110 420Z", "#ffffff", opacity=0.06)
    circle(s, c, c, 388, "#2a262d", "#59535e", 6)
    rings = (318, 236, 154)
    if on:
        circle(s, c, c, 360, s.rad([(0, "#ff9a3a", 0.0), (0.6, "#ff7a2a", 0.35), (0.85, "#ff5a1f", 0.55),
                                    (1, "#ff5a1f", 0)]))
    for r in rings:
        if on:
            circle(s, c, c, r, "none", "#ff5b26", 22)
            circle(s, c, c, r, "none", "#ffc061", 8)
        else:
            circle(s, c, c, r, "none", "#1f1c22", 22)
            circle(s, c, c, r, "none", "#5d5763", 8)
    circle(s, c, c, 64, s.rad([(0, "#d7dde2"), (1, "#7d858e")], fx=0.4, fy=0.35), "#4c4f55", 5)
    # socket of the knob, bottom right (the knob pictures go at +3.6, -3.6 units)
    circle(s, 860, 860, 66, "#dcdfe3", "#8a8f96", 6)
    save(s, "sauce/stove" + ("On" if on else ""),
         "the stove seen from above, %s; the pan sits on the burner at the picture's centre" %
         ("switched on: the burner glows" if on else "switched off"))


def stove_light():
    s = Svg(800, 800)
    c = 400
    circle(s, c, c, 396, s.rad([(0, "#ff8a30", 0.0), (0.55, "#ff7a2a", 0.3), (0.8, "#ff5a1f", 0.55),
                                (0.92, "#ff7a2a", 0.3), (1, "#ff7a2a", 0)]))
    for r in (318, 236, 154):
        circle(s, c, c, r, "none", "#ff5b26", 22, opacity=0.9)
        circle(s, c, c, r, "none", "#ffd27a", 8)
    save(s, "sauce/stoveLight", "the glowing burner rings, faded in over the stove when it is on (same centre)")


def knob(on):
    s = Svg(140, 140)
    circle(s, 70, 74, 58, "#8a8f96", opacity=0.5)
    circle(s, 70, 70, 56, s.rad([(0, "#ffffff"), (1, "#d5d9de")], fx=0.4, fy=0.35), "#8a8f96", 6)
    group(s, 70, 70, 1.0, 90 if on else 0)
    rect(s, -12, -50, 24, 100, 12, s.lin([(0, "#f0f2f4"), (1, "#b9c0c7")], 0, 0, 1, 0), "#7c838b", 5)
    circle(s, 0, -34, 7, "#ff6b3d" if on else "#9aa1a8")
    s.close()
    save(s, "sauce/knob" + ("On" if on else "Off"),
         "the stove's knob, %s (put at +3.6, -3.6 units from the stove's centre)" % ("on" if on else "off"))


PAN_W, PAN_H = 1300, 760


def pan():
    s = Svg(PAN_W, PAN_H)
    cx, cy = 650, 380
    shadow(s, cx + 20, cy + 30, 370, 350, 0.3)
    rect(s, 960, 352, 60, 56, 14, s.lin([(0, "#e6eaee"), (1, "#9aa3ad")]), "#6d747c", 5)
    rect(s, 1000, 340, 286, 80, 40, s.lin([(0, "#a86a3a"), (1, "#7c4a26")]), "#5a3318", 6)
    circle(s, 1240, 380, 14, "#5a3318")
    curve(s, "M1030 360 L1200 360", "#ffffff", 8, opacity=0.25)
    red = "#e2483d"
    circle(s, cx, cy, 362, s.lin([(0, lighten(red, 0.2)), (1, darken(red, 0.2))]), ink(red), 8)
    circle(s, cx, cy, 340, "none", lighten(red, 0.35), 10)
    circle(s, cx, cy, 312, s.rad([(0, "#dfe3e7"), (0.75, "#c3cad1"), (1, "#8d96a0")], fx=0.45, fy=0.4),
           "#6d747c", 6)
    curve(s, "M%s %s A340 340 0 0 1 %s %s" % (cx - 300, cy - 160, cx - 80, cy - 330), "#ffffff", 12, opacity=0.5)
    save(s, "sauce/pan",
         "the pan seen from above, handle to the right; the pan's middle is the picture's centre")


def pan_water():
    s = Svg(620, 620)
    c = 310
    circle(s, c, c, 306, s.lin([(0, "#a6e1f8"), (1, "#4fb1e4")]), opacity=0.62)
    for r, a0, a1 in ((230, 200, 250), (160, 20, 80), (90, 210, 260)):
        x0, y0 = c + r * math.cos(math.radians(a0)), c + r * math.sin(math.radians(a0))
        x1, y1 = c + r * math.cos(math.radians(a1)), c + r * math.sin(math.radians(a1))
        curve(s, "M%s %s A%s %s 0 0 1 %s %s" % (fmt(x0), fmt(y0), r, r, fmt(x1), fmt(y1)), "#ffffff", 10,
              opacity=0.6)
    for x, y, r in ((200, 420, 12), (420, 220, 9), (380, 450, 7)):
        circle(s, x, y, r, "#ffffff", opacity=0.55)
    save(s, "sauce/panWater", "the water in the pan, see-through so the ingredients show under it")


def sauce_surface():
    s = Svg(620, 620)
    c = 310
    circle(s, c, c, 306, s.rad([(0, TINT_HI), (0.8, TINT_MID), (1, TINT_LO)], fx=0.42, fy=0.38), TINT_INK, 5)
    spiral = []
    for i in range(120):
        t = i / 119
        a = t * 5.2 * math.pi
        r = 20 + t * 230
        spiral.append((c + r * math.cos(a), c + r * math.sin(a)))
    line(s, spiral, TINT_LO, 16, opacity=0.9)
    line(s, [(x - 6, y - 6) for x, y in spiral], "#ffffff", 7, opacity=0.9)
    for x, y in ((210, 200), (420, 380), (240, 430)):
        highlight(s, x, y, 26, 10, -30, 0.9)
    save(s, "sauce/sauceSurface", "the smooth sauce in the pan (turns while stirred); light, tinted with the sauce colour")


def spatula(dipped):
    s = Svg(200, 660)
    wood = "#e4a862" if not dipped else "#c98a4c"
    d = "M44 40 C44 20 60 14 100 14 C140 14 156 20 156 40 L156 220 C156 250 130 262 116 268 L112 640 C112 650 88 650 88 640 L84 268 C70 262 44 250 44 220Z"
    path(s, d, s.lin([(0, lighten(wood, 0.25)), (1, darken(wood, 0.08))], 0, 0, 1, 0), ink(wood, 0.5), 7)
    rect(s, 86, 60, 28, 120, 14, darken(wood, 0.2), ink(wood, 0.5), 4)
    curve(s, "M60 50 L60 200", "#ffffff", 8, opacity=0.35)
    circle(s, 100, 610, 8, ink(wood, 0.4))
    if dipped:
        water = "#9fdcf7"
        path(s, "M44 150 L156 150 L156 220 C156 250 130 262 116 268 L84 268 C70 262 44 250 44 220Z",
             water, "#5ab7e8", 4, opacity=0.55)
        for x, y, r in ((62, 250, 10), (140, 240, 8), (100, 288, 12)):
            path(s, "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ"
                 % (x, y - r * 2, x + r, y - r * 0.5, x + r, y + r, x, y + r,
                    x - r, y + r, x - r, y - r * 0.5, x, y - r * 2), "#bfe9fa", "#5ab7e8", 3)
        curve(s, "M70 160 L68 210", "#ffffff", 8, opacity=0.8)
    save(s, "sauce/spatula" + ("Dipped" if dipped else ""),
         "the wooden spatula that stirs the sauce" + (", wet from the pan's water (shown once it is over the pan)"
                                                      if dipped else ""))


def make_sauce():
    stove_picture(False)
    stove_picture(True)
    stove_light()
    knob(False)
    knob(True)
    pan()
    pan_water()
    sauce_surface()
    spatula(False)
    spatula(True)


# ================================================================== decorating page

def brush():
    s = Svg(220, 620)
    wood = "#e8604f"
    rect(s, 82, 16, 56, 330, 28, s.lin([(0, lighten(wood, 0.3)), (1, darken(wood, 0.1))], 0, 0, 1, 0), ink(wood), 6)
    circle(s, 110, 50, 11, "#ffffff", ink(wood), 4)
    curve(s, "M96 80 L96 320", "#ffffff", 7, opacity=0.4)
    rect(s, 66, 330, 88, 66, 14, s.lin([(0, "#f2f4f6"), (1, METAL)], 0, 0, 1, 0), ink(METAL), 6)
    curve(s, "M70 352 L150 352", ink(METAL, 0.3), 4)
    bristle = "#f6e4b8"
    d = "M62 392 L158 392 C168 470 176 540 160 588 C150 606 70 606 60 588 C44 540 52 470 62 392Z"
    path(s, d, s.lin([(0, "#fff6dc"), (1, "#e9cf92")], 0, 0, 1, 0), ink(bristle, 0.5), 6)
    for x in (80, 96, 112, 128, 144):
        curve(s, "M%s 404 Q%s 500 %s 590" % (x, x + (x - 110) * 0.1, x + (x - 110) * 0.2), "#d7b877", 3, opacity=0.8)
    save(s, "decorating/brush",
         "the pastry brush that paints the sauce (the paint tip picture goes at 0, -2.2 units from its centre)")


def brush_paint():
    s = Svg(170, 150)
    d = "M22 18 C60 28 110 28 148 18 C160 66 150 108 112 122 C100 126 96 132 92 140 C86 146 80 146 78 140 C74 132 70 126 58 122 C20 108 10 66 22 18Z"
    path(s, d, s.lin([(0, TINT_MID), (1, TINT_HI)], 0, 0, 1, 0), TINT_INK, 5)
    highlight(s, 54, 70, 10, 26, 0, 0.9)
    save(s, "decorating/brushPaint", "sauce on the brush's tip; light, tinted with the sauce colour")


def sauce_stamp():
    s = Svg(160, 160)
    g = s.rad([(0, "#ffffff", 1), (0.62, "#ffffff", 1), (0.85, "#ffffff", 0.55), (1, "#ffffff", 0)])
    path(s, blob_d(80, 80, 76, 74, 10, 0.05, 3), g)
    save(s, "decorating/sauceStamp", "one soft round blot of painted sauce; white, tinted with the sauce colour")


def grater():
    s = Svg(380, 800)
    plastic = "#ff9a3c"
    d = "M120 20 L260 20 C290 20 300 40 300 70 L300 200 L80 200 L80 70 C80 40 90 20 120 20Z"
    path(s, d, s.lin([(0, lighten(plastic, 0.3)), (1, darken(plastic, 0.05))]), ink(plastic), 7)
    rect(s, 146, 56, 88, 40, 20, "#fff3e3", ink(plastic, 0.4), 5)
    rect(s, 40, 180, 300, 600, 44, s.lin([(0, "#f1f4f6"), (0.5, "#cfd6dc"), (1, "#aab3bb")], 0, 0, 1, 0), "#6d747c", 7)
    rect(s, 62, 204, 256, 552, 30, "none", "#ffffff", 5, opacity=0.6)
    for r in range(10):
        for c in range(5):
            x = 90 + c * 50 + (25 if r % 2 else 0)
            if x > 300:
                continue
            y = 240 + r * 52
            path(s, "M%d %d q14 -18 28 0 q-14 8 -28 0Z" % (x - 14, y), "#596068")
            curve(s, "M%d %d q14 -18 28 0" % (x - 14, y), "#ffffff", 3, opacity=0.8)
    save(s, "decorating/grater", "the cheese grater (the cheese block goes at 0, -1.0 units from its centre)")


def cheese_block(grated):
    s = Svg(320, 240)
    cheese = "#ffcf3f"
    top = "M30 80 L90 24 L290 24 L290 60 L230 116 L30 116Z"
    if grated:
        front = "M30 80 L230 80 L230 150 C200 160 180 140 150 152 C120 164 90 142 60 156 C46 160 36 152 30 146Z"
    else:
        front = "M30 80 L230 80 L230 210 L30 210Z"
    side = "M230 80 L290 24 L290 150 L230 206Z" if not grated else "M230 80 L290 24 L290 110 L230 150Z"
    path(s, side, s.lin([(0, "#f4b22a"), (1, "#e29c1c")]), ink(cheese), 6)
    path(s, "M30 80 L90 24 L290 24 L230 80Z", s.lin([(0, "#fff0a0"), (1, "#ffdf6a")]), ink(cheese), 6)
    path(s, front, s.lin([(0, "#ffd95a"), (1, "#f8bf32")]), ink(cheese), 6)
    for x, y, r in ((70, 120, 14), (150, 104, 10), (190, 140, 16), (110, 176, 12), (260, 100, 10), (150, 54, 9)):
        if grated and y > 140:
            continue
        ellipse(s, x, y, r, r * 0.8, "#f0a828", ink(cheese, 0.3), 2)
    if grated:
        # fresh, paler scrapes along the rubbed edge and a few curls falling off
        for x in (52, 96, 140, 184):
            curve(s, "M%d 140 l18 -10" % x, "#fff3b0", 6, opacity=0.9)
        for x, y, rot in ((70, 196, -20), (140, 214, 15), (200, 192, 40)):
            group(s, x, y, 1.0, rot)
            curve(s, "M-20 0 q10 -14 20 0 q10 14 20 0", ink(cheese, 0.45), 12)
            curve(s, "M-20 0 q10 -14 20 0 q10 14 20 0", "#ffd54a", 7)
            s.close()
    save(s, "decorating/cheeseBlock" + ("Grated" if grated else ""),
         "the block of cheese on the grater" + (", half grated (once rubbing has begun)" if grated else ""))


def cheese_piece(i):
    s = Svg(90, 70)
    cheese = "#ffd04a"
    rnd = random.Random(i)
    pts = [(14 + k * 15, 35 + rnd.uniform(-14, 14)) for k in range(5)]
    d = smooth_d(pts, closed=False)
    curve(s, d, ink(cheese, 0.45), 17)
    curve(s, d, s.lin([(0, "#fff0a0"), (1, "#f7bb2e")]), 10)
    curve(s, d, "#fff6c8", 3, opacity=0.9)
    save(s, "decorating/cheesePiece_%d" % i, "a shred of grated cheese on the pizza (variant %d)" % i)


def cheese_shreds():
    """A little heap of shreds: what the grater lays on the pizza at each place (a unit apart, so the heaps
    overlap into an even covering of cheese)."""
    s = Svg(170, 170)
    cheese = "#ffd04a"
    rnd = random.Random(7)
    for k in range(13):
        # spread evenly over a disc (sunflower seeds), each shred turned its own way
        r = 62 * math.sqrt((k + 0.5) / 13)
        ang = k * 137.5
        cx = 85 + r * math.cos(math.radians(ang))
        cy = 85 + r * math.sin(math.radians(ang))
        group(s, cx, cy, rnd.uniform(0.55, 0.8), rnd.uniform(0, 180))
        pts = [(-30 + j * 15, rnd.uniform(-8, 8)) for j in range(5)]
        d = smooth_d(pts, closed=False)
        curve(s, d, ink(cheese, 0.35), 15)
        curve(s, d, s.lin([(0, "#fff0a0"), (1, "#f7bb2e")]), 9)
        curve(s, d, "#fff6c8", 3, opacity=0.9)
        s.close()
    save(s, "decorating/cheeseShreds", "a little heap of grated cheese shreds, laid on the pizza by the grater")


def cheese_target():
    s = Svg(760, 760)
    circle(s, 380, 380, 360, "#fff3c4", opacity=0.18)
    circle(s, 380, 380, 356, "none", "#ffe07a", 10, opacity=0.5)
    save(s, "decorating/cheeseTarget", "the faint area on the pizza that collects the grated cheese")


def make_decorating():
    brush()
    brush_paint()
    sauce_stamp()
    grater()
    cheese_block(False)
    cheese_block(True)
    for i in (1, 2, 3):
        cheese_piece(i)
    cheese_shreds()
    cheese_target()


# ================================================================== baking page

MOUTH_W, MOUTH_H, MOUTH_RY = 1150, 900, 440  # the mouth takes a whole pizza (8.4 units)
ARCH_W, ARCH_H, ARCH_RY = MOUTH_W + 240, MOUTH_H + 120, 540
MOUTH_X, MOUTH_Y = 1600, 1170  # centre of the mouth in the oven wall picture


def mouth_d(cx, cy, w, h, top_ry):
    """The oven's arched opening: straight sides, a round top, a flat floor."""
    x0, x1 = cx - w / 2, cx + w / 2
    yb = cy + h / 2
    ys = cy - h / 2 + top_ry
    return ("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %sZ"
            % (fmt(x0), fmt(yb), fmt(x0), fmt(ys), fmt(w / 2), fmt(top_ry), fmt(x1), fmt(ys), fmt(x1), fmt(yb)))


def oven_dome(s, mx, my):
    brick = "#cf6a43"
    dome = "M420 1640 L420 1000 C420 500 980 220 1600 220 C2220 220 2780 500 2780 1000 L2780 1640Z"
    path(s, dome, s.lin([(0, lighten(brick, 0.12)), (1, darken(brick, 0.12))]), ink(brick), 12)
    # brick courses
    rnd = random.Random(3)
    for row in range(9):
        y = 360 + row * 140
        half = 1180 if y > 1000 else 1180 - (1000 - y) ** 2 / 700
        if half < 200:
            continue
        off = 0 if row % 2 else 70
        curve(s, "M%s %s L%s %s" % (fmt(1600 - half + 30), y, fmt(1600 + half - 30), y), darken(brick, 0.18), 8,
              opacity=0.55)
        x = 1600 - half + 60 + off
        while x < 1600 + half - 60:
            curve(s, "M%s %s L%s %s" % (fmt(x), y, fmt(x), y + 140), darken(brick, 0.18), 8, opacity=0.45)
            if rnd.random() < 0.3:
                rect(s, x + 14, y + 16, 110, 24, 10, "#ffffff", opacity=0.12)
            x += 140
    path(s, "M560 980 C600 560 1100 320 1600 300", "none", "#ffffff", 28, opacity=0.2)
    # the arch around the mouth
    path(s, mouth_d(mx, my - 60, ARCH_W, ARCH_H, ARCH_RY), s.lin([(0, "#e9b48a"), (1, "#cf8f64")]),
         ink("#cf8f64"), 10)
    path(s, mouth_d(mx, my, MOUTH_W, MOUTH_H, MOUTH_RY), "#2b1610", "#1a0c08", 8)


def oven_wall():
    s = Svg(3200, 1800)
    tile = "#f7e6cc"
    rect(s, 0, 0, 3200, 1800, 0, s.lin([(0, "#fbeedb"), (1, "#f1dcbc")]))
    grid = "".join("M0 %d H3200" % y for y in range(150, 1800, 150)) + \
           "".join("M%d 0 V1800" % x for x in range(160, 3200, 160))
    s.el("path", d=grid, fill="none", stroke=darken(tile, 0.1), stroke_width=6, opacity=0.6)
    # chimney
    rect(s, 1420, -20, 360, 420, 20, s.lin([(0, "#b9b2aa"), (1, "#978f87")], 0, 0, 1, 0), "#6e6660", 10)
    rect(s, 1390, 200, 420, 60, 20, "#a79f97", "#6e6660", 8)
    mx, my = MOUTH_X, MOUTH_Y
    oven_dome(s, mx, my)
    rect(s, 330, 1616, 2540, 114, 40, s.lin([(0, "#d9cbb8"), (1, "#b8a892")]), "#857663", 10)
    rect(s, 0, 1730, 3200, 70, 0, "#a0705a")
    # two little lamps on the dome make it friendly
    for x in (760, 2440):
        circle(s, x, 700, 46, s.rad([(0, "#fff6c0"), (1, "#ffc640")], fx=0.4, fy=0.35), "#b98522", 8)
    save(s, "baking/ovenWall",
         "kitchen wall with the big pizza oven, the scene above the baking page's kitchen; the oven's mouth is "
         "centred at 0, -2.7 units from the picture's centre")


def oven_mouth():
    s = Svg(MOUTH_W + 20, MOUTH_H + 20)
    cx, cy = (MOUTH_W + 20) / 2, (MOUTH_H + 20) / 2
    path(s, mouth_d(cx, cy, MOUTH_W, MOUTH_H, MOUTH_RY), s.lin([(0, "#3a1a10"), (0.7, "#6a2c18"), (1, "#8a3c1e")]),
         "#1a0c08", 8)
    path(s, "M%s %s L%s %s L%s %s L%s %sZ" % (cx - 570, cy + 450, cx - 440, cy + 280, cx + 440, cy + 280,
                                               cx + 570, cy + 450), "#9a5a3a", opacity=0.7)
    for x, h, col in ((-300, 170, "#ff7a2a"), (-230, 240, "#ffb13a"), (-150, 160, "#ff7a2a"),
                      (230, 150, "#ff7a2a"), (300, 220, "#ffb13a"), (370, 140, "#ff7a2a")):
        bx, by = cx + x, cy + 280
        path(s, "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ"
             % (fmt(bx - 50), fmt(by), fmt(bx - 60), fmt(by - h * 0.5), fmt(bx - 10), fmt(by - h * 0.6),
                fmt(bx), fmt(by - h), fmt(bx + 10), fmt(by - h * 0.6), fmt(bx + 60), fmt(by - h * 0.5),
                fmt(bx + 50), fmt(by)), col, opacity=0.9)
        path(s, "M%s %s C%s %s %s %s %s %sZ"
             % (fmt(bx - 24), fmt(by), fmt(bx - 24), fmt(by - h * 0.35), fmt(bx + 24), fmt(by - h * 0.35),
                fmt(bx + 24), fmt(by)), "#ffe27a")
    for x in (-360, -250, 250, 340):
        rect(s, cx + x - 50, cy + 270, 100, 26, 13, "#5a3020", "#3a1a10", 4)
    save(s, "baking/ovenMouth", "the inside of the oven's mouth with the fire; centred on the mouth")


def oven_glow():
    s = Svg(1500, 1200)
    ellipse(s, 750, 600, 740, 590, s.rad([(0, "#ffb347", 0.75), (0.5, "#ff8a30", 0.4), (1, "#ff7a2a", 0)]))
    save(s, "baking/ovenGlow", "warm glow of the fire over the mouth while the pizza bakes (alpha animated)")


def oven_arch():
    s = Svg(ARCH_W + 40, ARCH_H + 160)
    cx, cy = (ARCH_W + 40) / 2, (ARCH_H + 160) / 2
    outer = mouth_d(cx, cy - 60, ARCH_W, ARCH_H, ARCH_RY)
    inner = mouth_d(cx, cy + 0.1, MOUTH_W, MOUTH_H - 0.2, MOUTH_RY)
    # inner traced the other way round so that evenodd leaves the mouth open
    path(s, outer + inner, s.lin([(0, "#e9b48a"), (1, "#cf8f64")]), ink("#cf8f64"), 10, fill_rule="evenodd")
    for k in range(11):
        a = math.radians(180 + k * 18)
        x0, y0 = cx + math.cos(a) * MOUTH_W / 2, cy - MOUTH_H / 2 + MOUTH_RY + math.sin(a) * MOUTH_RY
        x1, y1 = cx + math.cos(a) * ARCH_W / 2, cy - 60 - ARCH_H / 2 + ARCH_RY + math.sin(a) * ARCH_RY
        curve(s, "M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), darken("#cf8f64", 0.2), 8, opacity=0.7)
    save(s, "baking/ovenArch", "the brick arch around the mouth, drawn over the pizza so it looks inside; centred on the mouth")


def peel():
    s = Svg(960, 1840)
    wood = "#e9b872"
    cx, cy = 480, 920
    rect(s, cx - 45, cy + 380, 90, 520, 40, s.lin([(0, lighten(wood, 0.2)), (1, darken(wood, 0.15))], 0, 0, 1, 0),
         ink(wood, 0.5), 8)
    circle(s, cx, cy + 860, 16, ink(wood, 0.4))
    # a broad blade with a straight-ish front edge, narrowing into the handle
    d = smooth_d([(cx - 70, cy + 470), (cx - 300, cy + 380), (cx - 450, cy + 170), (cx - 462, cy - 220),
                  (cx - 400, cy - 420), (cx, cy - 462), (cx + 400, cy - 420), (cx + 462, cy - 220),
                  (cx + 450, cy + 170), (cx + 300, cy + 380), (cx + 70, cy + 470)], tension=0.9)
    path(s, d, s.rad([(0, "#f6d29c"), (0.8, wood), (1, "#d9a05c")], fx=0.4, fy=0.35), ink(wood, 0.5), 9)
    for k, y in enumerate((-300, -160, -20, 120, 260)):
        curve(s, "M%s %s C%s %s %s %s %s %s" % (cx - 360, cy + y, cx - 120, cy + y - 30, cx + 120, cy + y + 30,
                                                cx + 360, cy + y), "#d9a05c", 6, opacity=0.5)
    save(s, "baking/peel", "the wooden pizza peel that carries the pizza; the blade's middle is the picture's centre")


def bite_mask():
    s = Svg(160, 160)
    pts = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        r = 64 + 8 * abs(math.sin(a * 4.5))
        pts.append((80 + math.cos(a) * r, 80 + math.sin(a) * r))
    path(s, poly_d(pts, tol=0.3), "#ffffff")
    save(s, "baking/biteMask", "the bite-mark shape: a mask that cuts a bite out of the pizza")


def slice_line():
    s = Svg(30, 820)
    rect(s, 7, 10, 16, 800, 8, "#8a5a35", opacity=0.55)
    rect(s, 11, 14, 5, 792, 2.5, "#ffffff", opacity=0.35)
    save(s, "baking/sliceLine", "a cut line across the pizza (one of four); the fill material draws it along its length")


def make_baking():
    oven_wall()
    oven_mouth()
    oven_glow()
    oven_arch()
    peel()
    bite_mask()
    slice_line()
