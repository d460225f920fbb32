"""Food pictures: dough flavours, sauce ingredients, toppings and the strip
buttons that show them. Every design is drawn around (0, 0) in a box of
about 180 px so that it can be reused at any size (strip buttons, menu)."""
import math
import random

from svgkit import (Svg, blob, circle, curve, ellipse, group, heart_d_unit, highlight, ink,
                    lighten, darken, line, path, poly_d, rect, ring_d, round_fill, save,
                    shaded_fill, shadow, smooth_d, star_pts, wobbly, mix, fmt)

GREEN = "#4caf3a"
LEAF = "#3f9b3a"


def leaf(s, x, y, length, width, rot, base=LEAF, vein=True, sw=5):
    """A pointed leaf growing from (x, y) in direction rot (degrees, 0 = up)."""
    L, w = length, width
    d = ("M0 0 C%s %s %s %s 0 %s C%s %s %s %s 0 0Z"
         % (fmt(w * 0.95), fmt(-L * 0.2), fmt(w * 0.8), fmt(-L * 0.8), fmt(-L),
            fmt(-w * 0.8), fmt(-L * 0.8), fmt(-w * 0.95), fmt(-L * 0.2)))
    group(s, x, y, 1.0, rot)
    blob(s, d, base, sw, light=0.3, dark=0.15)
    if vein:
        curve(s, "M0 %s Q%s %s 0 %s" % (fmt(-L * 0.05), fmt(w * 0.1), fmt(-L * 0.5), fmt(-L * 0.88)),
              lighten(base, 0.45), max(2, sw * 0.6), opacity=0.8)
        for t in (0.35, 0.6):
            curve(s, "M0 %s L%s %s" % (fmt(-L * t), fmt(w * 0.45), fmt(-L * (t + 0.15))),
                  lighten(base, 0.45), max(1.5, sw * 0.45), opacity=0.7)
            curve(s, "M0 %s L%s %s" % (fmt(-L * t), fmt(-w * 0.45), fmt(-L * (t + 0.15))),
                  lighten(base, 0.45), max(1.5, sw * 0.45), opacity=0.7)
    s.close()


def calyx(s, cx, cy, r, base=GREEN, n=5, sw=4):
    pts = star_pts(cx, cy, r, r * 0.38, n, -90)
    blob(s, smooth_d(pts, tension=0.6), base, sw)


# ------------------------------------------------------------------ flavours


def spinach(s):
    shadow(s, 0, 74, 60, 12)
    for rot, L, w in ((-38, 120, 44), (38, 120, 44), (0, 140, 50)):
        leaf(s, 0, 70, L, w, rot, "#3a9a3c")
    curve(s, "M0 70 L0 84", ink("#3a9a3c"), 9)


def beetroot(s):
    shadow(s, 0, 80, 50, 10)
    group(s, 0, 10, 0.9)
    for rot in (-25, 0, 25):
        group(s, 0, -18, 1.0, rot)
        curve(s, "M0 0 L0 -40", "#b3285f", 7)
        s.close()
    for rot, L in ((-28, 72), (26, 66), (0, 80)):
        leaf(s, 0, -30, L, 30, rot, "#4aa843", sw=4)
    d = "M0 -38 C48 -38 66 -4 62 24 C58 52 24 70 0 82 C-24 70 -58 52 -62 24 C-66 -4 -48 -38 0 -38Z"
    path(s, d, round_fill(s, "#c2336f", 0.35, 0.3), ink("#c2336f"), 6)
    curve(s, "M0 80 Q4 92 -6 100", ink("#c2336f"), 4)
    highlight(s, -26, 0, 16, 9, -40, 0.5)
    curve(s, "M-30 40 Q-20 46 -8 44", lighten("#c2336f", 0.3), 4, opacity=0.6)
    s.close()


