"""Buttons, language badges, the tutor finger, the studio's logo, the menu's
fly-in pictures and play button, more-games icons and particle sprites."""
import math
import random

import art_food
import shapes
from svgkit import (Svg, blob, blob_d, circle, curve, ellipse, group, heart_d_unit, highlight, ink, lighten,
                    darken, line, mix, path, poly_d, rect, ring_d, round_fill, rounded_poly, save, shaded_fill,
                    shadow, smooth_d, star_pts, wobbly, fmt)

WHITE = "#ffffff"


def round_base(s, base, cx, cy, r):
    shadow(s, cx, cy + r * 0.98, r * 0.85, r * 0.13, 0.28)
    circle(s, cx, cy + r * 0.06, r, darken(base, 0.22))
    circle(s, cx, cy, r, s.lin([(0, lighten(base, 0.3)), (1, darken(base, 0.05))]), ink(base, 0.5), r * 0.07)
    circle(s, cx, cy, r * 0.84, "none", lighten(base, 0.4), r * 0.05, opacity=0.6)
    curve(s, "M%s %s A%s %s 0 0 1 %s %s" % (fmt(cx - r * 0.68), fmt(cy - r * 0.3), fmt(r * 0.74), fmt(r * 0.74),
                                             fmt(cx - r * 0.2), fmt(cy - r * 0.7)), WHITE, r * 0.09, opacity=0.6)


def icon_twice(s, draw, base, k):
    """Draws a white icon over its own darker shadow, so it reads on any colour."""
    group(s, 0, 5 / k)
    draw(s, darken(base, 0.3))
    s.close()
    draw(s, WHITE)


def poly_icon(pts, radius=5):
    return poly_d(rounded_poly(pts, radius, 4))


def ic_next(s, c):
    path(s, poly_icon([(-42, -15), (2, -15), (2, -42), (46, 0), (2, 42), (2, 15), (-42, 15)]), c)


def ic_flame(s, c):
    path(s, "M0 -56 C22 -30 46 -14 42 16 C40 42 22 56 0 56 C-22 56 -40 42 -42 16 C-44 -6 -28 -18 -20 -40 "
            "C-10 -22 -6 -22 0 -56Z", c)


def ic_home(s, c):
    path(s, poly_icon([(0, -48), (50, -4), (36, -4), (36, 44), (-36, 44), (-36, -4), (-50, -4)], 6), c)


def ic_replay(s, c):
    # a round arrow, three quarters of a turn, with its head at the top
    curve(s, "M8 -40 A40 40 0 1 0 40 0", c, 18)
    path(s, poly_icon([(-6, -62), (30, -40), (-6, -18)], 4), c)


def ic_star(s, c):
    path(s, poly_icon(star_pts(0, 2, 50, 22, 5), 5), c)


def ic_gear(s, c):
    for k in range(8):
        group(s, 0, 0, 1.0, k * 45)
        rect(s, -10, -50, 20, 30, 6, c)
        s.close()
    circle(s, 0, 0, 34, c)


def ic_speaker(s, c):
    path(s, poly_icon([(-44, -16), (-22, -16), (4, -40), (4, 40), (-22, 16), (-44, 16)], 5), c)


def ic_sound_on(s, c):
    ic_speaker(s, c)
    curve(s, "M18 -16 Q28 0 18 16", c, 10)
    curve(s, "M30 -32 Q50 0 30 32", c, 10)


def ic_note(s, c):
    ellipse(s, -26, 30, 16, 12, c, transform="rotate(-20 -26 30)")
    ellipse(s, 24, 20, 16, 12, c, transform="rotate(-20 24 20)")
    rect(s, -16, -36, 9, 68, 4, c)
    rect(s, 34, -46, 9, 68, 4, c)
    path(s, "M-16 -36 L43 -46 L43 -28 L-16 -18Z", c)


def ic_close(s, c):
    for rot in (45, -45):
        group(s, 0, 0, 1.0, rot)
        rect(s, -11, -46, 22, 92, 11, c)
        s.close()


def ic_check(s, c):
    curve(s, "M-36 2 L-10 28 L40 -28", c, 22)


def ic_settings(s, c):
    ic_gear(s, c)


def slash(s):
    curve(s, "M-46 -46 L46 46", "#ffffff", 24)
    curve(s, "M-46 -46 L46 46", "#e8443a", 13)


