#!/usr/bin/env python3
"""Writes every picture of the game's art kit as SVG under assets/, and the
kit's index assets/KIT.md.   usage: scripts/art/make_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
import art_food  # noqa: E402
import art_kitchen  # noqa: E402
import art_pour  # noqa: E402
import art_prep  # noqa: E402
import art_scene  # noqa: E402
import art_serve  # noqa: E402
import art_ui  # noqa: E402


HEADER = """# Art kit

Every picture of the game, one SVG per picture, named by its resource id (`flavors/cocoa` is
`assets/flavors/cocoa.svg`). Made by `scripts/art/make_art.py` (remake with
`python3 scripts/art/make_art.py`; do not edit the SVGs by hand); look at the whole kit with
`python3 scripts/art/contact_sheet.py [OUT_DIR]` (PNG sheets, default `build/contact-sheet/`).

- Scale: 100 SVG pixels = 1 world unit; the camera shows 18 x 32 units (a full backdrop is 3200 x 1800).
- Pivot: the centre of every picture. Pictures with an off-centre handle (pan, peel, finger) are padded
  so that the point that matters is the centre: the pan's middle, the peel blade's middle, the fingertip.
- Tinted pictures (drawn white to light grey so a multiply tint gives the colour): `mixing/doughSecond_*`,
  `mixing/doughFront`, `shaping/doughBall`, `shapes/*_main`, `shapes/*_sauce`, `shapes/*_front` (a pale
  crust cream), `sauce/sauceSurface`, `decorating/brushPaint`, `decorating/sauceStamp`, and the light
  particles (sparkle, flourPuff, smoke, steam).
- Bowl layers share one centre: `mixing/bowlBack`, `mixing/bowlFront`, `mixing/doughFront` (780 x 780)
  and the in-bowl pictures (`*InBowl`, `doughFirst_*`, `doughSecond_*`, 600 x 600) all go at the bowl's
  position.
- Offsets to place parts: knob at (+3.6, -3.6) from the stove's centre; the stove's light and the pan
  at the stove's centre; the pan's water and sauce at the pan's centre; the brush's paint tip at
  (0, -2.2) from the brush; the cheese block at (0, -1.0) from the grater; the oven's mouth, glow and arch
  at (0, -2.7) from the oven wall's centre (mouth drawn under the pizza, arch over it).
- Frying: `frying/pan`'s inside and the cooked pictures (`frying/*Fried`, `frying/oilInPan`, 600 x 600)
  share one centre, the pan's middle: each cooked food is drawn where it lies in the pan.
- Chopping: the slices of a food lie along its right end, cut from the right; `chopping/knifeTop`'s
  centre is the blade's middle.
- Texts are never drawn into pictures: the logo's two words ("Kiv" and "Games"), the title on
  `menu/titleBanner`, the language names and the more-games descriptions are texts in the game's font.
- Serving: `ladling/pot`'s soup and bottom go at (0, 1.3) units from its centre; the ladle's soup and
  the plate's stages share their frames; `icemachine/machine`'s cream and frost go at its centre, its
  switch at (2.6, -3) and its lamp at (-2.4, -3); the cone's first scoop at (0, 2.6).
- Toppings with variants are drawn from `toppings/<id>_<n>`; `corn` and `heart` have one picture, named
  by the id.
- `scripts/art/check_sdl_image.sh` loads every picture through SDL2_image (the game's loader) and fails
  on one that does not load or comes out empty.

Sounds (`scripts/sound/make_sounds.sh`, OGG Vorbis, mono, 22050 Hz; effects under 1.5 s):

| id | what it is for |
|---|---|
| `audio/sfx/tap` | every button and choice |
| `audio/sfx/pop` | the strip snapping to a group, little arrivals |
| `audio/sfx/land` | something landing (ingredients, flavours, menu pictures) |
| `audio/sfx/whoosh` | something flying or sliding in or out |
| `audio/sfx/stir` | stirring, one swish period of 1.2 s that repeats cleanly |
| `audio/sfx/splash` | an ingredient falling into the pan's water, the brush dipping |
| `audio/sfx/sizzle` | the hot stove and the sauce |
| `audio/sfx/grate` | rubbing cheese on the grater |
| `audio/sfx/brush` | painting sauce |
| `audio/sfx/done` | a step finished (stirring, shaping, grating) |
| `audio/sfx/ovenstart` | the oven's fire catching when baking starts |
| `audio/sfx/ovending` | the oven's bell when the pizza is baked |
| `audio/sfx/crunch` | a bite of the pizza |
| `audio/sfx/cheer` | the finished pizza ("ta-da") |
| `audio/sfx/page1`, `page2`, `page3` | page changes (one picked at random) |
| `audio/sfx/jingle` | the studio's intro |
| `audio/sfx/switch` | the stove's knob |
| `audio/sfx/squish` | pressing the dough on the shaping page |
| `audio/sfx/plop` | a soft plop into the bowl |
| `audio/sfx/pour` | milk glugging out of a jug, flour pouring from a bag, oil from its bottle into the frying pan |
| `audio/sfx/crack` | an egg's shell cracking on the bowl's rim |
| `audio/sfx/roll` | the rolling pin rolling over the dough |
| `audio/sfx/chop` | the knife cutting through onto the board |
| `audio/sfx/scoop` | soup's soft gloop into the ladle |
| `audio/sfx/freeze` | the ice machine's whirring hum, one second, replayed while it freezes |
| `audio/sfx/chill` | an icy sparkle of three notes when the ice machine's cream is frozen |
| `audio/bgm/menu` | music of the menu, a 13.44 s loop |
| `audio/bgm/game` | music of the game, a 14.08 s loop |

Pictures:


| id | size (units) | what it is for | colour |
|---|---|---|---|
"""


def write_index():
    rows = []
    for resid, w, h, purpose, colour, _note in sorted(svgkit.KIT):
        rows.append("| `%s` | %g x %g | %s | %s |" % (resid, w / svgkit.PPU, h / svgkit.PPU, purpose,
                                                     "`%s`" % colour if colour else ""))
    with open(os.path.join(svgkit.ASSETS, "KIT.md"), "w") as f:
        f.write(HEADER + "\n".join(rows) + "\n")


def main():
    art_food.make_food()
    art_kitchen.make_mixing()
    art_kitchen.make_shaping()
    art_kitchen.make_sauce()
    art_kitchen.make_decorating()
    art_kitchen.make_baking()
    art_pour.make_pour()
    art_prep.make_prep()
    art_serve.make_serve()
    art_scene.make_scene()
    art_ui.make_ui()
    write_index()
    print("wrote %d pictures and assets/KIT.md" % len(svgkit.KIT))


if __name__ == "__main__":
    main()