def carrot(s):
    shadow(s, 0, 80, 44, 10)
    group(s, 6, 12, 0.88, 28)
    for rot in (-25, 0, 25):
        leaf(s, 0, -52, 56, 18, rot, "#49a83f", vein=False, sw=4)
    d = "M-34 -52 C-34 -62 34 -62 34 -52 C34 -10 10 60 0 86 C-10 60 -34 -10 -34 -52Z"
    blob(s, d, "#f58a1f", 6, 0.35, 0.12)
    for y, w in ((-28, 16), (0, 12), (28, 8)):
        curve(s, "M%s %s L%s %s" % (-w - 8, y, -w + 6, y + 3), ink("#f58a1f", 0.35), 4, opacity=0.7)
        curve(s, "M%s %s L%s %s" % (w - 2, y + 12, w + 6, y + 10), ink("#f58a1f", 0.35), 4, opacity=0.7)
    highlight(s, -16, -30, 7, 20, 8, 0.45)
    s.close()


def cocoa(s):
    shadow(s, 0, 74, 70, 12)
    group(s, 0, 0, 1.0, -12)
    base = "#7a4528"
    rect(s, -62, -76, 124, 150, 16, shaded_fill(s, base, 0.2, 0.2), ink(base, 0.35), 6)
    for r in range(3):
        for c in range(2):
            x, y = -52 + c * 54, -66 + r * 44
            rect(s, x, y, 50, 38, 8, lighten(base, 0.12), darken(base, 0.25), 3)
            rect(s, x + 6, y + 5, 26, 8, 4, "#ffffff", opacity=0.18)
    # the red wrapper with a gold edge keeps the bar a bar at a glance
    path(s, "M-64 20 L64 12 L64 62 C64 70 58 76 50 76 L-50 76 C-58 76 -64 70 -64 62Z",
         shaded_fill(s, "#e2403a", 0.2, 0.15), ink("#e2403a"), 6)
    path(s, "M-64 20 L64 12 L64 24 L-64 32Z", "#f6c443", ink("#f6c443"), 3)
    circle(s, 0, 52, 12, "#f6c443", opacity=0.9)
    s.close()


def turmeric(s):
    shadow(s, 0, 70, 78, 14)
    base = "#f2b418"
    # a heap of golden powder in a little wooden dish
    path(s, "M-74 14 C-70 62 70 62 74 14Z", shaded_fill(s, "#c98a4b", 0.2, 0.2), ink("#c98a4b"), 6)
    d = "M-66 16 C-60 -12 -30 -52 0 -54 C30 -52 60 -12 66 16 C30 26 -30 26 -66 16Z"
    path(s, d, round_fill(s, base, 0.4, 0.15), ink(base, 0.4), 5)
    ellipse(s, 0, 15, 74, 12, "none", ink("#c98a4b"), 6)
    for x, y in ((-24, -18), (10, -36), (30, -6), (-6, 2)):
        circle(s, x, y, 4, darken(base, 0.15), opacity=0.7)
    highlight(s, -22, -26, 14, 7, -40, 0.55)
    # a root piece in front
    group(s, 40, 52, 1.0, -15)
    blob(s, smooth_d([(-28, -6), (-8, -14), (10, -10), (28, -12), (32, 2), (10, 8), (-10, 10), (-30, 6)]),
         "#d78b3c", 4)
    s.close()


def blueberry(s):
    shadow(s, 0, 72, 70, 12)
    leaf(s, 4, -14, 70, 26, 60, "#46a244", sw=4)
    base = "#4f58b5"
    for x, y, r in ((-34, 20, 38), (36, 24, 36), (0, -20, 38)):
        circle(s, x, y, r, round_fill(s, base, 0.4, 0.25), ink(base, 0.4), 5)
        blob(s, smooth_d(star_pts(x, y - r * 0.45, r * 0.32, r * 0.14, 5), tension=0.5),
             darken(base, 0.35), 2, light=0.05, dark=0.05)
        highlight(s, x - r * 0.42, y + r * 0.05, r * 0.22, r * 0.12, -50, 0.45)


def strawberry_d(k=1.0):
    pts = [(0, 82), (-40, 58), (-66, 12), (-62, -26), (-34, -44), (0, -40), (34, -44), (62, -26),
           (66, 12), (40, 58)]
    return smooth_d([(x * k, y * k) for x, y in pts])


