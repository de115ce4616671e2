"""People and props for the Ace-to-Ten scenes of Batons and Cups.

A person is posed in its own units: 100 tall, feet at (0, 0), +u towards the way it faces and
-v upwards. person() places and scales it into card pixels, so one pose serves any size and
either direction, and the outlines stay about one screen pixel wide whatever the size.
"""

import math

import kit

from frame import BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, GREY, WHITE, SKIN
from figures import (rect, circle, ellipse, poly, path, line, polyline, limb, head, head_side, leaf, _n,
                     SW)


HIP = (0, -46)                          # the pivot a bending body turns about
SHOULDER_NEAR, SHOULDER_FAR = (6, -77), (-6, -77)
HIP_NEAR, HIP_FAR = (3.5, -45), (-3.5, -45)

# Arms and legs as (elbow or knee, hand or foot), in person units.
DOWN = {'near': ((9, -62), (9, -48)), 'far': ((-9, -62), (-9, -48))}
STAND = {'near': ((5, -22), (6, -2)), 'far': ((-5, -22), (-6, -2))}
STRIDE = {'near': ((12, -24), (20, -2)), 'far': ((-6, -22), (-15, -3))}


class Placed:
    """Maps person units to card pixels for one person: at(u, v) and the scale s."""

    def __init__(self, x, y, h, facing, lean=0.0):
        self.x, self.y, self.s, self.f = x, y, h / 100.0, facing
        self.lean = math.radians(lean)

    def bend(self, u, v):
        """A point of the upper body, turned with the lean about the hip."""
        pu, pv = HIP
        du, dv = u - pu, v - pv
        c, s = math.cos(self.lean), math.sin(self.lean)
        return pu + du * c - dv * s, pv + du * s + dv * c

    def at(self, u, v):
        return self.x + self.f * u * self.s, self.y + v * self.s

    def upper(self, u, v):
        return self.at(*self.bend(u, v))


