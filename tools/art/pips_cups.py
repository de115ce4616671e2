# SPDX-License-Identifier: GPL-3.0-or-later
"""The scenes of the Ace to Ten of Cups (cards 41..50), drawn by minors.py through scene(n).

Every scene keeps the suit's look, a pale sky over a calm sea and a white shore, and shows
exactly as many golden cups as the card's rank, each one held, offered, spilled or shown as
the card's text tells.
"""

import math

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY, LIGHT_BLUE,
                   CYAN, LIGHT_CYAN, GREY, WHITE, SCENE_W)
from figures import (flesh, rect, circle, ellipse, poly, path, line, limb, band_path, flower, wing,
                     brick_wall, head, leaf, _n)
from emblems import cup, palm_hand, cloud as puff
import kit
from pip_figures import SKIN, X0, X1, Y1, CX, sitter, child_head, laurel, castle, house, bush_of_flowers


def land(sea_y=212, shore_y=244):
    """The suit's ground: the calm sea from sea_y, a white shore in front from shore_y."""
    waves = ''.join(f'<path d="M{x} {y} q4 -4 8 0 q4 -4 8 0" fill="none" stroke="{BLUE}" stroke-width="1.4"/>'
                    for k, y in enumerate(range(sea_y + 10, shore_y - 4, 10))
                    for x in range(18 + 18 * (k % 2), X1 - 12, 40))
    return (rect(X0, sea_y, SCENE_W, Y1 - sea_y, CYAN, None)
            + line(X0, sea_y, X1, sea_y, BLACK, 1.2) + waves
            + path(f"M{X0},{shore_y} Q50,{shore_y - 6} 91,{shore_y - 2} Q130,{shore_y + 2} {X1},{shore_y - 4} "
                   f"L{X1},{Y1} L{X0},{Y1} Z", WHITE))


def cup_on(x, base, scale=1.0, angle=0.0, jewel=RED):
    """A cup standing with its foot on the line base."""
    return cup(x, base - 17 * scale, scale, angle, jewel)


def cup_held(x, y, scale=1.0):
    """A cup whose stem is held at (x, y)."""
    return cup(x, y - 4 * scale, scale)


def spilled(x, base, scale, facing=1, liquid=BLUE):
    """A cup lying on its side on base, its drink running out of the mouth onto the ground."""
    mouth_x = x + facing * 17 * scale
    cy = base - 13 * scale
    pool_x = mouth_x + facing * 13 * scale
    return (cup(x, cy, scale, 90 * facing)
            + path(f"M{_n(mouth_x)},{_n(cy - 8 * scale)} Q{_n(mouth_x + facing * 8 * scale)},{_n(cy)} "
                   f"{_n(pool_x + facing * 4 * scale)},{_n(base - 3)} L{_n(mouth_x)},{_n(base - 2)} "
                   f"L{_n(mouth_x)},{_n(cy + 8 * scale)} Z", liquid, BLACK, 1)
            + ellipse(pool_x, base - 1.5, 14 * scale, 3.6 * scale, liquid, BLACK, 1))


def grass(y0, y1=Y1, fill=GREEN):
    return path(f"M{X0},{Y1} L{X0},{y0 + 6} Q40,{y0 - 4} 90,{y0 + 2} Q140,{y0 + 8} {X1},{y0} L{X1},{Y1} Z", fill)


# ----------------------------------------------------------------------------- the scenes

def dove(x, y, s=1.0):
    """A white dove diving head first, the wafer in its beak: a flat white disc tilted towards
    us, a cross marked on it, so that it reads as a wafer and not a ball."""
    body = (ellipse(x, y, 5 * s, 9 * s, WHITE)
            + wing(x - 3 * s, y - 2 * s, 18 * s, 10 * s, WHITE, -1, GREY)
            + wing(x + 3 * s, y - 2 * s, 18 * s, 10 * s, WHITE, 1, GREY)
            + poly([(x - 4 * s, y - 8 * s), (x, y - 16 * s), (x + 4 * s, y - 8 * s)], WHITE)
            + circle(x, y + 10 * s, 3.6 * s, WHITE)
            + poly([(x - 1.2 * s, y + 13 * s), (x, y + 16 * s), (x + 1.2 * s, y + 13 * s)], GOLD, BLACK, 0.6)
            + ellipse(x, y + 19.3 * s, 7.5 * s, 3.2 * s, GREY, BLACK, 1)
            + ellipse(x, y + 18.4 * s, 7.5 * s, 3 * s, WHITE, BLACK, 1)
            + line(x - 4.5 * s, y + 18.4 * s, x + 4.5 * s, y + 18.4 * s, GOLD, 1.1)
            + line(x, y + 16.6 * s, x, y + 20.2 * s, GOLD, 1.1)
            + poly([(x - 1.2 * s, y + 13 * s), (x, y + 16 * s), (x + 1.2 * s, y + 13 * s)], GOLD, BLACK, 0.6))
    return body


def lily(x, y, s=1.0):
    return (ellipse(x, y, 7 * s, 2.6 * s, GREEN)
            + circle(x + 1, y - 1.5 * s, 2.2 * s, WHITE, BLACK, 0.8)
            + circle(x + 1, y - 1.5 * s, 0.8 * s, YELLOW, None))


def ace():
    """A hand from a cloud holds out a cup overflowing in five streams into a pond of lilies,
    and a dove comes down with a wafer."""
    out = [land(182, 214)]
    # the pond on the shore
    out.append(ellipse(CX, 244, 70, 16, LIGHT_BLUE))
    for x, y in ((40, 242), (66, 250), (112, 252), (136, 240), (90, 236)):
        out.append(lily(x, y))
    hx, hy = CX - 4, 132
    scale = 2.2
    cy = hy - 17 * scale - 2
    # the runs fall outside the hand under the cup; the fourth passes behind the wrist and
    # the cloud, none runs over the hand
    spouts = (-40, -27, -14, 20, 40)
    def stream(u, t0, t1=1.0):
        # a run of water welling up out of the cup's mouth, over the rim and out a little, then
        # falling in an arc into the pond (every one lands inside its rim)
        p0, p1, p2, p3 = (hx + u * 0.42, cy - 35), (hx + u * 0.8, cy - 50), (hx + u * 1.45, cy - 40), (hx + u * 1.3, 242)
        pts = []
        for i in range(21):
            t = t0 + (t1 - t0) * i / 20
            pts.append(tuple(_n((1 - t) ** 3 * a + 3 * t * (1 - t) ** 2 * b + 3 * t * t * (1 - t) * c + t ** 3 * d)
                             for a, b, c, d in zip(p0, p1, p2, p3)))
        d = 'M' + ' L'.join(f'{x},{y}' for x, y in pts)
        return path(d, None, BLUE, 4.6), path(d, None, LIGHT_BLUE, 2.4)

    def streams(t0, t1=1.0):
        # all the rims first and then all the water, so that where runs meet they join as one
        # body of water instead of crossing as loops
        runs = [stream(u, t0, t1) for u in spouts]
        return ''.join(r[0] for r in runs) + ''.join(r[1] for r in runs)
    out.append(streams(0.0))
    out.append(cup(hx, cy, scale))
    # the water brimming up in a low dome over the mouth, and the streams' springs again over
    # the cup, so that each is seen rising out of that water and over the rim, not coming down
    # from above behind it
    springs = [stream(u, 0.0, 0.3) for u in spouts]
    out.append(''.join(r[0] for r in springs))
    out.append(path(f"M{hx - 27},{cy - 36} Q{hx},{cy - 51} {hx + 27},{cy - 36} Z", LIGHT_BLUE, BLUE, 1.2))
    out.append(''.join(r[1] for r in springs))
    # the hand rises out of a cloud below it: palm up under the cup, the arm going down into the
    # cloud in a white sleeve, flat colours like every other figure's clothes
    out.append(puff(hx + 30, hy + 52, 1.5))
    wx, wy = hx + 36, hy + 6
    out.append(kit.taper([(wx - 3, wy), (wx + 1, wy + 22), (hx + 36, hy + 50)], [10, 12, 13], WHITE))
    out.append(path(f"M{wx - 1},{wy + 12} Q{wx + 4},{wy + 24} {wx + 3},{wy + 38}", None, GREY, 1.1))
    out.append(palm_hand(hx + 6, hy + 2, 2.0, skin=flesh(SKIN)))
    out.append(puff(hx + 28, hy + 58, 1.3))
    # the last runs of the five streams again, over the foot of the cloud, so that all five
    # can be followed down into the pond and counted
    out.append(streams(0.9))
    for u in spouts:
        # the splash where it meets the pond
        x = hx + u * 1.3
        out.append(path(f"M{_n(x - 5)},{_n(241)} q2,-4 3,0 M{_n(x + 2)},{_n(241)} q2,-4 3,0", None, WHITE, 1.2))
    # the dove high enough that the wafer in its beak floats clear of the cup's rim
    out.append(dove(CX - 4, 28, 1.15))
    return ''.join(out)


