"""Pictures of the pouring station: a milk jug and a flour bag that tip over a bowl, the milk stream and
the falling flour, an egg with its two shell halves, and what each leaves in the bowl."""
import math
import random

from svgkit import (Svg, blob_d, circle, curve, ellipse, highlight, ink, lighten, darken, path, rect,
                    save, shaded_fill, shadow)

MILK = "#fdfbf6"
MILK_INK = "#c9c2b4"
JUG = "#6fb8e6"
PAPER = "#e9cf9f"
SHELL = "#f6e3c8"
YOLK = "#f7b733"

# The jug and the bag share a frame (240 x 300) with their contents, so that a content picture drawn
# at the container's place sits in its mouth.
JUG_D = ("M62 52 L30 40 C40 34 56 32 70 34 L186 34 C196 110 204 190 196 258 C194 276 182 286 164 286 "
         "L82 286 C64 286 52 276 50 258 C42 190 52 110 62 52Z")


def jug():
    s = Svg(240, 300)
    shadow(s, 122, 288, 90, 12)
    # handle on the right
    path(s, "M186 84 C236 92 236 196 192 206", "none", ink(JUG, 0.5), 26)
    path(s, "M186 84 C236 92 236 196 192 206", "none", lighten(JUG, 0.2), 14)
    path(s, JUG_D, shaded_fill(s, JUG, 0.35, 0.15, vertical=False), ink(JUG), 7)
    # the rim, the spout on the upper left
    ellipse(s, 114, 40, 74, 14, lighten(JUG, 0.5), ink(JUG), 5)
    # a cow-spot band and a gloss
    for x, y, rx, ry in ((92, 170, 20, 14), (140, 210, 26, 16), (160, 140, 14, 10)):
        ellipse(s, x, y, rx, ry, "#ffffff", opacity=0.85)
    curve(s, "M74 80 L70 240", "#ffffff", 11, opacity=0.5)
    save(s, "kitchen/jug", "a milk jug that is lifted over the bowl and tipped (spout upper left); "
         "its milk pictures share its frame")


def jug_milk(low):
    s = Svg(240, 300)
    ry = 9 if low else 11
    ellipse(s, 114 + (8 if low else 0), 42 + (4 if low else 0), 64 if low else 68, ry, MILK, MILK_INK, 3)
    highlight(s, 92, 40, 20, 4, 0, 0.8)
    save(s, "kitchen/jugMilk" + ("Low" if low else ""),
         "the milk in the jug's mouth while it is %s (same frame as the jug)" % ("pouring" if low else "full"))


def milk_stream():
    s = Svg(120, 420)
    d = "M44 0 C30 120 52 260 48 400 C48 412 72 412 72 400 C70 260 86 120 80 0Z"
    path(s, d, s.lin([(0, "#ffffff"), (1, "#f1ece2")], 0, 0, 1, 0), MILK_INK, 4)
    curve(s, "M56 10 C50 120 62 260 58 390", "#ffffff", 5, opacity=0.9)
    ellipse(s, 60, 404, 34, 12, MILK, MILK_INK, 3)
    save(s, "kitchen/milkStream", "the stream of milk from the jug's spout down into the bowl (top at the spout)")


def bag():
    s = Svg(240, 300)
    shadow(s, 120, 288, 96, 12)
    d = "M44 52 L196 52 L210 268 C210 280 202 286 190 286 L50 286 C38 286 30 280 30 268Z"
    path(s, d, s.lin([(0, lighten(PAPER, 0.3)), (1, darken(PAPER, 0.08))], 0, 0, 1, 0), ink(PAPER, 0.5), 7)
    # the rolled-down paper at the open top
    path(s, "M38 40 L202 40 L198 70 L42 70Z", lighten(PAPER, 0.15), ink(PAPER, 0.5), 6)
    # the label: a blue circle with a wheat ear
    circle(s, 120, 180, 56, "#f28b5b", ink("#f28b5b"), 5)
    curve(s, "M120 226 L120 140", "#fff3c4", 7)
    for y in (146, 166, 186, 206):
        for side in (-1, 1):
            ellipse(s, 120 + side * 12, y, 13, 6, "#fff3c4", ink("#fff3c4", 0.4), 2.5,
                    transform="rotate(%d %d %d)" % (side * 35, 120 + side * 12, y))
    curve(s, "M52 90 L46 262", "#ffffff", 9, opacity=0.45)
    save(s, "kitchen/bag", "a paper bag of flour that is lifted over the bowl and tipped; its flour "
         "pictures share its frame")


def bag_flour(low):
    s = Svg(240, 300)
    top = 38 if not low else 46
    d = "M44 %d C70 %d 170 %d 196 %d C176 %d 64 %d 44 %dZ" % (top + 4, top - 26 + (14 if low else 0),
                                                          top - 26 + (14 if low else 0), top + 4,
                                                          top + 16, top + 16, top + 4)
    path(s, d, "#ffffff", "#ddd3c2", 4)
    for x, y in ((80, top - 4), (150, top - 2), (118, top - 10)):
        circle(s, x, y + (6 if low else 0), 6, "#f6f1e8")
    save(s, "kitchen/bagFlour" + ("Low" if low else ""),
         "flour heaped in the bag's mouth while it is %s (same frame as the bag)" % ("pouring" if low else "full"))


