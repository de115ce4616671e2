# SPDX-License-Identifier: GPL-3.0-or-later
"""The twenty-two trump pictures (card1.svg .. card22.svg) and the fortune teller (maidam.svg).

Run from anywhere:  python3 tools/art/majors.py  [output folder, default data/pictures]

Each trump is a scene inside the shared card frame with its Roman numeral built from bars on
the bottom plate. The scenes are composed from the pieces in figures.py; the suit emblems on
the Magician's table come from emblems.py when it is present.
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame import (border, BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,  # noqa: E402
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, CARD_W, CARD_H, SCENE_X, SCENE_Y,
                   SCENE_W, SCENE_H, PLATE_X, PLATE_Y, PLATE_W, PLATE_H, card_frame, svg)
from figures import *  # noqa: E402,F401,F403
from figures import _n  # noqa: E402
import kit  # noqa: E402
from horse import horse as kit_horse, ride as kit_ride  # noqa: E402
from courts import moon as court_moon  # noqa: E402


def soft_figure(*args, **look):
    """kit.figure with limbs that have knee, calf and arm mass (soft_body), unless told otherwise."""
    look.setdefault('soft_body', True)
    return kit.figure(*args, **look)


def soft_ride(*args, **look):
    """horse.ride whose rider has soft_body limbs."""
    look.setdefault('soft_body', True)
    return kit_ride(*args, **look)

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


# ---------------------------------------------------------------- the nude

class Nude:
    def __init__(self, svg, joints, h):
        self.svg, self.j, self.h = svg, joints, h


def nude(x, ground_y, height, female=False, weight=1, hair=BROWN, hair_style=None, face='front', face_dir=1,
         gaze=(0, 0), expression='calm', head_tilt=0.0, hand1=None, hand2=None, grip1='open', grip2='open',
         held1='', held2='', free_foot=(-.9, .45), beard=None, skin=SKIN, child=False, plain_eyes=True,
         elbow_out=(), elbow_low=()):
    """A standing nude seen from the front in contrapposto, drawn as one body rather than jointed
    tubes: the weight on one leg (weight +1: the screen-right leg) with that hip raised and the
    shoulders tipped the other way, the free knee bent in, thighs that swell from the hip and
    narrow to the knee, calves, slim ankles, a waist (and for a woman wider hips and a bust),
    arms that bend at the elbow towards their wrist targets hand1 / hand2 (card points); an arm
    whose side (-1 screen left, +1 right) is in elbow_out bends with the elbow out to the side, as
    for a hand set on the hip; one in elbow_low with the elbow simply the lower of the two ways
    (an elbow by the ribs and the forearm held forward, offering). The eyes are dark, without whites (plain_eyes), which at this size
    read as eyes and not as goggles."""
    h = height / (5.0 if child else 7.5)
    w = weight
    if skin == SKIN:        # flat skin and its shade, as the kit's bare bodies (no peach dither)
        skin = kit.BARE_SKIN
    dark = kit.shade(skin)

    def P(u, v):                       # u in head units to the screen right, v up from the ground
        return (x + u * h, ground_y - v * h)
    sw_ = .68 if child else .82 if female else 1.0
    hip_w = .66 if child else .94 if female else .68
    waist_w = .72 if child else .5 if female else .62   # a child's belly, no waist
    top = 4.0 if child else 7.5
    k = top / 7.5
    px = .22 * w
    tilt = .14 * w                     # the weight hip rides higher
    hip_v = 3.75 * k
    sh_v = (6.15 if not child else 6.0) * k * (1 if not child else 1.0)
    if child:
        hip_v, sh_v = 2.1, 3.55
    cx = px - .12 * w                   # the chest sits back over the weight foot
    # legs
    hj = .3 if child else .4 if female else .33
    hips = {+1: P(px + hj, hip_v + tilt * .5), -1: P(px - hj, hip_v - tilt * .5)}
    ankles = {w: P(.38 * w, .3), -w: P(free_foot[0] * w, free_foot[1])}
    out = []
    joints = {}
    leg_pts, details, feet_svg = [], [], []
    for side in (-w, w):
        hp, an = hips[side], ankles[side]
        mid = ((hp[0] + an[0]) / 2, (hp[1] + an[1]) / 2)
        # both knees lean in a little towards the middle (legs are not posts); the free knee,
        # bent, falls further in and lower
        bend = .12 if side == w else .34
        kn = (mid[0] - side * bend * h, mid[1] + (0 if side == w else .12 * h))
        th = (hp[0] + (kn[0] - hp[0]) * .45, hp[1] + (kn[1] - hp[1]) * .45)
        calf = (kn[0] + (an[0] - kn[0]) * .3 + side * .04 * h, kn[1] + (an[1] - kn[1]) * .3)
        # no knee mark: a ring or a pinch at the knee turns the leg into a jointed doll's
        ws = [1.08 if female else .84, .78 if female else .7, .5, .54, .28]
        if child:
            ws = [.72, .64, .52, .54, .34]
        leg_pts.append(([hp, th, kn, calf, an], [v * h for v in ws]))
        # the foot, seen from the front: toes turned a little out
        fx, fy = an
        feet_svg.append(path(kit.smooth([(fx - .2 * h, fy - .05 * h), (fx + .2 * h, fy - .05 * h),
                                    (fx + side * .1 * h + .26 * h, ground_y - .02 * h),
                                    (fx + side * .1 * h - .26 * h, ground_y - .02 * h)]), skin, BLACK, .9))
        if side == -w and not child:
            # the bent knee's cap: a short shaded arc under it, so the leg reads as bending there
            details.append(stroke_path(f"M{_n(kn[0] - .2 * h)},{_n(kn[1] + .06 * h)} Q{_n(kn[0] - side * .04 * h)},{_n(kn[1] + .3 * h)} "
                                       f"{_n(kn[0] + .2 * h)},{_n(kn[1] + .06 * h)}", dark, .8))
        joints['kn%d' % side] = kn
        joints['an%d' % side] = an
    # torso: one outline from the neck down to the groin
    # the shoulders tip against the hips: lower on the side of the weight leg, whose hip rides up
    shl, shr = P(cx - sw_, sh_v - .1 + .08 * w), P(cx + sw_, sh_v - .1 - .08 * w)
    hl, hr_ = hips[-1], hips[1]
    torso = [P(cx - .24, sh_v + .36), P(cx - sw_ * .62, sh_v + .1), shl, P(cx - sw_ * .9, sh_v - .6 * k), P(cx - (.66 if female else .8), sh_v - 1.15 * k),
             P(px - waist_w, hip_v + .75 * k), P(px - hip_w, hip_v - tilt * .5), P(px - hip_w + .06, hip_v - .45 * k - tilt * .5),
             P(px, hip_v - .55 * k), P(px + hip_w - .06, hip_v - .45 * k + tilt * .5), P(px + hip_w, hip_v + tilt * .5),
             P(px + waist_w, hip_v + .65 * k), P(cx + (.66 if female else .8), sh_v - 1.15 * k), P(cx + sw_ * .9, sh_v - .6 * k),
             shr, P(cx + sw_ * .6, sh_v + .12), P(cx + .24, sh_v + .32)]
    # every outline first, then every fill, so that hip and thigh run into one another unseamed
    for pts_, ws_ in leg_pts:
        out.append(kit.taper(pts_, [v + 2.2 for v in ws_], BLACK, None))
    out.append(path(kit.smooth(torso), BLACK, BLACK, 2.2))
    out.append("".join(feet_svg))
    for pts_, ws_ in leg_pts:
        out.append(kit.taper(pts_, ws_, skin, None))
    out.append(path(kit.smooth(torso), skin, None))
    # a band of shadow inside the left-hand contour of the torso and of each leg, so that the
    # body keeps its roundness through the skin's dither
    shadow = [P(cx - sw_ * .8 + .16, sh_v - .55 * k), P(cx - (.66 if female else .8) + .16, sh_v - 1.15 * k),
              P(px - waist_w + .14, hip_v + .75 * k), P(px - hip_w + .16, hip_v - tilt * .5)]
    out.append(stroke_path(kit.smooth(shadow, closed=False), dark, .16 * h + .6))
    for pts_, ws_ in leg_pts:
        edge = [(p[0] - wv * .36, p[1]) for p, wv in zip(pts_[1:], ws_[1:])]
        out.append(stroke_path(kit.smooth(edge, closed=False), dark, .12 * h + .5))
    out.append("".join(details))
    # the groin folds and navel, collarbones, chest
    g = P(px, hip_v - .4 * k)
    out.append(stroke_path(f"M{_n(hl[0] - .05 * h)},{_n(hl[1] - .25 * h)} Q{_n(g[0] - .25 * h)},{_n(g[1] - .2 * h)} {_n(g[0])},{_n(g[1])}"
                           f" Q{_n(g[0] + .25 * h)},{_n(g[1] - .2 * h)} {_n(hr_[0] + .05 * h)},{_n(hr_[1] - .25 * h)}", dark, .8))
    nv = P(px - .04 * w, hip_v + .55 * k)
    out.append(circle(nv[0], nv[1], .07 * h + .3, dark, None))
    for sgn in (-1, 1):
        a, b = P(cx + sgn * .2, sh_v - .05), P(cx + sgn * sw_ * .7, sh_v + .02 - .06 * w * sgn)
        out.append(line(a[0], a[1], b[0], b[1], dark, .7))
        if female:
            bc = P(cx + sgn * .36, sh_v - 1.05 * k)
            out.append(stroke_path(f"M{_n(bc[0] - .36 * h)},{_n(bc[1] - .1 * h)} Q{_n(bc[0] - .3 * h)},{_n(bc[1] + .42 * h)} "
                                   f"{_n(bc[0] + .05 * h)},{_n(bc[1] + .34 * h)} Q{_n(bc[0] + .36 * h)},{_n(bc[1] + .25 * h)} "
                                   f"{_n(bc[0] + .34 * h)},{_n(bc[1] - .05 * h)}", dark, .8))
            out.append(circle(bc[0] + .02 * h, bc[1] + .12 * h, .06 * h + .35, BROWN, None))
        elif not child:
            pc = P(cx + sgn * .4, sh_v - .95)
            out.append(stroke_path(f"M{_n(pc[0] - sgn * .4 * h)},{_n(pc[1])} Q{_n(pc[0])},{_n(pc[1] + .22 * h)} "
                                   f"{_n(pc[0] + sgn * .38 * h)},{_n(pc[1] - .12 * h)}", dark, .8))
    # neck and head
    neck = P(cx, sh_v + .25)
    hr = .52 * h if not child else .66 * h   # a child's head is large for its body
    hc = P(cx + .0, sh_v + .35 + (.6 if not child else .62) * h / h + .0)
    hc = (neck[0], neck[1] - .3 * h - hr)
    out.insert(0, "")
    out.append(kit.taper([neck, (neck[0], neck[1] - .5 * h)], [.46 * h, .42 * h], skin))
    hair_style = hair_style or ('long' if female else 'short')
    head_svg = kit.head(hc[0], hc[1], hr, face, face_dir, hair, hair_style, beard, expression, gaze,
                        female=female, child=child, skin=skin, plain_eyes=plain_eyes)
    if head_tilt:
        head_svg = group(head_svg, f"rotate({_n(-head_tilt * face_dir)} {_n(hc[0])} {_n(hc[1] + hr)})")
    out.append(head_svg)
    # arms, bent at the elbow towards their targets, each ending in a kit hand
    up, fo = (1.35 * h, 1.15 * h) if not child else (.95 * h, .8 * h)
    for side, tgt, grip, held in ((-1, hand1, grip1, held1), (1, hand2, grip2, held2)):
        sh = P(cx + side * (sw_ - .22), sh_v - .16 - .08 * w * side)
        if tgt is None:
            tgt = (sh[0] + side * .35 * h, sh[1] + 2.5 * h)
        if side in elbow_out:
            cands = [kit.ik(sh, tgt, up, fo, b) for b in (1, -1)]
            el, wr = max(cands, key=lambda c: side * c[0][0])
        elif side in elbow_low:
            el, wr = kit._low_elbow(sh, tgt, up, fo)
        else:
            el, wr = kit._low_elbow(sh, tgt, up, fo, P(cx, 0)[0])
        # a deltoid that swells from the shoulder, then a forearm that narrows to the wrist
        ap, aws = kit.arm_shape(sh, el, wr, (.6 if not child else .56) * h)
        out.append(kit.taper(ap, aws, skin) + kit.shade_band(ap, aws, dark))
        # skin over the arm's round end where it lies on the chest, so that the shoulder runs into
        # the arm instead of showing a ball joint
        out.append(ellipse(sh[0] - side * .2 * h, sh[1] + .12 * h, .26 * h, .3 * h, skin, None))
        ang = math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0]))
        out.append(kit.hand(wr[0], wr[1], ang, .78 * h, grip, -side if ang > -90 and ang < 90 else side,
                            skin, held))
        joints['sh%d' % side], joints['el%d' % side], joints['hand%d' % side] = sh, el, wr
    joints.update(head=hc, neck=neck, hip=P(px, hip_v), chest=P(cx, sh_v - .9))
    return Nude("".join(out), joints, h)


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
    # roses and lilies hang from the arbour along the top
    s.append(rect(L, T, SCENE_W, 5, GREEN, None))
    for i in range(9):
        x = L + 6 + i * 19
        s.append(leaf(x - 4, T + 6, 6, 150, GREEN))
        s.append(flower(x, T + 4, 5.5, RED, YELLOW))
    # the garden behind the table
    s.append(ground(176, GREEN))
    for i, x in enumerate(range(L + 8, R, 20)):
        s.append(leaf(x - 3, 186, 8, 200, LIGHT_GREEN))
        s.append(flower(x, 180, 6, WHITE if i % 2 else RED, YELLOW, 6 if i % 2 else 5))
    # the young figure: one hand lifts the white wand to the sky, the other points to the ground
    def band(hc, r, d):
        return line(hc[0] - r * .8, hc[1] - r * .52, hc[0] + r * .8, hc[1] - r * .52, WHITE, 2)

    def undertunic(j):
        t = j['T']
        return (poly([t(-.32, -2.3), t(.32, -2.3), t(.55, .5), t(-.55, .5)], WHITE, BLACK, 1)
                + poly([t(-.8, -.95), t(.8, -.95), t(.8, -.7), t(-.8, -.7)], LIGHT_BLUE, BLACK, .9))

    def wand(x, y, a):
        return limb([(x, y + 7), (x, y - 20)], 2.6, WHITE) + circle(x, y - 21, 2, WHITE, BLACK, 1)
    mage = soft_figure(MID + 4, 226, 150, 'stand', 'front', clothes='gown', color=RED, trim=WHITE, sleeves=WHITE,
                       hair=BLACK, expression='calm', gaze=(0, 0), hat=band, marks=undertunic,
                       hand1=('S', -.7, -1.35), grip1='grip', held1=wand, hand2=('S', 1.45, 2.3), grip2='point')
    s.append(mage.svg)
    s.append(lemniscate(mage.j['head'][0], mage.j['head'][1] - 20, 5.5, BLACK, 2.0))
    # the table, seen a little from above and from the left: its top running back, the right
    # end in shadow, a moulded apron with carved panels, turned legs and a shadow on the grass
    tx0, tx1 = L + 4, 132       # short of his pointing hand, which points past its end to the ground
    s.append(ellipse((tx0 + tx1) / 2 + 6, 236, 68, 5, DARK_GREY, None))
    for x in (tx0 + 8, tx1 - 8, tx1 + 2):
        far = x > tx1
        leg = [(x, 190), (x, 200), (x + (1 if not far else 0), 214), (x, 230 if not far else 222)]
        s.append(kit.taper(leg, [7, 5, 6.5, 4] if not far else [5, 4, 5, 3], BROWN if not far else BLACK))
    s.append(poly([(tx1, 170), (tx1 + 8, 156), (tx1 + 8, 174), (tx1, 190)], BLACK, BLACK, 1))
    s.append(poly([(tx0, 170), (tx1, 170), (tx1 + 8, 156), (tx0 + 10, 156)], GOLD, BLACK, 1))
    s.append(line(tx0 + 12, 158.5, tx1 + 5, 158.5, YELLOW, 1))
    s.append(rect(tx0, 170, tx1 - tx0, 20, BROWN))
    s.append(rect(tx0, 170, tx1 - tx0, 3, GOLD, BLACK, .8))
    s.append(line(tx0 + 2, 187, tx1 - 2, 187, BLACK, 1))
    for x in (tx0 + 22, (tx0 + tx1) / 2, tx1 - 22):
        s.append(rect(x - 9, 176, 18, 9, BROWN, BLACK, .8))
        s.append(circle(x, 180.5, 2.2, GOLD, BLACK, .6))
    s.append(prop_cup(28, 166, 26))
    s.append(prop_coin(53, 157, 11))
    # the wand and the sword drawn large and lying aslant on the top, so that they read as a
    # staff and a blade and not as two grey slivers
    s.append(prop_baton(86, 163, 40, 74))
    s.append(prop_sword(112, 162, 44, 104))
    # before the table, more of the garden: roses and lilies
    for i, x in enumerate(range(L + 14, R, 26)):
        s.append(leaf(x - 3, 252, 9, 200, LIGHT_GREEN))
        s.append(flower(x, 246, 8, RED if i % 2 else WHITE, YELLOW, 5 if i % 2 else 6))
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
    # the priestess, seated, veiled, the scroll half hidden in her lap, a cross on her breast
    s.append(rect(48, 112, 86, 118, GREY))
    s.append(rect(44, 108, 94, 8, WHITE))

    def cross(j):
        c = j['chest']
        return rect(c[0] - 1.5, c[1] - 8, 3, 14, WHITE, BLACK, .8) + rect(c[0] - 6, c[1] - 3.5, 12, 3, WHITE, BLACK, .8)

    def moon_crown(hc, r, d):
        hx, hy = hc
        return (path(f"M{_n(hx - 12)},{_n(hy - r - 12)} Q{_n(hx - 11)},{_n(hy - r + 1)} {_n(hx)},{_n(hy - r + 1)} "
                     f"Q{_n(hx + 11)},{_n(hy - r + 1)} {_n(hx + 12)},{_n(hy - r - 12)} Q{_n(hx + 7)},{_n(hy - r - 3)} "
                     f"{_n(hx)},{_n(hy - r - 3)} Q{_n(hx - 7)},{_n(hy - r - 3)} {_n(hx - 12)},{_n(hy - r - 12)} Z", WHITE)
                + circle(hx, hy - r - 7, 5, WHITE))

    def scroll_held(x, y, a):
        return scroll(x + 8, y + 2, 26, 10, WHITE)
    priestess = soft_figure(MID, 232, 168, 'sit', 'front', build='woman', clothes='robe', color=LIGHT_BLUE,
                           trim=WHITE, hair=BLUE, hair_style='long', face='front', gaze=(0, 0), expression='calm',
                           seat=160, marks=cross, hat=moon_crown, hand1=('S', .6, 2.0), grip1='grip',
                           held1=scroll_held, hand2=('S', -.2, 2.1), grip2='open')
    s.append(priestess.svg)
    # crescent at her feet
    hx = MID
    s.append(path(f"M{hx - 22},{228} Q{hx},{258} {hx + 22},{228} Q{hx},{246} {hx - 22},{228} Z", YELLOW))
    return "".join(s), BLUE


# ---------------------------------------------------------------- 3 The Empress

def venus_shield(cx, cy, w):
    h = w * 1.1
    d = (f"M{_n(cx)},{_n(cy + h * .55)} Q{_n(cx - w * .6)},{_n(cy + h * .1)} {_n(cx - w * .5)},{_n(cy - h * .25)} "
         f"Q{_n(cx - w * .35)},{_n(cy - h * .55)} {_n(cx)},{_n(cy - h * .3)} "
         f"Q{_n(cx + w * .35)},{_n(cy - h * .55)} {_n(cx + w * .5)},{_n(cy - h * .25)} "
         f"Q{_n(cx + w * .6)},{_n(cy + h * .1)} {_n(cx)},{_n(cy + h * .55)} Z")
    return (path(d, GREY)
            + circle(cx, cy - h * .08, w * .16, None, WHITE, 2)
            + line(cx, cy + w * .08, cx, cy + h * .34, WHITE, 2, "butt")
            + line(cx - w * .13, cy + h * .22, cx + w * .13, cy + h * .22, WHITE, 2, "butt"))


def wheat(x, y, h):
    out = line(x, y, x, y - h, BROWN, 1.2)
    for k in range(4):
        yy = y - h + 2 + k * 3.2
        out += ellipse(x - 2, yy, 1.6, 2.4, YELLOW, BLACK, 0.6, -30)
        out += ellipse(x + 2, yy, 1.6, 2.4, YELLOW, BLACK, 0.6, 30)
    return out


def white_lap(fig_svg):
    """A seated figure in white whose shins the kit shades grey from the knees down: keep the cloth
    white there (grey over that much of the skirt reads as an apron), marked only by a light fold
    along the lap's edge and one falling between the shins."""
    m = re.search(r'<path d="M([-0-9.]+),([-0-9.]+) Q([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) L[^"]*Z" '
                  rf'fill="{GREY}"/>', fig_svg)
    if not m:
        return fig_svg
    x0, y0, qx, qy, x1, y1 = (float(v) for v in m.groups())
    bottom = float(re.search(r'L[-0-9.]+,([-0-9.]+) Z', m.group(0)).group(1))
    folds = (stroke_path(f"M{_n(x0)},{_n(y0)} Q{_n(qx)},{_n(qy)} {_n(x1)},{_n(y1)}", GREY, 1.0)
             + stroke_path(f"M{_n(qx - 1)},{_n((y0 + qy) / 2 + 2)} Q{_n(qx + 2)},{_n((qy + bottom) / 2)} "
                           f"{_n(qx)},{_n(bottom - 3)}", GREY, .9))
    return fig_svg[:m.start()] + folds + fig_svg[m.end():]


