"""Scenes of the Ace to Ten of Pentacles (cards 69..78).

Each card shows the scene its full-deck text tells, in the suit's green: a light green sky, the
garden's hedges and grass. The coins are the suit emblem, as many as the rank and each one in
the scene (held, carved, hanging, growing), and the plate repeats the rank. Figures take the
skin colour from figures.py by name.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fg  # noqa: E402
from figures import (rect, circle, ellipse, poly, path, line, limb, robe, feet, seated_robe,  # noqa: E402
                     mountains, flower, leaf, band_path, crown, _n)
from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,  # noqa: E402
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SCENE_X, SCENE_Y, SCENE_W, SCENE_H,
                   card_frame)
from emblems import pentacle, palm_hand, cloud as puff_cloud  # noqa: E402
from minors import pip_plate  # noqa: E402
import kit  # noqa: E402
from pips_swords import skin, hand, arm, face, profile  # noqa: E402

L, T = SCENE_X, SCENE_Y
R, B = SCENE_X + SCENE_W, SCENE_Y + SCENE_H
MID = SCENE_X + SCENE_W / 2
SKY = LIGHT_GREEN


def coin(x, y, d=22):
    """A suit coin d pixels across centred on (x, y)."""
    return pentacle(x, y, d / 30)


# ---------------------------------------------------------------- scenery pieces

def hedge(y, x0=L, x1=R, r=10, fill=GREEN, gap=None):
    """A row of round bushes whose tops reach about y - r; gap = (a, b) leaves an opening."""
    out = []
    x = x0 + 2
    while x < x1 + r:
        if not gap or not (gap[0] - r * .6 < x < gap[1] + r * .6):
            out.append(circle(x, y + (int(x) % 3), r, fill))
        x += r * 1.6
    return "".join(out)


def grass(y, fill=LIGHT_GREEN, flowers=True):
    out = [path(f"M{L},{y + 4} Q50,{y - 2} 91,{y + 2} Q130,{y + 6} {R},{y} L{R},{B + 2} L{L},{B + 2} Z", fill)]
    if flowers:
        for x, yy, c in ((26, 12, RED), (58, 16, YELLOW), (124, 15, YELLOW), (154, 11, RED)):
            if y + yy < B - 3:
                out.append(circle(x, y + yy, 2, c, BLACK, 1))
    return "".join(out)


def field(y, fill=GREEN):
    return rect(L, y, SCENE_W, B - y + 2, fill, None) + line(L, y, R, y, BLACK, 1)


def town(base, x0, x1, fill=GREY, roof=RED):
    """A row of houses and towers on the horizon."""
    out = []
    x = x0
    i = 0
    while x < x1:
        w = (10, 14, 8, 12)[i % 4]
        h = (18, 12, 26, 16)[i % 4]
        out.append(rect(x, base - h, w, h, fill, BLACK, 1))
        out.append(poly([(x - 1, base - h), (x + w / 2, base - h - w * .7), (x + w + 1, base - h)], roof, BLACK, 1))
        out.append(rect(x + w / 2 - 1, base - h + 5, 2, 3, BLACK, None))
        x += w + 2
        i += 1
    return "".join(out)


def waves(y, height, fill=CYAN, crest=WHITE):
    """High rolling waves from y down, crests `height` tall."""
    d = f"M{L},{y + height}"
    x = L
    k = 0
    while x < R:
        d += f" Q{_n(x + 10)},{_n(y - (height if k % 2 else height * .4))} {_n(x + 22)},{_n(y + height)}"
        x += 22
        k += 1
    d += f" L{R},{y + 40} L{L},{y + 40} Z"
    return path(d, fill)


def ship(x, y, s=1.0, tilt=0):
    """A small sailing ship whose keel sits at (x, y), rolled by tilt degrees."""
    body = (path(f"M{_n(-14 * s)},{_n(-6 * s)} L{_n(14 * s)},{_n(-6 * s)} L{_n(9 * s)},0 L{_n(-10 * s)},0 Z", BROWN)
            + line(0, -6 * s, 0, -28 * s, BLACK, 1.2)
            + path(f"M{_n(1 * s)},{_n(-27 * s)} Q{_n(12 * s)},{_n(-18 * s)} {_n(1 * s)},{_n(-8 * s)} Z", WHITE))
    return f'<g transform="translate({_n(x)} {_n(y)}) rotate({_n(tilt)})">{body}</g>'


def stone_arch(x0, x1, top, base, fill=GREY, opening=None):
    """A round-headed stone arch: pillars from base up to the spring, then the curve."""
    w = x1 - x0
    spring = top + w / 2
    out = [path(f"M{x0 - 12},{base} L{x0 - 12},{top - 10} L{x1 + 12},{top - 10} L{x1 + 12},{base} L{x1},{base} "
                f"L{x1},{spring} A{w / 2},{w / 2} 0 0 0 {x0},{spring} L{x0},{base} Z", fill)]
    if opening:
        out.insert(0, path(f"M{x0},{base} L{x0},{spring} A{w / 2},{w / 2} 0 0 1 {x1},{spring} L{x1},{base} Z",
                           opening, None))
    return "".join(out)


def dog(x, base, s=1.0, facing=1, fill=WHITE):
    """A dog standing quietly, looking the way it faces."""
    f = facing

    def T(px, py):
        return x + f * px * s, base + py * s
    out = [band_path("M%s,%s Q%s,%s %s,%s" % tuple(_n(v) for v in (*T(-12, -12), *T(-20, -14), *T(-20, -22))),
                     2.2 * s, fill)]
    for px in (-10, -6, 6, 10):
        out.append(limb([T(px, -10), T(px, -1)], 3 * s, fill))
    out.append(ellipse(*T(0, -13), 13 * s, 5.5 * s, fill))
    out.append(poly([T(8, -16), T(14, -26), T(22, -24), T(24, -19), T(16, -17), T(12, -11)], fill))
    out.append(poly([T(13, -25), T(10, -20), T(14, -19)], fill, BLACK, .8))
    out.append(circle(*T(17, -23), .9 * s, BLACK, None))
    return "".join(out)


def person(cx, top, h, gown, hair=BROWN, style="short", beard=None, look=0, hem=None, w_sh=10):
    """A figure standing face on: head top at `top`, feet at top + h (arms drawn apart)."""
    r = h * .07
    hy = top + r
    sh = hy + r * 1.6
    out = [robe(cx, sh, top + h - 2, w_sh, w_sh + h * .07, gown, None, hem),
           feet(cx, top + h, 4, BROWN),
           face(cx, hy, r, hair, style, beard, look)]
    return "".join(out), sh


# ---------------------------------------------------------------- the cards

def ace():
    """A coin on a hand from a cloud, over a garden whose hedge arch opens onto mountains."""
    s = [mountains([(60, 182, 30), (104, 176, 30)], 214, GREY, WHITE)]
    s.append(hedge(214, gap=(66, 116)))
    s.append(field(222))
    # the arch of clipped hedge over the opening
    s.append(path("M60,224 L60,188 Q60,158 91,158 Q122,158 122,188 L122,224 L112,224 L112,190 "
                  "Q112,170 91,170 Q70,170 70,190 L70,224 Z", GREEN))
    s.append(path("M70,224 L112,224 L100,262 L82,262 Z", YELLOW, None))
    s.append(line(70, 224, 82, 262, BLACK, 1))
    s.append(line(112, 224, 100, 262, BLACK, 1))
    s.append(grass(244))
    s.append(path("M78,246 L104,246 L100,264 L82,264 Z", YELLOW, None))
    for x, y, c in ((30, 196, RED), (150, 198, WHITE), (44, 206, WHITE), (136, 206, RED)):
        s.append(flower(x, y, 6, c, YELLOW))
    hx, hy = MID - 4, 150
    s.append(coin(hx, hy - 15 * 2.6 - 2, 30 * 2.6))
    s.append(palm_hand(hx + 6, hy + 2, 2.0, 0, skin()))
    s.append(puff_cloud(hx + 64, hy + 8, 1.4))
    return "".join(s)


def two():
    """A juggler dances with two coins in a ribbon's figure eight, ships on the waves behind."""
    s = [waves(150, 14, CYAN)]
    s.append(ship(42, 156, 1.1, -14))
    s.append(ship(140, 146, 1.0, 16))
    s.append(waves(168, 10, CYAN))
    s.append(field(188, GREEN))
    s.append(grass(226))
    cx = MID
    # legs in a dance step
    s.append(limb([(cx - 4, 168), (cx - 8, 202), (cx - 6, 236)], 6.5, RED))
    s.append(limb([(cx + 4, 168), (cx + 20, 186), (cx + 16, 208)], 6.5, RED))
    s.append(ellipse(cx - 9, 238, 6, 2.6, BROWN))
    s.append(ellipse(cx + 20, 210, 6, 2.6, BROWN, BLACK, 1.2, 40))
    s.append(robe(cx, 124, 172, 11, 16, YELLOW, RED))
    s.append(rect(cx - 12, 142, 24, 4, RED, BLACK, .9))
    # the ribbon: a figure eight lying on its side, a coin in each loop
    lx, ly = cx, 86
    s.append(band_path(f"M{lx},{ly} C{lx + 18},{ly - 26} {lx + 48},{ly - 24} {lx + 48},{ly} "
                       f"C{lx + 48},{ly + 26} {lx + 18},{ly + 26} {lx},{ly} "
                       f"C{lx - 18},{ly - 26} {lx - 48},{ly - 26} {lx - 48},{ly} "
                       f"C{lx - 48},{ly + 26} {lx - 18},{ly + 26} {lx},{ly}", 3.2, GREEN))
    s.append(coin(lx - 28, ly, 28))
    s.append(coin(lx + 28, ly, 28))
    s.append(arm([(cx - 10, 128), (cx - 26, 118), (cx - 30, 100)], YELLOW, 5))
    s.append(arm([(cx + 10, 128), (cx + 26, 120), (cx + 32, 104)], YELLOW, 5))
    s.append(face(cx, 112, 7.5, BROWN, "short", look=1))
    # a tall hat
    s.append(path(f"M{cx - 8},{106} L{cx - 6},{86} Q{cx},{80} {cx + 6},{86} L{cx + 8},{106} Z", RED))
    s.append(rect(cx - 11, 104, 22, 4, RED, BLACK, 1))
    return "".join(s)


