# SPDX-License-Identifier: GPL-3.0-or-later
"""The sixteen court cards (card23 .. card26, card37 .. card40, card51 .. card54, card65 .. card68).

Drawn through minors.py (its court_card hands over to court_card here); `python3 courts.py`
writes these sixteen alone. Rank reads from the silhouette before any detail: a King sits face
on, robed and crowned, on a tall throne whose chariot wheels show at its sides, each in his own
attitude (reaching out to his staff, raising his cup, holding up his sword, bowed over his
coin); a Queen sits on a high-backed chair, her gown falling from her lap to the ground; a
Knight in a crowned helmet rides the one horse of horse.py, standing, walking, galloping or
rearing as his text says; a Page is a young woman standing, her long hair down her back, in a
long tunic and a feathered cap. The people are built with kit.py. Each card also draws the
things its full-deck text names (see subjects/courts.txt).
"""

import math
import os
import sys

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SKIN, SCENE_X, SCENE_Y, SCENE_W,
                   SCENE_H, card_frame)
from figures import (rect, circle, ellipse, poly, path, line, limb, band_path, stroke_path, head, robe,
                     wing, flower, leaf, tree, _n)
import emblems
import horse
import kit
import minors

SW = kit.SW

X0, X1 = SCENE_X, SCENE_X + SCENE_W
Y0, Y1 = SCENE_Y, SCENE_Y + SCENE_H
CX = minors.CX
GROUND = minors.GROUND          # 250: where figures stand


def soft_figure(*args, **look):
    """kit.figure with limbs that have knee, calf and arm mass (soft_body), unless told otherwise."""
    look.setdefault('soft_body', True)
    return kit.figure(*args, **look)


def soft_ride(*args, **look):
    """horse.ride whose rider has soft_body limbs and rides in stirrups."""
    look.setdefault('soft_body', True)
    look.setdefault('stirrups', GREY)
    return horse.ride(*args, **look)


# ---------------------------------------------------------------------------------------------
# Small things the texts name
# ---------------------------------------------------------------------------------------------

def lion_head(cx, cy, r, coat=GOLD, mane=BROWN):
    """A lion's face seen from the front, mane round it."""
    mp = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        k = 1.0 if i % 2 == 0 else 0.78
        mp.append((cx + r * 1.45 * k * math.cos(a), cy + r * 1.45 * k * math.sin(a)))
    return (poly(mp, mane, BLACK, 1) + circle(cx, cy, r, coat, BLACK, 1)
            + ellipse(cx, cy + r * .45, r * .5, r * .35, YELLOW, BLACK, .7)
            + rect(cx - r * .45, cy - r * .3, 1.6, 1.6, BLACK, None)
            + rect(cx + r * .45 - 1.6, cy - r * .3, 1.6, 1.6, BLACK, None)
            + poly([(cx - r * .2, cy + r * .15), (cx + r * .2, cy + r * .15), (cx, cy + r * .38)], BLACK, None))


def salamander(cx, cy, s=1.0, fill=RED, rot=0):
    """A lizard seen from above, head to the right: a blunt head with two eyes on a short neck,
    a plump body, four legs bent at the elbow and knee with splayed toes, and a tail curling
    round on itself, so that it reads as a salamander and not as a spot."""
    def P(u, v):
        return f"{_n(u * s)},{_n(v * s)}"
    w = 2.3 * s
    legs = []
    for side in (-1, 1):
        for (hx, hy), (kx, ky), (fx, fy) in (((5, 2.2), (6.5, 8), (11, 9)), ((-5, 2.2), (-8.5, 8), (-12.5, 6))):
            pts = [(hx * s, side * hy * s), (kx * s, side * ky * s), (fx * s, side * fy * s)]
            legs.append(limb(pts, w, fill))
    tail = band_path(f"M{P(-7, 0)} Q{P(-15, -1)} {P(-18, 4)} Q{P(-20, 10)} {P(-14, 10.5)} Q{P(-11, 9)} {P(-13.5, 7)}",
                     1.7 * s, fill)
    tail_root = band_path(f"M{P(-5, 0)} Q{P(-10, -.5)} {P(-14, 1)}", 3.2 * s, fill)
    body = (path(kit.smooth([(-9 * s, 0), (-4 * s, -3.4 * s), (4 * s, -3.2 * s), (8 * s, -1.6 * s),
                             (8 * s, 1.6 * s), (4 * s, 3.2 * s), (-4 * s, 3.4 * s)]), fill, BLACK, .8)
            + path(kit.smooth([(7 * s, -1.5 * s), (10 * s, -3.4 * s), (14.5 * s, -2.2 * s), (15.8 * s, 0),
                               (14.5 * s, 2.2 * s), (10 * s, 3.4 * s), (7 * s, 1.5 * s)]), fill, BLACK, .8)
            + circle(12 * s, -1.8 * s, .75 * s, BLACK, None) + circle(12 * s, 1.8 * s, .75 * s, BLACK, None)
            + line(-3 * s, 0, 5 * s, 0, kit.shade(fill) if fill != YELLOW else GOLD, .9))
    return f'<g transform="translate({_n(cx)} {_n(cy)}) rotate({_n(rot)})">{tail}{"".join(legs)}{tail_root}{body}</g>'


def butterfly(cx, cy, s=1.0, fill=LIGHT_CYAN, body=BLACK, spot=BLUE):
    """A butterfly seen from above: pointed fore wings, round hind wings with a spot, a dark
    body and two feelers."""
    out = []
    for f in (-1, 1):
        out.append(poly([(cx + f * .8 * s, cy - 1 * s), (cx + f * 8 * s, cy - 7 * s), (cx + f * 8.5 * s, cy - 1 * s),
                         (cx + f * 1 * s, cy + .8 * s)], fill, BLACK, .8))
        out.append(ellipse(cx + f * 3.6 * s, cy + 3 * s, 3 * s, 2.6 * s, fill, BLACK, .8))
        out.append(circle(cx + f * 5.2 * s, cy - 3 * s, 1.1 * s, spot, None))
        out.append(line(cx, cy - 4 * s, cx + f * 2.5 * s, cy - 7.5 * s, body, .7))
    out.append(ellipse(cx, cy + .5 * s, 1.1 * s, 4.6 * s, body, None))
    return "".join(out)


def crescent(cx, cy, r, fill=WHITE, facing=1):
    f = facing
    return path(f"M{_n(cx)},{_n(cy - r)} A{_n(r)},{_n(r)} 0 1 {1 if f > 0 else 0} {_n(cx)},{_n(cy + r)} "
                f"A{_n(r * .7)},{_n(r)} 0 1 {0 if f > 0 else 1} {_n(cx)},{_n(cy - r)} Z", fill, BLACK, .8)


def moon(cx, cy, r, fill=WHITE, ground=DARK_GREY, facing=1):
    """A fat crescent moon: a disc with a disc of the ground's colour bitten out of one side."""
    f = facing
    return (circle(cx, cy, r, fill, BLACK, 1)
            + circle(cx + f * r * .5, cy - r * .2, r * .78, ground, None)
            + path(f"M{_n(cx + f * r * .5)},{_n(cy - r * .98)} A{_n(r * .78)},{_n(r * .78)} 0 0 {0 if f > 0 else 1} "
                   f"{_n(cx + f * r * .5)},{_n(cy + r * .58)}", None, BLACK, .9))


def bull_head(cx, cy, r, fill=BROWN):
    return (path(f"M{_n(cx - r * .6)},{_n(cy - r * .5)} Q{_n(cx - r * 1.6)},{_n(cy - r * .6)} "
                 f"{_n(cx - r * 1.4)},{_n(cy - r * 1.5)} Q{_n(cx - r * 1.1)},{_n(cy - r * .9)} "
                 f"{_n(cx - r * .4)},{_n(cy - r * .85)} Z", WHITE, BLACK, .8)
            + path(f"M{_n(cx + r * .6)},{_n(cy - r * .5)} Q{_n(cx + r * 1.6)},{_n(cy - r * .6)} "
                   f"{_n(cx + r * 1.4)},{_n(cy - r * 1.5)} Q{_n(cx + r * 1.1)},{_n(cy - r * .9)} "
                   f"{_n(cx + r * .4)},{_n(cy - r * .85)} Z", WHITE, BLACK, .8)
            + poly([(cx - r * .75, cy - r * .9), (cx + r * .75, cy - r * .9), (cx + r * .5, cy + r * .6),
                    (cx - r * .5, cy + r * .6)], fill, BLACK, .9)
            + ellipse(cx, cy + r * .65, r * .55, r * .38, GOLD, BLACK, .8)
            + rect(cx - r * .42, cy - r * .45, 1.5, 1.5, BLACK, None)
            + rect(cx + r * .42 - 1.5, cy - r * .45, 1.5, 1.5, BLACK, None))


def fish(cx, cy, s=1.0, facing=1, fill=LIGHT_BLUE, rot=0):
    f = facing
    body = (poly([(-8 * s * f, 0), (-13 * s * f, -4.5 * s), (-13 * s * f, 4.5 * s)], fill, BLACK, .8)
            + ellipse(0, 0, 9 * s, 4.2 * s, fill, BLACK, .9)
            + circle(4.8 * s * f, -1 * s, 1.0, BLACK, None))
    return f'<g transform="translate({_n(cx)} {_n(cy)}) rotate({_n(rot)})">{body}</g>'


def ship(cx, base, s=1.0, sail=WHITE):
    return (poly([(cx - 14 * s, base - 6 * s), (cx + 14 * s, base - 6 * s), (cx + 9 * s, base),
                  (cx - 9 * s, base)], BROWN, BLACK, .9)
            + line(cx, base - 6 * s, cx, base - 30 * s, BLACK, 1.2)
            + poly([(cx + 1, base - 29 * s), (cx + 12 * s, base - 10 * s), (cx + 1, base - 9 * s)], sail, BLACK, .8)
            + poly([(cx - 1, base - 26 * s), (cx - 9 * s, base - 10 * s), (cx - 1, base - 9 * s)], sail, BLACK, .8)
            + poly([(cx, base - 30 * s), (cx + 6 * s, base - 28 * s), (cx, base - 26 * s)], RED, None))


