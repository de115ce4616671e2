# SPDX-License-Identifier: GPL-3.0-or-later
"""The scenes of the Ace to Ten of Batons (cards 27..36), drawn by minors.py through scene(n).

Every scene keeps the suit's look, a yellow sky over golden hills and brown earth, and shows
exactly as many living staves as the card's rank, each one a part of what the people do.
"""

import math

from frame import BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY, LIGHT_BLUE, LIGHT_CYAN, GREY, WHITE, SCENE_W
from figures import rect, circle, ellipse, poly, path, line, polyline, brick_wall, flower, flesh, _n
from emblems import baton, hand, cloud, leaf, group, _sw, leaf as emb_leaf
import kit
from horse import horse as kit_horse, ride
from pip_figures import (SKIN, X0, X1, Y1, CX, sw, near_arm, staff, laurel, bandage,
                         castle, house, grass_tufts)


def land(hill_y=214, earth_y=240):
    """The suit's ground: golden hills, then brown earth in front, at the heights given."""
    return (f'<path d="M{X0} {hill_y + 12} Q30 {hill_y - 8} 56 {hill_y + 6} Q84 {hill_y - 16} 114 {hill_y + 2} '
            f'Q140 {hill_y - 10} {X1} {hill_y} L{X1} {Y1} L{X0} {Y1} Z" fill="{GOLD}" {sw()}/>'
            f'<path d="M{X0} {earth_y + 2} Q60 {earth_y - 6} 100 {earth_y} Q140 {earth_y + 6} {X1} {earth_y - 2} '
            f'L{X1} {Y1} L{X0} {Y1} Z" fill="{BROWN}" {sw()}/>')


def far_hills(y):
    """A pale grey ridge far off behind the suit's golden hills, its foot at y: the colour
    steps lighter and cooler with the distance."""
    return path(f"M{X0},{y} Q24,{y - 16} 46,{y - 8} Q70,{y - 20} 96,{y - 10} Q124,{y - 22} 146,{y - 9} "
                f"Q160,{y - 14} {X1},{y - 8} L{X1},{y + 20} L{X0},{y + 20} Z", GREY, BLACK, .9)


def far_grip(fig, thumb=1):
    """The far hand of a side-view kit figure drawn again, closed, over what it holds (a staff
    drawn with the near hand passes over the far one): its curled fingers show on the wood."""
    el, wr = fig.j['el1'], fig.j['hand1']
    return kit.hand(*wr, math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0])), kit.HAND * fig.h, 'grip', thumb, SKIN)


def furrows(y0, y1, color=BROWN):
    """Field lines across the golden hills, from y0 down to y1."""
    out = []
    y = y0
    k = 0
    while y < y1:
        x = 18 + (k % 3) * 14
        while x < X1 - 10:
            out.append(line(x, y, x + 10 + (k % 2) * 6, y, color, 1.2))
            x += 34
        y += 7
        k += 1
    return ''.join(out)


# ----------------------------------------------------------------------------- the scenes

def ace():
    """A hand from a cloud holds out a sprouting staff above a castle on a hill: the rod is
    offered in the air, its foot well above the ground, its leaves growing from the wood."""
    # far pale hills, then the castle's hill rising nearer at the left with a path winding
    # up to its gate, the plain between them running away
    out = [path(f"M{X0},214 Q40,196 80,206 Q120,194 150,204 Q164,200 {X1},204 L{X1},{Y1} L{X0},{Y1} Z", GREY, BLACK, .9),
           land(),
           path(f"M{X0},{Y1} L{X0},200 Q30,176 56,184 Q70,192 76,{Y1} Z", GOLD),
           path(f"M36,191 Q44,204 40,220 Q34,240 52,{Y1} L62,{Y1} Q44,240 46,220 Q50,204 40,191 Z", YELLOW, BLACK, .8),
           castle(36, 190, 30, GREY, RED)]
    hx, hy, ang = CX - 4, 104, 10
    scale = 2.6
    # new leaves blown loose from the rod drift down through the sky on either side of it
    for x, y, a in ((34, 40, 130), (52, 70, 200), (28, 104, 150), (130, 30, 40), (150, 58, 330), (142, 150, 20),
                    (60, 28, 250)):
        out.append(leaf(x, y, 12, a, _sw(1.0)))
    out.append(baton(hx, hy, scale, ang))
    # more leaves sprouting from the rod itself, in the rod's own frame
    s = _sw(scale)
    sprouts = (emb_leaf(-3, -27, 8, -150, s) + emb_leaf(3, -24, 7, -20, s) + emb_leaf(-3, 17, 7, -160, s)
               + emb_leaf(3, 24, 8, 20, s) + emb_leaf(-3, 28, 6, 170, s))
    out.append(group(hx, hy, scale, ang, sprouts))
    # the hand large enough to read as a fist closed round the wood, its arm reaching out of
    # the cloud, the whole cloud inside the frame
    out.append(hand(hx, hy, 3.0, ang, skin=flesh(SKIN)))
    out.append(cloud(hx + 47, hy + 16, 1.6))
    return ''.join(out)