def strawberry(s):
    shadow(s, 0, 82, 54, 10)
    base = "#e8363f"
    path(s, strawberry_d(), round_fill(s, base, 0.35, 0.2), ink(base), 6)
    rnd = random.Random(4)
    for row, y in enumerate((-18, 6, 30, 52)):
        half = {0: 3, 1: 3, 2: 2, 3: 1}[row]
        for i in range(-half, half + 1):
            x = i * 22 + (11 if row % 2 else 0)
            if abs(x) > 52 - row * 8:
                continue
            ellipse(s, x + rnd.uniform(-3, 3), y, 3.5, 5.5, "#ffe27a", opacity=0.95)
    calyx(s, 0, -42, 40, "#4aa843")
    curve(s, "M0 -48 Q4 -66 12 -74", ink("#4aa843"), 7)
    highlight(s, -30, -14, 14, 8, -40, 0.5)


def vanilla(s):
    shadow(s, 0, 74, 70, 12)
    pod = "#5a3520"
    for rot in (-28, -14):
        group(s, 0, 10, 1.0, rot)
        rect(s, -82, -7, 164, 14, 7, shaded_fill(s, pod, 0.25, 0.2), ink(pod, 0.3), 4)
        s.close()
    # ribbon that ties the pods
    path(s, "M-10 -2 L10 -8 L14 30 L4 26 L-2 36 Z", "#e45c7a", ink("#e45c7a"), 3)
    cream = "#f8ecc6"
    group(s, 4, -26)
    for i in range(5):
        a = i * 72
        group(s, 0, 0, 1.0, a)
        path(s, "M0 0 C-22 -10 -20 -50 0 -54 C20 -50 22 -10 0 0Z",
             s.lin([(0, "#fffdf4"), (1, cream)]), ink(cream, 0.45), 4)
        s.close()
    circle(s, 0, 0, 14, round_fill(s, "#f5b52e", 0.4, 0.1), ink("#f5b52e"), 3)
    s.close()


FLAVORS = [
    ("spinach", spinach, "#6abf4b", "spinach leaves"),
    ("beetroot", beetroot, "#e0508a", "a beetroot"),
    ("carrot", carrot, "#f5922a", "a carrot"),
    ("cocoa", cocoa, "#8b5a3c", "a chocolate bar"),
    ("turmeric", turmeric, "#f6c83a", "turmeric powder in a dish"),
    ("blueberry", blueberry, "#8a62c4", "three blueberries"),
    ("strawberry", strawberry, "#e8434a", "a strawberry"),
    ("vanilla", vanilla, "#f5e6c4", "a vanilla flower and pods"),
]

# ------------------------------------------------------------------ sauce ingredients


def tomato(s):
    shadow(s, 0, 76, 66, 12)
    base = "#e5382c"
    d = smooth_d([(0, -52), (48, -54), (76, -14), (68, 38), (30, 70), (-30, 70), (-68, 38),
                  (-76, -14), (-48, -54)])
    path(s, d, round_fill(s, base, 0.4, 0.22), ink(base), 6)
    curve(s, "M-20 -44 Q-40 0 -30 40", darken(base, 0.15), 5, opacity=0.35)
    curve(s, "M22 -44 Q42 0 32 40", darken(base, 0.15), 5, opacity=0.35)
    calyx(s, 0, -48, 34, "#4aa843")
    curve(s, "M0 -52 Q0 -66 8 -72", ink("#4aa843"), 7)
    highlight(s, -36, -18, 16, 10, -40, 0.55)


def basil(s):
    shadow(s, 0, 76, 56, 10)
    curve(s, "M0 80 Q-2 40 0 10", "#3b8a33", 8)
    for rot, L, w in ((-50, 84, 42), (50, 84, 42), (-14, 98, 48), (18, 92, 46)):
        leaf(s, 0, 36, L, w, rot, "#3fae3a", sw=5)
    highlight(s, -22, -18, 10, 5, -50, 0.35)


