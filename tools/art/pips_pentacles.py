# SPDX-License-Identifier: GPL-3.0-or-later
"""Scenes of the Ace to Ten of Pentacles (cards 69..78).

Each card shows the scene its full-deck text tells, in the suit's green: a light green sky, the
garden's hedges and grass. The coins are the suit emblem, as many as the rank and each one in
the scene (held, carved, hanging, growing), and the plate repeats the rank. People come from
the figure kit (kit.py).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fg  # noqa: E402
from figures import (rect, circle, ellipse, poly, path, line, limb,  # noqa: E402
                     mountains, flower, leaf, band_path, crown, _n)
from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,  # noqa: E402
                   CYAN, LIGHT_CYAN, LIGHT_BLUE, GREY, WHITE, SCENE_X, SCENE_Y, SCENE_W, SCENE_H,
                   card_frame)
from emblems import pentacle, palm_hand, cloud as puff_cloud  # noqa: E402
from minors import pip_plate  # noqa: E402
import kit  # noqa: E402
from pips_swords import skin, hood  # noqa: E402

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


def waves(y, height, fill=CYAN, crest=WHITE, step=22, x0=L):
    """High rolling waves from y down, crests `height` tall, one every `step` pixels (smaller
    and closer together for far water)."""
    d = f"M{_n(x0)},{_n(y + height)}"
    x = x0
    k = 0
    while x < R:
        d += f" Q{_n(x + step * .45)},{_n(y - (height if k % 2 else height * .4))} {_n(x + step)},{_n(y + height)}"
        x += step
        k += 1
    d += f" L{R},{_n(y + 40)} L{L},{_n(y + 40)} Z"
    return path(d, fill)


def ship(x, y, s=1.0, tilt=0):
    """A small sailing ship whose keel sits at (x, y), rolled by tilt degrees."""
    body = (path(f"M{_n(-14 * s)},{_n(-6 * s)} L{_n(14 * s)},{_n(-6 * s)} L{_n(9 * s)},0 L{_n(-10 * s)},0 Z", BROWN)
            + line(0, -6 * s, 0, -28 * s, BLACK, 1.2)
            + path(f"M{_n(1 * s)},{_n(-27 * s)} Q{_n(12 * s)},{_n(-18 * s)} {_n(1 * s)},{_n(-8 * s)} Z", WHITE))
    return f'<g transform="translate({_n(x)} {_n(y)}) rotate({_n(tilt)})">{body}</g>'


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


# ---------------------------------------------------------------- the cards

# a dark leafy green for a hedge's shadowed faces: not one of the sixteen, so the reduction
# dithers it from green and black, which reads as dense foliage in shade
SHADE_GREEN = "#006000"


def ace():
    """A coin on a hand from a cloud, over a garden whose hedge arch opens onto mountains."""
    # the distant mountains, pale, seen over the hedge and through its arch; under them the far
    # meadow and the garden path running away through the arch towards them, narrowing
    s = [mountains([(44, 168, 26), (98, 174, 22), (146, 166, 26)], 202, GREY, WHITE)]
    s.append(air_clouds(((36, 30, .5), (150, 40, .42))))
    s.append(path(f"M{L},203 Q60,198 100,201 Q140,204 {R},199 L{R},234 L{L},234 Z", LIGHT_GREEN, BLACK, 1))
    s.append(path("M95,202 L97,202 Q96,212 101,220 Q105,227 106,234 L77,234 Q86,226 91,218 Q95,210 95,202 Z",
                  YELLOW, BLACK, .8))
    # the clipped hedge: a wall across the garden and the arch rising out of it, its top and
    # outer edges lit, the inner faces of the opening in shade so that the arch has depth
    cx, cy, ro, ri = 91, 186, 40, 25
    wall = 192
    hedge_d = (f"M{L - 2},{wall} L{cx - ro},{wall} L{cx - ro},{cy} A{ro},{ro} 0 0 1 {cx + ro},{cy} L{cx + ro},{wall} "
               f"L{R + 2},{wall} L{R + 2},234 L{cx + ri},234 L{cx + ri},{cy} A{ri},{ri} 0 0 0 {cx - ri},{cy} "
               f"L{cx - ri},234 L{L - 2},234 Z")
    s.append(path(hedge_d, GREEN, BLACK, 1.6))
    # the lit rim along the top of the wall and round the arch's crown
    s.append(band_path(f"M{L},{wall + 2.5} L{cx - ro + 2.5},{wall + 2.5} L{cx - ro + 2.5},{cy} "
                       f"A{ro - 2.5},{ro - 2.5} 0 0 1 {cx + ro - 2.5},{cy} L{cx + ro - 2.5},{wall + 2.5} L{R},{wall + 2.5}",
                       3, LIGHT_GREEN, None))
    # the shaded reveal inside the opening (the hedge's thickness), darkest on the left
    s.append(path(f"M{cx - ri},234 L{cx - ri},{cy} A{ri},{ri} 0 0 1 {cx + ri},{cy} L{cx + ri},234 "
                  f"L{cx + ri - 4},234 L{cx + ri - 4},{cy + 2} A{ri - 4},{ri - 6} 0 0 0 {cx - ri + 7},{cy + 2} "
                  f"L{cx - ri + 7},234 Z", SHADE_GREEN, None))
    s.append(path(f"M{cx - ri},234 L{cx - ri},{cy} A{ri},{ri} 0 0 1 {cx + ri},{cy} L{cx + ri},234",
                  None, BLACK, 1.2))
    # clipped leaves: darker flecks over the hedge's face, fewer towards the lit top
    for i in range(26):
        u = (i * 37) % 100 / 100
        v = (i * 61) % 100 / 100
        if i % 2:       # on the wall either side of the arch
            x = L + 4 + u * (cx - ro - L - 8) if i % 4 == 1 else cx + ro + 4 + u * (R - cx - ro - 8)
            y = wall + 8 + v * 34
        else:           # on the arch's piers and crown
            a = math.pi * (1.05 + .9 * u)
            rr = (ri + ro) / 2 + (v - .5) * 8
            x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
            if v > .6:
                x, y = (cx - ro + 4 + 8 * u) if i % 4 == 0 else (cx + ri + 4 + 8 * u), cy + 8 + v * 36
        s.append(path(f"M{_n(x - 2)},{_n(y + 1)} q2,-3 4,0", None, SHADE_GREEN, 1.4))
    # the lawn before the arch and the path coming through it towards us, widening
    s.append(path(f"M{L},234 L{R},234 L{R},{B + 2} L{L},{B + 2} Z", GREEN))
    s.append(line(L, 234, R, 234, BLACK, 1))
    s.append(grass(246))
    s.append(path(f"M{cx - ri + 1},234 L{cx + ri - 1},234 L{cx + 30},{B + 2} L{cx - 30},{B + 2} Z", YELLOW, None))
    s.append(line(cx - ri + 1, 234, cx - 30, B, BLACK, 1) + line(cx + ri - 1, 234, cx + 30, B, BLACK, 1))
    for x, y, c in ((26, 238, RED), (154, 240, WHITE), (40, 252, WHITE), (140, 254, RED)):
        s.append(flower(x, y, 6, c, YELLOW))
    hx, hy = MID - 4, 134
    s.append(coin(hx, hy - 15 * 2.6 - 2, 30 * 2.6))
    s.append(palm_hand(hx + 6, hy + 2, 2.0, 0, fg.flesh(skin())))     # flat, not the dithered peach
    s.append(puff_cloud(hx + 48, hy + 8, 1.2))        # the whole cloud well inside the frame
    return "".join(s)


def two():
    """A juggler dances with two coins in a ribbon's figure eight, ships on the waves behind."""
    # a high sea running back to the horizon: far swells small, packed and pale, near ones tall;
    # one ship far off and small, one nearer, tossed on a crest
    s = [rect(L, 118, SCENE_W, 80, BLUE, None)]
    s.append(waves(118, 3, LIGHT_BLUE, step=9, x0=L - 4))
    s.append(ship(161, 124, .55, 10))
    s.append(waves(126, 5, LIGHT_BLUE, step=13, x0=L - 7))
    s.append(waves(136, 9, BLUE, step=19, x0=L - 3))
    s.append(ship(30, 140, 1.0, -20))
    for x in range(L + 6, R, 19):
        s.append(path(f"M{x - 6},{141} q3,-5 8,-4", None, WHITE, 1.2))
    s.append(waves(152, 14, CYAN, step=27, x0=L - 12))
    for x in range(L + 2, R, 27):
        s.append(path(f"M{x},{160} q5,-9 12,-7", None, WHITE, 1.4))
    s.append(waves(172, 10, CYAN, step=34, x0=L - 20))
    # the shore he dances on, its edge curving back
    s.append(path(f"M{L},196 Q50,184 100,190 Q140,194 {R},182 L{R},{B + 2} L{L},{B + 2} Z", GREEN, BLACK, 1))
    s.append(path(f"M{L},232 Q70,220 120,228 Q150,232 {R},224 L{R},{B + 2} L{L},{B + 2} Z", LIGHT_GREEN, BLACK, 1))
    for x, y, c in ((26, 244, RED), (62, 252, YELLOW), (150, 240, RED)):
        s.append(circle(x, y, 2, c, BLACK, 1))
    cx = MID
    # the juggler dances, hopping on one foot, the other knee lifted, his body swaying in a curve
    # from the standing foot up to the head tipped the other way; his hands open below the two
    # coins he has just tossed, which hang high in the air on the ribbon's figure eight
    lc, rc = (cx - 44, 34), (cx + 44, 50)
    g = 248
    h = kit.unit(156)
    man = kit.figure(cx, g, 156, 'stand', 'side', 1, color=YELLOW, trim=RED, legs=RED, hair=BROWN, sleeves=RED,
                     face='three', expression='smile', gaze=(0.3, -0.8), belt=RED, lean=-6, head_tilt=10,
                     hand1=(cx - 40, 104), grip1='palm_up', hand2=(cx + 42, 118), grip2='palm_up',
                     foot1=(cx - .2 * h, g - .25 * h), foot2=(cx + 1.1 * h, g - 2.3 * h))
    s.append(str(man))
    lx, ly = cx, (lc[1] + rc[1]) / 2
    s.append(band_path(f"M{lx},{ly} C{lx + 16},{ly - 8} {lx + 58},{rc[1] - 24} {lx + 60},{rc[1]} "
                       f"C{lx + 60},{rc[1] + 24} {lx + 16},{ly + 12} {lx},{ly} "
                       f"C{lx - 16},{ly - 12} {lx - 60},{lc[1] - 22} {lx - 60},{lc[1]} "
                       f"C{lx - 58},{lc[1] + 24} {lx - 16},{ly + 8} {lx},{ly}", 3.2, GREEN))
    # the toss: short strokes rising from each open hand towards its coin
    for (hx0, hy0), (kx, ky) in (((cx - 40, 104), lc), ((cx + 42, 118), rc)):
        for dx in (-5, 5):
            s.append(line(hx0 + dx * .6, hy0 - 14, kx + dx * .8, ky + 22, WHITE, 1.2))
    s.append(coin(*lc, 28))
    s.append(coin(*rc, 28))
    hx, hy = man.j['head']
    r = man.j['hr']
    # a tall hat, tipped with his head
    hat = (path(f"M{_n(hx - r * .9)},{_n(hy - r * .75)} L{_n(hx - r * .7)},{_n(hy - r * 2.8)} Q{_n(hx)},{_n(hy - r * 3.3)} "
                f"{_n(hx + r * .7)},{_n(hy - r * 2.8)} L{_n(hx + r * .9)},{_n(hy - r * .75)} Z", RED)
           + rect(hx - r * 1.2, hy - r * 1.05, r * 2.4, r * .45, RED, BLACK, 1))
    s.append(f'<g transform="rotate(-10 {_n(hx)} {_n(hy + r)})">{hat}</g>')
    return "".join(s)