def lost_profile(cx, cy, r, d, hair=BROWN):
    """A head seen from behind and a little to one side, turned towards d (+1 right, -1 left):
    the back of the hair, the near ear, the jaw running from it to the chin, and at the far
    edge the brow and the tip of the nose, so that where a figure seen from the back looks
    still reads."""
    rx = r * .84

    def P(u, v):
        return (cx + d * u * rx, cy + v * r)
    face = [P(-1, 0), P(-.9, -.75), P(0, -1.05), P(.75, -.8), P(1.02, -.2), P(1.3, .3), P(.98, .42),
            P(.92, .7), P(.55, 1.0), P(.0, .95), P(-.8, .6)]
    out = [path(kit.smooth(face), flesh(SKIN), BLACK, 1.0)]
    # the hair: the crown down to the brow at the far edge, the whole back of the head to
    # the nape on the near side
    hair_pts = [P(1.0, -.22), P(.9, -.85), P(0, -1.12), P(-.95, -.8), P(-1.06, .2), P(-.7, .9), P(-.05, .98),
                P(.18, .5), P(.2, -.05), P(.55, -.3)]
    out.append(path(kit.smooth(hair_pts), hair, BLACK, .9))
    # the near ear at the hair's edge, the jaw from below it to the chin
    out.append(ellipse(*P(.3, .18), r * .17, r * .28, flesh(SKIN), BLACK, .8))
    jx, jy = P(.32, .55)
    kx, ky = P(.58, .98)
    out.append(f'<path d="M{_n(jx)},{_n(jy)} Q{_n(P(.36, .85)[0])},{_n(P(.36, .85)[1])} {_n(kx)},{_n(ky)}" '
               f'fill="none" stroke="{BLACK}" stroke-width=".8"/>')
    # the brow's end and the eyelashes at the far edge
    out.append(line(*P(.78, -.08), *P(1.02, -.14), BLACK, 1.0))
    return ''.join(out)


def cape(fig, fill):
    """A cloak over the shoulders of a figure seen from behind, falling to the small of the
    back: the shape that tells a back from a front."""
    j, h = fig.j, fig.h
    (nx, ny), (s1x, s1y), (s2x, s2y) = j['neck'], j['sh1'], j['sh2']
    hem = ny + 2.5 * h
    pts = [(nx - .4 * h, ny - .05 * h), (s1x - .3 * h, s1y), (s1x - .32 * h, s1y + .9 * h), (s1x - .45 * h, hem),
           (nx, hem + .2 * h), (s2x + .45 * h, hem), (s2x + .32 * h, s2y + .9 * h), (s2x + .3 * h, s2y),
           (nx + .4 * h, ny - .05 * h)]
    out = [path(kit.smooth(pts), fill, BLACK, 1.1)]
    # its folds, falling from the collar
    for k in (-.55, .05, .6):
        out.append(line(nx + k * .8 * h, ny + .6 * h, nx + k * 1.5 * h, hem - .1 * h, kit.shade(fill), .9))
    return ''.join(out)


def receding_fields(hz, bottom, vx, cols, hedges=(.3, .62)):
    """Strips of field from the horizon hz down to bottom, their edges running to a vanishing
    point at x = vx (cols: where the edges meet the bottom), crossed by hedges of trees at the
    given fractions of the depth, the trees smaller the farther off."""
    out = []

    def xat(bx, y):         # the edge through the bottom point bx, at height y
        return vx + (bx - vx) * (y - hz) / (bottom - hz)
    for j in range(len(cols) - 1):
        c = GREEN if j % 4 == 3 else (GOLD, BROWN)[j % 2]
        out.append(poly([(vx, hz), (cols[j], bottom), (cols[j + 1], bottom)], c, BLACK, .7))
    for f in hedges:
        y = hz + (bottom - hz) * f * f
        s = .3 + 1.1 * f * f
        out.append(line(X0, y, X1, y, DARK_GREY, max(.8, 1.6 * s)))
        x = X0 + 2
        while x < X1:
            out.append(circle(x, y - 3 * s, 3.4 * s, GREEN, BLACK, .7))
            x += 9 * s + 4
    return ''.join(out)


