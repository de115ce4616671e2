# SPDX-License-Identifier: GPL-3.0-or-later
"""Scenes of the Two to Ten of Swords (cards 56..64); the Ace stays as minors.py draws it.

Each card shows the scene its full-deck text tells, under the suit's blue sky with its grey
mountains and stony ground, the swords drawn as the suit emblem and as many as the rank, and
the rank repeated on the plate. People come from the figure kit (kit.py); the few drawn here
take the skin colour from figures.py by name (skin()), so a change of skin there reaches them too.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fg  # noqa: E402
from figures import (rect, circle, ellipse, poly, path, line, limb, stroke_path,  # noqa: E402
                     cloud, mountains, star, brick_wall, flower, _n)
from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,  # noqa: E402
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SCENE_X, SCENE_Y, SCENE_W, SCENE_H,
                   card_frame)
from emblems import sword as emblem_sword  # noqa: E402
from minors import pip_plate  # noqa: E402
import kit  # noqa: E402

L, T = SCENE_X, SCENE_Y
R, B = SCENE_X + SCENE_W, SCENE_Y + SCENE_H
MID = SCENE_X + SCENE_W / 2


def skin():
    """The deck's skin colour, read when a card is drawn."""
    return fg.SKIN


# ---------------------------------------------------------------- swords placed by a point

def _unit(angle):
    a = math.radians(angle)
    return math.sin(a), -math.cos(a)


def sword_by_grip(x, y, scale, angle):
    """A suit sword held at its grip (x, y); angle 0 = point up, 90 = point right."""
    ux, uy = _unit(angle)
    return emblem_sword(x + 26.5 * scale * ux, y + 26.5 * scale * uy, scale, angle)


def sword_by_point(x, y, scale, angle):
    """A suit sword whose point is at (x, y); angle is the direction the point faces."""
    ux, uy = _unit(angle)
    return emblem_sword(x - 42 * scale * ux, y - 42 * scale * uy, scale, angle)


def planted(x, ground_y, scale, lean=0.0, depth=6):
    """A sword thrust point first into the ground at x, sunk `depth` pixels."""
    return sword_by_point(x, ground_y + depth, scale, 180 + lean)


# ---------------------------------------------------------------- scenery pieces

def far_mountains(base, top=None, fill=DARK_GREY):
    """The suit's grey range, low on the horizon at base."""
    top = top if top is not None else base - 26
    h = base - top
    peaks = [(26, top + h * .25, 30), (70, top, 34), (118, top + h * .35, 30), (158, top + h * .1, 28)]
    return mountains(peaks, base, fill, WHITE)


def stony_ground(y, fill=GREY, marks=DARK_GREY):
    """Rocky ground from y down to the plate, with a few cracks."""
    out = [path(f"M{L},{y + 4} Q50,{y - 2} 91,{y + 2} Q130,{y + 6} {R},{y} L{R},{B + 2} L{L},{B + 2} Z",
                fill)]
    for x, yy, w in ((24, 14, 12), (78, 18, 18), (130, 12, 14), (150, 20, 10)):
        if y + yy < B - 2:
            out.append(line(x, y + yy, x + w, y + yy, marks, 1.4))
    return "".join(out)


def sea(y0, y1, fill=CYAN, ripple=LIGHT_CYAN, rough=False):
    """Water from y0 to y1 across the scene, calm or choppy."""
    out = [rect(L, y0, SCENE_W, y1 - y0, fill, None), line(L, y0, R, y0, BLACK, 1)]
    rows = max(1, int((y1 - y0) / 12))
    for r in range(rows):
        yy = y0 + 6 + r * (y1 - y0 - 8) / rows
        for k in range(5):
            xx = L + 6 + k * 34 + (14 if r % 2 else 0)
            if rough:
                out.append(path(f"M{_n(xx)},{_n(yy)} q4,-5 8,0 q4,-5 8,0", None, ripple, 1.4))
            else:
                out.append(line(xx, yy, xx + 14, yy, ripple, 1.2))
    return "".join(out)


def rain(x0, y0, x1, y1, color=LIGHT_BLUE, step=11, length=9):
    out = []
    row = 0
    y = y0
    while y < y1:
        x = x0 + (row % 2) * step / 2
        while x < x1:
            out.append(line(x, y, x - 3, y + length, color, 1.2))
            x += step
        y += length + 5
        row += 1
    return "".join(out)


def crescent(cx, cy, r, fill=WHITE):
    return path(f"M{_n(cx)},{_n(cy - r)} A{_n(r)},{_n(r)} 0 1 0 {_n(cx)},{_n(cy + r)} "
                f"A{_n(r * .72)},{_n(r * .86)} 0 1 1 {_n(cx)},{_n(cy - r)} Z", fill)


def blindfold(cx, cy, r):
    """A white band tied over the eyes of a face of radius r."""
    return (rect(cx - r * .98, cy - r * .38, r * 1.96, r * .5, WHITE, BLACK, 1)
            + poly([(cx + r * .9, cy - r * .2), (cx + r * 1.7, cy + r * .4), (cx + r * 1.4, cy + r * .6),
                    (cx + r * .9, cy + r * .1)], WHITE, BLACK, 0.8))


def heart(cx, cy, w, fill=RED):
    """A heart w wide whose two lobes sit on cy; the point is below."""
    h = w * .95
    return path(f"M{_n(cx)},{_n(cy - w * .18)} C{_n(cx - w * .12)},{_n(cy - w * .5)} {_n(cx - w * .5)},{_n(cy - w * .48)} "
                f"{_n(cx - w * .5)},{_n(cy - w * .1)} C{_n(cx - w * .5)},{_n(cy + h * .25)} {_n(cx - w * .18)},{_n(cy + h * .42)} "
                f"{_n(cx)},{_n(cy + h * .62)} C{_n(cx + w * .18)},{_n(cy + h * .42)} {_n(cx + w * .5)},{_n(cy + h * .25)} "
                f"{_n(cx + w * .5)},{_n(cy - w * .1)} C{_n(cx + w * .5)},{_n(cy - w * .48)} {_n(cx + w * .12)},{_n(cy - w * .5)} "
                f"{_n(cx)},{_n(cy - w * .18)} Z", fill, BLACK, 1.4)


def torn_clouds():
    """Ragged white and grey clouds streaming across the sky."""
    out = []
    for x, y, w, c in ((18, 30, 70, WHITE), (110, 22, 80, GREY), (60, 62, 90, GREY), (140, 70, 60, WHITE)):
        pts = []
        n = 8
        for i in range(n + 1):
            pts.append((x + w * i / n, y - (5 if i % 2 else 1)))
        for i in range(n, -1, -1):
            pts.append((x + w * i / n - 6, y + (9 if i % 2 else 5)))
        out.append(poly(pts, c, BLACK, 1))
    return "".join(out)


# ---------------------------------------------------------------- the cards