def lion_head(cx, cy, r):
    """A lion's face in its mane, wings spread to either side: a shaggy mane of round locks
    (not rays, which read as a sun), round ears on top, a long muzzle with a broad black nose
    and a mouth below it."""
    out = [wing(cx - r * 0.6, cy, r * 2.6, r * 1.3, WHITE, -1, GREY),
           wing(cx + r * 0.6, cy, r * 2.6, r * 1.3, WHITE, 1, GREY)]
    # the mane: overlapping locks round the face, longer below the chin
    for i in range(14):
        a = 2 * math.pi * i / 14
        k = r * (0.86 + 0.14 * max(0.0, math.sin(a)))
        out.append(circle(cx + k * math.cos(a), cy + r * 0.1 + k * math.sin(a), r * 0.32, BROWN))
    out.append(circle(cx, cy + r * 0.1, r * 0.8, BROWN, None))
    for ex in (-1, 1):
        out.append(circle(cx + ex * r * 0.5, cy - r * 0.52, r * 0.2, GOLD, BLACK, 0.8))
        out.append(circle(cx + ex * r * 0.5, cy - r * 0.52, r * 0.09, BROWN, None))
    out.append(ellipse(cx, cy + r * 0.05, r * 0.56, r * 0.62, GOLD))
    # eyes under a heavy brow, the muzzle, nose and mouth
    for ex in (-1, 1):
        out.append(line(cx + ex * r * 0.42, cy - r * 0.26, cx + ex * r * 0.1, cy - r * 0.16, BROWN, 1.1))
        out.append(ellipse(cx + ex * r * 0.25, cy - r * 0.06, r * 0.1, r * 0.08, BLACK, None))
    out.append(ellipse(cx - r * 0.16, cy + r * 0.32, r * 0.2, r * 0.17, YELLOW, BLACK, 0.7))
    out.append(ellipse(cx + r * 0.16, cy + r * 0.32, r * 0.2, r * 0.17, YELLOW, BLACK, 0.7))
    out.append(poly([(cx - r * 0.17, cy + r * 0.1), (cx + r * 0.17, cy + r * 0.1), (cx, cy + r * 0.28)], BLACK, None))
    out.append(line(cx, cy + r * 0.28, cx, cy + r * 0.42, BLACK, 0.8))
    out.append(path(f"M{_n(cx - r * 0.18)},{_n(cy + r * 0.52)} Q{_n(cx)},{_n(cy + r * 0.62)} {_n(cx + r * 0.18)},"
                    f"{_n(cy + r * 0.52)}", None, BLACK, 0.8))
    return ''.join(out)


def serpent_head(x, y, ang, s, fill):
    """A snake's head at (x, y) pointing along ang (degrees): a broad wedge with an eye and a
    forked red tongue, large enough to read as a head and not a knot in the body."""
    c, sn = math.cos(math.radians(ang)), math.sin(math.radians(ang))

    def at(u, v):
        return (x + u * c - v * sn, y + u * sn + v * c)
    head_pts = [at(-1.5 * s, -2.2 * s), at(2.5 * s, -2.6 * s), at(5.6 * s, -1.2 * s), at(6.4 * s, 0),
                at(5.6 * s, 1.2 * s), at(2.5 * s, 2.6 * s), at(-1.5 * s, 2.2 * s)]
    t0, t1 = at(6.2 * s, 0), at(9.4 * s, 0)
    f1, f2 = at(11 * s, -1.4 * s), at(11 * s, 1.4 * s)
    ex, ey = at(3.4 * s, -1.1 * s)
    return (path(f"M{_n(t0[0])},{_n(t0[1])} L{_n(t1[0])},{_n(t1[1])} L{_n(f1[0])},{_n(f1[1])} "
                 f"M{_n(t1[0])},{_n(t1[1])} L{_n(f2[0])},{_n(f2[1])}", None, RED, .9)
            + poly(head_pts, fill, BLACK, .9)
            + circle(ex, ey, .85 * s, YELLOW, BLACK, .6)
            + circle(ex + .15 * s * c, ey + .15 * s * sn, .4 * s, BLACK, None))


def caduceus(x, top, bottom):
    """A staff with two serpents twined round it, their heads turned to face each other
    across its top."""
    out = [limb([(x, bottom), (x, top - 8)], 3.4, GOLD),
           circle(x, top - 9, 3, GOLD, BLACK, .9)]
    heads = []
    for side, fill in ((1, GREEN), (-1, LIGHT_GREEN)):
        pts = []
        for k in range(25):
            t = k / 24
            y = bottom - (bottom - top - 26) * t
            pts.append((x + side * 8 * math.sin(t * 2.5 * math.pi), y))
        # the neck swings wide out and up, clear of the lion's mane, the head turned back to
        # face the other's across the staff
        ex, ey = pts[-1]
        pts += [(x + side * 16, ey - 6), (x + side * 19, ey - 14), (x + side * 16, ey - 19)]
        d = 'M' + ' L'.join(f'{_n(u)},{_n(v)}' for u, v in pts)
        out.append(band_path(d, 2.6, fill))
        hx, hy = pts[-1]
        heads.append(serpent_head(hx, hy, 180 + 12 if side > 0 else -12, 1.8, fill))
    return ''.join(out) + ''.join(heads)


def two():
    """A young man and a young woman exchange cups beneath a winged lion's head above a staff
    twined by serpents."""
    out = [land(198, 236)]
    # beyond the water a pale headland far off on the left and a green hill on the right with
    # the house on it, small with the distance; the shore curves round in front
    out.append(path(f"M{X0},198 L{X0},186 Q24,176 44,184 Q56,190 64,198 Z", LIGHT_CYAN))
    out.append(path(f"M{X0},198 L{X0},186 Q24,176 44,184 Q56,190 64,198", None, BLACK, 1.0))
    out.append(path(f"M104,198 Q126,178 150,176 Q164,176 {X1},182 L{X1},198 Z", LIGHT_GREEN))
    out.append(house(146, 180, 14, 9, WHITE, RED))
    out.append(limb([(162, 184), (162, 174)], 2, BROWN) + circle(162, 170, 5, GREEN))
    out.append(path(f"M{X0},{Y1} L{X0},244 Q40,232 86,236 Q130,240 {X1},226 L{X1},{Y1} Z", WHITE, None))
    out.append(path(f"M{X0},244 Q40,232 86,236 Q130,240 {X1},226", None, BLACK, 1.0))
    out.append(caduceus(CX, 80, 156))
    out.append(lion_head(CX, 50, 16))
    # each holds out a cup to the other, both heads in profile so the eyes meet: he steps in to her, his weight on the
    # front foot; she stands a pace farther back, her head a little bowed to him
    man = kit.figure(46, 258, 150, 'walk', 'side', 1, color=BLUE, legs=WHITE, hair=BROWN, shoes=BLACK,
                     face='profile', expression='smile', hand2=(80, 178), grip2='grip',
                     hand1=(74, 186), grip1='open', lean=4, foot1=(34, 254), foot2=(60, 256))
    woman = kit.figure(134, 250, 140, 'stand', 'side', -1, build='woman', clothes='gown', color=WHITE,
                       hair=YELLOW, face='profile', expression='smile', hand2=(106, 172),
                       grip2='grip', hand1=(110, 184), grip1='open', head_tilt=-6)
    out += [str(man), str(woman)]
    out.append(cup_held(*man.j['hand2'], 1.0))
    out.append(kit.hand(*man.j['hand2'], 0, .72 * man.h, 'grip', -1))
    out.append(cup_held(*woman.j['hand2'], 1.0))
    out.append(kit.hand(*woman.j['hand2'], 180, .72 * woman.h, 'grip', 1))
    return ''.join(out)


def fruit_tree(x, base, r, fruit=RED, lean=0, trunk=2.2):
    """A small orchard tree: a trunk (trunk times r high) and a round crown hung with fruit."""
    cx, cy = x + lean, base - r * trunk
    out = [limb([(x, base), (x + lean * .5, base - r), (cx, cy)], max(3.0, r * .28), BROWN),
           circle(cx, cy, r, GREEN), circle(cx - r * .4, cy - r * .3, r * .55, GREEN, None)]
    for i in range(6):
        a = 2 * math.pi * i / 6 + .5
        out.append(circle(cx + r * .6 * math.cos(a), cy + r * .55 * math.sin(a), max(1.8, r * .16), fruit, BLACK, .7))
    return ''.join(out)


