"""The twenty-two trump pictures (card1.svg .. card22.svg) and the fortune teller (maidam.svg).

Run from anywhere:  python3 tools/art/majors.py  [output folder, default data/pictures]

Each trump is a scene inside the shared card frame with its Roman numeral built from bars on
the bottom plate. The scenes are composed from the pieces in figures.py; the suit emblems on
the Magician's table come from emblems.py when it is present.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,  # noqa: E402
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, CARD_W, CARD_H, SCENE_X, SCENE_Y,
                   SCENE_W, SCENE_H, PLATE_X, PLATE_Y, PLATE_W, PLATE_H, card_frame, svg)
from figures import *  # noqa: E402,F401,F403
from figures import _n  # noqa: E402

try:
    import emblems as _emblems
except ImportError:          # the suit emblems are optional; fall back to the small props
    _emblems = None

L, T = SCENE_X, SCENE_Y                    # scene left / top
R, B = SCENE_X + SCENE_W, SCENE_Y + SCENE_H  # scene right / bottom
MID = CARD_W / 2


CARDS = {}


def trump(n):
    """Register the scene function of trump number n."""
    def register(f):
        CARDS[n] = f
        return f
    return register


def ground(y, fill, x0=L, x1=R):
    return rect(x0, y, x1 - x0, B - y + 2, fill)


# ---------------------------------------------------------------- the numeral plate

def roman(n):
    out = ""
    for value, sym in ((10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")):
        while n >= value:
            out += sym
            n -= value
    return out


def numeral_plate(n, color=BLACK):
    """Roman numeral n drawn with bars between two rules, centred on the plate."""
    glyph_w = {"I": 3.0, "V": 10.0, "X": 11.0}
    gap = 2.5
    text = roman(n)
    width = sum(glyph_w[c] for c in text) + gap * (len(text) - 1)
    x = MID - width / 2
    top, bot = PLATE_Y + 5, PLATE_Y + PLATE_H - 5
    out = []
    for c in text:
        w = glyph_w[c]
        if c == "I":
            out.append(rect(x, top, w, bot - top, color, None))
        elif c == "V":
            out.append(poly([(x, top), (x + 3.2, top), (x + w / 2, bot - 4.5), (x + w - 3.2, top),
                             (x + w, top), (x + w / 2 + 1.4, bot), (x + w / 2 - 1.4, bot)], color, None))
        else:
            out.append(poly([(x, top), (x + 3.2, top), (x + w, bot), (x + w - 3.2, bot)], color, None))
            out.append(poly([(x + w - 3.2, top), (x + w, top), (x + 3.2, bot), (x, bot)], color, None))
        x += w + gap
    x0, x1 = MID - width / 2 - 3, MID + width / 2 + 3
    out.append(rect(x0, top - 2.5, x1 - x0, 1.6, color, None))
    out.append(rect(x0, bot + 0.9, x1 - x0, 1.6, color, None))
    for sx in (x0 - 7, x1 + 7):
        out.append(poly([(sx, PLATE_Y + PLATE_H / 2 - 3), (sx + 3, PLATE_Y + PLATE_H / 2),
                         (sx, PLATE_Y + PLATE_H / 2 + 3), (sx - 3, PLATE_Y + PLATE_H / 2)], RED, None))
    return "".join(out)


# ---------------------------------------------------------------- suit props

def prop_cup(cx, base, h):
    if _emblems:
        s = h / 34.0
        return _emblems.cup(cx, base - 17 * s, s)
    return cup(cx, base, h)


def prop_sword(cx, cy, length, angle):
    """A sword centred on (cx, cy); angle 0 = point up, 90 = point right."""
    if _emblems:
        return _emblems.sword(cx, cy, length / 78.0, angle)
    a = math.radians(angle)
    dx, dy = math.sin(a) * length / 2, -math.cos(a) * length / 2
    return sword(cx - dx, cy - dy, cx + dx, cy + dy)


def prop_coin(cx, cy, r):
    if _emblems:
        return _emblems.pentacle(cx, cy, r / 15.0)
    return pentacle(cx, cy, r)


def prop_baton(cx, cy, length, angle):
    if _emblems:
        return _emblems.baton(cx, cy, length / 64.0, angle)
    a = math.radians(angle)
    dx, dy = math.sin(a) * length / 2, -math.cos(a) * length / 2
    return wand(cx - dx, cy - dy, cx + dx, cy + dy)


# ---------------------------------------------------------------- 1 The Magician

@trump(1)
def card_magician():
    s = []
    # arbour of roses along the top
    s.append(rect(L, T, SCENE_W, 8, GREEN, None))
    for i in range(9):
        x = L + 6 + i * 19
        s.append(leaf(x - 4, T + 8, 7, 150, GREEN))
        s.append(flower(x, T + 6, 7, RED, YELLOW))
    s.append(lemniscate(MID, 30, 5.5, BLACK, 2.0))
    # figure
    hx, hy = MID, 50
    s.append(robe(hx, 62, 200, 12, 26, RED))
    s.append(poly([(hx - 5, 60), (hx + 5, 60), (hx + 10, 200), (hx - 10, 200)], WHITE))
    s.append(rect(hx - 11, 95, 22, 4, LIGHT_BLUE, BLACK, 1))
    s.append(head(hx, hy, 8, BLACK, "short"))
    s.append(line(hx - 7, hy - 4.5, hx + 7, hy - 4.5, WHITE, 1.6))
    # right arm raised with the white wand, left arm pointing down to the earth
    s.append(arm([(hx - 10, 64), (hx - 22, 52), (hx - 26, 36)], WHITE, 5))
    s.append(limb([(hx - 26, 46), (hx - 26, 17)], 2.6, WHITE))
    s.append(circle(hx - 26, 17, 2, WHITE, BLACK, 1))
    s.append(arm([(hx + 10, 64), (hx + 20, 86), (hx + 25, 108)], RED, 5))
    s.append(line(hx + 25, 110, hx + 25, 116, BLACK, 1.2))
    # the table and the four emblems
    s.append(poly([(L - 2, 152), (R + 2, 152), (R + 2, 160), (L - 2, 160)], GOLD))
    s.append(rect(L - 2, 160, SCENE_W + 4, 44, BROWN))
    s.append(line(L, 182, R, 182, BLACK, 1))
    s.append(prop_cup(30, 152, 28))
    s.append(prop_coin(57, 139, 12))
    s.append(prop_sword(106, 147, 58, 90))
    s.append(prop_baton(150, 146, 38, 80))
    # garden below
    s.append(ground(204, GREEN))
    for i, x in enumerate(range(L + 10, R, 22)):
        y = 222 + (i % 2) * 18
        s.append(leaf(x - 3, y + 6, 9, 200, LIGHT_GREEN))
        if i % 2:
            s.append(flower(x, y, 9, WHITE, YELLOW, 6))
        else:
            s.append(flower(x, y, 9, RED, YELLOW))
    return "".join(s), YELLOW


# ---------------------------------------------------------------- 2 The High Priestess

@trump(2)
def card_priestess():
    s = []
    # veil with pomegranates between the pillars
    s.append(rect(34, 30, 114, 200, YELLOW))
    for r_, y in enumerate(range(40, 220, 24)):
        for x in range(44 + (r_ % 2) * 12, 148, 24):
            s.append(leaf(x, y, 7, -60, GREEN))
            s.append(circle(x, y + 2, 4, RED, BLACK, 0.8))
    # floor
    s.append(ground(228, DARK_GREY))
    s.append(line(L, 228, R, 228, BLACK, 1))
    # pillars: the dark one and the light one, each with its letter
    s.append(pillar(16, 28, 236, 16, BLACK, DARK_GREY, GREY))
    s.append(pillar(150, 28, 236, 16, WHITE, GREY))
    s.append(stroke_path("M21,120 L21,132 M21,120 Q28,120 28,123 Q28,126 21,126 Q29,126 29,129 "
                         "Q29,132 21,132", WHITE, 1.6))
    s.append(stroke_path("M158,120 L158,130 Q158,133 155,133 Q153,133 153,130", BLACK, 1.6))
    # the priestess, seated
    hx, hy = MID, 66
    s.append(robe(hx, 78, 236, 14, 34, LIGHT_BLUE))
    s.append(path(f"M{hx - 12},{hy} Q{hx - 14},{hy + 30} {hx - 20},{hy + 60} L{hx - 12},{hy + 62} "
                  f"L{hx - 8},{hy + 12} Z", WHITE))
    s.append(path(f"M{hx + 12},{hy} Q{hx + 14},{hy + 30} {hx + 20},{hy + 60} L{hx + 12},{hy + 62} "
                  f"L{hx + 8},{hy + 12} Z", WHITE))
    # knees: a lap line and the scroll
    s.append(path(f"M{hx - 26},{150} Q{hx},{144} {hx + 26},{150}", None, BLACK, 1))
    s.append(scroll(hx - 2, 138, 26, 10, WHITE))
    s.append(arm([(hx - 12, 82), (hx - 16, 110), (hx - 12, 132)], LIGHT_BLUE, 5))
    s.append(arm([(hx + 12, 82), (hx + 17, 110), (hx + 10, 136)], LIGHT_BLUE, 5))
    # equal cross on the breast
    s.append(rect(hx - 1.5, 86, 3, 14, WHITE, BLACK, 0.8))
    s.append(rect(hx - 6, 91.5, 12, 3, WHITE, BLACK, 0.8))
    s.append(head(hx, hy, 8, BLUE, "long"))
    # crown of the moon: a full disc between two horns
    s.append(path(f"M{hx - 13},{hy - 22} Q{hx - 12},{hy - 8} {hx},{hy - 8} Q{hx + 12},{hy - 8} "
                  f"{hx + 13},{hy - 22} Q{hx + 8},{hy - 12} {hx},{hy - 12} Q{hx - 8},{hy - 12} "
                  f"{hx - 13},{hy - 22} Z", WHITE))
    s.append(circle(hx, hy - 17, 5, WHITE))
    # crescent at her feet
    s.append(path(f"M{hx - 22},{228} Q{hx},{258} {hx + 22},{228} Q{hx},{246} {hx - 22},{228} Z", YELLOW))
    return "".join(s), BLUE


# ---------------------------------------------------------------- output

def build(n):
    scene, sky = CARDS[n]()
    return card_frame(scene, numeral_plate(n), sky)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "pictures")
    os.makedirs(out_dir, exist_ok=True)
    for n in sorted(CARDS):
        with open(os.path.join(out_dir, f"card{n}.svg"), "w") as f:
            f.write(build(n))
    if "maidam" in globals():
        with open(os.path.join(out_dir, "maidam.svg"), "w") as f:
            f.write(maidam())  # noqa: F821


if __name__ == "__main__":
    main()