def ace_land():
    """The land under the Ace's sword (the sword, hand and cloud are drawn by minors.py): jagged
    mountains in three ranges, the farthest pale and low, the nearest dark and tall, overlapping,
    then a stony slope whose ridge curves down towards us, with rocks growing larger near."""
    s = [mountains([(20, 196, 16), (52, 190, 18), (98, 194, 16), (136, 188, 18), (168, 196, 14)], 214,
                   GREY, WHITE)]
    s.append(path(f"M{L - 1},232 L24,204 L34,214 L50,196 L66,218 L80,206 L92,222 L110,200 L124,214 "
                  f"L138,198 L152,216 L164,208 L{R + 1},216 L{R + 1},250 L{L - 1},250 Z", DARK_GREY))
    for x, y in ((50, 196), (110, 200), (138, 198)):          # the nearer peaks' snow
        s.append(poly([(x - 5, y + 6), (x, y), (x + 5, y + 6), (x + 2, y + 5), (x, y + 7), (x - 2, y + 5)], WHITE, BLACK, .8))
    # the slope: its ridge high on the left, curving down and away to the right
    s.append(path(f"M{L - 1},228 Q40,226 70,234 Q110,244 {R + 1},238 L{R + 1},{B + 2} L{L - 1},{B + 2} Z", GREY))
    s.append(path(f"M{L - 1},246 Q50,244 90,252 Q130,258 {R + 1},252", None, DARK_GREY, 1.2))
    for x, y, w, h in ((140, 243, 8, 4), (30, 236, 7, 4), (100, 249, 12, 6), (24, 254, 18, 8), (150, 256, 16, 7)):
        s.append(path(f"M{x},{y + h} L{x + w * .2},{y + 1} L{x + w * .6},{y} L{x + w},{y + h} Z", DARK_GREY))
    return "".join(s)


def open_sea(y0, y1, fill=CYAN):
    """Water from the horizon at y0 down to y1 that recedes: the rows of ripples packed close,
    short and pale far out, and spaced wider, longer and curling nearer the shore."""
    out = [rect(L, y0, SCENE_W, y1 - y0, fill, None), line(L, y0, R, y0, BLACK, 1)]
    out.append(rect(L, y0 + 1, SCENE_W, 3, LIGHT_CYAN, None))       # the far water lit by the sky
    rows = 9
    for r in range(rows):
        t = (r + 1) / rows
        yy = y0 + 6 + (y1 - y0 - 10) * t ** 1.7
        n = int(8 - 4 * t)
        w = 5 + 12 * t
        for k in range(n):
            xx = L + (k + (.5 if r % 2 else 0)) * SCENE_W / n + (r * 7) % 9
            if xx + w > R:
                continue
            if t < .5:
                out.append(line(xx, yy, xx + w, yy, LIGHT_CYAN, .9 + t))
            else:
                out.append(path(f"M{_n(xx)},{_n(yy)} q{_n(w * .25)},{_n(-3 * t)} {_n(w * .5)},0 "
                                f"q{_n(w * .25)},{_n(-3 * t)} {_n(w * .5)},0", None, WHITE if t > .8 else LIGHT_CYAN, 1.3))
    return "".join(out)


def without_hidden_arms(cid, figure_svg, j, h, below):
    """A face-on figure drawn with arms_behind, cut away where its hidden arms would show at its
    sides below the shoulders (the card draws its own arms over it). j: the figure's joints, h its
    head unit; below: the outline from the near side's armpit round under the body to the far
    side's, in card pixels."""
    (s1x, s1y), (s2x, s2y) = j['sh1'], j['sh2']
    keep = ([(L, T), (R, T), (R, s1y - .3 * h), (s2x + .35 * h, s2y - .3 * h), (s2x + .1 * h, s2y + 1.2 * h)]
            + below + [(s1x - .1 * h, s1y + 1.2 * h), (s1x - .35 * h, s1y - .3 * h), (L, s1y - .3 * h)])
    return (f'<clipPath id="{cid}"><path d="M' + " L".join(f"{_n(a)},{_n(b)}" for a, b in keep)
            + f' Z"/></clipPath><g clip-path="url(#{cid})">{figure_svg}</g>')


def two():
    """Blindfolded on a stone bench by the sea, two swords crossed over the heart."""
    s = [crescent(148, 48, 14, YELLOW)]
    # a far headland, pale, and the grey range low behind the sea
    s.append(far_mountains(140, 112, GREY))
    s.append(open_sea(140, 232))
    # rocks standing in the water, smaller and higher the farther out they are
    for x, y, w, h in ((150, 146, 8, 5), (30, 152, 12, 7), (132, 170, 16, 10), (20, 190, 22, 14),
                       (156, 196, 22, 15)):
        s.append(path(f"M{x},{y + h} L{x + w * .2},{y + 3} L{x + w * .55},{y} L{x + w},{y + h} Z", DARK_GREY))
        s.append(line(x + w * .1, y + h + 1.5, x + w * .9, y + h + 1.5, WHITE, 1))
    # the shore, its edge curving in from the left, a line of foam along it
    shore = f"M{L - 2},214 Q46,236 96,228 Q140,222 {R + 2},234"
    s.append(path(shore + f" L{R + 2},{B + 2} L{L - 2},{B + 2} Z", GREY))
    s.append(path(shore, None, WHITE, 1.6))
    for x, y, w in ((24, 246, 12), (150, 246, 14), (138, 256, 10), (30, 258, 14)):
        s.append(line(x, y, x + w, y, DARK_GREY, 1.4))
    # the bench
    s.append(rect(46, 206, 90, 10, GREY))
    s.append(rect(50, 216, 12, 26, GREY))
    s.append(rect(120, 216, 12, 26, GREY))
    # she sits upright, arms crossed over her heart: each upper arm down along her side, the
    # forearm across her chest to the other shoulder, where the hand holds a sword by its hilt,
    # the blades rising up and out past her shoulders. The kit's folded arms would lie on top of
    # each other, so the body is drawn with its arms hidden behind and these arms drawn over it.
    cx = MID
    look = dict(build='woman', clothes='gown', color=WHITE, hair=BLACK, hair_style='bob', seat=206,
                expression='calm')
    probe = kit.figure(cx, 244, 150, 'sit', 'front', 1, **look)
    h = probe.h
    (s1x, s1y), (s2x, s2y) = probe.j['sh1'], probe.j['sh2']
    woman = kit.figure(cx, 244, 150, 'sit', 'front', 1, **look, arms_behind=True,
                       hand1=('S', .3, 1.2), hand2=('S', -.3, 1.2))
    # the hidden arms are cut away where they would show at her sides, below the shoulders
    seat = 206
    s.append(without_hidden_arms('twobody', woman, probe.j, h,
                                 [(cx + .62 * h, seat - 10), (R, seat - 10), (R, B), (L, B), (L, seat - 10),
                                  (cx - .62 * h, seat - 10)]))
    aw = .44 * h
    for k, (sh, el, wr, lean) in enumerate((((s2x, s2y), (s2x + .25 * h, s2y + 1.6 * h), (s1x - .1 * h, s1y + .95 * h), -34),
                                            ((s1x, s1y), (s1x - .25 * h, s1y + 1.55 * h), (s2x + .1 * h, s2y + .8 * h), 34))):
        ang = math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0]))
        up = (sh[0] + (el[0] - sh[0]) * .45, sh[1] + (el[1] - sh[1]) * .45)
        fo = (el[0] + (wr[0] - el[0]) * .35, el[1] + (wr[1] - el[1]) * .35)
        s.append(kit.taper([sh, up, el, fo, wr], [aw, aw * .95, aw * .8, aw * .78, aw * .56], WHITE))
        s.append(circle(sh[0], sh[1], aw * .5, WHITE, None))
        s.append(kit.hand(wr[0], wr[1], ang, kit.HAND * h, 'grip', 1 if k else -1, fg.SKIN,
                          lambda x, y, a, lean=lean: sword_by_grip(x, y, 1.2, lean)))
    s.append(blindfold(*woman.j['head'], woman.j['hr'] * .95))
    return "".join(s), LIGHT_BLUE