BUTTONS = [
    ("btnNext", "#5cc15a", ic_next, "skip / next button"),
    ("btnBake", "#ff7a2f", ic_flame, "bake button"),
    ("btnHome", "#4aa3ea", ic_home, "home button"),
    ("btnReplay", "#ffb02e", ic_replay, "replay button"),
    ("btnRateUs", "#a276f0", ic_star, "rate-us button"),
    ("btnSettings", "#7b8fa8", ic_settings, "settings button"),
    ("btnSoundOn", "#4aa3ea", ic_sound_on, "sound effects: on"),
    ("btnSoundOff", "#a3aab3", ic_speaker, "sound effects: off"),
    ("btnMusicOn", "#ff8a5c", ic_note, "music: on"),
    ("btnMusicOff", "#a3aab3", ic_note, "music: off"),
    ("btnClose", "#f25f5c", ic_close, "close button"),
]


def make_buttons():
    for bid, base, draw, what in BUTTONS:
        s = Svg(200, 200)
        round_base(s, base, 100, 94, 84)
        group(s, 100, 94, 1.0)
        icon_twice(s, draw, base, 1.0)
        if bid.endswith("Off"):
            slash(s)
        s.close()
        save(s, "ui/" + bid, what)
    s = Svg(120, 120)
    round_base(s, "#5cc15a", 60, 56, 50)
    group(s, 60, 56, 0.6)
    icon_twice(s, ic_check, "#5cc15a", 0.6)
    s.close()
    save(s, "ui/check", "check mark: the chosen language, a done step")
    s = Svg(200, 200)
    round_base(s, "#ffb02e", 100, 94, 84)
    save(s, "ui/btnKey", "a key of the grown-up check's keypad, and its marks: a plain round button; "
                         "the numeral is a text over it")
    panel("ui/panel", 1000, 760, "#fff8ea", "#ffb648", "settings panel backdrop")
    panel("moreGames/panel", 860, 280, "#fff8ea", "#7cc6f0", "backdrop of the more-games panel (icon left, text right)")


def panel(resid, w, h, fill, border, what):
    s = Svg(w, h)
    shadow(s, w / 2, h - 14, w * 0.46, 18, 0.25)
    rect(s, 10, 10, w - 20, h - 34, 60, fill, ink(border, 0.35), 10)
    rect(s, 30, 30, w - 60, h - 74, 44, "none", border, 8, opacity=0.7)
    save(s, resid, what)


# ------------------------------------------------------------------ language badges


def clip_convex(poly, clip):
    """Sutherland-Hodgman: the part of a polygon inside a convex clip polygon."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def hit(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))
    out = poly
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(hit(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(hit(p, q, a, b))
        if not out:
            break
    return out


def band(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def diag(w, h, t, sign):
    """A band of half-width t along a diagonal of the w x h flag centred at (0, 0)."""
    ax, ay, bx, by = -w, -h * sign, w, h * sign
    L = math.hypot(bx - ax, by - ay)
    nx, ny = -(by - ay) / L * t, (bx - ax) / L * t
    return [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]


def flag_parts(code):
    """Stripes of each flag around (0, 0); the badge's disc has a radius of 70."""
    w = h = 80
    if code == "en":
        B, Wt, R = "#1f4aa0", "#ffffff", "#d8262f"
        parts = [(band(-w, -h, w, h), B)]
        for sg in (1, -1):
            parts.append((diag(2 * w, 2 * h, 17, sg), Wt))
            parts.append((diag(2 * w, 2 * h, 6, sg), R))
        parts += [(band(-w, -22, w, 22), Wt), (band(-22, -h, 22, h), Wt),
                  (band(-w, -12, w, 12), R), (band(-12, -h, 12, h), R)]
        return parts
    t = 70 / 3.0
    if code == "de":
        return [(band(-w, -h, w, -t), "#2b2b2b"), (band(-w, -t, w, t), "#dd2a2a"), (band(-w, t, w, h), "#ffcc33")]
    if code == "fr":
        return [(band(-w, -h, -t, h), "#2a50a8"), (band(-t, -h, t, h), "#ffffff"), (band(t, -h, w, h), "#e8333a")]
    if code == "it":
        return [(band(-w, -h, -t, h), "#2e9a4a"), (band(-t, -h, t, h), "#ffffff"), (band(t, -h, w, h), "#e8333a")]
    if code == "es":
        return [(band(-w, -h, w, -35), "#d8262f"), (band(-w, -35, w, 35), "#ffc72c"), (band(-w, 35, w, h), "#d8262f")]
    if code == "pt":
        return [(band(-w, -h, -14, h), "#1f8a3c"), (band(-14, -h, w, h), "#e02a2a")]
    raise KeyError(code)