def three():
    """A stonemason on his bench talks with a monk and an architect under a carved arch."""
    s = [field(236, LIGHT_GREEN)]
    s.append(hedge(228, 56, 128, 8))
    # the cathedral wall and its pointed arch, opening onto the garden
    x0, x1, spring, apex = 44, 138, 112, 30
    s.append(hedge(228, r=8))
    s.append(poly([(x0 - 16, 44), (MID, 12), (x1 + 16, 44)], GREY, BLACK, 1.2))
    s.append(fg.brick_wall(x0 - 16, 40, x1 - x0 + 32, 188, GREY, DARK_GREY, 8, 16))
    s.append(path(f"M{x0},{238} L{x0},{spring} Q{x0},{apex + 20} {(x0 + x1) / 2},{apex} "
                  f"Q{x1},{apex + 20} {x1},{spring} L{x1},{238} Z", SKY, BLACK, 2.4))
    s.append(hedge(228, x0 + 4, x1 - 4, 8))
    s.append(rect(x0, 226, x1 - x0, 12, LIGHT_GREEN, None))
    # the carved stone filling the top of the arch, three coins cut into it
    s.append(path(f"M{x0},{spring} Q{x0},{apex + 20} {(x0 + x1) / 2},{apex} "
                  f"Q{x1},{apex + 20} {x1},{spring} Z", WHITE, BLACK, 1.6))
    for x, y in ((MID, 62), (MID - 22, 94), (MID + 22, 94)):
        s.append(circle(x, y, 13, GREY))
        s.append(coin(x, y, 20))
    s.append(rect(x0 - 6, 100, x1 - x0 + 12, 12, GREY, BLACK, 1.2))
    s.append(rect(L, 238, SCENE_W, 4, DARK_GREY))
    s.append(path(f"M{L},{242} L{R},{242} L{R},{B + 2} L{L},{B + 2} Z", GREY))
    for x in range(L + 14, R, 24):
        s.append(line(x, 242, x - 6, B, DARK_GREY, 1))
    # the mason standing on a bench, mallet raised to the pillar
    s.append(rect(114, 196, 46, 6, BROWN))
    s.append(rect(118, 202, 5, 38, BROWN))
    s.append(rect(152, 202, 5, 38, BROWN))
    mx = 138
    s.append(limb([(mx - 4, 168), (mx - 6, 194)], 6, BROWN))
    s.append(limb([(mx + 4, 168), (mx + 6, 194)], 6, BROWN))
    s.append(robe(mx, 138, 172, 9, 12, YELLOW, BROWN))
    s.append(arm([(mx - 8, 142), (mx - 16, 150), (mx - 20, 142)], YELLOW, 4.5))
    s.append(line(mx - 20, 142, mx - 12, 130, GREY, 2.5))
    s.append(arm([(mx + 8, 142), (mx + 18, 132), (mx + 16, 120)], YELLOW, 4.5))
    s.append(rect(mx + 10, 112, 12, 7, BROWN, BLACK, 1))
    s.append(line(mx + 16, 119, mx + 16, 126, BROWN, 2))
    s.append(profile(mx, 128, 7, -1, BROWN))
    # the monk in his habit and the architect with the plans
    body, sh = person(50, 150, 92, BROWN, None, "none")
    s.append(body)
    s.append(path("M40,162 Q38,144 50,142 Q62,144 60,162 Q50,156 40,162 Z", BROWN))
    s.append(arm([(58, sh + 2), (66, sh + 18), (72, sh + 12)], BROWN, 5))
    body, sh = person(86, 146, 96, RED, BROWN, "short", look=1)
    s.append(body)
    s.append(rect(84, 168, 30, 20, WHITE, BLACK, 1))
    s.append(path("M88,174 L110,174 M88,180 L104,180 M100,170 L100,186", None, BLUE, 1))
    s.append(arm([(78, sh + 2), (78, sh + 20), (86, sh + 26)], RED, 5))
    s.append(arm([(94, sh + 2), (104, sh + 18), (112, sh + 24)], RED, 5))
    return "".join(s)


