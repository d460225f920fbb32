#!/usr/bin/env python3
"""Renders every sprite of the kit into a few PNG contact sheets, each picture
with its resource id underneath, so the whole kit can be looked at at once.

usage: scripts/art/contact_sheet.py [OUTPUT_DIR]     (default build/contact-sheet)

Pictures that the game tints at run time are shown once more, multiplied by a few
flavour and sauce colours the way the renderer does it, and the pictures that the
scenes stack (pizza layers, bowl, stove and pan, oven) are shown assembled.
Needs rsvg-convert (librsvg2-bin)."""
import base64
import html
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SKIP = {"scenes", "prefabs", "locale", "audio", "fonts"}

CELL_W, CELL_H, PAD, COLS, PER_SHEET = 240, 250, 20, 8, 48

# resource ids shown tinted, and the colours they are shown with
TINTED = ["mixing/doughSecond_1", "mixing/doughSecond_4", "mixing/doughFront", "shaping/doughBall",
          "shapes/heart_main", "shapes/heart_sauce", "shapes/star_main", "shapes/star_sauce",
          "sauce/sauceSurface", "decorating/brushPaint", "decorating/sauceStamp"]
TINTS = ["#6abf4b", "#e0508a", "#d9362b", "#f5e6c4"]


# pictures that the scenes stack, shown assembled to check that the layers line up:
# (title, canvas w, h, [(resource id, tint or None, x offset px, y offset px, rotation)])
ASSEMBLED = [
    ("pizza heart, baked", 840, 840, [("shapes/heart_main", "#f5e6c4", 0, 0, 0), ("shapes/heart_sauce", "#d9362b", 0, 0, 0),
                                      ("shapes/heart_front", None, 0, 0, 0), ("shapes/heart_cheese", None, 0, 0, 0),
                                      ("toppings/pepperoni_1", None, -120, -60, 0), ("toppings/basil_1", None, 90, 40, 30),
                                      ("toppings/olive_1", None, 20, 160, 0)]),
    ("pizza star, painted", 840, 840, [("shapes/star_main", "#6abf4b", 0, 0, 0), ("shapes/star_sauce", "#6abf4b", 0, 0, 0),
                                       ("shapes/star_front", None, 0, 0, 0), ("decorating/sauceStamp", "#d9362b", -40, 0, 0),
                                       ("decorating/sauceStamp", "#d9362b", 20, 40, 0),
                                       ("decorating/cheesePiece_1", None, 60, -40, 0)]),
    ("pizza square, baked", 840, 840, [("shapes/square_main", "#e0508a", 0, 0, 0), ("shapes/square_sauce", "#5aa339", 0, 0, 0),
                                       ("shapes/square_front", None, 0, 0, 0), ("shapes/square_cheese", None, 0, 0, 0),
                                       ("toppings/mushroom_1", None, 100, 100, 0), ("toppings/pepper_2", None, -120, 60, 0)]),
    ("bowl, second stirring", 780, 780, [("mixing/bowlBack", None, 0, 0, 0), ("mixing/doughSecond_3", "#e0508a", 0, 0, 0),
                                         ("mixing/whisk", None, 40, -160, 20), ("mixing/doughFront", "#e0508a", 0, 0, 0),
                                         ("mixing/bowlFront", None, 0, 0, 0)]),
    ("bowl, ingredients", 780, 780, [("mixing/bowlBack", None, 0, 0, 0), ("mixing/flourInBowl", None, 0, 0, 0),
                                     ("mixing/waterInBowl", None, 0, 0, 0), ("mixing/oilInBowl", None, 0, 0, 0),
                                     ("mixing/saltInBowl", None, 0, 0, 0), ("flavors/strawberry", None, 60, 60, 0),
                                     ("mixing/bowlFront", None, 0, 0, 0)]),
    ("stove, pan, water", 1300, 1000, [("sauce/stoveOn", None, 0, 0, 0), ("sauce/knobOn", None, 360, 360, 0),
                                       ("sauce/pan", None, 0, 0, 0), ("sauceIngredients/tomato", None, -60, 40, 0),
                                       ("sauceIngredients/basil", None, 80, -60, 0), ("sauce/panWater", None, 0, 0, 0),
                                       ("sauce/spatulaDipped", None, 120, -120, 30)]),
    ("pan, sauce", 1300, 760, [("sauce/pan", None, 0, 0, 0), ("sauce/sauceSurface", "#d9362b", 0, 0, 0)]),
    ("oven with pizza", 1600, 1300, [("baking/ovenMouth", None, 0, 0, 0), ("baking/ovenGlow", None, 0, 0, 0),
                                     ("baking/peel", None, 0, 200, 0), ("menu/pizza", None, 0, 40, 0),
                                     ("baking/ovenArch", None, 0, 0, 0)]),
    ("brush with paint", 220, 620, [("decorating/brush", None, 0, 0, 0), ("decorating/brushPaint", "#d9362b", 0, 220, 0)]),
    ("grater with cheese", 380, 800, [("decorating/grater", None, 0, 0, 0), ("decorating/cheeseBlock", None, 0, 100, 0)]),
]