def three():
    """A stonemason on his bench talks with a monk and an architect under a carved arch."""
    s = [field(236, LIGHT_GREEN)]
    s.append(hedge(228, 56, 128, 8))
    # the cathedral wall and its pointed arch, opening onto the garden
    x0, x1, spring, apex = 44, 138, 112, 30
    s.append(hedge(228, r=8))
    s.append(poly([(x0 - 16, 44), (MID, 12), (x1 + 16, 44)], GREY, BLACK, 1.2))
    s.append(fg.brick_wall(x0 - 16, 40, x1 - x0 + 32, 188, GREY, DARK_GREY, 14, 22))
    # pinnacles at the corners and clustered columns at the doorway: a cathedral, not a shed
    for px in (x0 - 16, x1 + 8):
        s.append(rect(px, 20, 8, 24, GREY) + poly([(px - 1, 20), (px + 4, 6), (px + 9, 20)], GREY))
    for px in (x0 - 7, x1 + 1):
        s.append(rect(px, spring - 6, 6, 238 - spring + 6, WHITE) + rect(px - 2, spring - 10, 10, 5, WHITE))
        s.append(line(px + 3, spring, px + 3, 236, GREY, 1))
    s.append(path(f"M{x0},{238} L{x0},{spring} Q{x0},{apex + 20} {(x0 + x1) / 2},{apex} "
                  f"Q{x1},{apex + 20} {x1},{spring} L{x1},{238} Z", SKY, BLACK, 2.4))
    # through the doorway the country runs away: pale far hills, a nearer green rise and the
    # path going off between them
    s.append(path(f"M{x0 + 1},196 Q70,180 96,188 Q120,194 {x1 - 1},182 L{x1 - 1},238 L{x0 + 1},238 Z", LIGHT_CYAN))
    s.append(path(f"M{x0 + 1},214 Q80,202 110,208 Q128,212 {x1 - 1},204 L{x1 - 1},238 L{x0 + 1},238 Z", GREEN, BLACK, .8))
    s.append(path("M90,208 L93,208 Q98,222 110,238 L74,238 Q88,222 90,208 Z", YELLOW, BLACK, .6))
    s.append(fg.tree(60, 206, 12, GREEN) + fg.tree(126, 200, 10, GREEN))
    # the carved stone filling the top of the arch, three coins cut into it
    s.append(path(f"M{x0},{spring} Q{x0},{apex + 20} {(x0 + x1) / 2},{apex} "
                  f"Q{x1},{apex + 20} {x1},{spring} Z", WHITE, BLACK, 1.6))
    for x, y in ((MID, 62), (MID - 22, 94), (MID + 22, 94)):
        s.append(circle(x, y, 13, GREY))
        s.append(coin(x, y, 20))
    s.append(rect(x0 - 6, 100, x1 - x0 + 12, 12, GREY, BLACK, 1.2))
    s.append(rect(L, 238, SCENE_W, 4, DARK_GREY))
    s.append(path(f"M{L},{242} L{R},{242} L{R},{B + 2} L{L},{B + 2} Z", GREY))
    # the paving's joints running back towards the doorway
    for x in range(L - 30, R + 40, 24):
        s.append(line(MID + (x - MID) * .62, 242, x, B, DARK_GREY, 1))
    s.append(line(L, 252, R, 252, DARK_GREY, 1))
    # the shadows the three cast on the paving, which set each on the floor at his own depth
    s.append(ellipse(48, 245, 18, 2.6, DARK_GREY, None) + ellipse(84, 251, 22, 3, DARK_GREY, None)
             + ellipse(136, 242, 28, 2.4, DARK_GREY, None))
    # the mason standing on his bench, chisel set to the stone, mallet raised to strike
    s.append(rect(112, 224, 48, 6, BROWN))
    s.append(rect(116, 230, 5, 10, BROWN))
    s.append(rect(152, 230, 5, 10, BROWN))
    # he faces the doorway's column, chisel set to its stone; between two strokes, the mallet
    # laid down, he turns his head back over his shoulder to talk with the two
    # below; the bench low enough that his head stands clear under the lintel
    chisel = (line(135, 154, 140, 150, BLACK, 4.4) + line(135, 154, 140, 150, GREY, 2.4)
              + line(131, 157, 135, 154, BLACK, 5) + line(131, 157, 135, 154, BROWN, 3))
    mason = kit.figure(126, 224, 94, 'stand', 'side', 1, color=YELLOW, legs=BROWN, hair=BROWN,
                       expression='calm', face='profile', face_dir=-1, gaze=(-0.7, 0.5), head_tilt=-4,
                       hand2=(133, 156), grip2='grip', held2=chisel, hand1=(129, 178), grip1='grip')
    s.append(str(mason))
    # his mallet laid down on the bench beside him
    s.append(limb([(144, 221), (156, 221)], 2.4, BROWN) + rect(150, 215, 8, 7, BROWN, BLACK, 1))
    # the monk in his hooded habit a step further back, hands folded in his sleeves, and the
    # architect in front, clean-shaven under his cap, holding the plans open up to the mason
    monk = kit.figure(42, 244, 106, 'stand', 'side', 1, clothes='robe', color=BROWN, hair=None, beard=None,
                      face='three', expression='calm', gaze=(0.6, -0.4), head_tilt=6, plain_eyes=True,
                      hand2=('S', .5, 1.6), grip2='fist', hand1=('S', .4, 1.65), grip1='fist')
    s.append(str(monk))
    s.append(hood(monk, BROWN))
    plans = rect(82, 168, 30, 22, WHITE, BLACK, 1) + path("M86,174 L108,174 M86,180 L102,180 M86,185 L106,185 M97,170 L97,188",
                                                        None, BLUE, 1)

    def cap(c, r, d):
        hx, hy = c
        return path(f"M{_n(hx - r * 1.05)},{_n(hy - r * .55)} Q{_n(hx - r * .9)},{_n(hy - r * 1.45)} {_n(hx + r * .2)},"
                    f"{_n(hy - r * 1.35)} Q{_n(hx + r * 1.4)},{_n(hy - r * 1.2)} {_n(hx + r * 1.5)},{_n(hy - r * .5)} Z",
                    BLUE, BLACK, 1)
    arch = kit.figure(78, 250, 122, 'stand', 'side', 1, color=RED, legs=BLUE, hair=BROWN, hat=cap, belt=GOLD,
                      face='three', expression='smile', gaze=(0.7, -0.6), head_tilt=10,
                      hand1=(84, 186), grip1='grip', hand2=(110, 174), grip2='grip', held2=plans)
    s.append(str(arch))
    return "".join(s)