def bird(cx, cy, s=1.0, color=BLACK):
    return stroke_path(f"M{_n(cx - 6 * s)},{_n(cy - 2 * s)} Q{_n(cx - 3 * s)},{_n(cy - 4 * s)} {_n(cx)},{_n(cy)} "
                       f"Q{_n(cx + 3 * s)},{_n(cy - 4 * s)} {_n(cx + 6 * s)},{_n(cy - 2 * s)}", color, 1.4)


def sunflower(cx, cy, r):
    out = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        out.append(ellipse(cx + r * 1.05 * math.cos(a), cy + r * 1.05 * math.sin(a), r * .55, r * .25,
                           YELLOW, BLACK, .7, math.degrees(a)))
    out.append(circle(cx, cy, r * .62, BROWN, BLACK, .9))
    out.append(circle(cx, cy, r * .25, BLACK, None))
    return "".join(out)


def black_cat(cx, base, s=1.0, facing=1):
    """A black cat sitting up, seen from the side, looking out at the viewer."""
    f = facing

    def T(u, v):
        return cx + f * u * s, base + v * s
    out = [band_path("M%s,%s Q%s,%s %s,%s" % tuple(_n(v) for v in (*T(-8, -2), *T(-18, -2), *T(-16, -14))),
                     2.6 * s, BLACK, DARK_GREY),
           path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(_n(v) for v in (
               *T(-9, 0), *T(-11, -16), *T(-2, -22), *T(4, -20), *T(6, -6), *T(6, 0))), BLACK, DARK_GREY, 1),
           circle(*T(1, -24), 5.5 * s, BLACK, DARK_GREY, 1),
           poly([T(-4, -27), T(-4, -33), T(0, -29)], BLACK, DARK_GREY, .8),
           poly([T(2, -29), T(6, -33), T(6, -27)], BLACK, DARK_GREY, .8),
           rect(T(-1.8, -25)[0] - .8, T(0, -25)[1] - .8, 1.8, 1.8, YELLOW, None),
           rect(T(2.8, -25)[0] - .8, T(0, -25)[1] - .8, 1.8, 1.8, YELLOW, None),
           line(*T(-4, -1), *T(-4, -8), DARK_GREY, .8), line(*T(3, -1), *T(3, -8), DARK_GREY, .8)]
    return "".join(out)


def rabbit(cx, base, s=1.0, facing=1, fill=WHITE):
    f = facing

    def T(u, v):
        return cx + f * u * s, base + v * s
    return (ellipse(*T(0, -6), 9 * s, 6 * s, fill, BLACK, 1)
            + circle(*T(-9, -7), 2.4 * s, WHITE, BLACK, .8)
            + ellipse(*T(8, -12), 4.5 * s, 4 * s, fill, BLACK, 1)
            + ellipse(*T(6, -21), 1.8 * s, 6 * s, fill, BLACK, .8, f * -12)
            + ellipse(*T(10, -21), 1.8 * s, 6 * s, fill, BLACK, .8, f * 12)
            + circle(*T(10, -13), .9, BLACK, None)
            + ellipse(*T(4, -1), 4 * s, 1.6 * s, fill, BLACK, .8))


def rose(cx, cy, r, fill=RED):
    return circle(cx, cy, r, fill, BLACK, .8) + circle(cx, cy, r * .45, None, BLACK, .7)


def grapes(cx, cy, s=1.0, fill=LIGHT_BLUE):
    out = [leaf(cx + 2 * s, cy - 3.5 * s, 4.5 * s, -40, GREEN), line(cx, cy - 4 * s, cx, cy - 1 * s, BROWN, .9)]
    # a bunch: a wide top row narrowing to one berry at the tip
    for u, v in ((-3, 0), (0, 0), (3, 0), (-1.5, 2.8), (1.5, 2.8), (-3, 2.8), (3, 2.8), (0, 5.6), (-1.6, 5.6), (1.6, 5.6),
                 (0, 8.2)):
        out.append(circle(cx + u * s, cy + v * s, 1.65 * s, fill, BLACK, .55))
    return "".join(out)


def pyramid(cx, base, hw, h):
    return (poly([(cx - hw, base), (cx, base - h), (cx + hw, base)], GOLD, BLACK, 1)
            + poly([(cx, base - h), (cx + hw, base), (cx + hw * .3, base)], BROWN, BLACK, 1))


def castle(x, base, w, h, fill=GREY):
    tw = w * .28
    out = [rect(x, base - h * .6, w, h * .6, fill)]
    for tx in (x - 2, x + w - tw + 2):
        out.append(rect(tx, base - h, tw, h, fill))
        for i in range(3):
            out.append(rect(tx + i * tw / 2.5, base - h - 3, tw / 5, 3, fill, BLACK, .8))
        out.append(poly([(tx - 1, base - h - 3), (tx + tw / 2, base - h - 12), (tx + tw + 1, base - h - 3)], RED, BLACK, .9))
    out.append(path(f"M{_n(x + w / 2 - 4)},{_n(base)} L{_n(x + w / 2 - 4)},{_n(base - 7)} "
                    f"Q{_n(x + w / 2)},{_n(base - 11)} {_n(x + w / 2 + 4)},{_n(base - 7)} L{_n(x + w / 2 + 4)},{_n(base)} Z",
                    BLACK, None))
    return "".join(out)


def torn_tree(x, ground, h, bend=-1):
    """A tree in a gale: the trunk leaning, the crown streaming away to the side bend points to
    like a torn flag, bare twigs on the windward side, leaves ripped off and flying."""
    b = bend
    tx, ty = x + b * h * .22, ground - h * .82
    out = [kit.taper([(x, ground), (x + b * h * .04, ground - h * .45), (tx, ty)], [h * .09, h * .065, h * .035], BROWN)]
    for dx, dy, ex, ey in ((-.02, .1, -.16, -.08), (.0, .02, -.12, -.16), (.05, .16, -.1, .04)):
        p = (tx - b * h * dx, ty + h * dy)
        q = (tx - b * h * -ex, ty + h * ey)
        out.append(kit.taper([p, ((p[0] + q[0]) / 2 - b * h * .05, (p[1] + q[1]) / 2 - h * .04), q], [2.2, 1.6, 1], BROWN))

    def C(u, v):
        return (tx + b * h * u, ty + h * v)
    crown_pts = [C(-.1, -.02), C(.02, -.2), C(.3, -.27), C(.58, -.22), C(.84, -.14), C(1.0, -.07), C(.82, -.02),
                 C(.96, .05), C(.7, .08), C(.55, .2), C(.44, .11), C(.28, .22), C(.12, .14), C(-.02, .1)]
    out.append(path(kit.smooth(crown_pts), GREEN, BLACK, 1.1))
    out.append(path(kit.smooth([C(.05, -.08), C(.3, -.17), C(.62, -.13), C(.35, -.06)]), LIGHT_GREEN, None))
    out.append(stroke_path(kit.smooth([C(.1, .06), C(.4, .04), C(.7, .0)], closed=False), kit.shade(GREEN), .9))
    for u, v, a in ((1.1, -.12, 190), (1.22, .04, 170), (1.38, -.2, 200), (1.05, .16, 180)):
        px, py = C(u, v)
        out.append(leaf(px, py, h * .06 + 2, a if b < 0 else a - 180, GREEN))
    return "".join(out)


def wind_lines(points):
    return "".join(stroke_path(f"M{_n(x)},{_n(y)} q{_n(w * .5)},{_n(-3)} {_n(w)},0", WHITE, 1.4) for x, y, w in points)


def restless_sea(y, amp=4):
    """Rough water from y down, crests rolling over."""
    out = [rect(X0, y, SCENE_W, Y1 - y, CYAN, None)]
    d = f"M{X0},{y + amp}"
    for i in range(9):
        x = X0 + i * SCENE_W / 9
        d += f" q{_n(SCENE_W / 36)},{_n(-amp * 2)} {_n(SCENE_W / 18)},0 q{_n(SCENE_W / 36)},{_n(amp * 1.5)} {_n(SCENE_W / 18)},0"
    d += f" L{X1},{Y1} L{X0},{Y1} Z"
    out.append(path(d, CYAN, BLACK, 1))
    for row, yy in enumerate((y + 16, y + 30, y + 44)):
        for k in range(6):
            xx = X0 + 6 + k * 28 + (14 if row % 2 else 0)
            out.append(stroke_path(f"M{_n(xx)},{_n(yy)} q5,-6 10,0 q-3,-1 -4,2", LIGHT_CYAN, 1.4))
    return "".join(out)


def ploughed_fields(y, bottom):
    """Ploughed fields from the horizon at y down to bottom: strips of turned earth, their
    furrows closer together the further off they lie, hedges between them."""
    out = [rect(X0, y, SCENE_W, bottom - y, GREEN, None)]
    k = (bottom - y) / 50.0
    rows = ((y, y + 9 * k, ((X0, 70, BROWN), (X0 + 70, 92, GOLD))),
            (y + 11 * k, y + 24 * k, ((X0, 50, GOLD), (X0 + 50, 112, BROWN))),
            (y + 26 * k, bottom, ((X0, 96, BROWN), (X0 + 96, 66, GOLD))))
    for top, bot, patches in rows:
        for x, w, fill in patches:
            out.append(rect(x, top, w, bot - top, fill, BLACK, 1))
            gap = 2.2 + (top - y) * .12 / k
            yy = top + gap
            while yy < bot - 1:
                out.append(line(x + 1, yy, x + w - 1, yy, BLACK if fill == BROWN else BROWN, .8))
                yy += gap
    return "".join(out)


# ---------------------------------------------------------------------------------------------
# Thrones, helmets and the four ranks
# ---------------------------------------------------------------------------------------------

