# SPDX-License-Identifier: GPL-3.0-or-later
"""People's extras and props for the Ace-to-Ten scenes.

The people themselves come from the figure kit (kit.py) and the horse from horse.py; what is
here is what the pip scenes need on top of them: a person sitting on the ground with the knees
drawn up, a near arm drawn again over a hugged load, an odd shoe, and the staves, wreaths, castles and houses of the scenes.
"""

import math

import kit

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, GREY, WHITE, SKIN,
                   SCENE_X, SCENE_Y, SCENE_W, SCENE_H)
from figures import (rect, circle, ellipse, poly, path, line, limb, leaf, _n, flesh,
                     SW)

# the scene's edges and middle, which every pip scene lays its ground and figures out by
X0, X1 = SCENE_X, SCENE_X + SCENE_W
Y0, Y1 = SCENE_Y, SCENE_Y + SCENE_H
CX = SCENE_X + SCENE_W / 2


def sw(width=1.2):
    """The black outline attributes of a hand-written SVG shape."""
    return f'stroke="{BLACK}" stroke-width="{width}" stroke-linejoin="round"'


def staff(x1, y1, x2, y2, width=4.4, leaves=True, sw=SW):
    """A living baton from its foot (x1, y1) to its cut top (x2, y2), sprouting leaves."""
    ln = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / ln, (y2 - y1) / ln
    nx, ny = -uy, ux
    out = [limb([(x1, y1), (x2, y2)], width, BROWN),
           line(x1 + nx * width * 0.22 + ux * 2, y1 + ny * width * 0.22 + uy * 2,
                x2 + nx * width * 0.22 - ux * 2, y2 + ny * width * 0.22 - uy * 2, GOLD,
                max(0.8, width * 0.25), 'butt'),
           ellipse(x2, y2, width * 0.55, width * 0.3, GOLD, BLACK, 0.8,
                   math.degrees(math.atan2(ny, nx)))]
    if leaves:
        ang = math.degrees(math.atan2(uy, ux))
        size = max(4.0, min(8.0, ln * 0.09))
        for t, side in ((0.72, 1), (0.55, -1), (0.86, -1)):
            px, py = x1 + (x2 - x1) * t + nx * side * width * 0.5, y1 + (y2 - y1) * t + ny * side * width * 0.5
            out.append(leaf(px, py, size, ang + side * 60, LIGHT_GREEN))
    return ''.join(out)