def three():
    """Three swords through a red heart in the rain."""
    # the grey of the storm kept dark, so that the white and grey blades stand off it
    s = [rect(L, T, SCENE_W, 232, DARK_GREY, None)]
    # a black storm bank hanging low over the sky, its ragged underside lit grey by the bolt
    d = f"M{L - 2},{T - 2} L{R + 2},{T - 2} L{R + 2},58"
    for i, x in enumerate(range(R, L - 1, -18)):
        d += f" Q{_n(x - 9)},{_n(74 if i % 2 else 66)} {_n(x - 18)},{_n(58 + (i % 3) * 4)}"
    s.append(path(d + " Z", BLACK, GREY, 1.6))
    for cx, cy, w in ((40, 22, 60), (120, 30, 70), (80, 48, 56)):
        s.append(cloud(cx, cy, w, 20, BLACK, GREY))
    s.append(poly([(150, 62), (136, 96), (146, 98), (128, 136), (156, 92), (146, 90), (160, 62)], YELLOW, BLACK, 1))
    s.append(rain(L + 4, 76, R, 240, LIGHT_BLUE, 13, 8))
    s.append(rain(L + 10, 82, R, 240, GREY, 13, 8))
    # the hills gone blue in the rain, the wet stones paler under them, pools standing on them
    # a far range pale through the rain behind the nearer dark one
    s.append(mountains([(18, 204, 22), (58, 196, 26), (104, 200, 24), (150, 192, 28)], 226, LIGHT_BLUE, None))
    s.append(mountains([(34, 212, 30), (84, 206, 32), (136, 214, 30), (172, 208, 22)], 238, BLUE, None))
    s.append(path(f"M{L - 1},236 Q40,230 80,238 Q120,246 {R + 1},234 L{R + 1},{B + 2} L{L - 1},{B + 2} Z", GREY))
    for x, y, w in ((24, 252, 12), (140, 244, 14), (104, 262, 16)):
        s.append(line(x, y, x + w, y, DARK_GREY, 1.4))
    for x, y, w in ((40, 246, 36), (126, 252, 44), (84, 258, 26)):
        s.append(ellipse(x, y, w / 2, 3.5, CYAN, BLACK, 1) + line(x - w / 4, y, x + w / 4, y, LIGHT_CYAN, 1))
    cx, cy = MID, 138
    s.append(heart(cx, cy, 96))
    # three blades driven through the middle of the heart, hilts above, points out below
    px, py = cx, cy + 6
    for angle, k, scale in ((180 - 40, 4, 1.6), (180 + 40, 4, 1.6), (180, 2, 1.6)):
        ux, uy = _unit(angle)
        s.append(emblem_sword(px - k * scale * ux, py - k * scale * uy, scale, angle))
    return "".join(s), LIGHT_BLUE


def four():
    """A knight's effigy resting on a tomb in a quiet chapel."""
    s = [brick_wall(L, T, SCENE_W, 230, DARK_GREY, BLACK, 8, 16)]
    # an arched window onto the sky and the mountains
    wx, wy, ww, wh = 64, 24, 54, 70
    s.append(path(f"M{wx},{wy + wh} L{wx},{wy + ww / 2} A{ww / 2},{ww / 2} 0 0 1 {wx + ww},{wy + ww / 2} "
                  f"L{wx + ww},{wy + wh} Z", LIGHT_BLUE, BLACK, 2.4))
    s.append(f'<clipPath id="window4"><path d="M{wx},{wy + wh} L{wx},{wy + ww / 2} A{ww / 2},{ww / 2} 0 0 1 '
             f'{wx + ww},{wy + ww / 2} L{wx + ww},{wy + wh} Z"/></clipPath>')
    s.append(f'<g clip-path="url(#window4)">'
             + mountains([(wx + 14, wy + 46, 20), (wx + 38, wy + 38, 22)], wy + wh, DARK_GREY, WHITE) + '</g>')
    s.append(line(wx + ww / 2, wy + 2, wx + ww / 2, wy + wh, BLACK, 1.6))
    s.append(line(wx, wy + 44, wx + ww, wy + 44, BLACK, 1.6))
    # three swords hung on the wall, points down
    for x in (46, MID, 136):
        s.append(sword_by_point(x, 176, 0.82, 180))
    # the floor recedes to the wall: its joints run towards a point above the tomb and the rows
    # of flags grow deeper towards us
    s.append(rect(L, 238, SCENE_W, B - 238 + 2, GREY))
    vx, vy = MID, 150
    for xb in range(L + 6, R, 22):
        xf = vx + (xb - vx) * (B - vy) / (238 - vy)
        s.append(line(xb, 238, xf, B, DARK_GREY, 1))
    for y in (243, 251):
        s.append(line(L, y, R, y, DARK_GREY, 1))
    # the tomb, seen a little from above: its lid's top, then its carved front
    s.append(poly([(20, 190), (162, 190), (167, 201), (15, 201)], WHITE))
    s.append(rect(15, 201, 152, 43, WHITE))
    s.append(rect(22, 207, 138, 31, GREY, DARK_GREY, 1.2))
    for x in (54, 91, 128):         # the front carved in three panels
        s.append(line(x, 209, x, 236, DARK_GREY, 1.2))
    s.append(path(f"M15,244 L167,244 L171,250 L11,250 Z", DARK_GREY, None))    # its shadow on the floor
    # the effigy: a knight in armour lying on his back on the lid, head on a pillow, hands
    # joined in prayer on his breast, carved in pale stone
    s.append(path("M19,194 Q18,182 26,180 L38,180 Q42,186 40,196 Z", WHITE, BLACK, 1))      # the pillow
    knight = kit.figure(162, 188, 142, 'stand', 'side', 1, clothes='armour', color=LIGHT_CYAN, legs=LIGHT_CYAN,
                        sleeves=LIGHT_CYAN, shoes=GREY, hair=GREY, beard=GREY, skin=WHITE, face='profile',
                        expression='closed', turn=-90, hand1=('S', .8, 1.05), grip1='open',
                        hand2=('S', .9, .95), grip2='open')
    # the fourth sword laid along his side on the lid, hilt at his hip, point at his feet
    knight.svg += sword_by_point(154, 195, 0.72, 90)
    s.append(str(knight))
    return "".join(s), LIGHT_BLUE


