# SPDX-License-Identifier: GPL-3.0-or-later
"""The figure kit: people built on one skeleton, so that every card's figures share proportions.

All functions return SVG fragment strings in card pixels (y grows downwards), like figures.py.

    unit(height, build='man') -> h
        The head unit of a figure `height` pixels tall (an adult is 7.5 units, a small child 4.6).

    figure(x, ground, height, pose='stand', view='front', facing=1, build='man', **look) -> Figure
        One whole person. Figure.svg is the fragment; Figure.j the joints in card pixels
        ('head' centre, 'neck', 'sh1', 'sh2' shoulders, 'el1', 'el2', 'hand1', 'hand2' wrists,
        'hip', 'hp1', 'hp2', 'kn1', 'kn2', 'an1', 'an2' ankles, 'seat'); Figure.h the head unit,
        Figure.back / Figure.front the parts behind and in front of a horse's body for riders.
        x, ground: the pelvis's x and the line the feet stand on (for 'sit' and 'ride' the
            seat y is `seat`, the feet still go down to ground unless `feet` says otherwise).
        pose: 'stand', 'walk', 'run', 'sit', 'kneel', 'ride' (use turn= to lay a figure down).
        view: 'front' (torso to the viewer) or 'side' (profile, towards facing = +1 right /
            -1 left).
        build: 'man', 'woman', 'child' (a small child: big head, short limbs), 'girl', 'boy'
            (older children), 'old' (a stooped old man).
        look keywords (all optional):
            clothes   'tunic' (to the knee), 'gown' (to the ankles), 'robe' (gown, wide
                      sleeves), 'armour', 'nude', 'loin' (bare but for a cloth)
            color, trim, sleeves, legs (hose colour), shoes, belt
            hair, hair_style ('short', 'long', 'bob', 'bun', 'curly', 'bald', 'none'), beard
            face      'front', 'three' (three-quarter), 'profile', 'back'; face_dir +1 / -1
                      (which way a three-quarter or profile face turns; default facing)
            expression 'calm', 'smile', 'smirk', 'sad', 'stare', 'shout', 'closed'
            gaze      (dx, dy) the pupils' shift, -1..1 of the eye
            hand1, hand2  wrist targets: an (x, y) card point, or ('S', dx, dy) measured from
                      that shoulder in head units (dx towards facing / screen right for 'front').
                      hand1 is the screen-left arm in 'front' view and the far arm in 'side'.
            grip1, grip2  hand shapes (see hand()); held1, held2: SVG drawn between the arm
                      and its fingers, so the fingers close over what is held.
            foot1, foot2 ankle targets like the hands (the pose sets sensible ones)
            lean      degrees the torso leans towards facing; head_tilt degrees the head
                      tips back (positive: face up) or forward (negative), chin as the pivot
            turn      degrees the whole figure is turned about (x, ground) (90: lying down)
            weight    (standing face on) contrapposto: +1 the weight on the screen-right leg, -1
                      on the left (up to 1.5 for more): the pelvis over that foot, that hip up and
                      that shoulder down, the free foot out to the side; 0 stands square, as an
                      icon does. By default (None) a figure standing face on whose head turns
                      ('three', 'profile') and whose feet are not placed takes .7 on the leg away
                      from its look
            arms_behind  (face on) the arms pass behind the body, hands hidden at the back
            plain_eyes   dark eyes without whites (small bearded faces, where whites and brows
                      read as spectacles)
            soft_body    limbs with knee, calf and upper-arm mass, bare feet with toes, and (for
                      the nude, face on) hips that run into the thighs with no seam; on unless
                      told False (plain tapered limbs)
            hat       SVG drawn over the head, or a callable hat(centre, r, face_dir) -> SVG
                      (helmets, crowns, caps placed on the head wherever the pose puts it)
            marks     SVG drawn over the clothes (embroidery), or a callable marks(j) -> SVG
                      given the joints (j['chest'], j['hip'], j['neck'], j['h'], j['d'])
        held1 / held2 may also be callables held(x, y, angle) -> SVG given the middle of the
        grip and the hand's angle, for props that must follow the hand.

    head(cx, cy, r, face='front', direction=1, hair=BROWN, hair_style='short', beard=None,
         expression='calm', gaze=(0, 0), female=False, child=False, skin=SKIN, old=False,
         plain_eyes=False) -> str
        A head of vertical radius r: eyes, brows, nose and mouth placed for the view, so that
        where it looks reads at 2x.

    hand(x, y, angle, size, grip='open', thumb=1, skin=SKIN, held='', gold_guard=True) -> str
        A hand whose wrist is at (x, y), pointing along angle (degrees, 0 = right, 90 = down),
        `size` long. grip: 'open' (flat, fingers together), 'spread', 'fist', 'grip' (closed
        round something passing across the palm: held is drawn between palm and fingers),
        'point' (index out), 'palm_up' (open, cupped, holding something on it), 'raised'
        (palm out, fingers up: blessing or halt). thumb: which side of the hand the thumb is on.
        An open hand is a mitten's outline whose fingers are parted by dark lines running back
        from the tips ('spread': four fingers notched apart), with a thumb standing off the palm
        (below 11.5 pixels long, no lines: one rounded mitten and its thumb); a closed one a
        band of curled fingers with the thumb over them. On flat skin a hand whose held prop is
        gold at heart (its first colour the skin's own orange) is drawn in dithered peach, so
        that it does not melt into the gold, unless gold_guard is False (bare bodies, all flat).
        Give hands drawn apart
        from a figure the size HAND * head unit, like the figures' own.

    HAND: a hand's length in head units. SMALL_FACE: a head whose radius is below it is drawn,
        with the rest of its figure's skin, in flat orange (dithered peach turns a face of a
        few pixels into noise).

    BARE_SKIN: the flat skin (orange, its shade brown, figures.FLAT_SKIN) every figure given the
        default SKIN is drawn in (figures.flesh): faces and hands as well as bare bodies ('nude',
        'loin'), which are modelled by a band of the shade down the far side of each limb and of
        the torso. A figure dressed in that orange keeps dithered peach (figures.PEACH) so that its
        hands stand off its sleeves; any other skin colour given is kept as it is.
    PIXEL_FACE: from this head radius up a face's brows, nose, mouth and ears are laid on whole
        pixels (brow rows the expression lifts or drops, a shade column for the nose, a mouth row
        whose corners carry 'smile', 'smirk' (with a creased cheek), 'sad', 'stare'), and the
        chin shades the neck below it. ADULT_HEAD, CHILD_HEAD: head radii in head
        units; CHILD_HEAD_GAIN: how much larger a small child's head is than it used to be (for
        hats that draw a child's head again).

    taper(points, widths, fill, outline=BLACK, open_start=False) -> str
        A limb along points, its width changing from joint to joint (tapered, rounded joints).
        open_start: no rim round the first point, or (dx, dy): a rim only on that half.

    arm_shape(shoulder, elbow, wrist, width), leg_shape(hip, knee, ankle, width, h) -> (points,
        widths) for taper: an arm swelling at the deltoid and biceps, slim at the elbow, the
        forearm tapering to the wrist; a thigh tapering into the knee, a calf, a slim ankle.
    shade_band(points, widths, color) -> str: the shadow down the shadowed side of such a limb.
    crease(a, joint, b, width, color, h) -> str: the fold line inside a bent elbow or knee.

    shade(color) -> the darker colour of the palette used for that colour's folds.
"""

import math
import re

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SKIN)
from figures import rect, circle, ellipse, poly, path, line, polyline, stroke_path, _n, flesh, FLAT_SKIN, PEACH

SW = 1.2

SHADES = {BLUE: BLACK, LIGHT_BLUE: BLUE, CYAN: BLUE, LIGHT_CYAN: CYAN, WHITE: GREY,
          GREY: DARK_GREY, DARK_GREY: BLACK, YELLOW: GOLD, GOLD: BROWN, RED: BROWN,
          GREEN: DARK_GREY, LIGHT_GREEN: GREEN, BROWN: BLACK, BLACK: DARK_GREY, SKIN: GOLD}


# colours light enough that their shade still reads as the same cloth on a far limb
LIGHTS = (WHITE, LIGHT_BLUE, LIGHT_CYAN, YELLOW, LIGHT_GREEN, GREY)


def shade(color):
    return SHADES.get(color, BLACK)


# ---------------------------------------------------------------- geometry

def _add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


