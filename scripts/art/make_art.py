#!/usr/bin/env python3
"""Writes every picture of the game's art kit as SVG under assets/, and the
kit's index assets/KIT.md.   usage: scripts/art/make_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
import art_food  # noqa: E402
import art_kitchen  # noqa: E402


def main():
    art_food.make_food()
    art_kitchen.make_mixing()
    art_kitchen.make_shaping()
    art_kitchen.make_sauce()
    art_kitchen.make_decorating()
    art_kitchen.make_baking()
    print("wrote %d pictures" % len(svgkit.KIT))


if __name__ == "__main__":
    main()