def smirk_over(fig, brow=BROWN):
    """A smirk bold enough to read on a three-quarter face turned right: the mouth flat on one
    side and pulled up hard at the other into a crease, the eyes under heavy lids, one brow
    cocked high; drawn over the kit's own mouth and brows."""
    hx, hy = fig.j['head']
    r = fig.j['hr']
    rx = r * .8
    fc = hx + rx * .28
    mx, my = fc - rx * .02, hy + r * .64
    ey = hy + r * .02
    w = rx * .36
    out = [ellipse(mx, my, w * 1.5, r * .18, fg.flesh(fg.SKIN), None),
           # flat on the far side, then hooked hard up at the near corner, on the broad cheek
           path(f"M{_n(mx + w * .95)},{_n(my + r * .08)} L{_n(mx - w * .4)},{_n(my + r * .06)} "
                f"Q{_n(mx - w * 1.05)},{_n(my + r * .04)} {_n(mx - w * 1.3)},{_n(my - r * .24)}", None, BLACK, 1.7),
           # the cheek bunched up in a crease outside the raised corner
           path(f"M{_n(mx - w * 1.45)},{_n(my - r * .5)} q{_n(-w * .4)},{_n(r * .24)} {_n(-w * .02)},{_n(r * .5)}",
                None, BLACK, 1.1)]
    for ex, k in ((fc - rx * .32, 1.0), (fc + rx * .42, .75)):        # narrowed: lids low, eyes sliding sideways
        ew = 1.6 * k * r / 7
        out.append(ellipse(ex, ey + r * .02, ew, r * .09, WHITE, None))
        out.append(circle(ex + ew * .55, ey + r * .03, r * .09, BLACK, None))
        out.append(line(ex - ew * 1.1, ey - r * .08, ex + ew * 1.1, ey - r * .1, BLACK, 1.5))
        out.append(line(ex - ew * .8, ey + r * .12, ex + ew * .9, ey + r * .11, BLACK, .8))
    # the near brow flat and low, the far one cocked high
    out.append(line(fc - rx * .55, ey - r * .3, fc - rx * .1, ey - r * .28, brow, 1.3))
    out.append(path(f"M{_n(fc + rx * .2)},{_n(ey - r * .3)} Q{_n(fc + rx * .42)},{_n(ey - r * .62)} "
                    f"{_n(fc + rx * .68)},{_n(ey - r * .42)}", None, brow, 1.3))
    return "".join(out)


def five():
    """The smirking victor gathers the swords; the beaten two walk off to the shore."""
    s = [torn_clouds()]
    s.append(far_mountains(168, 146, GREY))
    s.append(open_sea(168, 200))
    s.append(path(f"M{L},200 Q60,192 120,196 Q150,198 {R},192 L{R},{B + 2} L{L},{B + 2} Z", GREY))
    # the two who lost, far off and small, walking away from us to the water's edge at different
    # depths, heads bowed, one with his face in his hand, each caught mid-step (a heel lifted)
    for x, g, h, hair, coat, bowed in ((150, 206, 40, BLACK, LIGHT_BLUE, False), (118, 214, 50, BROWN, BLUE, True)):
        fig = kit.figure(x, g, h, 'walk', 'side', 1, color=coat, hair=hair, face='profile', lean=6,
                         head_tilt=-24 if bowed else -12, hand2=('S', .55, -.15) if bowed else None,
                         grip2='open')
        s.append(str(fig))
    s.append(stony_ground(236))
    # the swords they dropped, lying apart on the stones between him and them
    s.append(emblem_sword(142, 248, 0.6, 96))
    s.append(emblem_sword(150, 226, 0.5, 64))
    # the victor, near and large: two swords gathered over his shoulder, stooping with bent
    # knees to pick up a third by its hilt, its point still on the ground; his face turned half
    # to us with a one-sided smirk and a cocked brow
    cx, ground, height = 54, 258, 184
    hu = kit.unit(height)
    grab = (96, 190)
    victor = kit.figure(cx, ground + .45 * hu, height, 'walk', 'side', 1, color=RED, trim=GOLD, legs=GREEN,
                        hair=BROWN, face='three', expression='smirk', gaze=(0.8, 0), lean=24,
                        foot1=(cx - 1.3 * hu, ground - .25 * hu), foot2=(cx + 1.5 * hu, ground - .25 * hu),
                        hand1=('S', .45, -.35), grip1='grip',
                        held1=lambda x, y, a: sword_by_grip(x, y, 0.9, -30) + sword_by_grip(x + 4, y + 1, 0.9, -14),
                        hand2=grab, grip2='grip', held2=sword_by_grip(grab[0] + 2, grab[1] + 4, 0.9, 168))
    s.append(str(victor))
    s.append(smirk_over(victor))
    return "".join(s), LIGHT_BLUE


def six():
    """A ferryman poles a woman and child across to calmer water, six swords in the boat."""
    s = [far_mountains(126, 78, GREY)]          # far off beyond the shore: paler
    # the far shore ahead: green land with trees, where the crossing ends
    s.append(path(f"M96,130 Q120,112 146,116 Q160,114 {R},112 L{R},136 L96,136 Z", GREEN))
    for x, y, hh in ((128, 118, 16), (146, 117, 20), (162, 114, 18)):
        s.append(fg.tree(x, y, hh, LIGHT_GREEN if x == 146 else GREEN, BROWN))
    # the water: dark and choppy behind them on the left, pale and still ahead on the right
    s.append(rect(L, 126, SCENE_W, B - 124, CYAN, None))
    s.append(path(f"M92,132 Q120,128 {R},128 L{R},{B + 2} L150,{B + 2} Q120,190 92,132 Z", LIGHT_CYAN, None))
    s.append(line(L, 126, 100, 126, BLACK, 1))
    for y, x0, x1 in ((140, 120, 166), (152, 114, 150), (166, 130, 170), (180, 136, 168), (248, 150, 170)):
        s.append(line(x0, y, x1, y, CYAN, 1.2))
    # behind, to the left, it is choppy: dark rows of peaked waves with white crests
    for k, y in enumerate((134, 152, 172, 194, 218, 242, 262)):
        x, d = L - 6 + (k % 2) * 7, ""
        x_end = 80 + k * 4
        d = f"M{L - 2},{y + 8}"
        xx = x
        while xx < x_end:
            d += f" L{_n(xx + 7)},{_n(y - 6)} L{_n(xx + 14)},{_n(y + 4)}"
            xx += 14
        d += f" Q{_n(xx + 10)},{_n(y + 8)} {_n(xx + 18)},{_n(y + 10)} L{L - 2},{y + 12} Z"
        s.append(path(d, BLUE, BLACK, 1))
        xx = x
        while xx < x_end:
            s.append(path(f"M{_n(xx + 4)},{_n(y - 2)} L{_n(xx + 7)},{_n(y - 6)} L{_n(xx + 10)},{_n(y - 2)}",
                          None, WHITE, 1.4))
            xx += 14
    # six swords standing upright in the bow, clear of the passengers
    for i in range(6):
        x = 108 + i * 10.6
        s.append(sword_by_point(x, 212 + (4 if i % 2 else 0), 0.6, 180))
    # the passengers, huddled low in the boat: the woman hooded and bowed in a red cloak, the
    # child in yellow against her
    woman = kit.figure(70, 226, 110, 'sit', 'side', 1, build='woman', clothes='robe', color=RED, hair=BROWN,
                       seat=204, expression='sad', head_tilt=24, lean=12, hand2=('S', 1.0, .9), hand1=('S', .8, 1.0))
    s.append(str(woman))
    s.append(hood(woman, RED, drop=1.8))
    hx, hy = woman.j['head']
    r = woman.j['hr']
    s.append(path(f"M{_n(hx - r * .9)},{_n(hy - r * .9)} Q{_n(hx - r * 1.1)},{_n(hy + r * .6)} {_n(hx - r * .8)},{_n(hy + r * 1.5)}",
                  None, BROWN, 0.9))
    child = kit.figure(90, 226, 60, 'sit', 'side', 1, build='child', color=YELLOW, hair=BROWN, seat=206,
                       expression='sad', face='three', head_tilt=-6)
    s.append(str(child))
    # the boat
    s.append(path("M20,206 L168,206 Q158,234 128,236 L46,236 Q26,232 20,206 Z", BROWN))
    s.append(line(24, 214, 164, 214, BLACK, 1))
    # the ferryman standing at the stern, leaning his weight forward into the pole
    # his pole on the near side of the boat: from above his hands, over the gunwale at the stern
    # and down into the water behind the boat, its foot trailing as he pushes
    top, foot = (72, 94), (12, 246)

    def on_pole(y):
        return (top[0] + (foot[0] - top[0]) * (y - top[1]) / (foot[1] - top[1]), y)
    pole = limb([top, foot], 2.8, BROWN)
    man = kit.figure(36, 216, 124, 'walk', 'side', 1, clothes='tunic', color=GREEN, legs=BROWN, hair=BLACK,
                     beard=BLACK, plain_eyes=True, expression='calm', face='profile', lean=14,
                     hand2=on_pole(132), grip2='grip', held2=pole, hand1=on_pole(158), grip1='grip')
    s.append(str(man))
    # the stern's planking again over his feet, with no outline of its own (an outline here
    # read as a fin in the hull), and the gunwale and strake lines over it
    s.append(path("M20,206 L72,206 Q66,226 52,232 Q30,226 20,206 Z", BROWN, None))
    s.append(line(20, 206, 74, 206, BLACK, 1))
    s.append(line(24, 214, 74, 214, BLACK, 1))
    # the pole again where it passes outside the hull, and the rings where it goes into the water
    s.append(limb([on_pole(203), foot], 2.8, BROWN))
    s.append(ellipse(foot[0] + 5, foot[1] - 3, 5, 1.8, None, LIGHT_CYAN, 1.2))
    s.append(ellipse(foot[0] + 6, foot[1] - 3, 8, 3, None, WHITE, 1))
    s.append(rect(foot[0] - 4, foot[1] - 3, 10, 6, BLUE, None))
    return "".join(s), LIGHT_BLUE