@trump(3)
def card_empress():
    s = []
    # cypress wood and a falling stream
    for i, x in enumerate(range(L + 4, R + 10, 16)):
        s.append(ellipse(x, 96 + (i % 2) * 8, 9, 40, GREEN))
    s.append(ground(130, GREEN))
    # the stream falls out of the wood over a rock and runs away across the meadow behind her
    s.append(poly([(18, 70), (32, 70), (36, 150), (14, 150)], LIGHT_CYAN, BLACK, 1))
    for y in range(78, 146, 10):
        s.append(line(22, y, 23, y + 6, CYAN, 1.2))
        s.append(line(29, y + 4, 30, y + 10, CYAN, 1.2))
    s.append(path("M8,150 Q26,142 44,150 Q60,158 44,170 Q30,180 40,192 L10,192 L8,192 Z", CYAN, BLACK, 1))
    s.append(stroke_path("M18,156 Q28,152 36,158 M16,172 Q24,168 32,174", LIGHT_CYAN, 1.2))
    s.append(ellipse(38, 150, 8, 4, GREY, BLACK, 1))
    # the couch and its heaped cushions, one under her arm
    s.append(rect(40, 150, 110, 64, RED))
    s.append(line(40, 166, 150, 166, BROWN, 1))
    s.append(ellipse(86, 118, 42, 26, RED))
    s.append(stroke_path("M56,110 Q86,100 116,112", BROWN, 1))
    # the cushion under her arm: a plump gold bolster with a seam, a button and corner tassels
    s.append(path("M106,140 Q104,132 114,132 L142,132 Q152,132 150,140 L150,160 Q152,168 142,168 L114,168 "
                  "Q104,168 106,160 Z", GOLD, BLACK, 1))
    s.append(stroke_path("M109,137 Q128,131 147,137", YELLOW, 1.2))
    s.append(circle(128, 150, 1.8, BROWN, BLACK, .6))
    for x, y in ((106, 134), (150, 134), (106, 166), (150, 166)):
        s.append(circle(x, y, 2.2, YELLOW, BLACK, .7))
    for x, y in ((46, 118), (126, 118)):
        s.append(circle(x, y, 2.2, YELLOW, BLACK, 0.8))
    # the empress, crowned with stars, her gown sown with pomegranates, the sceptre raised
    def pomegranates(j):
        c, h = j['chest'], j['h']
        return "".join(circle(c[0] + u * h, c[1] + v * h, 2.2, RED, BLACK, .6)
                       for u, v in ((-.3, .2), (.35, .5), (-.6, 1.4), (.5, 1.7), (0, 2.4), (-1.0, 3.0), (.9, 3.2),
                                    (-.4, 3.6), (.4, 4.0), (-1.2, 4.6), (1.1, 4.7), (0, 5.0)))

    def stars(hc, r, d):
        # a crown of twelve stars: white stars set on a dark-blue arc standing over the head, so
        # that each star reads against it (loose white stars on the trees were specks)
        rr, a0, a1 = r * 1.55, math.pi * 1.06, math.pi * 1.94
        cy = hc[1] - r * .35
        pts = [(hc[0] + rr * math.cos(a0 + (a1 - a0) * i / 11), cy + rr * math.sin(a0 + (a1 - a0) * i / 11)) for i in range(12)]
        arc = (f"M{_n(pts[0][0])},{_n(pts[0][1])} A{_n(rr)},{_n(rr)} 0 0 1 {_n(pts[-1][0])},{_n(pts[-1][1])}")
        return (stroke_path(arc, BLACK, 8.6) + stroke_path(arc, BLUE, 6.6)
                + path(f"M{_n(hc[0] - r)},{_n(hc[1] - r * .7)} Q{_n(hc[0])},{_n(hc[1] - r * 1.4)} {_n(hc[0] + r)},{_n(hc[1] - r * .7)}",
                       None, GREEN, 2.5)
                + "".join(star(x, y, 3.3, 1.4, 5, WHITE, None) for x, y in pts))

    def sceptre(x, y, a):
        return limb([(x, y + 14), (x, y - 44)], 2.4, YELLOW) + circle(x, y - 46, 4, YELLOW)
    empress = soft_figure(88, 228, 164, 'sit', 'front', build='woman', clothes='robe', color=WHITE, trim=YELLOW, belt=GOLD,
                         hair=YELLOW, face='three', face_dir=-1, gaze=(-.3, .2), expression='smile', seat=160,
                         lean=8, head_tilt=6, marks=pomegranates, hat=stars, hand1=('S', -.8, 1.2), grip1='grip',
                         held1=sceptre, hand2=(126, 150), grip2='open')
    s.append(white_lap(empress.svg))
    s.append(venus_shield(138, 196, 26))
    # ripe wheat
    s.append(ground(232, GOLD))
    for i, x in enumerate(range(L + 4, R, 7)):
        s.append(wheat(x, 262 - (i % 3) * 2, 26 + (i % 2) * 5))
    return "".join(s), YELLOW


# ---------------------------------------------------------------- 4 The Emperor

def ram_head(cx, cy, r):
    return (circle(cx - r * .8, cy - r * .2, r * .7, WHITE, BLACK, 1)
            + circle(cx + r * .8, cy - r * .2, r * .7, WHITE, BLACK, 1)
            + stroke_path(f"M{_n(cx - r * .8)},{_n(cy - r * .2)} m-{_n(r*.3)},0 a{_n(r*.3)},{_n(r*.3)} 0 1 1 {_n(r*.3)},{_n(r*.3)}", BLACK, .8)
            + stroke_path(f"M{_n(cx + r * .8)},{_n(cy - r * .2)} m{_n(r*.3)},0 a{_n(r*.3)},{_n(r*.3)} 0 1 0 -{_n(r*.3)},{_n(r*.3)}", BLACK, .8)
            + poly([(cx - r * .5, cy - r * .4), (cx + r * .5, cy - r * .4), (cx + r * .25, cy + r * .9),
                    (cx - r * .25, cy + r * .9)], GREY, BLACK, 1)
            + rect(cx - r * .3, cy - .6, 1.4, 1.4, BLACK, None) + rect(cx + r * .3 - 1.4, cy - .6, 1.4, 1.4, BLACK, None))


def ankh(x, top, h, fill=YELLOW):
    return (limb([(x, top + 10), (x, top + h)], 2.6, fill)
            + limb([(x - 6, top + 12), (x + 6, top + 12)], 2.6, fill)
            + ellipse(x, top + 5, 3.5, 5, None, BLACK, 4.6) + ellipse(x, top + 5, 3.5, 5, None, fill, 2.4))


@trump(4)
def card_emperor():
    s = []
    # barren mountains close behind: two ranges, the far one paler, with gullies down their flanks
    s.append(mountains([(22, 30, 40), (70, 18, 44), (128, 26, 46), (172, 40, 36)], 150, BROWN, None))
    s.append(mountains([(8, 70, 40), (60, 62, 46), (120, 74, 44), (176, 66, 40)], 170, DARK_GREY, None))
    for x0, y0, x1, y1 in ((60, 70, 52, 110), (62, 74, 74, 120), (120, 82, 112, 124), (176, 74, 166, 116)):
        s.append(line(x0, y0, x1, y1, BLACK, .8))
    s.append(ground(214, BROWN))
    s.append(hills(226, GOLD, 3, 3))
    # the stone throne seen a little from the left: its back, its shadowed right flank, arms
    # ending in rams' heads, set on a step
    s.append(rect(20, 222, 146, 16, GREY, BLACK, 1))
    s.append(poly([(20, 222), (30, 214), (172, 214), (166, 222)], WHITE, BLACK, 1))
    s.append(poly([(146, 78), (158, 72), (158, 206), (146, 216)], DARK_GREY))
    s.append(rect(36, 78, 110, 138, GREY))
    s.append(rect(42, 84, 98, 72, GREY, DARK_GREY, 1))
    s.append(ram_head(44, 82, 9))
    s.append(ram_head(138, 82, 9))
    for x0 in (26, 136):
        s.append(rect(x0, 160, 20, 56, GREY, BLACK, 1))
        s.append(poly([(x0, 160), (x0 + 6, 154), (x0 + 26, 154), (x0 + 20, 160)], WHITE, BLACK, 1))
    s.append(ram_head(32, 166, 7))
    s.append(ram_head(150, 166, 7))
    # the emperor: armour under a red robe, a white beard, the ankh sceptre and the golden orb
    def armour(j):
        t = j['T']
        return (poly([t(-.55, -2.25), t(.55, -2.25), t(.5, -1.0), t(-.5, -1.0)], GREY, BLACK, 1)
                + line(*t(-.5, -1.85), *t(.5, -1.85), DARK_GREY, 1) + line(*t(-.5, -1.45), *t(.5, -1.45), DARK_GREY, 1))

    def crowned(hc, r, d):
        return crown(hc[0], hc[1] - r * .55, r * 2.0, YELLOW, 3)

    def ankh_held(x, y, a):
        return ankh(x, y - 40, 72)

    def orb(x, y, a):
        return (circle(x + 2, y - 8, 7, YELLOW) + limb([(x + 2, y - 15), (x + 2, y - 21)], 1.6, YELLOW)
                + limb([(x - 1, y - 18), (x + 5, y - 18)], 1.6, YELLOW))
    emperor = soft_figure(MID, 236, 170, 'sit', 'front', clothes='robe', color=RED, trim=YELLOW, sleeves=GREY,
                         shoes=DARK_GREY, hair=WHITE, beard=WHITE, face='three', face_dir=-1, expression='calm', gaze=(-.5, 0),
                         seat=170, marks=armour, hat=crowned, hand1=('S', -.25, 2.3), grip1='grip', held1=ankh_held,
                         hand2=('S', .3, 2.25), grip2='palm_up', held2=orb, plain_eyes=True)
    s.append(emperor.svg)
    return "".join(s), GOLD


# ---------------------------------------------------------------- 5 The Hierophant

def key(x1, y1, x2, y2, fill):
    ang = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(ang), math.cos(ang)
    bx, by = x2 - (x2 - x1) * .25, y2 - (y2 - y1) * .25
    return (limb([(x1, y1), (x2, y2)], 2.4, fill)
            + circle(x1, y1, 4.5, None, BLACK, 4.4) + circle(x1, y1, 4.5, None, fill, 2.2)
            + limb([(bx, by), (bx + nx * 5, by + ny * 5)], 2.2, fill)
            + limb([(x2, y2), (x2 + nx * 5, y2 + ny * 5)], 2.2, fill))


def tiara(cx, y, w):
    out = ""
    for i in range(3):
        yy = y - i * 8
        ww = w * (1 - i * .18)
        out += poly([(cx - ww / 2, yy), (cx - ww / 2 + 1.5, yy - 9), (cx + ww / 2 - 1.5, yy - 9),
                     (cx + ww / 2, yy)], YELLOW)
        out += line(cx - ww / 2 + 1, yy - 2.5, cx + ww / 2 - 1, yy - 2.5, RED, 1.4, "butt")
    out += poly([(cx - w * .3, y - 24), (cx, y - 32), (cx + w * .3, y - 24)], YELLOW)
    out += limb([(cx, y - 31), (cx, y - 37)], 1.4, YELLOW)
    return out


def triple_cross(x, top, h, fill=YELLOW):
    out = limb([(x, top), (x, top + h)], 2.4, fill)
    for i, w in enumerate((5, 7, 9)):
        out += limb([(x - w, top + 5 + i * 6), (x + w, top + 5 + i * 6)], 2.2, fill)
    return out


def monk(x, ground_y, facing, fill, flowers):
    """A follower kneeling before the hierophant, seen from the side and a little behind: a
    tonsured head in profile, turned up to him, hands joined and lifted; a knee-length habit over
    hose, so that the raised near knee and the far knee on the floor read as kneeling (a robe to
    the floor hides the legs in a tent); a few flowers on the habit."""
    def tonsure(hc, r, d):
        # the bald crown of the tonsure, ringed by the hair, on top of the profile head
        return (ellipse(hc[0] - d * r * .18, hc[1] - r * .62, r * .62, r * .32, flesh(SKIN), BLACK, .8))

    def strewn(j):
        t = j['T']
        return "".join(flower(*t(u, v), 3.6, flowers, YELLOW) for u, v in ((-.3, -1.6), (.2, -.5), (-.4, .5)))
    return soft_figure(x, ground_y, 96, 'kneel', 'side', facing, clothes='tunic', color=fill, trim=GOLD,
                       legs=kit.shade(fill) if fill != WHITE else LIGHT_BLUE, lean=8,
                       hair=BROWN, hair_style='short', face='profile', hat=tonsure, marks=strewn, head_tilt=14,
                       expression='calm', hand1=('S', 1.2, -.35), hand2=('S', 1.3, -.45), grip1='raised',
                       grip2='raised').svg


@trump(5)
def card_hierophant():
    s = []
    s.append(pillar(14, 16, 200, 16, DARK_GREY, GREY))
    s.append(pillar(152, 16, 200, 16, DARK_GREY, GREY))
    s.append(rect(44, 44, 94, 150, DARK_GREY))
    s.append(rect(50, 50, 82, 134, GREY, BLACK, 1))
    s.append(ground(196, GREY))
    # the dais he sits on, and the floor before it, running away from the viewer
    s.append(rect(34, 188, 114, 12, LIGHT_CYAN if False else WHITE, BLACK, 1))
    for y in (218, 238):
        s.append(line(L, y, R, y, DARK_GREY, 1))
    for k in range(-5, 6):
        s.append(line(MID + k * 14, 200, MID + k * 28, B, DARK_GREY, 1))
    hx = MID
    # the hierophant: triple crown, the right hand raised in blessing from a bent arm, the triple
    # cross in the left
    def stole(j):
        t = j['T']
        out = poly([t(-.3, -2.3), t(.3, -2.3), t(.45, 3.4), t(-.45, 3.4)], WHITE, BLACK, 1)
        for v in (-1.6, -.4, .9, 2.2):
            c = t(0, v)
            out += rect(c[0] - 1, c[1] - 4, 2, 8, BLACK, None) + rect(c[0] - 4, c[1] - 1, 8, 2, BLACK, None)
        return out

    def tiara_on(hc, r, d):
        return tiara(hc[0], hc[1] - r * .55, r * 2.1)

    def cross_held(x, y, a):
        return triple_cross(x, y - 66, 120)
    # the throne's arms and seat either side of him
    for x0 in (50, 118):
        s.append(rect(x0, 136, 14, 52, DARK_GREY, BLACK, 1))
        s.append(rect(x0 - 2, 132, 18, 6, GREY, BLACK, 1))
    pope = soft_figure(hx, 190, 140, 'sit', 'front', clothes='robe', color=RED, trim=WHITE, hair=None,
                       hair_style='bald', face='front', expression='calm', seat=144, marks=stole, hat=tiara_on,
                       hand1=('S', -1.0, -.5), grip1='raised', hand2=('S', .75, .9), grip2='grip',
                       held2=cross_held)
    s.append(pope.svg)
    s.append(key(hx - 17, 206, hx + 15, 224, YELLOW))
    s.append(key(hx + 17, 206, hx - 15, 224, WHITE))
    # the two followers kneel in the foreground either side of the keys, turned to him
    s.append(monk(40, 252, 1, RED, WHITE))
    s.append(monk(142, 252, -1, WHITE, LIGHT_BLUE))
    return "".join(s), GREY


