"""Pictures of the showroom's preparing tools: a rolling pin over dough, a knife and a board with foods
to slice, a frying pan with raw and cooked ingredients and an oil bottle that pours."""
import math
import random

from svgkit import (Svg, circle, curve, ellipse, group, highlight, ink, lighten, darken, path, rect,
                    save, shadow, smooth_d, blob_d)

WOOD = "#d99a5b"
DOUGH = "#f4dcae"
CARROT = "#f28a2e"
CUCUMBER = "#4fa84a"
STEEL = "#c9d1d8"


# ================================================================== rolling

def rolling_pin(frame):
    """A pin lying across, 9 x 1.6 units; the frames move its grain so that it seems to turn."""
    s = Svg(900, 160)
    shadow(s, 450, 140, 330, 14)
    for x in (20, 740):
        rect(s, x, 52, 140, 56, 28, s.lin([(0, lighten(WOOD, 0.25)), (1, darken(WOOD, 0.2))]), ink(WOOD), 6)
    rect(s, 150, 20, 600, 120, 56, s.lin([(0, lighten(WOOD, 0.4)), (0.5, WOOD), (1, darken(WOOD, 0.15))]),
         ink(WOOD), 7)
    # the grain: short arcs that slide down the barrel frame by frame
    for k in range(6):
        y = 38 + ((k * 18 + frame * 6) % 96)
        x0 = 190 + k * 90
        curve(s, "M%d %d q40 -6 80 0" % (x0, y), darken(WOOD, 0.22), 4, opacity=0.55)
    curve(s, "M190 44 L710 44", "#ffffff", 8, opacity=0.45)
    save(s, "rolling/pin_%d" % frame, "the rolling pin lying across, frame %d of its rolling" % frame)


def dough_stage(stage):
    """The dough from a ball (1) to a flat round sheet (4)."""
    s = Svg(800, 700)
    rx = [200, 260, 320, 370][stage - 1]
    ry = [180, 210, 250, 290][stage - 1]
    shadow(s, 400, 370 + ry * 0.9, rx * 0.95, 26 - stage * 3)
    d = blob_d(400, 350, rx, ry, n=14, amp=0.05 - stage * 0.008, seed=stage)
    path(s, d, s.rad([(0, lighten(DOUGH, 0.5)), (0.7, DOUGH), (1, darken(DOUGH, 0.12))], fx=0.4, fy=0.35),
         ink(DOUGH, 0.4), 7)
    if stage < 4:
        highlight(s, 400 - rx * 0.35, 350 - ry * 0.4, rx * 0.3, ry * 0.2, opacity=0.5 - stage * 0.1)
    else:
        # flour dust on the flat sheet
        rnd = random.Random(4)
        for _ in range(18):
            a, r = rnd.uniform(0, 6.28), rnd.uniform(0, 0.8)
            circle(s, 400 + math.cos(a) * rx * r, 350 + math.sin(a) * ry * r, rnd.uniform(4, 8), "#ffffff", opacity=0.7)
    save(s, "rolling/dough_%d" % stage, "the dough under the rolling pin, stage %d of 4 (ball to flat)" % stage)


def dough_baked():
    s = Svg(800, 700)
    shadow(s, 400, 630, 350, 16)
    d = blob_d(400, 350, 370, 290, n=14, amp=0.02, seed=4)
    path(s, d, s.rad([(0, "#f9d48a"), (0.75, "#e9a84e"), (1, "#c47a2c")], fx=0.4, fy=0.35), ink("#c47a2c", 0.4), 7)
    for x, y in ((300, 280), (480, 320), (380, 430), (520, 220)):
        ellipse(s, x, y, 26, 14, "#d08a3a", opacity=0.6)
    save(s, "rolling/doughBaked", "the flat dough, baked golden")