def three():
    """Three maidens dance in a garden of fruit and flowers, raising their cups together."""
    out = [land(190, 222), grass(226, fill=LIGHT_GREEN)]
    # the orchard round them: fruit trees at either side arching over, flowering bushes low
    out.append(fruit_tree(22, 214, 30, RED, 6, 4.4))
    out.append(fruit_tree(160, 212, 30, GOLD, -6, 4.2))
    for x, y, c in ((18, 232, RED), (164, 228, WHITE)):
        out.append(bush_of_flowers(x, y, 12, c))
    # they dance in a ring, each caught mid-step: the middle one a step further back, turned
    # three-quarter to us, springing off one foot with the other lifted to the side, her free
    # hand on her hip; the two
    # others side on, leaning back as they swing round, one heel kicked up behind under a
    # skirt that flares to the knee; each lifts her cup up and forwards from the shoulder, clear of her face, so that
    # the three meet over the middle
    back = kit.figure(91, 242, 116, 'stand', 'front', 1, build='woman', clothes='tunic', color=BLUE, hair=BLACK,
                      legs=WHITE, shoes=BROWN, face='three', face_dir=-1, expression='smile', head_tilt=12, lean=-6,
                      foot1=(82, 238), foot2=(108, 222),
                      hand1=('S', -.3, 1.7), grip1='open', hand2=(92, 100), grip2='grip')
    left = kit.figure(40, 258, 128, 'walk', 'side', 1, build='woman', clothes='tunic', color=RED, hair=YELLOW,
                      legs=WHITE, shoes=BROWN, face='profile', expression='smile', head_tilt=14, lean=-6,
                      foot1=(20, 236), foot2=(54, 256),
                      hand2=(62, 112), grip2='grip', hand1=('S', -1.0, .9), grip1='grip')
    right = kit.figure(142, 258, 128, 'walk', 'side', -1, build='woman', clothes='tunic', color=GREEN, hair=BROWN,
                       legs=WHITE, shoes=BROWN, face='profile', expression='smile', head_tilt=14, lean=-6,
                       foot1=(162, 236), foot2=(128, 256),
                       hand2=(120, 112), grip2='grip', hand1=('S', -1.0, .9), grip1='grip')
    out += [str(back), str(left), str(right)]
    # the side dancers' free arms swing out behind them, each with a posy of flowers
    for fig, c in ((left, WHITE), (right, RED)):
        px, py = fig.j['hand1']
        out.append(line(px, py, px, py + 8, GREEN, 1.4))
        for u, v in ((-3, 8), (3, 9), (0, 12)):
            out.append(flower(px + u, py + v, 3.8, c, YELLOW))
    cups = [back.j['hand2'], left.j['hand2'], right.j['hand2']]
    for hx, hy in cups:
        out.append(cup_held(hx, hy - 4, 0.9))
        out.append(kit.hand(hx, hy, -90, 6.6, 'grip', -1))
    # fruit and flowers at their feet
    for x, y, c in ((22, 252, GOLD), (30, 256, RED), (150, 254, GOLD), (160, 250, RED), (140, 260, YELLOW)):
        out.append(circle(x, y, 4.5, c) + leaf_on(x, y - 4))
    for x, y in ((68, 260), (114, 262), (10, 262)):
        out.append(flower(x, y, 6, RED, YELLOW))
    # blossom among the fruit on both trees
    for x, y in ((14, 70), (36, 62), (24, 100), (44, 92), (136, 72), (158, 64), (146, 104), (168, 96)):
        out.append(flower(x, y, 3.4, WHITE, YELLOW))
    # a meadow in flower round the dance
    for x, y, c in ((40, 262, WHITE), (88, 264, YELLOW), (172, 262, WHITE), (8, 244, YELLOW),
                    (176, 242, RED), (100, 254, WHITE), (128, 262, RED), (52, 248, YELLOW)):
        out.append(flower(x, y, 4.2, c, GOLD if c != YELLOW else RED))
    return ''.join(out)


def leaf_on(x, y):
    return leaf(x, y, 5, -60, GREEN)


def four():
    """Under a tree a young man sits with folded arms and stares at three cups on the grass,
    blind to a fourth held out to him by a hand from a cloud."""
    out = [land(150, 170), grass(168)]
    # the meadow rolls away behind him in two rises, the far one paler, a copse small on it
    out.append(path(f"M{X0},176 L{X0},168 Q60,150 120,160 Q150,164 {X1},150 L{X1},176 Z", LIGHT_GREEN))
    for x, y, r in ((98, 160, 4), (106, 159, 5), (114, 160, 4)):
        out.append(limb([(x, y + 4), (x, y - r)], 1.6, BROWN) + circle(x, y - r - 2, r, GREEN))
    out.append(path(f"M{X0},190 Q50,170 100,176 Q140,180 {X1},168 L{X1},{Y1} L{X0},{Y1} Z", GREEN))
    # the tree he leans on: a broad crown over the top left, its trunk behind him
    out.append(limb([(34, 250), (36, 150), (30, 96)], 12, BROWN))
    out.append(limb([(36, 150), (58, 110)], 6, BROWN))
    for cx, cy, r in ((22, 76, 28), (56, 62, 30), (84, 88, 22), (36, 112, 22), (66, 106, 20)):
        out.append(circle(cx, cy, r, GREEN))
    for cx, cy, r in ((28, 70, 20), (54, 58, 22), (42, 100, 14)):
        out.append(circle(cx, cy, r, GREEN, None))
    for cx, cy in ((30, 60), (60, 50), (80, 84), (44, 96)):
        out.append(path(f"M{cx - 4},{cy} q4,-4 8,0", None, LIGHT_GREEN, 1.2))
    # seated against the trunk, knees up, arms folded, head bowed towards the three cups
    body, (hx, hy, r) = sitter(50, 252, 160, 1, tunic=RED, hose=BLUE, hair=BROWN, shoes=BROWN,
                               lean_back=-6, arms='folded', tilt=24, brow=True, face='three', legs='out',
                               gaze=(1, .55))
    out.append(body)
    # the folded arms drawn again in the white sleeves of his shirt (the same bones as the
    # sitter's), so the two forearms read apart from the red tunic
    lb, s = math.radians(-6), 1.6

    def torso(u, v):
        return (50 + (u * math.cos(lb) + v * math.sin(lb)) * s, 252 + v * math.cos(lb) * s)
    for sh, el, hd in ((torso(-7, -47), torso(-8, -33), torso(10, -38)),
                       (torso(7, -47), torso(10, -32), torso(-5, -36))):
        out.append(limb([sh, el], 5.6 * s, WHITE) + limb([el, hd], 5.2 * s, WHITE))
        out.append(kit.hand(hd[0], hd[1], math.degrees(math.atan2(hd[1] - el[1], hd[0] - el[0])), 5.4 * s, 'open', -1))
    # a high collar round the neck, so the bowed head sits down on the shoulders
    out.append(path("M50,175 Q51,163 57,161 Q63,160 67,165 L70,175 Z", RED, BLACK, 1.1))
    out.append(line(55, 165, 66, 165, BROWN, .8))
    # the three cups a little way off on the grass, where his bowed, turned head points
    for x, base, s in ((112, 216, .82), (150, 212, .78), (131, 228, .9)):
        out.append(ellipse(x + 2, base - 1, 11 * s, 2.4 * s, DARK_GREY, None))
        out.append(cup_on(x, base, s))
    # the offered cup, held out from a cloud at his shoulder, unseen
    hx2, hy2 = 124, 128
    out.append(cup(hx2, hy2 - 17 * 1.0 - 2, 1.0))
    out.append(palm_hand(hx2 + 4, hy2 + 2, 1.3, skin=flesh(SKIN)))
    out.append(puff(hx2 + 34, hy2 + 4, 1.1))
    return ''.join(out)