LANGS = [("en", "English"), ("de", "German"), ("fr", "French"), ("es", "Spanish"), ("it", "Italian"),
         ("pt", "Portuguese")]


def make_languages():
    r = 70
    disc = [(math.cos(2 * math.pi * i / 72) * r, math.sin(2 * math.pi * i / 72) * r) for i in range(72)]
    for code, name in LANGS:
        s = Svg(180, 180)
        shadow(s, 90, 170, 70, 9, 0.25)
        circle(s, 90, 86, 84, "#ffffff", "#c9b8a0", 6)
        group(s, 90, 86)
        for poly, col in flag_parts(code):
            part = clip_convex(poly, disc)
            if len(part) >= 3:
                path(s, poly_d(part), col)
        if code == "pt":
            circle(s, -14, 0, 22, "#ffd23a", "#b8912a", 3)
        circle(s, 0, 0, r, "none", "#8a7a66", 4, opacity=0.5)
        curve(s, "M-52 -30 A60 60 0 0 1 -20 -62", "#ffffff", 8, opacity=0.55)
        s.close()
        save(s, "ui/lang_" + code, "language button: %s (a flag badge; the language's name is a text beside it)" % name)


# ------------------------------------------------------------------ tutor finger


def make_finger():
    s = Svg(720, 720)
    glove, edge = "#ffffff", "#8b6f62"
    fill = s.lin([(0, glove), (1, "#e9e3de")], 0, 0, 1, 0)
    # drawn pointing up with the fingertip at (0, 0), then leant so the hand comes from the lower right
    group(s, 360, 360, 1.0, -24)
    shadow(s, 70, 360, 120, 20, 0.16)
    rect(s, -30, 0, 60, 190, 30, fill, edge, 8)
    curve(s, "M-12 30 Q0 38 12 30", edge, 5, opacity=0.5)
    path(s, smooth_d([(-44, 132), (20, 120), (96, 126), (136, 166), (142, 236), (116, 288), (46, 302),
                      (-16, 290), (-46, 246), (-52, 178)], tension=0.9), fill, edge, 8)
    for y in (168, 212, 256):
        curve(s, "M60 %d Q104 %d 138 %d" % (y, y - 8, y + 2), edge, 6, opacity=0.65)
    path(s, smooth_d([(-50, 176), (-22, 150), (20, 160), (44, 196), (30, 228), (-14, 232), (-46, 214)],
                     tension=0.9), s.lin([(0, glove), (1, "#eee9e5")]), edge, 7)
    rect(s, -20, 288, 168, 66, 26, s.lin([(0, "#ffb26b"), (1, "#ff8a3d")]), ink("#ff8a3d"), 8,
         transform="rotate(-6 64 321)")
    curve(s, "M-8 318 L136 303", "#ffd3a6", 7, opacity=0.8)
    highlight(s, -12, 70, 7, 40, 0, 0.9)
    s.close()
    save(s, "ui/finger", "the tutor finger: a friendly pointing glove; the fingertip is the picture's centre (pivot)")


# ------------------------------------------------------------------ studio logo