def flour_board():
    s = Svg(1600, 1100)
    shadow(s, 800, 1060, 760, 30)
    rect(s, 20, 20, 1560, 1040, 90, s.lin([(0, lighten(WOOD, 0.3)), (1, darken(WOOD, 0.05))]), ink(WOOD), 10)
    for k in range(7):
        y = 140 + k * 130
        curve(s, "M100 %d C500 %d 1100 %d 1500 %d" % (y, y - 30, y + 30, y), darken(WOOD, 0.15), 5, opacity=0.4)
    rnd = random.Random(7)
    for _ in range(60):
        circle(s, rnd.uniform(200, 1400), rnd.uniform(200, 900), rnd.uniform(5, 14), "#ffffff", opacity=0.55)
    circle(s, 1450, 150, 40, darken(WOOD, 0.3))
    circle(s, 1450, 150, 26, lighten(WOOD, 0.1))
    save(s, "rolling/board", "a floured wooden board under the dough and the chopped food, 16 x 11 units")


# ================================================================== chopping

def knife(top):
    """The knife lying on its side on the board, or held upright to cut, blade down."""
    if top:
        s = Svg(200, 700)
        group(s, 100, 350)
    else:
        s = Svg(700, 200)
        group(s, 350, 100, 1.0, -90)
    # drawn upright: handle on top, the blade's edge at the bottom; the blade's middle is the centre
    rect(s, -40, -330, 80, 220, 30, s.lin([(0, "#6b4a2e"), (1, "#4a311c")], 0, 0, 1, 0), "#33210f", 6)
    for y in (-290, -220, -150):
        circle(s, 0, y, 10, "#e8e2d6", "#8c8170", 3)
    rect(s, -50, -115, 100, 30, 10, STEEL, "#6d747c", 5)
    d = "M-46 -90 L46 -90 L46 250 C46 300 10 330 -46 330 Z"
    path(s, d, s.lin([(0, "#f4f7f9"), (0.6, STEEL), (1, "#9aa4ad")], 0, 0, 1, 0), "#5f6870", 6)
    curve(s, "M-30 -70 L-30 300", "#ffffff", 8, opacity=0.7)
    s.close()
    save(s, "chopping/knife" + ("Top" if top else "Side"),
         "the kitchen knife, " + ("held upright to cut, blade down (the blade's middle is the centre)"
                                  if top else "lying on its side on the board"))