def five():
    """A figure in a black cloak mourns over three spilled cups while two full ones stand
    behind, and a bridge leads over the river towards a house."""
    # the river runs wide across the card; beyond it green hills rise high, the house on
    # them, and a stone bridge climbs from this bank over the water towards it
    out = [land(112, 214)]
    out.append(path(f"M{X0},114 L{X0},84 Q30,70 56,82 Q84,94 112,76 Q140,60 {X1},72 L{X1},114 Z", LIGHT_GREEN))
    out.append(path(f"M{X0},114 L{X0},100 Q40,92 80,102 Q120,110 {X1},98 L{X1},114 Z", GREEN))
    for x, y, r in ((24, 80, 9), (38, 84, 7), (70, 86, 8)):
        out.append(limb([(x, y + r + 6), (x, y)], 2.4, BROWN) + circle(x, y, r, GREEN))
    out.append(house(142, 86, 30, 18, WHITE, RED))
    # the bridge lands on the far bank below the house, and a worn path climbs from its end
    # up to the door, so that it plainly leads there
    out.append(path("M168,111 Q171,102 158,96 Q148,91 145,86 L139,86 Q143,93 152,99 Q163,105 159,112 Z",
                    YELLOW, BLACK, 0.9))
    out.append(path("M92,194 L160,118 L160,121 Q150,126 144,160 L144,214 L132,214 L132,176 "
                    "Q120,164 106,190 L106,214 L92,214 Z", GREY))
    out.append(path("M92,188 L162,110 L168,110 L168,116 L160,118 L92,194 Z", GREY))
    out.append(path("M98,200 L104,200 M136,190 L142,190 M136,204 L142,204", None, DARK_GREY, 1.0))
    # the mourner, head bowed over the spilled cups, the full ones left behind
    out.append(cup_on(23, 252, 0.86))
    out.append(cup_on(36, 224, 0.76))
    # head bowed, a hand to the face, wrapped in the black cloak: black, with dark grey folds
    # and a pale rim of light down its back, so that it reads as black and still as a figure
    look = dict(build='man', clothes='robe', color=BLACK, hair=BLACK, face='profile', expression='sad',
                lean=14, head_tilt=28, hand2=('S', .9, -.4), grip2='open', hand1=('S', .75, -.15), grip1='open',
                shoes=BLACK)
    j = kit.figure(70, 256, 166, 'stand', 'side', 1, **look).j
    hx, hy = j['head']
    r = j['hr']
    sh, hip, neck, ch = j['sh1'], j['hip'], j['neck'], j['chest']
    an1, an2, kn2 = j['an1'], j['an2'], j['kn2']
    back = [(hx - r * .2, hy - r * 1.35), (hx - r * 1.5, hy - r * .2), (sh[0] - 17, sh[1] + 8),
            (hip[0] - 21, hip[1]), (an1[0] - 24, 258)]
    hem = [(an1[0] - 24, 258), (an1[0] - 10, 260), (an2[0] + 4, 258), (an2[0] + 18, 259)]
    front = [(an2[0] + 18, 259), (kn2[0] + 12, kn2[1] - 6), (ch[0] + 14, ch[1] + 14), (neck[0] + 10, neck[1] - 2)]
    cloak = kit.smooth(back + hem[1:] + front[1:])
    out.append(path(cloak, BLACK, BLACK, 1.3))
    out.append(path(kit.smooth([(x + 3, y + (2 if i else 3)) for i, (x, y) in enumerate(back[1:])], closed=False),
                    None, LIGHT_CYAN, 1.4))
    for (x0, y0), (x1, y1) in (((sh[0] - 8, sh[1] + 16), (an1[0] - 16, 254)), ((sh[0] - 2, sh[1] + 30), (an1[0] - 4, 255)),
                               ((ch[0] + 6, ch[1] + 22), (an2[0] + 9, 255))):
        out.append(path(f"M{_n(x0)},{_n(y0)} Q{_n(x0 - 4)},{_n((y0 + y1) / 2)} {_n(x1)},{_n(y1)}", None, DARK_GREY, 1.6))
    # the shadow inside the hood, round the bowed face
    out.append(ellipse(hx + r * .55, hy + r * .1, r * 1.05, r * 1.15, BLACK, None))
    mourner = kit.figure(70, 256, 166, 'stand', 'side', 1, **look)
    out.append(str(mourner))
    out.append(path(f"M{_n(hx - r * 1.3)},{_n(hy + r * 1.6)} Q{_n(hx - r * 1.6)},{_n(hy - r * 1.5)} {_n(hx + r * .3)},{_n(hy - r * 1.3)} "
                    f"Q{_n(hx + r * 1.6)},{_n(hy - r * 1.2)} {_n(hx + r * 1.45)},{_n(hy + r * .15)} "
                    f"Q{_n(hx + r * .4)},{_n(hy - r * .45)} {_n(hx - r * .4)},{_n(hy + r * 1.4)} Z", BLACK))
    out.append(path(f"M{_n(hx - r * 1.1)},{_n(hy + r * 1.2)} Q{_n(hx - r * 1.35)},{_n(hy - r * 1.25)} {_n(hx + r * .3)},{_n(hy - r * 1.05)}",
                    None, LIGHT_CYAN, 1.4))
    out.append(spilled(102, 246, 0.7, 1, RED))
    out.append(spilled(148, 246, 0.7, 1, BLUE))
    out.append(spilled(120, 259, 0.7, 1, RED))
    return ''.join(out)


def blossoms(x, y, s=1.0):
    """White flowers heaped in the mouth of a cup whose rim is at (x, y)."""
    return ''.join(flower(x + u * s, y + v * s, 6 * s, WHITE, YELLOW) for u, v in ((-7, -2), (7, -2), (0, -6)))


def far_blossoms(x, y, r=4.4):
    """Three white flowers over the mouth of a small far cup: the heap drawn with one black rim
    round it and no rim round each petal, so that at this size the petals read as white
    flowers with gold hearts and not as specks of outline."""
    heads = ((x - 4.5, y - 1.5), (x + 4.5, y - 1.5), (x, y - 5.5))
    petals = [(fx + r * .55 * math.cos(a), fy + r * .55 * math.sin(a))
              for fx, fy in heads for a in (2 * math.pi * i / 5 - math.pi / 2 for i in range(5))]
    out = [circle(px, py, r * .5 + .9, BLACK, None) for px, py in petals]
    out += [circle(px, py, r * .5, WHITE, None) for px, py in petals]
    out += [circle(fx, fy, r * .3, YELLOW, None) for fx, fy in heads]
    return ''.join(out)


def six():
    """In an old courtyard a child offers another a cup of white flowers; five more cups full
    of blossom stand by."""
    out = []
    # the courtyard seen from a child's eye height: the old wall across the back, tall beside
    # the children, the sea through its gate where a guard walks away, small with the distance;
    # the paving's joints run together towards the gate, so the floor goes back into the card
    vx, vy = 78, 128
    out.append(brick_wall(X0, 52, SCENE_W, 126, GREY, DARK_GREY))
    out.append(rect(X0, 48, SCENE_W, 6, DARK_GREY))
    # it is old: cracks run down it and ivy hangs over its top
    out.append(path("M30,54 L34,66 L30,76 L36,90 M112,54 L108,64 L114,74", None, BLACK, 1.0))
    for x, y, n in ((16, 54, 6), (42, 54, 3), (106, 54, 4)):
        for k in range(n):
            r = 4.2 - k * .35
            out.append(circle(x + (k % 2) * 3 - 1.5, y + 2 + k * 6, r, GREEN if k % 2 else LIGHT_GREEN, BLACK, .8))
    out.append(path("M58,178 L58,112 Q78,88 98,112 L98,178 Z", LIGHT_CYAN))
    out.append(rect(58, 146, 40, 32, CYAN, None))
    out.append(line(58, 146, 98, 146, BLACK, 1))
    out.append(path("M64,156 q4,-3 8,0 q4,-3 8,0 M76,166 q4,-3 8,0", None, BLUE, 1.2))
    guard = kit.figure(84, 180, 52, 'walk', 'side', 1, color=BLUE, legs=BROWN, face='back', hair=BROWN,
                       hand2=('S', .6, -.4), grip2='grip', held2=limb([(92, 182), (92, 120)], 1.4, BROWN))
    out.append(str(guard))
    out.append(poly([(90, 120), (92, 114), (94, 120)], GREY, BLACK, .7))
    out.append(path("M58,178 L58,112 Q78,88 98,112 L98,178", None, BLACK, 1.4))
    # the paving
    floor_y = 178
    out.append(path(f"M{X0},{floor_y} L124,{floor_y} L124,196 L{X1},204 L{X1},{Y1} L{X0},{Y1} Z", LIGHT_CYAN))
    out.append(line(X0, floor_y, 124, floor_y, BLACK, 1.2))
    for y in (184, 192, 204, 220, 242):
        out.append(line(X0, y, X1, y, GREY, 1.1))
    for x in range(-150, 330, 26):
        # a joint from the front edge running back towards the gate
        t = (floor_y - vy) / (Y1 - vy)
        x0 = vx + (x - vx) * t
        out.append(line(x0, floor_y, x, Y1, GREY, 1.1))
    out.append(line(124, 196, 124, 134, BLACK, 1.2))
    # the house and its tower on the right, the near corner standing forward of the wall
    out.append(rect(130, 28, 24, 94, WHITE))
    out.append(poly([(126, 28), (142, 6 + 8), (158, 28)], RED))
    out.append(rect(138, 48, 8, 12, BLACK, None))
    out.append(poly([(124, 196), (124, 134), (150, 112), (X1 + 2, 122), (X1 + 2, 202)], WHITE))
    out.append(poly([(120, 136), (150, 100), (X1 + 2, 112), (X1 + 2, 124), (150, 114), (124, 138)], RED))
    out.append(path("M148,201 L148,142 Q156,134 164,142 L164,203 Z", BROWN, BLACK, .9))
    out.append(rect(130, 146, 10, 13, YELLOW, BLACK, .8))
    # three cups at the foot of the wall, small with the distance
    for x, base, s in ((22, 186, 0.52), (40, 184, 0.46), (108, 186, 0.48)):
        out.append(cup_on(x, base, s))
        # the flowers larger than the small cup would give them, so that they read as flowers
        out.append(far_blossoms(x, base - 34 * s - 1))
    # the two children: the elder, a head taller, bends his head to the little one and gives the
    # cup with both hands; she reaches up to take it. Both have a child's big round head, short
    # limbs and no waist
    cx, cy = 98, 200
    giver = kit.figure(70, 258, 86, 'stand', 'side', 1, build='child', color=RED, legs=BROWN, shoes=BLACK,
                       hair=BROWN, face='three', lean=4, head_tilt=-12, marks=smock(RED),
                       hat=child_head(BROWN, gaze=(.7, .7), scale=1.35, cap=lambda c, r, d: child_cap(c, r, d)),
                       hand1=(cx - 8, cy + 4), hand2=(cx - 6, cy + 8), grip1='grip', grip2='grip')
    taker = kit.figure(124, 254, 64, 'stand', 'side', -1, build='child', clothes='gown', color=YELLOW,
                       shoes=RED, hair=YELLOW, hair_style='bob', face='three', head_tilt=14, marks=smock(YELLOW, .95),
                       hat=child_head(YELLOW, 'bob', gaze=(-.6, -.8), scale=1.35),
                       hand1=(cx + 9, cy + 7), hand2=(cx + 7, cy + 10), grip1='open', grip2='open')
    out += [str(taker), str(giver)]
    out.append(cup_held(cx, cy + 8, 0.95))
    out.append(blossoms(cx, cy + 4 - 17 * .95, 1.0))
    out.append(kit.hand(*giver.j['hand2'], -20, giver.h * 0.72, 'grip', -1))
    out.append(kit.hand(*taker.j['hand2'], 200, taker.h * 0.72, 'open', 1))
    # two more close in front at either side, whole inside the frame
    for x, base, s in ((29, 255, 0.92), (153, 255, 0.92)):
        out.append(cup_on(x, base, s))
        out.append(blossoms(x, base - 34 * s, 0.85 * s))
    return ''.join(out)


