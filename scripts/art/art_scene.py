"""Full-screen pictures: a kitchen backdrop for the menu and each page, the
strip's backdrop and the page transition cover (3200 x 1800 = 32 x 18 units)."""
import math
import random

from svgkit import (Svg, blob_d, circle, curve, ellipse, highlight, ink, lighten, darken, path, rect, save,
                    shadow, mix, fmt, heart_d_unit, star_pts, poly_d, group)

W, H = 3200, 1800
MENU_W = 4400
COUNTER_Y = 1290


def wall(s, top, bottom, pattern, accent):
    W = s.w
    rect(s, 0, 0, W, COUNTER_Y + 20, 0, s.lin([(0, top), (1, bottom)]))
    line_col = darken(bottom, 0.07)
    if pattern == "tiles":
        d = "".join("M0 %d H%d" % (y, W) for y in range(160, COUNTER_Y, 160)) + \
            "".join("M%d 0 V%d" % (x, COUNTER_Y) for x in range(160, W, 160))
        s.el("path", d=d, fill="none", stroke=line_col, stroke_width=6, opacity=0.7)
    elif pattern == "stripes":
        for x in range(0, W, 200):
            rect(s, x, 0, 100, COUNTER_Y, 0, lighten(top, 0.35), opacity=0.45)
    elif pattern == "dots":
        for row, y in enumerate(range(90, COUNTER_Y, 180)):
            for x in range(90 + (90 if row % 2 else 0), W, 180):
                circle(s, x, y, 22, lighten(top, 0.5), opacity=0.7)
    elif pattern == "diamonds":
        d = "".join("M%d 0 L%d %d" % (x, x + COUNTER_Y, COUNTER_Y) for x in range(-COUNTER_Y, W, 240)) + \
            "".join("M%d 0 L%d %d" % (x, x - COUNTER_Y, COUNTER_Y) for x in range(0, W + COUNTER_Y, 240))
        s.el("path", d=d, fill="none", stroke=lighten(top, 0.4), stroke_width=10, opacity=0.7)
    # a coloured band where the wall meets the counter
    rect(s, 0, COUNTER_Y - 70, W, 50, 0, accent, opacity=0.85)
    rect(s, 0, COUNTER_Y - 70, W, 10, 0, "#ffffff", opacity=0.3)


def counter(s, top, front, kind):
    W = s.w
    rect(s, 0, COUNTER_Y, W, 94, 0, s.lin([(0, lighten(top, 0.25)), (1, top)]))
    rect(s, 0, COUNTER_Y + 80, W, 14, 0, darken(top, 0.25), opacity=0.5)
    rect(s, 0, COUNTER_Y + 94, W, H - COUNTER_Y - 94, 0, s.lin([(0, front), (1, darken(front, 0.15))]))
    if kind == "planks":
        d = "".join("M0 %d H%d" % (y, W) for y in range(COUNTER_Y + 190, H, 110))
        s.el("path", d=d, fill="none", stroke=darken(front, 0.2), stroke_width=6, opacity=0.5)
        rnd = random.Random(2)
        for y in range(COUNTER_Y + 94, H, 110):
            x = rnd.randint(100, 600)
            while x < W:
                s.el("path", d="M%d %d V%d" % (x, y, y + 110), stroke=darken(front, 0.2), stroke_width=6, opacity=0.4)
                x += rnd.randint(600, 1000)
    elif kind == "doors":
        for x in range(40, W, 640):
            rect(s, x, COUNTER_Y + 140, 560, 460, 40, lighten(front, 0.12), darken(front, 0.2), 8)
            rect(s, x + 240, COUNTER_Y + 180, 80, 24, 12, "#c7ccd2", "#7c838b", 5)
    elif kind == "cloth":
        size = 100
        d = []
        for r, y in enumerate(range(COUNTER_Y + 94, H, size)):
            for x in range((r % 2) * size, W, 2 * size):
                d.append("M%d %dh%dv%dh-%dZ" % (x, y, size, size, size))
        s.el("path", d="".join(d), fill="#e8443a", opacity=0.85)
        rect(s, 0, COUNTER_Y + 94, W, 24, 0, darken(front, 0.1), opacity=0.3)