def carrot_whole():
    s = Svg(560, 200)
    shadow(s, 280, 180, 230, 12)
    for k, rot in enumerate((-30, 0, 30)):
        group(s, 70, 100, 1.0, rot - 90)
        path(s, "M0 0 C-24 -40 -10 -90 0 -110 C10 -90 24 -40 0 0Z", "#5cb84a", ink("#5cb84a"), 4)
        s.close()
    d = "M90 62 C200 50 400 70 530 96 C540 100 540 104 530 108 C400 134 200 150 90 138 C66 134 60 66 90 62Z"
    path(s, d, s.lin([(0, lighten(CARROT, 0.35)), (0.5, CARROT), (1, darken(CARROT, 0.15))]), ink(CARROT), 6)
    for x in (170, 260, 350, 440):
        curve(s, "M%d %d q6 12 0 24" % (x, 80 + (x - 170) // 30), darken(CARROT, 0.2), 4, opacity=0.6)
    curve(s, "M110 80 C220 70 380 84 500 96", "#ffffff", 7, opacity=0.45)
    save(s, "chopping/carrotWhole", "a whole carrot on the board, leaves to the left; cut from the right")


def carrot_slice():
    s = Svg(120, 120)
    circle(s, 60, 60, 48, s.rad([(0, "#ffc070"), (0.55, CARROT), (1, darken(CARROT, 0.1))]), ink(CARROT), 5)
    circle(s, 60, 60, 20, lighten(CARROT, 0.35), opacity=0.8)
    highlight(s, 44, 42, 14, 8)
    save(s, "chopping/carrotSlice", "a round slice of carrot")


def cucumber_whole():
    s = Svg(560, 200)
    shadow(s, 280, 176, 240, 12)
    rect(s, 30, 52, 500, 100, 50, s.lin([(0, lighten(CUCUMBER, 0.3)), (0.5, CUCUMBER), (1, darken(CUCUMBER, 0.25))]),
         ink(CUCUMBER), 6)
    rnd = random.Random(3)
    for _ in range(16):
        circle(s, rnd.uniform(70, 500), rnd.uniform(70, 136), 4, lighten(CUCUMBER, 0.5), opacity=0.8)
    curve(s, "M70 74 L490 74", "#ffffff", 7, opacity=0.4)
    circle(s, 40, 102, 10, darken(CUCUMBER, 0.35))
    save(s, "chopping/cucumberWhole", "a whole cucumber on the board; cut from the right")


def cucumber_slice():
    s = Svg(120, 120)
    circle(s, 60, 60, 50, darken(CUCUMBER, 0.1), ink(CUCUMBER), 5)
    circle(s, 60, 60, 42, "#e3f5c4")
    circle(s, 60, 60, 24, "#c8e79a")
    for k in range(6):
        a = k * math.pi / 3
        ellipse(s, 60 + math.cos(a) * 14, 60 + math.sin(a) * 14, 5, 3, "#f8fbe8")
    save(s, "chopping/cucumberSlice", "a round slice of cucumber")


# ================================================================== frying

PAN_R = 300  # radius of the frying pan's inside; the cooked pictures share its centre


def frying_pan():
    s = Svg(1400, 760)
    cx, cy = 700, 380
    shadow(s, cx + 20, cy + 30, 370, 350, 0.3)
    rect(s, 1040, 344, 330, 72, 36, s.lin([(0, "#5a4636"), (1, "#33261b")]), "#20170f", 6)
    circle(s, 1330, 380, 14, "#20170f")
    circle(s, cx, cy, 360, s.lin([(0, "#5b6168"), (1, "#2c3035")]), "#1d2024", 8)
    circle(s, cx, cy, 336, "none", "#7d848c", 8)
    circle(s, cx, cy, PAN_R, s.rad([(0, "#4a5058"), (0.8, "#363b41"), (1, "#25292d")], fx=0.45, fy=0.4),
           "#1d2024", 6)
    curve(s, "M%d %d A330 330 0 0 1 %d %d" % (cx - 290, cy - 150, cx - 80, cy - 320), "#ffffff", 12, opacity=0.3)
    save(s, "frying/pan", "the frying pan seen from above, handle to the right; the pan's middle is the centre")


def in_pan(resid, purpose, draw):
    """A cooked ingredient where it lies in the pan, on a picture the size of the pan's inside."""
    s = Svg(2 * PAN_R, 2 * PAN_R)
    draw(s)
    save(s, resid, purpose + " (drawn where it lies in the pan; the picture's centre is the pan's middle)")


def oil_in_pan(s):
    path(s, blob_d(PAN_R, PAN_R, 250, 240, n=14, amp=0.06, seed=2),
         s.rad([(0, "#fff3a8", 0.75), (0.8, "#f5cf45", 0.6), (1, "#e0a520", 0.5)]), "#d69a1a", 3)
    highlight(s, PAN_R - 90, PAN_R - 100, 60, 24, opacity=0.6)


def sausage(s, cx, cy, rot, cooked):
    group(s, cx, cy, 1.0, rot)
    base = "#b8652f" if cooked else "#f2a0a0"
    rect(s, -110, -34, 220, 68, 34, s.lin([(0, lighten(base, 0.3)), (1, darken(base, 0.2))]), ink(base), 5)
    if cooked:
        for x in (-60, -10, 40):
            curve(s, "M%d -30 l20 60" % x, "#5a2a12", 8, opacity=0.7)
    curve(s, "M-86 -18 L80 -18", "#ffffff", 6, opacity=0.45)
    s.close()


def mushroom(s, cx, cy, rot, cooked):
    group(s, cx, cy, 1.0, rot)
    cap = "#a8744a" if cooked else "#e8d6c2"
    stem = "#d9b68c" if cooked else "#f7efe4"
    rect(s, -22, -10, 44, 70, 14, stem, ink(stem), 4)
    path(s, "M-80 0 C-80 -70 80 -70 80 0 Q0 18 -80 0Z", s.lin([(0, lighten(cap, 0.3)), (1, cap)]), ink(cap), 5)
    if not cooked:
        for x, y in ((-34, -30), (20, -40), (44, -16)):
            circle(s, x, y, 7, "#ffffff", opacity=0.8)
    s.close()


def pepper(s, cx, cy, rot, cooked):
    group(s, cx, cy, 1.0, rot)
    red = "#d9452f" if cooked else "#ee3b2d"
    path(s, blob_d(0, 0, 70, 58, n=10, amp=0.1, seed=5), "none", ink(red), 26)
    path(s, blob_d(0, 0, 70, 58, n=10, amp=0.1, seed=5), "none", red, 16)
    if cooked:
        path(s, blob_d(0, 0, 70, 58, n=10, amp=0.1, seed=5), "none", "#7a1e12", 4, opacity=0.6)
    s.close()


def raw_picture(resid, purpose, draw, w=300, h=240):
    s = Svg(w, h)
    shadow(s, w / 2, h - 24, w * 0.38, 12)
    draw(s, w / 2, h / 2)
    save(s, resid, purpose)


def oil_bottle(pouring):
    s = Svg(200, 360)
    oil = "#f2c230"
    group(s, 100, 180)
    if pouring:
        ellipse(s, 0, -160, 16, 8, "#f7d65a", ink(oil), 3)
    else:
        rect(s, -20, -170, 40, 30, 8, "#5aa83b", ink("#5aa83b"), 5)
    d = "M-18 -140 L18 -140 L20 -94 C56 -74 60 -44 60 -14 L60 136 C60 152 50 158 36 158 L-36 158 C-50 158 -60 152 -60 136 L-60 -14 C-60 -44 -56 -74 -20 -94Z"
    path(s, d, s.lin([(0, "#fff5c8"), (0.3, "#f7d65a"), (1, "#e2a41c")], 0, 0, 1, 0), ink(oil, 0.5), 7)
    rect(s, -46, 0, 92, 80, 16, "#fffaf0", ink(oil, 0.4), 4)
    ellipse(s, 0, 38, 20, 14, "#6f8f2a", ink("#6f8f2a"), 3)
    curve(s, "M-40 -60 L-44 140", "#ffffff", 10, opacity=0.5)
    s.close()
    save(s, "frying/oilBottle" + ("Pouring" if pouring else ""),
         "the bottle of oil" + (", open, while it pours" if pouring else " waiting beside the pan"))


def oil_drop():
    s = Svg(60, 80)
    path(s, "M30 6 C42 30 52 44 52 54 C52 68 42 76 30 76 C18 76 8 68 8 54 C8 44 18 30 30 6Z",
         s.rad([(0, "#fff6b8"), (1, "#f2c230")], fx=0.4, fy=0.5), "#d69a1a", 3)
    save(s, "particles/oilDrop", "a drop of oil in the pouring stream")


def make_prep():
    for frame in (1, 2, 3):
        rolling_pin(frame)
    for stage in (1, 2, 3, 4):
        dough_stage(stage)
    dough_baked()
    flour_board()
    knife(False)
    knife(True)
    carrot_whole()
    carrot_slice()
    cucumber_whole()
    cucumber_slice()
    frying_pan()
    oil_bottle(False)
    oil_bottle(True)
    oil_drop()
    in_pan("frying/oilInPan", "oil shining in the pan", oil_in_pan)
    in_pan("frying/sausageFried", "two browned sausages",
           lambda s: (sausage(s, 300, 150, -12, True), sausage(s, 330, 230, -8, True)))
    in_pan("frying/mushroomFried", "fried mushrooms",
           lambda s: (mushroom(s, 150, 330, -20, True), mushroom(s, 240, 430, 15, True)))
    in_pan("frying/pepperFried", "fried rings of red pepper",
           lambda s: (pepper(s, 430, 350, 0, True), pepper(s, 400, 450, 30, True)))
    raw_picture("frying/sausageRaw", "two raw sausages waiting beside the pan",
                lambda s, cx, cy: (sausage(s, cx, cy - 36, -6, False), sausage(s, cx, cy + 30, 4, False)))
    raw_picture("frying/mushroomRaw", "raw mushrooms waiting beside the pan",
                lambda s, cx, cy: (mushroom(s, cx - 60, cy, -10, False), mushroom(s, cx + 60, cy + 10, 12, False)))
    raw_picture("frying/pepperRaw", "raw rings of red pepper waiting beside the pan",
                lambda s, cx, cy: (pepper(s, cx - 50, cy, 0, False), pepper(s, cx + 50, cy + 10, 30, False)))
