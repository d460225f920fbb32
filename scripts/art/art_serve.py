"""Pictures of the showroom's serving tools: a pot of soup, a ladle and a soup plate that fills in
stages; an ice-cream machine with its porthole, switch and lamp; a cake with a strip of toppings to
put on it; and an ice-cream cone with a panel of flavours."""
import math
import random

from svgkit import (Svg, circle, curve, ellipse, group, highlight, ink, lighten, darken, path, rect,
                    save, shadow, star_pts, pts_str, heart_d_unit, blob_d)

STEEL = "#c3ccd6"
POT = "#e8604c"
SOUP = "#f08a3c"
PLATE = "#fbf7ef"
MACHINE = "#7cc7e8"
CREAM = "#f7a8c4"
CAKE = "#f9e3c0"
ICING = "#fff4f6"
WAFFLE = "#e7a95a"

# Every soup picture of the pot and the plate draws the same soup: orange with bits of carrot and herbs.


def soup_bits(s, cx, cy, rx, ry, n, seed):
    rnd = random.Random(seed)
    for _ in range(n):
        a, r = rnd.uniform(0, 6.283), math.sqrt(rnd.uniform(0, 0.7))
        x, y = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
        if rnd.random() < 0.5:
            rect(s, x - 7, y - 5, 14, 10, 3, "#f7c04a", ink("#f7c04a", 0.4), 2)
        else:
            ellipse(s, x, y, 7, 4, "#6cae4a", transform="rotate(%d %d %d)" % (rnd.uniform(0, 180), x, y))


# ================================================================== ladle station

def pot():
    """A cooking pot seen from the front and a little above, 7.2 x 6 units; the inside's middle is at
    (0, 1.3) units from the centre."""
    s = Svg(720, 600)
    shadow(s, 360, 566, 300, 24)
    # the handles on either side
    for x in (40, 620):
        rect(s, x, 250, 60, 44, 20, darken(POT, 0.15), ink(POT), 6)
    d = "M80 170 L640 170 L620 500 C616 540 590 560 550 560 L170 560 C130 560 104 540 100 500Z"
    path(s, d, s.lin([(0, lighten(POT, 0.2)), (1, darken(POT, 0.2))], 0, 0, 1, 0), ink(POT), 8)
    curve(s, "M130 220 L140 500", "#ffffff", 14, opacity=0.35)
    # the rim and the dark inside
    ellipse(s, 360, 170, 290, 70, lighten(POT, 0.35), ink(POT), 8)
    ellipse(s, 360, 174, 262, 56, darken(POT, 0.45), ink(POT, 0.6), 4)
    save(s, "ladling/pot", "a cooking pot seen from the front and a little above; its soup and bottom "
         "pictures go at (0, 1.3) units from its centre")


def pot_soup():
    s = Svg(540, 120)
    ellipse(s, 270, 60, 258, 52, s.rad([(0, lighten(SOUP, 0.25)), (1, darken(SOUP, 0.1))]), ink(SOUP, 0.4), 4)
    soup_bits(s, 270, 60, 240, 44, 16, 3)
    highlight(s, 190, 44, 60, 10, 0, 0.45)
    save(s, "ladling/potSoup", "the soup in the pot, seen from above; it shrinks and fades with every scoop")


def pot_base():
    s = Svg(540, 120)
    ellipse(s, 270, 66, 250, 44, darken(SOUP, 0.3), opacity=0.9)
    ellipse(s, 270, 72, 200, 28, darken(SOUP, 0.15), opacity=0.8)
    save(s, "ladling/potBase/kitchen", "the last of the soup on the pot's bottom, shown from the first "
         "scoop (the showroom's food)")


LADLE_W, LADLE_H = 460, 1000