def smock(color, hem=.75):
    """marks for a kit child: a loose smock from the shoulders to above the knee, widening as
    it falls, with no waist, so that the body reads as a child's and not a small adult's."""
    def draw(j):
        T, h = j['T'], j['h']
        pts = [T(-.42, -1.62), T(.42, -1.62), T(.62, -.6), T(.85, hem), T(0, hem + .08), T(-.85, hem), T(-.62, -.6)]
        out = path(kit.smooth(pts), color, BLACK, 1.1)
        for u in (-.3, .28):
            a, b = T(u * .6, -1.0), T(u * 1.4, hem - .1)
            out += line(a[0], a[1], b[0], b[1], kit.shade(color), .8)
        return out
    return draw


def child_cap(hc, r, d):
    """A small round red cap set on a head of radius r at hc, a child's."""
    hx, hy = hc
    return path(f"M{_n(hx - r * 1.0)},{_n(hy - r * 0.3)} Q{_n(hx - r * 0.95)},{_n(hy - r * 1.3)} {_n(hx)},{_n(hy - r * 1.25)} "
                f"Q{_n(hx + r * 0.95)},{_n(hy - r * 1.2)} {_n(hx + r * 0.95)},{_n(hy - r * 0.45)} "
                f"Q{_n(hx)},{_n(hy - r * 0.75)} {_n(hx - r * 1.0)},{_n(hy - r * 0.3)} Z", RED)


def small_dragon(x, y):
    """A little dragon rearing out of a cup: coiled body, a neck rising to a horned head with open
    jaws and a tongue of fire, a bat's wing raised behind, the tail hooked over the rim."""
    out = [poly([(x + 1, y + 2), (x + 10, y - 12), (x + 12, y - 4), (x + 15, y - 8), (x + 14, y + 2),
                 (x + 6, y + 6)], GREEN, BLACK, 0.9),
           line(x + 3, y + 2, x + 11, y - 9, BLACK, 0.7),
           band_path(f"M{x + 7},{y + 8} Q{x + 14},{y + 10} {x + 14},{y + 4}", 2.2, RED),
           path(f"M{x - 6},{y + 9} Q{x - 8},{y + 1} {x - 3},{y - 3} Q{x - 1},{y - 8} {x - 5},{y - 12} "
                f"L{x - 1},{y - 13} Q{x + 4},{y - 7} {x + 1},{y - 1} Q{x + 6},{y + 3} {x + 6},{y + 9} Z", RED),
           # head facing left, jaws open, a horn and an eye
           path(f"M{x - 5},{y - 12} L{x - 12},{y - 12} L{x - 8},{y - 10} L{x - 12},{y - 8} L{x - 4},{y - 8} "
                f"L{x - 1},{y - 13} Z", RED, BLACK, 0.9),
           line(x - 3, y - 13, x - 1, y - 17, BLACK, 1),
           circle(x - 5, y - 11.5, 0.8, YELLOW, None),
           path(f"M{x - 12},{y - 10} l-4,-1.5 l1.5,1.5 l-1.5,1.5 Z", GOLD, BLACK, 0.6)]
    return ''.join(out)


def vision(kind, x, y):
    """What rises from one of the seven cups, centred on (x, y)."""
    if kind == 'castle':
        return castle(x, y + 7, 14, GREY, RED)
    if kind == 'jewels':
        return ''.join(poly([(x + u - 3, y + v), (x + u, y + v - 4), (x + u + 3, y + v), (x + u, y + v + 4)], c,
                            BLACK, 0.8) for u, v, c in ((-5, 3, RED), (5, 3, BLUE), (0, -3, GREEN)))
    if kind == 'wreath':
        return laurel(x, y, 6)
    if kind == 'dragon':
        return small_dragon(x - 3, y)
    if kind == 'serpent':
        return band_path(f"M{x - 6},{y + 6} Q{x - 8},{y} {x},{y} Q{x + 8},{y} {x + 4},{y - 6}", 2.4, GREEN) + \
            circle(x + 4, y - 7, 2, GREEN, BLACK, 0.8)
    if kind == 'veiled':
        # a figure under a white veil: the head rounded on sloping shoulders, the veil falling
        # wide to the cup's rim, the face a shadow behind it
        return (path(f"M{x - 9},{y + 9} Q{x - 7},{y + 2} {x - 4},{y - 1} Q{x - 5},{y - 11} {x},{y - 11} "
                     f"Q{x + 5},{y - 11} {x + 4},{y - 1} Q{x + 7},{y + 2} {x + 9},{y + 9} Z", WHITE)
                + ellipse(x, y - 5, 2.4, 3.2, GREY, None)
                + path(f"M{x - 3},{y + 1} L{x - 5},{y + 8} M{x},{y + 2} L{x},{y + 8} M{x + 3},{y + 1} L{x + 5},{y + 8}",
                       None, GREY, 0.9))
    # a head
    return head(x, y, 6, YELLOW, 'curly')


def seven():
    """Seven cups float among clouds before a figure in shadow, holding a castle, jewels, a
    wreath, a dragon, a serpent, a veiled form and a head."""
    out = [land(204, 248)]
    # the cups float in two loose arcs, each row on one long bank of cloud, not a grid of
    # separate puffs
    places = [(38, 72, 'head'), (91, 58, 'veiled'), (144, 72, 'serpent'),
              (23, 142, 'castle'), (67, 128, 'jewels'), (115, 128, 'wreath'), (159, 142, 'dragon')]
    for row in (places[:3], places[3:]):
        for (x0, y0, _), (x1, y1, _) in zip(row, row[1:]):
            out.append(puff((x0 + x1) / 2, (y0 + y1) / 2 + 24, 0.8))
        for x, y, kind in row:
            out.append(puff(x, y + 20, 0.9))
    for x, y, kind in places:
        out.append(cup(x, y, 0.95))
        out.append(vision(kind, x, y - 26))
    # the dreamer close in front of us, seen from behind down to the hips, in shadow against the
    # light of the visions: a dark cloak with black folds, the light of the cups catching
    # the rim of the head, the shoulders and the lifted arm; one hand lifted in wonder
    dreamer = kit.figure(54, 326, 164, 'stand', 'front', 1, clothes='robe', color=DARK_GREY, legs=DARK_GREY,
                         hair=BLACK, face='back', hand2=('S', 1.2, -2.0), grip2='spread', hand1=('S', -.5, 2.3), skin=BROWN,
                         shoes=BLACK)
    out.append(str(dreamer))
    j, h = dreamer.j, dreamer.h
    hx, hy, r = j['head'][0], j['head'][1], j['hr']
    sh1, sh2, el2, wr2 = j['sh1'], j['sh2'], j['el2'], j['hand2']
    rim = LIGHT_CYAN
    out.append(path(f"M{_n(hx - r * .5)},{_n(hy - r * .78)} A{_n(r * .88)},{_n(r)} 0 0 1 {_n(hx + r * .8)},{_n(hy + r * .1)}",
                    None, GREY, 1.3))
    out.append(path(f"M{_n(sh1[0] - h * .35)},{_n(sh1[1] + h * .1)} Q{_n(j['neck'][0] - h * .6)},{_n(sh1[1] - h * .32)} "
                    f"{_n(j['neck'][0] - h * .2)},{_n(j['neck'][1] + h * .05)}", None, rim, 1.6))
    out.append(path(f"M{_n(j['neck'][0] + h * .25)},{_n(j['neck'][1] + h * .05)} Q{_n(sh2[0])},{_n(sh2[1] - h * .35)} "
                    f"{_n(sh2[0] + h * .3)},{_n(sh2[1] - h * .05)}", None, rim, 1.6))
    # along the lifted arm's upper edge
    for (ax, ay), (bx, by) in ((sh2, el2), (el2, wr2)):
        ln = math.hypot(bx - ax, by - ay)
        nx, ny = (by - ay) / ln, -(bx - ax) / ln
        if ny > 0:
            nx, ny = -nx, -ny
        k = h * .24
        out.append(line(ax + nx * k + (bx - ax) * .12, ay + ny * k + (by - ay) * .12,
                        bx + nx * k - (bx - ax) * .12, by + ny * k - (by - ay) * .12, rim, 1.5))
    return ''.join(out)


