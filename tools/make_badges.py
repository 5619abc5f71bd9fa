#!/usr/bin/env python3
"""Draws the level badges, the leagues' emblems and the medals into assets/images/textures."""

import json
import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
LEAGUES = "bronze silver gold platinium diamond emerald sapphire ruby star super_star".split()
LEVEL_COLORS = "#2B2D42 #16994A #02838C #02648C #3D5FD0 #7A4FD6 #B8329B #C40233 #D97400".split()

# Strokes in a box of 100, so that the badges need no font.
DIGITS = [
    "M42 37l11-7v40",
    "M38 38c3-11 24-11 24 3c0 9-14 17-23 29h24",
    "M39 31h22L48 46c19-1 19 24 1 24c-5 0-9-2-11-5",
    "M56 70V30L35 59h30",
    "M61 31H43l-2 17c25-9 28 22 8 22c-5 0-8-2-11-4",
    "M56 30c-11 4-18 16-18 27a12 12.5 0 1 0 .1-1",
    "M38 31h25L46 70",
    "M50 48a9 9 0 1 1 .1 0a11.5 11 0 1 1-.1 0",
    "M44 70c11-4 18-16 18-27a12 12.5 0 1 0-.1 1",
]
SHIELD = "M50 4c12 8 26 11 40 11v32c0 24-16 40-40 49C26 87 10 71 10 47V15c14 0 28-3 40-11z"


def write(name, *shapes, box="0 0 100 100"):
    path = ASSETS / "images/textures" / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    body = "".join(f"  {shape}\n" for shape in shapes)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">\n{body}</svg>\n')


def fill(outline, color, opacity=1):
    return f'<path d="{outline}" fill="{color}" fill-opacity="{opacity}"/>'


def stroke(outline, color, width):
    return (f'<path d="{outline}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def rounded(outline, color, width=6):
    return fill(outline, color) + stroke(outline, color, width)


def disc(radius, color, x=50, y=50):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{color}"/>'


def scaled(shape, scale, x=50, y=50):
    return f'<g transform="translate({x} {y}) scale({scale}) translate(-50 -50)">{shape}</g>'


def star(points, outer, inner):
    corners = []
    for i in range(2 * points):
        radius, angle = inner if i % 2 else outer, math.pi * i / points
        corners.append(f"{50 + radius * math.sin(angle):.1f} {50 - radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "z"


def emblem(league, color):
    """Chevrons for the metals, then cut stones, then stars: colour is not the only cue."""
    if league < 3:
        rows = (50 + 24 * (i - league / 2) for i in range(league + 1))
        return stroke("".join(f"M20 {y + 11}l30-22l30 22" for y in rows), color, 13)
    outline = ["M50 10l35 20v40L50 90L15 70V30z", "M28 18h44l20 24L50 88L8 42z",
               "M36 10h28l16 16v48L64 90H36L20 74V26z", "M50 8c18 24 30 38 30 54a30 30 0 0 1-60 0c0-16 12-30 30-54z",
               "M50 8l38 42L50 92L12 50z", star(5, 44, 21), star(8, 45, 24)][league - 3]
    return rounded(outline, color, 8)


def draw_level(level):
    color, digit = LEVEL_COLORS[level - 1], stroke(DIGITS[level - 1], "#fff", 9)
    for size in (30, 40):
        write(f"levels/elo_{level}_{size}", disc(50, "#fff"), disc(43, color), digit)
    rosette = star(12, 44, 38)
    for size in (60, 120):
        write(f"levels/elo_{level}_{size}", rounded(rosette, "#fff", 12), rounded(rosette, color, 4),
              fill("M18 50a32 32 0 1 0 64 0a32 32 0 1 0-64 0z", "#fff", 0.18), scaled(digit, 0.9))
    write(f"levels/cartouches/cartouche_{level}",
          rounded("M4 4h292l-14 26l14 26H4l14-26z", color), box="0 0 300 60")


def draw_league(league, color, dark):
    sign = emblem(league, "#fff")
    shield = [fill(SHIELD, dark), scaled(fill(SHIELD, color), 0.87, y=49)]
    gleam = scaled(fill("M50 4v92C26 87 10 71 10 47V15c14 0 28-3 40-11z", "#fff", 0.18), 0.87, y=49)
    write(f"league/blazons/champ_{league}", *shield, gleam, scaled(sign, 0.46, y=48))
    write(f"league/logo/logo_{league}", sign)
    write(f"league/stats/ico_league_{league}", disc(48, color), scaled(sign, 0.6))
    write(f"league/cups/coupe_{league}",
          stroke("M26 18H11c0 17 5 26 19 29M74 18h15c0 17-5 26-19 29", dark, 6),
          fill("M44 58h12l3 22H41z", dark), rounded("M33 81h34v10H33z", "#2B2D42"),
          stroke("M43 86h14", color, 3),
          rounded("M27 9h46v24c0 17-9 27-23 27S27 50 27 33z", color),
          fill("M50 6v57C34 63 24 52 24 33V9q0-3 3-3z", "#fff", 0.18), scaled(sign, 0.32, y=32))


def draw_medal(name, color, dark, sign):
    write(f"medals/{name}", fill("M22 2h22l16 36H40z", "#02648C"), fill("M78 2H56L40 38h20z", "#3899C9"),
          disc(35, dark, y=63), disc(29, color, y=63), scaled(rounded(sign, "#fff"), 0.44, y=63))


def draw_sample_avatar(index, color):
    write(f"fakeStats/avatar_{index}", fill("M0 0h100v100H0z", color), disc(15, "#fff", y=39),
          rounded("M25 74c0-20 50-20 50 0z", "#fff"))


def main():
    config = json.loads((ASSETS / "config/ColorPalette.json").read_text())
    palette = config["palettes"][config["current"]]
    for level in range(1, len(DIGITS) + 1):
        draw_level(level)
    for league, name in enumerate(LEAGUES):
        draw_league(league, palette[name], palette[f"{name}_over"])
    draw_medal("best_player", "#FFCF00", "#B88A00", star(5, 44, 21))
    draw_medal("most_active", "#FF2163", "#C40233", "M58 8L24 56h22l-4 36l34-48H54z")
    for index, color in enumerate(["#3899C9", "#FF2163", "#F59700", "#35CC70", "#7A4FD6"]):
        draw_sample_avatar(index, color)


if __name__ == "__main__":
    main()