def ladle():
    """A steel ladle, its bowl at the picture's centre and its handle up to the upper right."""
    s = Svg(LADLE_W, LADLE_H)
    cx = 230
    path(s, "M260 490 C300 340 350 180 380 50", "none", ink(STEEL, 0.6), 46)
    path(s, "M260 490 C300 340 350 180 380 50", "none", lighten(STEEL, 0.2), 32)
    circle(s, 380, 56, 32, "#e8604c", ink("#e8604c"), 7)
    d = "M50 490 L410 490 C410 610 330 690 230 690 C130 690 50 610 50 490Z"
    path(s, d, s.lin([(0, lighten(STEEL, 0.4)), (1, darken(STEEL, 0.25))], 0, 0, 1, 0), ink(STEEL, 0.6), 8)
    ellipse(s, cx, 490, 180, 34, darken(STEEL, 0.35), ink(STEEL, 0.6), 6)
    curve(s, "M84 530 C96 610 136 650 176 664", "#ffffff", 11, opacity=0.6)
    save(s, "ladling/ladle", "a steel ladle; the middle of its bowl is the picture's centre, the handle "
         "goes up to the right")


def ladle_soup():
    s = Svg(LADLE_W, LADLE_H)
    ellipse(s, 230, 492, 170, 29, s.rad([(0, lighten(SOUP, 0.3)), (1, SOUP)]), ink(SOUP, 0.4), 3)
    soup_bits(s, 230, 492, 140, 18, 6, 8)
    save(s, "ladling/ladleSoup", "soup in the ladle's bowl (same frame as the ladle)")


def plate():
    """A deep soup plate from the front and above, 7.4 x 3.6 units."""
    s = Svg(740, 360)
    shadow(s, 370, 320, 320, 26)
    path(s, "M60 150 C80 280 200 320 370 320 C540 320 660 280 680 150Z",
         s.lin([(0, PLATE), (1, darken(PLATE, 0.12))]), ink(PLATE, 0.3), 7)
    ellipse(s, 370, 150, 340, 100, PLATE, ink(PLATE, 0.3), 7)
    ellipse(s, 370, 160, 250, 66, darken(PLATE, 0.07), ink(PLATE, 0.25), 4)
    # a blue rim band
    ellipse(s, 370, 150, 318, 88, "none", "#7fb4e0", 8)
    save(s, "ladling/plate", "a deep soup plate seen from the front and above; its soup stages share its frame")


def plate_stage(n):
    s = Svg(740, 360)
    rx, ry = [110, 160, 205, 245][n - 1], [28, 42, 54, 64][n - 1]
    ellipse(s, 370, 166, rx, ry, s.rad([(0, lighten(SOUP, 0.25)), (1, darken(SOUP, 0.08))]), ink(SOUP, 0.4), 4)
    soup_bits(s, 370, 166, rx * 0.9, ry * 0.8, 3 + n * 3, 20 + n)
    if n == 4:
        highlight(s, 300, 140, 60, 10, 0, 0.5)
    save(s, "ladling/plateStages/kitchen/_%d" % n, "soup in the plate, stage %d of 4 (same frame as the "
         "plate; the showroom's food)" % n)


# ================================================================== ice machine

MACHINE_W, MACHINE_H = 900, 900


def machine():
    """An ice-cream machine seen from the front: a round porthole in its middle (at the centre), the
    switch at (2.6, -3) units and the lamp at (-2.4, -3) units from the centre."""
    s = Svg(MACHINE_W, MACHINE_H)
    shadow(s, 450, 872, 380, 26)
    # feet
    for x in (150, 690):
        rect(s, x, 820, 60, 50, 16, darken(MACHINE, 0.4), ink(MACHINE), 5)
    rect(s, 60, 60, 780, 780, 120, s.lin([(0, lighten(MACHINE, 0.35)), (1, darken(MACHINE, 0.15))]),
         ink(MACHINE), 10)
    # the lid
    rect(s, 120, 30, 660, 90, 44, lighten(MACHINE, 0.5), ink(MACHINE), 8)
    # the control strip at the bottom
    rect(s, 130, 690, 640, 120, 50, darken(MACHINE, 0.25), ink(MACHINE, 0.6), 6)
    # the porthole's frame around the window
    circle(s, 450, 450, 270, "#e9eef2", ink(STEEL, 0.55), 10)
    circle(s, 450, 450, 232, darken(MACHINE, 0.5), ink(STEEL, 0.6), 6)
    for a in range(0, 360, 45):
        x, y = 450 + math.cos(math.radians(a)) * 251, 450 + math.sin(math.radians(a)) * 251
        circle(s, x, y, 8, darken(STEEL, 0.2))
    highlight(s, 200, 170, 80, 26, -30, 0.4)
    save(s, "icemachine/machine", "an ice-cream machine seen from the front, its porthole in the middle "
         "(contents and frost go at its centre); switch at (2.6, -3), lamp at (-2.4, -3)")


