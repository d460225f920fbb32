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

BOWL_C = 380  # centre of the 760 px bowl pictures
IN_R = 300    # radius of the bowl's inside


def bowl_back():
    s = Svg(760, 780)
    c = BOWL_C
    shadow(s, c, c + 30, 380, 360, 0.25)
    circle(s, c, c + 18, 360, shaded_fill(s, BOWL, 0.1, 0.3), ink(BOWL), 8)
    circle(s, c, c, 352, s.lin([(0, lighten(BOWL, 0.35)), (1, BOWL)]), ink(BOWL), 8)
    # the inside: bright in the middle, shaded towards the far wall
    circle(s, c, c, IN_R, s.rad([(0, "#fffaf2"), (0.7, "#f3ebdd"), (1, "#d9cdb8")], cy=0.56, r=0.55),
           ink("#d9cdb8", 0.3), 5)
    ellipse(s, c, c - 120, 220, 130, "#c9b99f", opacity=0.18)
    save(s, "mixing/bowlBack",
         "the mixing bowl seen from above, back layer (drawn under the dough); share one position with "
         "bowlFront and the in-bowl pictures (the bowl's centre is 0.1 unit above the picture's centre)")


def bowl_front():
    s = Svg(760, 780)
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
    for _ in range(34):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(0, 70)
        x, y = 300 + math.cos(a) * r * 1.4, 150 + math.sin(a) * r * 0.8
        rect(s, x, y, 12, 12, 3, "#ffffff", "#aebccb", 2.5,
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
    s = Svg(760, 780)
    c = BOWL_C
    # dough that clings to the near inner wall of the bowl
    d = ("M%s %s A%s %s 0 0 0 %s %s C%s %s %s %s %s %sZ"
         % (c - 250, c + 160, IN_R, IN_R, c + 250, c + 160, c + 180, c + 214, c - 180, c + 214,
            c - 250, c + 160))
    path(s, d, s.lin([(0, TINT_MID), (1, TINT_LO)]), TINT_INK, 5)
    for x in (c - 140, c, c + 130):
        path(s, blob_d(x, c + 226, 34, 22, 8, 0.15, x), tint_fill(s), TINT_INK, 4)
    save(s, "mixing/doughFront",
         "dough clinging to the near inner wall of the bowl, shown from the second stirring on; light for "
         "the tint; same frame and position as bowlBack")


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
        w = 9 * math.sin(9 * t + ph[0]) + 6 * math.sin(23 * t + ph[1]) + 4 * math.sin(5 * t + ph[2])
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
        shape_sauce(sid)
        shape_front(sid)
        shape_cheese(sid)
        shape_cut_outline(sid)
        shape_button(sid)
    select_tray()
    dough_ball()