def moon_eclipsed(cx, cy, r):
    """The moon with the dark disc of the eclipse passing over it, a face in the crescent."""
    return (circle(cx, cy, r, WHITE)
            + circle(cx + r * 0.45, cy - r * 0.1, r * 0.85, DARK_GREY)
            + rect(cx - r * 0.55 - 0.9, cy - r * 0.2 - 0.9, 1.8, 1.8, BLACK, None)
            + line(cx - r * 0.75, cy + r * 0.35, cx - r * 0.45, cy + r * 0.4, BLACK, 1))


def eight():
    """Under an eclipsed moon a cloaked traveller leaves eight stacked cups behind and climbs
    with his staff towards barren hills."""
    out = [land(204, 236)]
    # barren mountains far off, pale, each peak lit on its left face and in shadow on its right
    peaks = [(X0 - 2, 112), (30, 90), (52, 112), (84, 58), (104, 88), (124, 70), (150, 104), (X1 + 2, 88)]
    out.append(path('M' + ' L'.join(f'{x},{y}' for x, y in [(X0 - 2, 204)] + peaks + [(X1 + 2, 204)]) + ' Z', GREY))
    for (x0, y0), (x1, y1), (x2, y2) in zip(peaks, peaks[1:], peaks[2:]):
        if y1 < y0 and y1 < y2:         # a peak: its shaded right face down to the next saddle
            out.append(poly([(x1, y1), (x2, y2), (x2 - 4, y2 + 30), (x1 + 2, y1 + 40)], DARK_GREY, None))
            out.append(line(x1, y1, x1 + 2, y1 + 40, BLACK, .9))
    out.append(path('M' + ' L'.join(f'{x},{y}' for x, y in peaks), None, BLACK, 1.2))
    # the nearer hills, dark and bare, rising to a saddle where the path climbs into them
    out.append(path(f"M{X0 - 2},204 L{X0 - 2},146 Q20,134 40,136 Q60,118 80,104 Q94,94 108,100 "
                    f"Q140,114 {X1 + 2},120 L{X1 + 2},204 Z", DARK_GREY))
    out.append(path(f"M20,150 Q30,144 42,148 M120,120 Q134,118 146,124", None, GREY, 1.0))
    # the path winds on past him in narrowing switchbacks up to the saddle, smaller as it goes
    for pts, w in (([(154, 198), (172, 186), (150, 170), (120, 162), (92, 156), (64, 150)], 5.0),
                   ([(64, 150), (52, 144), (66, 132), (86, 122)], 3.6),
                   ([(86, 122), (100, 114), (90, 106), (94, 98)], 2.4)):
        out.append(band_path(kit.smooth(pts, closed=False), w, GREY))
    out.append(moon_eclipsed(142, 40, 21))
    # a bare foothill comes down to the shore on the right, the sea left of it; the path of
    # bare ground winds from the shore up it into the hills
    out.append(path(f"M70,{Y1 + 2} Q78,236 100,222 Q120,206 138,196 Q160,186 {X1 + 2},184 L{X1 + 2},{Y1 + 2} Z",
                    DARK_GREY))
    out.append(path(f"M80,{Y1 + 2} Q96,236 112,222 Q124,210 140,202 Q160,192 {X1 + 2},186 L{X1 + 2},196 "
                    f"Q166,202 150,212 Q130,226 124,244 Q120,256 116,{Y1 + 2} Z", GREY))
    out.append(path("M100,250 L110,246 M118,228 L128,222 M150,204 L158,200", None, DARK_GREY, 1.2))
    # the traveller, seen from behind, climbing away up the path
    traveller = kit.figure(128, 208, 106, 'walk', 'side', 1, clothes='robe', color=RED, hair=BROWN,
                           face='back', lean=12, hand2=(146, 152), grip2='grip',
                           held2=limb([(155, 206), (150, 102)], 2.6, BROWN))
    out.append(str(traveller))
    hx, hy = traveller.j['head']
    r = traveller.j['hr']
    # the hood seen from behind and a little to the side, its point falling down the back
    out.append(path(f"M{_n(hx - r * 1.15)},{_n(hy + r * 1.5)} Q{_n(hx - r * 1.5)},{_n(hy - r * .6)} {_n(hx - r * .6)},{_n(hy - r * 1.2)} "
                    f"Q{_n(hx + r * .4)},{_n(hy - r * 1.6)} {_n(hx + r * 1.05)},{_n(hy - r * .6)} "
                    f"Q{_n(hx + r * 1.3)},{_n(hy + r * .6)} {_n(hx + r * 1.1)},{_n(hy + r * 1.5)} "
                    f"Q{_n(hx)},{_n(hy + r * 1.9)} {_n(hx - r * 1.15)},{_n(hy + r * 1.5)} Z", RED))
    out.append(path(f"M{_n(hx - r * .2)},{_n(hy - r * 1.0)} Q{_n(hx - r * .5)},{_n(hy + r * .4)} {_n(hx - r * .1)},{_n(hy + r * 1.4)}",
                    None, BROWN, 0.9))
    # the stack left behind on the shore in front, beside the foot of the path: five standing
    # on the uneven sand with their shadow falling forwards away from the moon behind, three set on their
    # rims over the joins, a gap left in the upper row and the end cup leaning
    s = 0.64
    out.append(path("M12,250 Q20,248 30,249 L96,247 Q104,250 96,255 Q60,260 18,258 Q10,256 12,250 Z", GREY, None))
    lows = [(25, 251), (41, 252), (57, 251), (73, 250.5), (89, 249.5)]
    for x, base in lows:
        out.append(cup_on(x, base, s))
    rim = lambda i: (lows[i][1] + lows[i + 1][1]) / 2 - 34 * s + 0.5  # noqa: E731
    for i, ang in ((0, -4), (1, 3), (3, 9)):
        x = (lows[i][0] + lows[i + 1][0]) / 2
        out.append(cup_on(x + ang * .15, rim(i), s, ang))
    return ''.join(out)


def nine():
    """A well fed man sits with his arms crossed before a curved table where nine cups stand
    in a row like trophies."""
    # the sea only a strip at the top: the table stands on the white floor, seen from a little
    # above, so that its top shows as a surface and it ends short of the card's edges
    out = [rect(X0, 34, SCENE_W, Y1 - 34, CYAN, None), line(X0, 34, X1, 34, BLACK, 1.2)]
    out += [path(f"M{x} {y} q4 -4 8 0 q4 -4 8 0", None, BLUE, 1.4) for x, y in
            ((20, 41), (120, 40), (150, 46))]
    out.append(path(f"M{X0},52 Q50,48 91,49 Q130,50 {X1},46 L{X1},{Y1} L{X0},{Y1} Z", WHITE))
    # the table further back and higher than his cap, so that every cup stands clear above his
    # head, its top deep enough to read as a surface
    out.append(table_of_cups(CX, 56, 76, 28, depth=30, drop=12))
    out.append(well_fed_man(86, 200, 258))
    return ''.join(out)