def two():
    """From a battlement a man holds a small globe and looks over the fields, a staff in his
    other hand and a second fixed to the wall."""
    # seen from high on the wall the land runs far away: fields that shrink towards the
    # hills, a river narrowing to the horizon, pale grey mountains beyond
    hz = 92
    out = [path(f"M{X0},{hz} L{X0},82 L24,70 L40,80 L62,62 L84,78 L104,66 L128,80 L150,64 L{X1},76 L{X1},{hz} Z",
                GREY, BLACK, .9),
           path(f"M{X0},{hz + 4} Q40,{hz - 6} 80,{hz + 2} Q120,{hz + 8} {X1},{hz - 2} L{X1},{Y1} L{X0},{Y1} Z", GOLD, BLACK, .9)]
    # (the hedges run above his head and behind his back, never across his neck)
    out.append(receding_fields(hz + 6, 214, 112, [-260, -160, -70, 10, 80, 150, 230, 320, 430], (.25, .9)))
    # the river from the far hills, widening as it comes near
    out.append(path(f"M106,{hz + 6} Q112,120 104,150 Q96,182 120,214 L152,214 Q120,184 122,150 Q124,120 110,{hz + 6} Z",
                    LIGHT_CYAN, BLACK, .9))
    # farms, smaller the farther off
    out += [house(88, 128, 8, 5, WHITE, RED), house(134, 118, 6, 4, WHITE, RED), house(60, 102, 5, 3, WHITE, RED),
            house(158, 162, 12, 8, WHITE, RED)]
    out.append(circle(124, 36, 10, WHITE, BLACK, 1))
    # the staff fixed to the wall at the far end
    out.append(staff(156, 240, 154, 52, 6))
    # the man stands at the left, his back to us and his head turned to the right, towards
    # the land he looks over; the globe on his palm held out towards it, a staff in the
    # other hand
    held = (lambda x, y, a: staff(x, 246, x - 1, 58, 6.5))
    man = kit.figure(68, 280, 158, 'stand', 'front', 1, color=BLUE, legs=BROWN, hair=BROWN, face='profile',
                     hand1=(36, 194), grip1='grip', held1=held, hand2=(110, 174), grip2='palm_up')
    out.append(str(man))
    out.append(cape(man, RED))
    hx, hy = man.j['head']
    out.append(lost_profile(hx, hy, man.j['hr'], 1))
    # the small globe on his palm: blue sea, green lands
    gx, gy = man.j['hand2'][0] + 8, man.j['hand2'][1] - 12
    out.append(circle(gx, gy, 7, BLUE))
    out.append(path(f"M{gx - 4},{gy - 2} Q{gx - 1},{gy - 6} {gx + 2},{gy - 2} Q{gx - 1},{gy + 2} {gx - 4},{gy - 2} Z "
                    f"M{gx - 1},{gy + 3} Q{gx + 3},{gy + 1} {gx + 4},{gy + 4} Q{gx + 1},{gy + 6} {gx - 1},{gy + 3} Z",
                    GREEN, BLACK, 0.8))
    # the parapet, its merlons standing above the wall walk, a gap where he stands
    out.append(brick_wall(X0 - 2, 214, SCENE_W + 4, Y1 - 212, GREY, DARK_GREY))
    for x in (X0 - 4, 78, 118, 158):
        out.append(brick_wall(x, 198, 18, 17, GREY, DARK_GREY))
    return ''.join(out)


def ship(x, y, s=1.0, sail=WHITE):
    """A small sailing ship on the water line y. Small far ones get thinner lines, so that their
    sails stay white and not a dark knot of outline."""
    w = min(1.0, .3 + 1.1 * s)
    return (path(f"M{_n(x - 12 * s)},{_n(y - 5 * s)} L{_n(x + 12 * s)},{_n(y - 5 * s)} L{_n(x + 8 * s)},{_n(y)} "
                 f"L{_n(x - 8 * s)},{_n(y)} Z", BROWN, BLACK, w)
            + line(x, y - 5 * s, x, y - 22 * s, BLACK, 1.2 * w)
            + poly([(x + 1, y - 21 * s), (x + 11 * s, y - 7 * s), (x + 1, y - 7 * s)], sail, BLACK, w)
            + poly([(x - 1, y - 18 * s), (x - 1, y - 7 * s), (x - 8 * s, y - 7 * s)], sail, BLACK, w))


def three():
    """With three staves planted beside him a man watches ships cross a golden bay."""
    # from the cliff top at the left the bay opens out: its far shore pale and low on the
    # horizon, the right-hand coast running away into the distance, narrowing and paling,
    # the ships smaller and higher on the card the farther out they sail, the waves closer
    hz = 84
    coast = (f"Q152,{hz + 4} 158,{hz + 10} Q150,{hz + 18} 152,{hz + 30} Q156,{hz + 42} 146,{hz + 58} "
             f"Q138,{hz + 76} 146,{hz + 96} Q154,{hz + 120} 142,{hz + 150} Q136,{hz + 168} 150,{Y1}")
    out = [path(f"M{X0},{hz} L{X0},76 Q30,66 56,74 Q80,80 104,70 Q128,62 150,72 L{X1},70 L{X1},{hz} Z", GREY, BLACK, .9),
           rect(X0, hz, X1 - X0, Y1 - hz, GOLD, None)]
    out.append(path(f"M{X1},{Y1} L{X1},{hz} L160,{hz} {coast} Z", BROWN, BLACK, .9))
    # the far coast pale with distance
    out.append(path(f"M{X1},{hz + 34} L{X1},{hz} L160,{hz} Q152,{hz + 4} 158,{hz + 10} Q150,{hz + 18} 152,{hz + 30} "
                    f"L{X1},{hz + 34} Z", GREY, BLACK, .9))
    out.append(house(164, hz + 52, 5, 3, WHITE, RED) + house(160, hz + 94, 7, 5, WHITE, RED))
    out.append(line(X0, hz, 160, hz, BLACK, 1.0))
    # waves: small and packed far out, larger and wider apart near
    y, k = hz + 6, 0
    while y < 230:
        f = (y - hz) / (230 - hz)
        s = .4 + 1.2 * f
        x = 16 + (k % 2) * 14 * s
        while x < 140 - 4 * f:
            out.append(path(f"M{_n(x)},{_n(y)} q{_n(3 * s)},{_n(-2.5 * s)} {_n(6 * s)},0 q{_n(3 * s)},{_n(-2.5 * s)} {_n(6 * s)},0",
                            None, WHITE, max(.8, 1.2 * s)))
            x += 30 * s + 8
        y += 5 + 14 * f
        k += 1
    # his ventures: a fleet spread over the bay in front of him, far and small near the
    # horizon, the nearest under the coast at the right, none behind his head or a staff
    # (the farthest still big enough for their white sails to survive the reduction)
    for x, yy, s in ((30, 94, .52), (58, 92, .48), (96, 98, .52), (128, 96, .55), (124, 126, .7),
                     (134, 160, .9), (137, 200, 1.1)):
        out.append(ship(x, yy, s))
    # the cliff top he stands on, at the left, falling away to the water
    out.append(path(f"M{X0},{Y1} L{X0},214 Q34,206 62,210 Q92,212 106,228 Q116,248 122,{Y1} Z", BROWN))
    out.append(grass_tufts([(20, 214), (48, 210), (96, 220)], GOLD))
    # three staves: two planted a step behind him (their feet higher, a little shorter) on
    # either side, the third at his right hand, all clear of his body
    out.append(staff(21, 242, 21, 100, 5.4))
    out.append(staff(110, 240, 111, 104, 5.4))
    # seen from behind, whole on the cliff top, his head turned towards the ships, his right
    # hand on the nearest staff, the left on his hip
    man = kit.figure(56, 256, 132, 'stand', 'front', 1, color=RED, legs=DARK_GREY, hair=BROWN, face='profile',
                     hand2=(80, 166), grip2='grip', held2=lambda x, y, a: staff(x, 258, x, 80, 6.4),
                     hand1=('S', -.5, 2.4), grip1='fist')
    out.append(str(man))
    out.append(cape(man, BLUE))
    out.append(lost_profile(*man.j['head'], man.j['hr'], 1))
    return ''.join(out)