def cream(s):
    shadow(s, 0, 78, 62, 12)
    white = "#fbf5e8"
    # handle
    path(s, "M40 -30 C84 -34 86 34 40 34", "none", ink(white, 0.5), 18)
    path(s, "M40 -30 C84 -34 86 34 40 34", "none", white, 8)
    d = "M-46 -56 L-62 -72 L-20 -60 L40 -60 C44 -20 52 20 50 58 C50 72 40 78 30 78 L-30 78 C-40 78 -50 72 -50 58 C-52 20 -44 -20 -46 -56Z"
    path(s, d, s.lin([(0, "#ffffff"), (1, "#e8e0d0")]), ink(white, 0.5), 6)
    path(s, "M-48 -2 C-20 6 20 6 49 -2 L50 30 C20 38 -20 38 -50 30Z", "#7fc4ef", ink("#7fc4ef", 0.3), 3)
    ellipse(s, -2, -58, 40, 8, "#fff8ea", ink(white, 0.45), 4)
    # a cream drip at the spout
    path(s, "M-58 -68 C-64 -56 -58 -40 -54 -46 C-52 -52 -54 -60 -50 -64Z", "#fffdf6", ink(white, 0.5), 3)
    highlight(s, -30, -28, 7, 18, 0, 0.6)
    circle(s, 0, 14, 9, "#ffffff", opacity=0.9)


def bell_pepper(s, base="#f7b21e", stem="#3f9b3a"):
    # taller than wide, with square shoulders and a small three-bump bottom: a pepper, not a pumpkin
    d = smooth_d([(-44, -52), (-14, -58), (0, -50), (14, -58), (44, -52), (56, -20), (50, 30),
                  (36, 70), (14, 80), (0, 72), (-14, 80), (-36, 70), (-50, 30), (-56, -20)], tension=0.9)
    path(s, d, s.lin([(0, lighten(base, 0.35)), (0.5, base), (1, darken(base, 0.12))], 0, 0, 1, 0), ink(base), 6)
    curve(s, "M0 -44 Q6 10 0 64", darken(base, 0.2), 5, opacity=0.4)
    curve(s, "M-10 -56 C-14 -70 14 -70 10 -56", ink(stem, 0.3), 4)
    path(s, "M-20 -54 C-16 -66 16 -66 20 -54 C10 -48 -10 -48 -20 -54Z", stem, ink(stem), 4)
    curve(s, "M0 -60 Q0 -80 18 -86", ink(stem, 0.35), 13)
    curve(s, "M0 -60 Q0 -80 18 -86", stem, 7)
    highlight(s, -30, -14, 9, 26, -8, 0.55)
    highlight(s, 30, 40, 5, 10, -8, 0.35)


def pepper(s):
    shadow(s, 0, 78, 60, 11)
    bell_pepper(s)


def mushroom(s):
    shadow(s, 0, 78, 60, 11)
    stem = "#f3e4c8"
    path(s, "M-26 6 C-30 40 -34 64 -30 72 C-20 80 20 80 30 72 C34 64 30 40 26 6Z",
         s.lin([(0, "#fffaf0"), (1, stem)], 0, 0, 1, 0), ink(stem, 0.5), 6)
    cap = "#b9825a"
    d = "M-80 14 C-84 -40 -40 -66 0 -66 C40 -66 84 -40 80 14 C60 22 -60 22 -80 14Z"
    path(s, d, round_fill(s, cap, 0.35, 0.2), ink(cap), 6)
    path(s, "M-76 14 C-50 26 50 26 76 14 C60 8 -60 8 -76 14Z", "#f0dcc0", ink(cap, 0.3), 3)
    for x, y, r in ((-36, -30, 7), (20, -44, 6), (44, -14, 5), (-8, -14, 5)):
        circle(s, x, y, r, lighten(cap, 0.35), opacity=0.7)
    highlight(s, -40, -36, 16, 8, -30, 0.45)