def four():
    """A crowned man before a city hugs a coin; one on his crown, two under his feet."""
    s = [town(176, L + 2, R)]
    s.append(field(176))
    s.append(hedge(200, r=8))
    s.append(grass(232))
    cx = MID
    # his stone seat
    s.append(rect(cx - 30, 196, 60, 40, GREY))
    s.append(line(cx - 30, 206, cx + 30, 206, DARK_GREY, 1))
    s.append(seated_robe(cx, 118, 190, 236, 14, 24, 24, RED))
    s.append(path(f"M{cx - 15},120 Q{cx - 26},170 {cx - 22},234 L{cx - 16},234 Q{cx - 18},170 {cx - 8},122 Z", BLUE))
    s.append(path(f"M{cx + 15},120 Q{cx + 26},170 {cx + 22},234 L{cx + 16},234 Q{cx + 18},170 {cx + 8},122 Z", BLUE))
    # the two under his feet
    s.append(coin(cx - 20, 246, 24))
    s.append(coin(cx + 20, 246, 24))
    s.append(feet(cx, 236, 9, BROWN))
    # the one he hugs
    s.append(coin(cx, 146, 32))
    s.append(arm([(cx - 14, 122), (cx - 22, 146), (cx - 10, 156)], RED, 6))
    s.append(arm([(cx + 14, 122), (cx + 22, 146), (cx + 10, 156)], RED, 6))
    s.append(face(cx, 104, 9, BROWN, "short", BROWN))
    s.append(crown(cx, 95, 18, YELLOW, 3))
    # the one balanced on his crown
    s.append(coin(cx, 73, 24))
    return "".join(s)