def cream():
    """The cream in the porthole, with a swirl that shows it turning."""
    s = Svg(460, 460)
    circle(s, 230, 230, 226, s.rad([(0, lighten(CREAM, 0.3)), (1, darken(CREAM, 0.08))]))
    for k in range(3):
        a0 = k * 120
        pts = []
        for i in range(40):
            t = i / 39
            a = math.radians(a0 + t * 300)
            r = 20 + t * 190
            pts.append((230 + math.cos(a) * r, 230 + math.sin(a) * r))
        d = "M" + " L".join("%.1f %.1f" % p for p in pts)
        curve(s, d, "#ffffff", 22, opacity=0.75)
        curve(s, d, darken(CREAM, 0.2), 6, opacity=0.5)
    for x, y in ((150, 300), (310, 150), (320, 320), (140, 140)):
        circle(s, x, y, 12, "#c8415f", opacity=0.8)
    save(s, "icemachine/cream", "strawberry cream in the porthole, with a swirl that shows it spin")


def frost():
    s = Svg(460, 460)
    circle(s, 230, 230, 226, s.rad([(0, "#ffffff", 0.55), (0.7, "#e4f6ff", 0.8), (1, "#bfe6fa", 0.95)]))
    rnd = random.Random(5)
    for _ in range(9):
        x, y, r = rnd.uniform(90, 370), rnd.uniform(90, 370), rnd.uniform(18, 34)
        for a in (0, 60, 120):
            dx, dy = math.cos(math.radians(a)) * r, math.sin(math.radians(a)) * r
            line_d = "M%.1f %.1f L%.1f %.1f" % (x - dx, y - dy, x + dx, y + dy)
            curve(s, line_d, "#ffffff", 5, opacity=0.95)
    highlight(s, 150, 130, 70, 24, -30, 0.6)
    save(s, "icemachine/frost", "frost over the porthole, faded in while the cream freezes")


def switch():
    """A lever switch, tipped to the left (off); mirrored it is on."""
    s = Svg(200, 200)
    circle(s, 100, 130, 60, darken(STEEL, 0.1), ink(STEEL, 0.6), 6)
    path(s, "M100 130 L58 40", "none", ink(STEEL, 0.7), 26)
    path(s, "M100 130 L58 40", "none", lighten(STEEL, 0.3), 14)
    circle(s, 56, 38, 30, "#f6c83a", ink("#f6c83a"), 6)
    highlight(s, 48, 30, 10, 6, -30, 0.6)
    circle(s, 100, 130, 20, lighten(STEEL, 0.2), ink(STEEL, 0.6), 4)
    save(s, "icemachine/switch", "the machine's lever switch, tipped to the left; shown mirrored while on")


def light(on):
    s = Svg(120, 120)
    base = "#63d66a" if on else "#e0574b"
    circle(s, 60, 60, 56, base, opacity=0.3)
    circle(s, 60, 60, 38, s.rad([(0, lighten(base, 0.6)), (1, base)], fx=0.35, fy=0.3), ink(base), 5)
    highlight(s, 48, 46, 10, 6, -30, 0.6)
    save(s, "icemachine/light" + ("On" if on else "Off"),
         "the machine's lamp %s (both go at the same place)" % ("lit green while it is on" if on else
                                                                 "lit red while it is off"))


# ================================================================== topping strip and cake