# ---------------------------------------------------------------- 6 The Lovers

def flame_tree(x, ground_y, h):
    """The tree of flames behind the man: a trunk that forks into limbs curving up and out, each
    limb ending in a tongue of fire that leans the way the limb grows, big at the crown and
    smaller low down, so that the tree reads as burning, not as a pattern of chips."""
    def P(u, v):
        return (x + u, ground_y - v * h)
    out = [kit.taper([P(0, 0), P(-1, .25), P(.5, .5)], [8, 7, 5], BROWN)]
    # limbs: (points, flame size, lean in degrees)
    limbs = (([(.5, .5), (-5, .66), (-11, .74)], 11, -30), ([(.5, .5), (6, .66), (12, .72)], 11, 30),
             ([(.5, .5), (-1, .74), (-2, .9)], 15, -6), ([(.5, .5), (4, .76), (7, .88)], 13, 14),
             ([(-.5, .34), (-7, .42), (-13, .46)], 9, -48), ([(0, .38), (7, .44), (13, .5)], 9, 46))
    flames = []
    for pts, size, lean in limbs:
        out.append(kit.taper([P(u, v) for u, v in pts], [4.4, 3.2, 2.0], BROWN))
        u, v = pts[-1]
        flames.append((P(u, v), size * 1.5, lean))
        # a smaller tongue licking up from the middle of the limb
        mu, mv = pts[1]
        flames.append((P(mu, mv), size * .8, lean * .6))
    for (fx, fy), size, lean in sorted(flames, key=lambda f: f[1]):
        def F(u, v):                      # u across, v up the flame, in flame sizes, leaned
            a = math.radians(lean)
            return (fx + (u * math.cos(a) + v * math.sin(a)) * size, fy - (v * math.cos(a) - u * math.sin(a)) * size)
        outer = [F(-.42, .05), F(-.5, .42), F(-.26, .78), F(-.08, 1.3), F(.06, .86), F(.3, .95), F(.38, .5),
                 F(.42, .05), F(0, -.22)]
        inner = [F(-.22, .05), F(-.24, .4), F(-.04, .82), F(.16, .45), F(.2, .05), F(0, -.08)]
        out.append(path(kit.smooth(outer), RED, BLACK, .8))
        out.append(path(kit.smooth(inner), YELLOW, None))
    return "".join(out)


def apple_tree(x, ground_y, h):
    out = tree(x, ground_y, h, GREEN, BROWN)
    for dx, dy in ((-8, .7), (6, .8), (-2, .55), (10, .58), (-12, .5)):
        out += circle(x + dx, ground_y - h * dy, 2.5, RED, BLACK, .8)
    return out


def snake(points, fill=LIGHT_GREEN):
    d = "M" + " ".join(f"{_n(x)},{_n(y)}" for x, y in points[:1])
    for i in range(1, len(points) - 1, 2):
        d += f" Q{_n(points[i][0])},{_n(points[i][1])} {_n(points[i + 1][0])},{_n(points[i + 1][1])}"
    hx, hy = points[-1]
    return band_path(d, 2.8, fill) + ellipse(hx, hy, 3, 2.2, fill, BLACK, 1)


def serpent(points, fill=LIGHT_GREEN, bands=GREEN, width=4.4):
    """A snake that reads as one: a body tapering to the tail (points run tail to head), dark
    bands across its back, a wedge head with an eye and a forked red tongue."""
    d = "M" + " ".join(f"{_n(x)},{_n(y)}" for x, y in points[:1])
    for i in range(1, len(points) - 1, 2):
        d += f" Q{_n(points[i][0])},{_n(points[i][1])} {_n(points[i + 1][0])},{_n(points[i + 1][1])}"
    tail = points[0]
    out = band_path(d, width, fill)
    out += (f'<path d="{d}" fill="none" stroke="{bands}" stroke-width="{_n(width)}" '
            f'stroke-dasharray="1.6 3.2"/>')
    out += circle(tail[0], tail[1], width * .32, fill, None)
    hx, hy = points[-1]
    px, py = points[-2]
    a = math.atan2(hy - py, hx - px)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    w = width * .95
    head_pts = [(hx - ux * 2 + vx * w * .8, hy - uy * 2 + vy * w * .8), (hx + ux * w * 1.3 + vx * w * .5, hy + uy * w * 1.3 + vy * w * .5),
                (hx + ux * w * 1.9, hy + uy * w * 1.9), (hx + ux * w * 1.3 - vx * w * .5, hy + uy * w * 1.3 - vy * w * .5),
                (hx - ux * 2 - vx * w * .8, hy - uy * 2 - vy * w * .8)]
    out += path(kit.smooth(head_pts), fill, BLACK, 1)
    ex, ey = hx + ux * w * .9 + vx * w * .35, hy + uy * w * .9 + vy * w * .35
    out += rect(ex - .8, ey - .8, 1.6, 1.6, BLACK, None)
    tx, ty = hx + ux * w * 1.9, hy + uy * w * 1.9
    out += stroke_path(f"M{_n(tx)},{_n(ty)} L{_n(tx + ux * 3.5)},{_n(ty + uy * 3.5)} "
                       f"l{_n(ux * 2 + vx * 1.5)},{_n(uy * 2 + vy * 1.5)} M{_n(tx + ux * 3.5)},{_n(ty + uy * 3.5)} "
                       f"l{_n(ux * 2 - vx * 1.5)},{_n(uy * 2 - vy * 1.5)}", RED, .9)
    return out


@trump(6)
def card_lovers():
    s = []
    s.append(sun(MID, 58, 24, 20, YELLOW, YELLOW, False, 10))
    # the mountain between them, far off: pale and cool, snow on its peak, its far flank in shadow
    s.append(mountains([(MID + 4, 150, 34)], 214, GREY, WHITE))
    s.append(poly([(MID + 4, 150), (MID + 38, 214), (MID + 14, 214), (MID + 8, 182)], DARK_GREY, None))
    s.append(mountains([(MID + 4, 150, 34)], 214, None, WHITE))
    # the garden recedes in curved ridges: far light meadow, nearer darker grass
    s.append(path(f"M{L},204 Q60,196 {MID},206 Q140,214 {R},200 L{R},{B + 2} L{L},{B + 2} Z", LIGHT_GREEN, None))
    s.append(path(f"M{L},226 Q50,216 100,224 Q150,232 {R},220 L{R},{B + 2} L{L},{B + 2} Z", GREEN, None))
    s.append(stroke_path(f"M{L},226 Q50,216 100,224 Q150,232 {R},220", BLACK, .8))
    # the two trees, each behind its own figure and at its depth: the woman's, farther, smaller
    s.append(apple_tree(152, 222, 88))
    s.append(serpent([(148, 220), (163, 206), (152, 194), (143, 182), (158, 170), (166, 160), (160, 150)]))
    s.append(flame_tree(31, 232, 104))
    # the angel, whole, hovering above a cloud before the sun: wings spread from the shoulders,
    # arms opened over the pair in blessing, the robe's hem clear of the cloud
    angel = soft_figure(MID, 108, 62, 'stand', 'front', build='woman', clothes='robe', color=CYAN, trim=LIGHT_CYAN,
                        hair=RED, hair_style='curly', face='front', gaze=(0, 1), expression='calm', head_tilt=-6,
                        hand1=('S', -1.5, .2), hand2=('S', 1.5, .2), grip1='palm_up', grip2='palm_up',
                        foot1=('S', -.2, 5.6), foot2=('S', .25, 5.5))
    sh1, sh2 = angel.j['sh1'], angel.j['sh2']
    s.append(wing(sh1[0] + 3, sh1[1] + 4, 44, 30, RED, -1, GOLD))
    s.append(wing(sh2[0] - 3, sh2[1] + 4, 44, 30, RED, 1, GOLD))
    s.append(wing(sh1[0] + 3, sh1[1] + 6, 26, 15, GOLD, -1, RED))
    s.append(wing(sh2[0] - 3, sh2[1] + 6, 26, 15, GOLD, 1, RED))
    s.append(angel.svg)
    s.append(cloud(MID, 124, 110, 16, WHITE))
    # the man, nearer, stands with his weight on his left leg, turned to the woman; one hand
    # rests at his thigh, the other, bent at the elbow, opens towards her. She, a step farther
    # back, looks up to the angel, one hand lifted towards it, the other at her hip.
    man = nude(52, 253, 117, False, -1, hair=BROWN, hair_style='curly', face='three', face_dir=1, gaze=(1, 0),
               hand1=(35, 199), hand2=(86, 184), grip2='palm_up', free_foot=(-.5, .4), elbow_low=(1,))
    woman = nude(128, 250, 108, True, 1, hair=YELLOW, hair_style='long', face='three', face_dir=-1,
                 gaze=(-.6, -1), head_tilt=14, hand1=(106, 150), grip1='raised', hand2=(143, 192),
                 free_foot=(-.5, .4), elbow_out=(1,))
    s.append(woman.svg + man.svg)
    return "".join(s), LIGHT_BLUE


# ---------------------------------------------------------------- 7 The Chariot

def wheel_small(cx, cy, r, fill=BROWN):
    out = circle(cx, cy, r, fill)
    out += circle(cx, cy, r - 3, None, BLACK, 1)
    for i in range(6):
        a = math.pi * i / 3
        out += line(cx, cy, cx + (r - 3) * math.cos(a), cy + (r - 3) * math.sin(a), BLACK, 1.2)
    return out + circle(cx, cy, 2.5, GOLD, BLACK, 1)


def winged_disc(cx, cy, w):
    return (wing(cx - 4, cy, w, 7, RED, -1, GOLD) + wing(cx + 4, cy, w, 7, RED, 1, GOLD)
            + circle(cx, cy - 1, 5, YELLOW))


def sphinx_couchant(x, base, s=1.0, facing=1, fill=WHITE, stripes=BLUE):
    """A sphinx lying on the ground seen from the side, forepaws stretched out towards facing,
    its woman's head in a striped headdress turned to the viewer."""
    f = facing
    o = BLACK if fill != BLACK else DARK_GREY

    def T(u, v):
        return x + f * u * s, base + v * s

    def TL(lst):
        return [T(u, v) for u, v in lst]
    line_c = kit.shade(fill) if fill != BLACK else DARK_GREY
    out = [kit.taper(TL([(6, -12), (22, -4), (38, -3)]), [8 * s, 6 * s, 5.5 * s], fill, o),   # far foreleg
           ellipse(*T(39, -3), 5 * s, 3 * s, fill, o, 1)]
    # the tail curls round the haunch
    out.append(stroke_path(kit.smooth(TL([(-36, -8), (-42, -3), (-30, 0), (-14, 0)]), closed=False), o, 3.4 * s))
    out.append(stroke_path(kit.smooth(TL([(-36, -8), (-42, -3), (-30, 0), (-14, 0)]), closed=False), fill, 1.6 * s))
    out.append(path(kit.smooth(TL([(-38, -14), (-30, -26), (-10, -24), (8, -30), (20, -30), (24, -16), (18, -2),
                                   (-8, -1), (-32, -1), (-40, -6)])), fill, o, 1.2))
    out.append(stroke_path(kit.smooth(TL([(-18, -20), (-28, -12), (-16, -2)]), closed=False), line_c, 1))  # haunch
    out.append(ellipse(*T(-12, -2), 6 * s, 2.6 * s, fill, o, 1))                                     # hind paw
    out.append(kit.taper(TL([(12, -12), (26, -4), (42, -3)]), [9 * s, 6.5 * s, 6 * s], fill, o))      # near foreleg
    out.append(ellipse(*T(43, -3), 5.5 * s, 3.2 * s, fill, o, 1))
    for k in (-1.5, 0, 1.5):
        out.append(line(*T(46, -4.5 + k), *T(48.5, -4.5 + k), line_c, .6))
    # the head in its headdress, the lappets falling on the chest
    hc = T(16, -38)
    r = 7.2 * s
    out.append(poly([(hc[0] - r * 1.45, hc[1] - r * .9), (hc[0] + r * 1.45, hc[1] - r * .9),
                     (hc[0] + r * 1.7, hc[1] + r * 2.0), (hc[0] + r * .7, hc[1] + r * 2.1),
                     (hc[0] - r * .7, hc[1] + r * 2.1), (hc[0] - r * 1.7, hc[1] + r * 2.0)], fill, o, 1))
    for k in range(5):
        yy = hc[1] - r * .5 + k * r * .55
        out.append(line(hc[0] - r * 1.5 - k * .1, yy, hc[0] - r * .85, yy, stripes, 1.1, "butt"))
        out.append(line(hc[0] + r * .85, yy, hc[0] + r * 1.5 + k * .1, yy, stripes, 1.1, "butt"))
    out.append(kit.head(hc[0], hc[1], r, 'front', 1, None, 'none', expression='calm', female=True))
    out.append(path(kit.smooth([(hc[0] - r * 1.05, hc[1] - r * .1), (hc[0] - r * .9, hc[1] - r * 1.2),
                                (hc[0], hc[1] - r * 1.45), (hc[0] + r * .9, hc[1] - r * 1.2),
                                (hc[0] + r * 1.05, hc[1] - r * .1), (hc[0], hc[1] - r * .75)]), fill, o, 1))
    for k in (-.5, 0, .5):
        out.append(line(hc[0] + r * k, hc[1] - r * 1.3, hc[0] + r * k * 1.6, hc[1] - r * .55, stripes, 1.0))
    return "".join(out)


@trump(7)
def card_chariot():
    s = []
    # under the stars, the walled city falls behind on the far bank
    for x, y in ((20, 18), (44, 22), (160, 20), (136, 16), (96, 15), (70, 20), (118, 21), (24, 60), (160, 70)):
        s.append(star(x, y, 3.2, 1.3, 6, WHITE, BLACK, .6))
    s.append(ground(132, GREEN))
    for x, h, w in ((14, 26, 12), (28, 18, 14), (46, 30, 10), (124, 28, 10), (136, 16, 16), (156, 24, 12)):
        s.append(rect(x, 132 - h, w, h, GREY))
        s.append(poly([(x - 2, 132 - h), (x + w / 2, 132 - h - w * .8), (x + w + 2, 132 - h)], RED))
        s.append(rect(x + w / 2 - 1.5, 132 - h + 5, 3, 4, BLACK, None))
    s.append(rect(L, 128, SCENE_W, 6, GREY))
    s.append(water(L, 142, SCENE_W, 10, CYAN, LIGHT_CYAN, 2))
    s.append(ground(176, GOLD))
    # canopy of stars on four posts
    for x in (40, 142):
        s.append(rect(x - 2, 44, 4, 92, GOLD))
    s.append(rect(32, 30, 118, 14, BLUE))
    for i, x in enumerate(range(40, 148, 12)):
        s.append(star(x, 35 + (i % 2) * 4, 3.2, 1.3, 6, YELLOW, None))
    s.append(path("M32,44 " + " ".join(f"Q{36 + 8 * i},{51} {40 + 8 * i},{44}" for i in range(14)) + " L150,44 Z",
                  BLUE, BLACK, 1))
    # the charioteer: armour, a square on the breast, a crescent moon on each shoulder; he stands
    # easy, his weight on one side, the wand raised forward, his head turned to the road
    hx = MID

    def breastplate(j):
        c, h = j['chest'], j['h']
        out = rect(c[0] - 8, c[1] - 7, 16, 16, YELLOW, BLACK, 1) + rect(c[0] - 3.5, c[1] - 2.5, 7, 7, RED, BLACK, 1)
        for sh in (j['T'](-.9, -2.2), j['T'](.9, -2.2)):
            mx, my, mr = sh[0], sh[1], 5.5
            out += path(f"M{_n(mx - mr)},{_n(my)} A{mr},{mr} 0 0 0 {_n(mx + mr)},{_n(my)} "
                        f"A{_n(mr * .8)},{_n(mr * .55)} 0 0 1 {_n(mx - mr)},{_n(my)} Z", WHITE, BLACK, 1)
        return out

    def starred_crown(hc, r, d):
        return crown(hc[0], hc[1] - r * .55, r * 2.1, YELLOW, 3) + star(hc[0], hc[1] - r * 1.3, 3.5, 1.5, 8, WHITE, BLACK, .7)

    def wand_held(x, y, a):
        return wand(x + 5, y + 12, x - 8, y - 28, GOLD, 3, False, WHITE)
    prince = soft_figure(hx + 2, 176, 126, 'stand', 'front', clothes='armour', color=GREY, sleeves=GREY, legs=GREY,
                         hair=BROWN, face='three', face_dir=-1, gaze=(-.6, 0), expression='calm', lean=-9,
                         marks=breastplate, hat=starred_crown,
                         hand1=('S', -1.2, -.1), grip1='grip', held1=wand_held, hand2=('S', .45, 1.7), grip2='fist',
                         head_tilt=4)
    s.append(prince.svg)
    # a crescent moon on each shoulder, fat enough to read at a glance
    for k in ('sh1', 'sh2'):
        mx, my, mr = prince.j[k][0], prince.j[k][1] - 1, 6.0
        f = 1 if k == 'sh1' else -1                # the horns turn outwards
        s.append(circle(mx, my, mr + .4, GREY, BLACK, 1) + court_moon(mx, my, mr - .2, WHITE, GREY, -f))
    # the shadows that seat the car and the sphinxes on the ground
    s.append(ellipse(98, 198, 68, 6, BROWN, None))
    s.append(ellipse(50, 231, 36, 3.5, BROWN, None))
    s.append(ellipse(118, 257, 42, 4, BROWN, None))
    # the stone car, seen a little from the side: its front and a shadowed flank
    s.append(poly([(150, 124), (162, 118), (162, 174), (150, 182)], DARK_GREY))
    s.append(rect(32, 124, 118, 58, GREY))
    s.append(rect(40, 131, 102, 44, GREY, DARK_GREY, 1.2))
    s.append(winged_disc(MID, 144, 24))
    s.append(rect(MID - 7, 156, 14, 13, WHITE, BLACK, 1))
    s.append(line(MID - 4.5, 162.5, MID + 4.5, 162.5, RED, 2))
    s.append(line(MID, 158, MID, 167, RED, 2))
    # the wheels at the car's sides, seen a little from the front: foreshortened to ellipses, the
    # far one smaller; a white lip along the car's top edge gives the stone its thickness
    s.append(group(wheel_small(0, 0, 15), "translate(32 184) scale(.62 1)"))
    s.append(group(wheel_small(0, 0, 13), "translate(160 178) scale(.7 1)"))
    s.append(poly([(32, 124), (150, 124), (162, 118), (162, 121), (150, 127), (32, 127)], WHITE, BLACK, .8))
    # the two sphinxes lie before the car, dark and light, pulling two ways: the black one a
    # little farther off (higher and smaller), the white one nearer, each whole
    s.append(sphinx_couchant(56, 230, .8, -1, BLACK, YELLOW))
    s.append(sphinx_couchant(114, 256, .9, 1, WHITE, BLUE))
    return "".join(s), BLUE