def mitt(x, y, r, ang, skin=SKIN, facing=1):
    """A hand whose palm centres on (x, y), fingers pointing along ang (degrees, 0 = right):
    the palm a little longer than wide, the thumb standing out on the upper side, the finger
    ends parted by two short lines, so it reads as a hand and not a ball at twice the size."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    # the thumb goes on the side away from the ground, whichever way the arm points
    side = -1 if ny > 0 else 1
    if abs(ny) < 0.2:
        side = -facing if ux * facing > 0 else facing
    tx, ty = x + nx * side * r * 0.85 - ux * r * 0.1, y + ny * side * r * 0.85 - uy * r * 0.1
    out = [ellipse(tx + ux * r * 0.35, ty + uy * r * 0.35, r * 0.55, r * 0.32, skin, BLACK, 0.8,
                   math.degrees(a) - side * 35),
           ellipse(x + ux * r * 0.15, y + uy * r * 0.15, r * 1.12, r * 0.82, skin, BLACK, 1, math.degrees(a))]
    if r >= 2.4:
        for k in (-0.3, 0.3):
            bx, by = x + ux * r * 1.25 + nx * k * r, y + uy * r * 1.25 + ny * k * r
            out.append(line(bx, by, bx - ux * r * 0.5, by - uy * r * 0.5, BLACK, 0.6))
    return ''.join(out)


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


def person(x, y, h, facing=1, tunic=RED, hose=BROWN, hair=BROWN, near_arm=None, far_arm=None,
           near_leg=None, far_leg=None, lean=0.0, face='side', dress=False, shoes=(BLACK, BLACK),
           sleeve=None, beard=None, cap=None, behind='', between='', hem=-36, girth=1.0,
           look_up=0.0, cloak=None, hood=False, head_facing=None, sway=0.0, skin=SKIN, head_scale=1.0):
    """A person standing on y at x, h pixels tall, facing right (+1) or left (-1).

    near_arm/far_arm: (elbow, hand) and near_leg/far_leg: (knee, foot) in person units; the
    near limbs are the ones on the side the person faces. lean bends the body forward by that
    many degrees about the hip. face: 'side', 'front' or 'back'. dress: a gown to the feet.
    shoes: colours of the near and far shoe. cloak: colour of a cloak over the back, hood with it.
    head_facing turns a profile head the other way (a glance over the shoulder). sway swings a
    gown's hem and the feet under it that many units forward (a dancer's turn). head_scale
    enlarges the head against the body: about 1.4 draws a child, whose head is a fifth of its height.
    behind is drawn first, between after the body and before the near arm (a held staff).
    Returns the SVG text and the Placed mapping, for putting things in the hands; the mapping's
    head is the centre and radius of the head in card pixels.
    """
    p = Placed(x, y, h, facing, lean)
    s = p.s
    near_arm = near_arm or DOWN['near']
    far_arm = far_arm or DOWN['far']
    near_leg = near_leg or STAND['near']
    far_leg = far_leg or STAND['far']
    sleeve = sleeve or tunic
    out = [behind]

    def arm(shoulder, pose):
        elbow, hand_at = pose
        pts = [p.upper(*shoulder), p.at(*elbow), p.at(*hand_at)]
        # the forearm narrows to the wrist, the hand points on along it
        ex, ey = pts[1]
        hx_, hy_ = pts[2]
        return (limb(pts[:2], 5.6 * s, sleeve) + limb(pts[1:], 4.6 * s, sleeve)
                + mitt(hx_, hy_, max(2.0, 2.7 * s), math.degrees(math.atan2(hy_ - ey, hx_ - ex)), skin,
                       facing))

    def leg(top, pose, shoe):
        knee, foot = pose
        pts = [p.at(*top), p.at(*knee), p.at(*foot)]
        fx, fy = pts[-1]
        return (limb(pts, 6.4 * s, hose)
                + ellipse(fx + facing * 2.2 * s, fy - 0.4 * s, 4.6 * s, 2.4 * s, shoe, BLACK, 1))

    # far side first, then the body, then the near side over it
    out.append(arm(SHOULDER_FAR, far_arm))
    if cloak:
        top = p.upper(0, -84)
        back_sh = p.upper(-11, -76)
        back_low = p.at(-16 - 6 * girth, -4 if dress else -14)
        front_low = p.at(10, -4 if dress else -14)
        out.append(path(f"M{_n(top[0])},{_n(top[1])} Q{_n(back_sh[0])},{_n(back_sh[1])} "
                        f"{_n(back_low[0])},{_n(back_low[1])} L{_n(front_low[0])},{_n(front_low[1])} Z", cloak))
    if dress:
        out.append(ellipse(*p.at(5 + sway, -1.5 - abs(sway) * 0.4), 4.8 * s, 2.4 * s, shoes[0], BLACK, 1))
        out.append(ellipse(*p.at(-5 + sway * 0.5, -1.5), 4.8 * s, 2.4 * s, shoes[1], BLACK, 1))
    else:
        out.append(leg(HIP_FAR, far_leg, shoes[1]))
        out.append(leg(HIP_NEAR, near_leg, shoes[0]))
    # body: shoulders to hem, the hem below the hip staying upright when the body bends
    w = 10 * girth
    hem_v = -3 if dress else hem
    hem_w = (19 if dress else 13) * girth
    sh_l, sh_r = p.upper(-w, -80), p.upper(w, -80)
    sh_l2, sh_r2 = p.upper(-w + 3, -82), p.upper(w - 3, -82)
    waist_l, waist_r = p.upper(-w * 0.95 - 1, -56), p.upper(w * 0.95 + 1, -56)
    hem_l = p.at(-hem_w + sway, hem_v + (sway * 0.3 if dress else 0))
    hem_r = p.at(hem_w + sway, hem_v - (sway * 0.3 if dress else 0))
    hem_mid = p.at(sway, hem_v + 2)
    d = (f"M{_n(sh_l[0])},{_n(sh_l[1])} L{_n(sh_l2[0])},{_n(sh_l2[1])} L{_n(sh_r2[0])},{_n(sh_r2[1])} "
         f"L{_n(sh_r[0])},{_n(sh_r[1])} L{_n(waist_r[0])},{_n(waist_r[1])} L{_n(hem_r[0])},{_n(hem_r[1])} "
         f"Q{_n(hem_mid[0])},{_n(hem_mid[1])} {_n(hem_l[0])},{_n(hem_l[1])} "
         f"L{_n(waist_l[0])},{_n(waist_l[1])} Z")
    out.append(path(d, tunic))
    belt_l, belt_r = p.upper(-w * 0.97 - 1, -54), p.upper(w * 0.97 + 1, -54)
    out.append(line(belt_l[0], belt_l[1], belt_r[0], belt_r[1], BLACK, max(1.0, 2.2 * s), 'butt'))
    # neck and head
    nb, nt = p.upper(0, -80), p.upper(0, -86)
    out.append(line(nb[0], nb[1], nt[0], nt[1], skin, 4.4 * s, 'butt'))
    r = 7.6 * s * head_scale
    hx, hy = p.upper(look_up * 0.6, -86 - 6 * head_scale)
    p.head = (hx, hy, r)
    if face == 'front':
        out.append(head(hx, hy, r, hair, 'short', beard, skin))
    elif face == 'back':
        out.append(ellipse(hx, hy, r * 0.9, r, skin))
        # seen from behind: hair down to the nape, the ears showing at the sides
        out.append(ellipse(hx - r * 0.88, hy + r * 0.1, r * 0.2, r * 0.3, skin, BLACK, 0.8))
        out.append(ellipse(hx + r * 0.88, hy + r * 0.1, r * 0.2, r * 0.3, skin, BLACK, 0.8))
        out.append(path(f"M{_n(hx - r * 0.9)},{_n(hy + r * 0.55)} Q{_n(hx - r * 1.05)},{_n(hy - r * 1.15)} "
                        f"{_n(hx)},{_n(hy - r * 1.08)} Q{_n(hx + r * 1.05)},{_n(hy - r * 1.15)} "
                        f"{_n(hx + r * 0.9)},{_n(hy + r * 0.55)} Q{_n(hx)},{_n(hy + r * 1.0)} "
                        f"{_n(hx - r * 0.9)},{_n(hy + r * 0.55)} Z", hair))
    else:
        out.append(head_side(hx, hy, r, head_facing or facing, hair, beard, skin))
    if hood and cloak:
        out.append(path(f"M{_n(hx - facing * r * 1.25)},{_n(hy + r * 1.3)} "
                        f"Q{_n(hx - facing * r * 1.5)},{_n(hy - r * 1.5)} {_n(hx + facing * r * 0.3)},{_n(hy - r * 1.25)} "
                        f"Q{_n(hx + facing * r * 1.05)},{_n(hy - r * 1.0)} {_n(hx + facing * r * 0.75)},{_n(hy - r * 0.4)} "
                        f"Q{_n(hx)},{_n(hy - r * 0.75)} {_n(hx - facing * r * 0.3)},{_n(hy + r * 1.2)} Z", cloak))
    if cap:
        out.append(cap(hx, hy, r))
    out.append(between)
    out.append(arm(SHOULDER_NEAR, near_arm))
    return ''.join(out), p


def profile_head(hx, hy, r, facing=1, hair=BROWN, tilt=0.0, beard=None, skin=SKIN, brow=False):
    """A head in profile tipped forward by tilt degrees (positive looks down, negative up), so
    that where the face points reads at a glance. brow draws a low, knitted brow over the eye
    (a stare, a scowl)."""
    body = head_side(hx, hy, r, facing, hair, beard, skin)
    if brow:
        ex = hx + facing * r * 0.42
        body += line(ex - facing * r * 0.3, hy - r * 0.42, ex + facing * r * 0.35, hy - r * 0.28, BLACK, 1)
    if not tilt:
        return body
    return f'<g transform="rotate({_n(facing * tilt)} {_n(hx)} {_n(hy)})">{body}</g>'


def sitter(x, y, h, facing=1, tunic=RED, hose=BLUE, hair=BROWN, shoes=BLACK, lean_back=8.0,
           arms='folded', tilt=0.0, brow=False, beard=None, skin=SKIN):
    """A person sitting on the ground at x (the seat), y the ground, h the height standing,
    knees drawn up before the body. arms: 'folded' across the chest, or 'knees' clasped round
    the knees. tilt tips the head forward (a look down) or back. Returns (svg, head centre)."""
    s = h / 100.0
    f = facing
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
    face = kit.head(hx, hy, r, 'profile', f, hair, 'short', beard, 'stare' if brow else 'calm',
                    (0.5, 0.5 if tilt > 0 else 0), skin=skin)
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


def seated_rider(height, facing, keep, **look):
    """A rider callable for horse.horse() like horse.ride(), that also keeps the rider's kit
    figure in keep['fig'], so a crown or a held staff can be put where the pose puts the head
    and hands. hand1/hand2 may be callables f(seat, rein) -> (x, y); unset hands take the reins."""
    def draw(sx, sy, pitch, rein):
        h = kit.unit(height, look.get('build', 'man'))
        lean = look.get('lean', 0.0) - pitch * facing * .5
        args = {k: v for k, v in look.items() if k != 'lean'}
        for k in ('hand1', 'hand2'):
            v = args.get(k)
            if callable(v):
                args[k] = v((sx, sy), rein)
            elif v is None:
                args[k] = (rein[0] - facing * (9 if k == 'hand2' else 12), rein[1] + 4)
        foot = (sx + facing * .45 * h, sy + 2.45 * h)
        fig = kit.figure(sx, sy, height, 'ride', 'side', facing, seat=sy + 1.0, lean=lean,
                         foot1=foot, foot2=foot, **args)
        keep['fig'] = fig
        w = fig.j['hand1']
        reins = polyline([rein, ((rein[0] + w[0]) / 2, max(rein[1], w[1]) + 3), w], BLACK, .9)
        return fig.back, reins + fig.front
    return draw


def near_arm(fig, sleeve, grip='grip', thumb=-1, skin=SKIN):
    """The near arm of a kit figure drawn again, over something placed after the figure (a
    bundle hugged to the chest): the same shoulder, elbow and wrist, the same taper."""
    j, h = fig.j, fig.h
    aw = .5 * h
    sh, el, wr = j['sh2'], j['el2'], j['hand2']
    ang = math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0]))
    return (kit.taper([sh, el, wr], [aw, aw * .82, aw * .66], sleeve)
            + kit.hand(wr[0], wr[1], ang, .72 * h, grip, thumb, skin))


def odd_shoe(fig, which, fill, facing):
    """A shoe of another colour over one foot of a side-view kit figure (which: 1 far, 2 near)."""
    ax, ay = fig.j[f'an{which}']
    h = fig.h
    return ellipse(ax + facing * .35 * h, ay + .22 * h, .62 * h, .3 * h, fill, BLACK, 1)


def laurel(cx, cy, r, fill=GREEN):
    """A wreath of leaves, a ring r across, seen face on."""
    out = [circle(cx, cy, r, None, BLACK, 4.6), circle(cx, cy, r, None, fill, 2.6)]
    for i in range(8):
        a = 2 * math.pi * i / 8
        out.append(ellipse(cx + r * math.cos(a), cy + r * math.sin(a), max(2.6, r * 0.36), max(1.5, r * 0.2),
                           LIGHT_GREEN, BLACK, 0.7, math.degrees(a) + 90))
    return ''.join(out)


def laurel_crown(hx, hy, r):
    """A laurel band round the head at the brow."""
    out = [line(hx - r, hy - r * 0.35, hx + r, hy - r * 0.35, GREEN, max(1.6, r * 0.3))]
    for k in range(5):
        out.append(leaf(hx - r + k * r * 0.5, hy - r * 0.45, max(3.0, r * 0.5), -120 + k * 15, LIGHT_GREEN))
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



def reach(x, y, h, facing, hand_at, near=True, bend=0.22):
    """An arm pose (elbow, hand) in person units that puts the hand of a person standing at
    (x, y), h tall, on the card point hand_at, the elbow bent a little downwards."""
    s = h / 100.0
    hu, hv = (hand_at[0] - x) * facing / s, (hand_at[1] - y) / s
    su, sv = SHOULDER_NEAR if near else SHOULDER_FAR
    du, dv = hu - su, hv - sv
    ln = math.hypot(du, dv) or 1.0
    nu, nv = -dv / ln, du / ln
    if nv < 0:
        nu, nv = -nu, -nv
    k = min(10.0, ln * bend)
    return ((su + du / 2 + nu * k, sv + dv / 2 + nv * k), (hu, hv))