def make_logo():
    s = Svg(800, 800)
    c = 400
    shadow(s, c, 770, 300, 26, 0.25)
    # a kiwi-fruit slice behind the bird
    circle(s, c, c - 20, 360, s.lin([(0, "#a47a4a"), (1, "#7a5430")]), "#5a3a1e", 10)
    circle(s, c, c - 20, 334, s.rad([(0, "#f2f7c8"), (0.3, "#c9e36a"), (0.75, "#8fc33a"), (1, "#6ea82a")]),
           "#5c8f22", 6)
    for k in range(22):
        a = 2 * math.pi * k / 22
        x, y = c + math.cos(a) * 150, c - 20 + math.sin(a) * 150
        ellipse(s, x, y, 9, 18, "#2a2a20", transform="rotate(%s %s %s)" % (fmt(math.degrees(a) + 90), fmt(x), fmt(y)))
    for k in range(16):
        a = 2 * math.pi * (k + 0.5) / 16
        curve(s, "M%s %s L%s %s" % (fmt(c + math.cos(a) * 90), fmt(c - 20 + math.sin(a) * 90),
                                    fmt(c + math.cos(a) * 300), fmt(c - 20 + math.sin(a) * 300)),
              "#f2f7c8", 6, opacity=0.35)
    # the kiwi bird, Kiv's mascot
    brown = "#9a6a42"
    for x in (350, 450):
        curve(s, "M%d 640 L%d 720 M%d 720 l-26 14 M%d 720 l26 14 M%d 720 l0 24" % (x, x, x, x, x), "#f08a2a", 16)
    path(s, blob_d(c + 10, 520, 230, 180, 12, 0.04, 3), s.rad([(0, "#c79466"), (0.7, brown), (1, "#7a4e2c")],
                                                           fx=0.4, fy=0.3), "#5a3418", 9)
    for k in range(9):
        a = math.radians(200 + k * 18)
        x, y = c + 10 + math.cos(a) * 170, 540 + math.sin(a) * 120
        curve(s, "M%s %s q10 14 22 4" % (fmt(x), fmt(y)), "#6e4426", 6, opacity=0.3)
    # face
    circle(s, 300, 440, 62, "#ffffff", "#5a3418", 6)
    circle(s, 420, 436, 62, "#ffffff", "#5a3418", 6)
    circle(s, 312, 448, 30, "#2a1a10")
    circle(s, 408, 446, 30, "#2a1a10")
    circle(s, 322, 436, 10, "#ffffff")
    circle(s, 418, 434, 10, "#ffffff")
    ellipse(s, 250, 520, 30, 18, "#ff8fa8", opacity=0.8)
    ellipse(s, 476, 516, 30, 18, "#ff8fa8", opacity=0.8)
    path(s, "M376 488 C364 560 300 640 218 690 C200 700 188 686 200 674 C262 620 310 556 326 490 "
            "C340 478 366 476 376 488Z", s.lin([(0, "#ffe3a0"), (1, "#f2b75a")]), "#b8842e", 7)
    curve(s, "M330 590 Q360 604 392 590", "#5a3418", 7)
    # chef hat
    s.open("translate(0 28)")
    path(s, "M250 300 C200 300 196 220 250 214 C250 150 330 136 360 180 C392 130 476 150 470 214 "
            "C524 220 520 300 470 300Z", s.lin([(0, "#ffffff"), (1, "#eee8e2")]), "#8b7a6e", 8)
    rect(s, 254, 286, 214, 56, 18, "#ffffff", "#8b7a6e", 8)
    curve(s, "M300 250 Q300 220 320 206", "#d8cfc6", 6)
    s.close()
    save(s, "ui/logo",
         "Kiv's logo for the intro: the kiwi chef on a kiwi slice; the two words (\"Kiv\" and \"Games\") are "
         "texts in the game's font under it")


# ------------------------------------------------------------------ menu


def pizza_whole(s, cx, cy, R, seed=5):
    out = shapes.moved(shapes.outline("circle", R), cx, cy)
    inn = shapes.moved(shapes.inset("circle", R * 0.14, R), cx, cy)
    path(s, poly_d(out, tol=0.5), s.rad([(0, "#fbe0a8"), (0.85, "#efc07a"), (1, "#d99a4c")]), "#b0743a", R * 0.02)
    path(s, poly_d(inn, tol=0.5), s.rad([(0, "#f0553c"), (1, "#c8321f")]), "#a82a1c", R * 0.012)
    ch = shapes.moved(shapes.inset("circle", R * 0.18, R), cx, cy)
    rnd = random.Random(seed)
    wav = [(x + rnd.uniform(-1, 1) * R * 0.015, y + rnd.uniform(-1, 1) * R * 0.015) for x, y in ch[::6]]
    path(s, smooth_d(wav), s.rad([(0, "#fff1a6"), (0.7, "#ffd04a"), (1, "#f4b22a")]), "#dc9a22", R * 0.01)
    spots = [(0.0, 0.0), (0.45, 0.1), (-0.4, 0.25), (0.1, -0.5), (-0.2, 0.55), (0.35, -0.35), (-0.5, -0.25),
             (0.5, 0.45)]
    draws = [art_food.topping_pictures()[0][2], art_food.topping_pictures()[1][2]]
    pics = {p[0]: p[2] for p in art_food.topping_pictures()}
    order = ["pepperoni_1", "basil_1", "pepperoni_2", "olive_1", "mushroom_1", "pepperoni_3", "olive_2", "basil_2"]
    for (x, y), name in zip(spots, order):
        group(s, cx + x * R, cy + y * R, R / 260, rnd.uniform(-40, 40))
        pics[name](s)
        s.close()
    del draws