def _rot(v, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def _dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def ik(a, target, l1, l2, bend):
    """The middle joint of a two-bone chain from a reaching for target (bend +1 / -1 picks the
    side the joint goes to), and the end point (the target, or as far as the chain reaches)."""
    d = _dist(a, target)
    ux, uy = ((target[0] - a[0]) / d, (target[1] - a[1]) / d) if d > 1e-6 else (0.0, 1.0)
    if d >= l1 + l2 - 1e-6:
        mid = (a[0] + ux * l1, a[1] + uy * l1)
        return mid, (a[0] + ux * (l1 + l2), a[1] + uy * (l1 + l2))
    d = max(d, abs(l1 - l2) + 1e-3)
    x = (d * d + l1 * l1 - l2 * l2) / (2 * d)
    y = math.sqrt(max(l1 * l1 - x * x, 0.0))
    mid = (a[0] + ux * x - uy * y * bend, a[1] + uy * x + ux * y * bend)
    return mid, target


def _low_elbow(a, target, l1, l2, cx=None):
    """Of the two ways an arm can bend to reach target, the one a body uses. In profile (cx None)
    the one with the elbow lower. Face on (cx, the body's middle line, given): for a raised hand
    the elbow out at the side; else the elbow out, away from the middle (a hand on the hip sets
    the elbow out, one before the chest keeps it down by the ribs), as long as that elbow stays
    well below the shoulder; where it would ride up to the shoulder (a hand held out low, a hand
    at the throat) the elbow hangs under the shoulder instead, and if that folds it in across the
    chest the upper arm points back, away from the viewer, and is drawn shorter."""
    m1, e = ik(a, target, l1, l2, 1)
    m2, _ = ik(a, target, l1, l2, -1)
    low = m1 if m1[1] >= m2[1] else m2
    if cx is None:
        return low, e
    out = 1 if a[0] >= cx else -1
    raised = target[1] < a[1] - .25 * l1
    out_, in_ = (m1, m2) if (m1[0] - cx) * out >= (m2[0] - cx) * out else (m2, m1)
    if raised:
        return out_, e
    if abs(out_[0] - in_[0]) < .3 * l1:
        return low, e
    if out_[1] >= a[1] + .3 * l1:
        return out_, e
    el = in_
    if (el[0] - a[0]) * out < -.12 * l1:
        u = (out * math.sin(math.radians(8)), math.cos(math.radians(8)))
        for i in range(20, 10, -1):
            t = l1 * i / 20
            c = (a[0] + u[0] * t, a[1] + u[1] * t)
            if .45 * l2 <= _dist(c, e) <= l2:
                return c, e
    return el, e


def _hull(points):
    pts = sorted(set((round(x, 2), round(y, 2)) for x, y in points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, hi = [], []
    for p in pts:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], p) <= 0:
            lo.pop()
        lo.append(p)
    for p in reversed(pts):
        while len(hi) >= 2 and cross(hi[-2], hi[-1], p) <= 0:
            hi.pop()
        hi.append(p)
    return lo[:-1] + hi[:-1]


def smooth(points, closed=True):
    """A path through points with rounded corners (quadratic curves through the midpoints)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(f"{_n(x)},{_n(y)}" for x, y in points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    if closed:
        d = f"M{_n(mids[-1][0])},{_n(mids[-1][1])}"
        for i in range(n):
            d += f" Q{_n(points[i][0])},{_n(points[i][1])} {_n(mids[i][0])},{_n(mids[i][1])}"
        return d + " Z"
    d = f"M{_n(points[0][0])},{_n(points[0][1])}"
    for i in range(1, n - 1):
        d += f" Q{_n(points[i][0])},{_n(points[i][1])} {_n(mids[i][0])},{_n(mids[i][1])}"
    return d + f" L{_n(points[-1][0])},{_n(points[-1][1])}"


def _quad(a, b, ra, rb):
    ln = _dist(a, b)
    if ln < 1e-6:
        return []
    nx, ny = -(b[1] - a[1]) / ln, (b[0] - a[0]) / ln
    return [(a[0] + nx * ra, a[1] + ny * ra), (b[0] + nx * rb, b[1] + ny * rb),
            (b[0] - nx * rb, b[1] - ny * rb), (a[0] - nx * ra, a[1] - ny * ra)]


def taper(points, widths, fill, outline=BLACK, open_start=False):
    """A limb through points whose width goes through widths (one per point), joints rounded,
    with a black rim. Drawn as a rim pass then a fill pass so inner joints show no seams.
    open_start: no rim round the first point (a bare arm running out of the shoulder, not a
    doll's ball joint), or a direction (dx, dy): a rim only on the half of it facing that way."""
    out = []
    for color, extra in ((outline, 2 * SW), (fill, 0.0)):
        if color is None:
            continue
        for i in range(len(points) - 1):
            q = _quad(points[i], points[i + 1], (widths[i] + extra) / 2, (widths[i + 1] + extra) / 2)
            if q:
                out.append(poly(q, color, None))
        for i, (p, w) in enumerate(zip(points, widths)):
            if i == 0 and open_start and extra:
                if isinstance(open_start, tuple):     # rim only the half facing that way
                    phi = math.atan2(open_start[1], open_start[0])
                    rr = (w + extra) / 2
                    half = [(p[0] + rr * math.cos(phi + math.radians(a)), p[1] + rr * math.sin(phi + math.radians(a)))
                            for a in range(-90, 91, 15)]
                    out.append(poly(half, color, None))
                continue
            out.append(circle(p[0], p[1], (w + extra) / 2, color, None))
    return "".join(out)


def _along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def shade_band(points, widths, color, k=.36):
    """A band of shadow inside a limb drawn by taper(points, widths), along its shadowed side (the
    light comes from the upper left: the screen-right side of an upright limb, the underside of a
    level one), k of the limb's width wide; it touches the limb's rim and never leaves it."""
    n = len(points)
    pts, ws = [], []
    for i, (p, w) in enumerate(zip(points, widths)):
        a, b = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        ln = _dist(a, b)
        if ln < 1e-6:
            return ""
        nx, ny = -(b[1] - a[1]) / ln, (b[0] - a[0]) / ln
        if nx + .7 * ny < 0:
            nx, ny = -nx, -ny
        off = w * (1 - k) / 2
        pts.append((p[0] + nx * off, p[1] + ny * off))
        ws.append(w * k)
    return taper(pts, ws, color, None)


def crease(a, j, b, w, color, h):
    """A short fold line at joint j on the inside of the bend from a to b (an elbow's or a knee's
    crease), w the limb's width there; nothing when the limb is about straight. A joint that
    shows where it bends, even at a few pixels."""
    la, lb = _dist(a, j), _dist(b, j)
    if la < 1e-6 or lb < 1e-6:
        return ""
    ua = ((a[0] - j[0]) / la, (a[1] - j[1]) / la)
    ub = ((b[0] - j[0]) / lb, (b[1] - j[1]) / lb)
    cos = ua[0] * ub[0] + ua[1] * ub[1]
    if cos < -.87:          # bent less than about 30 degrees
        return ""
    bx, by = ua[0] + ub[0], ua[1] + ub[1]
    bl = math.hypot(bx, by)
    if bl < 1e-6:
        return ""
    bx, by = bx / bl, by / bl
    p0 = (j[0] + bx * (w / 2 - .15), j[1] + by * (w / 2 - .15))
    p1 = (j[0] + bx * max(w / 2 - .38 * h, 0), j[1] + by * max(w / 2 - .38 * h, 0))
    return line(p0[0], p0[1], p1[0], p1[1], color, 1.0)


def arm_shape(sh, el, wr, aw):
    """The points and widths of an arm with shape, `aw` wide at the shoulder: the deltoid swelling
    from the shoulder, the biceps, a slim elbow, the forearm's swell just below it, tapering to the
    wrist."""
    return ([sh, _along(sh, el, .22), _along(sh, el, .58), el, _along(el, wr, .3), _along(el, wr, .72), wr],
            [aw * .96, aw * 1.06, aw * .9, aw * .7, aw * .8, aw * .64, aw * .52])


def leg_shape(hip, knee, ankle, w0, h):
    """The points and widths of a leg with shape, `w0` wide at the hip (h the head unit): a thigh
    tapering smoothly into the knee (no ball), the calf's bulge high on the shin, a slim ankle."""
    return ([hip, _along(hip, knee, .35), _along(hip, knee, .72), knee, _along(knee, ankle, .3),
             _along(knee, ankle, .72), ankle],
            [w0, w0 * .9, w0 * .7, .5 * h, .62 * h, .42 * h, .3 * h])


# ---------------------------------------------------------------- hands

# the four fingers, little to index: (middle line across the hand, length from the wrist)
_FINGERS = ((-.19, .8), (-.065, .93), (.06, .98), (.18, .9))


def _fingered(P, fan=0.0, lengths=1.0, w=.066, palm=.27, knuckle=.48, notch=.45):
    """The outline of a flat hand: the palm and four fingers with notches between their tips,
    the fingers fanned out by `fan` degrees each from the middle. Points in hand units."""
    pts = [(0, -.21), (knuckle * .8, -palm)]
    tips = []
    for i, (c, ln) in enumerate(_FINGERS):
        a = math.radians(fan * (i - 1.5))
        base = (knuckle, c * (palm / .27))
        ln = knuckle + (ln - knuckle) * lengths
        dx, dy = math.cos(a), math.sin(a)
        L = ln - knuckle
        tip = (base[0] + dx * L, base[1] + dy * L)
        nx, ny = -dy, dx
        tips.append((tip, (nx, ny), (dx, dy), base))
    for i, (tip, (nx, ny), (dx, dy), base) in enumerate(tips):
        if i == 0:
            pts.append((base[0] + .05 - nx * w, base[1] - ny * w - .02))
        pts += [(tip[0] - dx * .06 - nx * w, tip[1] - dy * .06 - ny * w),
                (tip[0] - nx * w * .5, tip[1] - ny * w * .5), (tip[0] + nx * w * .5, tip[1] + ny * w * .5),
                (tip[0] - dx * .06 + nx * w, tip[1] - dy * .06 + ny * w)]
        if i < 3:                   # the notch between this finger and the next
            t2, _, d2, b2 = tips[i + 1]
            depth = min(_dist(base, tip), _dist(b2, t2)) * notch
            m = ((base[0] + b2[0]) / 2, (base[1] + b2[1]) / 2)
            pts.append((m[0] + (dx + d2[0]) / 2 * depth, m[1] + (dy + d2[1]) / 2 * depth))
    pts += [(knuckle * .9, palm * .95), (0, .21)]
    return [P(u, v) for u, v in pts], [(t[3], t[0]) for t in tips]


def hand(x, y, angle, size, grip='open', thumb=1, skin=SKIN, held='', gold_guard=True):
    """A hand with its wrist at (x, y) pointing along angle; see the module notes."""
    k = size
    t = thumb
    skin = flesh(skin)

    def P(u, v):
        p = _rot((u * k, v * k * t), angle)
        return (x + p[0], y + p[1])
    sw = 0.8 if k < 9 else .9 if k < 16 else 1.1
    fine = .45 if k < 16 else .7          # the lines between fingers: at 2x they read, at 1:1 they melt
    # on flat skin the fingers are parted by its shade, a pixel wide: thin black lines came out of
    # the reduction as grey smudges that clotted the fingers into a mitten
    flat = skin == FLAT_SKIN
    part = shade(skin) if flat else BLACK
    if flat:
        fine = 1.0
    out = []
    if callable(held):
        # a grip's prop passes under the curled fingers, so that they close over it
        held = held(*P(.56 if grip == 'grip' else .36 if grip == 'fist' else .55, 0), angle)
    fills = [c for c in re.findall(r'(?:fill|stroke)="(#[0-9a-f]{6})"', held) if c != BLACK] if flat and held and gold_guard else []
    if fills and fills[0] == FLAT_SKIN:
        # a hand on a prop of the skin's own orange (a gold sceptre, cup or coin: its first,
        # largest shape gold) is dithered peach, so that the fingers do not melt into it
        skin, flat, part, fine = PEACH, False, BLACK, .45 if k < 16 else .7

    def thumb_at(a, b, w0=.2, w1=.15):
        return taper([P(*a), P(*b)], [w0 * k, w1 * k], skin, BLACK)

    def finger_lines(bases_tips, k0=.2, width=None):
        s = ""
        for i in range(3):
            (b1, t1), (b2, t2) = bases_tips[i], bases_tips[i + 1]
            m = ((b1[0] + b2[0]) / 2, (b1[1] + b2[1]) / 2)
            e = ((t1[0] + t2[0]) / 2, (t1[1] + t2[1]) / 2)
            a = (m[0] + (e[0] - m[0]) * k0, m[1] + (e[1] - m[1]) * k0)
            b = (m[0] + (e[0] - m[0]) * .75, m[1] + (e[1] - m[1]) * .75)
            s += polyline([P(*a), P(*b)], part, width or fine)
        return s

    if grip == 'spread':
        # fingers apart: a mass fanning out to a broad tip, parted by three dark lines that
        # spread from the knuckles, the thumb out wide (no notched outline: at these sizes its
        # strokes clot into black at the fingertips)
        out.append(held)
        out.append(path(smooth([P(0, -.2), P(.4, -.27), P(.76, -.38), P(.97, -.3), P(1.05, -.08), P(1.02, .14),
                                P(.86, .28), P(.5, .22), P(.3, .16), P(0, .2)]), skin, BLACK, sw))
        lw = .9 if k < 16 else 1.0
        for v in ((-.08,) if k < 9 else (-.2, -.04, .12)):
            out.append(polyline([P(1.0, v * 1.3), P(.64, v * .6)], part, lw))
        out.append(taper([P(.12, .2), P(.32, .42), P(.46, .56)], [.22 * k, .19 * k, .15 * k], skin, BLACK))
        return "".join(out)
    if grip == 'palm_up':
        # held out flat, palm up: the fingers one mass lifting a little at the tips, one parting,
        # the thumb standing up off the far edge
        out.append(path(smooth([P(0, -.2), P(.45, -.24), P(.8, -.22), P(.97, -.16), P(1.0, -.05), P(.92, .08),
                                P(.6, .2), P(.3, .22), P(0, .2)]), skin, BLACK, sw))
        if k >= 9:
            out.append(polyline([P(.95, -.08), P(.68, -.06)], part, .9 if k < 16 and not flat else 1.0))
        out.append(taper([P(.14, -.18), P(.32, -.34), P(.5, -.4)], [.22 * k, .19 * k, .15 * k], skin, BLACK))
        out.append(held)
        return "".join(out)
    if grip == 'open':
        # a relaxed hand: the four fingers one mass, curling a little towards the thumb side,
        # parted by one or two dark lines from the tips; the thumb standing off the palm with
        # its own rim, so that even at a few pixels it is a hand and not a paddle
        out.append(path(smooth([P(0, -.2), P(.42, -.25), P(.74, -.23), P(.93, -.13), P(.99, .0), P(.93, .13),
                                P(.8, .19), P(.52, .2), P(.3, .16), P(0, .2)]), skin, BLACK, sw))
        if k >= 9:
            for v in ((-.04,) if k < 13 else (-.1, .05)):
                out.append(polyline([P(.97, v), P(.7, v * .8)], part, .9 if k < 16 and not flat else 1.0))
        out.append(taper([P(.1, .2), P(.3, .33), P(.5, .39)], [.22 * k, .19 * k, .15 * k], skin, BLACK))
        out.append(held)
        return "".join(out)
    if grip in ('open', 'spread', 'raised', 'palm_up'):
        fan = {'open': 2.0, 'spread': 13.0, 'raised': 5.0, 'palm_up': 1.0}[grip]
        # a small hand keeps its fingers together (notches and lines would fill it with black)
        small = k < 11.5
        # a bigger one: a scalloped edge round the four fingertips and a dark line between each
        # two fingers, thick enough to stay a pixel wide at the card's own size
        outline, bt = _fingered(P, fan * (.4 if small else 1.0), 1.0 if grip != 'spread' else 1.05,
                                notch=.12 if small else .2 if grip != 'spread' else .45)
        if grip in ('raised', 'spread'):
            out.append(held)
        # the thumb first, so that the hand's outline closes over its root
        if grip == 'spread':
            out.append(thumb_at((.2, .2), (.42, .5)))
        elif grip == 'raised':
            out.append(thumb_at((.18, .2), (.46, .5)))
        elif grip == 'palm_up':
            out.append(thumb_at((.16, -.18), (.44, -.42)))
        else:
            out.append(thumb_at((.18, .18), (.44, .36)))
        if small:     # one rounded mitten: at this size separate fingertips are all outline
            out.append(path(smooth([P(0, -.21), P(.45, -.27), P(.86, -.2), P(1.0, -.02), P(.92, .16), P(.5, .26),
                                    P(0, .21)]), skin, BLACK, sw))
            if k >= 9:      # but one dark parting, so that it is fingers and not a paddle
                out.append(polyline([P(.97, -.03), P(.68, -.03)], BLACK, .9))
        elif grip == 'spread':
            out.append(poly(outline, skin, BLACK, sw))
        else:
            # fingers together: a mitten's outline, the fingers parted by dark lines running
            # back from the tips
            out.append(path(smooth([P(0, -.21), P(.45, -.27), P(.88, -.22), P(1.0, -.08), P(1.0, .06), P(.92, .18),
                                    P(.5, .26), P(0, .21)]), skin, BLACK, sw))
            for v in (-.12, .0, .12):
                out.append(polyline([P(.98, v), P(.66, v * 1.15)], BLACK, .8))
        if not small and grip == 'spread':
            out.append(finger_lines(bt, .1, .8))
        if grip == 'raised':            # the crease of the palm turned to the viewer
            out.append(stroke_path(f"M{_n(P(.12, .14)[0])},{_n(P(.12, .14)[1])} Q{_n(P(.3, -.02)[0])},{_n(P(.3, -.02)[1])} "
                                   f"{_n(P(.42, -.16)[0])},{_n(P(.42, -.16)[1])}", shade(skin), fine))
        if grip in ('open', 'palm_up'):
            out.append(held)
        return "".join(out)
    if grip == 'point':
        out.append(held)
        out.append(path(smooth([P(0, -.22), P(.34, -.3), P(.62, -.26), P(.68, .02), P(.6, .26), P(.3, .3), P(0, .22)]),
                        skin, BLACK, sw))
        out.append(taper([P(.5, .14), P(1.05, .14)], [.16 * k, .13 * k], skin))      # the index, out
        for v in (-.16, -.02):                                                        # the curled fingers
            out.append(polyline([P(.66, v + .07), P(.5, v + .07)], part, fine))
        out.append(thumb_at((.22, .26), (.5, .06), .19, .15))
        return "".join(out)
    # closed hands: a fist, or a grip round something passing across the palm
    out.append(path(smooth([P(0, -.22), P(.3, -.3), P(.56, -.29), P(.58, .25), P(.3, .3), P(0, .22)]), skin, BLACK, sw))
    if grip == 'grip':
        out.append(held)
    # the curled fingers: a band of four across the front, their joints marked
    band = [P(.4, -.3), P(.66, -.28), P(.74, -.1), P(.74, .14), P(.64, .28), P(.4, .27)]
    out.append(path(smooth(band), skin, BLACK, sw))
    for v in ((-.15, -.02, .11) if k >= 10 else (-.02,)):
        out.append(polyline([P(.5, v + .03), P(.73, v + .03)], part, fine))
    # the thumb wrapped over the fingers
    out.append(thumb_at((.2, .28), (.54, .2), .19, .15))
    if grip == 'fist':
        out.append(held)
    return "".join(out)


# ---------------------------------------------------------------- heads

def _hair_cap_front(cx, cy, r, rx, hair, style, female):
    """Hair over the top of a face seen from the front."""
    if style in ('none', 'bald') or not hair:
        return ""
    if style == 'curly':
        out = []
        for i in range(9):
            a = math.pi * (0.95 + 1.1 * i / 8)
            out.append(circle(cx + rx * 1.0 * math.cos(a), cy - r * .15 + r * .95 * math.sin(a), r * .3, hair, BLACK, .8))
        return "".join(out)
    part = -.25 if female else .3
    d = smooth([(cx - rx * 1.02, cy + r * .15), (cx - rx * 1.08, cy - r * 1.1), (cx + rx * 1.08, cy - r * 1.1),
                (cx + rx * 1.02, cy + r * .15), (cx + rx * .85, cy - r * .42),
                (cx + rx * part, cy - r * .5), (cx - rx * .85, cy - r * .42)])
    out = path(d, hair, BLACK, .9)
    if style == 'bun':
        out = circle(cx, cy - r * 1.05, r * .38, hair, BLACK, .9) + out
    return out


def head(cx, cy, r, face='front', direction=1, hair=BROWN, hair_style='short', beard=None,
         expression='calm', gaze=(0, 0), female=False, child=False, skin=SKIN, old=False, plain_eyes=False):
    """A head of vertical radius r centred on (cx, cy); see the module notes."""
    d = direction
    skin = flesh(skin)
    rx = r * (.86 if child else .8)
    out = []
    long_hair = hair and hair_style == 'long'
    brow = BLACK if hair in (None, YELLOW, WHITE, GREY, LIGHT_CYAN) else hair
    if hair in (BLACK,):
        brow = BLACK
    gx, gy = gaze
    if (gx, gy) == (0, 0) and face in ('three', 'profile'):
        gx = .8 * d             # a turned head looks the way it turns
    eye_y = cy + r * (.12 if child else .02)
    big = r >= 5.5
    fsw = SW if r >= SMALL_FACE else .9      # a thinner rim on a small face leaves room for its eyes

    def eye(ex, ey, w=1.0, lash=False):
        if expression == 'closed':
            return stroke_path(f"M{_n(ex - 1.2 * w)},{_n(ey)} q{_n(1.2 * w)},1 {_n(2.4 * w)},0", BLACK, .9)
        # eyes laid on whole pixels, so that each is a crisp 2 x 2 dark pupil (not one to four
        # pixels by where it happens to fall); a white beside the pupil on the side away from
        # where the eye looks
        if plain_eyes or not big:   # dark eyes with no whites (on a small bearded face whites read as spectacles)
            pw = 2 if r >= 4 or plain_eyes else 1
            x0 = math.floor(ex - pw / 2 + gx * .6 + .5)
            return rect(x0, math.floor(ey - 1 + .5), pw, 2, BLACK, None)
        if r >= 10 and r < PIXEL_FACE:     # (no longer drawn: an outlined white round the pupil)
            ew = (1.6 if expression == 'stare' else 1.35) * w * r / 7
            eh = (1.3 if expression == 'stare' else 1.0) * r / 7
            s = ellipse(ex, ey, ew, eh, WHITE, BLACK, .7)
            s += rect(ex - 1 + gx * ew * .5, ey - 1 + gy * eh * .4, 2, 2, BLACK, None)
            if lash:
                s += line(ex - ew, ey - eh * .9, ex + ew, ey - eh * .9, BLACK, .9)
            return s
        ww = (3 if w >= .9 else 2) + (1 if r >= 11 else 0)
        wh = 2
        if expression == 'stare':       # wide open: white all round the pupil
            ww, wh = ww + 1, 3
        x0, y0 = math.floor(ex - ww / 2 + .5), math.floor(ey - wh / 2 + .5)
        # the upper lid a dark line over the white (a lash reaching out past it for a woman),
        # so that the eye has the weight of an eye and not of a white fleck
        # looking down, smirking or sad: the lid lowered over the top of the eye
        down = (gy > .3 or expression in ('smirk', 'sad')) and wh == 2
        s = rect(x0 - (1 if lash and ex < cx else 0), y0 - 1 + down, ww + (1 if lash else 0), 1, BLACK, None)
        s += rect(x0, y0 + down, ww, wh - down, WHITE, None)
        t = max(0.0, min(1.0, (gx + 1) / 2))
        if abs(gx) < .25:               # looking out of the picture: the pupil towards the nose
            t = .5 if ww % 2 == 0 else (1.0 if ex < cx else 0.0)
        px = x0 + math.floor((ww - 2) * t + .5)
        py = y0 + (1 if gy > .3 and wh == 3 else 0)
        s += rect(px, py + down, 2, 2 - down, BLACK, None)
        return s

    # the features are laid pixel by pixel on a face that has room for them (r >= PIXEL_FACE):
    # thin strokes at fractional places come out of the reduction as grey smudges, whole
    # pixels stay a brow, a nose and a mouth
    pix = r >= PIXEL_FACE
    lip = RED if (female or child) else BROWN
    dark = shade(skin) if skin not in (BROWN, BLACK) else BLACK

    def dot(x, y, w=1, h=1, c=None):
        return rect(x, y, w, h, c or lip, None)

    def beard_mouth(mx, my, w):
        if pix:     # a lip of skin under the moustache, parted by a dark row
            x0, y0 = math.floor(mx - w), math.floor(my)
            n = max(2, int(round(2 * w)))
            return dot(x0, y0 - 1, n, 2, skin) + dot(x0 + (n > 3), y0, n - 2 * (n > 3), 1, BLACK)
        return (ellipse(mx, my + .3, w, max(.9, r * .1), skin, None)
                + line(mx - w * .85, my, mx + w * .85, my, BLACK, .9))

    def brows(x1, x2, y, w):
        if child or not big:
            return ""
        if pix:
            # a row of pixels over each eye, a gap above the lid; the expression lifts or drops
            # their ends: sad, the inner ends up; staring, both up; smirking, the far one up;
            # shouting, the inner ends down
            n = max(2, int(round(2 * w)) + 1)
            by = math.floor(y + .5) - (1 if expression == 'stare' else 0)
            s = ""
            for bx, inner in ((x1, 1), (x2, -1)):
                x0 = math.floor(bx - n / 2 + .5)
                up_side = {'sad': inner, 'shout': -inner}.get(expression, 0)    # +1: the right end up
                lift = 1 if (expression == 'smirk' and (bx - cx) * d > 0) else 0
                for i in range(n):
                    rise = (1 if (up_side > 0 and i == n - 1) or (up_side < 0 and i == 0) else 0)
                    s += dot(x0 + i, by - lift - rise, 1, 1, brow)
            return s
        tilt = {'sad': (1.2, -.6), 'stare': (-.8, -.8), 'shout': (1.0, 1.0), 'smirk': (-.8, .6)}.get(expression, (0, 0))
        return (line(x1 - w, y + tilt[0] * -.6, x1 + w, y + tilt[0] * .4, brow, .9)
                + line(x2 - w, y + tilt[1] * .4, x2 + w, y + tilt[1] * -.6, brow, .9))

    def mouth(mx, my, w, side=0):
        if pix and expression != 'shout':
            m = max(1, int(round(w)))              # half width in pixels
            xc, y0 = math.floor(mx), math.floor(my)
            if expression == 'smile':       # the middle row, the corners a row up, the cheeks lifted
                s = dot(xc - m + 1, y0, 2 * m - 1) + dot(xc - m, y0 - 1) + dot(xc + m, y0 - 1)
                if r >= 8:
                    s += dot(xc - m - 1, y0 - 2, 1, 1, dark) + dot(xc + m + 1, y0 - 2, 1, 1, dark)
                return s
            if expression == 'smirk':
                # one corner flat, the other drawn up into the cheek, the cheek creased beside it
                o = d if side == 0 else side
                lo, hi = (xc - m, xc + m) if o > 0 else (xc + m, xc - m)
                s = dot(min(lo, hi - o), y0, 2 * m)           # the flat part, up to the rising corner
                s += dot(hi, y0 - 1) + (dot(hi + o, y0 - 2) if r >= 8 else '')
                s += dot(hi + o * (2 if r >= 8 else 1), y0 - (3 if r >= 8 else 2), 1, 2 if r >= 8 else 1, dark)
                return s
            if expression == 'sad':         # the corners down
                return dot(xc - m + 1, y0, 2 * m - 1) + dot(xc - m, y0 + 1) + dot(xc + m, y0 + 1)
            if expression == 'stare':       # a small open mouth
                return dot(xc - (m > 1), y0, 1 + 2 * (m > 1), 1, BLACK if r >= 8 else lip)
            if expression == 'closed':
                return dot(xc - m + 1, y0, 2 * m - 1)
            return dot(xc - m + (m > 1), y0, 2 * m + 1 - 2 * (m > 1))
        my = math.floor(my) + .5        # on a pixel row, so that a 1 px line stays one crisp row
        if expression == 'smile':
            return stroke_path(f"M{_n(mx - w)},{_n(my - 1)} Q{_n(mx)},{_n(my + w * .9)} {_n(mx + w)},{_n(my - 1)}", lip, 1.0)
        if expression == 'smirk':
            s = d if side == 0 else side
            return stroke_path(f"M{_n(mx - w * .9 * s)},{_n(my)} L{_n(mx + w * .25 * s)},{_n(my)} "
                               f"Q{_n(mx + w * .8 * s)},{_n(my)} {_n(mx + w * 1.1 * s)},{_n(my - max(1.5, r * .2))}", lip, 1.0)
        if expression == 'sad':
            return stroke_path(f"M{_n(mx - w)},{_n(my + 1)} Q{_n(mx)},{_n(my - w * .8)} {_n(mx + w)},{_n(my + 1)}", lip, 1.0)
        if expression == 'shout':
            return ellipse(mx, my + .5, w * .6, w * .55, BLACK, BROWN, .6)
        return line(mx - w * .8, my, mx + w * .8, my, lip, 1.0)

    def nose_front():
        # the ridge a column of the shade, its foot turning out to the shadowed side
        xn, y0 = math.floor(cx + .5), math.floor(eye_y + .5) + 1
        y1 = math.floor(cy + r * .42)
        return dot(xn, y0, 1, max(1, y1 - y0), dark) + dot(xn - 1, y1, 2, 1, dark)

    def nose_three(fc):
        # the near side of the nose a column of the shade, the tip standing out over the cheek
        xn = math.floor(fc + d * rx * .18 + .5)
        y0, y1 = math.floor(eye_y + .5) + 1, math.floor(eye_y + r * .42)
        tip = xn + d
        s = dot(xn, y0, 1, max(1, y1 - y0), dark)
        s += dot(min(xn, tip), y1, 2, 1, dark if r < 8 else BLACK)
        return s

    def ear(x):
        # an ear on the side of a turned head: a patch of skin rimmed in the shade, its hollow a
        # dark pixel (a thin black rim over the hair comes out as a grey smudge on the cheek)
        ew, eh = max(1.5, r * .16), max(2.0, r * .26)
        x0, y0 = math.floor(x - ew / 2 + .5), math.floor(cy + r * .12 - eh / 2 + .5)
        w_, h_ = max(2, int(round(ew))), max(3, int(round(eh)))
        return (dot(x0 - 1, y0, w_ + 2, h_, dark) + dot(x0, y0 - 1, w_, h_ + 2, dark)
                + dot(x0, y0, w_, h_, skin) + dot(x0 + (w_ > 2) * (1 if d < 0 else 0) + (d > 0) * 0, y0 + h_ // 2, 1, 1, dark))

    if face == 'back':
        if long_hair:
            out.append(path(smooth([(cx - rx * 1.1, cy - r * .2), (cx - rx * 1.25, cy + r * 1.9),
                                    (cx + rx * 1.25, cy + r * 1.9), (cx + rx * 1.1, cy - r * .2)]), hair, BLACK, .9))
        out.append(ellipse(cx - rx * .98, cy + r * .1, r * .16, r * .24, skin, BLACK, .7))
        out.append(ellipse(cx + rx * .98, cy + r * .1, r * .16, r * .24, skin, BLACK, .7))
        out.append(ellipse(cx, cy, rx * 1.02, r * 1.02, hair or skin, BLACK, fsw))
        if hair and hair_style != 'bald':
            out.append(stroke_path(f"M{_n(cx)},{_n(cy - r * .9)} q{_n(-r * .2)},{_n(r * .9)} 0,{_n(r * 1.5)}", shade(hair), .8))
        return "".join(out)

    if face == 'front':
        if long_hair:
            # falling to the shoulders on both sides, the neck showing between the locks
            out.append(path(smooth([(cx - rx * 1.05, cy - r * .6), (cx - rx * 1.3, cy + r * 1.2),
                                    (cx - rx * 1.4, cy + r * 2.2), (cx - rx * .75, cy + r * 2.0),
                                    (cx - rx * .55, cy + r * .9), (cx, cy + r * .6), (cx + rx * .55, cy + r * .9),
                                    (cx + rx * .75, cy + r * 2.0), (cx + rx * 1.4, cy + r * 2.2),
                                    (cx + rx * 1.3, cy + r * 1.2), (cx + rx * 1.05, cy - r * .6),
                                    (cx, cy - r * 1.15)]), hair, BLACK, .9))
        if hair_style == 'bob' and hair:
            out.append(path(smooth([(cx - rx * 1.12, cy - r * .5), (cx - rx * 1.2, cy + r * .95),
                                    (cx + rx * 1.2, cy + r * .95), (cx + rx * 1.12, cy - r * .5),
                                    (cx, cy - r * 1.2)]), hair, BLACK, .9))
        if not long_hair and hair_style not in ('bob',):
            out.append(ellipse(cx - rx, cy + r * .08, r * .15, r * .24, skin, BLACK, .7))
            out.append(ellipse(cx + rx, cy + r * .08, r * .15, r * .24, skin, BLACK, .7))
        jaw = .62 if female or child else .7
        out.append(path(smooth([(cx - rx, cy - r * .5), (cx - rx * 1.0, cy + r * .45), (cx - rx * jaw, cy + r * .95),
                                (cx, cy + r * 1.05), (cx + rx * jaw, cy + r * .95), (cx + rx * 1.0, cy + r * .45),
                                (cx + rx, cy - r * .5), (cx, cy - r * 1.05)]), skin, BLACK, fsw))
        if beard:
            # from the jaw below the cheekbones, so that cheeks and mouth stay readable
            out.append(path(smooth([(cx - rx * .98, cy + r * .3), (cx - rx * .85, cy + r * 1.1), (cx, cy + r * 1.75),
                                    (cx + rx * .85, cy + r * 1.1), (cx + rx * .98, cy + r * .3),
                                    (cx + rx * .6, cy + r * .62), (cx, cy + r * .5), (cx - rx * .6, cy + r * .62)]),
                            beard, BLACK, .9))
        out.append(_hair_cap_front(cx, cy, r, rx, hair, hair_style, female))
        ex = rx * .42
        out.append(eye(cx - ex, eye_y, 1.0, female))
        out.append(eye(cx + ex, eye_y, 1.0, female))
        out.append(brows(cx - ex, cx + ex, eye_y - r * .25, rx * .22))
        if pix:
            out.append(nose_front())
        elif big:
            out.append(polyline([(cx + r * .04, eye_y + r * .1), (cx + r * .12, eye_y + r * .36), (cx - r * .06, eye_y + r * .4)],
                                shade(skin), .8))
        my = cy + r * (.62 if not child else .6)
        if beard:       # the mouth showing under the moustache: a lip of skin, parted dark
            out.append(beard_mouth(cx, cy + r * .8, rx * .3))
        else:
            out.append(mouth(cx, my, rx * (.3 if child else .28)))
        if old and big:
            out.append(line(cx - rx * .3, cy - r * .42, cx + rx * .3, cy - r * .42, shade(skin), .6))
        return "".join(out)

    # three-quarter and profile, turned towards d
    if face == 'three':
        if long_hair:
            out.append(path(smooth([(cx - d * rx * 1.2, cy - r * .4), (cx - d * rx * 1.45, cy + r * 2.1),
                                    (cx - d * rx * .3, cy + r * 2.0), (cx - d * rx * .3, cy + r * .9),
                                    (cx, cy - r * 1.15)]), hair, BLACK, .9))
        fc = cx + d * rx * .28                      # the face's middle line
        out.append(path(smooth([(cx - d * rx, cy - r * .3), (cx - d * rx * .9, cy + r * .6), (cx - d * rx * .3, cy + r * 1.0),
                                (fc + d * rx * .2, cy + r * 1.04), (cx + d * rx * .85, cy + r * .6),
                                (cx + d * rx * 1.02, cy + r * .1), (cx + d * rx * .98, cy - r * .5), (cx, cy - r * 1.05)]),
                        skin, BLACK, fsw))
        if beard:
            out.append(path(smooth([(cx - d * rx * .8, cy + r * .35), (cx - d * rx * .5, cy + r * 1.2),
                                    (fc + d * rx * .2, cy + r * 1.7), (cx + d * rx * .9, cy + r * .9),
                                    (cx + d * rx * .9, cy + r * .5), (fc + d * rx * .3, cy + r * .64),
                                    (fc - d * rx * .15, cy + r * .56)]), beard, BLACK, .9))
        if hair and hair_style not in ('none', 'bald'):
            if hair_style == 'curly':
                out.append(_hair_cap_front(cx, cy, r, rx, hair, 'curly', female))
            else:
                out.append(path(smooth([(cx - d * rx * 1.08, cy + r * (.9 if long_hair or female else .35)),
                                        (cx - d * rx * 1.12, cy - r * 1.05), (cx + d * rx * .7, cy - r * 1.2),
                                        (cx + d * rx * 1.05, cy - r * .35), (cx + d * rx * .4, cy - r * .5),
                                        (cx - d * rx * .45, cy - r * .35), (cx - d * rx * .55, cy + r * .2)]),
                                hair, BLACK, .9))
                if hair_style == 'bun':
                    out.append(circle(cx - d * rx * .9, cy - r * .75, r * .36, hair, BLACK, .9))
        if not long_hair and not female:
            out.append(ellipse(cx - d * rx * .5, cy + r * .12, r * .14, r * .24, skin, BLACK, .7) if not pix else ear(cx - d * rx * .5))
        out.append(eye(fc - d * rx * .32, eye_y, 1.0, female))
        out.append(eye(fc + d * rx * .42, eye_y, .75, female))
        out.append(brows(fc - d * rx * .32, fc + d * rx * .42, eye_y - r * .25, rx * .18))
        # nose pointing the way the face turns, just inside the cheek
        if pix:
            out.append(nose_three(fc))
        else:
            out.append(path(f"M{_n(fc + d * rx * .12)},{_n(eye_y + r * .05)} L{_n(fc + d * rx * .5)},{_n(eye_y + r * .4)} "
                            f"L{_n(fc + d * rx * .12)},{_n(eye_y + r * .46)}", None, shade(skin) if not big else BLACK, .7))
        my = cy + r * .64
        if beard:
            out.append(beard_mouth(fc + d * rx * .1, cy + r * .8, rx * .25))
        else:
            out.append(mouth(fc + d * rx * .08, my, rx * .24))
        return "".join(out)

    # profile
    if long_hair:
        out.append(path(smooth([(cx - d * rx * .2, cy - r * 1.05), (cx - d * rx * 1.35, cy - r * .2),
                                (cx - d * rx * 1.4, cy + r * 2.0), (cx - d * rx * .2, cy + r * 2.0),
                                (cx - d * rx * .1, cy + r * .5)]), hair, BLACK, .9))
    nose_len = .3 if child else .42
    face_pts = [(cx - d * rx * .95, cy + r * .5), (cx - d * rx * 1.0, cy - r * .5), (cx, cy - r * 1.05),
                (cx + d * rx * .78, cy - r * .7), (cx + d * rx * .9, cy - r * .15),
                (cx + d * rx * (.92 + nose_len), cy + r * .3), (cx + d * rx * .92, cy + r * .42),
                (cx + d * rx * .92, cy + r * .62), (cx + d * rx * .8, cy + r * .92),
                (cx + d * rx * .1, cy + r * 1.02), (cx - d * rx * .3, cy + r * .9)]
    out.append(path(smooth(face_pts), skin, BLACK, fsw))
    if beard:
        out.append(path(smooth([(cx - d * rx * .2, cy + r * .2), (cx - d * rx * .3, cy + r * 1.0),
                                (cx + d * rx * .5, cy + r * 1.6), (cx + d * rx * .95, cy + r * .8),
                                (cx + d * rx * .75, cy + r * .55), (cx + d * rx * .3, cy + r * .4)]), beard, BLACK, .9))
    if hair and hair_style not in ('none', 'bald'):
        if hair_style == 'curly':
            for i in range(7):
                a = math.pi * (1.0 + i / 6) if d > 0 else math.pi * (2.0 - i / 6)
                out.append(circle(cx - d * rx * .2 + rx * .9 * math.cos(a) * (1 if d > 0 else 1), cy - r * .1 + r * .9 * math.sin(a),
                                  r * .3, hair, BLACK, .8))
        else:
            out.append(path(smooth([(cx - d * rx * 1.08, cy + r * (.9 if female else .45)), (cx - d * rx * 1.15, cy - r * .8),
                                    (cx + d * rx * .1, cy - r * 1.2), (cx + d * rx * .85, cy - r * .7),
                                    (cx + d * rx * .5, cy - r * .6), (cx - d * rx * .05, cy - r * .35),
                                    (cx - d * rx * .3, cy + r * .2)]), hair, BLACK, .9))
            if hair_style == 'bun':
                out.append(circle(cx - d * rx * 1.0, cy - r * .55, r * .38, hair, BLACK, .9))
    if not long_hair and not female:
        out.append(ellipse(cx - d * rx * .15, cy + r * .12, r * .16, r * .26, skin, BLACK, .7) if not pix else ear(cx - d * rx * .15))
    ex = cx + d * rx * .55
    if expression == 'closed':
        out.append(line(ex - 1.2, eye_y + .3, ex + 1.2, eye_y + .3, BLACK, .9))
    elif r >= 10 and not plain_eyes and not pix:
        out.append(poly([(ex - d * 1.3 * r / 7, eye_y - r * .11), (ex + d * 1.0 * r / 7, eye_y),
                         (ex - d * 1.3 * r / 7, eye_y + r * .11)], WHITE, BLACK, .6))
        out.append(rect(ex - 1 + d * .4 * (1 if gx * d > -.25 else -1), eye_y - 1 + gy * .4, 2, 2, BLACK, None))
        if not child:
            out.append(line(ex - d * rx * .25, eye_y - r * .26, ex + d * rx * .2, eye_y - r * .24, brow, .9))
    elif big and not plain_eyes:
        # on whole pixels: the white behind, the 2 x 2 pupil at the front, where the face looks
        ww = 3 + (1 if r >= 11 else 0)
        x0, y0 = math.floor(ex - d * .3 - ww / 2 + .5), math.floor(eye_y - 1 + .5)
        down = 1 if expression in ('smirk', 'sad') or gy > .3 else 0     # the lid lowered
        out.append(rect(x0, y0 - 1 + down, ww, 1, BLACK, None))
        out.append(rect(x0, y0 + down, ww, 2 - down, WHITE, None))
        front = (gx * d) > -.25
        px = (x0 + ww - 2 if d > 0 else x0) if front else (x0 if d > 0 else x0 + ww - 2)
        out.append(rect(px, y0 + down, 2, 2 - down, BLACK, None))
        if not child and pix:       # the brow a row of pixels over the eye, a gap above the lid
            out.append(rect(x0 - (1 if d > 0 else 0), y0 - 3 - (1 if expression == 'stare' else 0), ww + 1, 1, brow, None))
        elif not child:
            out.append(line(ex - d * rx * .25, eye_y - r * .26, ex + d * rx * .2, eye_y - r * .24, brow, .9))
    else:
        out.append(rect(math.floor(ex - 1 + .5), math.floor(eye_y - 1 + .5), 2 if r >= 4 else 1, 2, BLACK, None))
    my = cy + r * .62
    if pix and expression != 'shout' and not beard:
        # the mouth a row of pixels back from the lips' edge; its back corner lifts (smile,
        # smirk, the cheek creased behind it) or drops (sad)
        edge = math.floor(cx + d * rx * .92 + (0 if d > 0 else 1)) - (1 if d > 0 else 0)
        n = max(2, int(round(rx * .32)))
        y0 = math.floor(my)
        back = edge - d * (n - 1)
        xs = sorted((edge, back))
        if expression in ('smile', 'smirk'):
            out.append(dot(xs[0], y0, n) + dot(back - d, y0 - 1))
            if expression == 'smirk' or r >= 8:
                out.append(dot(back - 2 * d, y0 - (3 if r >= 8 else 2), 1, 2 if r >= 8 else 1, dark))
        elif expression == 'sad':
            out.append(dot(xs[0], y0, n) + dot(back - d, y0 + 1))
        else:
            out.append(dot(xs[0], y0, n))
        return "".join(out)
    my = cy + r * .62
    lip = RED if (female or child) else BROWN
    if expression == 'shout':
        out.append(poly([(cx + d * rx * .92, my - r * .1), (cx + d * rx * .6, my), (cx + d * rx * .92, my + r * .2)], BLACK, None))
    elif expression == 'smile':
        out.append(stroke_path(f"M{_n(cx + d * rx * .9)},{_n(my)} q{_n(-d * rx * .2)},{_n(r * .1)} {_n(-d * rx * .3)},{_n(-r * .12)}", lip, .9))
    elif not beard:
        out.append(line(cx + d * rx * .92, my, cx + d * rx * .66, my + (r * .08 if expression == 'sad' else 0), lip, .9))
    return "".join(out)


# ---------------------------------------------------------------- the body

BUILDS = {
    # heads tall, shoulder half width, hip half width, waist half width (head units), child?
    'man': (7.5, .95, .72, .62, False),
    'woman': (7.3, .7, .8, .46, False),
    'old': (7.0, .9, .7, .66, False),
    'boy': (5.8, .8, .64, .56, True),
    'girl': (5.8, .72, .68, .54, True),
    'child': (4.6, .7, .66, .62, True),
}


# a hand's length in head units, for every figure (and for hands drawn apart from a figure), so
# that hands keep one size across the deck
HAND = .82
# heads smaller than this (vertical radius, pixels) are drawn in flat skin
SMALL_FACE = 6.0
# heads from this radius up have their brows, nose and mouth laid on whole pixels
PIXEL_FACE = 4.0
# the flat skin of small figures and of bare bodies (its shade, shade(BARE_SKIN), is brown)
BARE_SKIN = GOLD
# a small child's head radius in head units (a grown head is .55); CHILD_HEAD_GAIN: how much
# larger in pixels that head is than it was at .5 of a 4.8-head figure, for callers that drew
# a larger child's head over the kit's own
CHILD_HEAD = .6
# a grown head's radius in head units: a shade over a seventh of the height, the head drawn a
# little large, as figures this small need for a face to read
ADULT_HEAD = .6
CHILD_HEAD_GAIN = (CHILD_HEAD / 4.6) / (.5 / 4.8)


def unit(height, build='man'):
    return height / BUILDS[build][0]


class Figure:
    def __init__(self, svg, joints, h, back='', front=''):
        self.svg, self.j, self.h, self.back, self.front = svg, joints, h, back, front

    def __str__(self):
        return self.svg


def _target(aim, shoulder, h, d, default):
    # aim: None (the default), a point, or ('S', dx, dy): an offset from the shoulder in figure
    # heights, dx turned with the way the figure faces
    if aim is None:
        return default
    if isinstance(aim, tuple) and len(aim) == 3 and aim[0] == 'S':
        return (shoulder[0] + aim[1] * h * d, shoulder[1] + aim[2] * h)
    return aim


def figure(x, ground, height, pose='stand', view='front', facing=1, build='man', clothes='tunic',
           color=RED, trim=None, sleeves=None, legs=None, shoes=None, belt=None,
           hair=BROWN, hair_style=None, beard=None, face=None, face_dir=None,
           expression='calm', gaze=(0, 0), hand1=None, hand2=None, grip1='open', grip2='open',
           held1='', held2='', foot1=None, foot2=None, lean=0.0, head_tilt=0.0, turn=0.0,
           seat=None, hat='', marks='', skin=SKIN, bare_arms=False, arms_behind=False, plain_eyes=False,
           soft_body=True, weight=None):
    """One person; see the module notes."""
    tall, sh_w, hip_w, waist_w, is_child = BUILDS[build]
    female = build in ('woman', 'girl')
    h = height / tall
    d = facing if view == 'side' else 1
    side = view == 'side'
    if hair_style is None:
        hair_style = 'long' if female else 'short'
    if face is None:
        face = 'profile' if side else 'front'
    fdir = face_dir if face_dir is not None else facing
    # an adult's head a seventh of the whole figure; a child's a fifth to a quarter, the small
    # child's round head largest, on a short neck
    head_r = (ADULT_HEAD if not is_child else CHILD_HEAD if build == 'child' else .6) * h
    # skin is flat orange with a brown shade (figures.flesh): dithered peach checkers a face into
    # noise in which the eyes are lost, and a whole bare body of it reads as noise beside the
    # flat cloth; the black outline keeps the skin off the gold of crowns and cups
    if skin == SKIN and FLAT_SKIN in (color, sleeves) and clothes not in ('nude', 'loin'):
        skin = PEACH        # clothes of the skin's own orange: hands and face stay dithered peach
    skin = flesh(skin)
    if beard and beard == color:
        # a beard of the robe's colour runs the face into the body: it takes the cloth's shade
        # (and so does hair of that colour, so that the head stays one mass)
        if hair == beard:
            hair = shade(color)
        beard = shade(color)
    # flat skin is modelled by a band of its shade down the far side of each limb
    bare_band = soft_body and skin == BARE_SKIN and clothes in ('nude', 'loin')
    sleeves = sleeves or (skin if clothes in ('nude', 'loin') or bare_arms else color)
    if legs is None:
        legs = skin if clothes in ('nude', 'loin') else shade(color) if clothes == 'tunic' else color
    if shoes is None:           # bare feet for the bare, shoes for the clothed
        shoes = None if clothes in ('nude', 'loin') else BROWN
    trim_given = trim is not None
    trim = trim or shade(color)
    limb_k = 1.0 if not is_child else .86
    thigh, shin = 1.95 * h * limb_k, 1.85 * h * limb_k
    upper, fore = 1.45 * h * limb_k, 1.2 * h * limb_k
    if build == 'child':
        thigh, shin, upper, fore = 1.05 * h, 1.0 * h, .85 * h, .75 * h

    # pelvis and legs by pose
    leg_len = thigh + shin + .25 * h
    P = (x, ground - leg_len * .99)
    an1 = an2 = None
    kn_bend = 1
    if weight is None:
        # by default a figure standing face on with its head turned (not an icon facing out of
        # the card) rests its weight on the leg away from where it looks; feet it is told, or a
        # figure turned over, stand as told
        weight = (-.7 * (fdir or 1) if pose == 'stand' and not side and face in ('three', 'profile')
                  and foot1 is None and foot2 is None and not turn else 0)
    if pose == 'stand':
        if side:
            an1, an2 = (x - d * .35 * h, ground - .25 * h), (x + d * .3 * h, ground - .25 * h)
        elif weight:
            # contrapposto: the pelvis over the weight foot, the free foot out to the side
            wk = max(-1.5, min(1.5, weight))
            ws = 1 if wk > 0 else -1
            P = (x + wk * .22 * h, P[1] + abs(wk) * .04 * h)
            weight_an = (x + ws * .3 * h, ground - .25 * h)
            free_an = (x - wk * .9 * h, ground - .2 * h)
            an1, an2 = (free_an, weight_an) if ws > 0 else (weight_an, free_an)
        else:
            an1, an2 = (x - .45 * h, ground - .25 * h), (x + .45 * h, ground - .25 * h)
    elif pose == 'walk':
        P = (x, ground - leg_len * .96)
        an1, an2 = (x - d * 1.0 * h, ground - .25 * h), (x + d * 1.1 * h, ground - .25 * h)
        side = True
    elif pose == 'run':
        P = (x, ground - leg_len * .9)
        an2, an1 = (x + d * 1.5 * h, ground - .3 * h), (x - d * 1.9 * h, ground - 1.6 * h)
        lean = lean or 14
        side = True
    elif pose == 'sit':
        sy = seat if seat is not None else ground - (shin + .25 * h)
        P = (x, sy)
        if side:
            k = (x + d * thigh * .95, sy - .15 * h)
            an1 = an2 = (k[0] + d * .2 * h, ground - .25 * h)
        else:
            an1, an2 = (x - .75 * h, ground - .25 * h), (x + .75 * h, ground - .25 * h)
    elif pose == 'kneel':
        P = (x, ground - (thigh + .35 * h))
        an2 = (x + d * 1.5 * h, ground - .25 * h)     # near leg: foot forward, knee up
        an1 = None                                    # far leg: knee on the ground
    elif pose == 'ride':
        sy = seat if seat is not None else ground
        P = (x, sy)
        an1 = an2 = (x + d * .35 * h, sy + 2.55 * h)
        side = True
    an1 = _target(foot1, P, h, d, an1) if foot1 is not None else an1
    an2 = _target(foot2, P, h, d, an2) if foot2 is not None else an2

    # torso
    tilt_k = weight if (pose == 'stand' and not side) else 0

    def T(u, v):            # torso frame: u towards facing (or screen right), v down from the pelvis
        p = _rot((u * h * d, v * h), lean * d)
        if tilt_k:          # contrapposto: the weight side's hip up, its shoulder down
            t = max(0.0, min(1.0, -v / torso_len))
            p = (p[0], p[1] + tilt_k * h * u * (-.17 * (1 - t) + .13 * t))
        return (P[0] + p[0], P[1] + p[1])
    torso_len = 2.35 if not is_child else 2.05
    if build == 'child':
        torso_len = 1.6
    if build == 'old':
        lean = lean + 10
    S = T(0, -torso_len)
    if side:
        sh1, sh2 = T(-.12, -torso_len + .15), T(.1, -torso_len + .15)
        hp1, hp2 = T(-.1, -.05), T(.1, 0)
    else:
        sh1, sh2 = T(-sh_w * .78, -torso_len + .3), T(sh_w * .78, -torso_len + .3)
        hp1, hp2 = T(-hip_w * .6, 0), T(hip_w * .6, 0)
    neck = T(0, -torso_len - .05)
    hr = head_r
    # the head swings about the neck with the lean and, in profile, with its tilt: bowed (tilt
    # < 0) it comes forward over the chest, thrown back it goes back (face on, the tilt only
    # turns the head about its chin)
    neck_len = .3 * h if build != 'child' else .16 * h
    hc = _add(neck, _rot((0, -(hr + neck_len)), (lean - (head_tilt * .6 if side else 0)) * d))
    if side:
        hc = (hc[0] + d * .12 * h, hc[1])

    # legs
    legs_svg = []
    foot_len = .95 * h if not is_child else .8 * h

    def leg(hip, ankle, bend, fill, near):
        if ankle is None:           # kneeling far leg
            knee = (hip[0] + d * .25 * h, ground - .2 * h)
            ankle = (knee[0] - d * (shin - .1 * h), ground - .25 * h)
        else:
            knee, ankle = ik(hip, ankle, thigh, shin, bend)
        w0 = (.95 if not side else 1.0) * h * ((1.05 if clothes == 'nude' else .82) if female else 1.0)
        if soft_body:       # a thigh that narrows to the knee, a calf that swells below it, a slim ankle
            lp, lw = leg_shape(hip, knee, ankle, w0, h)
            s = taper(lp, lw, fill)
            s += crease(hip, knee, ankle, lw[3], shade(fill), h) if fill not in (BLACK, DARK_GREY) else ''
            if fill == skin and bare_band:
                s += shade_band(lp, lw, shade(skin))
            if fill == skin and h >= 14 and not bare_band:        # a bare knee: the kneecap's lower edge
                kd = math.atan2(ankle[1] - knee[1], ankle[0] - knee[0])
                c = _add(knee, (math.cos(kd) * .1 * h, math.sin(kd) * .1 * h))
                a, b = _add(c, _rot((0, -.17 * h), math.degrees(kd))), _add(c, _rot((0, .17 * h), math.degrees(kd)))
                s += stroke_path(f"M{_n(a[0])},{_n(a[1])} Q{_n(c[0] + math.cos(kd) * .12 * h)},{_n(c[1] + math.sin(kd) * .12 * h)} "
                                 f"{_n(b[0])},{_n(b[1])}", shade(skin), .7)
        else:
            s = taper([hip, knee, ankle], [w0, .6 * h, .4 * h], fill)
        # foot: a shoe pointing towards facing (front view: slightly outwards)
        if side or pose in ('walk', 'run', 'ride', 'kneel'):
            toe = (ankle[0] + d * foot_len * .8, ankle[1] + .25 * h)
            if pose == 'ride':
                toe = (ankle[0] + d * foot_len * .75, ankle[1] + .1 * h)
            heel = (ankle[0] - d * .2 * h, ankle[1] + .2 * h)
            s += path(smooth([heel, (ankle[0] - d * .15 * h, ankle[1] - .1 * h), (ankle[0] + d * .25 * h, ankle[1] - .05 * h),
                              (toe[0] + d * .1 * h, toe[1] - .05 * h), (toe[0], toe[1] + .05 * h), (heel[0], heel[1] + .1 * h)]),
                      shoes if shoes else skin, BLACK, 1)
        elif soft_body and not shoes:     # a bare foot: instep tapering out to the toes
            o = -1 if ankle[0] < P[0] else 1
            if ankle[1] < ground - .6 * h:      # a raised foot points down, toes stretched
                toe = (ankle[0] + o * .12 * h, ankle[1] + .6 * h)
                s += taper([(ankle[0], ankle[1] + .04 * h), toe], [.3 * h, .24 * h], skin)
            else:                               # a foot on the ground comes towards the viewer
                toe = (ankle[0] + o * .14 * h, ankle[1] + .34 * h)
                s += taper([(ankle[0], ankle[1] + .02 * h), toe], [.3 * h, .42 * h], skin)
                for k in (-.1, .06):
                    t0 = (toe[0] + k * h, toe[1] + .05 * h)
                    s += line(t0[0], t0[1], t0[0], t0[1] + .14 * h, shade(skin), .5)
        else:
            o = -1 if ankle[0] < P[0] else 1
            s += ellipse(ankle[0] + o * .15 * h, ankle[1] + .18 * h, .42 * h, .24 * h, shoes if shoes else skin, BLACK, 1)
        return s, knee, ankle

    far_leg_fill = shade(legs) if side and legs in LIGHTS else legs
    if pose == 'sit' and not side:
        # seated face on the thighs come towards the viewer, short: the knee a little below and
        # out from the hip, drawn over the top of the shin that drops from behind it, so that the
        # knee reads as the near end of the thigh and not as a ball on a stick
        k1 = (hp1[0] - .2 * h, P[1] + .45 * h)
        k2 = (hp2[0] + .2 * h, P[1] + .45 * h)

        def seated_leg(hp, kn, an, o):
            shin_top = (kn[0], kn[1] + .15 * h)
            calf = _add(shin_top, ((an[0] - shin_top[0]) * .3, (an[1] - shin_top[1]) * .3))
            return (taper([shin_top, calf, an], [.66 * h, .64 * h, .4 * h], legs)
                    + ellipse(an[0] + o * .15 * h, an[1] + .18 * h, .42 * h, .24 * h, shoes or skin, BLACK, 1),
                    taper([hp, kn], [1.0 * h, .88 * h], legs))
        (s1, t1_), (s2, t2_) = seated_leg(hp1, k1, an1, -1), seated_leg(hp2, k2, an2, 1)
        l1, l2 = s1 + s2, t1_ + t2_
        kn1, kn2 = k1, k2
    else:
        bend = -d if side else 1
        l1, kn1, an1 = leg(hp1, an1, bend if side else 1, far_leg_fill if side else legs, False)
        l2, kn2, an2 = leg(hp2, an2, bend if side else -1, legs, True)
    legs_svg = (l1, l2)

    # arms
    # arms at rest hang with the elbows a little bent, the hands by the thighs
    # (face on, against the outside of the thigh, so that a hanging hand rests on the body)
    # (face on, the arm all but straight: a relaxed arm hangs, it does not bow out at the elbow)
    rest1 = (sh1[0] - .1 * h * d if side else min(sh1[0] - .12 * h, hp1[0] - .4 * h),
             sh1[1] + (upper + fore - .45 * h if side else (upper + fore) * .985))
    rest2 = (sh2[0] + .35 * h * d if side else max(sh2[0] + .12 * h, hp2[0] + .4 * h),
             sh2[1] + (upper + fore - .45 * h if side else (upper + fore) * .985))
    t1 = _target(hand1, sh1, h, d if side else 1, rest1)
    t2 = _target(hand2, sh2, h, d if side else 1, rest2)
    # elbows bend backwards in profile and outwards face on
    if side:
        b1 = b2 = (1 if d > 0 else -1)
    else:
        b1, b2 = 1, -1
    # of the two ways an arm can bend to reach its hand, the one with the elbow lower
    mid = None if side else P[0]

    def raised_side(sh, t):
        # in profile a raised arm leaves from the shoulder's ball, below and out from the neck,
        # its elbow on the side away from the head, so that the upper arm rises outside the
        # head's outline and not from behind it
        if not side or t[1] > sh[1] - .25 * upper:
            return sh, None
        o = 1 if t[0] >= sh[0] else -1
        s0 = (sh[0] + o * .18 * h, sh[1] + .32 * h)
        m1, e = ik(s0, t, upper, fore, 1)
        m2, _ = ik(s0, t, upper, fore, -1)
        return s0, ((m1 if _dist(m1, hc) >= _dist(m2, hc) else m2), e)
    sh1, r1 = raised_side(sh1, t1)
    sh2, r2 = raised_side(sh2, t2)
    el1, w1 = r1 or _low_elbow(sh1, t1, upper, fore, mid)
    el2, w2 = r2 or _low_elbow(sh2, t2, upper, fore, mid)
    hand_len = HAND * h

    def arm(sh, el, wr, fill, grip, held, thumb):
        aw = .5 * h if clothes != 'robe' else .6 * h
        if female:
            aw *= .88
        if build == 'child':
            aw *= 1.15
        if soft_body and clothes != 'robe':     # the upper arm swells, the forearm tapers to the wrist
            ap, aws = arm_shape(sh, el, wr, aw)
            s = taper(ap, aws, fill, open_start=(sh[0] - neck[0], sh[1] - neck[1] - .3 * h)
                      if fill == skin and not arms_behind else False)
            s += crease(sh, el, wr, aws[3], shade(fill), h) if fill not in (BLACK, DARK_GREY) else ''
            if fill == skin and bare_band:
                s += shade_band(ap, aws, shade(skin))
        else:
            s = taper([sh, el, wr], [aw, aw * .82, aw * (.66 if clothes != 'robe' else 1.0)], fill)
        if clothes == 'robe' and fill != skin:    # wide sleeve cuff
            s += taper([el, wr], [aw * .9, aw * 1.25], fill)
        if fill == (skin if clothes in ('nude', 'loin') else color) and not arms_behind:
            # a sleeve of the body's own cloth (or a bare arm) grows out of the shoulder with
            # no seam: the torso's corner under the deltoid is covered
            s += circle(sh[0], sh[1], aw * .5 - .3, fill, None)
        ang = math.degrees(math.atan2(wr[1] - el[1], wr[0] - el[0]))
        base = _add(wr, _rot((hand_len * .08, 0), ang))
        return s + hand(base[0], base[1], ang, hand_len, grip, thumb, skin, held, clothes not in ('nude', 'loin'))

    far_sleeve = shade(sleeves) if side and sleeves in LIGHTS else sleeves
    thumb1 = -1 if not side else (1 if d > 0 else -1) * -1
    thumb2 = 1 if not side else (1 if d > 0 else -1) * -1
    if not side and clothes in ('gown', 'robe') and pose == 'stand' and not arms_behind:
        # a hand left hanging at the side of a long skirt holds a fold of it, so that it is doing
        # something and is not a blob at the hip
        def fold(fx, fy, ang):
            fw = .28 * h
            pts = [(fx - fw * .5, fy), (fx + fw * .5, fy), (fx + fw * 1.3, fy + 1.1 * h), (fx - fw * 1.1, fy + 1.15 * h)]
            return (poly(pts, color, BLACK, .8)
                    + line(fx, fy + .2 * h, fx + fw * .1, fy + 1.05 * h, shade(color) if color != BLACK else DARK_GREY, .8))
        if hand1 is None and grip1 == 'open' and not held1:
            grip1, held1 = 'grip', fold
        if hand2 is None and grip2 == 'open' and not held2:
            grip2, held2 = 'grip', fold
    a1 = arm(sh1, el1, w1, far_sleeve, grip1, held1, thumb1)
    a2 = arm(sh2, el2, w2, sleeves, grip2, held2, thumb2)

    # the torso and clothes
    # a clothed man's chest full under the arms, the tunic drawn in to the waist below it
    ww_ = waist_w * (.88 if clothes in ('tunic', 'armour') and not female and not is_child else 1.0)
    if side:
        bust = .3 if female and not is_child else 0
        chest = [T(-.32, -torso_len + .05), T(.3, -torso_len + .05), T(.5 + bust, -torso_len + .75),
                 T(.42, -torso_len + 1.35), T(.5, -.1), T(.4, .35), T(-.55, .35), T(-.6, -.2),
                 T(-.4, -torso_len + 1.3), T(-.5, -torso_len + .5)]
    else:
        # the shoulders slope down from the neck to round deltoids; a bare body narrows under
        # the ribs to its waist
        rib = .9 if clothes in ('nude', 'loin') else .98
        chest = [T(-sh_w, -torso_len + .3), T(-sh_w * rib, -torso_len + .7), T(-ww_, -torso_len + 1.35),
                 T(-hip_w, -.1), T(-hip_w * .9, .4), T(0, .62), T(hip_w * .9, .4), T(hip_w, -.1),
                 T(ww_, -torso_len + 1.35), T(sh_w * rib, -torso_len + .7), T(sh_w, -torso_len + .3),
                 T(sh_w * .8, -torso_len + .05), T(sh_w * .3, -torso_len - .08), T(-sh_w * .3, -torso_len - .08),
                 T(-sh_w * .8, -torso_len + .05)]
    body = []
    cloth = skin if clothes in ('nude', 'loin') else color
    body.append(path(smooth(chest), cloth, BLACK, SW))
    if bare_band:
        # the shade down the torso's shadowed side, from under the arm to the hip
        if side:
            edge = [T(-.42, -torso_len + .6), T(-.45, -torso_len + 1.3), T(-.5, -.2)] if d > 0 else \
                   [T(.38, -torso_len + .6), T(.36, -torso_len + 1.3), T(.3, -.2)]
        else:
            rib_ = .9 if clothes in ('nude', 'loin') else .98
            edge = [T(sh_w * rib_ - .2, -torso_len + .75), T(waist_w - .16, -torso_len + 1.35), T(hip_w - .18, -.1)]
        body.append(stroke_path(smooth(edge, closed=False), shade(skin), .3 * h))
    if clothes in ('nude', 'loin'):
        if female and not is_child:
            if side:
                body.append(stroke_path(f"M{_n(T(.45, -torso_len + .95)[0])},{_n(T(.45, -torso_len + .95)[1])} "
                                        f"q{_n(-d * .2 * h)},{_n(.15 * h)} {_n(-d * .35 * h)},{_n(-.05 * h)}", shade(skin), .8))
            else:
                for u in (-.38, .38):
                    c = T(u, -torso_len + .95)
                    body.append(stroke_path(f"M{_n(c[0] - .28 * h)},{_n(c[1])} q{_n(.28 * h)},{_n(.3 * h)} {_n(.56 * h)},0", shade(skin), .8))
        if not female and not side and not is_child:
            # the chest and the navel, so that a bare man is a body and not a board
            c1, c2 = T(-.42, -torso_len + .95), T(.42, -torso_len + .95)
            body.append(stroke_path(f"M{_n(c1[0] - .3 * h)},{_n(c1[1] - .1 * h)} q{_n(.3 * h)},{_n(.25 * h)} {_n(.62 * h)},{_n(.02 * h)}",
                                    shade(skin), .8))
            body.append(stroke_path(f"M{_n(c2[0] - .32 * h)},{_n(c2[1] - .08 * h)} q{_n(.32 * h)},{_n(.23 * h)} {_n(.62 * h)},{_n(-.1 * h)}",
                                    shade(skin), .8))
            nv = T(0, -.75)
            body.append(circle(nv[0], nv[1], .7, shade(skin), None))
        if clothes == 'loin':
            body.append(path(smooth([T(-hip_w * 1.0, -.25), T(hip_w * 1.0, -.25), T(hip_w * .7, .55), T(0, .8),
                                     T(-hip_w * .7, .55)]), WHITE if color == skin else color, BLACK, 1))
    neck_svg = taper([neck, _add(hc, (0, hr * .6))], [.42 * h, .4 * h], skin)
    if hr >= PIXEL_FACE and face != 'back' and not head_tilt and not turn:
        # the chin's shadow on the neck, so that the head stands off the throat
        cy_ = math.floor(hc[1] + hr * 1.02 + .5)
        nw = max(2, int(round(.3 * h)))
        off = 0
        if cy_ < neck[1] - .5:
            neck_svg += rect(math.floor(hc[0] + off - nw / 2 + .5), cy_, nw, max(1, int(round(.12 * h))),
                             shade(skin) if skin != PEACH else BROWN, None)

    skirt = ""
    if clothes in ('tunic', 'gown', 'robe'):
        hem_y = .6 if clothes == 'tunic' else .98
        waist_l, waist_r = T(-waist_w * (1 if not side else .0), -torso_len + 1.35), T(waist_w, -torso_len + 1.35)
        pts = [T(-hip_w * (1.0 if not side else .55), -.1), T(hip_w * (1.0 if not side else .55), -.1),
               T(-ww_ if not side else -.45, -torso_len + 1.35), T(ww_ if not side else .45, -torso_len + 1.35)]
        for hp, kn, an in ((hp1, kn1, an1), (hp2, kn2, an2)):
            if pose not in ('ride',):
                pts += [(hp[0] - .52 * h, hp[1]), (hp[0] + .52 * h, hp[1])]
            if clothes == 'tunic' and female and pose not in ('ride', 'sit'):
                # a girl's tunic: a skirt flaring to just below the knee
                m = _add(kn, ((an[0] - kn[0]) * .2, (an[1] - kn[1]) * .2))
                pts += [(m[0] - .85 * h, m[1]), (m[0] + .85 * h, m[1])]
            elif clothes == 'tunic':
                m = _add(hp, ((kn[0] - hp[0]) * .8, (kn[1] - hp[1]) * .8))
                pts += [(m[0] - .55 * h, m[1]), (m[0] + .55 * h, m[1])]
            else:
                pts += [(kn[0] - .55 * h, kn[1]), (kn[0] + .55 * h, kn[1])]
                ay = min(an[1] + .05 * h, ground - .3 * h) if pose != 'ride' else an[1] - .5 * h
                pts += [(an[0] - .7 * h, ay), (an[0] + .7 * h, ay)]
        hull = _hull(pts)
        if pose == 'sit' and side and clothes != 'tunic':
            # a lap along the thighs, the cloth dropping from the knees to the floor
            kn = kn2
            fl = ground - .15 * h
            hull = [T(-.5, -torso_len + 1.35), T(-.62, -.1), (P[0] - d * .5 * h, P[1] + .55 * h),
                    (kn[0] - d * .9 * h, kn[1] + .6 * h), (kn[0] - d * .6 * h, fl), (kn[0] + d * 1.25 * h, fl),
                    (kn[0] + d * .75 * h, kn[1] + .2 * h), (kn[0] + d * .5 * h, kn[1] - .45 * h),
                    (P[0] + d * .2 * h, P[1] - .6 * h), T(.45, -torso_len + 1.35)]
            if d < 0:
                hull = hull[::-1]
        skirt = poly(hull, color, BLACK, SW)
        # folds falling from the waist (from the knee, seated in profile)
        bottom_y = max(p[1] for p in hull)
        if pose == 'sit' and side and clothes != 'tunic':
            for k in (-.3, .25, .8):
                skirt += stroke_path(f"M{_n(kn2[0] + d * k * h)},{_n(kn2[1] + .55 * h)} "
                                     f"L{_n(kn2[0] + d * k * 1.35 * h)},{_n(bottom_y - .3 * h)}", shade(color), .9)
        else:
            if pose == 'sit' and clothes != 'tunic':
                # the lap: cloth drawn tight over the knees, a fold hanging between them
                skirt += stroke_path(f"M{_n(kn1[0] - .3 * h)},{_n(kn1[1] + .1 * h)} Q{_n(P[0])},{_n(kn1[1] - .5 * h)} "
                                     f"{_n(kn2[0] + .3 * h)},{_n(kn2[1] + .1 * h)}", shade(color), 1.0)
                # the lap has depth: under the knees the cloth falls to the shins, in shadow where
                # the cloth's shade is of its own hue, else marked by the fold at the lap's edge
                lap_y = max(kn1[1], kn2[1]) + .55 * h
                lap = f"M{_n(kn1[0] - .45 * h)},{_n(lap_y)} Q{_n(P[0])},{_n(lap_y + .3 * h)} {_n(kn2[0] + .45 * h)},{_n(lap_y)}"
                if color in LIGHTS:
                    skirt += path(lap + f" L{_n(an2[0] + .55 * h)},{_n(bottom_y - .1 * h)} "
                                  f"L{_n(an1[0] - .55 * h)},{_n(bottom_y - .1 * h)} Z", shade(color), None)
                else:
                    skirt += stroke_path(lap, shade(color) if color != BLACK else DARK_GREY, 1.1)
            top = T(0, -torso_len + 1.5)
            xs = sorted(p[0] for p in hull)
            span = xs[-1] - xs[0]
            for k in (-.25, .05, .32):
                bx = top[0] + k * span
                skirt += stroke_path(f"M{_n(top[0] + k * span * .3)},{_n(top[1] + .3 * h)} Q{_n(bx)},{_n((top[1] + bottom_y) / 2)} "
                                     f"{_n(bx + k * 2)},{_n(bottom_y - .35 * h)}", shade(color), .9)
    if female and not is_child and clothes in ('tunic', 'gown', 'robe') and not side:
        for u in (-.3, .3):
            c = T(u, -torso_len + 1.0)
            body.append(stroke_path(f"M{_n(c[0] - .24 * h)},{_n(c[1] - .05 * h)} q{_n(.24 * h)},{_n(.28 * h)} {_n(.48 * h)},0",
                                    shade(color), .8))
    if clothes == 'armour':
        for v in (-torso_len + .9, -torso_len + 1.5, -.6):
            a, b = T(-sh_w * .9 if not side else -.5, v), T(sh_w * .9 if not side else .5, v)
            body.append(line(a[0], a[1], b[0], b[1], DARK_GREY, .9))
    if belt:
        a, b = T(-waist_w * 1.05 if not side else -.5, -torso_len + 1.45), T(waist_w * 1.05 if not side else .55, -torso_len + 1.45)
        body.append(poly(_quad(a, b, .14 * h, .14 * h), belt, BLACK, .9))
    if clothes in ('tunic', 'gown', 'robe') and not side and trim_given:
        c = T(0, -torso_len + .1)
        body.append(poly([(c[0] - .35 * h, c[1] - .05 * h), (c[0], c[1] + .55 * h), (c[0] + .35 * h, c[1] - .05 * h)],
                         trim, BLACK, .8))
    if callable(marks):
        marks = marks(dict(chest=T(0, -torso_len + .8), hip=P, neck=neck, h=h, d=d, T=T,
                           waist=T(0, -torso_len + 1.45)))

    head_svg = head(hc[0], hc[1], hr, face, fdir, hair, hair_style, beard, expression, gaze, female,
                    is_child, skin, build == 'old', plain_eyes) + (hat(hc, hr, fdir) if callable(hat) else hat)
    if head_tilt:           # the face tilts with the head (up to the sky, down to a cup)
        head_svg = f'<g transform="rotate({_n(-head_tilt * d)} {_n(hc[0])} {_n(hc[1] + hr)})">{head_svg}</g>'

    # assembling: far arm and leg, body, near leg and arm, head
    # the torso goes under the skirt, so that bodice and skirt meet at the waist; belts, trims and
    # embroidery go over both
    torso, rest = body[0], "".join(body[1:])
    if soft_body and clothes == 'nude' and not side and pose != 'sit':
        # the hips run into the thighs with no seam: the thighs' tops drawn again over the torso's rim
        for hp, kn in ((hp1, kn1), (hp2, kn2)):
            mt = _add(hp, ((kn[0] - hp[0]) * .35, (kn[1] - hp[1]) * .35))
            w0 = .95 * h * (1.05 if female else 1.0)
            torso += taper([_add(hp, (0, -.15 * h)), mt], [w0 * .92, w0 * .82], skin, None)
    if side:
        behind = a1 + legs_svg[0]
        if pose == 'ride':
            front_parts = torso + legs_svg[1] + skirt + rest + marks + neck_svg + head_svg + a2
            svg = behind + front_parts
            back = a1 + legs_svg[0]
        else:
            svg = behind + legs_svg[1] + torso + skirt + rest + marks + neck_svg + head_svg + a2
            back = ""
            front_parts = svg
    else:
        if arms_behind:     # hands clasped at the back: the arms go behind the body
            svg = a1 + a2 + legs_svg[0] + legs_svg[1] + torso + skirt + rest + marks + neck_svg + head_svg
        else:
            svg = legs_svg[0] + legs_svg[1] + torso + skirt + rest + marks + neck_svg + head_svg + a1 + a2
        back, front_parts = "", svg
    if side and clothes in ('gown', 'robe') and pose != 'ride':
        svg = a1 + legs_svg[0] + legs_svg[1] + torso + skirt + rest + marks + neck_svg + head_svg + a2
    joints = dict(head=hc, hr=hr, neck=neck, sh1=sh1, sh2=sh2, el1=el1, el2=el2, hand1=w1, hand2=w2,
                  hip=P, hp1=hp1, hp2=hp2, kn1=kn1, kn2=kn2, an1=an1, an2=an2, seat=P, chest=T(0, -torso_len + .8))
    if turn:
        g = f'<g transform="rotate({_n(turn)} {_n(x)} {_n(ground)})">'
        svg = g + svg + "</g>"
        back = g + back + "</g>" if back else back
        front_parts = g + front_parts + "</g>"
        joints = {k: (_turned(v, turn, (x, ground)) if isinstance(v, tuple) else v) for k, v in joints.items()}
    if pose == 'ride':
        return Figure(svg, joints, h, back, front_parts)
    return Figure(svg, joints, h)


def _turned(p, deg, about):
    v = _rot((p[0] - about[0], p[1] - about[1]), deg)
    return (about[0] + v[0], about[1] + v[1])