def four():
    """A crowned man before a city hugs a coin; one on his crown, two under his feet."""
    # the city behind him: its far roofs climbing pale up the hill to the cathedral, nearer ones
    # larger, then its wall and the gate the road comes out of
    # far off beyond it, pale snow-capped mountains filling the sky on either side of him
    s = [mountains([(26, 50, 36), (62, 86, 26), (122, 84, 26), (156, 46, 38)], 140, LIGHT_CYAN, WHITE, GREY)]
    s.append(air_clouds(((60, 30, .5), (128, 22, .42))))
    s.append(path(f"M{L},150 Q50,118 92,110 Q134,118 {R},146 L{R},176 L{L},176 Z", LIGHT_CYAN))
    s.append(fg.tower(84, 84, 10, 114, WHITE, RED) + fg.tower(104, 96, 8, 118, WHITE, RED))
    s.append(far_town(122, 56, 132, .55) + far_town(136, 30, 160, .65))
    s.append(fg.tower(30, 112, 14, 176, GREY, RED) + fg.tower(150, 100, 16, 176, GREY, RED))
    s.append(town(164, L + 16, 146))
    s.append(rect(L, 160, SCENE_W, 16, GREY, BLACK, 1))
    for x in range(L + 2, R, 8):
        s.append(rect(x, 156, 4, 4, GREY, BLACK, .8))
    s.append(path("M138,176 L138,166 Q144,159 150,166 L150,176 Z", BLACK))
    s.append(field(176))
    # the road from the city gate coming down to him, widening as it nears
    s.append(hedge(200, r=8, gap=(136, 152)))
    s.append(grass(232))
    s.append(path(f"M140,176 L148,176 Q150,200 158,214 Q170,236 {R + 2},{B - 10} L{R + 2},{B + 2} L128,{B + 2} "
                  f"Q140,236 142,214 Q138,196 140,176 Z", YELLOW))
    cx = MID
    # his stone seat, a block seen a little from above, its shadow on the road
    s.append(ellipse(cx + 6, 238, 44, 5, GREEN, None))
    s.append(poly([(cx - 34, 186), (cx + 34, 186), (cx + 40, 180), (cx - 28, 180)], WHITE))
    s.append(poly([(cx + 34, 186), (cx + 40, 180), (cx + 40, 228), (cx + 34, 236)], DARK_GREY))
    s.append(rect(cx - 34, 186, 68, 50, GREY))
    s.append(line(cx - 34, 196, cx + 34, 196, DARK_GREY, 1))
    # the two under his feet, whole on the road in front of the seat
    s.append(coin(cx - 17, 245, 24))
    s.append(coin(cx + 17, 245, 24))
    # the seated man, stout, in a long red robe and a blue mantle, hugging the third coin to his
    # chest; the robe drawn over his knees into a lap, his feet set on the two coins

    def mantle(j):
        T = j['T']
        out = []
        for sgn in (-1, 1):
            out.append(path(kit.smooth([T(sgn * .55, -2.2), T(sgn * 1.1, -2.05), T(sgn * 1.35, -.9),
                                         T(sgn * 1.45, .25), T(sgn * .95, .35), T(sgn * .8, -1.0)]), BLUE, BLACK, 1))
        # its skirts drawn round over his knees and falling to his shins, gold-hemmed, folds
        # hanging from each knee
        lap = [T(-1.3, -.15), T(-.5, -.45), T(.5, -.45), T(1.3, -.15), T(1.35, 1.7), T(.7, 1.85), T(0, 1.7),
               T(-.7, 1.85), T(-1.35, 1.7)]
        out.append(path(kit.smooth(lap), BLUE, BLACK, 1))
        a, b, c = T(-1.3, 1.62), T(0, 1.6), T(1.3, 1.62)
        out.append(path(f"M{_n(a[0])},{_n(a[1])} Q{_n(T(-.8, 1.78)[0])},{_n(T(-.8, 1.78)[1])} {_n(b[0])},{_n(b[1])} "
                        f"Q{_n(T(.8, 1.78)[0])},{_n(T(.8, 1.78)[1])} {_n(c[0])},{_n(c[1])}", None, GOLD, 1.6))
        for u0, u1 in ((-.75, -.85), (-.35, -.25), (.35, .25), (.75, .85)):
            p0, p1 = T(u0, -.1), T(u1, 1.5)
            out.append(line(p0[0], p0[1], p1[0], p1[1], BLACK, .8))
        return "".join(out)
    look = dict(clothes='gown', color=RED, trim=GOLD, hair=BROWN, expression='stare', seat=192, belt=GOLD,
                face='three', face_dir=1, gaze=(0.5, 0.3), head_tilt=6,
                foot1=(cx - 17, 238), foot2=(cx + 17, 238), marks=mantle)
    first = kit.figure(cx, 242, 178, 'sit', 'front', 1, **look)
    chx, chy = first.j['chest']
    h = first.h
    # the coin held tight against his chest, his arms round it and both hands spread over its rim
    hug = (chx, chy + 4)
    man = kit.figure(cx, 242, 178, 'sit', 'front', 1, **look,
                     hand1=(hug[0] - 22, hug[1] + 3), grip1='open',
                     hand2=(hug[0] + 22, hug[1] + 3), grip2='open')
    s.append(str(man))
    s.append(coin(hug[0], hug[1], 34))
    for k, sgn in (('1', -1), ('2', 1)):
        wx, wy = man.j['hand' + k]
        ex, ey = man.j['el' + k]
        s.append(kit.hand(wx, wy, math.degrees(math.atan2(wy - ey, wx - ex)), kit.HAND * h, 'open', -sgn))
    hx, hy = man.j['head']
    r = man.j['hr']
    s.append(crown(hx, hy - r * .75, r * 2.1, YELLOW, 3))
    # the one balanced on his crown
    s.append(coin(hx, hy - r * 2.6, 26))
    return "".join(s)