def table_of_cups(cx, top, rx, ry, n=9, depth=12, drop=22):
    """A curved table, an arc seen from a little above (the middle farther off and higher, the
    ends coming forward and lower): its top a pale blue cloth the cups stand on, the cloth
    hanging a short way down over the front in folds to a gold fringe, and under it the
    table's wooden legs on the floor, so that it reads as a table and not a wall."""
    legs = 16

    def far(u):       # u -1..1 along the table
        return (cx + rx * u, top + ry * (1 - math.sqrt(max(0.0, 1 - u * u))))

    def near(u):
        x, y = far(u)
        return (cx + (rx - 4) * u, y + depth)
    us = [i / 20 - 1 for i in range(41)]
    xy = lambda p: f"{_n(p[0])},{_n(p[1])}"  # noqa: E731
    out = []
    # the legs standing on the floor, with their shadows, under the hem of the cloth
    for u in (-.97, -.55, .55, .97):
        x, y = near(u)
        out.append(ellipse(x + 2, y + drop + legs, 6, 1.8, GREY, None))
        out.append(rect(x - 2.5, y + drop - 2, 5, legs + 1, BROWN))
    low = [(near(u)[0], near(u)[1] + drop) for u in us]
    cloth = 'M' + ' L'.join(xy(near(u)) for u in us)
    swags = len(us) // 4
    for k in range(swags, 0, -1):
        a, b = low[4 * k], low[4 * k - 4]
        cloth += f" L{xy(a)} Q{xy(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 4))} {xy(b)}"
    out.append(path(cloth + ' Z', BLUE))
    # folds down the hanging cloth to the low point of each swag, and the gold fringe on the hem
    for k in range(swags):
        a, b = low[4 * k], low[4 * k + 4]
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 3)
        t = near(us[4 * k + 2])
        out.append(path(f"M{xy((t[0], t[1] + 3))} Q{xy((m[0] - 1, (t[1] + m[1]) / 2))} {xy(m)}", None, LIGHT_BLUE, 1.0))
    hem = 'M' + xy(low[0])
    for k in range(swags):
        a, b = low[4 * k], low[4 * k + 4]
        hem += f" Q{xy(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 4))} {xy(b)}"
    out.append(path(hem, None, GOLD, 2.2))
    # the top, the pale cloth lying flat on the board, its front edge a dark line where it
    # turns down
    top_d = 'M' + ' L'.join(xy(far(u)) for u in us) + ' L' + ' L'.join(xy(near(u)) for u in us[::-1]) + ' Z'
    out.append(path(top_d, LIGHT_CYAN))
    out.append(path('M' + ' L'.join(xy(near(u)) for u in us), None, BLACK, 1.3))
    # the cups towards the back of the top, spaced evenly along the curve, each with a small
    # shadow, so that the bare cloth shows in front of them as the table's surface
    mids = []
    for i in range(401):
        u = -0.9 + 1.8 * i / 400
        (x0, y0), (x1, y1) = far(u), near(u)
        mids.append((x0 + (x1 - x0) * .4, y0 + (y1 - y0) * .4 + 1))
    run = [0.0]
    for p0, p1 in zip(mids, mids[1:]):
        run.append(run[-1] + math.hypot(p1[0] - p0[0], p1[1] - p0[1]))
    for i in range(n):
        want = run[-1] * i / (n - 1)
        k = min(range(len(run)), key=lambda j: abs(run[j] - want))
        x, y = mids[k]
        out.append(ellipse(x + 1.5, y, 6.5, 1.6, GREY, None))
        out.append(cup_on(x, y + 1, 0.72))
    return ''.join(out)


def well_fed_man(cx, seat, ground):
    """A stout man on a bench, turned three-quarter towards the right: knees apart and forward of
    the bench, shins down to feet planted on the floor; a round belly with the belt under it; the
    arms folded on top of it, each forearm across to the other arm with its hand over that upper
    arm; a broad head with a pleased smile under a red cap."""
    out = []
    jerkin, hose, shirt = RED, RED, WHITE
    # the bench behind his legs, longer than he is wide, its legs well outside his
    out.append(poly([(cx - 56, seat - 2), (cx + 58, seat - 4), (cx + 60, seat + 2), (cx - 58, seat + 4)], GOLD))
    out.append(poly([(cx - 58, seat + 4), (cx + 60, seat + 2), (cx + 60, seat + 7), (cx - 58, seat + 9)], BROWN))
    for x in (cx - 53, cx + 55):
        out.append(rect(x - 3, seat + 8, 6, ground - seat - 20, BROWN))
        out.append(ellipse(x + 2, ground - 12, 6, 1.6, GREY, None))
    # the legs first, under the body: seen from in front the thighs come at us as a lap, short
    # and broad, to the knees, and the shins go straight down from the knees to shoes planted
    # on the floor, all in red hose like the jerkin, no joints drawn
    for hip, knee, ankle, toe in (((cx - 20, seat + 2), (cx - 25, seat + 22), (cx - 29, ground - 8), -1),
                                  ((cx + 22, seat + 1), (cx + 29, seat + 21), (cx + 34, ground - 8), 1)):
        out.append(path(f"M{_n(ankle[0] - 6)},{_n(ankle[1] + 5)} Q{_n(ankle[0] - 6)},{_n(ankle[1] - 2)} {_n(ankle[0])},{_n(ankle[1] - 2)} "
                        f"Q{_n(ankle[0] + 6)},{_n(ankle[1] - 2)} {_n(ankle[0] + 6 + toe * 5)},{_n(ankle[1] + 4)} "
                        f"L{_n(ankle[0] + 6 + toe * 6)},{_n(ankle[1] + 7)} L{_n(ankle[0] - 6)},{_n(ankle[1] + 7)} Z", BLACK))
        out.append(kit.taper([(knee[0], knee[1] + 2), (knee[0] + toe * 1.5, (knee[1] + ankle[1]) / 2 - 4), ankle],
                             [19, 15, 11], hose))
        # the shadow under the knee where the shin turns away down from the lap
        out.append(path(f"M{_n(knee[0] - 7)},{_n(knee[1] + 13)} Q{_n(knee[0])},{_n(knee[1] + 17)} {_n(knee[0] + 7)},{_n(knee[1] + 13)} "
                        f"L{_n(knee[0] + 7)},{_n(knee[1] + 16)} Q{_n(knee[0])},{_n(knee[1] + 20)} {_n(knee[0] - 7)},{_n(knee[1] + 16)} Z",
                        BROWN, None))
    # the lap: both thighs in one broad shape from the hips on the bench to the two knees
    # forward, a fold down between them
    out.append(path(f"M{cx - 42},{seat - 4} Q{cx - 44},{seat + 18} {cx - 36},{seat + 29} Q{cx - 25},{seat + 36} {cx - 14},{seat + 29} "
                    f"Q{cx + 2},{seat + 22} {cx + 18},{seat + 28} Q{cx + 29},{seat + 35} {cx + 40},{seat + 28} "
                    f"Q{cx + 47},{seat + 16} {cx + 44},{seat - 4} Z", hose, BLACK, 1.2))
    out.append(path(f"M{cx + 2},{seat + 8} Q{cx},{seat + 18} {cx + 2},{seat + 25}", None, BLACK, 1.1))
    for kx in (cx - 25, cx + 29):
        out.append(path(f"M{kx - 6},{seat + 16} Q{kx},{seat + 12} {kx + 6},{seat + 16}", None, YELLOW, 1.2))
    # the body a stout torso, not a ball: broad shoulders, the sides going down and out to the
    # belly at its widest low down, which sits into the lap and the bench
    top = seat - 72
    body = kit.smooth([(cx - 30, top + 2), (cx - 6, top - 3), (cx + 16, top - 3), (cx + 34, top + 2),
                       (cx + 40, top + 24), (cx + 47, seat - 18), (cx + 44, seat + 2), (cx + 4, seat + 7),
                       (cx - 40, seat + 3), (cx - 44, seat - 18), (cx - 37, top + 24)])
    out.append(path(body, jerkin, BLACK, 1.2))
    # the belly: its shadowed side and underside, the light on its near side, the belt under it
    out.append(path(f"M{cx - 40},{seat - 26} Q{cx - 40},{seat - 2} {cx - 12},{seat + 6} Q{cx - 33},{seat - 6} {cx - 34},{seat - 26} Z",
                    BROWN, None))
    out.append(path(f"M{cx + 30},{seat - 40} Q{cx + 42},{seat - 28} {cx + 40},{seat - 12}", None, YELLOW, 1.4))
    out.append(path(f"M{cx - 41},{seat - 6} Q{cx + 2},{seat + 12} {cx + 45},{seat - 7} L{cx + 45},{seat - 2} "
                    f"Q{cx + 2},{seat + 17} {cx - 41},{seat - 1} Z", GOLD, BLACK, .9))
    out.append(rect(cx + 6, seat + 1, 7, 7, YELLOW, BLACK, .8))
    # the jerkin's front seam, turned with him a little to the right, buttoned over the belly
    out.append(path(f"M{cx + 8},{top + 4} Q{cx + 14},{seat - 36} {cx + 10},{seat - 6}", None, BROWN, 1.0))
    for y in (seat - 30, seat - 19):
        out.append(circle(cx + 13 - (seat - 30 - y) * .1, y, 1.8, YELLOW, BLACK, .7))
    # the neck short and thick in the shirt's white collar
    out.append(ellipse(cx + 5, top + 1, 13, 5, shirt, BLACK, 1))
    # the arms folded on the top of the belly in the shirt's white sleeves: the upper arms down
    # the sides to the elbows, the forearms crossing in front, the near one on top, each hand
    # lying across the other upper arm, fingers pointing out over it
    h = 14
    sh1, el1 = (cx - 28, top + 8), (cx - 40, top + 42)
    sh2, el2 = (cx + 31, top + 8), (cx + 42, top + 42)
    out.append(kit.taper([sh1, (cx - 38, top + 24), el1], [17, 16, 13], shirt))
    out.append(kit.taper([sh2, (cx + 40, top + 24), el2], [17, 16, 13], shirt))
    for sh, el, s in ((sh1, el1, 1), (sh2, el2, -1)):
        out.append(path(f"M{_n(sh[0] + s * 3)},{_n(sh[1] + 10)} Q{_n(el[0] + s * 5)},{_n((sh[1] + el[1]) / 2 + 4)} {_n(el[0] + s * 4)},{_n(el[1] - 4)}",
                        None, GREY, 1.1))
    w1, w2 = (cx + 24, top + 30), (cx - 20, top + 30)
    # the forearms bow down over the belly's curve, thick at the elbow, the sleeve's folds
    # gathered at the wrist
    out.append(kit.taper([(el1[0] + 2, el1[1] + 2), (cx - 18, top + 45), (cx + 4, top + 43), w1], [15, 14, 12, 10], shirt))
    out.append(path(f"M{_n(w1[0] - 6)},{_n(w1[1] - 4)} Q{_n(w1[0] - 4)},{_n(w1[1] + 1)} {_n(w1[0] - 6)},{_n(w1[1] + 5)}", None, GREY, 1.0))
    out.append(kit.hand(w1[0], w1[1], 10, 15, 'open', -1))
    out.append(kit.taper([(el2[0] - 2, el2[1] + 3), (cx + 18, top + 47), (cx - 4, top + 44), w2], [15, 14, 12, 10], shirt))
    out.append(path(f"M{cx - 8},{top + 40} Q{cx + 4},{top + 46} {cx + 18},{top + 43}", None, GREY, 1.0))
    out.append(path(f"M{_n(w2[0] + 6)},{_n(w2[1] - 4)} Q{_n(w2[0] + 4)},{_n(w2[1] + 1)} {_n(w2[0] + 6)},{_n(w2[1] + 5)}", None, GREY, 1.0))
    out.append(kit.hand(w2[0], w2[1], 170, 15, 'open', 1))
    # the head broad and large, turned three-quarter to the right, a pleased smile, a double
    # chin, a soft red cap
    hx, hy, r = cx + 5, top - 17, 15
    face = kit.head(hx, hy, r, 'three', 1, BROWN, 'short', None, 'smile', (.3, .1), plain_eyes=True)
    # a broad contented smile over the kit's mouth, wider and deeper, so that it reads at 1:1
    face += path(f"M{_n(hx - r * .08)},{_n(hy + r * .56)} Q{_n(hx + r * .28)},{_n(hy + r * .9)} {_n(hx + r * .66)},{_n(hy + r * .52)}",
                 None, BLACK, 1.3)
    out.append(f'<g transform="translate({_n(hx)} {_n(hy)}) scale(1.15 1) translate({_n(-hx)} {_n(-hy)})">'
               f'{face}</g>')
    out.append(path(f"M{hx - 7},{_n(hy + r * .95)} Q{hx + 2},{_n(hy + r * 1.15)} {hx + 11},{_n(hy + r * .88)}",
                    None, GOLD, 1.1))
    out.append(round_cap(hx, hy - 4, r * 1.1, RED))
    out.append(path(f"M{_n(hx - r * 1.1)},{_n(hy - 4 - r * .44)} Q{_n(hx)},{_n(hy - 4 - r * .7)} {_n(hx + r * 1.1)},{_n(hy - 4 - r * .44)}",
                    None, BROWN, 1.4))
    return ''.join(out)