def make_menu():
    s = Svg(900, 900)
    shadow(s, 450, 860, 380, 30, 0.3)
    pizza_whole(s, 450, 440, 420)
    save(s, "menu/pizza", "a whole, tasty pizza: the menu's centre piece (fly-in)")

    s = Svg(380, 380)
    group(s, 190, 186, 2.0)
    art_food.tomato(s)
    s.close()
    save(s, "menu/tomato", "a big tomato flying into the menu")

    s = Svg(380, 380)
    group(s, 190, 186, 2.0)
    art_food.mushroom(s)
    s.close()
    save(s, "menu/mushroom", "a big mushroom flying into the menu")

    s = Svg(380, 380)
    group(s, 190, 186, 2.0)
    art_food.basil(s)
    s.close()
    save(s, "menu/basil", "big basil leaves flying into the menu")

    # cheese wedge
    s = Svg(440, 360)
    shadow(s, 220, 330, 190, 22)
    ch = "#ffcf3f"
    path(s, "M40 150 L360 60 L400 130 L400 300 L40 300Z", s.lin([(0, "#ffd95a"), (1, "#f4b22a")]), ink(ch), 9)
    path(s, "M40 150 L360 60 L400 130 L80 220Z", s.lin([(0, "#fff2a8"), (1, "#ffdf6a")]), ink(ch), 9)
    path(s, "M40 150 L80 220 L80 300 L40 300Z", "#f0a828", ink(ch), 7)
    for x, y, r in ((150, 250, 26), (260, 200, 18), (330, 260, 24), (220, 150, 14), (300, 120, 12)):
        ellipse(s, x, y, r, r * 0.8, "#eea528", ink(ch, 0.3), 3)
    save(s, "menu/cheese", "a cheese wedge flying into the menu")

    # pizza slice, point down
    s = Svg(440, 500)
    shadow(s, 220, 480, 120, 16)
    path(s, "M40 90 Q220 10 400 90 L220 470Z", s.lin([(0, "#ffd95a"), (1, "#f8c03a")]), "#d99a22", 8)
    path(s, "M70 110 Q220 50 370 110 L220 420Z", "#ffd04a", opacity=0.6)
    for x, y in ((160, 170), (280, 160), (220, 290)):
        group(s, x, y, 1.1)
        art_food.pepperoni_piece(s, x)
        s.close()
    path(s, "M300 230 q6 40 -4 70 q-6 20 6 30", "none", "#f8c03a", 16)
    path(s, "M30 92 Q220 -6 410 92", "none", "#b0743a", 54)
    path(s, "M30 92 Q220 -6 410 92", "none", "#efc07a", 40)
    curve(s, "M80 72 Q160 40 240 40", "#ffffff", 10, opacity=0.5)
    save(s, "menu/slice", "a slice of pizza flying into the menu")

    # chef hat
    s = Svg(420, 400)
    shadow(s, 210, 380, 150, 16)
    path(s, "M90 250 C20 250 20 130 100 130 C100 40 220 20 240 90 C280 20 400 50 360 150 C410 170 400 250 330 250Z",
         s.lin([(0, "#ffffff"), (1, "#ece6e0")]), "#8b7a6e", 9)
    rect(s, 92, 236, 236, 120, 28, s.lin([(0, "#ffffff"), (1, "#e8e2dc")]), "#8b7a6e", 9)
    for x in (150, 210, 270):
        curve(s, "M%d 250 L%d 340" % (x, x), "#d8cfc6", 7)
    curve(s, "M120 170 Q130 120 170 110", "#d8cfc6", 8)
    save(s, "menu/chefHat", "a chef's hat flying into the menu")

    # title banner: the game's name is written on it in the game's font
    s = Svg(1700, 520)
    red = "#e8443a"
    shadow(s, 850, 490, 760, 26)
    for side in (-1, 1):
        x = 850 + side * 600
        path(s, "M%d 170 L%d 170 L%d 290 L%d 410 L%d 410Z" % (x, x + side * 240, x + side * 180, x + side * 240, x),
             s.lin([(0, darken(red, 0.05)), (1, darken(red, 0.2))]), ink(red), 10)
        path(s, "M%d 410 L%d 370 L%d 410Z" % (x, x - side * 70, x - side * 70), darken(red, 0.45))
    path(s, "M220 80 Q850 10 1480 80 L1480 370 Q850 300 220 370Z",
         s.lin([(0, lighten(red, 0.25)), (0.5, red), (1, darken(red, 0.08))]), ink(red), 12)
    path(s, "M250 112 Q850 44 1450 112", "none", "#ffffff", 9, opacity=0.45, stroke_dasharray="34 26")
    path(s, "M250 338 Q850 270 1450 338", "none", "#ffffff", 9, opacity=0.45, stroke_dasharray="34 26")
    for x in (300, 1400):
        path(s, poly_icon(star_pts(x, 220, 40, 17, 5), 4), "#ffd54a", "#c98a1a", 4)
    save(s, "menu/titleBanner", "ribbon for the game's title (the title itself is a text in the game's font)")

    s = Svg(440, 440)
    round_base(s, "#5cc15a", 220, 210, 190)
    path(s, poly_icon([(-50, -80), (90, 0), (-50, 80)], 24), darken("#5cc15a", 0.3), transform="translate(226 220)")
    path(s, poly_icon([(-50, -80), (90, 0), (-50, 80)], 24), WHITE, transform="translate(226 210)")
    save(s, "menu/btnPlay", "the big play button of the menu (it wiggles)")