def flour_fall():
    s = Svg(220, 320)
    rnd = random.Random(4)
    path(s, "M80 0 C60 100 50 200 40 300 L180 300 C170 200 160 100 140 0Z", "#ffffff", opacity=0.55)
    for _ in range(26):
        y = rnd.uniform(20, 300)
        w = 30 + y * 0.22
        circle(s, 110 + rnd.uniform(-w, w) * 0.8, y, rnd.uniform(10, 20), "#ffffff", "#e6ded0", 2, opacity=0.9)
    save(s, "kitchen/flourFall", "a cloud of flour falling from the bag into the bowl (top at the bag's mouth)")


EGG_D = blob_d(70, 92, 56, 72, 16, 0.0, seed=1)


def egg():
    s = Svg(140, 180)
    path(s, "M70 16 C112 16 128 78 126 110 C124 146 100 168 70 168 C40 168 16 146 14 110 C12 78 28 16 70 16Z",
         s.rad([(0, "#fffaf1"), (0.6, SHELL), (1, darken(SHELL, 0.12))], fx=0.36, fy=0.3), ink(SHELL), 6)
    highlight(s, 48, 60, 14, 24, -20, 0.7)
    for x, y in ((96, 120), (84, 140), (104, 94)):
        circle(s, x, y, 2.5, darken(SHELL, 0.2), opacity=0.7)
    save(s, "kitchen/egg", "a whole egg that is lifted over the bowl, knocked on the rim and cracked")


def zigzag(y, x0, x1, n=6, h=12):
    pts = []
    for i in range(n + 1):
        pts.append((x0 + (x1 - x0) * i / n, y + (h if i % 2 else -h)))
    return pts


def shell_half(top):
    s = Svg(160, 120)
    zz = zigzag(70 if top else 50, 16, 144)
    if top:
        d = "M16 70 C16 20 50 6 80 6 C110 6 144 20 144 70 " + " ".join("L%d %d" % p for p in reversed(zz)) + "Z"
        inner = "M30 70 C32 36 56 22 80 22 C104 22 128 36 130 70Z"
    else:
        d = "M16 50 " + " ".join("L%d %d" % p for p in zz) + " C144 90 114 114 80 114 C46 114 16 90 16 50Z"
        inner = "M30 52 C30 84 54 100 80 100 C106 100 130 84 130 52Z"
    path(s, d, s.rad([(0, "#fffaf1"), (0.6, SHELL), (1, darken(SHELL, 0.12))], fx=0.4, fy=0.35), ink(SHELL), 5)
    path(s, inner, "#fffdf8", opacity=0.8)
    save(s, "kitchen/eggShell" + ("Top" if top else "Bottom"),
         "the %s half of the cracked egg's shell, opened towards the %s" % (("upper", "left") if top else
                                                                          ("lower", "right")))


def milk_in_bowl():
    s = Svg(600, 600)
    path(s, blob_d(300, 310, 250, 235, 16, 0.04, seed=3),
         s.rad([(0, "#ffffff"), (0.7, "#f1f6fa"), (1, "#d6e4ee")], fx=0.4, fy=0.35), "#9fb6c8", 6)
    for cx, cy, r in ((300, 310, 170), (300, 310, 100)):
        curve(s, "M%d %d A%d %d 0 0 1 %d %d" % (cx - r, cy, r, r * 0.8, cx + r * 0.2, cy - r * 0.78), "#c4d6e3", 5,
              opacity=0.7)
    curve(s, "M150 230 Q200 180 280 176", "#ffffff", 14, opacity=0.9)
    save(s, "kitchen/milkInBowl", "milk filling the bowl (same frame and position as the bowl's inside)")


def flour_in_bowl():
    s = Svg(600, 600)
    path(s, blob_d(320, 300, 150, 120, 14, 0.12, seed=11), s.rad([(0, "#fffdf7"), (0.6, "#f6ecd6"), (1, "#dcc9a4")],
         fx=0.4, fy=0.35), "#c2ab80", 6)
    rnd = random.Random(6)
    for _ in range(12):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(40, 150)
        circle(s, 320 + math.cos(a) * r * 1.2, 300 + math.sin(a) * r, rnd.uniform(8, 16), "#fbf4e4", "#cdb994", 3)
    save(s, "kitchen/flourInMilk", "a heap of flour floating on the milk in the bowl (same frame as the bowl's inside)")


def egg_in_bowl():
    s = Svg(600, 600)
    path(s, blob_d(230, 380, 120, 96, 14, 0.1, seed=8), "#fffdf6", "#e9e0cf", 4, opacity=0.95)
    circle(s, 236, 372, 54, s.rad([(0, "#ffd976"), (0.7, YOLK), (1, darken(YOLK, 0.15))], fx=0.35, fy=0.3),
           ink(YOLK), 4)
    highlight(s, 218, 352, 16, 10, -30, 0.8)
    save(s, "kitchen/eggInBowl", "a cracked egg, white and yolk, in the bowl (same frame as the bowl's inside)")


def milk_drop():
    s = Svg(48, 64)
    path(s, "M24 4 C34 24 42 34 42 44 C42 54 34 60 24 60 C14 60 6 54 6 44 C6 34 14 24 24 4Z", MILK, MILK_INK, 3)
    save(s, "particles/milkDrop", "a drop of milk (the jug's stream)")


def make_pour():
    jug()
    jug_milk(False)
    jug_milk(True)
    milk_stream()
    bag()
    bag_flour(False)
    bag_flour(True)
    flour_fall()
    egg()
    shell_half(True)
    shell_half(False)
    milk_in_bowl()
    flour_in_bowl()
    egg_in_bowl()
    milk_drop()