def round_cap(hx, hy, r, fill):
    return path(f"M{_n(hx - r)},{_n(hy - r * 0.4)} Q{_n(hx - r)},{_n(hy - r * 1.6)} {_n(hx)},{_n(hy - r * 1.6)} "
                f"Q{_n(hx + r)},{_n(hy - r * 1.6)} {_n(hx + r)},{_n(hy - r * 0.4)} Z", fill)


def rainbow(cx, cy, r, bands=(RED, YELLOW, LIGHT_BLUE), width=7):
    """A rainbow of a few broad bands, each edged in black like every other shape of the deck."""
    out = []
    for i, c in enumerate(bands):
        rr = r - i * width
        out.append(path(f"M{_n(cx - rr)},{_n(cy)} A{_n(rr)},{_n(rr)} 0 0 1 {_n(cx + rr)},{_n(cy)}", None, c, width))
    for k in range(len(bands) + 1):
        rr = r + width / 2 - k * width
        out.append(path(f"M{_n(cx - rr)},{_n(cy)} A{_n(rr)},{_n(rr)} 0 0 1 {_n(cx + rr)},{_n(cy)}", None, BLACK,
                        1.1 if k in (0, len(bands)) else .7))
    return ''.join(out)


def ten():
    """Ten cups in a rainbow arch over a couple with their arms raised for joy, and two children
    dancing beside them near a cottage."""
    out = [land(178, 212)]
    # a green rise behind the shore on the right, the cottage on it, a path down from its door
    out.append(path(f"M92,{212} Q120,186 150,184 Q166,184 {X1},188 L{X1},226 L92,226 Z", LIGHT_GREEN))
    out.append(house(150, 196, 26, 18, WHITE, RED))
    out.append(path("M148,196 Q140,206 132,216 L140,216 Q146,206 152,196 Z", YELLOW, BLACK, .8))
    for x, y in ((170, 182),):
        out.append(limb([(x, y + 4), (x, y - 8)], 2.4, BROWN) + circle(x, y - 12, 7, GREEN))
    rcx, rcy, rr = CX, 168, 82
    out.append(rainbow(rcx, rcy, rr))
    # the couple in front, their feet whole above the frame, hand in hand between them, their outer arms raised towards the
    # rainbow; they turn a little to each other
    woman = kit.figure(84, 254, 122, 'stand', 'front', 1, build='woman', clothes='gown', color=RED, hair=YELLOW,
                       expression='smile', face='three', face_dir=-1, lean=4,
                       hand2=('S', .9, -2.5), grip2='spread', hand1=(70, 196), grip1='grip')
    man = kit.figure(52, 254, 132, 'stand', 'front', 1, color=BLUE, legs=BROWN, hair=BROWN, expression='smile',
                     face='three', lean=-3, foot1=(40, 252), foot2=(60, 250),
                     hand1=('S', -.8, -2.6), grip1='spread', hand2=(68, 198), grip2='grip')
    out += [str(man), str(woman)]
    # the ten cups along the rainbow, drawn over the raised hands so that every one shows
    for i in range(10):
        a = math.pi * (i + 0.5) / 10
        out.append(cup(rcx - (rr - 7) * math.cos(a), rcy - (rr - 7) * math.sin(a) - 2, 0.62))
    # the children a little farther off, before the cottage, hands joined, dancing round: small,
    # with a child's big round head, short limbs and a smock
    boy = kit.figure(124, 252, 56, 'walk', 'side', 1, build='child', color=GREEN, legs=BROWN, hair=BROWN,
                     face='three', marks=smock(GREEN), hat=child_head(BROWN, scale=1.4), hand2=(136, 224),
                     hand1=('S', -.5, -2.0), grip1='spread', foot1=(112, 244), lean=6)
    girl = kit.figure(150, 250, 52, 'walk', 'side', -1, build='child', clothes='gown', color=YELLOW, hair=BLACK,
                      hair_style='bob', face='three', marks=smock(YELLOW, .95), hat=child_head(BLACK, 'bob', scale=1.4),
                      hand2=(137, 225), hand1=('S', -.5, -2.0), grip1='spread', foot1=(162, 244), lean=6)
    out += [str(boy), str(girl)]
    return ''.join(out)


SCENES = {1: ace, 2: two, 3: three, 4: four, 5: five, 6: six, 7: seven, 8: eight, 9: nine, 10: ten}


def scene(n):
    """The scene elements of the n-pip card of Cups (1 = the ace), or None."""
    draw = SCENES.get(n)
    return draw() if draw else None