# ---------------------------------------------------------------- 8 Strength

def lion_head_profile(cx, cy, s=1.0, facing=-1, coat=RED, mane=GOLD, jaw_open=4.0):
    """A lion's head in profile looking towards facing: a ragged mane, the skull, the ear, the
    eye, the nose at the end of a long muzzle and the two jaws, parted by jaw_open pixels."""
    f = facing

    def T(u, v):
        return cx + f * u * s, cy + v * s
    mp = []
    for i in range(22):
        a = 2 * math.pi * i / 22
        k = 1.0 if i % 2 == 0 else .74
        mp.append(T(-6 + 19 * k * math.cos(a), 2 + 21 * k * math.sin(a)))
    out = [poly(mp, mane, BLACK, 1.1)]
    for i in range(0, 22, 2):
        a = 2 * math.pi * i / 22
        out.append(line(*T(-6 + 9 * math.cos(a), 2 + 10 * math.sin(a)), *T(-6 + 16 * math.cos(a), 2 + 18 * math.sin(a)),
                        BROWN, .9))
    # the lower jaw, dropped by jaw_open, then the mouth, then skull and upper jaw over them
    j = jaw_open
    out.append(path(kit.smooth([T(0, 6), T(14, 6 + j * .6), T(22, 8 + j), T(20, 12 + j), T(8, 14), T(-2, 12)]), coat, BLACK, 1.1))
    out.append(poly([T(6, 5), T(21, 5.5 + j * .4), T(21, 7.5 + j * .9), T(8, 8)], BLACK, None))
    out.append(poly([T(18, 6), T(20, 8 + j * .6), T(21.5, 6)], WHITE, BLACK, .5))
    out.append(path(kit.smooth([T(-10, -2), T(-6, -12), T(6, -13), T(14, -8), T(24, -4), T(26, 2), T(22, 6),
                                T(10, 6), T(0, 8), T(-8, 6)]), coat, BLACK, 1.1))
    out.append(poly([T(24, -4.5), T(27, -1), T(24, 1)], BLACK, None))                 # nose
    out.append(line(*T(13, 3), *T(22, 4), BLACK, .8))                                  # lip line
    out.append(poly([T(8, -7), T(12.5, -6), T(8, -4.5)], YELLOW, BLACK, .7))            # eye
    out.append(line(*T(5, -9), *T(13, -8.5), BLACK, .9))                               # brow
    out.append(path(kit.smooth([T(-6, -12), T(-4, -19), T(1, -13)]), coat, BLACK, .9))  # ear
    for u, v in ((16, 0), (18, 2), (15, 3)):
        out.append(circle(*T(u, v), .6, BLACK, None))                                  # whisker spots
    return "".join(out)


def lion_body(x, y, s=1.0, facing=-1, coat=RED, tuft=GOLD):
    """A lion's body standing on y, chest towards facing, about 96 * s long, without its head
    (lion_head_profile goes on at the returned neck point)."""
    f = facing

    def T(u, v):
        return x + f * u * s, y + v * s

    def TL(lst):
        return [T(u, v) for u, v in lst]
    far = coat
    out = [kit.taper(TL([(-30, -40), (-40, -18), (-36, -4)]), [14 * s, 7 * s, 6 * s], far),
           ellipse(*T(-33, -3), 6 * s, 3 * s, far, BLACK, 1),
           kit.taper(TL([(16, -36), (12, -14), (12, -4)]), [11 * s, 7.5 * s, 7 * s], far),
           ellipse(*T(15, -3), 6 * s, 3 * s, far, BLACK, 1)]
    # the tail hangs behind the haunch and flicks forward at the tuft
    tail = TL([(-44, -44), (-53, -36), (-54, -20), (-48, -10)])
    out.append(stroke_path(kit.smooth(tail, closed=False), BLACK, 3.6 * s))
    out.append(stroke_path(kit.smooth(tail, closed=False), coat, 1.8 * s))
    out.append(ellipse(*T(-46, -8), 3.4 * s, 4.4 * s, tuft, BLACK, 1, -30 * f))
    out.append(path(kit.smooth(TL([(-44, -50), (-22, -56), (8, -58), (30, -54), (40, -42), (32, -26), (4, -24),
                                   (-26, -26), (-46, -34)])), coat, BLACK, 1.2))
    out.append(stroke_path(kit.smooth(TL([(-24, -52), (-16, -40), (-24, -28)]), closed=False), kit.shade(coat), 1))
    out.append(kit.taper(TL([(-32, -40), (-42, -16), (-34, -4)]), [16 * s, 7 * s, 6.5 * s], coat))
    out.append(ellipse(*T(-30, -3), 6.5 * s, 3.2 * s, coat, BLACK, 1))
    out.append(kit.taper(TL([(24, -38), (26, -14), (26, -4)]), [13 * s, 8 * s, 7.5 * s], coat))
    out.append(ellipse(*T(29, -3), 6.5 * s, 3.2 * s, coat, BLACK, 1))
    for k in (-2, 0, 2):
        out.append(line(*T(30 + k * 1.6, -5), *T(31 + k * 1.6, -1), BLACK, .7))
    return "".join(out), T(38, -52)


@trump(8)
def card_strength():
    s = []
    s.append(mountains([(140, 78, 50), (96, 104, 34)], 142, LIGHT_BLUE, WHITE))
    s.append(ground(138, GREEN))
    s.append(hills(150, LIGHT_GREEN, 4, 1))
    s.append(tree(158, 152, 34))
    s.append(ground(194, GREEN))
    # the lion, red with an orange mane, standing before her, its head raised to her, jaws parted
    body, neck = lion_body(112, 252, 1.0, -1, RED, GOLD)   # the tail clear of the frame
    hs, jaw = 1.2, 7.0
    lx, ly = neck[0] + 16, neck[1] - 38
    lion = (body + kit.taper([(neck[0] + 8, neck[1] + 12), (lx + 4, ly + 8)], [30, 24], RED)
            + lion_head_profile(lx, ly, hs, -1, RED, GOLD, jaw))

    def LH(u, v):                         # a point of the lion's head
        return (lx - u * hs, ly + v * hs)
    # the woman in white, bending a little to him, garlanded, the sign of infinity above her
    garland = lambda j: (polyline([(j['chest'][0] - 10, j['chest'][1] - 12), (j['chest'][0] - 2, j['chest'][1] + 20),
                                    (j['chest'][0] + 10, j['chest'][1] + 70), (j['chest'][0] + 20, j['chest'][1] + 120)],
                                   GREEN, 1.6)
                          + "".join(flower(j['chest'][0] + u, j['chest'][1] + v, 3.6, RED if k % 2 else YELLOW,
                                           WHITE if k % 2 else RED)
                                    for k, (u, v) in enumerate(((-9, -8), (-5, 10), (0, 28), (5, 48), (10, 70),
                                                                (15, 94), (19, 116)))))

    def wreath(hc, r, d):
        return "".join(flower(hc[0] - r * .9 + k * r * .45, hc[1] - r * .85 + abs(k - 2) * r * .12, 2.8, RED, YELLOW)
                       for k in range(5))
    # her hands close the jaws: one laid over the upper jaw at the nose, the other under the chin
    upper = LH(18, -11)
    lower = LH(22, 18)
    fig = soft_figure(40, 261, 168, 'stand', 'side', 1, build='woman', clothes='gown', color=WHITE, hair=BROWN,
                      face='profile', gaze=(1, .8), expression='smile', lean=20, head_tilt=-10,
                      hand1=upper, grip1='open', hand2=lower, grip2='fist', marks=garland, hat=wreath)
    s.append(lion)
    s.append(fig.svg)
    # the near hand turns up under the chin, palm to the lower jaw, the open mouth between her hands
    w = fig.j['hand2']
    s.append(kit.hand(w[0], w[1], -14, kit.HAND * fig.h, 'open', -1))
    hx, hy = fig.j['head']
    s.append(lemniscate(hx, hy - 24, 5, BLACK, 2))
    return "".join(s), YELLOW


# ---------------------------------------------------------------- 9 The Hermit

@trump(9)
def card_hermit():
    s = []
    for x, y in ((24, 26), (60, 40), (140, 22), (160, 60), (30, 110), (150, 120), (100, 20), (20, 170)):
        s.append(sparkle(x, y, 3, WHITE))
    s.append(mountains([(30, 160, 40), (150, 150, 44)], 240, LIGHT_BLUE, WHITE))
    s.append(path(f"M{L},{B + 2} L{L},{250} L60,236 L96,226 L130,234 L{R},{248} L{R},{B + 2} Z", WHITE))
    s.append(line(80, 240, 96, 232, GREY, 1.2))
    s.append(line(110, 240, 130, 244, GREY, 1.2))
    # the hermit: hooded and cloaked, head bowed, the lantern with its star held up, the staff
    def hood(hc, r, d):
        r *= 1.22               # a deep hood, so the head reads at an old man's size
        return path(kit.smooth([(hc[0] - d * r * 1.25, hc[1] + r * 1.4), (hc[0] - d * r * 1.35, hc[1] - r * .6),
                                (hc[0] - d * r * .3, hc[1] - r * 1.45), (hc[0] + d * r * .9, hc[1] - r * 1.1),
                                (hc[0] + d * r * 1.1, hc[1] - r * .2), (hc[0] + d * r * .4, hc[1] - r * .65),
                                (hc[0] - d * r * .55, hc[1] - r * .2), (hc[0] - d * r * .5, hc[1] + r * 1.2)]),
                    GREY, BLACK, 1.1)

    def lantern_held(x, y, a):
        return lantern(x, y + 4, 13, 20)

    def staff_held(x, y, a):
        return limb([(x + 2, y + 140), (x - 2, y - 40)], 3, YELLOW)
    hermit = soft_figure(100, 236, 186, 'stand', 'side', -1, build='old', clothes='robe', color=GREY, trim=DARK_GREY,
                        shoes=DARK_GREY, hair=WHITE, beard=WHITE, face='profile', expression='calm', gaze=(1, .8),
                        head_tilt=-12, hat=hood, hand2=('S', 1.6, -.5), grip2='grip', held2=lantern_held,
                        hand1=('S', -.8, 1.3), grip1='grip', held1=staff_held)
    s.append(hermit.svg)
    return "".join(s), BLUE


# ---------------------------------------------------------------- 10 Wheel of Fortune

# Letters drawn as strokes, about 8 high, centred on (x, y).
RIM_LETTERS = {
    "T": [[(-3, -4), (3, -4)], [(0, -4), (0, 4)]],
    "A": [[(-3, 4), (0, -4), (3, 4)], [(-1.6, 1), (1.6, 1)]],
    "R": [[(-2.5, 4), (-2.5, -4), (1.5, -4), (2.8, -2.6), (2.8, -1.4), (1.5, 0), (-2.5, 0)], [(0, 0), (2.8, 4)]],
    "O": [[(-1.5, -4), (1.5, -4), (3, -2), (3, 2), (1.5, 4), (-1.5, 4), (-3, 2), (-3, -2), (-1.5, -4)]],
}


def rim_letter(letter, x, y):
    return "".join(polyline([(x + u, y + v) for u, v in stroke], BLACK, 1.5) for stroke in RIM_LETTERS[letter])


def open_book(cx, cy, w=22, h=9):
    """An open book held up to be read: two white pages with lines of writing."""
    out = [poly([(cx, cy + 1), (cx - w / 2, cy - 1), (cx - w / 2, cy + h - 1), (cx, cy + h + 1)], WHITE, BLACK, .9),
           poly([(cx, cy + 1), (cx + w / 2, cy - 1), (cx + w / 2, cy + h - 1), (cx, cy + h + 1)], WHITE, BLACK, .9)]
    for k in range(1, 4):
        yy = cy + k * h / 4.2
        out.append(line(cx - w / 2 + 2, yy - 1, cx - 2, yy, DARK_GREY, .8))
        out.append(line(cx + 2, yy, cx + w / 2 - 2, yy - 1, DARK_GREY, .8))
    return "".join(out)


@trump(10)
def card_wheel():
    s = []
    cx, cy, r = MID, 144, 50
    for kind, x, y in (("angel", 30, 32), ("eagle", 152, 32), ("bull", 30, 226), ("lion", 152, 226)):
        s.append(creature(kind, x, y, 1.0))
        s.append(open_book(x, y + 17))
    # Anubis climbing on the right, the serpent falling on the left
    s.append(serpent([(54, 96), (30, 112), (44, 132), (58, 150), (36, 168), (24, 186), (40, 206)], YELLOW, GOLD, 5.0))
    s.append(circle(cx, cy, r, GOLD))
    s.append(circle(cx, cy, r - 11, LIGHT_CYAN))
    for i in range(8):
        a = math.pi * i / 4 + math.pi / 8
        s.append(line(cx + 14 * math.cos(a), cy + 14 * math.sin(a), cx + (r - 11) * math.cos(a),
                      cy + (r - 11) * math.sin(a), BLACK, 1.6))
    # letters on the rim between the spokes' ends, symbols at the quarters
    for i, letter in enumerate("TARO"):
        a = math.pi * i / 2 - math.pi / 4
        s.append(rim_letter(letter, cx + (r - 5.5) * math.cos(a), cy + (r - 5.5) * math.sin(a)))
    for i in range(4):
        a = math.pi * i / 2
        px, py = cx + (r - 5.5) * math.cos(a), cy + (r - 5.5) * math.sin(a)
        s.append(circle(px, py, 2.6, BLUE, BLACK, 0.8))
        s.append(line(px - 1.6, py, px + 1.6, py, WHITE, 1))
    s.append(circle(cx, cy, 14, YELLOW))
    s.append(circle(cx, cy, 5, GOLD))
    # Anubis, red, jackal-headed, rising at the right, reaching up the rim
    def jackal(hc, r, d):
        x, y = hc
        return (poly([(x - d * r * .9, y + r * .8), (x - d * r * 1.0, y - r * .5), (x - d * r * .6, y - r * 2.0),
                      (x - d * r * .1, y - r * .9), (x + d * r * .2, y - r * 2.1), (x + d * r * .6, y - r * .7),
                      (x + d * r * 2.0, y + r * .1), (x + d * r * 1.9, y + r * .5), (x + d * r * .5, y + r * .8)],
                     RED, BLACK, 1)
                + poly([(x + d * r * .25, y - r * .25), (x + d * r * .6, y - r * .2), (x + d * r * .3, y)], YELLOW, None)
                + circle(x + d * r * 1.9, y + r * .25, .9, BLACK, None)
                + line(x + d * r * .9, y + r * .55, x + d * r * 1.8, y + r * .5, BLACK, .8))
    anubis = soft_figure(144, 214, 76, 'walk', 'side', -1, clothes='loin', color=YELLOW, skin=RED, hair=None,
                        hair_style='none', face='profile', hat=jackal, lean=8,
                        hand2=('S', 1.6, -1.3), grip2='open', hand1=('S', .8, -1.6), grip1='open')
    s.append(anubis.svg)
    # the sphinx with the sword on top
    s.append(prop_sword(cx - 18, cy - r - 24, 44, 0))
    s.append(sphinx_couchant(cx + 4, cy - r + 3, .66, -1, BLUE, YELLOW))
    return "".join(s), LIGHT_BLUE


# ---------------------------------------------------------------- 11 Justice

def scales(x, y, w, fill=YELLOW):
    """Balance held by the ring at (x, y)."""
    by = y + 8
    out = circle(x, y - 1, 2.4, None, BLACK, 3.4) + circle(x, y - 1, 2.4, None, fill, 1.4)
    out += limb([(x, y), (x, by)], 1.6, fill)
    out += limb([(x - w / 2, by), (x + w / 2, by)], 2, fill)
    for px in (x - w / 2, x + w / 2):
        out += polyline([(px, by), (px - 6, by + 18)], BLACK, 1) + polyline([(px, by), (px + 6, by + 18)], BLACK, 1)
        out += path(f"M{_n(px - 8)},{_n(by + 18)} L{_n(px + 8)},{_n(by + 18)} Q{_n(px)},{_n(by + 26)} "
                    f"{_n(px - 8)},{_n(by + 18)} Z", fill)
    return out