# ------------------------------------------------------------------ more games


def app_icon(resid, bg, draw, what):
    s = Svg(256, 256)
    rect(s, 8, 8, 240, 240, 56, s.lin([(0, lighten(bg, 0.3)), (1, bg)]), ink(bg, 0.4), 6)
    circle(s, 60, 60, 90, "#ffffff", opacity=0.15)
    draw(s)
    save(s, resid, what)


def cupcake(s):
    shadow(s, 128, 222, 70, 10)
    path(s, "M70 140 L186 140 L168 220 L88 220Z", s.lin([(0, "#7cc6f0"), (1, "#4aa3ea")]), "#2f7fb8", 6)
    for x in (96, 120, 144, 166):
        curve(s, "M%d 146 L%d 214" % (x, x - (x - 128) * 0.15), "#ffffff", 5, opacity=0.5)
    for y, rx in ((132, 74), (104, 58), (80, 40)):
        ellipse(s, 128, y, rx, 26, s.lin([(0, "#ffd6e6"), (1, "#ff8fb8")]), "#d85a8a", 6)
    circle(s, 128, 52, 16, round_fill(s, "#e8333a", 0.4, 0.2), "#a82020", 5)
    curve(s, "M130 38 Q136 22 150 18", "#5a8a2a", 5)
    rnd = random.Random(3)
    for _ in range(10):
        x, y = rnd.uniform(76, 180), rnd.uniform(88, 142)
        rect(s, x, y, 12, 5, 2.5, rnd.choice(["#ffd04a", "#5cc15a", "#7cc6f0", "#ffffff"]),
             transform="rotate(%d %s %s)" % (rnd.randint(0, 180), fmt(x), fmt(y)))


def icecream(s):
    path(s, "M84 120 L172 120 L128 236Z", s.lin([(0, "#f6c97a"), (1, "#d99a4c")]), "#a8702e", 6)
    for k in range(4):
        curve(s, "M%d 120 L%d %d" % (92 + k * 24, 128 + (k - 1.5) * 6, 200), "#b8803a", 4, opacity=0.7)
    circle(s, 128, 100, 46, round_fill(s, "#ff9ec0", 0.4, 0.1), "#d85a8a", 6)
    circle(s, 100, 112, 30, round_fill(s, "#fff3d6", 0.3, 0.1), "#c9a87a", 5)
    circle(s, 158, 112, 30, round_fill(s, "#a8e6c4", 0.3, 0.1), "#4aa37a", 5)
    circle(s, 128, 52, 14, round_fill(s, "#e8333a", 0.4, 0.2), "#a82020", 5)
    highlight(s, 112, 82, 10, 6, -30, 0.6)