def crutch(x0, y0, x1, y1, fill=BROWN):
    return (limb([(x0, y0), (x1, y1)], 2.4, fill)
            + limb([(x0 - 5, y0), (x0 + 5, y0)], 2.4, fill))


def crutch_through(fx, fy, top=164):
    """A crutch held in the hand: its foot at (fx, fy), its shaft through the middle of the
    grip, the crosspiece at y = top (under the arm)."""
    def held(x, y, angle):
        tx = fx + (x - fx) * (top - fy) / (y - fy)
        return crutch(tx, top, fx, fy)
    return held


def five():
    """Two beggars limp through the snow past a lit church window with five coins in it."""
    # the church's stone wall, its corner buttress, and the lit window set in a stone frame, five
    # coins in its panes, snow lying on its sill
    s = [fg.brick_wall(L - 1, T - 1, 97, 226, GREY, DARK_GREY, 9, 16)]
    s.append(rect(96, T - 1, 10, 226, GREY, BLACK, 1) + line(96, 60, 106, 60, DARK_GREY, 1) + line(96, 120, 106, 120, DARK_GREY, 1)
             + line(96, 180, 106, 180, DARK_GREY, 1))
    s.append(path("M20,154 L20,66 Q20,32 52,32 Q84,32 84,66 L84,154 Z", WHITE, BLACK, 1.2))
    s.append(path("M24,150 L24,66 Q24,36 52,36 Q80,36 80,66 L80,150 Z", YELLOW, BLACK, 2.4))
    s.append(path("M52,38 L52,150 M24,96 L80,96 M24,124 L80,124", None, BLACK, 1.4))
    for x, y in ((38, 62), (66, 62), (52, 104), (38, 138), (66, 138)):
        s.append(coin(x, y, 20))
    s.append(rect(16, 154, 72, 5, WHITE, BLACK, 1) + path("M16,154 Q30,149 52,151 Q74,149 88,154 Z", WHITE, None))
    # falling snow
    for x, y in ((116, 30), (142, 50), (166, 24), (122, 84), (156, 100), (112, 126), (136, 142),
                 (164, 160), (118, 178), (150, 196), (30, 176), (64, 192), (90, 60), (128, 214)):
        s.append(circle(x, y, 1.8, WHITE, None))
    # the snow, drifted against the wall, its ridges curving, the tracks they leave behind them
    s.append(path(f"M{L},{222} Q40,214 100,218 Q140,222 {R},{212} L{R},{B + 2} L{L},{B + 2} Z", WHITE))
    # the window's light lying on the snow below it
    s.append(path("M20,221 Q52,217 84,220 L98,250 Q52,254 10,250 Z", YELLOW, None))
    s.append(path("M{0},240 Q40,234 70,242 M112,232 Q134,228 156,236 M{0},258 Q60,250 100,258".format(L), None, GREY, 1.2))
    for k in range(5):
        t = k / 4
        x, y = 128 + k * 9, 244 - k * 5
        s.append(ellipse(x, y, 2.6 - t, 1.2 - t * .4, GREY, None))
    # the woman beside him, a step further from us (so a little smaller, her feet higher), wrapped
    # in her shawl, bent against the cold, clutching it shut, barefoot
    wx = 154
    woman = kit.figure(wx, 238, 100, 'walk', 'side', -1, build='woman', clothes='gown', color=DARK_GREY, hair=None,
                       face='profile', expression='sad', lean=16, head_tilt=-10, shoes=None, plain_eyes=True,
                       hand2=('S', .3, 1.0), grip2='fist', hand1=('S', .2, .9), grip1='fist')
    s.append(str(woman))
    s.append(hood(woman, RED, -1, 2.6))
    # the lame man on his crutches, bent over them, the bandaged foot held up off the snow
    cx = 118
    h = kit.unit(116)
    # his coat green, so that the brown crutches stand out against it
    man = kit.figure(cx, 246, 116, 'stand', 'side', -1, color=GREEN, legs=DARK_GREY, hair=BLACK, shoes=DARK_GREY,
                     face='profile', expression='sad', head_tilt=-12, lean=10, plain_eyes=True,
                     hand1=(cx - 8, 196), grip1='grip', held1=crutch_through(cx - 22, 247, 165),
                     hand2=(cx - 18, 198), grip2='grip', held2=crutch_through(cx - 44, 243, 168),
                     foot1=(cx + 1.2 * h, 246 - 1.3 * h), foot2=(cx - .2 * h, 246 - .25 * h))
    s.append(str(man))
    ax, ay = man.j['an1']
    s.append(rect(ax - 3, ay - 4, 9, 7, WHITE, BLACK, 1))
    hx, hy = man.j['head']
    r = man.j['hr']
    s.append(f'<g transform="rotate(12 {_n(hx)} {_n(hy + r)})">'
             + rect(hx - r, hy - r * .8, r * 2, r * .5, WHITE, BLACK, 1) + '</g>')
    return "".join(s), BLUE