def bouquet(x, y, petal=RED):
    """A small bunch of flowers held up at (x, y)."""
    return (line(x, y, x, y - 6, GREEN, 1.4)
            + flower(x - 3, y - 8, 5, petal, YELLOW) + flower(x + 3, y - 9, 5, WHITE, YELLOW)
            + flower(x, y - 13, 5, petal, YELLOW))


def garland(ends, sag=30):
    """Swags of leaves and flowers hung from one staff top to the next along ends."""
    out = []
    for (a, ay), (b, by) in zip(ends, ends[1:]):
        mx, my = (a + b) / 2, (ay + by) / 2 + sag
        d = f'M{_n(a)} {_n(ay)} Q{_n(mx)} {_n(my)} {_n(b)} {_n(by)}'
        out.append(f'<path d="{d}" fill="none" stroke="{BLACK}" stroke-width="6.4" stroke-linecap="round"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{GREEN}" stroke-width="4" stroke-linecap="round"/>')
        for t, c in ((0.25, RED), (0.5, WHITE), (0.75, RED)):
            u = (1 - t) ** 2 * a + 2 * t * (1 - t) * mx + t * t * b
            v = (1 - t) ** 2 * ay + 2 * t * (1 - t) * my + t * t * by
            out.append(circle(u, v, 3, c, BLACK, 1))
    return ''.join(out)


def four():
    """Four staves hung with garlands make a canopy; beneath it two people raise bouquets, and
    a castle stands beyond."""
    # pale hills far off, the castle on its rise beyond, a path winding from the canopy to
    # its gate
    out = [path(f"M{X0},200 Q36,180 70,192 Q110,178 140,188 Q160,182 {X1},190 L{X1},{Y1} L{X0},{Y1} Z", GREY, BLACK, .9),
           land(196, 232), castle(146, 200, 22, GREY, RED),
           path(f"M142,201 Q128,210 120,218 Q104,230 96,{Y1} L120,{Y1} Q116,232 128,220 Q138,210 150,201 Z", YELLOW, BLACK, .8)]
    # the canopy seen a little from the side: the two far staves stand back, shorter, the two
    # near ones tall at either edge, so the couple stand inside it
    back = ((60, 222, 84), (122, 222, 84))
    front = ((17, 262, 40), (165, 262, 40))
    for x, foot, top in back:
        out.append(staff(x, foot, x, top, 5.2))
    out.append(garland([(60, 86), (122, 86)], 16))
    # the couple side by side, arm in arm, each raising a bouquet high in the outer hand,
    # faces bright
    man = kit.figure(78, 246, 124, 'stand', 'front', 1, color=BLUE, legs=DARK_GREY, hair=BROWN,
                     expression='smile', face='three', face_dir=1, hand1=('S', -1.35, -1.95), grip1='grip', hand2=('S', 1.3, 1.1), grip2='open')
    woman = kit.figure(106, 248, 116, 'stand', 'front', 1, build='woman', clothes='gown', color=RED,
                       hair=YELLOW, expression='smile', face='three', face_dir=-1, hand2=('S', 1.35, -1.95), grip2='grip',
                       hand1=('S', -1.2, 1.0), grip1='open')
    out += [str(woman), str(man)]
    for fig, k in ((man, 'hand1'), (woman, 'hand2')):
        x, y = fig.j[k]
        out.append(bouquet(x, y - 4))
    for x, foot, top in front:
        out.append(staff(x, foot, x, top, 7))
    out.append(garland([(60, 86), (17, 42)], 8) + garland([(165, 42), (122, 86)], 8))
    out.append(garland([(17, 42), (165, 42)], 26))
    return ''.join(out)