def sandwich(s):
    # a tall club sandwich seen from the side, held together by a cocktail stick with a flag
    shadow(s, 128, 222, 96, 10)
    bread, crust = "#fbe3b0", "#c98a4b"
    rect(s, 124, 34, 8, 60, 4, "#d9b27a", "#9a7040", 3)
    path(s, "M132 36 L168 46 L132 58Z", "#e8443a", ink("#e8443a"), 3)
    rect(s, 40, 176, 176, 40, 16, s.lin([(0, bread), (1, "#f0c886")]), crust, 7)
    path(s, "M34 178 Q52 160 70 178 Q88 160 106 178 Q124 160 142 178 Q160 160 178 178 Q196 160 222 178",
         "none", "#4cae3f", 14)
    rect(s, 44, 146, 168, 24, 10, "#f28f9d", "#c8606e", 5)
    path(s, "M40 140 L216 140 L204 162 L184 146 L160 166 L136 146 L112 164 L88 146 L62 164 L48 146Z",
         "#ffd04a", "#d9a028", 5)
    for x in (78, 128, 178):
        ellipse(s, x, 132, 26, 11, "#e5392d", "#b02a20", 4)
    rect(s, 36, 84, 184, 46, 18, s.lin([(0, "#fff3d6"), (1, bread)]), crust, 7)
    curve(s, "M58 100 Q128 92 198 100", "#ffffff", 6, opacity=0.6)


def make_more_games():
    app_icon("moreGames/cupcake", "#ff9ec0", cupcake, "more-games icon: Kiv's cupcake bakery")
    app_icon("moreGames/icecream", "#8fd6c8", icecream, "more-games icon: Kiv's ice-cream maker")
    app_icon("moreGames/sandwich", "#ffd66b", sandwich, "more-games icon: Kiv's sandwich shop")


# ------------------------------------------------------------------ particles


def make_particles():
    s = Svg(96, 96)
    path(s, "M48 4 C52 36 60 44 92 48 C60 52 52 60 48 92 C44 60 36 52 4 48 C36 44 44 36 48 4Z",
         s.rad([(0, "#ffffff"), (0.5, "#fff6c0"), (1, "#ffd54a")]))
    save(s, "particles/sparkle", "a four-point sparkle (light: takes a tint)")
    s = Svg(96, 96)
    path(s, poly_d(rounded_poly(star_pts(48, 50, 44, 20, 5), 6, 4)), s.rad([(0, "#fff6b0"), (1, "#ffc21f")]),
         "#e09a10", 4)
    highlight(s, 38, 38, 8, 4, -30, 0.7)
    save(s, "particles/star", "a little golden star")
    for pid, col, op, size, what in (("flourPuff", "#ffffff", 0.9, 128, "a soft white puff of flour"),
                                     ("smoke", "#d8d2cc", 0.75, 160, "a soft grey puff of smoke"),
                                     ("steam", "#ffffff", 0.6, 160, "a soft wisp of steam")):
        s = Svg(size, size)
        c = size / 2
        g = s.rad([(0, col, op), (0.6, col, op * 0.7), (1, col, 0)])
        for dx, dy, r in ((-0.18, 0.08, 0.3), (0.16, 0.1, 0.28), (0.0, -0.12, 0.34)):
            circle(s, c + dx * size, c + dy * size, r * size, g)
        save(s, "particles/" + pid, what + " (light: takes a tint)")
    s = Svg(80, 80)
    circle(s, 40, 40, 34, s.rad([(0, "#ffffff", 0.05), (0.8, "#bfe9fa", 0.35), (1, "#7fcdf3", 0.8)]), "#7fcdf3", 3)
    highlight(s, 28, 26, 9, 5, -35, 0.9)
    save(s, "particles/bubble", "a see-through bubble")
    s = Svg(48, 64)
    path(s, "M24 4 C34 24 42 34 42 44 C42 54 34 60 24 60 C14 60 6 54 6 44 C6 34 14 24 24 4Z",
         s.lin([(0, "#e4f6ff", 0.85), (1, "#8fd3f4", 0.9)]), "#5fb6e0", 3)
    highlight(s, 17, 42, 5, 8, 20, 0.9)
    save(s, "particles/waterDrop", "a drop of water splashing up from the pan")
    confetti = [("#ff6b8f", "rect"), ("#ffd04a", "circle"), ("#5cc15a", "tri"), ("#4aa3ea", "squiggle")]
    for i, (col, kind) in enumerate(confetti, 1):
        s = Svg(60, 60)
        if kind == "rect":
            rect(s, 12, 20, 36, 20, 5, s.lin([(0, lighten(col, 0.3)), (1, col)]), ink(col, 0.3), 3,
                 transform="rotate(-20 30 30)")
        elif kind == "circle":
            circle(s, 30, 30, 16, s.lin([(0, lighten(col, 0.3)), (1, col)]), ink(col, 0.3), 3)
        elif kind == "tri":
            path(s, poly_d(rounded_poly([(30, 10), (50, 46), (10, 46)], 5, 4)), s.lin([(0, lighten(col, 0.3)), (1, col)]),
                 ink(col, 0.3), 3)
        else:
            curve(s, "M10 36 Q20 14 30 30 Q40 46 50 24", ink(col, 0.3), 13)
            curve(s, "M10 36 Q20 14 30 30 Q40 46 50 24", col, 8)
        save(s, "particles/confetti_%d" % i, "a piece of confetti (%s)" % kind)
    s = Svg(48, 48)
    path(s, blob_d(24, 24, 16, 13, 7, 0.2, 4), s.lin([(0, "#f6c97a"), (1, "#c98a4b")]), "#8a5a2a", 3)
    save(s, "particles/crumb", "a crumb of crust (bites)")
    s = Svg(56, 56)
    curve(s, "M12 34 Q22 18 30 30 Q38 42 46 24", ink("#ffd04a", 0.4), 12)
    curve(s, "M12 34 Q22 18 30 30 Q38 42 46 24", "#ffd04a", 7)
    save(s, "particles/cheeseBit", "a tiny bit of cheese (grating)")