def window(s, x, y, w, h, curtain):
    rect(s, x - 24, y - 24, w + 48, h + 48, 40, "#ffffff", ink("#ffffff", 0.3), 8)
    rect(s, x, y, w, h, 24, s.lin([(0, "#8fd3f7"), (1, "#d6f1ff")]))
    for cx, cy, k in ((x + w * 0.3, y + h * 0.3, 1.0), (x + w * 0.7, y + h * 0.62, 0.7)):
        for dx, dy, r in ((-50, 10, 42), (0, -14, 56), (52, 8, 40)):
            circle(s, cx + dx * k, cy + dy * k, r * k, "#ffffff", opacity=0.95)
        rect(s, cx - 90 * k, cy + 4 * k, 180 * k, 46 * k, 23 * k, "#ffffff", opacity=0.95)
    circle(s, x + w - 90, y + 90, 50, "#ffe066", "#f5b82e", 6)
    s.el("path", d="M%d %d V%d M%d %d H%d" % (x + w / 2, y, y + h, x, y + h / 2, x + w), stroke="#ffffff",
         stroke_width=18)
    # curtains and a rod
    rect(s, x - 60, y - 60, w + 120, 24, 12, "#b07a4a", "#7a4a26", 5)
    for side in (0, 1):
        cx = x - 40 if side == 0 else x + w + 40
        sgn = 1 if side == 0 else -1
        d = ("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %dZ"
             % (cx, y - 40, cx + sgn * 220, y + 60, cx + sgn * 80, y + h * 0.6, cx + sgn * 160, y + h + 30,
                cx - sgn * 30, y + h + 30, cx - sgn * 40, y + h * 0.6, cx - sgn * 40, y + 60, cx, y - 40))
        path(s, d, s.lin([(0, lighten(curtain, 0.2)), (1, curtain)], 0, 0, 1, 0), ink(curtain), 6)


def shelf(s, x, y, w, jars):
    rect(s, x, y, w, 30, 10, "#c98a4b", ink("#c98a4b"), 6)
    for k in (x + 40, x + w - 70):
        path(s, "M%d %d l30 0 l-30 60Z" % (k, y + 30), "#b07a4a", ink("#b07a4a"), 5)
    jx = x + 40
    for k, col in enumerate(jars):
        hgt = (180, 140, 200, 160)[k % 4]
        rect(s, jx, y - hgt, 120, hgt, 24, s.lin([(0, "#ffffff"), (1, "#e8f2f7")], 0, 0, 1, 0), "#9ab0bd", 6,
             opacity=0.95)
        rect(s, jx + 10, y - hgt * 0.6, 100, hgt * 0.6 - 10, 18, col, ink(col), 4)
        rect(s, jx - 6, y - hgt - 24, 132, 34, 12, "#e8604f", ink("#e8604f"), 5)
        rect(s, jx + 22, y - hgt * 0.9, 14, hgt * 0.6, 7, "#ffffff", opacity=0.5)
        jx += 170


def utensils(s, x, y):
    rect(s, x, y, 560, 24, 12, "#9aa3ad", "#6d747c", 5)
    for k, kind in enumerate(("ladle", "spoon", "whisk", "spatula")):
        cx = x + 70 + k * 140
        circle(s, cx, y + 12, 12, "#6d747c")
        rect(s, cx - 10, y + 24, 20, 230, 10, "#d99a5b", ink("#d99a5b"), 5)
        if kind == "ladle":
            path(s, "M%d %d a50 50 0 0 0 100 0Z" % (cx - 50, y + 250), "#c7ccd2", "#7c838b", 6)
        elif kind == "spoon":
            ellipse(s, cx, y + 290, 34, 50, "#d99a5b", ink("#d99a5b"), 6)
        elif kind == "whisk":
            for wdt in (40, 24, 8):
                path(s, "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d"
                     % (cx - 6, y + 250, cx - wdt, y + 270, cx - wdt, y + 330, cx, y + 340, cx + wdt, y + 330,
                        cx + wdt, y + 270, cx + 6, y + 250), "none", "#7c838b", 6)
        else:
            rect(s, cx - 34, y + 250, 68, 90, 20, "#e8604f", ink("#e8604f"), 6)