def crutch(x0, y0, x1, y1):
    return (limb([(x0, y0), (x1, y1)], 2.4, BROWN)
            + limb([(x0 - 5, y0), (x0 + 5, y0)], 2.4, BROWN))


def five():
    """Two beggars limp through the snow past a lit church window with five coins in it."""
    s = [rect(L, T, 96, 222, GREY, BLACK, 1.2)]
    for y in range(T + 10, 222, 10):
        s.append(line(L, y, L + 96, y, DARK_GREY, 1, "butt"))
    # the lit window, five coins in its panes
    s.append(path("M24,150 L24,66 Q24,36 52,36 Q80,36 80,66 L80,150 Z", YELLOW, BLACK, 2.4))
    s.append(path("M52,38 L52,150 M24,96 L80,96 M24,124 L80,124", None, BLACK, 1.4))
    for x, y in ((38, 62), (66, 62), (52, 104), (38, 138), (66, 138)):
        s.append(coin(x, y, 20))
    # falling snow
    for x, y in ((110, 30), (140, 50), (166, 24), (120, 84), (156, 100), (100, 120), (134, 140),
                 (164, 160), (112, 176), (150, 190), (20, 180), (60, 200), (90, 60), (126, 220)):
        s.append(circle(x, y, 2, WHITE, None))
    s.append(path(f"M{L},{216} Q60,206 100,214 Q140,222 {R},{210} L{R},{B + 2} L{L},{B + 2} Z", WHITE))
    s.append(path("M28,240 Q50,236 70,242 M112,232 Q134,228 150,236", None, GREY, 1.2))
    # the beggar on crutches, bandaged
    cx = 108
    s.append(crutch(cx - 14, 178, cx - 20, 238))
    s.append(crutch(cx + 14, 178, cx + 18, 238))
    s.append(limb([(cx - 3, 196), (cx - 5, 236)], 5, DARK_GREY))
    s.append(limb([(cx + 3, 196), (cx + 8, 220)], 5, DARK_GREY))
    s.append(rect(cx + 5, 220, 6, 5, WHITE, BLACK, 1))
    s.append(robe(cx, 160, 200, 9, 12, BROWN))
    s.append(arm([(cx - 8, 164), (cx - 14, 178)], BROWN, 4.5))
    s.append(arm([(cx + 8, 164), (cx + 14, 178)], BROWN, 4.5))
    s.append(face(cx, 150, 7, None, "none", look=-1))
    s.append(path(f"M{cx - 7},{148} Q{cx - 7},{141} {cx},{141} Q{cx + 7},{141} {cx + 7},{148} "
                  f"L{cx + 7},{144} L{cx - 7},{144} Z", WHITE))
    s.append(rect(cx - 7, 143, 14, 4, WHITE, BLACK, 1))
    s.append(feet(cx - 4, 238, 0, DARK_GREY))
    # the woman wrapped in her shawl, bent against the cold
    wx = 146
    s.append(path(f"M{wx - 12},{240} Q{wx - 16},{196} {wx - 6},{170} Q{wx + 6},{160} {wx + 14},{176} "
                  f"Q{wx + 18},{206} {wx + 12},{240} Z", DARK_GREY))
    s.append(path(f"M{wx - 8},{178} Q{wx - 10},{158} {wx + 2},{154} Q{wx + 16},{156} {wx + 14},{176} "
                  f"Q{wx + 4},{168} {wx - 8},{178} Z", GREEN))
    s.append(face(wx + 2, 166, 6, None, "none", look=-1))
    s.append(path(f"M{wx - 6},{166} Q{wx - 6},{156} {wx + 2},{156} Q{wx + 10},{156} {wx + 10},{166} "
                  f"Q{wx + 2},{160} {wx - 6},{166} Z", GREEN, BLACK, .8))
    s.append(feet(wx, 241, 5, BLACK))
    return "".join(s), GREEN