def swoosh(pivot, tip, sweep, color=BROWN):
    """Two thin arcs trailing a swung staff's end: from the tip back through sweep degrees
    about the pivot (the hands), the way it came, so that the stroke reads as moving."""
    px, py = pivot
    r = math.hypot(tip[0] - px, tip[1] - py)
    a = math.atan2(tip[1] - py, tip[0] - px)
    out = []
    for k, dr in ((0, 0), (1, -6)):
        a0, a1 = a - math.radians(sweep) * .15, a - math.radians(sweep) * (1 - k * .25)
        rr = r + dr
        x0, y0 = px + rr * math.cos(a0), py + rr * math.sin(a0)
        x1, y1 = px + rr * math.cos(a1), py + rr * math.sin(a1)
        flag = 1 if sweep < 0 else 0
        out.append(f'<path d="M{_n(x0)},{_n(y0)} A{_n(rr)},{_n(rr)} 0 0 {flag} {_n(x1)},{_n(y1)}" fill="none" '
                   f'stroke="{color}" stroke-width="1" stroke-linecap="round"/>')
    return ''.join(out)


# the Five's youths, far to near: x, feet, height, facing, lean, tunic, hose, hair, staff
# (low end, high end), where the two hands hold it, as fractions of the way from the low end,
# and the arc (degrees, + clockwise) the staff's end has swung through, or 0
FIVE_YOUTHS = [
    # the far pair, small and high on the hill, their staves crossed in a blow high up
    (50, 184, 60, 1, 10, GREEN, GREY, BLACK, (52, 170), (114, 58), (.14, .32), 0),
    (132, 182, 58, -1, 4, YELLOW, BROWN, BROWN, (134, 164), (74, 70), (.14, .32), 34),
    # the one in the middle ground between them, his staff raised overhead across theirs
    (91, 202, 78, 1, 0, BLUE, BLACK, YELLOW, (64, 116), (120, 112), (.3, .68), 0),
    # the near pair, large in front at either side and overlapping the far pair, their
    # staves thrust low at each other and crossing below his feet
    (28, 262, 120, 1, 8, RED, DARK_GREY, BROWN, (14, 238), (122, 212), (.22, .4), 0),
    (154, 264, 118, -1, 8, LIGHT_BLUE, BLUE, BROWN, (168, 240), (60, 214), (.22, .4), 0),
]


def five():
    """Five youths swing their staves at one another in a scuffle; the staves cross in blows."""
    out = [far_hills(180), land(184, 228)]
    # a mock fight in three depths, each youth with his own staff in both hands: the far
    # pair, small and high, swing theirs back at the sides; the near pair, large and
    # overlapping them, cross theirs in a blow above the one between, who holds his up
    # across them; a staff meets only other staves, above the heads, never a face
    for x, y, h, f, lean, tunic, hose, hair, foot, top, (t1, t2), swing in FIVE_YOUTHS:
        dx, dy = top[0] - foot[0], top[1] - foot[1]
        # his shadow on the ground, which sets him at his depth
        out.append(ellipse(x, y + .5, h * .2, h * .028, kit.shade(GOLD if y < 232 else BROWN)))
        fig = kit.figure(x, y, h, 'walk', 'side', f, color=tunic, legs=hose, hair=hair, lean=lean,
                         expression='shout', face='three',
                         hand1=(foot[0] + dx * t2, foot[1] + dy * t2), grip1='grip',
                         hand2=(foot[0] + dx * t1, foot[1] + dy * t1), grip2='grip',
                         held2=staff(*foot, *top, 5.5 if h > 90 else 4.6))
        out.append(str(fig))
        # the far hand's curled fingers again, over the staff, so that both hands read on it
        out.append(far_grip(fig, -f))
        if swing:
            out.append(swoosh(fig.j['hand2'], top, swing))
    return ''.join(out)


def cheering(x, ground, h, facing, tunic, hair, build='man', reach=(.5, -2.7), top=34.0, width=4.4, arm=None,
             tilt=0.0):
    """One of a crowd on foot, face on, one arm raised high with a staff gripped in the fist:
    the staff runs through the fist, its foot below the hand and its top well above the head.
    facing turns the face towards whom they cheer; arm (+1 screen right, -1 left; default
    facing) is the side the staff is raised on; tilt slants the staff (pixels across per
    pixel up, + to the right) as it is waved. Returns the figure's SVG."""
    u = kit.unit(h, build)
    dx, dy = reach
    side = arm or facing

    def held(hx, hy, ang):
        return staff(hx - side * .1 * u - tilt * 2.2 * u, hy + 2.2 * u, hx + side * .35 * u + tilt * top, hy - top, width)
    raised = dict(hand2=('S', dx, dy), grip2='grip', held2=held) if side > 0 else \
        dict(hand1=('S', -dx, dy), grip1='grip', held1=held)
    fig = kit.figure(x, ground, h, 'stand', 'front', facing, build=build, color=tunic, hair=hair, legs=BROWN,
                     shoes=BLACK, clothes='gown' if build == 'woman' else 'tunic', face='three',
                     face_dir=facing, expression='shout', gaze=(.5 * facing, -.3), head_tilt=6, **raised)
    return str(fig)