def hood(fig, fill, facing=1, drop=1.6):
    """A cloth hood over the head of a kit figure, open on the side it faces (facing +1 right,
    -1 left), its back falling `drop` head radii below the head's centre onto the shoulders."""
    hx, hy = fig.j['head']
    r = fig.j['hr']

    def X(u):
        return _n(hx + facing * u * r)

    def Y(v):
        return _n(hy + v * r)
    return path(f"M{X(-1.35)},{Y(drop)} Q{X(-1.55)},{Y(-1.5)} {X(.25)},{Y(-1.3)} "
                f"Q{X(1.3)},{Y(-1.05)} {X(1.0)},{Y(-.2)} "
                f"Q{X(.05)},{Y(-.7)} {X(-.35)},{Y(drop - .1)} Z", fill)


def tent(x, base, w, h, fill, stripe):
    out = [poly([(x - w / 2, base), (x, base - h), (x + w / 2, base)], fill)]
    for t in (.33, .66):
        out.append(line(x, base - h, x - w / 2 + w * t, base, stripe, 2.4, "butt"))
    out.append(poly([(x - w / 2, base), (x, base - h), (x + w / 2, base)], None))
    out.append(poly([(x - 4, base), (x, base - h * .4), (x + 4, base)], BLACK, None))
    out.append(line(x, base - h, x, base - h - 8, BLACK, 1.2))
    out.append(poly([(x, base - h - 8), (x + 8, base - h - 6), (x, base - h - 4)], stripe, BLACK, .8))
    return "".join(out)


def seven():
    """Tiptoeing out of the camp with five swords, glancing back at the two left behind."""
    # the camp on a hillside that climbs away to the upper left behind him, its tents smaller,
    # higher and paler the farther up the slope they stand; pennants fly over the nearest
    s = [far_mountains(132, 76)]
    s.append(path(f"M{L},58 Q40,62 70,82 Q104,106 130,118 Q152,126 {R},128 L{R},{B + 2} L{L},{B + 2} Z",
                  GREY))
    s.append(path(f"M{L},58 Q40,62 70,82 Q104,106 130,118 Q152,126 {R},128", None, DARK_GREY, 1.2))
    for x, y, w in ((146, 144, 14), (150, 176, 12), (128, 222, 18), (24, 236, 14)):
        s.append(line(x, y, x + w, y, DARK_GREY, 1.4))
    for x, base, w, h, f, st in ((22, 72, 14, 14, YELLOW, RED), (44, 84, 18, 18, RED, YELLOW),
                                 (72, 104, 24, 26, YELLOW, RED), (102, 126, 30, 32, RED, YELLOW),
                                 (56, 150, 52, 60, RED, YELLOW), (26, 206, 66, 92, YELLOW, RED)):
        s.append(tent(x, base, w, h, f, st))
    # the two left planted behind him, at the camp's edge, where he looks
    s.append(planted(36, 238, 0.72, -8))
    s.append(planted(56, 244, 0.72, 6))
    # the thief, small against the camp, stealing away to the right on tiptoe: a short
    # sneaking step, both knees bent, both heels high and the feet near upright, only the toes
    # on the ground, the body hunched forward; his head turned right round against the body,
    # in profile over his shoulder back to the camp; the five swords hugged to his chest in
    # both arms, their blades standing up and out ahead of him, clear of body and face
    ground, height = 252, 142
    hu = kit.unit(height)
    cx = 94
    crouch = .4 * hu
    lean = 30
    probe = kit.figure(cx, ground + crouch, height, 'walk', 'side', 1, lean=lean)
    chx, chy = probe.j['chest']
    gx, gy = chx + .95 * hu, chy + .6 * hu          # where the arms clasp the bundle

    def bundle(x, y, a):        # the five grips together in the near fist, the blades fanning ahead
        return "".join(sword_by_grip(x + i * .8, y + 4 - i * 2.2, 0.6, 10 + i * 12) for i in range(5))
    thief = kit.figure(cx, ground + crouch, height, 'walk', 'side', 1, color=GREEN, legs=RED, hair=BROWN,
                       face='profile', face_dir=-1, expression='smirk', gaze=(-1, 0.5), lean=lean,
                       head_tilt=-6, hand1=(gx + 3, gy - 3), grip1='grip', hand2=(gx, gy + 2), grip2='grip',
                       held2=bundle, foot1=(cx - 1.0 * hu, ground - .72 * hu),
                       foot2=(cx + .9 * hu, ground - .7 * hu))
    # the kit's flat shoes are cut away and bare feet standing on their toes drawn instead
    h = thief.h
    boxes = "".join(f"M{_n(ax - .5 * h)},{_n(ay - .05 * h)} h{_n(1.7 * h)} v{_n(1.2 * h)} h{_n(-1.7 * h)} Z "
                    for ax, ay in (thief.j['an1'], thief.j['an2']))
    s.append(f'<clipPath id="tiptoe"><path clip-rule="evenodd" d="M0,0 H182 V300 H0 Z {boxes}"/></clipPath>')
    s.append(f'<g clip-path="url(#tiptoe)">{thief}</g>')
    for ax, ay in (thief.j['an1'], thief.j['an2']):
        s.append(tiptoe_foot(ax, ay, ground, h))
    s.append(red_cap(thief.j['head'], thief.j['hr'], -1))
    return "".join(s), LIGHT_BLUE