def scales(x, y, w):
    """A balance hung from a hand at (x, y), two level pans w apart."""
    out = [line(x, y, x, y + 8, BLACK, 1.4), line(x - w / 2, y + 8, x + w / 2, y + 8, BROWN, 2.2)]
    for px in (x - w / 2, x + w / 2):
        out.append(line(px, y + 8, px - 5, y + 20, BLACK, .8))
        out.append(line(px, y + 8, px + 5, y + 20, BLACK, .8))
        out.append(path(f"M{px - 7},{y + 20} L{px + 7},{y + 20} Q{px},{y + 26} {px - 7},{y + 20} Z", YELLOW))
    return "".join(out)


def six():
    """A merchant with balanced scales drops coins into a kneeling beggar's hands."""
    s = [hedge(206, r=9)]
    s.append(field(214))
    s.append(grass(238))
    # the merchant
    cx = 104
    body, sh = person(cx, 76, 160, RED, BROWN, "short", BROWN, -1, GOLD, 13)
    s.append(body)
    s.append(rect(cx - 16, 126, 32, 5, GOLD, BLACK, 1))
    s.append(arm([(cx + 12, sh + 2), (cx + 24, sh + 20), (cx + 34, sh + 10)], RED, 6))
    s.append(scales(cx + 34, sh + 10, 26))
    s.append(coin(cx + 21, sh + 25, 11))
    s.append(coin(cx + 47, sh + 25, 11))
    s.append(hand(cx + 34, sh + 10))
    s.append(arm([(cx - 12, sh + 2), (cx - 26, sh + 14), (cx - 36, sh + 12)], RED, 6))
    # coins falling from his hand into the cupped hands below
    for i in range(3):
        s.append(coin(cx - 38 + i, sh + 26 + i * 15, 13))
    # the beggar kneeling with his hands held out, a coin already in them
    bx = 42
    s.append(path(f"M{bx - 14},{238} Q{bx - 18},{206} {bx - 8},{188} Q{bx},{180} {bx + 8},{188} "
                  f"Q{bx + 14},{210} {bx + 16},{238} Z", DARK_GREY))
    s.append(ellipse(bx + 10, 236, 14, 6, DARK_GREY))
    s.append(face(bx, 176, 7, BROWN, "short", look=1))
    s.append(arm([(bx + 4, 192), (bx + 16, 196), (bx + 24, sh + 80)], DARK_GREY, 5, 3))
    s.append(coin(bx + 25, sh + 72, 13))
    # the other beggar waiting his turn
    wx = 150
    s.append(path(f"M{wx - 12},{240} Q{wx - 14},{210} {wx - 6},{196} Q{wx},{190} {wx + 6},{196} "
                  f"Q{wx + 14},{214} {wx + 12},{240} Z", BLUE))
    s.append(face(wx, 188, 6.5, BLACK, "short", look=-1))
    s.append(arm([(wx - 5, 202), (wx - 12, 214), (wx - 16, 206)], BLUE, 4.5))
    return "".join(s)