def pointed_leaf(x, y, ln, ang, fill=GREEN):
    """A laurel leaf from its stalk at (x, y), ln long, pointing along ang (degrees, 0 =
    right, 90 = down): a narrow blade sharp at the tip."""
    a = math.radians(ang)
    ux, uy, nx, ny = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    w = ln * .3
    tx, ty = x + ux * ln, y + uy * ln
    m1 = (x + ux * ln * .45 + nx * w, y + uy * ln * .45 + ny * w)
    m2 = (x + ux * ln * .45 - nx * w, y + uy * ln * .45 - ny * w)
    return (f'<path d="M{_n(x)},{_n(y)} Q{_n(m1[0])},{_n(m1[1])} {_n(tx)},{_n(ty)} '
            f'Q{_n(m2[0])},{_n(m2[1])} {_n(x)},{_n(y)} Z" fill="{fill}" stroke="{BLACK}" stroke-width=".7"/>')


def laurel_wreath(hx, hy, r, d=1):
    """A victor's laurel on a head of radius r turned towards d: two sprays of pointed leaves
    running back from the brow round the crown, each leaf standing up and back off the hair,
    so that at card size it reads as leaves and not as a band."""
    out = []
    # the band round the head, a little above the brow, rising towards the back
    band = [(hx + d * r * 1.0, hy - r * .35), (hx + d * r * .2, hy - r * .78), (hx - d * r * .7, hy - r * .7),
            (hx - d * r * 1.04, hy - r * .38)]
    out.append(polyline(band, BLACK, max(2.4, r * .3)))
    out.append(polyline(band, GREEN, max(1.2, r * .16)))
    # the leaves along it, from the front to the back, pointing up and back (away from the
    # face), the front ones short, the top ones standing out furthest above the hair
    for k, (t, ln, ang) in enumerate(((0.0, .55, -120), (.22, .7, -105), (.45, .8, -95), (.68, .8, -80),
                                      (.9, .7, -60), (1.0, .6, -30))):
        i = min(int(t * 3), 2)
        f = t * 3 - i
        (x0, y0), (x1, y1) = band[i], band[i + 1]
        x, y = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        a = ang if d > 0 else 180 - ang
        out.append(pointed_leaf(x, y, r * ln * 1.15, a, LIGHT_GREEN if k % 2 else GREEN))
    # and a lower row hanging back along the temple
    for t, ang in ((.35, -150), (.75, -170)):
        x, y = hx + d * r * (.9 - 1.6 * t), hy - r * (.4 + .2 * (1 - abs(t - .5) * 2))
        out.append(pointed_leaf(x, y, r * .55, ang if d > 0 else 180 - ang, GREEN))
    return ''.join(out)


def six():
    """A rider crowned with laurel carries a staff topped by a wreath, and the crowd on foot
    beside him hold their staves high."""
    out = [far_hills(196), land(200, 236)]
    # the crowd at the roadside, at three depths: small and high on the rise behind the
    # horse's quarters and beyond its head, one nearer at the right; each with a staff raised
    # in the fist, all clear of the horse's head and legs
    # (the two at the left raise theirs on the far side from the rider, so that no staff
    # stands behind his head; every fist out beside its own head, the staff clear of the face)
    for x, g, h, f, tunic, hair, build, top, tilt, arm in ((31, 206, 66, 1, BLUE, BROWN, 'man', 34, .12, -1),
                                                           (46, 198, 56, 1, YELLOW, BROWN, 'woman', 28, -.1, -1),
                                                           (134, 194, 50, -1, GREEN, BLACK, 'man', 26, .1, None),
                                                           (119, 188, 46, -1, RED, YELLOW, 'woman', 24, .02, None)):
        out.append(cheering(x, g, h, f, tunic, hair, build, reach=(.95, -2.45) if x > 100 else (.6, -2.6), width=3.4,
                            top=top, tilt=tilt, arm=arm))
    # the rider on a white horse walking proudly, crowned with laurel, a wreath on his staff
    # held high in the near hand; the far hand has the reins
    # carried at a forward slant through the fist, so that it leans out ahead of his face
    # instead of standing up behind his head and splitting the picture
    top, tilt = 40, math.radians(19)

    def wreathed(hx, hy, ang):
        ux, uy = math.sin(tilt), -math.cos(tilt)
        ln = (hy - top) / -uy
        tx, ty = hx + ux * ln, hy + uy * ln
        return staff(hx - ux * 28, hy - uy * 28, tx, ty, 6) + laurel(tx + ux * 8.5, ty + uy * 8.5, 9)

    joints = {}

    def crown(j, h):
        joints.update(j)
        return laurel_wreath(*j['head'], j['hr'], 1)
    rider = ride(104, 1, color=RED, legs=GREEN, hair=BROWN, expression='smile', face='three',
                 hand2=('S', 1.7, .1), grip2='grip', held2=wreathed, reins=False, extra=crown, stirrup=2.5)
    steed = kit_horse(56, 262, 'walk', 1, 0.92, WHITE, GREY, saddle=RED, trim=GOLD, rider=rider, head_up=0)
    out.append(steed.svg)
    # one more close in front at the right, beside the horse's head and clear of it, larger
    # for being nearer, her staff raised on the side away from it
    out.append(cheering(154, 264, 100, -1, LIGHT_BLUE, BROWN, 'woman', reach=(.15, -2.8), width=4.6, top=40, arm=1,
                        tilt=-.06))
    # the reins in the far hand, over the neck: the near hand is busy with the staff
    (bx, by), (wx, wy) = steed.rein, joints['hand1']
    out.append(polyline([(bx, by), ((bx + wx) / 2, max(by, wy) + 3), (wx, wy)], BLACK, .9))
    return ''.join(out)