@trump(11)
def card_justice():
    s = []
    s.append(rect(30, 30, 122, 200, BLUE))
    s.append(pillar(14, 24, 232, 16, GREY, WHITE))
    s.append(pillar(152, 24, 232, 16, GREY, WHITE))
    s.append(ground(228, GREY))
    s.append(line(L, 228, R, 228, BLACK, 1))
    s.append(rect(46, 120, 90, 110, DARK_GREY))
    s.append(poly([(52, 92), (130, 92), (130, 124), (52, 124)], DARK_GREY))
    hx = MID
    # the crowned figure in red, a green cloak behind, the sword upright, the scales balanced
    s.append(path(f"M{hx - 18},{92} L{hx - 34},{232} L{hx + 34},{232} L{hx + 18},{92} Z", GREEN))

    def clasp(j):
        c = j['chest']
        return rect(c[0] - 8, c[1] - 12, 16, 10, YELLOW, BLACK, 1) + circle(c[0], c[1] - 7, 2.4, RED, BLACK, .8)

    def crowned(hc, r, d):
        return (rect(hc[0] - r * 1.05, hc[1] - r * 1.55, r * 2.1, r * .8, YELLOW)
                + poly([(hc[0] - r * 1.05, hc[1] - r * 1.55), (hc[0] - r * .7, hc[1] - r * 2.1), (hc[0], hc[1] - r * 1.65),
                        (hc[0] + r * .7, hc[1] - r * 2.1), (hc[0] + r * 1.05, hc[1] - r * 1.55)], YELLOW)
                + circle(hc[0], hc[1] - r * 1.15, 2, RED, BLACK, .8))

    def sword_up(x, y, a):
        return prop_sword(x, y - 36, 86, 0)

    def scales_held(x, y, a):
        return scales(x, y - 2, 34)
    judge = soft_figure(hx, 232, 168, 'sit', 'front', build='woman', clothes='robe', color=RED, trim=YELLOW,
                       hair=YELLOW, hair_style='bob', face='front', expression='calm', gaze=(0, 0), seat=172,
                       marks=clasp, hat=crowned, hand1=('S', -.6, 1.8), grip1='grip', held1=sword_up,
                       hand2=('S', .35, 1.95), grip2='grip', held2=scales_held)
    s.append(judge.svg)
    return "".join(s), YELLOW


# ---------------------------------------------------------------- 12 The Hanged Man

@trump(12)
def card_hanged():
    s = []
    # a still grey sky over green hills, a tree or two on them, so that the T stands in a land
    s.append(cloud(36, 70, 34, 12, WHITE) + cloud(150, 118, 30, 10, WHITE) + cloud(28, 160, 24, 8, WHITE))
    s.append(path(f"M{L},{236} L{L},{196} Q40,182 70,192 Q110,204 130,190 Q154,176 {R},{186} L{R},{236} Z", GREEN))
    s.append(path(f"M{L},{236} L{L},{216} Q50,206 91,214 Q130,222 {R},{210} L{R},{236} Z", LIGHT_GREEN))
    s.append(tree(30, 196, 26, GREEN, BROWN) + tree(152, 188, 30, GREEN, BROWN))
    s.append(ground(236, GREEN))
    # tau of living wood, its trunk standing beside him rather than under him (a trunk behind him
    # showed only below his head, where it read as a stake): it thickens down to flaring roots
    tx = MID + 30
    s.append(path(f"M{tx - 7},30 L{tx + 7},30 Q{tx + 8},150 {tx + 13},214 Q{tx + 17},232 {tx + 29},240 L{tx - 29},240 "
                  f"Q{tx - 17},232 {tx - 13},214 Q{tx - 8},150 {tx - 7},30 Z", BROWN, BLACK, 1))
    for x0, x1 in ((tx - 3, tx - 5), (tx + 3, tx + 6), (tx, tx + 1)):
        s.append(stroke_path(f"M{x0},{60 + (int(x0) % 3) * 10} Q{x0 + .5},{130} {x1},{200}", BLACK, .7))
    s.append(stroke_path(f"M{tx - 11},222 Q{tx - 17},232 {tx - 25},238 M{tx + 11},222 Q{tx + 17},232 {tx + 25},238", BLACK, .7))
    s.append(rect(tx - 68, 24, 68 + 42, 12, BROWN))      # the long arm his rope hangs from
    for x, y, a in ((tx - 62, 24, -110), (tx - 36, 24, -70), (tx + 8, 24, -100), (tx + 34, 24, -60), (tx - 7, 100, 200),
                    (tx + 7, 160, -20), (tx - 7, 210, 160), (tx - 66, 36, 100), (tx + 40, 36, 80), (tx - 50, 24, -120),
                    (tx + 22, 24, -80), (tx + 7, 120, -30), (tx - 7, 180, 200), (tx + 7, 200, 10), (tx - 7, 70, 190),
                    (tx + 7, 84, -10)):
        s.append(leaf(x, y, 9, a, LIGHT_GREEN))
    cx = MID - 18
    # he hangs head down from the beam by one foot; the other leg crosses behind the knee to make
    # a four; his hands are hidden behind his back; a ring of light round his calm face
    hanged = soft_figure(cx, 44, 150, 'stand', 'front', clothes='tunic', color=BLUE, legs=RED, shoes=BROWN,
                        belt=YELLOW, hair=BROWN, expression='calm', gaze=(0, 0), turn=180, arms_behind=True,
                        foot1=(cx + 1, 44), foot2=(cx - 24, 10),
                        hand1=('S', .5, 1.6), hand2=('S', -.5, 1.6))
    hc = hanged.j['head']
    for i in range(16):
        a = 2 * math.pi * i / 16
        s.append(line(hc[0] + 17 * math.cos(a), hc[1] + 17 * math.sin(a), hc[0] + 23 * math.cos(a),
                      hc[1] + 23 * math.sin(a), YELLOW, 1.8))
    s.append(circle(hc[0], hc[1], 15, YELLOW, BLACK, 1.2))
    s.append(hanged.svg)
    # the rope: knotted round the beam, down to the ankle and wound about it
    s.append(band_path(f"M{cx - 6},{24} Q{cx - 2},{30} {cx},{36} L{cx},{46}", 2.6, YELLOW))
    s.append(band_path(f"M{cx - 6},{36} Q{cx},{30} {cx + 6},{36}", 2.6, YELLOW))
    for y in (44, 48):
        s.append(band_path(f"M{cx - 5},{y} L{cx + 5},{y + 1.5}", 2.2, YELLOW))
    return "".join(s), GREY


# ---------------------------------------------------------------- 13 Death

def big_child_head(d, hair=YELLOW, style='curly', tilt=30):
    """A hat for a small kit child that draws its head again a third larger, round-cheeked and
    tipped back to look up, so that it reads as a little one at a glance."""
    def hat(hc, r, fd):
        k = 1.35
        cy = hc[1] - r * (k - 1) * .8
        # flat skin, as the kit gives a figure this small (dithered peach would be noise)
        return group(kit.head(hc[0], cy, r * k, 'three', d, hair, style, None, 'calm', (d, -1), child=True,
                              skin=GOLD),
                     f"rotate({_n(-tilt * d * .5)} {_n(hc[0])} {_n(cy + r * k)})")
    return hat


def rose(cx, cy, r, fill=WHITE):
    return flower(cx, cy, r, fill, YELLOW, 5)


@trump(13)
def card_death():
    s = []
    # far off, the sun rising between two towers on the other shore
    s.append(sun(147, 104, 6, 12, YELLOW, YELLOW, False, 4))
    s.append(ground(104, GREEN))
    s.append(tower(134, 80, 8, 106, GREY, None, BLACK, True))
    s.append(tower(160, 80, 8, 106, GREY, None, BLACK, True))
    # the river comes from the far shore under the towers, widening as it nears, and turns off
    # to the left behind the field; the near ground rises in a curved ridge
    s.append(path(f"M{L},104 L{R},104 L{R},110 Q130,114 100,118 Q60,124 {L},136 Z", CYAN, None))
    for x0, y0, ln in ((120, 107, 8), (150, 106, 6), (84, 112, 10), (40, 118, 12), (62, 122, 9), (22, 128, 10)):
        s.append(line(x0, y0, x0 + ln, y0, LIGHT_CYAN, 1.0))
    s.append(stroke_path(f"M{R},110 Q130,114 100,118 Q60,124 {L},136", BLACK, .8))
    s.append(path(f"M{L},{B + 2} L{L},158 Q50,146 100,150 Q140,153 {R},144 L{R},{B + 2} Z", BROWN, None))
    s.append(stroke_path(f"M{L},158 Q50,146 100,150 Q140,153 {R},144", BLACK, .8))

    # the rider: a skeleton in black armour, the banner of the white rose in his hand
    def skull_hat(hc, r, d):
        r *= 1.3
        return (skull(hc[0] + d * r * .1, hc[1] + r * .1, r * 1.02)
                + path(kit.smooth([(hc[0] - r * 1.1, hc[1] + r * .1), (hc[0] - r * 1.05, hc[1] - r * 1.0),
                                   (hc[0] + d * r * .4, hc[1] - r * 1.3), (hc[0] + r * 1.1, hc[1] - r * .6),
                                   (hc[0] + r * .7, hc[1] - r * .5), (hc[0] - r * .6, hc[1] - r * .5),
                                   (hc[0] - r * .7, hc[1] + r * .2)]), DARK_GREY, BLACK, 1)
                + path(f"M{_n(hc[0])},{_n(hc[1] - r * 1.2)} Q{_n(hc[0] - d * r * 1.6)},{_n(hc[1] - r * 2.4)} "
                       f"{_n(hc[0] - d * r * 2.2)},{_n(hc[1] - r * 1.3)} Q{_n(hc[0] - d * r * 1.2)},{_n(hc[1] - r * 1.6)} "
                       f"{_n(hc[0] - d * r * .4)},{_n(hc[1] - r * 1.0)} Z", RED, BLACK, .8))

    def banner(x, y, a):
        return (limb([(x, y + 22), (x, y - 64)], 2.4, BROWN)
                + path(f"M{_n(x + 1)},{_n(y - 62)} Q{_n(x + 18)},{_n(y - 66)} {_n(x + 36)},{_n(y - 60)} "
                       f"L{_n(x + 34)},{_n(y - 26)} Q{_n(x + 18)},{_n(y - 32)} {_n(x + 1)},{_n(y - 28)} Z", BLACK, GREY)
                + rose(x + 18, y - 45, 11))
    # a big horse (its body longer than the kneeling bishop is tall) and a rider of its size,
    # the banner's pole upright in his near fist, held out before him clear of the horse's neck
    # (the arm's plates dark grey, so that the arm reads against the black breastplate)
    r = soft_ride(100, 1, clothes='armour', color=BLACK, sleeves=DARK_GREY, legs=BLACK, shoes=DARK_GREY, skin=WHITE,
                  hair=None, face='profile', hat=skull_hat, hand2=('S', 1.1, .3), grip2='grip', held2=banner,
                  hand1=lambda seat, rein: (rein[0] - 12, rein[1] + 2), grip1='fist', stirrup=2.6)
    steed = kit_horse(70, 200, 'walk', 1, 1.0, WHITE, GREY, saddle=RED, trim=BLACK, bridle=BLACK, rider=r,
                      head_up=10, nod=8)
    s.append(steed.svg)
    # the king has fallen before the horse: lying on his back in the foreground, whole, his
    # crown rolled from him
    king = soft_figure(108, 246, 84, 'stand', 'side', 1, clothes='robe', color=RED, trim=GOLD, hair=WHITE,
                       beard=WHITE, face='profile', expression='closed', turn=-84,
                       hand1=('S', -.7, 2.1), hand2=('S', .4, 2.3), grip1='open', grip2='open')
    s.append(king.svg)
    s.append(group(crown(0, 0, 16, YELLOW, 3), f"translate({_n(26)} {_n(254)}) rotate(-24)"))
    # a bishop kneels before the horse and pleads, hands joined and raised; a maiden kneels
    # and turns her face away; beside him a small child looks up at the rider
    def mitre(hc, r, d):
        return (poly([(hc[0] - r * .85, hc[1] - r * .55), (hc[0] - r * .6, hc[1] - r * 1.8), (hc[0], hc[1] - r * 2.4),
                      (hc[0] + r * .6, hc[1] - r * 1.8), (hc[0] + r * .85, hc[1] - r * .55)], WHITE, BLACK, 1)
                + line(hc[0], hc[1] - r * 2.3, hc[0], hc[1] - r * .6, RED, 1.4)
                + line(hc[0] - r * .7, hc[1] - r * 1.0, hc[0] + r * .7, hc[1] - r * 1.0, RED, 1.4))
    bishop = soft_figure(141, 210, 72, 'kneel', 'side', -1, build='old', clothes='robe', color=GOLD, trim=RED, sleeves=RED, lean=10,
                         hair=WHITE, beard=WHITE, face='profile', hat=mitre, expression='sad', head_tilt=18,
                         hand1=('S', 1.0, .1), hand2=('S', 1.05, 0), grip1='open', grip2='open')
    s.append(bishop.svg)
    # the cope falls in folds from his shoulders over the bent knee, so that it reads as cloth
    # over a kneeling body and not as a cone
    bh, bk, ba = bishop.j['hip'], bishop.j['kn2'], bishop.j['an1']
    for dx0, dx1 in ((-3, -10), (3, 6), (9, 16)):
        s.append(stroke_path(f"M{_n(bh[0] + dx0)},{_n(bh[1] - 8)} Q{_n(bh[0] + dx0 + dx1 * .3)},{_n(bh[1] + 8)} "
                             f"{_n(bh[0] + dx1)},{_n(ba[1] - 1)}", BROWN, 1))
    s.append(stroke_path(f"M{_n(bk[0] + 4)},{_n(bk[1] - 2)} Q{_n(bk[0] + 10)},{_n(bk[1] + 6)} {_n(bk[0] + 8)},{_n(ba[1] - 1)}",
                         BROWN, 1))
    maiden = soft_figure(124, 254, 74, 'kneel', 'side', 1, build='woman', clothes='gown', color=WHITE, hair=YELLOW,
                         face='profile', face_dir=1, head_tilt=-18, expression='sad',
                         hand1=('S', .45, .8), hand2=('S', .55, .6), grip1='open', grip2='open')
    s.append(maiden.svg)
    child = soft_figure(159, 258, 46, 'stand', 'side', -1, build='child', clothes='tunic', color=LIGHT_BLUE,
                        hair=YELLOW, hair_style='curly', face='three', face_dir=-1, head_tilt=30, gaze=(-1, -1),
                        hand1=('S', .3, 1.3), hand2=('S', .9, .3), grip2='open', hat=big_child_head(-1))
    s.append(child.svg)
    return "".join(s), GREY


# ---------------------------------------------------------------- 14 Temperance

def iris(x, y):
    return (limb([(x, y), (x, y - 20)], 1.4, LIGHT_GREEN) + leaf(x, y - 4, 10, -110, GREEN)
            + ellipse(x - 3, y - 22, 3, 4.5, YELLOW, BLACK, .8, -30) + ellipse(x + 3, y - 22, 3, 4.5, YELLOW, BLACK, .8, 30)
            + ellipse(x, y - 25, 2.5, 4, YELLOW, BLACK, .8))


@trump(14)
def card_temperance():
    s = []
    s.append(mountains([(132, 128, 30), (170, 138, 26)], 176, GREY, WHITE))
    s.append(sun(152, 150, 8, 12, YELLOW, YELLOW, False, 5))
    s.append(crown(152, 140, 14, YELLOW, 3, None))
    s.append(ground(176, GREEN))
    s.append(path("M146,176 Q134,196 150,214 Q160,236 136,262 L156,262 Q172,232 160,212 Q150,196 152,176 Z",
                  GOLD, BLACK, 1))
    # the pool: its far bank curving back, its near edge running out of the picture, ripples
    # short far off and longer near
    s.append(path(f"M{L},{206} Q40,200 66,208 Q82,216 78,236 Q74,252 86,{B + 2} L{L},{B + 2} Z", CYAN, BLACK, 1))
    for x0, y0, ln in ((20, 212, 8), (46, 214, 8), (26, 226, 12), (54, 232, 10), (18, 244, 14), (44, 252, 14)):
        s.append(line(x0, y0, x0 + ln, y0, LIGHT_CYAN, 1.0 + (y0 - 212) / 40))
    for x in (26, 38):
        s.append(iris(x, 206))
    # the angel: one foot on the dry land, one in the pool, pouring water from cup to cup
    hx = 84
    s.append(wing(hx - 8, 86, 62, 44, RED, -1, GOLD))
    s.append(wing(hx + 8, 86, 62, 44, RED, 1, GOLD))

    def sign(j):
        c = j['chest']
        return (rect(c[0] - 6, c[1] - 6, 12, 12, WHITE, BLACK, 1)
                + poly([(c[0] - 4, c[1] + 4), (c[0], c[1] - 4), (c[0] + 4, c[1] + 4)], YELLOW, BLACK, .8))

    def sun_dot(hc, r, d):
        return circle(hc[0], hc[1] - r * 1.25, 2.4, YELLOW, BLACK, .8)

    def upper_cup(x, y, a):
        return group(cup(0, 0, 16, GOLD, None), f"translate({_n(x + 2)} {_n(y - 4)}) rotate(50)")

    def lower_cup(x, y, a):
        return cup(x + 1, y + 8, 16, GOLD, None)
    angel = soft_figure(hx, 244, 180, 'stand', 'front', build='woman', clothes='gown', color=WHITE, trim=YELLOW,
                       hair=YELLOW, face='three', face_dir=1, gaze=(.6, 1), expression='calm', marks=sign, hat=sun_dot,
                       foot1=(hx - 20, 250), foot2=(hx + 12, 236),
                       hand1=('S', -1.05, .85), grip1='grip', held1=upper_cup, hand2=('S', .6, 2.05), grip2='grip',
                       held2=lower_cup)
    s.append(angel.svg)
    w1, w2 = angel.j['hand1'], angel.j['hand2']
    s.append(stroke_path(f"M{_n(w1[0] + 8)},{_n(w1[1] - 6)} Q{_n(w2[0] + 4)},{_n(w1[1] - 4)} {_n(w2[0] + 2)},{_n(w2[1] - 8)}", BLACK, 4.4))
    s.append(stroke_path(f"M{_n(w1[0] + 8)},{_n(w1[1] - 6)} Q{_n(w2[0] + 4)},{_n(w1[1] - 4)} {_n(w2[0] + 2)},{_n(w2[1] - 8)}", LIGHT_CYAN, 2.4))
    # the foot in the pool: ripples round the ankle
    s.append(stroke_path(f"M{_n(hx - 30)},{_n(250)} q5,-3 10,0 q5,-3 10,0", LIGHT_CYAN, 1.2))
    return "".join(s), LIGHT_BLUE