def seven():
    """Resting on his hoe, a farmer gazes at a vine with seven coins on it."""
    s = [hedge(200, r=9)]
    s.append(field(208))
    s.append(grass(236))
    # the vine on its stake
    s.append(limb([(56, 240), (54, 40)], 3, BROWN))
    s.append(band_path("M52,240 Q30,200 50,170 Q74,140 44,110 Q24,84 52,56 Q66,42 58,30", 3.5, GREEN))
    for x, y, a in ((40, 200, 200), (64, 180, -20), (34, 150, 210), (70, 130, -30), (30, 100, 200),
                    (66, 80, -40), (40, 60, 220), (74, 52, -10), (22, 128, 170), (80, 160, 10)):
        s.append(leaf(x, y, 14, a, GREEN))
    for x, y in ((58, 46), (30, 76), (72, 104), (28, 132), (70, 150), (36, 178), (68, 204)):
        s.append(coin(x, y, 22))
    # the farmer leaning on his hoe, looking at the vine
    cx = 132
    s.append(limb([(cx - 28, 242), (cx - 10, 128)], 2.6, BROWN))
    s.append(poly([(cx - 36, 242), (cx - 22, 242), (cx - 24, 236), (cx - 30, 236)], GREY))
    s.append(limb([(cx - 4, 184), (cx - 8, 236)], 6.5, BLUE))
    s.append(limb([(cx + 4, 184), (cx + 10, 236)], 6.5, BLUE))
    s.append(feet(cx + 1, 238, 9, BROWN))
    s.append(robe(cx, 132, 190, 12, 17, GOLD, BROWN))
    s.append(arm([(cx - 10, 136), (cx - 12, 150), (cx - 10, 132)], GOLD, 5.5))
    s.append(arm([(cx + 10, 136), (cx + 4, 160), (cx - 8, 138)], GOLD, 5.5))
    s.append(hand(cx - 10, 132))
    s.append(profile(cx, 118, 8, -1, BROWN))
    s.append(ellipse(cx, 110, 16, 3.5, YELLOW, BLACK, 1))
    s.append(path(f"M{cx - 8},{110} Q{cx - 7},{100} {cx},{100} Q{cx + 7},{100} {cx + 8},{110} Z", YELLOW))
    return "".join(s)


def eight():
    """At his bench a craftsman chisels a coin; finished ones hang on a post beside him."""
    s = [town(180, 100, R - 4)]
    s.append(field(180))
    s.append(hedge(204, 100, R, 8))
    s.append(grass(232))
    # the post with six finished coins
    s.append(rect(22, 34, 8, 210, BROWN))
    for i in range(6):
        y = 48 + i * 30
        s.append(line(26, y - 12, 32, y - 12, BLACK, 1.4))
        s.append(coin(40, y, 24))
    # one more finished leaning at the bench's foot
    s.append(coin(70, 240, 22))
    # the bench and the coin under the chisel
    s.append(rect(64, 196, 70, 8, BROWN))
    s.append(rect(68, 204, 6, 40, BROWN))
    s.append(rect(124, 204, 6, 40, BROWN))
    s.append(coin(96, 188, 22))
    # the craftsman seated on a stool, head bent over the work
    cx = 142
    s.append(rect(cx - 8, 214, 22, 6, BROWN))
    s.append(rect(cx + 6, 220, 4, 22, BROWN))
    s.append(limb([(cx + 2, 212), (cx - 14, 216), (cx - 16, 240)], 6.5, BLUE))
    s.append(ellipse(cx - 18, 242, 5.5, 2.6, BROWN))
    s.append(path(f"M{cx - 10},{160} Q{cx - 12},{150} {cx},{148} L{cx + 12},{152} L{cx + 14},{214} L{cx - 6},{214} Z", RED))
    s.append(arm([(cx - 6, 160), (cx - 20, 180), (cx - 36, 182)], RED, 5.5))
    s.append(line(cx - 38, 190, cx - 42, 172, GREY, 2.6))
    s.append(arm([(cx + 4, 160), (cx - 16, 160), (cx - 30, 166)], RED, 5.5))
    s.append(rect(cx - 40, 162, 10, 7, BROWN, BLACK, 1))
    s.append(profile(cx - 4, 142, 8, -1, BLACK))
    return "".join(s)