def shoe(fig, which, fill, facing):
    """A shoe of another colour over one foot of a side-view kit figure (which: 1 far, 2 near),
    in the kit's own shoe shape, heel, instep and pointed toe, with its sole and strap, so
    that it reads as a shoe and not as a pebble."""
    ax, ay = fig.j[f'an{which}']
    h, d = fig.h, facing
    toe = (ax + d * .95 * h * .8, ay + .25 * h)
    heel = (ax - d * .2 * h, ay + .2 * h)
    pts = [heel, (ax - d * .15 * h, ay - .1 * h), (ax + d * .25 * h, ay - .05 * h),
           (toe[0] + d * .1 * h, toe[1] - .05 * h), (toe[0], toe[1] + .05 * h), (heel[0], heel[1] + .1 * h)]
    return (path(kit.smooth(pts), fill, BLACK, 1)
            + line(heel[0], heel[1] + .12 * h, toe[0], toe[1] + .06 * h, DARK_GREY, 1.1)
            + line(ax - d * .05 * h, ay - .02 * h, ax + d * .2 * h, ay + .2 * h, BLACK, .8))


def seven():
    """On a rise of ground a man fends off six staves thrust up from below; his shoes do not
    match."""
    out = [far_hills(200), land(204, 238)]
    # the rise: its top runs flat under his feet before it falls away to the left
    out.append(path(f"M{X1 + 2},{Y1 + 2} L{X1 + 2},166 Q126,162 98,174 Q80,196 66,{Y1 + 2} Z", BROWN))
    out.append(grass_tufts([(124, 166), (156, 166), (94, 188)], GOLD))
    # he braces on the rise and holds his own staff across his body in both hands, slanting
    # down at the staves below, clear of his face; one shoe black, one white
    foot, top = (168, 60), (90, 117)

    def on(t):
        return (foot[0] + (top[0] - foot[0]) * t, foot[1] + (top[1] - foot[1]) * t)

    def held(x, y, a):
        return staff(*foot, *top, 6.5)
    man = kit.figure(138, 174, 126, 'walk', 'side', -1, color=GREEN, legs=RED, hair=BROWN, shoes=BLACK,
                     expression='shout', face='three', lean=10, gaze=(-0.6, 0.6),
                     hand1=on(.26), hand2=on(.46), grip1='grip', grip2='grip', held2=held)
    out.append(str(man))
    out.append(far_grip(man))
    out.append(shoe(man, 1, WHITE, -1))
    # the six thrust up at him from below the rise, from many hands and so at many slants,
    # crossing one another as they come but stopping short of his staff and of the brink
    # below his feet, so that his own reads apart from theirs against the sky
    for x0, x1, y1 in ((12, 80, 132), (40, 93, 146), (4, 98, 160), (72, 92, 186), (50, 106, 188), (98, 120, 196)):
        out.append(staff(x0, Y1 + 6, x1, y1, 6))
    return ''.join(out)


def eight():
    """Eight staves fly in parallel across the sky over open country, slanting down to land."""
    # open country running far away under the flight: pale grey hills on the horizon, the
    # river winding out of them and widening as it comes near, farms and trees that grow
    # larger towards the front
    hz = 196
    out = [path(f"M{X0},{hz + 4} Q30,{hz - 10} 60,{hz - 2} Q92,{hz - 14} 124,{hz - 4} Q150,{hz - 12} {X1},{hz} "
                f"L{X1},{Y1} L{X0},{Y1} Z", GREY, BLACK, .9),
           path(f"M{X0},{hz + 8} Q50,{hz + 2} 100,{hz + 6} Q140,{hz + 10} {X1},{hz + 4} L{X1},{Y1} L{X0},{Y1} Z",
                GOLD, BLACK, .9),
           path(f"M{X0},{hz + 36} Q60,{hz + 28} 110,{hz + 34} Q146,{hz + 38} {X1},{hz + 30} L{X1},{Y1} L{X0},{Y1} Z",
                BROWN, BLACK, .9),
           path(f"M128,{hz + 7} Q120,{hz + 16} 134,{hz + 24} Q150,{hz + 34} 120,{hz + 46} Q84,{hz + 58} 70,{Y1 + 2} "
                f"L112,{Y1 + 2} Q116,{hz + 60} 142,{hz + 46} Q164,{hz + 32} 140,{hz + 22} Q130,{hz + 14} 131,{hz + 7} Z",
                LIGHT_CYAN, BLACK, .9),
           house(52, hz + 8, 7, 5, WHITE, RED), house(100, hz + 8, 6, 4, WHITE, RED),
           house(34, hz + 40, 14, 9, WHITE, RED), house(160, hz + 38, 12, 8, WHITE, RED)]
    for x, y, s in ((72, hz + 8, .45), (150, hz + 8, .4), (20, hz + 40, 1.0), (146, hz + 40, .9)):
        out.append(line(x, y, x, y - 4 * s, BROWN, 1.6 * s) + circle(x, y - 7 * s, 5 * s, GREEN, BLACK, .8))
    dx, dy = 96, 58            # every staff points the same way, down to the right
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    # two ranks of four in one flight, evenly spaced across their line of flight and the rear
    # rank set between the gaps of the front, so that none crosses another
    nx, ny = -uy, ux
    cx, cy, half = 94, 122, 31
    for along, across in ((-34, (-36, -12, 12, 36)), (34, (-24, 0, 24, 48))):
        for n in across:
            mx, my = cx + ux * along + nx * n, cy + uy * along + ny * n
            out.append(staff(mx - ux * half, my - uy * half, mx + ux * half, my + uy * half, 6))
    return ''.join(out)