def assemble(w, h, layers, texts):
    body = []
    for resid, colour, dx, dy, rot in layers:
        text = texts[resid] if colour is None else tint(texts[resid], colour)
        lw, lh = size_of(text)
        data = base64.b64encode(text.encode()).decode()
        body.append('<image x="%.1f" y="%.1f" width="%g" height="%g" transform="rotate(%g %g %g)" '
                    'href="data:image/svg+xml;base64,%s"/>'
                    % (w / 2 + dx - lw / 2, h / 2 + dy - lh / 2, lw, lh, rot, w / 2 + dx, h / 2 + dy, data))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (w, h, w, h, "".join(body)))


def sprites():
    out = []
    for folder in sorted(os.listdir(ASSETS)):
        full = os.path.join(ASSETS, folder)
        if folder in SKIP or not os.path.isdir(full):
            continue
        for dirpath, _, files in os.walk(full):
            for f in sorted(files):
                if f.endswith(".svg"):
                    rel = os.path.relpath(os.path.join(dirpath, f), ASSETS)[:-4]
                    out.append(rel)
    return out


def size_of(svg_text):
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', svg_text)
    return (float(m.group(1)), float(m.group(2))) if m else (100.0, 100.0)


def tint(svg_text, colour):
    """Multiplies every colour in the picture by the tint, like a sprite tint."""
    tr, tg, tb = (int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))

    def mul(m):
        c = m.group(1)
        r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
        return "#%02x%02x%02x" % (int(r * tr), int(g * tg), int(b * tb))
    return re.sub(r"#([0-9a-fA-F]{6})\b", mul, svg_text)


def cell(x, y, label, svg_text, CELL_W=CELL_W, CELL_H=CELL_H):
    w, h = size_of(svg_text)
    box_w, box_h = CELL_W - 20, CELL_H - 50
    k = min(box_w / w, box_h / h, 1.0)
    dw, dh = w * k, h * k
    data = base64.b64encode(svg_text.encode()).decode()
    ix, iy = x + (CELL_W - dw) / 2, y + 10 + (box_h - dh) / 2
    return ('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="#dfe7ee"/>'
            '<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="data:image/svg+xml;base64,%s"/>'
            '<text x="%d" y="%d" font-family="DejaVu Sans" font-size="13" text-anchor="middle" fill="#333">%s</text>'
            '<text x="%d" y="%d" font-family="DejaVu Sans" font-size="11" text-anchor="middle" fill="#777">%gx%g u</text>'
            % (x + 4, y + 4, CELL_W - 8, CELL_H - 8, ix, iy, dw, dh, data,
               x + CELL_W // 2, y + CELL_H - 26, html.escape(label),
               x + CELL_W // 2, y + CELL_H - 11, w / 100, h / 100))


def sheet(title, entries, path_png, workdir, big=False):
    cw, ch, cols = (CELL_W * 2, CELL_H * 2, COLS // 2) if big else (CELL_W, CELL_H, COLS)
    rows = (len(entries) + cols - 1) // cols
    W, H = cols * cw + 2 * PAD, rows * ch + 2 * PAD + 50
    body = ['<rect width="%d" height="%d" fill="#f7f3ea"/>' % (W, H),
            '<text x="%d" y="44" font-family="DejaVu Sans" font-size="28" font-weight="bold" fill="#5a3a20">%s</text>'
            % (PAD, html.escape(title))]
    for i, (label, text) in enumerate(entries):
        body.append(cell(PAD + (i % cols) * cw, 60 + (i // cols) * ch, label, text, cw, ch))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
           % (W, H, W, H, "".join(body)))
    src = os.path.join(workdir, os.path.basename(path_png)[:-4] + ".svg")
    with open(src, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", path_png, src], check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "contact-sheet")
    if shutil.which("rsvg-convert") is None:
        sys.exit("contact_sheet: rsvg-convert is missing (PIZZA_ASSET_TOOLS=1 scripts/setup.sh)")
    os.makedirs(out, exist_ok=True)
    work = os.path.join(out, "src")
    os.makedirs(work, exist_ok=True)
    ids = sprites()
    texts = {i: open(os.path.join(ASSETS, i + ".svg")).read() for i in ids}
    groups = {}
    for i in ids:
        groups.setdefault(i.split("/")[0], []).append(i)
    made = []
    n = 1
    batch, names = [], []

    def flush():
        nonlocal n, batch, names
        if batch:
            png = os.path.join(out, "sheet-%02d.png" % n)
            sheet(" + ".join(names), batch, png, work)
            made.append(png)
            n += 1
            batch, names = [], []
    for g in sorted(groups):
        items = groups[g]
        if len(batch) + len(items) > PER_SHEET:
            flush()
        while len(items) > PER_SHEET:
            names.append(g)
            batch = [(i, texts[i]) for i in items[:PER_SHEET]]
            flush()
            items = items[PER_SHEET:]
        names.append(g)
        batch += [(i, texts[i]) for i in items]
    flush()
    tinted = [("%s x %s" % (i.split("/")[-1], c), tint(texts[i], c))
              for i in TINTED if i in texts for c in TINTS]
    if tinted:
        png = os.path.join(out, "sheet-%02d-tinted.png" % n)
        sheet("tinted at run time (multiply)", tinted, png, work)
        made.append(png)
        n += 1
    stacks = [(title, assemble(w, h, layers, texts)) for title, w, h, layers in ASSEMBLED
              if all(layer[0] in texts for layer in layers)]
    if stacks:
        png = os.path.join(out, "sheet-%02d-assembled.png" % n)
        sheet("layers assembled as the scenes stack them", stacks, png, work, big=True)
        made.append(png)
    for p in made:
        print(p)


if __name__ == "__main__":
    main()