def grapes(x, y, fill=BLUE):
    out = []
    for row, n in enumerate((3, 2, 1)):
        for i in range(n):
            out.append(circle(x + (i - (n - 1) / 2) * 4.4, y + row * 4, 2.4, fill, BLACK, .8))
    return "".join(out)


def falcon(x, y):
    """A hooded falcon perched at (x, y), facing left."""
    return (path(f"M{x},{y} Q{x - 8},{y - 4} {x - 6},{y - 14} Q{x - 2},{y - 20} {x + 4},{y - 16} "
                 f"Q{x + 8},{y - 6} {x + 12},{y + 4} Q{x + 4},{y + 2} {x},{y} Z", BROWN)
            + circle(x - 3, y - 17, 4.5, RED, BLACK, 1)
            + poly([(x - 7, y - 16), (x - 11, y - 14), (x - 7, y - 13)], YELLOW, BLACK, .8)
            + path(f"M{x - 3},{y - 22} l1,-4 l2,4", None, YELLOW, 1.4))


def nine():
    """A lady in a flowered robe stands in a vineyard, a hooded falcon on her gloved hand."""
    s = [hedge(196, r=9)]
    s.append(field(204))
    # the vines on either side, heavy with grapes and coins
    for vx in (28, 154):
        s.append(limb([(vx, 240), (vx, 40)], 3, BROWN))
        for y in range(52, 230, 26):
            s.append(leaf(vx, y, 14, 200 if (y // 26) % 2 else -20, GREEN))
    for x, y in ((30, 88), (22, 150), (34, 206), (150, 118), (160, 176)):
        s.append(grapes(x + 8, y - 8))
    for x, y in ((28, 54), (28, 116), (28, 176), (28, 234), (154, 60), (154, 90), (154, 146), (154, 206),
                 (154, 236)):
        s.append(coin(x, y, 22))
    s.append(grass(240))
    # the lady
    cx = MID
    s.append(robe(cx, 104, 240, 14, 30, YELLOW, RED))
    for x, y in ((cx - 6, 120), (cx + 7, 140), (cx - 10, 162), (cx + 12, 186), (cx - 4, 204),
                 (cx + 16, 222), (cx - 18, 226), (cx + 2, 174)):
        s.append(flower(x, y, 6, RED, WHITE))
    s.append(feet(cx, 242, 8, BROWN))
    s.append(arm([(cx + 12, 108), (cx + 20, 130), (cx + 14, 148)], YELLOW, 6))
    s.append(arm([(cx - 12, 108), (cx - 26, 112), (cx - 34, 96)], YELLOW, 6))
    s.append(rect(cx - 39, 94, 10, 9, BROWN, BLACK, 1))
    s.append(falcon(cx - 34, 92))
    s.append(face(cx, 88, 9, BROWN, "long", look=-1))
    s.append(path(f"M{cx - 10},{82} Q{cx},{70} {cx + 10},{82} Q{cx},{76} {cx - 10},{82} Z", RED))
    return "".join(s)


# The ten places of the Tree of Life, top to bottom: (column -1/0/1, row).
TREE_OF_LIFE = [(0, 0), (1, .55), (-1, .55), (1, 1.55), (-1, 1.55), (0, 2.05), (1, 2.8), (-1, 2.8),
                (0, 3.4), (0, 4.3)]


def archway(x0, x1, spring, base, fill=GREY):
    """A great round arch framing the scene: thick piers from the edges to x0 and x1, the arch
    springing at `spring`, its stones drawn as wedges round the curve and a keystone on top."""
    w = x1 - x0
    r = w / 2
    cx = (x0 + x1) / 2
    out = [path(f"M{L - 2},{B + 2} L{L - 2},{T - 2} L{R + 2},{T - 2} L{R + 2},{B + 2} L{x1},{B + 2} L{x1},{spring} "
                f"A{_n(r)},{_n(r)} 0 0 0 {x0},{spring} L{x0},{B + 2} Z", fill)]
    for k in range(1, 12):
        a = math.pi * k / 12
        c, sn = math.cos(a), math.sin(a)
        out.append(line(cx - r * c, spring - r * sn, cx - (r + 12) * c, spring - (r + 12) * sn, DARK_GREY, 1.2))
    out.append(path(f"M{_n(cx - r - 12)},{spring} A{_n(r + 12)},{_n(r + 12)} 0 0 1 {_n(cx + r + 12)},{spring}",
                    None, DARK_GREY, 1.2))
    out.append(poly([(cx - 6, spring - r + 2), (cx + 6, spring - r + 2), (cx + 8, spring - r - 13),
                     (cx - 8, spring - r - 13)], WHITE, BLACK, 1))
    for x in (x0, x1 - 0.01):
        for y in range(int(spring) + 14, int(B), 16):
            xa, xb = (L, x0) if x == x0 else (x1, R)
            out.append(line(xa, y, xb, y, DARK_GREY, 1.2))
    out.append(path(f"M{x1},{B + 2} L{x1},{spring} A{_n(r)},{_n(r)} 0 0 0 {x0},{spring} L{x0},{B + 2}",
                    None, BLACK, 1.4))
    return "".join(out)


def ten():
    """Under an archway an old man and his dogs watch a couple and a child; ten coins over all."""
    s = [town(150, L + 20, R - 16)]
    s.append(field(150))
    s.append(path(f"M{L},204 Q90,196 {R},206 L{R},{B + 2} L{L},{B + 2} Z", LIGHT_GREEN))
    # through the arch: the couple, an arm round each other, and their child between them
    man = kit.figure(118, 214, 112, 'stand', 'side', 1, build='man', color=RED, legs=BROWN, hair=BROWN,
                     beard=BROWN, face='three', expression='smile', hand1=(134, 150), grip1='open')
    woman = kit.figure(148, 216, 106, 'stand', 'side', -1, build='woman', clothes='gown', color=BLUE,
                       hair=YELLOW, face='three', expression='smile', hand2=(134, 180), grip2='open')
    child = kit.figure(134, 224, 56, 'walk', 'side', -1, build='child', color=WHITE, legs=YELLOW,
                       hair=YELLOW, expression='smile', hand2=(132, 190), hand1=('S', -1.2, 1.4))
    s += [str(woman), str(man), str(child)]
    s.append(archway(48, 158, 100, B))
    # in the arch's shadow the old man sits on a stone seat in his patterned cloak, staff in
    # hand, his two dogs beside him, all of them turned to watch the family
    s.append(rect(12, 232, 50, 9, GREY) + rect(16, 241, 8, 22, DARK_GREY) + rect(48, 241, 8, 22, DARK_GREY))
    old = kit.figure(34, 264, 122, 'sit', 'side', 1, build='old', clothes='robe', color=GOLD, trim=RED,
                     hair=WHITE, beard=WHITE, seat=232, expression='smile', gaze=(0.6, 0),
                     hand2=(56, 206), grip2='grip', hand1=(50, 222), grip1='open')
    s.append(limb([(60, 264), (55, 150)], 2.6, BROWN))
    s.append(str(old))
    cx, cy = old.j['chest']
    s.append("".join(circle(cx + u * old.h, cy + v * old.h, 1.8, RED, BLACK, .7)
                     for u, v in ((-.5, -.3), (.1, .5), (-.6, 1.3), (1.2, 2.2))))
    s.append(kit.hand(*old.j['hand2'], -30, old.h * .72, 'grip', 1))
    s.append(dog(86, 262, 1.1, 1, WHITE))
    s.append(dog(30, 266, 0.95, 1, GREY))
    # ten coins laid over the scene in the pattern of the Tree of Life
    for c, r in TREE_OF_LIFE:
        s.append(coin(MID + 8 + c * 40, 30 + r * 44, 21))
    return "".join(s)


SCENES = {2: two, 3: three, 4: four, 5: five, 6: six, 7: seven, 8: eight, 9: nine, 10: ten}


def pentacles_card(n):
    """The SVG text of the n of Pentacles (1 for the Ace .. 10)."""
    if n == 1:
        return card_frame(ace(), pip_plate('pentacles', 1), SKY)
    drawn = SCENES[n]()
    scene, sky = drawn if isinstance(drawn, tuple) else (drawn, SKY)
    return card_frame(scene, pip_plate('pentacles', n), sky)