def clock(s, x, y):
    circle(s, x, y, 120, "#ffffff", "#e8604f", 22)
    for k in range(12):
        a = k * math.pi / 6
        circle(s, x + math.cos(a) * 88, y + math.sin(a) * 88, 7, "#c98a4b")
    s.el("path", d="M%d %d V%d M%d %d L%d %d" % (x, y, y - 70, x, y, x + 50, y + 20), stroke="#5a3a20",
         stroke_width=12, stroke_linecap="round")
    circle(s, x, y, 12, "#5a3a20")


def plant(s, x, y):
    for rot, L in ((-40, 220), (-10, 260), (25, 240), (55, 180)):
        a = math.radians(rot - 90)
        ex, ey = x + math.cos(a) * L, y - 60 + math.sin(a) * L
        path(s, "M%d %d Q%s %s %s %s Q%s %s %d %dZ"
             % (x, y - 60, fmt(x + math.cos(a + 0.5) * L * 0.6), fmt(y - 60 + math.sin(a + 0.5) * L * 0.6),
                fmt(ex), fmt(ey), fmt(x + math.cos(a - 0.5) * L * 0.6), fmt(y - 60 + math.sin(a - 0.5) * L * 0.6),
                x, y - 60), "#5cb848", ink("#5cb848"), 6)
    path(s, "M%d %d L%d %d L%d %d L%d %dZ" % (x - 110, y - 80, x + 110, y - 80, x + 80, y + 60, x - 80, y + 60),
         "#e8794a", ink("#e8794a"), 7)
    rect(s, x - 124, y - 100, 248, 40, 14, "#f0905f", ink("#e8794a"), 6)


def menu_plant():
    s = Svg(300, 390)
    plant(s, 145, 326)
    save(s, "menu/plant", "a potted plant that stands on the menu's counter (its pot's foot at the bottom edge)")


def poster(s, x, y):
    rect(s, x, y, 420, 520, 24, "#fffaf0", "#c98a4b", 14)
    cx, cy = x + 210, y + 250
    path(s, "M%d %d L%d %d L%d %dZ" % (cx - 130, cy - 120, cx + 130, cy - 120, cx, cy + 160), "#ffd04a", "#d99a22", 8)
    path(s, "M%d %d Q%d %d %d %d" % (cx - 140, cy - 120, cx, cy - 190, cx + 140, cy - 120), "none", "#e9b872", 40)
    for px, py in ((cx - 50, cy - 70), (cx + 45, cy - 60), (cx, cy + 20)):
        circle(s, px, py, 28, "#d9372c", ink("#d9372c"), 5)
    for k in range(3):
        path(s, heart_d_unit(x + 90 + k * 120, y + 470, 22), "#ff6b8f")


def small_poster(s, x, y, k):
    group(s, x, y, k)
    poster(s, 0, 0)
    s.close()


def awning(s):
    n = s.w // 200
    w = s.w / n
    for k in range(n):
        col = "#e8443a" if k % 2 == 0 else "#fff6e8"
        x = k * w
        path(s, "M%s 0 H%s V200 A%s %s 0 0 1 %s 200Z" % (fmt(x), fmt(x + w), fmt(w / 2), fmt(w / 2.6), fmt(x)),
             col, ink(col, 0.3), 5)
    rect(s, 0, 0, s.w, 40, 0, "#b8322a")


def backdrop(name, purpose, top, bottom, pattern, accent, ctop, cfront, ckind, decor, width=W):
    s = Svg(width, H)
    wall(s, top, bottom, pattern, accent)
    for d in decor:
        d(s)
    counter(s, ctop, cfront, ckind)
    save(s, "backdrops/" + name, purpose)