def garlic(s):
    shadow(s, 0, 78, 60, 11)
    base = "#f4eedf"
    d = smooth_d([(0, -78), (14, -52), (50, -30), (70, 12), (56, 56), (20, 70), (-20, 70),
                  (-56, 56), (-70, 12), (-50, -30), (-14, -52)], tension=0.9)
    path(s, d, s.rad([(0, "#ffffff"), (0.7, base), (1, "#e2d5bd")], fx=0.4, fy=0.35, r=0.6),
         ink(base, 0.5), 6)
    for x in (-30, 0, 30):
        curve(s, "M%s -40 Q%s 10 %s 64" % (x * 0.3, x * 1.4, x * 0.6), "#c7a3c4", 4, opacity=0.7)
    for x in (-14, 0, 14):
        curve(s, "M%s 70 L%s 82" % (x, x * 1.3), ink(base, 0.5), 3)
    highlight(s, -30, -6, 9, 20, 10, 0.6)


def olive_whole(s, x, y, rot, base="#7d9b2c"):
    group(s, x, y, 1.0, rot)
    ellipse(s, 0, 0, 44, 32, round_fill(s, base, 0.4, 0.2), ink(base), 5)
    ellipse(s, 30, 0, 10, 9, round_fill(s, "#e0473a", 0.3, 0.2), ink("#e0473a"), 3)
    highlight(s, -14, -12, 12, 6, -10, 0.5)
    s.close()


def olive(s):
    shadow(s, 0, 70, 70, 12)
    leaf(s, 0, 12, 70, 22, -60, "#6f8f45", sw=4)
    leaf(s, 0, 12, 62, 20, 70, "#6f8f45", sw=4)
    olive_whole(s, -26, 30, -20)
    olive_whole(s, 30, 2, 25)


def chili(s):
    shadow(s, 0, 72, 66, 11)
    base = "#d92c20"
    d = "M-46 -46 C-30 -56 -8 -40 -4 -12 C2 24 30 52 76 60 C54 76 10 78 -20 52 C-46 28 -58 -8 -58 -30 C-58 -40 -54 -44 -46 -46Z"
    path(s, d, round_fill(s, base, 0.4, 0.2), ink(base), 6)
    path(s, "M-62 -40 C-60 -58 -36 -62 -30 -48 C-40 -40 -54 -36 -62 -40Z", "#3f9b3a", ink("#3f9b3a"), 4)
    curve(s, "M-48 -52 Q-56 -72 -44 -82", ink("#3f9b3a", 0.3), 10)
    curve(s, "M-48 -52 Q-56 -72 -44 -82", "#3f9b3a", 5)
    curve(s, "M-40 -26 C-36 0 -22 24 0 40", "#ffffff", 6, opacity=0.45)


SAUCE_INGREDIENTS = [
    ("tomato", tomato, "#d9362b", "a tomato"),
    ("basil", basil, "#5aa339", "basil leaves"),
    ("cream", cream, "#f4ead6", "a jug of cream"),
    ("pepper", pepper, "#f7b21e", "a yellow bell pepper"),
    ("mushroom", mushroom, "#b58a66", "a mushroom"),
    ("garlic", garlic, "#efe5cc", "a garlic bulb"),
    ("olive", olive, "#6f7d30", "green olives"),
    ("chili", chili, "#c81f1c", "a red chili"),
]

# ------------------------------------------------------------------ toppings (about 100 px)


def pepperoni_piece(s, seed):
    rnd = random.Random(seed)
    base = "#c9372c"
    path(s, smooth_d(wobbly(0, 0, 44, 42, 10, 0.05, seed)), round_fill(s, base, 0.3, 0.25), ink(base, 0.4), 4)
    path(s, smooth_d(wobbly(0, 0, 36, 34, 10, 0.05, seed + 1)), "none", lighten(base, 0.2), 3, opacity=0.5)
    for _ in range(6):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(6, 28)
        circle(s, math.cos(a) * r, math.sin(a) * r, rnd.uniform(3, 6), darken(base, 0.2), opacity=0.6)
    for _ in range(3):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(4, 24)
        circle(s, math.cos(a) * r, math.sin(a) * r, rnd.uniform(2.5, 4.5), "#f29a7c", opacity=0.8)
    highlight(s, -18, -20, 12, 5, -40, 0.35)