def crown(cx, base_y, w, style):
    return emblems.crown(cx, base_y, w, style)


def chariot_wheel(cx, cy, r, rim=BROWN, spoke=GOLD, hub=GOLD):
    """A spoked chariot wheel seen side on."""
    out = [circle(cx, cy, r, rim, BLACK, SW), circle(cx, cy, r - 3.2, None, BLACK, .9)]
    for i in range(8):
        a = math.pi * i / 4 + math.pi / 8
        out.append(line(cx + 2.5 * math.cos(a), cy + 2.5 * math.sin(a),
                        cx + (r - 3) * math.cos(a), cy + (r - 3) * math.sin(a), BLACK, 2.6))
        out.append(line(cx + 2.5 * math.cos(a), cy + 2.5 * math.sin(a),
                        cx + (r - 3.2) * math.cos(a), cy + (r - 3.2) * math.sin(a), spoke, 1.2))
    out.append(circle(cx, cy, r * .22, hub, BLACK, 1))
    return "".join(out)


def throne_front(cx, look, top, seat_y, deco, wheel_r=19, back='square', turn=0):
    """A tall throne seen face on, set on two chariot wheels that show at its sides.
    deco(x, y, size) carves the crest (size 'big') and the two arm ends (size 'small').
    back: 'square', 'round' (an arched top) or 'gable' (a pointed one), so that the four kings'
    thrones are not one chair. turn=+1 / -1 sets the throne a little askew, its right / left
    wheel nearer (larger, lower, drawn over the throne's side) and the other farther off."""
    seat, inner = look['seat'], look['seat_inner']
    wy = GROUND - wheel_r
    bottom = seat_y + 4
    if back == 'round':
        outer_d = f"M{cx - 42},{bottom} L{cx - 42},{top + 30} Q{cx - 42},{top - 10} {cx},{top - 12} Q{cx + 42},{top - 10} {cx + 42},{top + 30} L{cx + 42},{bottom} Z"
        inner_d = f"M{cx - 34},{seat_y - 6} L{cx - 34},{top + 32} Q{cx - 34},{top} {cx},{top - 2} Q{cx + 34},{top} {cx + 34},{top + 32} L{cx + 34},{seat_y - 6} Z"
    elif back == 'gable':
        outer_d = f"M{cx - 42},{bottom} L{cx - 42},{top + 14} L{cx},{top - 16} L{cx + 42},{top + 14} L{cx + 42},{bottom} Z"
        inner_d = f"M{cx - 34},{seat_y - 6} L{cx - 34},{top + 18} L{cx},{top - 4} L{cx + 34},{top + 18} L{cx + 34},{seat_y - 6} Z"
    else:
        outer_d = f"M{cx - 42},{bottom} L{cx - 42},{top} L{cx + 42},{top} L{cx + 42},{bottom} Z"
        inner_d = f"M{cx - 34},{seat_y - 6} L{cx - 34},{top + 8} L{cx + 34},{top + 8} L{cx + 34},{seat_y - 6} Z"
    wheel = look.get('wheel', BROWN)
    near = ""
    if turn:
        # the far wheel smaller and higher, half behind the throne; the near one larger, lower,
        # in front of the throne's side
        rf, rn = wheel_r * .82, wheel_r * 1.12
        far_w = chariot_wheel(cx - turn * 50, GROUND - 8 - rf, rf, wheel)
        near = chariot_wheel(cx + turn * 58, GROUND + 1 - rn, rn, wheel)
        out = [far_w, rect(cx - 58, wy - 4, 116, 5, DARK_GREY, BLACK, 1)]
    else:
        out = [chariot_wheel(cx - 56, wy, wheel_r, wheel), chariot_wheel(cx + 56, wy, wheel_r, wheel),
               rect(cx - 62, wy - 2, 124, 5, DARK_GREY, BLACK, 1)]                # the axle
    out += [
           path(outer_d, seat, BLACK, SW),
           path(inner_d, inner, BLACK, 1),
           rect(cx - 47, top - 8, 10, seat_y - top + 14, seat),
           rect(cx + 37, top - 8, 10, seat_y - top + 14, seat),
           circle(cx - 42, top - 10, 5, seat), circle(cx + 42, top - 10, 5, seat),
           rect(cx - 52, seat_y - 34, 14, 38, seat), rect(cx + 38, seat_y - 34, 14, 38, seat),
           rect(cx - 50, seat_y, 100, 12, seat),
           rect(cx - 46, seat_y + 12, 92, GROUND - seat_y - 16, kit.shade(seat) if seat != GREY else DARK_GREY),
           rect(cx - 26, GROUND - 9, 52, 9, seat)]                                 # footstool
    out.append(deco(cx, top - 4, 'big'))
    out.append(deco(cx - 45, seat_y - 36, 'small'))
    out.append(deco(cx + 45, seat_y - 36, 'small'))
    out.append(near)
    return "".join(out)


def king_figure(cx, look, robe, hair, hand1, hand2, grip1='grip', grip2='grip', held1='', held2='',
                marks='', mantle=None, face='front', gaze=(0, 0), expression='calm', face_dir=None, **more):
    """A bearded, crowned king seated face on, robe over his knees, feet on the footstool
    (more: kit.figure keywords such as lean, head_tilt, foot1, foot2, so that each king sits
    his own way)."""
    def crowned(hc, r, d):
        return crown(hc[0], hc[1] - r * .72, r * 1.7, 'king')
    return soft_figure(cx, GROUND - 9, 158, 'sit', 'front', build='man', clothes='robe', color=robe,
                      trim=mantle or look['trim'], hair=hair, beard=hair, face=face, gaze=gaze, face_dir=face_dir,
                      expression=expression, seat=GROUND - 52, hand1=hand1, hand2=hand2,
                      grip1=grip1, grip2=grip2, held1=held1, held2=held2, marks=marks, hat=crowned,
                      shoes=BROWN, belt=GOLD, plain_eyes=True, **more)


QBACK = 27      # a queen's chair back stands this far behind her pelvis, so that she sits in it
QSEAT = 6       # and its seat lies this far below the pelvis, under her thighs


def queen_throne_side(bx, look, top, seat_y, deco, facing=1):
    """A high-backed chair seen from the side, its back at bx (behind a queen facing right)."""
    seat = look['seat']
    f = facing
    x0 = bx if f > 0 else bx - 12
    out = [rect(x0, top, 12, seat_y - top + 12, seat),
           rect(x0 - 3, top - 5, 18, 7, seat),
           deco(x0 + 6, top - 10),
           rect(min(bx, bx + f * 56), seat_y, 56, 12, seat),
           rect(bx if f > 0 else bx - 8, seat_y + 12, 8, GROUND - seat_y - 12, seat),
           rect(bx + f * 48 if f > 0 else bx - 56, seat_y + 12, 8, GROUND - seat_y - 12, seat)]
    return "".join(out)


def queen_figure(cx, look, gown, hair, hand1, hand2, grip1='open', grip2='open', held1='', held2='',
                 facing=1, face='profile', gaze=(0, 0), expression='calm', marks='', seat_y=GROUND - 60,
                 face_dir=None, head_tilt=0.0):
    """A crowned queen seated in profile, her gown falling from her lap to the floor."""
    def crowned(hc, r, d):
        return crown(hc[0] - d * r * .1, hc[1] - r * .7, r * 1.8, 'queen')
    return soft_figure(cx, GROUND, 168, 'sit', 'side', facing, build='woman', clothes='gown', color=gown,
                      trim=look['trim'], hair=hair, hair_style='long', face=face, gaze=gaze,
                      face_dir=face_dir, expression=expression, seat=seat_y, hand1=hand1, hand2=hand2, grip1=grip1, grip2=grip2,
                      held1=held1, held2=held2, hat=crowned, marks=marks, shoes=BROWN, head_tilt=head_tilt)