def ic_hold(s, c):
    # a fingertip pressing, with two ripples around it
    circle(s, 0, 0, 20, c)
    curve(s, "M-34 -22 A40 40 0 0 1 34 -22", c, 10)
    curve(s, "M-34 22 A40 40 0 0 0 34 22", c, 10)
    curve(s, "M-52 -34 A62 62 0 0 1 52 -34", c, 8, opacity=0.7)
    curve(s, "M-52 34 A62 62 0 0 0 52 34", c, 8, opacity=0.7)


def make_widgets():
    """Pieces of the shared layer's HUD widgets, shown in the "Widgets" scene."""
    s = Svg(320, 320)
    round_base(s, "#4aa3ea", 160, 152, 136)
    save(s, "ui/btnHoldBase", "hold-to-activate button: the round base (the fill and the icon go over it)")
    s = Svg(320, 320)
    circle(s, 160, 152, 112, s.lin([(0, "#ffffff"), (1, "#e6e6e6")]))
    highlight(s, 120, 106, 30, 14, -30, 0.5)
    save(s, "ui/holdFill", "hold-to-activate button: the disc that fills from the bottom while held (light: takes a tint)")
    s = Svg(320, 320)
    group(s, 160, 152, 1.3)
    icon_twice(s, ic_hold, "#4aa3ea", 1.3)
    s.close()
    save(s, "ui/iconHold", "hold-to-activate button: the pressing-finger icon, drawn over the fill")
    s = Svg(220, 220)
    shadow(s, 110, 196, 88, 14, 0.22)
    circle(s, 110, 104, 96, s.lin([(0, "#ffffff"), (1, "#f3e6cf")]), ink("#e8c89a", 0.4), 6)
    circle(s, 110, 104, 74, "none", "#ecd3ad", 5, opacity=0.8)
    save(s, "ui/progressSlot", "progress item: a plate that the picture sits on")
    s = Svg(220, 220)
    circle(s, 110, 104, 92, s.lin([(0, "#ffffff"), (1, "#e2e2e2")]))
    save(s, "ui/progressFill", "progress item: the plate's fill, rising from the bottom (light: takes a tint)")
    s = Svg(140, 140)
    circle(s, 70, 72, 56, "#ffffff", "#d9b98a", 6, opacity=0.75)
    curve(s, "M70 16 A56 56 0 1 1 69.9 16", "#b8905a", 6, dash="14 12")
    save(s, "ui/bulletSlot", "bullet: an empty place, filled by a topping when it counts")
    panel("ui/statusBar", 1000, 150, "#fff8ea", "#7cc6f0", "a strip for one line of text at the bottom of a screen")


def make_ui():
    make_buttons()
    make_widgets()
    make_languages()
    make_finger()
    make_logo()
    make_menu()
    make_more_games()
    make_particles()