def tiptoe_foot(ax, ay, ground, h, d=1, fill=None):
    """A bare foot up on its toes, facing d: from the ankle at (ax, ay) the heel held high with
    clear ground under it, the sole dropping nearly upright to the ball, and only the toes,
    bent flat, touching the ground; skin against the stones so the raised heel shows at 1:1."""
    fill = fill or fg.flesh(skin())
    ball = ax + d * .24 * h
    pts = [(ax - d * .18 * h, ay - .2 * h), (ax - d * .36 * h, ay + .06 * h), (ax - d * .22 * h, ay + .22 * h),
           (ball - d * .04 * h, ground - .14 * h), (ball + d * .02 * h, ground), (ball + d * .32 * h, ground),
           (ball + d * .34 * h, ground - .12 * h), (ball + d * .08 * h, ground - .22 * h),
           (ax + d * .24 * h, ay + .1 * h), (ax + d * .18 * h, ay - .2 * h)]
    return (ellipse(ball + d * .17 * h, ground + .08 * h, .26 * h, .07 * h, DARK_GREY, None)
            + path(kit.smooth(pts), fill, BLACK, 1)
            + line(ball + d * .14 * h, ground - .02 * h, ball + d * .16 * h, ground - .12 * h, BLACK, .6))


def red_cap(hc, r, back):
    """A soft red cap with its tail falling to the side the wearer turns from."""
    hx, hy = hc
    return path(f"M{_n(hx - r * 1.0)},{_n(hy - r * .3)} Q{_n(hx - r * .9)},{_n(hy - r * 1.3)} {_n(hx)},{_n(hy - r * 1.25)} "
                f"Q{_n(hx + r * .9)},{_n(hy - r * 1.2)} {_n(hx + r * 1.0)},{_n(hy - r * .4)} "
                f"Q{_n(hx - back * r * .2)},{_n(hy - r * .75)} {_n(hx - r * 1.0)},{_n(hy - r * .3)} Z", RED)


def shade_of(fill):
    return kit.shade(fill)


def rope_loop(cx, y, hw, slant=4, fill=GOLD):
    """A loose loop of rope round the body at y, hw half wide, seen from the front, sagging."""
    return (path(f"M{_n(cx - hw - 1)},{_n(y - slant)} Q{_n(cx)},{_n(y + 5)} {_n(cx + hw + 1)},{_n(y + slant)}",
                 None, BLACK, 4.2)
            + path(f"M{_n(cx - hw - 1)},{_n(y - slant)} Q{_n(cx)},{_n(y + 5)} {_n(cx + hw + 1)},{_n(y + slant)}",
                   None, fill, 2.4)
            + ''.join(line(cx + k, y + 1.6 - slant * (-k / hw) * 0.6, cx + k + 1.4, y + 3.2 - slant * (-k / hw) * 0.6,
                           shade_of(fill), 0.7) for k in range(int(-hw) + 2, int(hw) - 1, 4)))


def marsh_reeds(x, y):
    """A tuft of reeds standing in the marsh at (x, y), two of them topped with brown heads."""
    return (path(f"M{x},{y} l-3,-12 M{x + 3},{y} l0,-14 M{x + 6},{y} l3,-11", None, GREEN, 1.6)
            + ellipse(x + 3, y - 15, 1.3, 3, BROWN, BLACK, .6) + ellipse(x - 3, y - 12, 1.2, 2.6, BROWN, BLACK, .6))


def binding(fig, turns, fill=WHITE):
    """Turns of cloth wound round a face-on figure whose arms are bound behind her: each turn a
    band slanting across the body, as wide as the body is at that height (bust, waist, hips),
    its ends curving round the sides; given as (v, slant) in head units below the shoulders."""
    j, h = fig.j, fig.h
    cx = j['neck'][0]
    sy = j['sh1'][1]
    out = []
    for v, slant in turns:
        # the body's half width at this height: shoulders, narrowing to the waist, out at the hips
        prof = ((0, .8), (1.05, .56), (2.0, 1.0), (3.2, 1.08))
        hw = h * next(a[1] + (b[1] - a[1]) * (v - a[0]) / (b[0] - a[0])
                      for a, b in zip(prof, prof[1:]) if v <= b[0])
        y = sy + v * h
        # the body's middle at this height, between the neck and the pelvis (she may lean)
        t = min(1.0, (y - j['neck'][1]) / (j['hip'][1] - j['neck'][1]))
        mx = cx + (j['hip'][0] - cx) * t
        y0, y1 = y - slant * h / 2, y + slant * h / 2
        d = (f"M{_n(mx - hw)},{_n(y0)} Q{_n(mx)},{_n((y0 + y1) / 2 + .25 * h)} {_n(mx + hw)},{_n(y1)}")
        out.append(stroke_path(d, BLACK, .3 * h + 2.2) + stroke_path(d, fill, .3 * h))
        # the cloth's underside in shade, so that each turn reads as round
        d2 = (f"M{_n(mx - hw + 1)},{_n(y0 + .1 * h)} Q{_n(mx)},{_n((y0 + y1) / 2 + .36 * h)} "
              f"{_n(mx + hw - 1)},{_n(y1 + .1 * h)}")
        out.append(stroke_path(d2, GREY, .9))
    return "".join(out)


def eight():
    """Bound and blindfolded among eight swords in the marsh, the castle on its cliff."""
    s = [far_mountains(150, 124, GREY)]
    s.append(path(f"M118,{B} L120,118 L132,106 L{R},102 L{R},{B} Z", DARK_GREY))
    s.append(fg.tower(130, 74, 14, 110, GREY))
    s.append(fg.tower(150, 60, 16, 110, GREY))
    s.append(rect(140, 86, 12, 22, GREY))
    # the marsh: open water from the far bank to her feet, the blades standing against it
    s.append(path(f"M{L},150 L120,150 L120,{B} L{L},{B} Z", CYAN))
    s.append(path(f"M{L},150 Q40,146 64,150 Q90,154 120,150 L120,156 Q60,158 {L},156 Z", GREEN))
    for y, x0, x1 in ((164, 16, 40), (170, 60, 90), (178, 20, 52), (186, 88, 114), (194, 30, 60), (172, 100, 118)):
        s.append(line(x0, y, x1, y, LIGHT_CYAN, 1.2))
    # the marshy ground: tussocks of grass and mud, pools standing among them
    s.append(path(f"M{L - 2},214 Q30,204 62,212 Q92,220 124,208 Q150,200 {R + 2},210 L{R + 2},{B + 2} L{L - 2},{B + 2} Z",
                  GREEN))
    for x, y, w in ((22, 226, 22), (100, 222, 26), (152, 222, 20), (64, 256, 30), (130, 258, 26)):
        s.append(ellipse(x, y, w / 2, 3.5, BROWN, None))
    # the way out, open between the blades: a track of dry ground from her feet to us
    s.append(path(f"M{MID - 10},240 L{MID + 10},240 Q{MID + 22},252 {MID + 30},{B + 2} L{MID - 30},{B + 2} "
                  f"Q{MID - 22},252 {MID - 10},240 Z", BROWN, None))
    for x, y, w in ((30, 238, 30), (148, 240, 26), (40, 258, 22), (148, 258, 20)):
        s.append(ellipse(x, y, w / 2, 4, CYAN, BLACK, 1) + line(x - w / 4, y - .5, x + w / 5, y - .5, LIGHT_CYAN, 1))
    for x, y in ((16, 228), (136, 224), (118, 250), (70, 222), (164, 232)):
        s.append(marsh_reeds(x, y))
    # the swords, four each side, thrust into the ground
    for x, g, lean in ((24, 214, -4), (40, 224, 3), (56, 234, -2), (30, 250, 2)):
        s.append(planted(x, g, 0.72, lean))
    for x, g, lean in ((126, 230, 3), (142, 216, -3), (158, 226, 2), (150, 250, -2)):
        s.append(planted(x, g, 0.72, lean))
    # the woman: her arms bound behind her back by loose turns of white cloth round her body, so
    # that shoulders, bust, waist and hips show between them; her weight on one leg, the other
    # foot set forward as if to step out between the blades, her blindfolded head bowed aside
    cx = MID
    woman = kit.figure(cx, 246, 146, 'stand', 'front', 1, build='woman', clothes='gown', color=RED,
                       sleeves=RED, hair=BROWN, expression='sad', head_tilt=-10, lean=-3, face='three', face_dir=-1,
                       foot1=(cx - 5, 244), foot2=(cx + 9, 248), arms_behind=True,
                       hand1=('S', .4, 2.2), hand2=('S', -.4, 2.2))
    s.append(str(woman))
    s.append(binding(woman, ((.5, .45), (1.15, -.4), (1.8, .45), (2.5, -.35))))
    hx, hy = woman.j['head']
    s.append(blindfold(hx + woman.j['hr'] * .1, hy + woman.j['hr'] * .08, woman.j['hr'] * .8))     # on the face turned aside
    return "".join(s), LIGHT_BLUE