def scales(x, y, w, pan=9, coin_d=14):
    """A balance hanging from its ring at (x, y) (where the hand holds it): the post, the level
    beam and two pans w apart, each `pan` pixels either side of its string, a small coin
    weighing in each."""
    by = y + 9
    drop = pan * 1.65
    # brass-yellow, not gold: the hand holding it stays in the flat skin (the kit dithers a hand
    # on a gold prop so that its fingers do not melt into it)
    out = [line(x, y - 3, x, by + 2, BLACK, 2.2), line(x, y - 3, x, by + 2, YELLOW, 1),
           line(x - w / 2, by, x + w / 2, by, BLACK, 3.4), line(x - w / 2, by, x + w / 2, by, YELLOW, 1.8),
           circle(x, by, 1.8, YELLOW, BLACK, .8)]
    for px in (x - w / 2, x + w / 2):
        out.append(line(px, by, px - pan * .78, by + drop, BLACK, .8))
        out.append(line(px, by, px + pan * .78, by + drop, BLACK, .8))
        out.append(path(f"M{_n(px - pan)},{_n(by + drop)} L{_n(px + pan)},{_n(by + drop)} "
                        f"Q{_n(px)},{_n(by + drop + pan * .9)} {_n(px - pan)},{_n(by + drop)} Z", YELLOW))
        if coin_d:
            out.append(coin(px, by + drop - coin_d * .4, coin_d))
    return "".join(out)


def far_town(base, x0, x1, k=.5):
    """A small town far off on the horizon: houses and a church tower k times the size of
    town()'s, pale walls and thin outlines, so that it sits in the distance."""
    out = []
    x = x0
    i = 0
    while x < x1:
        w = (10, 14, 8, 12)[i % 4] * k
        h = (18, 12, 26, 16)[i % 4] * k
        out.append(rect(x, base - h, w, h, WHITE if i % 3 else GREY, BLACK, .6))
        out.append(poly([(x - .5, base - h), (x + w / 2, base - h - w * .7), (x + w + .5, base - h)], RED, BLACK, .6))
        x += w + 1.5 * k
        i += 1
    return "".join(out)


def air_clouds(spots):
    """A few small white clouds (x, y, scale) high in a large green sky, so that it reads as
    air and not as a painted wall."""
    return "".join(puff_cloud(x, y, k) for x, y, k in spots)


def six():
    """A merchant with balanced scales drops coins into a kneeling beggar's hands while the
    other beggar, further back, waits his turn; their town lies far off on the horizon."""
    # pale far hills with the little town on them, the green rise of the common nearer, and the
    # road from the town coming down towards us, wider as it nears
    s = [path(f"M{L},136 Q40,118 78,126 Q120,134 150,122 Q164,118 {R},124 L{R},160 L{L},160 Z", LIGHT_CYAN)]
    s.append(fg.tower(66, 108, 6, 128, WHITE, RED) + far_town(132, 52, 100, .5))
    s.append(air_clouds(((40, 46, .7), (100, 24, .55))))
    s.append(path(f"M{L},150 Q60,136 110,142 Q150,146 {R},138 L{R},{B + 2} L{L},{B + 2} Z", GREEN, BLACK, 1))
    s.append(path(f"M{L},206 Q70,190 120,198 Q150,202 {R},194 L{R},{B + 2} L{L},{B + 2} Z", LIGHT_GREEN, BLACK, 1))
    s.append(path(f"M80,141 L85,141 Q92,170 112,196 Q136,228 146,{B + 2} L92,{B + 2} Q100,228 90,200 Q80,172 80,141 Z",
                  YELLOW, None))
    rags = dict(plain_eyes=True, face='profile', expression='sad')

    def patches(j):
        # the beggar's coat mended with patches of other cloth
        T, d = j['T'], j['d']
        out = []
        for u, v, c in ((-.3, -1.7, BROWN), (.05, -.5, GREY)):
            x, y = T(u, v)
            out.append(rect(x - 2.5, y - 2, 5, 4, c, BLACK, .6))
        return "".join(out)
    # the one who waits his turn behind him, further back up the road: smaller, higher on the
    # card, leaning on his stick, his other hand held out open above the kneeling one's head
    other = kit.figure(31, 204, 88, 'stand', 'side', 1, color=BLUE, legs=BROWN, hair=BLACK, beard=BLACK,
                       gaze=(0.6, -0.2), lean=6, **rags,
                       hand2=(29, 166), grip2='grip', held2=limb([(23, 205), (30, 158)], 1.8, BROWN),
                       hand1=(52, 132), grip1='palm_up')
    s.append(str(other))
    # the merchant: a man of the same size as the beggar, standing, turned to him; his scales
    # held up level in one hand, the other bent at the elbow over the cupped hands
    cx, gm = 128, 252

    def cap(c, r, d):
        # his merchant's cap, soft and gold-banded
        hx, hy = c
        return (path(f"M{_n(hx - r * 1.05)},{_n(hy - r * .7)} Q{_n(hx - r * 1.25)},{_n(hy - r * 1.8)} {_n(hx - r * .1)},"
                     f"{_n(hy - r * 1.75)} Q{_n(hx + r * 1.35)},{_n(hy - r * 1.7)} {_n(hx + r * 1.05)},{_n(hy - r * .7)} Z", BLUE)
                + rect(hx - r * 1.08, hy - r * .98, r * 2.16, r * .34, GOLD, BLACK, .8))
    look = dict(hat=cap, clothes='tunic', color=RED, trim=GOLD, sleeves=BLUE, legs=BLUE, hair=BROWN, belt=GOLD,
                face='three', face_dir=-1, expression='calm', gaze=(-0.6, 0.6), head_tilt=10,
                # his weight on the far leg, the near foot stepped out towards the beggar
                foot1=(cx - 1.25 * kit.unit(154), gm - 3), foot2=(cx + .35 * kit.unit(154), gm - 5))
    probe = kit.figure(cx, gm, 154, 'stand', 'front', 1, **look)
    h = probe.h
    s1, s2 = probe.j['sh1'], probe.j['sh2']
    give = (s1[0] - 1.0 * h, s1[1] + 1.3 * h)     # near enough to the shoulder that the elbow bends
    ring = (155, s2[1] - 2.25 * h)
    merchant = kit.figure(cx, gm, 154, 'stand', 'front', 1, **look,
                          hand1=give, grip1='open', hand2=ring, grip2='grip',
                          held2=lambda x, y, a: scales(x, y, 18, 8, 12))
    # the beggar kneeling before him, looking up at the giving hand, his own cupped under it
    dx, dy = merchant.j['hand1']
    catch = (dx - 14, dy + 44)
    beggar = kit.figure(60, 260, 140, 'kneel', 'side', 1, color=DARK_GREY, legs=DARK_GREY, hair=BROWN,
                        gaze=(0.5, -0.8), head_tilt=24, marks=patches, **rags,
                        hand2=(catch[0] + 2, catch[1] + 3), grip2='palm_up',
                        hand1=(catch[0] - 3, catch[1] + 4), grip1='palm_up')
    # their shadows on the grass and the road, which set each on the ground at his own depth
    s.append(ellipse(56, 261, 32, 3, GREEN, None) + ellipse(cx - 14, 253, 30, 3, GREEN, None))
    s.append(str(beggar))
    s.append(str(merchant))
    # two coins dropping from his fingers, a short fall into the cupped hands, where two lie;
    # the upper one tumbling (seen edge-on), the lower one flat, a streak over each
    for (fx, fy), a, k in (((dx - 16, dy + 11), -35, .55), ((dx - 13, dy + 26), 20, 1.0)):
        s.append(line(fx + 3, fy - 7, fx + 3, fy - 11, WHITE, 1) + line(fx - 3, fy - 6, fx - 3, fy - 9, WHITE, 1))
        s.append(f'<g transform="translate({_n(fx)} {_n(fy)}) rotate({a}) scale(1 {k}) translate({_n(-fx)} {_n(-fy)})">'
                 f'{coin(fx, fy, 12)}</g>')
    s.append(coin(catch[0] - 5, catch[1] - 3, 13) + coin(catch[0] + 5, catch[1] - 5, 13))
    return "".join(s)