# ---------------------------------------------------------------- 15 The Devil

def horns(cx, cy, r, fill=WHITE):
    return (path(f"M{_n(cx - r * .5)},{_n(cy - r * .7)} Q{_n(cx - r * 1.6)},{_n(cy - r * 1.2)} "
                 f"{_n(cx - r * 1.4)},{_n(cy - r * 2.4)} Q{_n(cx - r * 1.0)},{_n(cy - r * 1.4)} "
                 f"{_n(cx - r * .1)},{_n(cy - r * .95)} Z", fill)
            + path(f"M{_n(cx + r * .5)},{_n(cy - r * .7)} Q{_n(cx + r * 1.6)},{_n(cy - r * 1.2)} "
                   f"{_n(cx + r * 1.4)},{_n(cy - r * 2.4)} Q{_n(cx + r * 1.0)},{_n(cy - r * 1.4)} "
                   f"{_n(cx + r * .1)},{_n(cy - r * .95)} Z", fill))


def chained(cx, ground_y, female):
    """A naked man or woman standing chained below the pedestal: small horns, a tail behind, a
    loose collar that one hand lifts at."""
    f = 1 if female else -1                  # +1: stands right of the pedestal, tail curls out to the right
    ht = 94 if not female else 88
    hip_y = ground_y - ht * .5
    out = [band_path(f"M{_n(cx + f * 4)},{_n(hip_y + 4)} Q{_n(cx + f * 28)},{_n(hip_y + 16)} {_n(cx + f * 24)},{_n(hip_y - 14)}",
                     2.6, kit.BARE_SKIN),
           poly([(cx + f * 24, hip_y - 22), (cx + f * 20, hip_y - 13), (cx + f * 28, hip_y - 13)], RED, BLACK, .8)]
    h = ht / 7.5
    # one hand lifts at the collar, the arm bent across the chest; the other hangs loose at the
    # thigh (the man's) or is set on the hip, elbow out (the woman's); the weight on the leg
    # away from the pedestal, the head bowed and turned towards the other
    collar_hand = (cx - f * .5 * h, ground_y - ht * .77)
    rest = (cx + f * 1.15 * h, ground_y - ht * .5) if female else (cx + f * .95 * h, ground_y - ht * .43)
    fig = nude(cx, ground_y, ht, female, f, hair=YELLOW if female else BROWN, face='three', face_dir=-f,
               gaze=(-f * .6, .5), expression='sad', head_tilt=-4,
               hand1=collar_hand if f > 0 else rest, hand2=rest if f > 0 else collar_hand,
               grip1='fist' if f > 0 else 'open', grip2='open' if f > 0 else 'fist', free_foot=(-.5, .4),
               elbow_out=(f,) if female else ())
    out.append(fig.svg)
    hc, r = fig.j['head'], .52 * fig.h
    out.append(horns(hc[0], hc[1] - r * .45, r * .9, WHITE))
    n = fig.j['neck']
    out.append(rect(n[0] - 5, n[1] - 2, 10, 3.4, GREY, BLACK, .8))
    return "".join(out), n


@trump(15)
def card_devil():
    s = []
    s.append(ground(244, DARK_GREY))
    s.append(bat_wing(80, 84, 74, 50, DARK_GREY, -1))
    s.append(bat_wing(102, 84, 74, 50, DARK_GREY, 1))
    s.append(pentagram(MID, 30, 15, WHITE, 2.2, 90))   # inverted: one point down
    # the horned figure squatting on the pedestal, one hand raised, the torch lowered in the other
    def goat_head(hc, r, d):
        x, y = hc
        return (horns(x, y + r * .1, r * 1.1, WHITE)
                + poly([(x - r * 1.3, y - r * .5), (x - r * .75, y - r * .1), (x - r * .9, y + r * .2)], BROWN, BLACK, .9)
                + poly([(x + r * 1.3, y - r * .5), (x + r * .75, y - r * .1), (x + r * .9, y + r * .2)], BROWN, BLACK, .9)
                # slanted yellow eyes with slit pupils, brows drawn down, a pointed black goatee
                + poly([(x - r * .62, y - r * .12), (x - r * .14, y + r * .06), (x - r * .2, y + r * .2), (x - r * .55, y + r * .12)],
                       YELLOW, BLACK, .7)
                + poly([(x + r * .62, y - r * .12), (x + r * .14, y + r * .06), (x + r * .2, y + r * .2), (x + r * .55, y + r * .12)],
                       YELLOW, BLACK, .7)
                + rect(x - r * .4, y - r * .02, r * .1, r * .22, BLACK, None) + rect(x + r * .3, y - r * .02, r * .1, r * .22, BLACK, None)
                + line(x - r * .7, y - r * .35, x - r * .12, y - r * .08, BLACK, 1.4)
                + line(x + r * .7, y - r * .35, x + r * .12, y - r * .08, BLACK, 1.4)
                + poly([(x - r * .38, y + r * .78), (x + r * .38, y + r * .78), (x, y + r * 1.75)], BLACK, BLACK, .8))

    def torch(x, y, a):
        return (limb([(x - 4, y - 10), (x + 10, y + 26)], 3, GREY)
                + path(f"M{_n(x + 8)},{_n(y + 24)} Q{_n(x + 6)},{_n(y + 38)} {_n(x + 14)},{_n(y + 44)} "
                       f"Q{_n(x + 20)},{_n(y + 34)} {_n(x + 16)},{_n(y + 24)} Z", YELLOW, BLACK, 1)
                + path(f"M{_n(x + 11)},{_n(y + 30)} Q{_n(x + 10)},{_n(y + 36)} {_n(x + 14)},{_n(y + 39)} "
                       f"Q{_n(x + 17)},{_n(y + 34)} {_n(x + 15)},{_n(y + 30)} Z", RED, None))

    def belly(j):
        # a heavy chest over a sagging belly, the ribs' edge and a shadowed flank
        t = j['T']

        def q(a, c, e, col=BLACK, w=1.0):
            return stroke_path(f"M{_n(t(*a)[0])},{_n(t(*a)[1])} Q{_n(t(*c)[0])},{_n(t(*c)[1])} {_n(t(*e)[0])},{_n(t(*e)[1])}",
                               col, w)
        return (q((-.72, -.6), (-.86, -1.4), (-.7, -2.0), BLACK, 2.2)
                + q((-.5, -1.2), (0, -.9), (.5, -1.2))
                + q((-.7, -1.95), (-.35, -1.55), (-.02, -1.8)) + q((.7, -1.95), (.35, -1.55), (.02, -1.8))
                + q((-.3, -.55), (0, -.2), (.3, -.55), BLACK, .8)
                + circle(*t(0, -.75), .9, BLACK, None))
    devil = soft_figure(MID, 160, 150, 'sit', 'front', clothes='nude', soft_body=True, skin=BROWN, hair=None, hair_style='bald',
                       beard=None, face='front', expression='smirk', gaze=(0, .4), seat=148, marks=belly,
                       hat=goat_head, hand1=('S', -1.05, -1.15), grip1='raised', hand2=('S', 1.5, .7), grip2='grip',
                       held2=torch)
    s.append(devil.svg)
    # the pedestal with its ring and chains
    s.append(rect(62, 166, 58, 80, DARK_GREY, BLACK))
    s.append(rect(56, 160, 70, 8, GREY))
    s.append(circle(MID, 190, 5, None, GREY, 2.4))
    man, n1 = chained(42, 256, False)
    woman, n2 = chained(140, 256, True)
    s.append(man + woman)
    for pts_ in (((MID - 4, 190), (62, 204), (n1[0] + 4, n1[1])), ((MID + 4, 190), (120, 204), (n2[0] - 4, n2[1]))):
        s.append(polyline(pts_, BLACK, 3.6))     # a chain of links: dark rim, grey links with gaps
        s.append(f'<polyline points="{pts(pts_)}" fill="none" stroke="{GREY}" stroke-width="2.2" '
                 f'stroke-dasharray="3 1.4"/>')
    return "".join(s), BLACK


# ---------------------------------------------------------------- 16 The Tower

def falling(cx, cy, robe_fill, hair, crowned=False, flip=1, legs=None, turn=165, height=62):
    """A figure tumbling head first beside the tower: (cx, cy) where its feet are, turn the
    angle it has come over to (180: straight head down); the knees and elbows bent, one leg
    drawn up and the other kicking, the arms flung out towards the ground it falls to."""
    fig = soft_figure(cx, cy, height, 'run', 'side', flip, clothes='tunic', color=robe_fill, hair=hair, legs=legs,
                      face='profile', face_dir=flip, expression='shout',
                      hand1=('S', -1.3, -1.7), hand2=('S', 1.7, -1.1), grip1='spread', grip2='spread',
                      foot1=('S', -1.5, 1.7), foot2=('S', 1.0, 3.0), turn=turn)
    out = fig.svg
    if crowned:         # the crown he wore, just off his head and tumbling after him
        hc = fig.j['head']
        out += group(crown(0, 0, 10, YELLOW, 3), f"translate({_n(hc[0] - flip * 10)} {_n(hc[1] + 13)}) rotate(200)")
    return out


@trump(16)
def card_tower():
    s = []
    # the jagged peak, the tower standing on its narrow summit; the lightning's side lit
    crag = [(L - 2, B + 2), (L - 2, 226), (20, 222), (28, 208), (38, 206), (46, 194), (56, 192), (64, 182),
            (122, 182), (128, 190), (136, 192), (142, 204), (152, 206), (160, 218), (R + 2, 220), (R + 2, B + 2)]
    s.append(poly(crag, DARK_GREY))
    for lit in ([(122, 182), (128, 190), (136, 192), (142, 204), (152, 206), (160, 218), (R + 2, 220), (R + 2, 240),
                 (150, 232), (138, 214), (126, 200), (112, 190)],
                [(64, 182), (74, 182), (66, 196), (52, 206), (40, 220), (30, 236), (24, 226), (28, 208), (38, 206),
                 (46, 194), (56, 192)]):
        s.append(poly(lit, GREY, None))
    s.append(poly(crag, None))
    s.append(path("M92,184 L86,204 L94,222 L84,246 M112,190 L120,214 L114,236 M58,202 L50,226 L56,250 "
                  "M140,216 L150,246 M32,236 L26,256", None, BLACK, 1))
    # the tower, narrowing as it rises, in courses of brick
    top, base, cx = 66, 183, 93

    def half(y):
        return 15 + (y - top) / (base - top) * 10
    s.append(poly([(cx - 15, top), (cx + 15, top), (cx + 25, base), (cx - 25, base)], GREY))
    for i, y in enumerate(range(top + 8, base, 8)):
        w = half(y)
        s.append(line(cx - w, y, cx + w, y, DARK_GREY, 1, "butt"))
        wn = half(y + 8)
        off = 0 if i % 2 else 5
        for x in range(int(cx - 25 + off), int(cx + 25), 10):
            if cx - w + 1 < x < cx + w - 1:
                s.append(line(x, y, x, min(y + 8, base), DARK_GREY, 1, "butt"))
    s.append(poly([(cx - 15, top), (cx + 15, top), (cx + 25, base), (cx - 25, base)], None))
    # the battlements, broken open at the top
    for x in (cx - 16, cx - 6, cx + 4, cx + 12):
        s.append(rect(x, top - 6, 5, 7, GREY))
    # arched windows, flames bursting out of each and licking up the wall
    for x, y in ((cx - 9, 88), (cx + 6, 114), (cx - 10, 140), (cx + 7, 164)):
        s.append(path(f"M{x - 4},{y + 12} L{x - 4},{y} Q{x},{y - 6} {x + 4},{y} L{x + 4},{y + 12} Z", BLACK))
        s.append(path(f"M{x - 3},{y + 11} Q{x - 8},{y - 2} {x - 2},{y - 10} Q{x - 1},{y - 3} {x + 1},{y - 16} "
                      f"Q{x + 4},{y - 6} {x + 6},{y - 9} Q{x + 8},{y + 2} {x + 3},{y + 11} Z", RED, BLACK, .8))
        s.append(path(f"M{x - 2},{y + 11} Q{x - 4},{y + 2} {x},{y - 5} Q{x + 4},{y + 2} {x + 2},{y + 11} Z",
                      YELLOW, None))
    # flames bursting from the top, where the crown was
    s.append(path(f"M{cx - 17},{top + 1} Q{cx - 22},{top - 16} {cx - 12},{top - 24} Q{cx - 10},{top - 12} {cx - 4},{top - 16} "
                  f"Q{cx - 4},{top - 34} {cx + 6},{top - 42} Q{cx + 6},{top - 24} {cx + 12},{top - 26} "
                  f"Q{cx + 22},{top - 14} {cx + 17},{top + 1} Z", RED))
    s.append(path(f"M{cx - 11},{top} Q{cx - 12},{top - 10} {cx - 6},{top - 12} Q{cx - 2},{top - 6} {cx + 1},{top - 10} "
                  f"Q{cx + 3},{top - 22} {cx + 6},{top - 28} Q{cx + 8},{top - 14} {cx + 12},{top - 10} "
                  f"Q{cx + 14},{top - 4} {cx + 11},{top} Z", YELLOW, None))
    # the golden crown knocked just off the top by the bolt, tipping over the far edge
    s.append(group(crown(0, 0, 22, YELLOW, 4, RED), f"translate({cx - 27} {top - 10}) rotate(-34)"))
    # the lightning
    bolt = [(R + 4, T + 2), (156, 28), (166, 32), (136, 46), (144, 50), (cx + 15, top - 4)]
    s.append(f'<polyline points="{pts(bolt)}" fill="none" stroke="{BLACK}" stroke-width="7" stroke-linejoin="miter"/>')
    s.append(f'<polyline points="{pts(bolt)}" fill="none" stroke="{YELLOW}" stroke-width="4" stroke-linejoin="miter"/>')
    # fiery drops falling through the dark
    for x, y in ((22, 40), (52, 30), (130, 74), (160, 96), (24, 176), (154, 124), (46, 160), (130, 200),
                 (20, 120), (160, 176)):
        s.append(yod(x, y, 3.0, YELLOW))
    # two figures falling headlong beside the tower, clear of its walls, dressed light enough
    # (red, pale blue) to stand out against the night
    s.append(falling(57, 60, RED, BROWN, False, -1, turn=204, height=74))
    s.append(falling(132, 92, LIGHT_BLUE, BROWN, False, 1, WHITE, turn=162, height=74))
    return "".join(s), BLACK


# ---------------------------------------------------------------- 17 The Star

@trump(17)
def card_star():
    s = []
    s.append(star(MID, 40, 26, 10, 8, YELLOW, BLACK, 1.2))
    # the seven smaller stars ring the great one (none hidden behind it)
    for x, y in ((26, 24), (22, 62), (48, 90), (MID, 96), (134, 90), (160, 62), (156, 24)):
        s.append(star(x, y, 8, 3, 8, WHITE, BLACK, 1))
    s.append(mountains([(40, 130, 40)], 170, LIGHT_BLUE, None))
    s.append(path(f"M{L},{170} L{L},{160} Q30,148 60,156 L60,170 Z", GREEN))
    s.append(tree(28, 162, 40, GREEN, BROWN))
    # the ibis perched on the crown of the tree: long legs, long neck, a down-curved bill
    s.append(line(27, 128, 26, 136, BLACK, 1))
    s.append(line(31, 128, 32, 136, BLACK, 1))
    s.append(ellipse(28, 124, 7, 4.5, WHITE, BLACK, 1, -10))
    s.append(band_path("M33,121 Q38,114 36,108", 2, WHITE))
    s.append(circle(36, 107, 2.6, RED, BLACK, .8))
    s.append(stroke_path("M38,107 Q44,109 45,115", BLACK, 1.4))
    s.append(ground(170, GREEN))
    s.append(path(f"M{L},{196} Q50,192 86,204 Q104,228 84,248 Q50,262 {L},{B} Z", CYAN))
    for y in (214, 228, 242):
        s.append(line(20, y, 34, y, LIGHT_CYAN, 1.2))
        s.append(line(44, y + 5, 56, y + 5, LIGHT_CYAN, 1.2))
    s.append(hills(184, LIGHT_GREEN, 3, 3, 80, R + 2, 200))
    for x in (112, 132, 152):
        s.append(flower(x, 248, 5, WHITE, YELLOW))
    # the kneeling woman, seen from the side: one knee on the bank, one foot in the pool, pouring
    # from one jug into the pool and from the other onto the earth
    def jug_pour(tilt, stream, splash=False):
        def held(x, y, a):
            sx, sy = x + stream[0], y + stream[1] + stream[2]
            # the stream that falls into the pool ends in rings on its water
            rings = (ellipse(sx, sy, 7, 2, None, LIGHT_CYAN, 1) + ellipse(sx, sy + 1, 12, 3.4, None, LIGHT_CYAN, .8)
                     if splash else '')
            return (rings + jug(x, y - 2, 1.1, GOLD, tilt)
                    + "".join(stroke_path(f"M{_n(x + stream[0])},{_n(y + stream[1])} q{_n(dx)},8 {_n(dx * 1.5)},{_n(stream[2])}",
                                          LIGHT_CYAN, 2) for dx in (-3, 0, 3)))
        return held
    star_woman = soft_figure(106, 214, 124, 'kneel', 'side', -1, build='woman', clothes='nude', soft_body=True, hair=YELLOW,
                            face='profile', gaze=(1, .6), head_tilt=-8,
                            foot2=(77, 220), lean=5, hand2=('S', 1.65, 1.55), grip2='grip', held2=jug_pour(-120, (-8, 4, 42), True),
                            hand1=('S', -1.4, 1.2), grip1='grip', held1=jug_pour(120, (8, 4, 22)))
    s.append(star_woman.svg)
    return "".join(s), BLUE