def sitter(x, y, h, facing=1, tunic=RED, hose=BLUE, hair=BROWN, shoes=BLACK, lean_back=8.0,
           arms='folded', tilt=0.0, brow=False, beard=None, skin=SKIN, face='profile', legs='up',
           gaze=None):
    """A person sitting on the ground at x (the seat), y the ground, h the height standing,
    knees drawn up before the body. arms: 'folded' across the chest, or 'knees' clasped round
    the knees. tilt tips the head forward (a look down) or back. face: 'profile' or 'three'
    (both eyes showing, so that where they look reads). legs: 'up' (both knees drawn up) or
    'out' (the near leg stretched along the ground, only the far knee up, so that the view
    from the face down to the ground before the feet is clear). gaze overrides the pupils'
    shift. Returns (svg, head centre)."""
    s = h / 100.0
    f = facing
    skin = flesh(skin)
    lb = math.radians(lean_back)

    def at(u, v):
        return x + f * u * s, y + v * s

    def torso(u, v):
        # upper body leaning back about the seat
        c, sn = math.cos(lb), math.sin(lb)
        return at(u * c + v * sn, v * c - u * sn * 0.0)
    out = []
    hip, knee, foot = at(2, -5), at(26, -34), at(36, -3)
    hip2, knee2, foot2 = at(-2, -5), at(22, -30), at(30, -2)
    if legs == 'out':
        hip, knee, foot = at(2, -5), at(25, -14), at(46, -3)
    for a, b, c, col in ((hip2, knee2, foot2, hose), (hip, knee, foot, hose)):
        out.append(limb([a, b], 7.4 * s, col) + limb([b, c], 6.2 * s, col))
    for fx, fy in (foot2, foot):
        out.append(ellipse(fx + f * 2.6 * s, fy - 0.6 * s, 5 * s, 2.6 * s, shoes, BLACK, 1))
    # the tunic: shoulders over the seat, the skirt lying over the thighs
    sh_b, sh_f = torso(-10, -50), torso(9, -50)
    w_b, w_f = torso(-9, -24), torso(8, -24)
    seat_b = at(-12, -3)
    lap = at(20, -26)
    out.append(path(f"M{_n(sh_b[0])},{_n(sh_b[1])} L{_n(sh_f[0])},{_n(sh_f[1])} L{_n(w_f[0])},{_n(w_f[1])} "
                    f"Q{_n(lap[0])},{_n(lap[1] - 4 * s)} {_n(at(24, -30)[0])},{_n(at(24, -30)[1])} "
                    f"L{_n(at(18, -18)[0])},{_n(at(18, -18)[1])} Q{_n(at(4, -6)[0])},{_n(at(4, -6)[1])} "
                    f"{_n(seat_b[0])},{_n(seat_b[1])} L{_n(w_b[0])},{_n(w_b[1])} Z", tunic))
    fold_a, fold_b = at(8, -20), at(2, -8)
    out.append(line(fold_a[0], fold_a[1], fold_b[0], fold_b[1], BLACK, 0.8))
    bl, br = torso(-9.5, -27), torso(8.5, -27)
    out.append(line(bl[0], bl[1], br[0], br[1], BLACK, max(1.0, 2.2 * s), 'butt'))
    nb, nt = torso(0, -50), torso(1, -56)
    out.append(line(nb[0], nb[1], nt[0], nt[1], skin, 4.4 * s, 'butt'))
    hx, hy = torso(2, -62)
    r = 7.6 * s
    face = kit.head(hx, hy, r, face, f, hair, 'short', beard, 'stare' if brow else 'calm',
                    gaze or (0.5, 0.5 if tilt > 0 else 0), skin=skin)
    out.append(f'<g transform="rotate({_n(f * tilt)} {_n(hx)} {_n(hy)})">{face}</g>' if tilt else face)
    if arms == 'folded':
        # upper arms down the sides, forearms crossed over the chest, hands tucked at the elbows
        for sh, el, hd in ((torso(-7, -47), torso(-8, -33), torso(10, -38)),
                           (torso(7, -47), torso(10, -32), torso(-5, -36))):
            out.append(limb([sh, el], 5.6 * s, tunic) + limb([el, hd], 5.2 * s, tunic))
            out.append(kit.hand(hd[0], hd[1], math.degrees(math.atan2(hd[1] - el[1], hd[0] - el[0])),
                                5.4 * s, 'open', -f, skin))
    else:
        for sh, el, hd in ((torso(-6, -47), at(10, -30), at(26, -30)), (torso(6, -47), at(16, -34), at(28, -34))):
            out.append(limb([sh, el], 5.6 * s, tunic) + limb([el, hd], 5.2 * s, tunic))
            out.append(kit.hand(hd[0], hd[1], 0 if f > 0 else 180, 5.4 * s, 'grip', -f, skin))
    return ''.join(out), (hx, hy, r)


def child_head(hair, hair_style='short', face='three', expression='smile', gaze=(0, 0), scale=1.3, cap=None):
    """A hat for kit.figure that draws a small child's head again, scale times larger, over the
    kit's own: at the pip scenes' size a little one's head as big as a quarter of the body
    is what tells a child from a short adult. The larger head keeps its chin on the neck. cap:
    a callable cap(centre, r, direction) -> SVG drawn on it."""
    def hat(c, r, d):
        # the kit's child head has itself grown: the drawn head keeps the size it was given
        big = r * max(1.0, scale / kit.CHILD_HEAD_GAIN)
        cx, cy = c[0], c[1] - (big - r) * .55
        out = kit.head(cx, cy, big, face, d, hair, hair_style, None, expression, gaze, child=True)
        return out + (cap((cx, cy), big, d) if cap else '')
    return hat