def seven():
    """Resting on his hoe, a farmer gazes at a vine with seven coins on it."""
    # the far hills pale, his farmhouse small on their slope; his field nearer, its furrows and
    # young vines running back towards the house, closer together and smaller as they go
    s = [path(f"M{L},168 Q40,150 84,156 Q130,162 {R},146 L{R},190 L{L},190 Z", LIGHT_CYAN)]
    s.append(rect(88, 150, 13, 9, WHITE, BLACK, .7) + poly([(86, 150), (94.5, 143), (103, 150)], RED, BLACK, .7)
             + rect(93, 154, 3, 5, BROWN, None))
    s.append(fg.tree(110, 160, 12, GREEN) + fg.tree(158, 154, 10, GREEN))
    s.append(air_clouds(((146, 30, .55),)))
    s.append(path(f"M{L},186 Q50,170 100,172 Q140,174 {R},164 L{R},{B + 2} L{L},{B + 2} Z", GREEN, BLACK, 1))
    vx, vy = 96, 164          # where the furrows meet, at the foot of the house's slope
    for x0 in (40, 84, 130, 176, 222):
        s.append(line(vx + (x0 - vx) * .08, vy + 8, x0, 236, BROWN, 1.2))
    for t in (.2, .42, .7):
        for x0 in (84, 130, 176):
            x, y = vx + (x0 - 22 - vx) * t, vy + 8 + (236 - vy - 8) * t
            hh = 3 + 9 * t
            s.append(line(x, y, x, y - hh, BROWN, 1) + circle(x, y - hh, hh * .38, LIGHT_GREEN, BLACK, .6))
    s.append(path(f"M{L},236 Q60,228 110,234 Q150,238 {R},230 L{R},{B + 2} L{L},{B + 2} Z", LIGHT_GREEN, BLACK, 1))
    s.append(ellipse(126, 246, 26, 3.5, GREEN, None) + ellipse(56, 243, 12, 3, GREEN, None))
    for x, y, c in ((24, 252, RED), (96, 256, YELLOW), (160, 252, RED)):
        s.append(circle(x, y, 2, c, BLACK, 1))
    # the vine on its stake
    s.append(limb([(56, 242), (54, 40)], 3, BROWN))
    s.append(band_path("M52,242 Q30,200 50,170 Q74,140 44,110 Q24,84 52,56 Q66,42 58,30", 3.5, GREEN))
    for x, y, a in ((40, 200, 200), (64, 180, -20), (34, 150, 210), (70, 130, -30), (30, 100, 200),
                    (66, 80, -40), (40, 60, 220), (74, 52, -10), (22, 128, 170), (80, 160, 10)):
        s.append(leaf(x, y, 14, a, GREEN))
    for x, y in ((58, 46), (30, 76), (72, 104), (28, 132), (70, 150), (36, 178), (68, 204)):
        s.append(coin(x, y, 22))
    # the farmer resting his weight on the hoe: he leans into it, both hands stacked on its top,
    # his weight on the near leg, the far one slack with the heel lifted, head turned to the vine
    cx, g = 132, 246
    h = kit.unit(146)
    hoe = limb([(cx - 34, g - 2), (cx - 14, 132)], 2.6, BROWN) + poly(
        [(cx - 43, g - 1), (cx - 28, g - 1), (cx - 30, g - 7), (cx - 37, g - 7)], GREY)
    farmer = kit.figure(cx, g, 146, 'stand', 'side', -1, color=RED, legs=BLUE, hair=BROWN,
                        face='profile', expression='calm', gaze=(-0.7, 0.1), lean=14, head_tilt=-6,
                        hand1=(cx - 13, 134), grip1='grip', hand2=(cx - 15, 142), grip2='grip', held2=hoe,
                        foot1=(cx + .5 * h, g - .45 * h), foot2=(cx - .3 * h, g - .25 * h))
    s.append(str(farmer))
    hx, hy = farmer.j['head']
    r = farmer.j['hr']
    s.append(ellipse(hx, hy - r * .7, r * 2.0, r * .42, YELLOW, BLACK, 1))
    s.append(path(f"M{_n(hx - r)},{_n(hy - r * .7)} Q{_n(hx - r * .9)},{_n(hy - r * 1.9)} {_n(hx)},{_n(hy - r * 1.9)} "
                  f"Q{_n(hx + r * .9)},{_n(hy - r * 1.9)} {_n(hx + r)},{_n(hy - r * .7)} Z", YELLOW))
    return "".join(s)