def make_backdrops():
    # Wider than any screen at the full height (44 x 18 units), so that scaled to the screen's height it
    # never ends at the sides; the menu's plants are pictures of their own, placed from the screen's edges.
    backdrop("menu", "backdrop of the main menu: a sunny pizzeria, wide enough for every screen shape "
             "(44 x 18 units, scaled to the screen's height)", "#ffe7b8", "#ffd98f", "diamonds", "#e8604f",
             "#f2c46e", "#fff6e8", "cloth", [awning], width=MENU_W)
    menu_plant()
    backdrop("kitchen", "a general kitchen backdrop (for any other screen)", "#fff1d6", "#ffe2b0", "tiles",
             "#e8604f", "#e9b06a", "#d38b4a", "planks",
             [lambda s: window(s, 1290, 170, 620, 460, "#7cc6f0"), lambda s: clock(s, 600, 400),
              lambda s: plant(s, 2700, 1200)])
    backdrop("mixing", "kitchen backdrop of the dough page", "#fff3c8", "#ffe7a0", "tiles", "#7cc6f0",
             "#e9b06a", "#d38b4a", "planks",
             [lambda s: window(s, 2300, 170, 620, 460, "#ff8a6a"),
              lambda s: shelf(s, 560, 520, 560, ["#ffd04a", "#e8604f", "#7cc6f0"])])
    backdrop("shaping", "kitchen backdrop of the shaping page", "#ffe0cc", "#ffcfb0", "stripes", "#ffb648",
             "#f0c890", "#c98a4b", "planks",
             [lambda s: clock(s, 700, 380), lambda s: utensils(s, 2250, 170)])
    backdrop("sauce", "kitchen backdrop of the sauce page", "#dcf3e4", "#c6ead3", "tiles", "#e8604f",
             "#f4f1ec", "#7cc6b0", "doors",
             [lambda s: window(s, 560, 170, 600, 440, "#ffb648"),
              lambda s: shelf(s, 2260, 520, 560, ["#e8443a", "#5cb848", "#ffb648"])])
    backdrop("decorating", "kitchen backdrop of the decorating page", "#dff0fd", "#c8e4f8", "dots", "#ffb648",
             "#e9b06a", "#d38b4a", "planks",
             [lambda s: small_poster(s, 2040, 860, 0.6), lambda s: plant(s, 650, 1200)])
    backdrop("baking", "kitchen backdrop of the baking page, under the oven wall (same tiles)", "#fbeedb", "#f1dcbc",
             "tiles", "#cf6a43", "#e9b06a", "#b8704a", "doors",
             [lambda s: clock(s, 2250, 560), lambda s: shelf(s, 420, 560, 560, ["#ffd04a", "#e8604f", "#5cb848"])])


def strip_backdrop():
    s = Svg(340, 1800)
    wood = "#f3c98e"
    rect(s, -60, -30, 380, 1860, 70, s.lin([(0, "#fbe2b8"), (1, wood)], 0, 0, 1, 0), ink(wood, 0.55), 10)
    rect(s, -40, 0, 340, 1800, 54, "none", "#fff4de", 8, opacity=0.9)
    s.el("path", d="".join("M40 %d H280" % y for y in range(60, 1800, 180)), stroke="#e3b072", stroke_width=6,
         opacity=0.35)
    save(s, "strip/backdrop", "backdrop of the ingredient and topping strip on the left edge (18 units tall)")


def transition():
    s = Svg(W, H)
    rect(s, 0, 0, W, H, 0, s.rad([(0, "#ffc15c"), (1, "#ff8f45")], r=0.75))
    for row, y in enumerate(range(60, H + 100, 200)):
        for x in range(60 + (100 if row % 2 else 0), W + 100, 200):
            circle(s, x, y, 34, "#fff0cf", opacity=0.35)
    save(s, "ui/transition", "opaque full-screen cover that fades out at each page change")


def make_scene():
    make_backdrops()
    strip_backdrop()
    transition()