def mushroom_slice(s, cap_w, stem_w, seed):
    cream_ = "#f3e2c4"
    cap = "#9c6a43"
    d = ("M%s 0 C%s -46 %s -46 %s 0 C%s 8 %s 8 %s 8 L%s 40 C%s 48 %s 48 %s 40 L%s 8 C%s 8 %s 8 %s 0Z"
         % (-cap_w, -cap_w, cap_w, cap_w, cap_w, stem_w + 8, stem_w, stem_w - 2,
            stem_w - 2, -stem_w + 2, -stem_w + 2, -stem_w, -stem_w - 8, -cap_w, -cap_w))
    path(s, d, s.lin([(0, "#fffaf0"), (1, cream_)]), ink(cap, 0.3), 4)
    curve(s, "M%s -2 C%s -44 %s -44 %s -2" % (-cap_w + 3, -cap_w + 3, cap_w - 3, cap_w - 3),
          cap, 7)
    for x in (-0.6, -0.3, 0.0, 0.3, 0.6):
        curve(s, "M%s 4 L%s -8" % (fmt(x * cap_w), fmt(x * cap_w * 0.8)), "#d8bf9a", 2.5)


def olive_ring(s, base, centre=None, squash=0.85):
    path(s, ring_d(0, 0, 38, 16, squash), round_fill(s, base, 0.3, 0.2), ink(base, 0.35), 4,
         fill_rule="evenodd")
    if centre:
        ellipse(s, 0, 0, 15, 14 * squash, round_fill(s, centre, 0.3, 0.2), ink(centre, 0.3), 2)
    curve(s, "M-26 -18 Q-8 -30 12 -28", "#ffffff", 5, opacity=0.45)


def pepper_ring(s, base, seed):
    rnd = random.Random(seed)
    ph = rnd.uniform(0, 6.28)
    outer = [(math.cos(a) * 42 * (1 + 0.1 * math.cos(3 * a + ph)),
              math.sin(a) * 40 * (1 + 0.1 * math.cos(3 * a + ph)))
             for a in [i * 6.2832 / 24 for i in range(24)]]
    inner = [(x * 0.74, y * 0.74) for x, y in outer[::-1]]
    path(s, smooth_d(outer) + smooth_d(inner), s.lin([(0, lighten(base, 0.3)), (1, darken(base, 0.1))]),
         ink(base, 0.4), 4, fill_rule="evenodd")
    curve(s, "M-28 -22 Q-10 -36 12 -34", "#ffffff", 4, opacity=0.4)


def corn_kernel(s, x, y, rot):
    group(s, x, y, 1.0, rot)
    base = "#ffc928"
    path(s, smooth_d([(-15, -14), (15, -14), (18, 4), (0, 20), (-18, 4)], tension=0.8),
         round_fill(s, base, 0.45, 0.15), ink(base, 0.4), 3.5)
    highlight(s, -5, -6, 6, 3, -20, 0.6)
    s.close()


def pineapple_chunk(s, spread, seed):
    """A pineapple tidbit: a wedge cut from a ring, with its fibres fanning out."""
    base = "#ffd04a"
    r_out, r_in = 62, 16
    a0, a1 = math.radians(-90 - spread / 2), math.radians(-90 + spread / 2)
    cy = 36

    def P(r, a):
        return "%s %s" % (fmt(r * math.cos(a)), fmt(cy + r * math.sin(a)))
    d = "M%s L%s A%d %d 0 0 1 %s L%s A%d %d 0 0 0 %sZ" % (P(r_in, a0), P(r_out, a0), r_out, r_out, P(r_out, a1),
                                                          P(r_in, a1), r_in, r_in, P(r_in, a0))
    path(s, d, s.rad([(0, "#fff0a0"), (0.6, base), (1, "#f5b52a")], cx=0.5, cy=1.0, r=1.0), ink(base, 0.45), 4)
    curve(s, "M%s A%d %d 0 0 1 %s" % (P(r_out - 6, a0 + 0.06), r_out - 6, r_out - 6, P(r_out - 6, a1 - 0.06)),
          "#f2a62a", 4, opacity=0.8)
    rnd = random.Random(seed)
    for k in range(1, 4):
        a = a0 + (a1 - a0) * k / 4 + rnd.uniform(-0.03, 0.03)
        curve(s, "M%s L%s" % (P(r_in + 8, a), P(r_out - 12, a)), "#eaa92c", 2.5, opacity=0.7)
    highlight(s, -8, cy - 36, 8, 3, 0, 0.6)