def eight():
    """At his bench a craftsman chisels a coin; finished ones hang on a post beside him."""
    # the town rising on its hill in the distance, small and pale, roofs climbing to a tower
    s = [path(f"M{L},160 Q30,120 50,106 Q66,94 84,104 Q110,124 {R},150 L{R},180 L{L},180 Z", LIGHT_CYAN)]
    s.append(fg.tower(64, 76, 7, 100, WHITE, RED))
    s.append(air_clouds(((104, 34, .6), (152, 22, .45))))
    s.append(far_town(110, 54, 84, .42) + far_town(124, 44, 98, .48) + far_town(138, 34, 110, .52)
             + far_town(154, 30, 116, .56))
    s.append(path(f"M{L},172 Q70,158 120,164 Q150,168 {R},160 L{R},{B + 2} L{L},{B + 2} Z", GREEN, BLACK, 1))
    s.append(grass(228))
    # the post, the seven finished coins hung on its pegs
    s.append(rect(18, 30, 8, 214, BROWN) + rect(15, 240, 14, 5, BROWN))
    for i in range(7):
        y = 44 + i * 28
        s.append(line(26, y - 11, 31, y - 11, BLACK, 1.6))
        s.append(coin(35, y, 22))
    # the workbench, sturdy and clear, its legs set in from its ends and well apart from his; on
    # it the coin he is cutting, stood up in a wooden block
    s.append(rect(50, 186, 54, 7, BROWN) + rect(54, 193, 7, 50, BROWN) + rect(80, 193, 7, 50, BROWN)
             + rect(54, 224, 33, 4, BROWN))
    s.append(rect(76, 180, 14, 6, BROWN) + coin(83, 168, 24))
    # the craftsman on his bench, bent to the work: the chisel in one hand set on the coin, the
    # mallet raised in the other to strike it
    s.append(rect(126, 202, 46, 7, BROWN) + rect(130, 209, 7, 35, BROWN) + rect(162, 209, 7, 35, BROWN))
    chisel = (line(90, 172, 100, 174, BLACK, 3.8) + line(90, 172, 100, 174, WHITE, 2)
              + line(100, 174, 110, 176, BLACK, 5.4) + line(100, 174, 110, 176, BROWN, 3.4))
    # (the mallet arm drawn back and up, bent at the elbow, clear of his head)
    mallet = limb([(153, 121), (146, 108)], 2.6, BROWN) + rect(136, 97, 16, 11, BROWN, BLACK, 1)
    smith = kit.figure(150, 244, 150, 'sit', 'side', -1, color=BLUE, legs=DARK_GREY, hair=BLACK, belt=BROWN,
                       face='profile', expression='stare', gaze=(-0.6, 0.7), lean=24, head_tilt=-6,
                       hand2=(108, 177), grip2='grip', held2=chisel, hand1=(153, 121), grip1='grip', held1=mallet)
    s.append(str(smith))
    return "".join(s)


def grapes(x, y, fill=BLUE):
    out = []
    for row, n in enumerate((3, 2, 1)):
        for i in range(n):
            out.append(circle(x + (i - (n - 1) / 2) * 4.4, y + row * 4, 2.4, fill, BLACK, .8))
    return "".join(out)


def falcon(x, y, k=1.0):
    """A hooded falcon perched with its talons at (x, y), facing left: a red leather hood with a
    gold plume over its head, folded wings, the tail hanging behind the perch."""
    def P(u, v):
        return _n(x + u * k), _n(y + v * k)
    body = path("M{},{} Q{},{} {},{} Q{},{} {},{} Q{},{} {},{} L{},{} L{},{} Q{},{} {},{} Z".format(
        *P(-6, -2), *P(-11, -12), *P(-6, -22), *P(0, -27), *P(7, -20), *P(10, -8), *P(14, 8), *P(8, 9),
        *P(3, -1), *P(-1, 0), *P(-6, -2)), BROWN)
    wing = path("M{},{} Q{},{} {},{} Q{},{} {},{}".format(*P(-2, -20), *P(9, -16), *P(11, 2), *P(4, -6), *P(-3, -14)),
                GOLD, BLACK, .8)
    breast = path("M{},{} Q{},{} {},{}".format(*P(-7, -18), *P(-11, -9), *P(-5, -2)), None, YELLOW, 1.6)
    talons = "".join(line(x + u * k, y - 2 * k, x + (u - 1) * k, y + 1.5 * k, BLACK, 1.2) for u in (-4, -1, 2))
    hood = (path("M{},{} Q{},{} {},{} Q{},{} {},{} Z".format(*P(-9, -24), *P(-8, -33), *P(-1, -32), *P(3, -27),
                                                              *P(-1, -22)), RED)
            + poly([(x - 9 * k, y - 26 * k), (x - 14 * k, y - 24 * k), (x - 9 * k, y - 22 * k)], YELLOW, BLACK, .8)
            + path("M{},{} l{},{} l{},{}".format(*P(-4, -32), _n(-1 * k), _n(-5 * k), _n(3 * k), _n(4 * k)),
                   None, YELLOW, 1.6))
    return body + wing + breast + talons + hood