def nine():
    """Awake in the night, face in the hands, nine swords in rows on the dark wall."""
    s = []
    # three rows of three on the dark wall, points turned alternately, each casting a short
    # black shadow on the wall below it, so that they hang on it and do not float
    for row in range(3):
        for k in range(3):
            x = 36 + k * 51 + (8 if row == 1 else 0)
            y = 30 + row * 28
            s.append(line(x - 23, y + 4.2, x + 23, y + 4.2, BLACK, 2.2))
            s.append(emblem_sword(x, y, 0.6, 90 if (row + k) % 2 else -90))
            for px in (x - 13, x + 13):         # the two pegs it hangs on
                s.append(rect(px - 1.5, y + 2.6, 3, 3.4, BROWN, BLACK, .8))
    s.append(rect(L, 234, SCENE_W, B - 232, GREY))
    s.append(line(L, 234, R, 234, BLACK, 1))
    # the bed seen from the side: headboard on the left, footboard on the right
    s.append(rect(14, 136, 12, 112, BROWN))
    s.append(circle(20, 134, 6, BROWN))
    s.append(rect(158, 178, 10, 70, BROWN))
    s.append(circle(163, 176, 5, BROWN))
    s.append(rect(22, 206, 140, 28, BROWN))
    s.append(line(24, 212, 160, 212, BLACK, 0.8))
    s.append(path("M26,206 L26,180 Q38,172 50,180 L50,206 Z", WHITE))
    # she sits up in the bed turned to us, her legs under the quilt, bowed over with her face
    # buried in both hands: the elbows down and in before her chest, the forearms rising side
    # by side to the face, the palms over it; her long fair hair falling round her shoulders.
    # The kit's own arms go behind her (hidden); the bowed arms are drawn here.
    seat = 204
    cx = 80
    woman = kit.figure(cx, seat + 4, 194, 'sit', 'front', 1, build='woman', clothes='gown', color=WHITE,
                       seat=seat, head_tilt=-24, hair=YELLOW, hair_style='long', expression='closed',
                       arms_behind=True)
    hu = woman.h
    hx, hy = woman.j['head']
    r = woman.j['hr']
    # the hanging arms behind her are cut away below the shoulders, outside her body
    s.append(without_hidden_arms('ninebody', woman, woman.j, hu,
                                 [(cx + .62 * hu, seat - 14), (cx + 1.2 * hu, 222), (cx - 1.2 * hu, 222),
                                  (cx - .62 * hu, seat - 14)]))
    aw = .44 * hu
    for side in (-1, 1):
        sh = woman.j['sh1' if side < 0 else 'sh2']
        el = (hx + side * r * .5, hy + r * 3.4)
        wr = (hx + side * r * .42, hy + r * 1.15)
        s.append(kit.taper([sh, el, wr], [aw * 1.05, aw * .9, aw * .72], WHITE))
        s.append(kit.crease(sh, el, wr, aw * .9, LIGHT_CYAN, hu))
        # the shade down the inner side of each forearm, so the two read apart from each other
        # and from the white of her gown
        s.append(line(el[0] - side * aw * .22, el[1] - aw * .3, wr[0] - side * aw * .2, wr[1] + aw * .4, LIGHT_CYAN, 1.6))
    # the two palms laid flat up over her face, fingers to the brow, tilted in towards each other
    for side, th in ((-1, 1), (1, -1)):
        s.append(kit.hand(hx + side * r * .42, hy + r * 1.2, -90 - side * 10, kit.HAND * hu * 1.3, 'open', th, skin()))
    # the quilt drawn up to her waist over her legs, lying on the mattress to the foot of the
    # bed and hanging down over the bed's side
    wx, wy = woman.j['hip']
    s.append(path(f"M28,{_n(wy + 2)} Q{_n(wx - 20)},{_n(wy - 14)} {_n(wx + 8)},{_n(wy - 10)} "
                  f"Q{_n(wx + 40)},{_n(wy - 6)} 156,{_n(wy - 4)} L158,224 Q120,230 90,226 Q50,230 28,224 Z",
                  LIGHT_CYAN))
    for x in (70, 100, 130):
        s.append(line(x, wy + 2, x + 2, 224, CYAN, 1))
    for x, y in ((84, 202), (112, 200), (140, 204), (98, 216), (126, 216), (70, 214)):
        s.append(flower(x, y, 4.5, RED, YELLOW))
    for x, y in ((92, 208), (120, 208), (148, 214)):
        s.append(star(x, y, 3.5, 1.5, 4, BLUE, None))
    return "".join(s), BLUE