def cake():
    """A round cake from above, iced, with a ring of cream dots: 9.4 x 9.4 units."""
    s = Svg(940, 940)
    shadow(s, 470, 500, 450, 440, 0.2)
    circle(s, 470, 470, 440, s.rad([(0, lighten(CAKE, 0.3)), (1, darken(CAKE, 0.15))]), ink(CAKE, 0.4), 8)
    circle(s, 470, 470, 400, s.rad([(0, "#ffffff"), (0.8, ICING), (1, darken(ICING, 0.06))], fx=0.4, fy=0.35),
           ink(ICING, 0.3), 5)
    for k in range(24):
        a = math.radians(k * 15)
        x, y = 470 + math.cos(a) * 410, 470 + math.sin(a) * 410
        circle(s, x, y, 26, "#ffffff", ink(ICING, 0.35), 4)
    highlight(s, 330, 300, 110, 40, -30, 0.35)
    save(s, "toppingstrip/cake", "a round iced cake seen from above, the food the toppings go on")


def strip():
    s = Svg(3400, 300)
    rect(s, 10, 20, 3380, 270, 120, s.lin([(0, "#fff7ea"), (1, "#f0dcc0")]), ink("#e9c89a", 0.5), 10)
    rect(s, 50, 56, 3300, 198, 90, "#fbead2", ink("#e9c89a", 0.3), 5)
    save(s, "toppingstrip/strip", "the strip that holds the toppings along the bottom of the screen, 34 x 3 units")


def topping_strawberry(n):
    s = Svg(200, 200)
    red = "#e8434a"
    if n == 1:
        path(s, "M100 180 C40 150 24 80 50 56 C70 40 130 40 150 56 C176 80 160 150 100 180Z",
             s.rad([(0, lighten(red, 0.3)), (1, darken(red, 0.1))], fx=0.35, fy=0.3), ink(red), 6)
        for x, y in ((80, 90), (120, 90), (100, 120), (70, 120), (130, 120), (100, 150)):
            ellipse(s, x, y, 4, 6, "#fff0a8")
        path(s, "M60 56 L100 30 L140 56 L118 60 L100 44 L82 60Z", "#5cae48", ink("#5cae48"), 4)
        desc = "a whole strawberry"
    else:
        path(s, "M100 184 C40 150 26 80 52 50 C72 30 128 30 148 50 C174 80 160 150 100 184Z",
             s.rad([(0, "#ffd6d6"), (0.6, "#f38c8f"), (1, red)]), ink(red), 6)
        path(s, "M100 160 C76 130 74 80 100 60 C126 80 124 130 100 160Z", "#fff3f0", opacity=0.8)
        desc = "half a strawberry, cut side up"
    save(s, "toppingstrip/strawberry_%d" % n, "topping: %s" % desc, red)


def topping_single(resid, desc, colour, draw):
    s = Svg(200, 200)
    draw(s)
    save(s, "toppingstrip/" + resid, "topping: " + desc, colour)


def draw_blueberry(s):
    b = "#5a6fc4"
    for x, y, r in ((70, 120, 44), (130, 120, 44), (100, 70, 44)):
        circle(s, x, y, r, s.rad([(0, lighten(b, 0.4)), (1, darken(b, 0.15))], fx=0.35, fy=0.3), ink(b), 5)
        curve(s, "M%d %d L%d %d L%d %d" % (x - 8, y - 4, x, y + 6, x + 8, y - 4), darken(b, 0.4), 4)


def draw_kiwi(s):
    circle(s, 100, 100, 84, "#8a6a3a", ink("#8a6a3a"), 5)
    circle(s, 100, 100, 72, s.rad([(0, "#f4f8c8"), (0.35, "#b6dc5a"), (1, "#6fae32")]))
    circle(s, 100, 100, 18, "#fbfde8")
    for k in range(12):
        a = math.radians(k * 30)
        ellipse(s, 100 + math.cos(a) * 34, 100 + math.sin(a) * 34, 5, 3, "#2a2a1a",
                transform="rotate(%d %.1f %.1f)" % (k * 30, 100 + math.cos(a) * 34, 100 + math.sin(a) * 34))