# ---------------------------------------------------------------- 18 The Moon

@trump(18)
def card_moon():
    s = []
    cx, cy = MID, 42
    s.append(sun(cx, cy, 23, 24, YELLOW, YELLOW, False, 9))
    s.append(path(f"M{cx + 4},{cy - 21} A21,21 0 1 0 {cx + 4},{cy + 21} A15,21 0 1 1 {cx + 4},{cy - 21} Z", GOLD,
                  BLACK, 1))
    s.append(path(f"M{cx - 4},{cy - 10} Q{cx - 6},{cy - 4} {cx - 2},{cy} L{cx - 6},{cy + 4} "
                  f"Q{cx - 4},{cy + 12} {cx - 8},{cy + 16}", None, BROWN, 1.2))
    s.append(rect(cx - 10, cy - 6, 3, 1.6, BLACK, None))
    for x, y in ((62, 84), (80, 94), (100, 88), (118, 96), (134, 82), (52, 102), (110, 110), (72, 112)):
        s.append(yod(x, y, 3, GOLD))
    # far hills, and the two towers the path runs between
    s.append(mountains([(MID - 20, 138, 30), (MID + 22, 142, 28)], 160, LIGHT_BLUE, None))
    s.append(ground(156, GREEN))
    s.append(tower(12, 98, 24, 172, GREY, None, BLACK, True))
    s.append(tower(146, 98, 24, 172, GREY, None, BLACK, True))
    # the path: wide at the pool, narrowing as it winds away to the hills
    s.append(path("M88,156 Q84,166 94,176 Q112,192 92,206 Q72,220 80,236 L116,236 Q100,222 118,206 "
                  "Q132,190 104,174 Q94,166 94,156 Z", GOLD, BLACK, 1))
    # a dog and a wolf howl at the moon, one each side of the path
    s.append(hound(48, 226, 1.2, 1, WHITE, True, "flop"))
    s.append(hound(134, 226, 1.2, -1, GREY, True, "prick"))
    # the pool in the foreground, the crayfish climbing out onto its bank
    s.append(path(f"M{L},{B + 2} L{L},{240} Q50,230 98,236 Q140,242 {R},{234} L{R},{B + 2} Z", BLUE))
    s.append(line(26, 252, 44, 252, LIGHT_BLUE, 1.2))
    s.append(line(130, 256, 152, 256, LIGHT_BLUE, 1.2))
    s.append(line(60, 258, 74, 258, LIGHT_BLUE, 1.2))
    s.append(crayfish(98, 240, 1.2))
    return "".join(s), BLUE


# ---------------------------------------------------------------- 19 The Sun

def sunflower(x, y, stem_to, r=7):
    out = line(x, y, x, stem_to, GREEN, 2)
    out += leaf(x, y + 12, 9, -30, GREEN) + leaf(x, y + 20, 9, -150, GREEN)
    out += star(x, y, r, r * .55, 10, YELLOW, BLACK, .8, 0)
    return out + circle(x, y, r * .45, BROWN, BLACK, .8)


@trump(19)
def card_sun():
    s = []
    s.append(sun(MID + 14, 46, 26, 24, YELLOW, YELLOW, True, 16, True))
    # the garden wall kept low, so that the horse's white head stands against the sky and the
    # sunflowers rather than against the pale stone
    for x, y in ((24, 146), (48, 140), (72, 146), (128, 136), (154, 142)):
        s.append(sunflower(x, y + 14, 188, 8))
    s.append(brick_wall(L - 1, 186, SCENE_W + 2, 24, GREY, DARK_GREY, 7, 14))
    s.append(ground(210, GREEN))
    s.append(hills(218, LIGHT_GREEN, 3, 5))
    # the naked child riding the white horse bareback, arms flung wide, the red banner in hand
    def wreath(hc, r, d):
        # the leaves ride on the crown of the head, above the brow, clear of the eyes
        return ("".join(circle(hc[0] - r * .84 + k * r * .42, hc[1] - r * 1.02 + abs(k - 2) * r * .16, 1.8, LIGHT_GREEN,
                               BLACK, .6) for k in range(5))
                + path(f"M{_n(hc[0])},{_n(hc[1] - r)} Q{_n(hc[0] + r * .4)},{_n(hc[1] - r * 2.0)} {_n(hc[0] + r * 1.3)},{_n(hc[1] - r * 2.0)} "
                       f"Q{_n(hc[0] + r * .8)},{_n(hc[1] - r * 1.5)} {_n(hc[0] + r * .5)},{_n(hc[1] - r * .9)} Z", RED, BLACK, .8))

    def banner(x, y, a):
        # the pole leans out of the fist, away from the raised forearm, and runs on below it, so
        # that the hand plainly closes round it
        return (limb([(x + 9, y + 18), (x - 10, y - 50)], 2.4, BROWN)
                + path(f"M{_n(x - 5)},{_n(y - 50)} Q{_n(x + 18)},{_n(y - 64)} {_n(x + 44)},{_n(y - 50)} "
                       f"Q{_n(x + 56)},{_n(y - 34)} {_n(x + 70)},{_n(y - 36)} Q{_n(x + 50)},{_n(y - 16)} {_n(x + 36)},{_n(y - 26)} "
                       f"Q{_n(x + 18)},{_n(y - 36)} {_n(x - 2)},{_n(y - 28)} Z", RED))
    def child_head(hc, r, d):
        # a toddler's head, a third larger than the kit's child's, round-cheeked, under the wreath
        k = 1.4
        c = (hc[0], hc[1] - r * (k - 1) * .7)
        return (kit.head(c[0], c[1], r * k, 'front', 1, YELLOW, 'curly', None, 'smile', (0, 0), child=True,
                         skin=kit.BARE_SKIN, plain_eyes=True) + wreath(c, r * k, d))
    def tummy(j):
        # a toddler's round belly standing out in front above the hip, so that the little body
        # is a plump child's and not a thin adult torso under a big head
        c = j['T'](.1, -.85)
        h = j['h']
        rx, ry = .42 * h, .46 * h
        # filled without a rim, and only its front curve outlined, so that it swells out of the
        # torso instead of sitting on it like a ball
        return (ellipse(c[0], c[1], rx, ry, kit.BARE_SKIN, None)
                + stroke_path(f"M{_n(c[0])},{_n(c[1] - ry)} A{_n(rx)},{_n(ry)} 0 0 1 {_n(c[0])},{_n(c[1] + ry)}", BLACK, 1.0))
    # a small child on a big horse, sitting well back on its bare back, the legs hanging straight
    # down the flank behind the shoulder instead of folding over the horse's neck
    child = soft_ride(68, 1, build='child', clothes='nude', soft_body=True, hair=YELLOW, hair_style='curly', face='front',
                     expression='smile', hat=child_head, reins=False, stirrup=2.1, marks=tummy,
                     hand1=('S', -1.1, -1.4), grip1='grip', held1=banner, hand2=('S', 1.25, -1.2), grip2='spread')
    def child_back(sx, sy, pitch, rein):     # well back from the withers, on the middle of the back
        return child(sx - 9, sy + 1, pitch, rein)
    steed = kit_horse(88, 254, 'walk', 1, 1.0, WHITE, GREY, saddle=None, bridle=RED, rider=child_back, head_up=20, nod=10)
    s.append(steed.svg)
    return "".join(s), LIGHT_BLUE


# ---------------------------------------------------------------- 20 Judgement

class Coffin:
    """An open coffin afloat, seen from a little above: the six-sided opening foreshortened into
    the water plane (narrow at the foot and the head, widest at the shoulders), the length turned
    `angle` degrees out of the picture plane. back: the far walls and the dark inside, drawn
    before the one who rises from it; front: the near walls, drawn over them; clip: the region
    above the near rim, for clipping the riser's legs; rim: the y of the near rim at cx."""

    def __init__(self, cx, cy, length, width, angle=0.0, wall=7.0, fill=BROWN, uid='c'):
        ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        fore = .38                       # the water plane seen at a low angle

        def W(u, v):                     # u along the coffin, v across it, in the water plane
            x, z = u * ca - v * sa, u * sa + v * ca
            return (cx + x, cy + z * fore)
        ring = [(-.5, -.26), (-.22, -.5), (.5, -.33), (.5, .33), (-.22, .5), (-.5, .26)]
        top = [W(u * length, v * width) for u, v in ring]
        self.top = top
        # the near walls: edges of the ring whose outward side faces the viewer (down the card)
        near = []
        n = len(top)
        for i in range(n):
            a, b = top[i], top[(i + 1) % n]
            mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
            if my > 0:
                near.append((a, b))
        out_b = [poly(top, fill, BLACK, 1)]
        inner = [(cx + (p[0] - cx) * .84, cy + (p[1] - cy) * .78 + 1.4) for p in top]
        out_b.append(poly(inner, BLACK, None))
        # the far inner walls catch the light
        out_b.append(poly([inner[0], inner[1], inner[2], (inner[2][0], inner[2][1] + wall * .45),
                           (inner[1][0], inner[1][1] + wall * .45), (inner[0][0], inner[0][1] + wall * .45)],
                          kit.shade(fill), None))
        self.back = "".join(out_b)
        out_f = []
        for a, b in near:
            side_col = GOLD if (b[0] - a[0]) * (b[1] - a[1]) <= 0 else fill
            out_f.append(poly([a, b, (b[0], b[1] + wall), (a[0], a[1] + wall)], side_col, BLACK, 1))
        # the water laps along the near walls
        lo = min(p[0] for p in top) - 4
        hi = max(p[0] for p in top) + 4
        wl = max(p[1] for p in top) + wall
        out_f.append(stroke_path(f"M{_n(lo)},{_n(wl - 1)} Q{_n((lo + hi) / 2)},{_n(wl + 2.5)} {_n(hi)},{_n(wl - 1)}",
                                 LIGHT_CYAN, 1.6))
        self.front = "".join(out_f)
        clip = [(0, 0), (182, 0), (182, top[3][1])]
        clip += sorted(set([p for e in near for p in e]), key=lambda p: -p[0])
        clip += [(0, top[0][1])]
        self.clip_id = uid
        self.clip = (f'<clipPath id="{uid}"><path d="M' + " L".join(f"{_n(x)},{_n(y)}" for x, y in clip)
                     + ' Z"/></clipPath>')
        self.rim = max(p[1] for p in top)


def riser(c, x, ht, female=False, child=False, hair=BROWN, style='short', face='three', d=1,
          reach=(1.0, 1.0), weight=1):
    """One of the dead rising from coffin c, to the hips out of it, arms opened wide and lifted,
    the head tipped back towards the angel."""
    u = ht / (5.0 if child else 7.5)
    ground_y = c.rim + (2.9 if not child else 1.35) * u
    sh_y = ground_y - (6.0 if not child else 3.5) * u
    hands = ((x - (1.9 if not child else 1.5) * u * reach[0], sh_y - (1.5 if not child else 1.1) * u * reach[0]),
             (x + (1.9 if not child else 1.5) * u * reach[1], sh_y - (1.5 if not child else 1.1) * u * reach[1]))
    fig = nude(x, ground_y, ht, female, weight, hair=hair, hair_style=style, face=face, face_dir=d,
               gaze=(d * .6, -1), expression='smile' if child else 'calm', head_tilt=16 if not child else 10,
               hand1=hands[0], hand2=hands[1], grip1='spread', grip2='spread', free_foot=(-.5, .3), child=child,
               elbow_out=(-1, 1))
    return (c.back + c.clip + f'<g clip-path="url(#{c.clip_id})">{fig.svg}</g>' + c.front)


@trump(20)
def card_judgement():
    s = []
    s.append(mountains([(26, 138, 30), (84, 128, 36), (146, 136, 34)], 162, WHITE, None))
    # the sea recedes: ripples short and close far off, long and wide apart near
    s.append(rect(L, 160, SCENE_W, B - 160 + 2, CYAN, None))
    for i, (yy, ln) in enumerate(((165, 6), (172, 8), (182, 10), (196, 13), (215, 16), (240, 20))):
        for k in range(4 if ln < 12 else 3):
            xx = L + (k + (.55 if i % 2 else .15)) * SCENE_W / (4 if ln < 12 else 3)
            s.append(line(xx, yy, xx + ln, yy, LIGHT_CYAN, 1.0 + i * .15))
    # the angel leans from the clouds, wings rising from its shoulders, and blows the great
    # trumpet down towards the dead; a banner with a cross hangs from it
    def robe_folds(j):
        c, h = j['chest'], j['h']
        out = ""
        for u in (-.5, 0, .5):
            out += stroke_path(f"M{_n(c[0] + u * h)},{_n(c[1] - .3 * h)} Q{_n(c[0] + u * 1.3 * h)},{_n(c[1] + .6 * h)} "
                               f"{_n(c[0] + u * 1.6 * h)},{_n(c[1] + 1.6 * h)}", GREY, 1.0)
        return out
    bell = (28, 96)

    def angel_fig(h1, h2):
        return soft_figure(104, 172, 128, 'stand', 'front', build='woman', clothes='robe', color=WHITE,
                           sleeves=LIGHT_CYAN, trim=GOLD, belt=GOLD, hair=YELLOW, hair_style='long', face='three',
                           face_dir=-1, gaze=(-1, .5), lean=-8, head_tilt=-8, hand1=h1, hand2=h2,
                           grip1='grip', grip2='open', marks=robe_folds)
    first = angel_fig(None, None)
    hx, hy = first.j['head']
    hr = first.j['hr']
    mouth = (hx - hr * .45, hy + hr * .5)
    ux, uy = bell[0] - mouth[0], bell[1] - mouth[1]
    ln = math.hypot(ux, uy)
    ux, uy = ux / ln, uy / ln
    on = [(mouth[0] + ux * ln * t, mouth[1] + uy * ln * t) for t in (.28, .52)]
    # one hand holds the horn to the lips, the other opens out over the sea, calling the dead
    angel = angel_fig((on[0][0] + 1, on[0][1] + 3), ('S', 1.3, .6))
    hx, hy = angel.j['head']
    hr = angel.j['hr']
    mouth = (hx - hr * .45, hy + hr * .5)
    ux, uy = bell[0] - mouth[0], bell[1] - mouth[1]
    ln = math.hypot(ux, uy)
    ux, uy = ux / ln, uy / ln
    nx, ny = -uy, ux
    horn = kit.taper([mouth, bell], [2.2, 3.6], YELLOW)
    horn += poly([(bell[0] - ux + nx * 1.8, bell[1] - uy + ny * 1.8), (bell[0] + ux * 8 + nx * 7, bell[1] + uy * 8 + ny * 7),
                  (bell[0] + ux * 8 - nx * 7, bell[1] + uy * 8 - ny * 7), (bell[0] - ux - nx * 1.8, bell[1] - uy - ny * 1.8)],
                 YELLOW, BLACK, 1)
    horn += ellipse(bell[0] + ux * 8, bell[1] + uy * 8, 2.2, 7, GOLD, BLACK, .8,
                    math.degrees(math.atan2(uy, ux)))
    # the banner hangs from the horn between the hands and the bell
    bx, by = mouth[0] + ux * ln * .7, mouth[1] + uy * ln * .7
    horn += path(f"M{_n(bx - 8)},{_n(by - 3)} L{_n(bx + 8)},{_n(by + 3)} L{_n(bx + 7)},{_n(by + 22)} "
                 f"L{_n(bx)},{_n(by + 18)} L{_n(bx - 9)},{_n(by + 16)} Z", WHITE, BLACK, 1)
    horn += line(bx, by + 1, bx - .5, by + 18, RED, 2.6) + line(bx - 7, by + 8, bx + 7, by + 11, RED, 2.6)
    sh1, sh2 = angel.j['sh1'], angel.j['sh2']
    s.append(wing(sh1[0] + 4, sh1[1] + 3, 40, 40, RED, -1, GOLD))
    s.append(wing(sh2[0] - 4, sh2[1] + 3, 46, 44, RED, 1, GOLD))
    s.append(wing(sh1[0] + 4, sh1[1] + 5, 24, 20, GOLD, -1, RED))
    s.append(wing(sh2[0] - 4, sh2[1] + 5, 28, 22, GOLD, 1, RED))
    s.append('<clipPath id="above-clouds"><rect x="0" y="0" width="182" height="112"/></clipPath>')
    s.append(f'<g clip-path="url(#above-clouds)">{angel.svg}</g>')
    s.append(horn)
    s.append(cloud(MID + 12, 108, 150, 26, WHITE))
    # the dead rise from open coffins afloat on the sea at four depths, arms opened to the call:
    # one far out, a woman farther off, a man nearer, and between them, nearest, a child
    # far out, between them, another rises, small with the distance
    far = Coffin(88, 172, 26, 9, -8, 3.5, BROWN, 'cf')
    s.append(riser(far, 88, 40, False, hair=BLACK, d=1, reach=(.7, .7)))
    woman = Coffin(130, 204, 50, 18, 12, 7, BROWN, 'cw')
    s.append(riser(woman, 130, 96, True, hair=YELLOW, style='long', d=-1, weight=-1))
    man = Coffin(50, 222, 56, 20, -10, 7.5, BROWN, 'cm')
    s.append(riser(man, 50, 108, False, hair=BROWN, d=1, reach=(1.05, .95)))
    # a coffin's lid, thrown off, floats on the swell
    lid = [(128, 236), (136, 230), (166, 232), (168, 238), (160, 244), (134, 243)]
    s.append(poly([(x, y + 3) for x, y in lid], BROWN, BLACK, 1) + poly(lid, GOLD, BLACK, 1))
    s.append(line(140, 237, 160, 238, BROWN, 1.6) + line(146, 233.5, 145, 241.5, BROWN, 1.6))
    s.append(stroke_path("M124,246 Q148,250 172,244", LIGHT_CYAN, 1.4))
    child = Coffin(94, 248, 36, 15, 4, 6, BROWN, 'cc')
    s.append(riser(child, 94, 60, child=True, hair=YELLOW, style='curly', face='front', d=1))
    return "".join(s), LIGHT_BLUE