def ten():
    """Face down on the shore with ten swords in the back, a yellow dawn under a black sky."""
    s = [rect(L, T, SCENE_W, 84, BLACK, None)]
    # banks of dark cloud across the black sky, their undersides caught by the dawn
    for cx, cy, w, h in ((40, 28, 40, 8), (132, 40, 46, 9), (70, 62, 52, 8)):
        s.append(ellipse(cx, cy, w, h, DARK_GREY, None))
        for u, r in ((-.45, .9), (.05, 1.25), (.5, .8)):       # the cloud's billows along its top
            s.append(ellipse(cx + u * w, cy - h * .45, w * .3, h * r, DARK_GREY, None))
        s.append(path(f"M{_n(cx - w * .8)},{_n(cy + h * .6)} Q{_n(cx)},{_n(cy + h * 1.25)} {_n(cx + w * .8)},{_n(cy + h * .6)}",
                      None, GOLD if cy > 50 else BROWN, 1.4))
    # the dawn: yellow under the black, gold where the sun is about to come up behind the hills
    # the dawn climbs into the night in soft steps, not ruled seams: a brown glow with a wavy,
    # broken top under the black, then gold, then the yellow, each edge curving up over the sun
    s.append(path(f"M{L},90 Q30,74 60,78 Q100,82 130,80 Q160,78 {R},86 L{R},{100} L{L},100 Z", BROWN, None))
    for x, y, w in ((24, 76, 10), (70, 74, 12), (120, 76, 9), (156, 80, 8)):    # glow among the clouds
        s.append(line(x, y, x + w, y, BROWN, 1.4))
    s.append(path(f"M{L},96 Q40,84 80,88 Q130,92 {R},94 L{R},104 L{L},104 Z", GOLD, None))
    s.append(path(f"M{L},104 Q50,94 90,98 Q140,102 {R},102 L{R},130 L{L},130 Z", YELLOW, None))
    s.append(ellipse(52, 130, 38, 14, GOLD, None))
    s.append(circle(52, 124, 10, WHITE, None))
    s.append(mountains([(20, 116, 26), (100, 110, 36), (160, 118, 30)], 130, DARK_GREY, None))
    # still water, the light laid on it in long flat strokes under the sun
    s.append(rect(L, 130, SCENE_W, 50, BLUE, None))
    s.append(line(L, 130, R, 130, BLACK, 1))
    for y, x0, x1 in ((138, 34, 72), (146, 26, 80), (155, 38, 66), (164, 30, 74), (150, 120, 150), (170, 128, 160)):
        s.append(line(x0, y, x1, y, YELLOW if x1 < 90 else LIGHT_BLUE, 1.2))
    # the shore: its edge curving out into the still water on the left, pebbles larger near us
    shore = f"M{L - 1},186 Q40,176 80,182 Q130,190 {R + 1},180"
    s.append(path(shore + f" L{R + 1},{B + 2} L{L - 1},{B + 2} Z", GREY))
    s.append(path(shore, None, LIGHT_BLUE, 1.2))
    for x, y, w in ((140, 192, 5), (30, 196, 6), (96, 200, 7), (150, 212, 9), (22, 222, 10), (160, 256, 12),
                    (60, 258, 12)):
        s.append(ellipse(x, y, w / 2, w / 4, DARK_GREY, None))
    s.append(ellipse(MID, 244, 80, 7, DARK_GREY, None))
    # the fallen man lies face down along the shore, head to the left and whole inside the
    # frame, his far arm flung out on the stones beyond his head, the near one reaching down
    # towards us, its hand open on the stones
    length = 144
    hu = kit.unit(length)
    ground = 244                            # where his chest and thighs rest on the stones
    feet, mid = 165, ground - .55 * hu

    def laid(x, y):             # a card point as the figure's own, before it is laid down
        return (feet + mid - y, mid + x - feet)
    man = kit.figure(feet, mid, length, 'stand', 'side', -1, color=RED, legs=BLUE, hair=BROWN,
                     shoes=BROWN, face='profile', expression='closed', turn=-90,
                     hand2=laid(92, 248), grip2='open', hand1=laid(25, 214), grip1='open',
                     foot1=('S', .25, 4.2), foot2=('S', .6, 3.8))
    s.append(str(man))
    # his head seen from the side, face down: the crown to the left, the back of the head up
    # under the hair, the ear in the middle, the cheek, the closed eye and the nose on the stones
    hx, hy = man.j['head']
    r = man.j['hr']
    flat = fg.flesh(skin())
    # seen from above and behind, the face pressed into the stones: all that shows is the back
    # of the head, the hair combed back from the crown to the nape; no ear, no eye, no nose
    s.append(ellipse(hx, hy, r * 1.1, r, flat, BLACK, 1))
    s.append(path(f"M{_n(hx + r * .9)},{_n(hy + r * .55)} Q{_n(hx + r * 1.2)},{_n(hy - r * .6)} {_n(hx + r * .2)},{_n(hy - r * 1.02)} "
                  f"Q{_n(hx - r * .9)},{_n(hy - r * 1.1)} {_n(hx - r * 1.12)},{_n(hy - r * .1)} "
                  f"Q{_n(hx - r * 1.15)},{_n(hy + r * .8)} {_n(hx - r * .4)},{_n(hy + r * 1.0)} "
                  f"Q{_n(hx + r * .3)},{_n(hy + r * 1.05)} {_n(hx + r * .9)},{_n(hy + r * .55)} Z", BROWN, BLACK, 1))
    for v in (-.5, 0, .5):      # strands combed from the crown on the left back to the nape
        s.append(path(f"M{_n(hx - r * .75)},{_n(hy + v * .5 * r)} Q{_n(hx)},{_n(hy + v * r * 1.05)} {_n(hx + r * .75)},{_n(hy + v * .8 * r)}",
                      None, BLACK, .7))
    s.append(line(L, hy + r + .5, hx + r, hy + r + .5, DARK_GREY, 1.4))                     # the cheek's shadow on the stones
    s.append(ten_in_back(man, hu))
    return "".join(s), BLACK


def ten_in_back(man, hu, n=10, scale=.7):
    """n swords standing in the back of a man lying face down (head to the left): driven in from
    the shoulders to the thighs, each blade crossing the line of his back and cut off a little
    inside it, where a dark wound shows it enters him; leaning a little each its own way, the
    guards at two heights so that every one can be counted."""
    j = man.j
    # the line of his back, shoulders to knees (the side of the body that faces up)
    back = [(j['neck'][0] + hu * .2, j['neck'][1] - hu * .5), (j['sh1'][0] + hu * 1.0, j['sh1'][1] - hu * .58),
            (j['hip'][0], j['hip'][1] - hu * .6), (j['kn1'][0], j['kn1'][1] - hu * .45)]

    def back_y(x):
        for (xa, ya), (xb, yb) in zip(back, back[1:]):
            if xa <= x <= xb:
                return ya + (yb - ya) * (x - xa) / (xb - xa)
        return back[-1][1]
    x0, x1 = back[1][0] - hu * 1.0, j['kn1'][0] + hu * .2
    inside = .42 * hu                   # how far inside the outline of his back the blades show
    clip = [(x0 - 30, back_y(x0) - 200)] + [(x0 - 30, back_y(x0) + inside)] + \
           [(x, back_y(x) + inside) for x in (x0 + (x1 - x0) * k / 12 for k in range(13))] + \
           [(x1 + 30, back_y(x1) + inside), (x1 + 30, back_y(x1) - 200)]
    out = [f'<clipPath id="intheback"><path d="M{" L".join(f"{_n(a)},{_n(b)}" for a, b in clip)} Z"/></clipPath>',
           '<g clip-path="url(#intheback)">']
    wounds = []
    # unevenly spaced along the back, each driven in at its own slant and to its own depth, so
    # that the hilts stand at different heights and the blades cross the body instead of
    # standing in a row above it
    spots = (0, .1, .21, .32, .43, .55, .65, .77, .88, 1)
    leans = (-30, -17, -24, -9, 4, 3, -3, 14, 6, 24)
    sunk = (16, 28, 10, 32, 4, 22, 28, 14, 30, 12)
    for i in range(n):
        x = x0 + (x1 - x0) * spots[i]
        y = back_y(x) + inside
        lean = leans[i]
        ux, uy = _unit(180 + lean)
        out.append(sword_by_point(x + ux * sunk[i], y + uy * sunk[i], scale, 180 + lean))
        wounds.append(ellipse(x - ux / uy * inside, back_y(x) + 1, 3.2, 1.5, BROWN, BLACK, .8))
    out.append('</g>')
    return "".join(out) + "".join(wounds)


SCENES = {2: two, 3: three, 4: four, 5: five, 6: six, 7: seven, 8: eight, 9: nine, 10: ten}


def swords_card(n):
    """The SVG text of the n of Swords (2..10)."""
    scene, sky = SCENES[n]()
    return card_frame(scene, pip_plate('swords', n), sky)