def near_arm(fig, sleeve, grip='grip', thumb=-1, skin=SKIN):
    """The near arm of a kit figure drawn again, over something placed after the figure (a
    bundle hugged to the chest): the same shoulder, elbow and wrist, the same shaped arm."""
    j, h = fig.j, fig.h
    aw = .5 * h
    sh, el, wr = j['sh2'], j['el2'], j['hand2']
    ang = math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0]))
    ap, aws = kit.arm_shape(sh, el, wr, aw)
    return kit.taper(ap, aws, sleeve) + kit.hand(wr[0], wr[1], ang, .72 * h, grip, thumb, skin)


def laurel(cx, cy, r, fill=GREEN):
    """A wreath of leaves, a ring r across, seen face on."""
    out = [circle(cx, cy, r, None, BLACK, 4.6), circle(cx, cy, r, None, fill, 2.6)]
    for i in range(8):
        a = 2 * math.pi * i / 8
        out.append(ellipse(cx + r * math.cos(a), cy + r * math.sin(a), max(2.6, r * 0.36), max(1.5, r * 0.2),
                           LIGHT_GREEN, BLACK, 0.7, math.degrees(a) + 90))
    return ''.join(out)


def bandage(hx, hy, r):
    """A white bandage tied round the head, its ends loose at the back."""
    return (ellipse(hx, hy - r * 0.45, r * 0.98, r * 0.3, WHITE, BLACK, 0.8)
            + poly([(hx - r * 0.8, hy - r * 0.4), (hx - r * 1.6, hy - r * 0.05), (hx - r * 1.5, hy + r * 0.35),
                    (hx - r * 0.9, hy - r * 0.1)], WHITE, BLACK, 0.8))


def castle(x, base, w, fill=GREY, roof=RED, window=BLACK):
    """A small castle standing on base, w wide: a keep between two towers."""
    tw = w * 0.28
    out = []
    for tx in (x - w / 2, x + w / 2 - tw):
        out.append(rect(tx, base - w * 0.8, tw, w * 0.8, fill))
        out.append(poly([(tx - 1, base - w * 0.8), (tx + tw / 2, base - w * 1.15), (tx + tw + 1, base - w * 0.8)],
                        roof))
        out.append(rect(tx + tw / 2 - 0.8, base - w * 0.62, 1.6, w * 0.12, window, None))
    kw = w - 2 * tw
    out.append(rect(x - kw / 2, base - w * 0.55, kw, w * 0.55, fill))
    n = 3
    cw = kw / (2 * n - 1)
    for i in range(n):
        out.append(rect(x - kw / 2 + i * 2 * cw, base - w * 0.55 - cw * 0.8, cw, cw * 0.8, fill))
    out.append(path(f"M{_n(x - w * 0.08)},{_n(base)} L{_n(x - w * 0.08)},{_n(base - w * 0.2)} "
                    f"Q{_n(x)},{_n(base - w * 0.3)} {_n(x + w * 0.08)},{_n(base - w * 0.2)} "
                    f"L{_n(x + w * 0.08)},{_n(base)} Z", window, None))
    return ''.join(out)


def house(x, base, w, h, wall=WHITE, roof=RED, door=BROWN):
    """A cottage: walls w by h standing on base, a pitched roof, a door and a window."""
    return (rect(x - w / 2, base - h, w, h, wall)
            + poly([(x - w / 2 - 2, base - h), (x, base - h - w * 0.45), (x + w / 2 + 2, base - h)], roof)
            + rect(x - w * 0.12, base - h * 0.55, w * 0.24, h * 0.55, door, BLACK, 0.8)
            + rect(x + w * 0.22, base - h * 0.75, w * 0.16, h * 0.25, YELLOW, BLACK, 0.8))


def bush_of_flowers(cx, cy, r, petal=RED):
    """A round green bush dotted with flowers."""
    out = [circle(cx, cy, r, GREEN)]
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.4
        out.append(circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), max(1.4, r * 0.18),
                          petal, BLACK, 0.6))
    return ''.join(out)


def grass_tufts(points, color=GREEN):
    return ''.join(path(f"M{_n(x - 3)},{_n(y)} L{_n(x - 1)},{_n(y - 4)} L{_n(x)},{_n(y)} L{_n(x + 1.5)},{_n(y - 5)} "
                        f"L{_n(x + 3)},{_n(y)}", None, color, 1) for x, y in points)