def crowned_helmet(metal=GREY, plume=None, wings=False, crown_fill=YELLOW, crown_k=1.0):
    """A knight's helmet, face open, a crown round its top (hat callable for kit.figure);
    crown_k > 1 makes the crown's band and points taller, to read on a small rider."""
    def hat(hc, r, d):
        cx, cy = hc
        out = [path(kit.smooth([(cx - d * r * 1.0, cy + r * .55), (cx - d * r * 1.05, cy - r * .7),
                                (cx - d * r * .2, cy - r * 1.2), (cx + d * r * .75, cy - r * .95),
                                (cx + d * r * .95, cy - r * .35), (cx + d * r * .4, cy - r * .45),
                                (cx - d * r * .1, cy - r * .2), (cx - d * r * .2, cy + r * .5)]),
                    metal, BLACK, SW)]
        out.append(line(cx - d * r * .6, cy - r * .15, cx - d * r * .6, cy + r * .45, kit.shade(metal), .9))
        # the crown ringing the helmet: band and points
        by = cy - r * .72
        pts = [(cx - d * r * 1.0, by + r * .1), (cx + d * r * .75, by - r * .05)]
        band = [(pts[0][0], pts[0][1]), (pts[1][0], pts[1][1]), (pts[1][0], pts[1][1] - r * .3 * crown_k),
                (pts[0][0], pts[0][1] - r * .3 * crown_k)]
        spikes = []
        for i in range(4):
            t = i / 3
            x = pts[0][0] + (pts[1][0] - pts[0][0]) * t
            y = pts[0][1] + (pts[1][1] - pts[0][1]) * t - r * .3 * crown_k
            spikes.append(poly([(x - r * .2 * crown_k, y + .5), (x, y - r * .55 * crown_k),
                               (x + r * .2 * crown_k, y + .5)], crown_fill, BLACK, .9))
        out.append("".join(spikes))
        out.append(poly(band, crown_fill, BLACK, .9))
        out.append(circle((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2 - r * .15 * crown_k, r * .1 * crown_k, RED, None))
        if wings:
            wx, wy = cx - d * r * .9, cy - r * .35
            out.append(wing(wx, wy, r * 1.6, r * 1.3, WHITE, -d, GREY))
        if plume:
            out.append(path(f"M{_n(cx - d * r * .3)},{_n(cy - r * 1.3)} Q{_n(cx - d * r * 1.2)},{_n(cy - r * 2.4)} "
                            f"{_n(cx - d * r * 2.6)},{_n(cy - r * 1.9)} Q{_n(cx - d * r * 1.4)},{_n(cy - r * 1.6)} "
                            f"{_n(cx - d * r * .9)},{_n(cy - r * .9)} Z", plume, BLACK, .9))
        return "".join(out)
    return hat


def page_cap(fill, feather):
    """A soft cap set back on long hair, a feather curling up from it (hat callable)."""
    def hat(hc, r, d):
        cx, cy = hc
        return (path(kit.smooth([(cx - d * r * 1.1, cy - r * .35), (cx - d * r * .9, cy - r * 1.15),
                                 (cx + d * r * .3, cy - r * 1.35), (cx + d * r * 1.05, cy - r * .75),
                                 (cx + d * r * .6, cy - r * .55), (cx - d * r * .2, cy - r * .6)]), fill, BLACK, 1)
                + path(f"M{_n(cx - d * r * .2)},{_n(cy - r * 1.2)} Q{_n(cx - d * r * .6)},{_n(cy - r * 2.6)} "
                       f"{_n(cx - d * r * 2.0)},{_n(cy - r * 2.6)} Q{_n(cx - d * r * 1.0)},{_n(cy - r * 2.1)} "
                       f"{_n(cx - d * r * .7)},{_n(cy - r * 1.1)} Z", feather, BLACK, .9)
                + stroke_path(f"M{_n(cx - d * r * .45)},{_n(cy - r * 1.2)} Q{_n(cx - d * r * .8)},{_n(cy - r * 2.2)} "
                              f"{_n(cx - d * r * 1.8)},{_n(cy - r * 2.5)}", kit.shade(feather), .7))
    return hat


def hair_fall(hair, fd, length=2.6, stream=0.0):
    """A young woman's long hair falling from the back of her head (the side away from the face,
    fd the way the face looks) down past her shoulder blades, in a marks callable; stream > 0
    blows it out sideways in a wind. Drawn over the clothes and under the head."""
    def m(j):
        n, h = j['neck'], j['h']
        b = -fd

        def P(u, v):                  # u: behind the head, v: down from the neck, head units
            return (n[0] + b * (u + stream * max(0.0, v + .6) * .55) * h, n[1] + v * h)
        outline = [P(-.1, -1.25), P(.75, -1.05), P(1.05, -.3), P(1.0, length * .45), P(.9, length * .8),
                   P(.7, length), P(.5, length - .3), P(.3, length + .05), P(.1, length * .7), P(.05, .2)]
        out = path(kit.smooth(outline), hair, BLACK, .9)
        for u0, u1 in ((.55, .6), (.35, .35)):
            a, c = P(u0, -.2), P(u1, length * .8)
            out += stroke_path(f"M{_n(a[0])},{_n(a[1])} Q{_n((a[0] + c[0]) / 2 + b * .12 * h)},{_n((a[1] + c[1]) / 2)} "
                               f"{_n(c[0])},{_n(c[1])}", kit.shade(hair) if hair != BLACK else DARK_GREY, .8)
        return out
    return m


def page_figure(cx, tunic, hair, cap, feather, hand1, hand2, grip1='open', grip2='open', held1='', held2='',
                view='front', facing=1, face='three', face_dir=None, gaze=(0, 0), pose='stand',
                marks='', legs=None, expression='calm', hair_len=2.6, hair_stream=0.0, clothes='gown', **more):
    """A young woman standing, her long hair falling down her back, in a long tunic to the
    ankle (so that she cannot be taken for a boy in hose) and a feathered cap; clothes='tunic'
    gives a girl's skirt flaring below the knee, for a stride that must show."""
    fd = face_dir if face_dir is not None else facing
    fall = hair_fall(hair, fd, hair_len, hair_stream)
    both = (lambda j: fall(j) + (marks(j) if callable(marks) else marks))
    return soft_figure(cx, GROUND, 172, pose, view, facing, build='woman', clothes=clothes, color=tunic, **more,
                      trim=GOLD, hair=hair, hair_style='long', face=face, face_dir=face_dir, gaze=gaze,
                      expression=expression, hand1=hand1, hand2=hand2, grip1=grip1, grip2=grip2,
                      held1=held1, held2=held2, hat=page_cap(cap, feather), marks=both,
                      legs=legs or SKIN, shoes=BROWN, belt=GOLD)


def staff_at(length, angle_off=0.0, leaves=True, color=BROWN, w=4.0, up=0.7):
    """A held callable: a staff through the grip, `up` of its length above the hand."""
    def held(x, y, angle):
        a = math.radians(-90 + angle_off)
        dx, dy = math.cos(a), math.sin(a)
        top = (x + dx * length * up, y + dy * length * up)
        bot = (x - dx * length * (1 - up), y - dy * length * (1 - up))
        out = limb([bot, top], w, color)
        if leaves:
            for t, side in ((.72, 1), (.84, -1), (.95, 1)):
                px, py = bot[0] + (top[0] - bot[0]) * t, bot[1] + (top[1] - bot[1]) * t
                out += leaf(px, py, 7, -90 + angle_off + side * 50, LIGHT_GREEN)
        return out
    return held


def sword_at(length=70, angle_off=0.0, up=True):
    """A held callable: a sword whose grip is in the hand, the blade up (or along angle_off)."""
    def held(x, y, angle):
        s = length / 78.0
        a = angle_off if up else angle + 90
        rad = math.radians(a - 90)
        cx, cy = x + math.cos(rad) * length * .33, y + math.sin(rad) * length * .33
        return emblems.sword(cx, cy, s, a)
    return held


# ---------------------------------------------------------------------------------------------
# The sixteen cards
# ---------------------------------------------------------------------------------------------

def dunes():
    return (path(f"M{X0},{200} Q40,188 70,198 Q110,184 140,196 Q160,190 {X1},{194} L{X1},{Y1} L{X0},{Y1} Z", GOLD)
            + path(f"M{X0},{234} Q60,224 100,232 Q140,240 {X1},{228} L{X1},{Y1} L{X0},{Y1} Z", BROWN))


def king_batons(look):
    def deco(x, y, size):
        return lion_head(x, y + 8, 7) if size == 'big' else lion_head(x, y + 2, 6)
    panel = (salamander(CX - 22, 94, 1.1, RED, -90) + salamander(CX + 22, 94, 1.1, RED, -90))
    throne = (throne_front(CX, look, 52, GROUND - 52, deco, turn=-1) + panel
              + lion_head(CX - 42, 44, 6) + lion_head(CX + 42, 44, 6))
    # the budding staff planted out wide on the ground, his arm reaching out to grip it high, the
    # other hand braced on his knee, leaning a little towards the staff and looking the other
    # way, a man about to rise and carry the rest along
    fig = king_figure(CX, look, look['robe'], look['hair'], ('S', -1.1, .75), ('S', .5, 2.05),
                      grip1='grip', grip2='open', held1=staff_at(142, -4, True, BROWN, 5, .44), face='three',
                      face_dir=1, gaze=(.8, 0), lean=-5)
    return minors.land_batons() + throne + fig.svg


def queen_throne_front(cx, look, top, seat_y, deco):
    """A queen's high-backed chair seen face on: a tall rounded back, arms with carved ends and
    four legs on the ground (no wheels: those are the kings')."""
    seat = look['seat']
    inner = look.get('seat_inner', kit.shade(seat))
    out = [path(f"M{cx - 34},{seat_y} L{cx - 34},{top + 20} Q{cx - 34},{top} {cx},{top - 6} Q{cx + 34},{top} {cx + 34},{top + 20} "
                f"L{cx + 34},{seat_y} Z", seat, BLACK, SW),
           path(f"M{cx - 26},{seat_y} L{cx - 26},{top + 24} Q{cx - 26},{top + 8} {cx},{top + 3} Q{cx + 26},{top + 8} "
                f"{cx + 26},{top + 24} L{cx + 26},{seat_y} Z", inner, BLACK, 1),
           rect(cx - 44, seat_y - 30, 12, 34, seat), rect(cx + 32, seat_y - 30, 12, 34, seat),
           rect(cx - 42, seat_y, 84, 10, seat),
           rect(cx - 40, seat_y + 10, 8, GROUND - seat_y - 10, seat), rect(cx + 32, seat_y + 10, 8, GROUND - seat_y - 10, seat)]
    out.append(deco(cx, top - 6))
    out.append(deco(cx - 38, seat_y - 34))
    out.append(deco(cx + 38, seat_y - 34))
    return "".join(out)


def queen_batons(look):
    # face on, knees apart under the green gown, the flowering wand planted upright in one hand
    # beside her knee and the sunflower raised in the other, elbow bent; the black cat sits
    # between her feet looking out
    def deco(x, y):
        return lion_head(x, y, 6)
    gown = GREEN

    def flowering_wand(x, y, a):
        # the staff in leaf, and in flower at its head: white blossoms with gold hearts
        top = y - 118 * .7
        out = staff_at(118, 0, True, BROWN, 4.5, .7)(x, y, a)
        for dx, dy in ((0, -3), (-6, 6), (6, 10), (-5, 20)):
            out += flower(x + dx, top + dy, 4.2, WHITE, YELLOW)
        return out
    sun_f = (lambda x, y, a: line(x, y + 6, x + 1, y - 30, GREEN, 2.4) + leaf(x + 1, y - 10, 9, -20, GREEN)
             + leaf(x + 1, y - 18, 8, -160, GREEN) + sunflower(x + 1, y - 36, 8.5))
    fig = soft_figure(CX, GROUND - 2, 160, 'sit', 'front', build='woman', clothes='gown', color=gown, trim=GOLD,
                      hair=look['hair'], hair_style='long', face='three', face_dir=1, gaze=(.6, 0),
                      seat=GROUND - 58, hand1=('S', -.35, 2.3), grip1='grip', held1=flowering_wand,
                      hand2=('S', .95, .55), grip2='grip', held2=sun_f, shoes=BROWN, belt=GOLD,
                      hat=lambda hc, r, d: crown(hc[0], hc[1] - r * .7, r * 1.8, 'queen'))
    scene = (minors.land_batons() + queen_throne_front(CX, look, 46, GROUND - 58, deco)
             + fig.svg + black_cat(CX + 4, GROUND + 4, 1.35, 1))
    return scene


def salamander_marks(j):
    """One big yellow salamander on the knight's red tunic, black-rimmed, climbing his chest head up,
    its four legs splayed and its tail curled below, where neither arm nor rein crosses it: one
    lizard reads at this size, two smaller ones ran together into a knot."""
    d, T = j['d'], j['T']
    a = T(.4, -.6)
    return salamander(a[0], a[1], 1.0, YELLOW, -90 + d * 10)


def knight_batons(look):
    # the horse rears up on its hind legs, forelegs folded high; he sits it leaning into the rear,
    # the reins in one fist and the leafing staff held straight up in the other like a banner pole
    r = soft_ride(154, 1, clothes='tunic', color=RED, sleeves=RED, legs=GREY, shoes=DARK_GREY, stirrup=2.5,
                   hair=look['hair'], hat=crowned_helmet(GREY, GOLD, crown_k=1.6), marks=salamander_marks, lean=2,
                   hand2=('S', -1.5, -.6), grip2='grip', held2=staff_at(112, -6, True, BROWN, 5, .5),
                   hand1=lambda seat, rein: (rein[0] - 10, rein[1] + 8), grip1='fist', expression='shout',
                   face='profile')
    hs = horse.horse(CX + 1, GROUND + 4, 'rear', 1, 1.27, BROWN, BLACK, saddle=GOLD, trim=RED, rider=r)
    dust = "".join(emblems.cloud(x, y, k, 0, GOLD, BROWN) for x, y, k in ((28, 250, .5), (104, 252, .42)))
    lines = wind_lines([(14, 150, 18), (18, 172, 14), (150, 200, 18), (150, 120, 18)])
    sand = (path(f"M{X0},{204} Q40,194 70,202 Q110,190 140,200 Q160,194 {X1},{198} L{X1},{Y1} L{X0},{Y1} Z", GOLD)
            + path(f"M{X0},{226} Q60,218 100,224 Q140,230 {X1},{220} L{X1},{Y1} L{X0},{Y1} Z", GOLD)
            + "".join(stroke_path(f"M{x},{y} q8,-3 16,0", BROWN, 1.2) for x, y in ((20, 240), (70, 256), (130, 244), (150, 258))))
    scene = (sand + pyramid(30, 200, 22, 30) + pyramid(152, 196, 26, 40) + pyramid(124, 198, 13, 18)
             + dust + lines + hs.svg)
    return scene


def page_batons(look):
    def budding_staff(x, y, a):
        # the tall staff, its green shoots sprouting at and just above her eyes, where she looks
        out = staff_at(184, 0, False, BROWN, 5.5, .5)(x, y, a)
        for dy, side, size in ((-30, -1, 14), (-40, 1, 15), (-50, -1, 15), (-60, 1, 14), (-70, -1, 12), (-82, 1, 10)):
            out += leaf(x, y + dy, size, -90 + side * 55, LIGHT_GREEN)
        return out
    # she holds the staff out at arm's length, its new shoots level with her eyes and above, and
    # lifts her face to look up at them
    fig = page_figure(CX - 10, RED, look['hair'], GOLD, RED, ('S', 1.3, 1.6), ('S', 1.6, .75), 'grip', 'grip',
                      held2=budding_staff, face='profile', face_dir=1, gaze=(1, -.8), head_tilt=14, legs=YELLOW)
    # the desert runs far back: a ridge of dunes and three small pyramids on the skyline
    far = (path(f"M{X0},{196} Q30,182 60,190 Q100,178 130,188 Q150,182 {X1},{186} L{X1},{204} L{X0},{204} Z", GOLD)
           + pyramid(40, 190, 9, 12) + pyramid(58, 190, 6, 8) + pyramid(142, 186, 11, 15))
    return far + dunes() + fig.svg


def king_cups(look):
    def deco(x, y, size):
        return (fish(x, y + 6, 1.0, 1, LIGHT_BLUE) if size == 'big' else circle(x, y, 4.5, LIGHT_CYAN))
    scene = [rect(X0, Y0, SCENE_W, SCENE_H, LIGHT_CYAN, None), restless_sea(150)]
    # the throne stands on a block of stone out in the sea, waves running all round it
    scene.append(poly([(CX - 52, GROUND - 4), (CX + 52, GROUND - 4), (CX + 56, GROUND + 1), (CX - 56, GROUND + 1)],
                      GREY, BLACK, 1))
    scene.append(rect(CX - 56, GROUND + 1, 112, 10, DARK_GREY))
    scene.append(throne_front(CX, dict(look, seat=WHITE, seat_inner=GREY, wheel=GREY), 60, GROUND - 52, deco, back='round',
                              turn=1))
    cupf = (lambda x, y, a: emblems.cup(x, y - 12, .75))
    sceptre = (lambda x, y, a: limb([(x - 12, y + 8), (x + 14, y - 10)], 3, GOLD) + circle(x + 16, y - 11, 4, GOLD))
    # the cup raised high towards the leaping fish, his eyes on it; the short sceptre laid
    # across his lap in the other hand
    fig = king_figure(CX, look, look['robe'], look['hair'], ('S', -.95, -.35), ('S', -.2, 2.0), 'grip', 'grip',
                      held1=cupf, held2=sceptre, mantle=WHITE, face='three', face_dir=-1, gaze=(-.6, -.6),
                      lean=4)
    scene.append(fig.svg)
    # the near waves break over the foot of the block and roll on past it, foam thrown up at its corners
    d = f"M{X0},{GROUND + 5}"
    for i in range(8):
        d += f" q{_n(SCENE_W / 32)},-5 {_n(SCENE_W / 16)},0 q{_n(SCENE_W / 32)},3 {_n(SCENE_W / 16)},0"
    d += f" L{X1},{Y1} L{X0},{Y1} Z"
    scene.append(path(d, CYAN, BLACK, 1))
    for xx, yy in ((16, 258), (44, 256), (76, 259), (108, 256), (140, 258), (160, 255)):
        scene.append(stroke_path(f"M{xx},{yy} q5,-6 10,0 q-3,-1 -4,2", LIGHT_CYAN, 1.4))
    for sx in (-1, 1):
        x0 = CX + sx * 56
        scene.append(stroke_path(f"M{_n(x0)},{GROUND + 5} q{sx * 4},-10 {sx * 10},-8 M{_n(x0)},{GROUND + 4} q{sx * 2},-13 {sx * 5},-14",
                                 WHITE, 1.6))
    scene.append(stroke_path("M16,186 Q22,150 36,150", WHITE, 1.4))
    scene.append(fish(30, 142, 1.5, 1, LIGHT_BLUE, -50))
    scene.append(stroke_path("M14,190 q4,-6 8,0 q4,-6 8,0", WHITE, 1.6))
    scene.append(ship(158, 160, 1.0))
    return "".join(scene)


def shell_throne(bx, look, seat_y, deco, facing=1):
    """A low stone seat seen from the side, its back a tall scalloped shell carved with a
    cherub's head, so that the Queen of Cups' throne is not the other queens' chair. bx: where
    the back stands."""
    f = facing
    stone, dark = WHITE, GREY
    top = seat_y - 86
    # the shell: ribs fanning up from a point at the seat, their ends scalloped
    ribs = 7
    c = (bx + f * 4, seat_y + 2)
    ang = [math.radians(195 + 150 * i / (2 * ribs)) for i in range(2 * ribs + 1)]
    pts = [(c[0] + 26 * (1.0 if i % 2 == 0 else .88) * math.cos(a), c[1] + 84 * (1.0 if i % 2 == 0 else .9) * math.sin(a))
           for i, a in enumerate(ang)]
    out = [poly([c] + pts, stone, BLACK, SW)]
    for i in range(1, 2 * ribs, 2):
        p = pts[i]
        out.append(line(c[0], c[1] - 6, c[0] + (p[0] - c[0]) * .96, c[1] + (p[1] - c[1]) * .96, dark, 1))
    out.append(rect(min(bx, bx + f * 58), seat_y, 58, 12, stone))
    out.append(rect(min(bx, bx + f * 58) + 4, seat_y + 12, 50, GROUND - seat_y - 12, dark))
    out.append(deco(bx + f * 4, top + 2))
    return "".join(out)


def queen_cups(look):
    # seated on a low shell-backed stone seat at the water's edge, she holds the covered chalice
    # in both hands on her knee and bends her head over it, her eyes on it
    def deco(x, y):
        return (wing(x - 2, y, 9, 7, WHITE, -1, GREY) + wing(x + 2, y, 9, 7, WHITE, 1, GREY)
                + head(x, y, 3.5, YELLOW, "curly", eyes=False, mouth=False))
    gown = look['queen'][1]

    def chalice(x, y, a):
        # the covered cup, its handles two angels: a child's face with golden curls and a white
        # wing spread out from the bowl on each side, and a third angel on the lid
        cx = x + 2
        out = emblems.cup(cx, y - 14, 1.2)
        out += path(f"M{_n(cx - 15)},{_n(y - 33)} Q{_n(cx)},{_n(y - 50)} {_n(cx + 15)},{_n(y - 33)} Z", GOLD, BLACK, 1)
        for f in (-1, 1):
            hx, hy = cx + f * 18, y - 26
            out += wing(hx + f * 2, hy + 1, 13, 9, WHITE, f, GREY)
            out += head(hx, hy, 4.0, YELLOW, "curly", skin=GOLD, eyes=True, mouth=True)
        out += wing(cx - 2, y - 44, 9, 6, WHITE, -1, GREY) + wing(cx + 2, y - 44, 9, 6, WHITE, 1, GREY)
        out += head(cx, y - 45, 3.4, YELLOW, "curly", skin=GOLD, eyes=True, mouth=False)
        return out
    seat_y = GROUND - 56
    fig = soft_figure(CX - 14, GROUND, 168, 'sit', 'side', 1, build='woman', clothes='gown', color=gown,
                      trim=look['trim'], hair=look['hair'], hair_style='long', face='profile', gaze=(1, 1),
                      head_tilt=-22, lean=10, seat=seat_y, hand1=('S', 1.45, 1.25), hand2=('S', 1.25, 1.5),
                      grip1='grip', grip2='grip', held2=chalice, shoes=BROWN,
                      hat=lambda hc, r, d: crown(hc[0] - d * r * .1, hc[1] - r * .7, r * 1.8, 'queen'))
    # the sea runs out to a far headland; the shore she sits on comes from the far left down to
    # the front, and the water laps in over it at her feet
    hz = 184
    land = (rect(X0, hz, SCENE_W, Y1 - hz, CYAN, None)
            + path(f"M{X1},{hz} L{X1},{hz - 9} Q150,{hz - 14} 130,{hz - 6} Q118,{hz - 3} 110,{hz} Z", GREY, BLACK, 1)
            + line(X0, hz, X1, hz, BLACK, 1.2) + receding_waves(hz, 244)
            + path(f"M{X0},{Y1} L{X0},{hz + 8} Q24,{hz + 12} 50,{hz + 26} Q80,{hz + 44} 96,{hz + 62} Q108,{hz + 72} 130,{Y1} Z",
                   WHITE, BLACK, 1.2)
            + stroke_path(f"M{X0 + 2},{hz + 11} Q24,{hz + 15} 50,{hz + 29} Q80,{hz + 47} 96,{hz + 65}", LIGHT_CYAN, 1.6))
    # the stone seat stands on the shore: its shadow under it, and pebbles of the beach round it
    shore_stones = (ellipse(CX - 30, GROUND + 1, 32, 4, GREY)
                    + "".join(ellipse(x, y, r * 1.4, r, GREY, BLACK, .9) for x, y, r in (
                        (16, 214, 2.2), (34, 226, 2.6), (14, 240, 3.2), (40, 252, 3.0), (22, 258, 3.6),
                        (116, 256, 2.8), (50, 238, 2.0), (106, 260, 2.2))))
    scene = (land + emblems.cloud(44, 52, .8) + emblems.cloud(140, 70, .65) + bird(120, 40, 1.2)
             + shore_stones + shell_throne(CX - 14 - 24, look, seat_y + 4, deco) + fig.svg)
    scene += "".join(stroke_path(f"M{x},{y} q5,-5 10,0 q5,-5 10,0", WHITE, 1.6) for x, y in ((CX + 30, 252), (CX + 50, 246)))
    return scene


def winged_heels(j, h):
    """A golden wing at the heel of the near boot, spread back and up, so that it shows on the white horse."""
    a = j['an2']
    hx, hy = a[0] - h * .2, a[1] + h * .1
    out = []
    for ang, ln in ((58, 1.4), (36, 1.75), (14, 1.5)):     # three feathers fanning back and up
        r = math.radians(ang)
        cx, cy = hx - math.cos(r) * ln * h * .5, hy - math.sin(r) * ln * h * .5
        out.append(ellipse(cx, cy, ln * h * .5, h * .26, YELLOW, BLACK, .9, ang))
    return "".join(out)


def knight_cups(look):
    cupf = (lambda x, y, a: emblems.cup(x + 2, y - 13, .72))
    r = soft_ride(112, 1, clothes='tunic', color=BLUE, sleeves=GREY, legs=GREY, shoes=DARK_GREY, stirrup=2.7,
                   hair=look['hair'], hat=crowned_helmet(GREY, None, wings=True), face='profile',
                   hand2=('S', 2.1, -.2), grip2='palm_up', held2=cupf, reins=False,
                   hand1=lambda seat, rein: (rein[0] - 14, rein[1] + 6), grip1='fist',
                   marks=lambda j: circle(j['chest'][0], j['chest'][1], 3, RED, BLACK, .6)
                   + circle(j['waist'][0] + 2, j['waist'][1] + 8, 3, RED, BLACK, .6),
                   extra=winged_heels, gaze=(1, 0))
    # a slow walk, the horse's head low on a loose rein; he sits upright and holds the cup out
    hs = horse.horse(CX - 11, GROUND + 2, 'amble', 1, 1.06, WHITE, GREY, saddle=BLUE, trim=WHITE, rider=r, head_up=-4, nod=16)
    # he rides along the beach of the same open sea as the Page's, curving away behind him
    return (open_sea(flip=True) + emblems.cloud(40, 60, .9) + emblems.cloud(150, 90, .7) + hs.svg)


def page_cups(look):
    marks = (lambda j: "".join(flower(j['chest'][0] + u * j['h'], j['chest'][1] + v * j['h'], 3.4, RED, YELLOW)
                               for u, v in ((-.5, -.3), (.45, .2), (-.2, 1.3), (.5, 1.9), (-.6, 2.3))))
    cupf = (lambda x, y, a: fish(x + 4, y - 30, 1.2, -1, LIGHT_BLUE, 50) + emblems.cup(x, y - 14, .85))
    # the free hand set on her hip, the elbow out, so it is a hand at rest and not a hanging blob
    fig = page_figure(CX - 12, LIGHT_BLUE, look['hair'], BLUE, WHITE, ('S', -.3, 1.7), ('S', 1.8, .6), 'open', 'palm_up',
                      held2=cupf, face='profile', face_dir=1, gaze=(1, .5), head_tilt=-10, marks=marks, legs=BLUE)
    return open_sea() + fig.svg


def receding_waves(hz, bottom):
    """Rows of waves from just under the horizon hz down to bottom: short, thin, pale and dense
    far off, longer, darker and spaced out nearer."""
    out = []
    y, k = hz + 5, 0
    while y < bottom:
        t = (y - hz) / 60.0
        w, gap = 3 + 7 * t, 12 + 22 * t
        x = X0 + 4 + (k % 2) * gap / 2
        while x + 2 * w < X1:
            out.append(stroke_path(f"M{_n(x)},{_n(y)} q{_n(w / 2)},{_n(-w / 2)} {_n(w)},0 q{_n(w / 2)},{_n(-w / 2)} {_n(w)},0",
                                   BLUE if t > .3 else LIGHT_BLUE, .8 + .8 * t))
            x += gap + 2 * w
        y += 3 + 9 * t
        k += 1
    return "".join(out)


def open_sea(flip=False):
    """The Page of Cups' sea running far out: a pale headland on the horizon, the waves smaller
    and closer together the farther off they are, and a sandy shore curving away into the
    distance, so that the sea lies in depth behind her instead of as a band (flip: the beach
    curving away to the left instead)."""
    hz = 176
    out = [rect(X0, hz, SCENE_W, Y1 - hz, CYAN, None),
           path(f"M{X0},{hz} L{X0},{hz - 12} Q14,{hz - 20} 30,{hz - 14} Q44,{hz - 10} 58,{hz} Z", GREY, BLACK, 1),
           path(f"M{X1},{hz} L{X1},{hz - 6} Q150,{hz - 9} 132,{hz} Z", GREY, BLACK, 1),
           line(X0, hz, X1, hz, BLACK, 1.2)]
    out.append(receding_waves(hz, 236))
    # the shore: a beach widening towards us from far off on the right, surf along its edge
    out.append(path(f"M{X0},{Y1} L{X0},{238} Q60,230 110,214 Q140,204 {X1},{198} L{X1},{Y1} Z", WHITE, BLACK, 1.2))
    out.append(stroke_path(f"M{X0 + 6},{241} Q60,233 110,217 Q140,207 {X1 - 2},{201}", LIGHT_CYAN, 1.6))
    out.append(path(f"M{X0},{Y1} L{X0},{252} Q70,246 120,232 Q150,224 {X1},{220} L{X1},{Y1} Z", YELLOW, None))
    for x, y, w in ((34, 258, 12), (88, 252, 14), (140, 240, 10), (158, 232, 6)):
        out.append(line(x, y, x + w, y, GOLD, 1.2))
    svg = "".join(out)
    if flip:
        svg = f'<g transform="translate({_n(X0 + X1)} 0) scale(-1 1)">{svg}</g>'
    return svg


def king_swords(look):
    def deco(x, y, size):
        return (butterfly(x, y + 6, 1.8) if size == 'big' else butterfly(x, y, 1.2))
    panel = (butterfly(CX, 80, 1.3) + moon(CX - 22, 98, 7.5, YELLOW, DARK_GREY, -1)
             + moon(CX + 22, 98, 7.5, YELLOW, DARK_GREY, 1))
    clouds = emblems.cloud(30, 52, 1.0) + emblems.cloud(154, 70, .9) + emblems.cloud(150, 150, .7)
    # the sword held upright by his right knee, its blade rising past his shoulder; the other
    # hand laid on the arm of the throne, the elbow out; he looks straight out, judging
    fig = king_figure(CX, look, look['robe'], look['hair'], ('S', -.75, 1.7), ('S', .45, 1.85), 'open', 'grip',
                      held2=sword_at(100, 0), mantle=look['trim'], gaze=(0, 0))
    return (minors.land_swords() + clouds + throne_front(CX, look, 50, GROUND - 52, deco, back='gable') + panel + fig.svg)


def queen_swords(look):
    def deco(x, y):
        return butterfly(x, y, 1.3)
    gown = look['queen'][0]
    # she faces left, in profile: the sword upright in her near hand, its pommel on her knee; the
    # free hand raised before her face, palm out, elbow bent; the lone bird high over her
    # the free hand raised before her face, the forearm clear of the head; the high throne dark
    # stone carved with butterflies, so that her white gown and the grey far sleeve stand off it
    fig = queen_figure(CX + 12, look, gown, look['hair'], ('S', 2.2, -1.05), ('S', .6, 1.45), 'raised', 'grip',
                       held2=sword_at(80, 0), face='profile', gaze=(1, -.2), seat_y=GROUND - 62, facing=-1)
    dark = dict(look, seat=DARK_GREY)
    bx, sy = CX + 12 + QBACK, GROUND - 62 + QSEAT
    # the chair's back a broad slab seen edge-on and a little from the side: its side face, its
    # carved front edge, the top with a butterfly; the seat block deep under her, its arm rest
    back = (poly([(bx - 12, 40), (bx + 10, 32), (bx + 10, GROUND), (bx - 12, GROUND)], DARK_GREY, BLACK, 1)
            + rect(bx - 12, 40, 6, GROUND - 40, GREY)
            + "".join(butterfly(bx + 2, y, 1.1) for y in (70, 110, 150)))
    seat = (rect(bx - 62, sy, 50, 14, DARK_GREY) + rect(bx - 62, sy, 50, 3, GREY)
            + rect(bx - 60, sy + 14, 8, GROUND - sy - 14, DARK_GREY) + rect(bx - 22, sy + 14, 8, GROUND - sy - 14, DARK_GREY)
            + rect(bx - 30, sy - 26, 20, 6, DARK_GREY) + rect(bx - 30, sy - 26, 20, 2, GREY)
            + rect(bx - 16, sy - 20, 5, 20, DARK_GREY))
    # the near arm of the throne runs forward past her hip, so that she sits in the chair, not before it
    arm = (rect(bx - 30, sy - 22, 20, 6, DARK_GREY) + rect(bx - 30, sy - 22, 20, 2, GREY)
           + poly([(bx - 30, sy - 16), (bx - 25, sy - 16), (bx - 25, sy), (bx - 30, sy)], DARK_GREY, BLACK, 1)
           + circle(bx - 30, sy - 19, 3.5, GREY))
    scene = (minors.land_swords() + emblems.cloud(40, 180, 1.0) + back + seat
             + deco(bx, 24) + fig.svg + arm + bird(48, 46, 1.7))
    return scene


def knight_swords(look):
    # head lowered and thrust forward into the charge, the sword raised on an arm bent at the elbow
    # (a straight arm read as a rigid bar), riding into the wind flat out on a white horse that
    # stands out against the dark mountains
    r = soft_ride(130, 1, clothes='tunic', color=look['robe'], sleeves=GREY, legs=GREY, shoes=DARK_GREY, stirrup=2.4,
                   hair=look['hair'], hat=crowned_helmet(GREY, RED, crown_fill=YELLOW), lean=24, head_tilt=-55,
                   expression='shout', hand2=('S', 1.3, -1.75), grip2='grip', held2=sword_at(70, 20), reins=False,
                   hand1=lambda seat, rein: (seat[0] + 24, seat[1] - 4), grip1='fist')
    # the far legs a shade of the white coat, rimmed black against the grey ground
    # the mane white and blown back, so that it stands apart from his grey armour
    hs = horse.horse(CX - 9, GROUND + 2, 'charge', 1, .92, WHITE, WHITE, far=GREY, saddle=RED, trim=GOLD,
                     rider=r, head_up=0)
    # the wind he rides into tears at three trees on the shoulder of the ridge behind, all bent
    # one way, high enough to stand clear of the horse
    ridge = path(f"M{X0},{200} L{X0},{150} Q30,140 58,146 Q90,152 120,196 Z", DARK_GREY)
    trees = torn_tree(30, 150, 28, -1) + torn_tree(58, 146, 58, -1) + torn_tree(86, 154, 30, -1)
    scene = (minors.land_swords() + ridge + trees
             + wind_lines([(110, 36, 30), (140, 60, 24), (20, 100, 20), (150, 120, 20), (120, 84, 20)])
             + hs.svg
             + "".join(leaf(x, y, 5, a, GREEN) for x, y, a in ((100, 120, 200), (120, 140, 170), (60, 80, 190),
                                                              (150, 96, 185), (130, 30, 160))))
    return scene


def page_swords(look):
    # rough ground in depth: boulders small and high far off, big and low in front
    rocks = "".join(poly([(x - w, y), (x - w * .4, y - h), (x + w * .6, y - h * .8), (x + w, y)], DARK_GREY, BLACK, 1)
                    + line(x - w * .3, y - h * .7, x + w * .2, y - 1, GREY, .9)
                    for x, y, w, h in ((20, 244, 5, 4), (66, 243, 4, 3), (140, 244, 6, 4), (112, 247, 8, 6),
                                       (28, 256, 12, 10), (152, 258, 15, 13)))
    # a far range, pale and cool, above the near dark one
    far = (path(f"M{X0},{214} L{X0},{196} L20,184 L34,194 L52,176 L72,196 L96,180 L118,196 L138,178 L156,192 "
                f"L{X1},{186} L{X1},{214} Z", GREY, BLACK, 1)
           + path("M48,180 L52,176 L57,181 L52,179 Z M134,182 L138,178 L143,183 L138,181 Z", WHITE))

    def both_hands_sword(x, y, a):
        return emblems.sword(x + 3, y - 12, .8, 14)
    # she strides to the right, leaning into it, the weight on the upright front leg and the other leg stretched
    # straight out behind (a bent back knee read as a lunge to the left); both hands raise the sword up and ahead
    # of her, clear of her face, which turns back over her shoulder against her stride, in full profile and
    # tipped up at the birds; her hair hangs down her back (streamed out to the right it read as her running
    # left); yellow hose, both legs clear of the grey rock
    fig = page_figure(CX + 6, look['robe'], BROWN, BLUE, YELLOW, ('S', 1.55, -1.75), ('S', 1.3, -1.5), 'grip', 'grip',
                      held1=both_hands_sword, view='side', facing=1, pose='walk', face='profile', face_dir=-1,
                      gaze=(-1, -.4), legs=YELLOW, foot1=('S', -3.3, 3.35), foot2=('S', 1.1, 3.45), lean=16, head_tilt=10,
                      hair_stream=.3, hair_len=1.3, clothes='tunic')
    # the back foot pushes off: the kit's flat shoe cut away and a brown shoe up on its toe drawn
    # instead, the heel high with ground under it, so the stride plainly goes to the right
    h = fig.h
    ax, ay = fig.j['an1']
    box = f"M{_n(ax - .6 * h)},{_n(ay - .05 * h)} h{_n(1.5 * h)} v{_n(1.2 * h)} h{_n(-1.5 * h)} Z"
    ball = ax + .5 * h
    toe_shoe = (ellipse(ball + .12 * h, GROUND + .06 * h, .3 * h, .07 * h, DARK_GREY, None)
                + path(kit.smooth([(ax - .2 * h, ay - .15 * h), (ax - .3 * h, ay + .1 * h), (ax - .12 * h, ay + .26 * h),
                                   (ball - .06 * h, GROUND - .1 * h), (ball + .04 * h, GROUND), (ball + .4 * h, GROUND - .01 * h),
                                   (ball + .36 * h, GROUND - .17 * h), (ball - .02 * h, GROUND - .3 * h), (ax + .3 * h, ay + .08 * h), (ax + .2 * h, ay - .15 * h)]),
                       BROWN, BLACK, 1))
    fig_svg = (f'<clipPath id="pushoff"><path clip-rule="evenodd" d="M0,0 H182 V300 H0 Z {box}"/></clipPath>'
               f'<g clip-path="url(#pushoff)">{fig.svg}</g>' + toe_shoe)
    # the birds she looks back at scatter up round her, big ones near her, small ones further off
    birds = (bird(62, 72, 2.5) + bird(38, 102, 2.1) + bird(30, 52, 1.7) + bird(24, 138, 1.5) + bird(76, 44, 1.3)
             + bird(14, 78, 1.1) + bird(72, 120, 1.5) + bird(150, 40, 1.3) + bird(132, 20, 1.0) + bird(164, 110, 1.1))
    return far + minors.land_swords() + rocks + wind_lines([(124, 110, 30), (20, 130, 22)]) + fig_svg + birds


def king_pentacles(look):
    def deco(x, y, size):
        return bull_head(x, y + 10, 9) if size == 'big' else bull_head(x, y, 6)

    def marks(j):
        c, h = j['chest'], j['h']
        # a vine trailing down the robe's front, four big bunches hanging from it, each with its leaf
        vine = [(c[0] - .55 * h, c[1] - .3 * h), (c[0] - .2 * h, c[1] + .3 * h), (c[0] + .35 * h, c[1] + .7 * h),
                (c[0] - .1 * h, c[1] + 1.1 * h), (c[0] - .4 * h, c[1] + 1.5 * h)]
        out = band_path("M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s" % tuple(_n(v) for v in (
            *vine[0], *vine[1], *vine[1], *vine[2], *vine[3], *vine[4])), 1.2, GREEN)
        # the bunches on his breast and sleeve, none on the lap, where the coin lies
        return out + "".join(grapes(c[0] + u * h, c[1] + v * h, 1.45) for u, v in ((.45, -.1), (.6, .95), (-.85, .45)))
    coin = (lambda x, y, a: emblems.pentacle(x + 4, y - 6, .95))
    sceptre = (lambda x, y, a: limb([(x, y + 18), (x, y - 26)], 3, GOLD) + circle(x, y - 28, 4, GOLD))
    # the golden coin resting on his knee under his hand, the sceptre planted on the footstool,
    # held low at his thigh so that the arm hangs easy from the shoulder instead of jutting out
    # hair and beard black, so that the face stands out between them and off the brown robe; the
    # head up, face on, the eyes clear of the crown's shadow
    fig = king_figure(CX, look, look['robe'], BLACK, ('S', .15, 2.3), ('S', .1, 2.5), 'grip', 'palm_up',
                      held1=sceptre, held2=coin, marks=marks, face='three', face_dir=1, gaze=(.3, .3),
                      head_tilt=0, lean=3)
    return (minors.land_pentacles() + castle(14, 226, 26, 52) + castle(146, 226, 24, 46)
            + throne_front(CX, look, 54, GROUND - 52, deco, turn=1) + fig.svg)


def arbour(cx, base, top, half, leaves=GREEN, wood=BROWN):
    """A wooden arbour: two posts and a round arch of brown timber, a climbing rose twined over it
    in dark, black-rimmed leaves and red blooms, so that it stands off a green garden and a light
    green sky."""
    arch = f"M{cx - half},{base} L{cx - half},{top + half * .9} Q{cx - half},{top} {cx},{top} Q{cx + half},{top} {cx + half},{top + half * .9} L{cx + half},{base}"
    out = [band_path(arch, 5, wood)]
    # the leaves and blooms along the timber, leaves alternating sides
    pts = []
    for i in range(25):
        t = i / 24
        # walk the arch: up the left post, over the top, down the right post
        ln_post = base - (top + half * .9)
        ln_arc = math.pi * half * .95
        total = 2 * ln_post + ln_arc
        d = t * total
        if d < ln_post:
            pts.append((cx - half, base - d, 0))
        elif d < ln_post + ln_arc:
            a = math.pi * (1 - (d - ln_post) / ln_arc)
            pts.append((cx + half * math.cos(a), top + half * .9 - half * .9 * math.sin(a), a))
        else:
            pts.append((cx + half, top + half * .9 + (d - ln_post - ln_arc), 0))
    for i, (x, y, a) in enumerate(pts):
        side = 1 if i % 2 else -1
        out.append(leaf(x, y, 10, (-90 + side * 60) if a == 0 else math.degrees(-a) + side * 60, leaves))
    for i, (x, y, a) in enumerate(pts):
        if i % 3 == 1:
            out.append(rose(x, y, 4.4))
    return "".join(out)


def garden_throne_side(bx, top, seat_y):
    """The Queen of Pentacles' seat, seen from the side: a carved wooden throne, its back
    rounded at the top and carved with roses and a goat's head, an arm ending in a scroll, so
    that it is not the Queen of Swords' stone chair."""
    wood, dark = BROWN, kit.shade(BROWN) if kit.shade(BROWN) != BROWN else DARK_GREY
    w = 14
    back = (f"M{bx - 2},{seat_y + 2} L{bx - 2},{top + w} Q{bx - 2},{top - 2} {bx + w / 2},{top - 4} "
            f"Q{bx + w + 2},{top - 2} {bx + w + 2},{top + w} L{bx + w + 2},{seat_y + 2} Z")
    out = [path(back, wood, BLACK, SW),
           path(f"M{bx + 2},{seat_y - 4} L{bx + 2},{top + w} Q{bx + 2},{top + 2} {bx + w / 2},{top + 1} "
                f"Q{bx + w - 2},{top + 2} {bx + w - 2},{top + w} L{bx + w - 2},{seat_y - 4} Z", None, GOLD, 1)]
    out.append(bull_head(bx + w / 2, top + 12, 5, GOLD))
    for k in range(4):
        out.append(rose(bx + w / 2, top + 30 + k * 18, 3.4))
    out.append(rect(bx, seat_y, 58, 11, wood))
    out.append(band_path(f"M{bx + w},{seat_y - 22} L{bx + 44},{seat_y - 22} Q{bx + 52},{seat_y - 22} {bx + 50},{seat_y - 14} "
                         f"Q{bx + 47},{seat_y - 9} {bx + 44},{seat_y - 13}", 4, wood))
    out.append(rect(bx + 42, seat_y - 20, 5, 20, wood))
    for lx in (bx + 1, bx + 48):
        out.append(rect(lx, seat_y + 11, 8, GROUND - seat_y - 11, wood))
        out.append(circle(lx + 4, GROUND - 2, 4.5, wood, BLACK, 1))
    return "".join(out)


def queen_pentacles(look):
    gown = look['queen'][0]
    # she cradles the big coin upright in her lap, standing on her thighs in her near hand's
    # palm, the far hand steadying its rim, and bows her head over it
    coin = (lambda x, y, a: emblems.pentacle(x + 4, y - 14, 1.05))
    fig = queen_figure(CX - 4, look, gown, look['hair'], ('S', 1.75, 1.2), ('S', 1.05, 2.0), 'open', 'palm_up',
                       held2=coin, face='three', face_dir=1, gaze=(.4, 1), seat_y=GROUND - 60, head_tilt=-16)
    flowers = "".join(flower(x, y, 4, c, YELLOW) for x, y, c in ((20, 236, RED), (160, 240, WHITE), (146, 230, RED),
                                                                  (30, 252, WHITE), (112, 256, RED)))
    scene = (minors.land_pentacles() + arbour(CX, GROUND - 12, 30, 62) + flowers
             + garden_throne_side(CX - 4 - QBACK, 74, GROUND - 60 + QSEAT)
             + fig.svg + rabbit(CX + 56, GROUND + 4, 1.1, -1))
    return scene


def knight_pentacles(look):
    coin = (lambda x, y, a: emblems.pentacle(x + 3, y - 8, .7))
    # he sits the standing horse, stooped a little, head and crowned helmet bowed low over the
    # coin he holds out before him; the heavy horse stands square, its head lowered, well inside the card
    # his sleeves of his brown tunic's cloth, so that the arm stands off the horse's grey mane;
    # the coin held low before his bowed face on a bent arm (held at arm's length the arm read as a
    # plank; held high it made him look up at it), clear of the horse's head, which hangs low and quiet
    r = soft_ride(120, 1, clothes='tunic', color=look['robe'], sleeves=look['robe'], legs=GREY, shoes=DARK_GREY,
                   hair=look['hair'], hat=crowned_helmet(GREY, GREEN, crown_k=1.4), face='profile', gaze=(1, .5),
                   head_tilt=-50, lean=10, stirrup=2.6,
                   hand2=('S', 2.2, .3), grip2='palm_up', held2=coin, reins=False,
                   hand1=lambda seat, rein: (rein[0] - 18, rein[1] + 2), grip1='fist')
    hs = horse.horse(CX - 16, GROUND + 6, 'stand', 1, 1.06, BLACK, DARK_GREY, far=BLACK, hooves=DARK_GREY,
                     outline=DARK_GREY, saddle=RED, trim=GOLD, rider=r, head_up=-30)
    # the fields climb to a high horizon of wooded hills, so that the land fills the card
    far = (path(f"M{X0},{104} L{X0},{84} Q30,70 62,80 Q96,64 130,78 Q156,70 {X1},{80} L{X1},{104} Z", GREEN)
           + "".join(tree(x, 92, h, GREEN, BROWN) for x, h in ((26, 20), (58, 16), (112, 24), (150, 18), (166, 14))))
    return (far + ploughed_fields(98, 228)
            + path(f"M{X0},{226} Q50,220 91,224 Q130,228 {X1},{222} L{X1},{Y1} L{X0},{Y1} Z", LIGHT_GREEN)
            + hs.svg)


def page_pentacles(look):
    coin = (lambda x, y, a: emblems.pentacle(x + 3, y - 15, 1.0))
    # in profile, she holds the coin up before her eyes: standing on the open palm of her near
    # hand, the far hand's fingers at its rim behind, and gazes at it
    fig = page_figure(CX - 22, look['robe'], YELLOW, RED, GOLD, ('S', 1.62, -.72), ('S', 1.75, -.05), 'grip', 'palm_up',
                      held2=coin, view='side', facing=1, face='profile', face_dir=1, gaze=(1, 0), legs=GREEN)
    meadow = "".join(flower(x, y, 3.5, c, YELLOW) for x, y, c in ((30, 232, RED), (150, 236, WHITE), (120, 246, YELLOW),
                                                                   (60, 248, RED), (160, 254, RED)))
    # the meadow runs back to a far line of wooded hills under the light sky
    far = (path(f"M{X0},{226} L{X0},{150} Q34,134 70,146 Q104,130 138,144 Q158,138 {X1},{146} L{X1},{226} Z", GREEN)
           + path(f"M{X0},{226} L{X0},{186} Q40,174 80,184 Q120,176 {X1},{182} L{X1},{226} Z", LIGHT_GREEN)
           + "".join(tree(x, y, h, GREEN, BROWN) for x, y, h in ((24, 150, 18), (128, 146, 22), (160, 150, 16),
                                                               (50, 186, 26), (150, 186, 28))))
    return far + minors.land_pentacles() + meadow + fig.svg


CARDS = {
    ('batons', 'king'): king_batons, ('batons', 'queen'): queen_batons,
    ('batons', 'knight'): knight_batons, ('batons', 'page'): page_batons,
    ('cups', 'king'): king_cups, ('cups', 'queen'): queen_cups,
    ('cups', 'knight'): knight_cups, ('cups', 'page'): page_cups,
    ('swords', 'king'): king_swords, ('swords', 'queen'): queen_swords,
    ('swords', 'knight'): knight_swords, ('swords', 'page'): page_swords,
    ('pentacles', 'king'): king_pentacles, ('pentacles', 'queen'): queen_pentacles,
    ('pentacles', 'knight'): knight_pentacles, ('pentacles', 'page'): page_pentacles,
}


def court_card(suit, rank):
    look = minors.SUIT_LOOK[suit]
    return card_frame(CARDS[(suit, rank)](look), minors.court_plate(suit, rank), look['sky'])


def main():
    """Writes the sixteen court pictures alone (minors.py writes them too, with the rest)."""
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'data', 'pictures')
    os.makedirs(out_dir, exist_ok=True)
    for (suit, rank) in CARDS:
        name = f'card{minors.card_number(suit, rank)}.svg'
        with open(os.path.join(out_dir, name), 'w', encoding='ascii') as f:
            f.write(court_card(suit, rank))
    print(f'wrote {len(CARDS)} court pictures to {os.path.normpath(out_dir)}')


if __name__ == '__main__':
    main()