def draw_cherry(s):
    red = "#c8243a"
    curve(s, "M100 110 C110 60 130 30 150 16", "#6a8a2a", 8)
    path(s, "M150 16 C170 10 186 24 176 36 C160 36 150 28 150 16Z", "#5cae48", ink("#5cae48"), 3)
    circle(s, 92, 130, 56, s.rad([(0, lighten(red, 0.45)), (1, darken(red, 0.1))], fx=0.35, fy=0.3), ink(red), 6)
    highlight(s, 72, 110, 14, 8, -30, 0.6)


def draw_banana(s):
    circle(s, 100, 100, 80, "#f6e27a", ink("#f6e27a", 0.5), 5)
    circle(s, 100, 100, 66, "#fff6c8")
    for k in range(3):
        a = math.radians(k * 120 - 90)
        ellipse(s, 100 + math.cos(a) * 18, 100 + math.sin(a) * 18, 5, 9, "#c9a44a",
                transform="rotate(%d %.1f %.1f)" % (k * 120, 100 + math.cos(a) * 18, 100 + math.sin(a) * 18))


def topping_choco(n):
    s = Svg(200, 200)
    brown = "#7a4a2c"
    if n == 1:
        path(s, "M100 30 C120 70 160 100 160 130 C160 160 134 176 100 176 C66 176 40 160 40 130 C40 100 80 70 100 30Z",
             s.rad([(0, lighten(brown, 0.35)), (1, darken(brown, 0.15))], fx=0.35, fy=0.3), ink(brown), 6)
        desc = "a chocolate drop"
    else:
        rect(s, 36, 56, 128, 88, 14, s.lin([(0, lighten(brown, 0.25)), (1, darken(brown, 0.1))]), ink(brown), 6)
        curve(s, "M100 60 L100 140 M40 100 L160 100", darken(brown, 0.3), 5)
        desc = "a square of chocolate"
    highlight(s, 76, 96, 16, 8, -30, 0.4)
    save(s, "toppingstrip/choco_%d" % n, "topping: " + desc, brown)


def topping_candy(n):
    s = Svg(200, 200)
    if n == 1:
        pink = "#f27aa8"
        path(s, heart_d_unit(100, 104, 80), s.rad([(0, lighten(pink, 0.4)), (1, pink)], fx=0.35, fy=0.3), ink(pink), 6)
        desc, colour = "a pink sugar heart", pink
    else:
        yellow = "#f6c83a"
        path(s, "M" + pts_str(star_pts(100, 104, 86, 40)) + "Z", s.rad([(0, lighten(yellow, 0.4)), (1, yellow)]),
             ink(yellow), 6)
        desc, colour = "a yellow sugar star", yellow
    highlight(s, 74, 80, 14, 8, -30, 0.5)
    save(s, "toppingstrip/candy_%d" % n, "topping: " + desc, colour)


def draw_mint(s):
    green = "#58b85a"
    for rot in (-30, 30):
        path(s, "M100 170 C40 140 40 70 100 24 C160 70 160 140 100 170Z",
             s.lin([(0, lighten(green, 0.3)), (1, darken(green, 0.1))]), ink(green), 5,
             transform="rotate(%d 100 170)" % rot)
        curve(s, "M100 166 L100 40", darken(green, 0.25), 4)


# ================================================================== ice-cream panel

FLAVOURS = [
    ("strawberry", "#f48aa8", "strawberry"),
    ("chocolate", "#8b5a3c", "chocolate"),
    ("mint", "#8fd8b0", "mint with chocolate chips"),
    ("vanilla", "#fbe9b8", "vanilla"),
    ("blueberry", "#9a8ae0", "blueberry"),
    ("mango", "#fbb040", "mango"),
]