def nine():
    """A bandaged man leans on his staff before a palisade of eight others and glances back
    over his shoulder."""
    out = [far_hills(196), land(200, 230)]
    # the palisade stands back on the rise, its feet higher than his: three to the left of
    # the staff he leans on, five behind him, a gap between them where his head turns
    for i, x in enumerate((14, 28, 42, 110, 124, 138, 152, 166)):
        out.append(staff(x, 222, x + (i % 2) * 1.4 - .7, 58 + (i % 3) * 6, 5.6))
    # his own staff, nearer and thicker, rooted below the palisade's feet, slants up to his
    # chest: he leans his weight on its top, both hands folded over it, body bowed to it
    foot, top = (48, 262), (80, 140)

    def leaning(x, y, a):
        return staff(*foot, *top, 7)
    # his body turned to the left, bowed over the staff with his weight on it, and his head
    # turned right round the other way, in full profile over his shoulder: nose and chin out
    # to the right, the hair and the bandage's knot behind, wary of what comes from behind.
    # No beard: a beard's mass on the jaw reads at card size as a face turned the other way
    man = kit.figure(106, 262, 168, 'stand', 'side', -1, color=BLUE, legs=GREY, hair=BROWN,
                     face='profile', face_dir=1, expression='stare', gaze=(1, 0), lean=18, head_tilt=4,
                     hand1=(80, 146), grip1='grip', hand2=(77, 159), grip2='grip', held2=leaning)
    out.append(str(man))
    out.append(far_grip(man))
    out.append(bandage(*man.j['head'], man.j['hr']))
    return ''.join(out)


def ten():
    """Bent under ten staves a man trudges towards a town, the bundle hiding the road ahead."""
    hz = 118                    # a high horizon: the road climbs away into the distance
    out = [path(f"M{X0},{hz + 6} Q50,{hz - 4} 100,{hz + 2} Q140,{hz + 6} {X1},{hz} L{X1},{Y1} L{X0},{Y1} Z", GOLD),
           furrows(hz + 12, hz + 60, BROWN),
           path(f"M{X0},222 Q60,212 100,218 Q140,224 {X1},214 L{X1},{Y1} L{X0},{Y1} Z", BROWN)]
    # the town far off on the horizon at the right, small
    for x, w, h in ((146, 8, 5), (156, 7, 7), (170, 9, 5)):
        out.append(house(x, hz + 2, w, h, WHITE, RED))
    out.append(tower_block(163, hz + 2, 0.5))
    # the road: wide under his feet, it climbs away to the town behind the bundle, so that
    # the way ahead of him is hidden and only its far end shows, entering the town
    out.append(path(f"M{X0 + 4},{Y1} Q50,236 94,216 Q102,192 106,168 Q112,136 147,{hz + 3} L152,{hz + 3} "
                    f"Q124,138 116,168 Q112,198 108,222 Q96,244 92,{Y1} Z", YELLOW))
    for x, y in ((34, 254), (66, 238)):
        out.append(line(x, y, x + 6, y - 1, GOLD, 1.2))
    # bowed far forward under the load, his head down beside it; a big man, heavy-legged
    man = kit.figure(56, 260, 150, 'walk', 'side', 1, color=RED, legs=DARK_GREY, shoes=BLACK, hair=BROWN,
                     lean=26, expression='sad', face='three', face_dir=1, head_tilt=-8, belt=BROWN,
                     hand1=(120, 148), hand2=(115, 174), grip1='grip', grip2='grip')
    out.append(str(man))
    # the ten staves, bound low and fanned out above, their feet at his hips and their tops
    # high over his head: held up before his face, they stand between him and the way on
    # (their tops fanned wide and in two staggered rows, every end apart from the next, so
    # that the ten can be counted)
    fx, fy = 99, 202
    for i in range(10):
        k = (i - 4.5) / 4.5
        out.append(staff(fx + k * 8, fy - k * 2, 99 + 7.4 * i, 28 + (i % 2) * 13 + abs(k) * 6, 5.2))
    # the cord that ties them, below his hands
    out.append(line(fx - 9, 190, fx + 12, 187, BLACK, 3.4) + line(fx - 9, 190, fx + 12, 187, GOLD, 2))
    # the far hand's fingers come round the far edge of the bundle; the near arm hugs across
    # its front, the hand closing on the same edge below
    out.append(far_grip(man))
    out.append(near_arm(man, RED))
    return ''.join(out)


def tower_block(x, base, s=1.0):
    """A church tower among the houses of the town."""
    return (rect(x - 4 * s, base - 26 * s, 8 * s, 26 * s, GREY)
            + poly([(x - 5 * s, base - 26 * s), (x, base - 36 * s), (x + 5 * s, base - 26 * s)], RED))


SCENES = {1: ace, 2: two, 3: three, 4: four, 5: five, 6: six, 7: seven, 8: eight, 9: nine, 10: ten}


def scene(n):
    """The scene elements of the n-pip card of Batons (1 = the ace), or None."""
    draw = SCENES.get(n)
    return draw() if draw else None