def gauntlet(x, y, angle, size):
    """A falconer's leather glove on a fist whose wrist is at (x, y), pointing along angle: the
    brown fist and the wide cuff flaring back down the forearm, stitched along its edge."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    back = (x - ux * size * 1.1, y - uy * size * 1.1)
    cuff = [(x + nx * size * .3, y + ny * size * .3), (back[0] + nx * size * .55, back[1] + ny * size * .55),
            (back[0] - nx * size * .55, back[1] - ny * size * .55), (x - nx * size * .3, y - ny * size * .3)]
    return (poly(cuff, BROWN, BLACK, 1)
            + line(back[0] + nx * size * .45 + ux * 1.5, back[1] + ny * size * .45 + uy * 1.5,
                   back[0] - nx * size * .45 + ux * 1.5, back[1] - ny * size * .45 + uy * 1.5, GOLD, 1.2)
            + kit.hand(x, y, angle, size, 'fist', 1, skin=BROWN))


def nine():
    """A lady in a flowered robe stands in a vineyard, a hooded falcon on her gloved hand."""
    # her house small on the far rise, pale hills beyond it; the vineyard's rows running back
    # to it between curving banks, each row of vines smaller and closer together as it goes
    s = [path(f"M{L},166 Q50,150 100,156 Q140,160 {R},148 L{R},190 L{L},190 Z", LIGHT_CYAN)]
    s.append(rect(114, 158, 22, 14, WHITE, BLACK, .8) + poly([(111, 158), (125, 148), (139, 158)], RED, BLACK, .8)
             + rect(128, 150, 4, 6, GREY, BLACK, .6) + rect(118, 162, 3, 4, BLACK, None) + rect(129, 162, 3, 4, BLACK, None)
             + rect(123, 165, 4, 7, BROWN, None))
    s.append(air_clouds(((70, 30, .6), (118, 20, .5))))
    s.append(path(f"M{L},180 Q60,166 110,172 Q150,176 {R},166 L{R},{B + 2} L{L},{B + 2} Z", GREEN, BLACK, 1))
    for vx, top, base, lw, k in ((96, 170, 182, 1, 5), (68, 170, 190, 1.2, 7), (128, 168, 190, 1.2, 7),
                                 (52, 162, 204, 1.6, 10), (138, 160, 204, 1.6, 10)):
        s.append(limb([(vx, base), (vx, top)], lw, BROWN))
        for y in range(int(top + k * .6), int(base - 2), int(k * 1.4)):
            s.append(leaf(vx, y, k, 200 if (y // 7) % 2 else -20, GREEN))
        s.append(grapes(vx + k * .5, top + k * 1.2) if k > 5 else circle(vx + 2, top + 6, 1.6, BLUE, None))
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
    # the lady in her flowered robe, turned to the falcon on her raised, gloved fist, her eyes on it
    cx = MID + 10
    look = dict(build='woman', clothes='robe', color=YELLOW, trim=RED, hair=BROWN, face='three', face_dir=-1,
                expression='smile', gaze=(-0.8, -0.2), head_tilt=-6, lean=-4)
    first = kit.figure(cx, 244, 164, 'stand', 'side', -1, **look)
    chx, chy = first.j['chest']
    h = first.h
    sx, sy = first.j['sh2']
    fist = (sx - 1.55 * h, sy + .25 * h)
    flowers = "".join(flower(chx + u * h, chy + v * h, 5.5, RED, WHITE)
                      for u, v in ((-.3, -.2), (.4, .6), (-.5, 1.4), (.5, 2.3), (-.2, 3.0), (.7, 3.8), (-.8, 4.2),
                                   (.1, 4.9)))
    lady = kit.figure(cx, 244, 164, 'stand', 'side', -1, **look, marks=flowers,
                      hand2=fist, grip2='fist', hand1=('S', .2, 2.6))
    s.append(str(lady))
    wx, wy = lady.j['hand2']
    ex, ey = lady.j['el2']
    ang = math.degrees(math.atan2(wy - ey, wx - ex))
    s.append(gauntlet(wx, wy, ang, .8 * h))
    s.append(falcon(wx + math.cos(math.radians(ang)) * .35 * h, wy - .45 * h, 1.15))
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
    for y in range(int(spring - r - 26), int(T), -14):
        out.append(line(L, y, R, y, DARK_GREY, 1.2))
    out.append(poly([(cx - 8, spring - r + 2), (cx + 8, spring - r + 2), (cx + 10, spring - r - 17),
                     (cx - 10, spring - r - 17)], WHITE, BLACK, 1))
    for x in (x0, x1 - 0.01):
        for y in range(int(spring) + 14, int(B), 16):
            xa, xb = (L, x0) if x == x0 else (x1, R)
            out.append(line(xa, y, xb, y, DARK_GREY, 1.2))
    out.append(path(f"M{x1},{B + 2} L{x1},{spring} A{_n(r)},{_n(r)} 0 0 0 {x0},{spring} L{x0},{B + 2}",
                    None, BLACK, 1.4))
    return "".join(out)


def ten():
    """Under an archway an old man and his dogs watch a couple and a child; ten coins over all."""
    s = [path(f"M{L},150 Q70,136 110,142 Q140,146 {R},138 L{R},160 L{L},160 Z", LIGHT_CYAN)]
    s.append(fg.tower(76, 124, 7, 146, WHITE, RED) + far_town(148, 56, 150, .6))
    s.append(path(f"M{L},152 Q80,144 {R},150 L{R},{B + 2} L{L},{B + 2} Z", GREEN, BLACK, 1))
    s.append(path(f"M{L},204 Q90,196 {R},206 L{R},{B + 2} L{L},{B + 2} Z", LIGHT_GREEN))
    # through the arch: the couple, an arm round each other, and their child between them
    man = kit.figure(118, 226, 106, 'stand', 'side', 1, build='man', color=RED, legs=BROWN, hair=BROWN,
                     face='three', expression='smile', gaze=(0.6, 0), hand1=(134, 166), grip1='open')
    woman = kit.figure(149, 229, 96, 'stand', 'side', -1, build='woman', clothes='gown', color=BLUE,
                       hair=YELLOW, face='three', expression='smile', hand2=(138, 182), grip2='open', plain_eyes=True)
    child = kit.figure(128, 233, 60, 'walk', 'side', -1, build='child', color=WHITE, legs=YELLOW,
                       hair=YELLOW, expression='smile', hand2=(128, 204), hand1=('S', -1.2, 1.4))
    s += [str(woman), str(man), str(child)]
    s.append(archway(48, 158, 153, B))
    # in the arch's shadow the old man sits on a stone seat in his patterned cloak, staff in
    # hand, his two dogs beside him, all of them turned to watch the family
    s.append(rect(22, 226, 50, 9, GREY, BLACK, 1) + rect(26, 235, 8, 22, DARK_GREY, BLACK, 1)
             + rect(58, 235, 8, 22, DARK_GREY, BLACK, 1))
    old = kit.figure(44, 258, 116, 'sit', 'side', 1, build='old', clothes='robe', color=YELLOW, trim=RED,
                     hair=WHITE, beard=WHITE, plain_eyes=True, seat=226, expression='smile', gaze=(0.6, 0),
                     hand2=(71, 202), grip2='grip', hand1=(60, 216), grip1='open')
    s.append(limb([(76, 258), (70, 150)], 2.6, BROWN))
    s.append(str(old))
    cx, cy = old.j['chest']
    # his cloak's pattern: bunches of grapes and crosses worked in red and blue
    for k, (u, v) in enumerate(((-.5, -.3), (.1, .5), (-.6, 1.3), (1.75, 2.1), (.4, 1.6), (1.2, 1.45), (-.1, .95))):
        x, y = cx + u * old.h, cy + v * old.h
        if k % 2:
            s.append(grapes(x, y - 2, BLUE))
        else:
            s.append(rect(x - 2.6, y - .8, 5.2, 1.6, RED, None) + rect(x - .8, y - 2.6, 1.6, 5.2, RED, None))
    s.append(kit.hand(*old.j['hand2'], -30, old.h * .72, 'grip', 1))
    s.append(dog(82, 256, 1.0, 1, WHITE))
    s.append(dog(148, 260, .85, -1, GOLD))
    # ten coins laid over the scene in the pattern of the Tree of Life, on the arch's stones and
    # in the sky it frames, all of them above the family's heads
    for c, r in TREE_OF_LIFE:
        x, y = 103 + c * 30, 20 + r * 15.5 + (4 if r > 4 else 0)
        s.append(circle(x, y, 8.6, DARK_GREY, BLACK, 1) + coin(x, y, 15))
    return "".join(s)


SCENES = {2: two, 3: three, 4: four, 5: five, 6: six, 7: seven, 8: eight, 9: nine, 10: ten}


def pentacles_card(n):
    """The SVG text of the n of Pentacles (1 for the Ace .. 10)."""
    if n == 1:
        return card_frame(ace(), pip_plate('pentacles', 1), SKY)
    drawn = SCENES[n]()
    scene, sky = drawn if isinstance(drawn, tuple) else (drawn, SKY)
    return card_frame(scene, pip_plate('pentacles', n), sky)