def ham_piece(s, pts):
    base = "#f28f9d"
    path(s, smooth_d(pts, tension=0.7), s.lin([(0, lighten(base, 0.2)), (1, darken(base, 0.05))]),
         ink(base, 0.4), 4)
    n = len(pts)
    edge = [pts[-1], pts[0], pts[1]]
    curve(s, smooth_d([(x * 0.86, y * 0.86) for x, y in edge], closed=False), "#fde0e4", 7, opacity=0.9)
    for k in range(3):
        x, y = pts[(k * 2 + 2) % n]
        circle(s, x * 0.35, y * 0.35, 3, "#e06c80", opacity=0.5)


def tomato_slice(s, r, chambers, rot):
    base = "#e5392d"
    circle(s, 0, 0, r, round_fill(s, base, 0.2, 0.2), ink(base, 0.4), 4)
    circle(s, 0, 0, r * 0.84, "#f06650")
    group(s, 0, 0, 1.0, rot)
    for i in range(chambers):
        a = i * 360 / chambers
        group(s, 0, 0, 1.0, a)
        ellipse(s, 0, -r * 0.46, r * 0.24, r * 0.3, "#f8a68f")
        for sx, sy in ((-0.08, -0.5), (0.08, -0.4), (0.0, -0.58)):
            ellipse(s, sx * r, sy * r, 2.6, 4, "#fbe08a")
        s.close()
    s.close()
    circle(s, 0, 0, r * 0.16, "#f48a73")
    highlight(s, -r * 0.45, -r * 0.45, r * 0.22, r * 0.09, -45, 0.45)


def sweet_heart(s):
    base = "#ff6b8f"
    path(s, heart_d_unit(0, 2, 40), round_fill(s, base, 0.45, 0.15), ink(base, 0.4), 4)
    highlight(s, -16, -12, 9, 5, -40, 0.7)
    for x, y in ((12, -8), (-4, 14), (18, 8)):
        circle(s, x, y, 2.2, "#ffffff", opacity=0.8)


def topping_pictures():
    """(id, size, draw, what it is)."""
    P = []
    for i, seed in enumerate((3, 11, 23), 1):
        P.append(("pepperoni_%d" % i, 100, lambda s, seed=seed: pepperoni_piece(s, seed), "a pepperoni slice"))
    for i, (cw, sw_, rot) in enumerate(((48, 16, 0), (44, 13, 14), (50, 18, -16)), 1):
        def draw(s, cw=cw, sw_=sw_, rot=rot):
            group(s, 0, -2, 1.0, rot)
            mushroom_slice(s, cw, sw_, i)
            s.close()
        P.append(("mushroom_%d" % i, 110, draw, "a mushroom slice"))
    P.append(("olive_1", 90, lambda s: olive_ring(s, "#33302f"), "a black olive ring"))
    P.append(("olive_2", 90, lambda s: olive_ring(s, "#7a9a2e", "#e24a3a"), "a green olive ring with pimento"))
    for i, base in enumerate(("#48a84a", "#e33d30", "#f7bd24"), 1):
        P.append(("pepper_%d" % i, 100, lambda s, base=base, i=i: pepper_ring(s, base, i),
                  "a bell pepper ring (%s)" % ("green", "red", "yellow")[i - 1]))

    def corn(s):
        group(s, 0, 0, 1.3)
        corn_kernel(s, -14, 6, -20)
        corn_kernel(s, 16, 8, 15)
        corn_kernel(s, 2, -14, 0)
        s.close()
    P.append(("corn", 90, corn, "three sweetcorn kernels"))
    P.append(("pineapple_1", 100, lambda s: pineapple_chunk(s, 58, 1), "a pineapple chunk"))

    def pine2(s):
        group(s, 0, 0, 1.0, 24)
        pineapple_chunk(s, 46, 2)
        s.close()
    P.append(("pineapple_2", 100, pine2, "a pineapple chunk"))
    P.append(("ham_1", 100, lambda s: ham_piece(s, [(-38, -30), (34, -36), (40, 30), (-30, 38)]), "a ham piece"))
    P.append(("ham_2", 100, lambda s: ham_piece(s, [(-40, 24), (-10, -40), (30, -30), (40, 30)]), "a ham piece"))

    def basil1(s):
        leaf(s, 0, 40, 84, 40, 10, "#3fae3a", sw=4)

    def basil2(s):
        leaf(s, 10, 36, 74, 36, -30, "#46b23f", sw=4)
    P.append(("basil_1", 100, basil1, "a basil leaf"))
    P.append(("basil_2", 100, basil2, "a small basil leaf"))
    P.append(("tomato_1", 100, lambda s: tomato_slice(s, 44, 4, 20), "a tomato slice"))
    P.append(("tomato_2", 90, lambda s: tomato_slice(s, 34, 3, 0), "a cherry tomato slice"))
    P.append(("heart", 90, sweet_heart, "a sweet heart sprinkle"))
    return P