# ---------------------------------------------------------------- 21 The World

@trump(21)
def card_world():
    s = []
    cx, cy = MID, 138
    s.append(creature("angel", 30, 30, 1.0))
    s.append(creature("eagle", 152, 30, 1.0))
    s.append(creature("bull", 30, 232, 1.0))
    s.append(creature("lion", 152, 232, 1.0))
    # the laurel wreath
    s.append(ellipse(cx, cy, 50, 86, LIGHT_BLUE, BLACK, 1))
    n = 36
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = cx + 50 * math.cos(a), cy + 86 * math.sin(a)
        tang = math.degrees(math.atan2(86 * math.cos(a), -50 * math.sin(a)))
        s.append(leaf(x, y, 11, tang + 40, GREEN))
        s.append(leaf(x, y, 11, tang + 140, GREEN))
    for y in (cy - 86, cy + 86):
        s.append(path(f"M{cx - 8},{y - 6} L{cx + 8},{y + 6} L{cx + 8},{y - 6} L{cx - 8},{y + 6} Z", RED))
        s.append(circle(cx, y, 2.5, RED))
    # the dancer: one leg crossed behind the other, a wand in each hand, the scarf wound round her
    def sash(j):
        # a long scarf: over the right shoulder, across the breast, wrapped round the hips (which it
        # hides, the fold darker), its two ends streaming out to either side in the dance, inside
        # the wreath
        t = j['T']
        fold = kit.shade(RED)
        return (kit.taper([t(.95, -2.2), t(.5, -1.75), t(-.1, -1.15), t(-.55, -.55), t(-.7, -.05)],
                          [3.4, 4.2, 4.6, 5.4, 6.4], RED)
                + kit.taper([t(-1.05, .1), t(-.3, .42), t(.5, .5), t(1.1, .3)], [12, 15, 15, 12], RED)
                + stroke_path(kit.smooth([t(-.8, .35), t(0, .62), t(.85, .5)], closed=False), fold, 1.1)
                + stroke_path(kit.smooth([t(-.6, .05), t(.1, .3), t(.8, .2)], closed=False), fold, 1.0)
                + kit.taper([t(1.05, .35), t(1.45, .75), t(1.75, 1.25), t(1.95, 1.75), t(1.9, 2.2)], [7, 5, 4, 3, 2], RED)
                + kit.taper([t(-1.0, .05), t(-1.45, -.5), t(-1.75, -.45), t(-2.0, -.9)], [6, 4, 3, 2], RED))

    def white_wand(x, y, a):
        # a short white wand across the palm, tipped at both ends, short enough to stay inside
        # the wreath
        r = math.radians(a + 90)
        dx, dy = math.cos(r) * 11, math.sin(r) * 11
        return (limb([(x - dx, y - dy), (x + dx, y + dy)], 2.8, WHITE)
                + circle(x - dx, y - dy, 1.8, YELLOW, BLACK, .7) + circle(x + dx, y + dy, 1.8, YELLOW, BLACK, .7))
    dancer = soft_figure(cx + 2, 218, 146, 'stand', 'front', build='woman', clothes='nude', soft_body=True, hair=BROWN,
                        face='three', face_dir=-1, gaze=(-.5, 0), expression='smile', marks=sash,
                        foot1=(cx + 9, 197), foot2=(cx + 1, 214),
                        hand1=('S', -1.1, 1.05), grip1='grip', held1=white_wand,
                        hand2=('S', 1.0, -1.1), grip2='grip', held2=white_wand)
    s.append(dancer.svg)
    return "".join(s), BLUE


# ---------------------------------------------------------------- 22 The Fool

@trump(22)
def card_fool():
    s = []
    # the sun over his shoulder, well clear of the bundle on his staff
    s.append(sun(160, 24, 9, 16, WHITE, WHITE, False, 6))
    s.append(mountains([(40, 120, 36), (96, 104, 44), (150, 124, 40)], 176, LIGHT_CYAN, WHITE))
    s.append(ground(170, LIGHT_GREEN))
    s.append(hills(176, GREEN, 3, 1))
    # the cliff, dropping away on the left
    s.append(path(f"M{R + 2},{B + 2} L{R + 2},{196} Q130,188 90,194 Q60,198 44,206 L40,214 L46,226 L38,240 "
                  f"L44,252 L40,{B + 2} Z", GREY))
    s.append(path("M44,206 L60,214 L54,228 M46,226 L62,232 M38,240 L52,246 M120,210 L140,216 M92,232 L112,238",
                  None, DARK_GREY, 1.2))
    # the dog leaping at his heels
    s.append(little_dog(140, 206, 1.0, -1, WHITE))
    # the traveller striding to the edge, face to the sky, bundle on his staff, a white rose in hand
    def roundels(j):
        c, h = j['chest'], j['h']
        return "".join(circle(c[0] + u * h, c[1] + v * h, 2.8, GOLD, BLACK, .8) + circle(c[0] + u * h, c[1] + v * h, 1, RED, None)
                       for u, v in ((-.2, -.3), (.3, .5), (-.3, 1.6), (.25, 2.4)))

    def cap(hc, r, d):
        return (path(kit.smooth([(hc[0] - r * 1.05, hc[1] - r * .3), (hc[0] - r * .8, hc[1] - r * 1.2),
                                 (hc[0] + r * .5, hc[1] - r * 1.3), (hc[0] + r * 1.1, hc[1] - r * .5),
                                 (hc[0], hc[1] - r * .6)]), GREEN, BLACK, 1)
                + "".join(leaf(hc[0] - r * .8 + k * r * .5, hc[1] - r * 1.05 - (k in (1, 2)) * 1.5, 4.5, -110 + k * 18,
                               LIGHT_GREEN) for k in range(4))
                # the red feather standing up from the cap, short of the bundle on the staff
                + path(f"M{_n(hc[0] + r * .3)},{_n(hc[1] - r * 1.1)} Q{_n(hc[0] + r * .9)},{_n(hc[1] - r * 2.8)} "
                       f"{_n(hc[0] + r * 1.9)},{_n(hc[1] - r * 3.0)} Q{_n(hc[0] + r * 1.5)},{_n(hc[1] - r * 2.0)} "
                       f"{_n(hc[0] + r * .9)},{_n(hc[1] - r * .9)} Z", RED, BLACK, .9))

    def staff(x, y, a):
        tip = (x + 20, y - 44)
        return (limb([(x - 10, y + 10), tip], 2.6, BROWN)
                + path(f"M{_n(tip[0] - 8)},{_n(tip[1])} Q{_n(tip[0] - 14)},{_n(tip[1] + 18)} {_n(tip[0])},{_n(tip[1] + 20)} "
                       f"Q{_n(tip[0] + 14)},{_n(tip[1] + 16)} {_n(tip[0] + 8)},{_n(tip[1] - 4)} "
                       f"Q{_n(tip[0])},{_n(tip[1] + 2)} {_n(tip[0] - 8)},{_n(tip[1])} Z", RED)
                + path(f"M{_n(tip[0] - 4)},{_n(tip[1] + 2)} L{_n(tip[0] + 2)},{_n(tip[1] + 6)} L{_n(tip[0] + 5)},{_n(tip[1] - 1)}",
                       None, BLACK, 1))

    def white_rose(x, y, a):
        return line(x, y + 2, x - 1, y - 8, GREEN, 1.6) + leaf(x - 1, y - 4, 6, 200, GREEN) + flower(x - 1, y - 12, 7.5, WHITE, YELLOW)
    fool = soft_figure(96, 198, 150, 'walk', 'side', -1, build='man', clothes='tunic', color=GREEN, trim=RED,
                      legs=WHITE, shoes=YELLOW, belt=YELLOW, hair=BROWN, face='three', face_dir=-1, gaze=(-.9, -.3),
                      expression='smile', head_tilt=10, hat=cap, marks=roundels,
                      hand1=('S', -.4, .5), grip1='grip', held1=staff,
                      hand2=('S', 1.9, -.3), grip2='grip', held2=white_rose)
    s.append(fool.svg)
    return "".join(s), YELLOW


# ---------------------------------------------------------------- the fortune teller

def plain_frame(scene, sky=BLUE):
    """The card border without the bottom plate: the scene fills the whole inside."""
    return svg(CARD_W, CARD_H, f'''
<defs>
  <clipPath id="portrait"><rect x="{SCENE_X}" y="{SCENE_Y}" width="{SCENE_W}" height="{CARD_H - 2 * SCENE_Y}"/></clipPath>
</defs>
{border()}
<rect x="{SCENE_X}" y="{SCENE_Y}" width="{SCENE_W}" height="{CARD_H - 2 * SCENE_Y}" fill="{sky}"/>
<g clip-path="url(#portrait)">
{scene}
</g>
''')


def maidam():
    s = []
    bottom = CARD_H - SCENE_Y
    for x, y in ((56, 22), (70, 40), (108, 20), (134, 52), (48, 52), (92, 28)):
        s.append(sparkle(x, y, 3.2, WHITE))
    s.append(path("M124,18 A13,13 0 1 0 136,40 A10,10 0 1 1 124,18 Z", YELLOW))
    # tent curtains
    for side in (-1, 1):
        x0 = L if side < 0 else R
        s.append(path(f"M{x0},{T} L{x0 - side * 34},{T} Q{x0 - side * 20},{120} {x0 - side * 8},{160} "
                      f"L{x0},{bottom} Z", RED))
        s.append(path(f"M{x0 - side * 22},{T} Q{x0 - side * 12},{90} {x0 - side * 4},{150}", None, BLACK, 1))
        s.append(ellipse(x0 - side * 6, 156, 6, 4, GOLD))
    cx, cy = MID, 92
    # hair falling behind the shoulders
    s.append(path(f"M{cx - 24},{cy - 8} Q{cx - 34},{cy + 40} {cx - 30},{cy + 70} L{cx + 30},{cy + 70} "
                  f"Q{cx + 34},{cy + 40} {cx + 24},{cy - 8} Z", BLACK, BLACK))
    # shoulders, blouse and fringed shawl
    s.append(path(f"M{cx - 58},{250} Q{cx - 60},{150} {cx - 30},{138} L{cx + 30},{138} Q{cx + 60},{150} "
                  f"{cx + 58},{250} Z", WHITE))
    s.append(path(f"M{cx - 14},{138} L{cx},{162} L{cx + 14},{138} Z", SKIN))
    s.append(path(f"M{cx - 56},{214} Q{cx - 60},{150} {cx - 28},{136} L{cx - 12},{138} Q{cx - 30},{170} "
                  f"{cx - 22},{214} Z", GREEN))
    s.append(path(f"M{cx + 56},{214} Q{cx + 60},{150} {cx + 28},{136} L{cx + 12},{138} Q{cx + 30},{170} "
                  f"{cx + 22},{214} Z", GREEN))
    for x in range(int(cx - 54), int(cx - 22), 4):
        s.append(line(x, 214, x, 220, YELLOW, 1.2))
    for x in range(int(cx + 24), int(cx + 56), 4):
        s.append(line(x, 214, x, 220, YELLOW, 1.2))
    for k in range(7):
        a = math.pi * (0.2 + 0.6 * k / 6)
        s.append(circle(cx + 20 * math.cos(a), 140 + 14 * math.sin(a), 2.6, YELLOW, BLACK, .8))
    # neck and face
    s.append(rect(cx - 7, cy + 18, 14, 22, SKIN))
    s.append(ellipse(cx, cy, 19, 23, SKIN))
    s.append(path(f"M{cx - 16},{cy - 6} Q{cx - 20},{cy + 16} {cx - 18},{cy + 26} L{cx - 22},{cy + 20} "
                  f"Q{cx - 22},{cy} {cx - 16},{cy - 6} Z", BLACK))
    s.append(path(f"M{cx + 16},{cy - 6} Q{cx + 20},{cy + 16} {cx + 18},{cy + 26} L{cx + 22},{cy + 20} "
                  f"Q{cx + 22},{cy} {cx + 16},{cy - 6} Z", BLACK))
    for side in (-1, 1):
        ex = cx + side * 8
        s.append(path(f"M{ex - 5},{cy - 1} Q{ex},{cy - 5} {ex + 5},{cy - 1} Q{ex},{cy + 3} {ex - 5},{cy - 1} Z",
                      WHITE, BLACK, 1))
        s.append(circle(ex, cy - 1, 1.8, BLACK, None))
        s.append(path(f"M{ex - 6},{cy - 6} Q{ex},{cy - 10} {ex + 6},{cy - 6}", None, BLACK, 1.6))
    s.append(path(f"M{cx + 1},{cy} L{cx - 2},{cy + 9} L{cx + 3},{cy + 10}", None, BROWN, 1.2))
    s.append(path(f"M{cx - 6},{cy + 15} Q{cx},{cy + 13} {cx + 6},{cy + 15} Q{cx},{cy + 20} {cx - 6},{cy + 15} Z",
                  RED, BLACK, .8))
    # hoop earrings
    for side in (-1, 1):
        s.append(circle(cx + side * 20, cy + 14, 6, None, BLACK, 4))
        s.append(circle(cx + side * 20, cy + 14, 6, None, YELLOW, 2.2))
    # headscarf with a fringe of coins, knotted at the side
    s.append(path(f"M{cx - 22},{cy - 2} Q{cx - 26},{cy - 34} {cx},{cy - 36} Q{cx + 26},{cy - 34} {cx + 22},{cy - 2} "
                  f"Q{cx + 14},{cy - 16} {cx},{cy - 16} Q{cx - 14},{cy - 16} {cx - 22},{cy - 2} Z", RED))
    for x, y in ((cx - 12, cy - 26), (cx + 2, cy - 30), (cx + 14, cy - 24), (cx - 4, cy - 22), (cx - 18, cy - 14),
                 (cx + 18, cy - 12)):
        s.append(circle(x, y, 1.8, YELLOW, None))
    for k in range(9):
        t = k / 8
        x = cx - 18 + 36 * t
        y = cy - 10 - 6 * math.sin(math.pi * t)
        s.append(circle(x, y + 2, 2.2, YELLOW, BLACK, .7))
    s.append(path(f"M{cx + 20},{cy - 10} Q{cx + 34},{cy - 4} {cx + 32},{cy + 18} L{cx + 26},{cy + 16} "
                  f"Q{cx + 28},{cy} {cx + 20},{cy - 4} Z", RED))
    s.append(path(f"M{cx + 22},{cy - 8} Q{cx + 40},{cy} {cx + 42},{cy + 12} L{cx + 36},{cy + 14} "
                  f"Q{cx + 34},{cy + 2} {cx + 22},{cy - 2} Z", RED))
    s.append(circle(cx + 22, cy - 8, 4, RED))
    # table with its cloth
    s.append(rect(L - 2, 250, SCENE_W + 4, 44, BLUE))
    s.append(path(f"M{L - 2},{250} L{R + 2},{250} L{R + 2},{262} L{L - 2},{262} Z", DARK_GREY, BLACK))
    for x in range(L, R, 8):
        s.append(poly([(x, 262), (x + 8, 262), (x + 4, 270)], YELLOW))
    for x in range(L + 8, R, 16):
        s.append(star(x, 280, 3.5, 1.4, 5, YELLOW, None))
    # the candle
    s.append(ellipse(150, 250, 11, 3, GOLD))
    s.append(rect(144, 206, 12, 42, WHITE))
    s.append(ellipse(150, 206, 6, 2, WHITE))
    s.append(line(150, 204, 150, 200, BLACK, 1))
    s.append(path("M150,184 Q158,196 154,200 Q150,204 146,200 Q142,196 150,184 Z", YELLOW))
    s.append(path("M150,192 Q153,198 151,200 Q150,201 149,200 Q147,198 150,192 Z", GOLD, None))
    s.append(path("M144,214 Q146,220 144,224", None, GREY, 1))
    # the crystal ball on its stand, cupped in her hands
    bx, by = MID - 8, 210
    s.append(poly([(bx - 18, 252), (bx + 18, 252), (bx + 12, 236), (bx - 12, 236)], GOLD))
    s.append(rect(bx - 20, 250, 40, 4, YELLOW))
    s.append(circle(bx, by, 28, LIGHT_CYAN))
    s.append(path(f"M{bx - 16},{by + 8} Q{bx - 6},{by - 6} {bx + 6},{by + 4} Q{bx + 14},{by + 12} {bx + 20},{by}",
                  None, CYAN, 2))
    s.append(path(f"M{bx - 12},{by - 14} Q{bx - 4},{by - 22} {bx + 6},{by - 20}", None, WHITE, 3))
    s.append(circle(bx + 10, by - 12, 2.5, WHITE, None))
    for side in (-1, 1):
        hx = bx + side * 28
        s.append(limb([(cx + side * 50, 240), (hx + side * 6, 226)], 10, WHITE))
        s.append(ellipse(hx, 218, 6, 10, SKIN, BLACK, 1, side * -15))
        for k in range(3):
            s.append(line(hx - side * 1, 212 + k * 4, hx - side * 5, 210 + k * 4, BLACK, .8))
    return plain_frame("".join(s), BLUE)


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
    with open(os.path.join(out_dir, "maidam.svg"), "w") as f:
        f.write(maidam())


if __name__ == "__main__":
    main()