def scoop(fid, colour, name):
    s = Svg(300, 260)
    d = ("M40 170 C20 90 80 20 150 20 C220 20 280 90 260 170 C250 176 240 196 222 186 C206 204 186 186 170 200 "
         "C152 212 140 190 124 200 C104 212 92 186 76 196 C58 200 50 180 40 170Z")
    path(s, d, s.rad([(0, lighten(colour, 0.45)), (0.7, colour), (1, darken(colour, 0.12))], fx=0.35, fy=0.3),
         ink(colour), 7)
    if fid == "mint":
        for x, y in ((110, 90), (180, 70), (200, 130), (130, 150), (80, 130)):
            rect(s, x - 8, y - 6, 16, 12, 3, "#5a3a24")
    if fid == "blueberry":
        for x, y in ((120, 80), (190, 120), (100, 150)):
            circle(s, x, y, 12, "#5a6fc4", ink("#5a6fc4"), 3)
    highlight(s, 110, 60, 40, 16, -25, 0.5)
    save(s, "icecream/scoop_" + fid, "a scoop of %s ice cream, on the panel and on the cone" % name, colour)


def cone():
    s = Svg(340, 520)
    path(s, "M30 40 L310 40 L180 500 C176 512 164 512 160 500Z",
         s.lin([(0, lighten(WAFFLE, 0.25)), (1, darken(WAFFLE, 0.15))], 0, 0, 1, 0), ink(WAFFLE), 8)
    # the waffle's lattice: lines along either side, from the rim to the other side
    top_l, top_r, tip = (30, 40), (310, 40), (170, 500)
    for k in range(1, 5):
        for a, b in ((top_l, top_r), (top_r, top_l)):
            start = (a[0] + (b[0] - a[0]) * k / 5, 40)
            end = (start[0] + (tip[0] - a[0]) * (1 - k / 5), 40 + (tip[1] - 40) * (1 - k / 5))
            curve(s, "M%.1f %.1f L%.1f %.1f" % (start + end), darken(WAFFLE, 0.25), 5, opacity=0.6)
    rect(s, 20, 20, 300, 50, 22, lighten(WAFFLE, 0.2), ink(WAFFLE), 7)
    save(s, "icecream/cone", "a waffle cone; the first scoop sits at (0, 2.6) units from its centre")


PANEL_W, PANEL_H = 1100, 820


def panel():
    s = Svg(PANEL_W, PANEL_H)
    shadow(s, 550, 800, 500, 20)
    rect(s, 10, 10, 1080, 780, 80, s.lin([(0, "#ffd9e6"), (1, "#f3a9c2")]), ink("#f3a9c2"), 10)
    rect(s, 60, 60, 980, 640, 50, "#fff8f0", ink("#f3a9c2", 0.3), 6)
    save(s, "icecream/panel", "the board of ice-cream flavours, 11 x 8.2 units; its window (icecream/panelWindow) "
         "is centred 0.5 units above its centre")


def panel_window():
    s = Svg(980, 640)
    rect(s, 0, 0, 980, 640, 50, "#ffffff")
    save(s, "icecream/panelWindow", "the window of the flavour board: a mask that shows only the page in view")


def page_dot(on):
    s = Svg(60, 60)
    colour = "#e8608a" if on else "#f6d2de"
    circle(s, 30, 30, 22, colour, ink(colour, 0.4), 4)
    save(s, "icecream/dot" + ("On" if on else "Off"), "a page dot under the flavour board (%s)" %
         ("the page in view" if on else "another page"))


def make_serve():
    pot()
    pot_soup()
    pot_base()
    ladle()
    ladle_soup()
    plate()
    for n in range(1, 5):
        plate_stage(n)
    machine()
    cream()
    frost()
    switch()
    light(True)
    light(False)
    cake()
    strip()
    for n in (1, 2):
        topping_strawberry(n)
        topping_choco(n)
        topping_candy(n)
    topping_single("blueberry", "three blueberries", "#5a6fc4", draw_blueberry)
    topping_single("kiwi", "a slice of kiwi", "#8ac34a", draw_kiwi)
    topping_single("cherry", "a cherry on its stalk", "#c8243a", draw_cherry)
    topping_single("banana", "a slice of banana", "#f6e27a", draw_banana)
    topping_single("mint", "two mint leaves", "#58b85a", draw_mint)
    for fid, colour, name in FLAVOURS:
        scoop(fid, colour, name)
    cone()
    panel()
    panel_window()
    page_dot(True)
    page_dot(False)