TOPPINGS = ["pepperoni", "mushroom", "olive", "pepper", "corn", "pineapple", "ham", "basil", "tomato", "heart"]


def topping_cluster(s, tid, pics):
    """A few pieces of one topping, for its strip button."""
    by = {p[0]: p[2] for p in pics}
    names = [n for n in by if n == tid or n.startswith(tid + "_")]
    spots = {1: [(0, 0, 1.35)], 2: [(-26, 18, 1.05), (28, -18, 1.05)],
             3: [(-30, 22, 0.95), (30, 20, 0.95), (0, -28, 0.95)]}[len(names)]
    for (x, y, k), n in zip(spots, names):
        group(s, x, y, k)
        by[n](s)
        s.close()


# ------------------------------------------------------------------ strip buttons

CARD = {"flavor": "#ffe9a8", "sauce": "#ffd2b8", "topping": "#cdeeb8"}


def strip_card(s, kind):
    shadow(s, 100, 186, 80, 12, 0.25)
    base = CARD[kind]
    rect(s, 12, 10, 176, 172, 36, s.lin([(0, "#fffdf6"), (1, lighten(base, 0.3))]), ink(base, 0.5), 6)
    rect(s, 22, 20, 156, 152, 28, "none", base, 6)


def make_food():
    for fid, draw, colour, what in FLAVORS:
        s = Svg(190, 190)
        group(s, 95, 92, 1.0)
        draw(s)
        s.close()
        save(s, "flavors/" + fid, "dough flavour %s: flies from the strip into the bowl" % what, colour)
        c = Svg(200, 200)
        strip_card(c, "flavor")
        group(c, 100, 96, 0.72)
        draw(c)
        c.close()
        save(c, "strip/flavor_" + fid, "strip button of the flavour %s" % fid)
    for sid, draw, colour, what in SAUCE_INGREDIENTS:
        s = Svg(190, 190)
        group(s, 95, 92, 1.0)
        draw(s)
        s.close()
        save(s, "sauceIngredients/" + sid, "sauce ingredient %s: flies from the strip into the pan" % what,
             colour)
        c = Svg(200, 200)
        strip_card(c, "sauce")
        group(c, 100, 96, 0.72)
        draw(c)
        c.close()
        save(c, "strip/sauce_" + sid, "strip button of the sauce ingredient %s" % sid)
    pics = topping_pictures()
    for tid, size, draw, what in pics:
        s = Svg(size, size)
        group(s, size / 2, size / 2, size / 104.0)
        draw(s)
        s.close()
        save(s, "toppings/" + tid, "topping piece: %s, placed on the pizza by a tap" % what)
    for tid in TOPPINGS:
        c = Svg(200, 200)
        strip_card(c, "topping")
        group(c, 100, 96, 0.8)
        topping_cluster(c, tid, pics)
        c.close()
        save(c, "strip/topping_" + tid, "strip button of the topping %s" % tid)
