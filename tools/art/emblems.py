"""The four suit emblems of the Solis Tarot deck and a simple court figure builder.

Every emblem function returns an SVG fragment (a <g> element) centred on (x, y), turned by
`angle` degrees clockwise about that centre and drawn `scale` times its natural size. Outlines
stay about 1.2 screen pixels wide whatever the scale, so small and large emblems look alike.

Natural sizes (scale 1.0), all upright and centred on (0, 0):
    baton     64 tall, about 7 wide (plus leaves), cut end on top
    cup       34 tall, 26 wide, mouth on top
    sword     78 tall, 24 wide at the cross-guard, point on top
    pentacle  30 across (a round golden disc with a five-pointed star)
    hand      a fist about 14 x 14 that grips at (0, 0); palm_hand is an open hand, palm up
"""

import math

from frame import BLACK, RED, GOLD, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY, GREY, WHITE, SKIN

OUTLINE = 1.2   # outline width in screen pixels


def group(x, y, scale, angle, body, flip=False):
    """Wrap body (drawn around the origin) so it lands at (x, y), turned and scaled."""
    sx = -scale if flip else scale
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({angle:.2f}) '
            f'scale({sx:.4f} {scale:.4f})">{body}</g>')


def _sw(scale, width=OUTLINE):
    return f'stroke="{BLACK}" stroke-width="{width / scale:.3f}" stroke-linejoin="round"'


def leaf(x, y, length, angle, sw, fill=LIGHT_GREEN):
    """A small pointed leaf whose stalk sits at (x, y), pointing along angle (0 = right)."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)

    def p(u, v):
        return f'{x + u * c - v * s:.2f} {y + u * s + v * c:.2f}'
    return (f'<path d="M{p(0, 0)} Q{p(length * 0.45, -length * 0.45)} {p(length, 0)} '
            f'Q{p(length * 0.45, length * 0.45)} {p(0, 0)} Z" fill="{fill}" {sw}/>')


def baton(x, y, scale=1.0, angle=0.0, leaves=True):
    """A living wooden staff, 64 tall at scale 1, sprouting a few leaves."""
    sw = _sw(scale)
    body = []
    if leaves:
        body.append(leaf(3, -19, 9, -40, sw))
        body.append(leaf(-3, -6, 8, -140, sw))
        body.append(leaf(3, 9, 8, -30, sw))
    body.append(f'<path d="M-3.5 -32 L3.5 -32 L3 -14 L4.2 -12 L3 -10 L3 32 L-3 32 L-3 4 '
                f'L-4.2 2 L-3 0 Z" fill="{BROWN}" {sw}/>')
    body.append(f'<rect x="-1.6" y="-30" width="1.4" height="60" fill="{GOLD}"/>')
    body.append(f'<ellipse cx="0" cy="-32" rx="3.5" ry="1.4" fill="{GOLD}" {sw}/>')
    return group(x, y, scale, angle, ''.join(body))


def cup(x, y, scale=1.0, angle=0.0, jewel=RED):
    """A golden goblet, 34 tall at scale 1, with a jewel on its bowl."""
    sw = _sw(scale)
    body = [
        f'<path d="M-10 17 Q-10 12 -3 10.5 L3 10.5 Q10 12 10 17 Z" fill="{GOLD}" {sw}/>',
        f'<rect x="-2" y="1" width="4" height="10" fill="{GOLD}" {sw}/>',
        f'<ellipse cx="0" cy="5.5" rx="4.2" ry="2" fill="{YELLOW}" {sw}/>',
        f'<path d="M-13 -17 L13 -17 Q13 -1 2 1.5 L-2 1.5 Q-13 -1 -13 -17 Z" fill="{GOLD}" {sw}/>',
        f'<path d="M-10.5 -13 Q-10 -4 -4 -1 L-6 -2.5 Q-8.5 -6 -8.5 -13 Z" fill="{YELLOW}"/>',
        f'<rect x="-13" y="-17" width="26" height="3.5" fill="{YELLOW}" {sw}/>',
    ]
    if jewel:
        body.append(f'<circle cx="0" cy="-7" r="2.6" fill="{jewel}" {sw}/>')
    return group(x, y, scale, angle, ''.join(body))


def sword(x, y, scale=1.0, angle=0.0):
    """A straight sword, 78 tall at scale 1, point up, gold hilt."""
    sw = _sw(scale)
    body = [
        f'<path d="M0 -42 L4 -34 L4 18 L-4 18 L-4 -34 Z" fill="{WHITE}" {sw}/>',
        f'<path d="M0 -40 L3.4 -33.5 L3.4 17.5 L0 17.5 Z" fill="{GREY}"/>',
        f'<path d="M0 -42 L4 -34 L4 18 L-4 18 L-4 -34 Z" fill="none" {sw}/>',
        f'<path d="M-12 18 L12 18 L12 22 L-12 22 Z" fill="{GOLD}" {sw}/>',
        f'<rect x="-2.5" y="22" width="5" height="9" fill="{BROWN}" {sw}/>',
        f'<circle cx="0" cy="33" r="3.5" fill="{GOLD}" {sw}/>',
    ]
    return group(x, y, scale, angle, ''.join(body))


def star_points(r_out, r_in, n=5, turn=-90.0, cx=0.0, cy=0.0):
    """Points of an n-pointed star (outer radius r_out, inner r_in) as an SVG path string."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append(f'{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}')
    return 'M' + ' L'.join(pts) + ' Z'


def pentacle(x, y, scale=1.0, angle=0.0):
    """A golden disc, 30 across at scale 1, bearing a five-pointed star."""
    sw = _sw(scale)
    body = [
        f'<circle cx="0" cy="0" r="15" fill="{GOLD}" {sw}/>',
        f'<circle cx="0" cy="0" r="11.5" fill="{YELLOW}" {sw}/>',
        f'<path d="{star_points(10.8, 4.3)}" fill="{RED}" {sw}/>',
    ]
    return group(x, y, scale, angle, ''.join(body))


EMBLEMS = {'batons': baton, 'cups': cup, 'swords': sword, 'pentacles': pentacle}


def emblem(suit, x, y, scale=1.0, angle=0.0):
    """The emblem of a suit by name: 'batons', 'cups', 'swords' or 'pentacles'."""
    return EMBLEMS[suit](x, y, scale, angle)


def hand(x, y, scale=1.0, angle=0.0, flip=False, skin=SKIN):
    """A fist seen from the side, gripping a staff that passes vertically through (x, y).

    The wrist leaves towards the right (or the left when flip is set) at angle 0.
    """
    sw = _sw(scale)
    body = [
        f'<path d="M4 -5 L14 -4 L14 5 L4 6 Z" fill="{skin}" {sw}/>',
        f'<path d="M-5 -6 Q-6 -7 -4 -7 L5 -7 Q7 -7 7 -4 L7 5 Q7 7 5 7 L-4 7 Q-6 7 -6 5 Z" '
        f'fill="{skin}" {sw}/>',
        f'<path d="M-6 -3.5 L2 -3.5 M-6 0 L2 0 M-6 3.5 L2 3.5" fill="none" {sw}/>',
        f'<path d="M2 -7 Q-1 -4 2 -1" fill="none" {sw}/>',
    ]
    return group(x, y, scale, angle, ''.join(body), flip)


def palm_hand(x, y, scale=1.0, angle=0.0, skin=SKIN):
    """An open hand, palm up, fingers to the left; an object resting on it sits at (x, y - 2)."""
    sw = _sw(scale)
    body = [
        f'<path d="M-12 0 Q-14 4 -10 5 L6 6 L16 4 L16 -3 L8 -3 Q2 -4 0 -1 L-9 -2 Q-13 -2 -12 0 Z" '
        f'fill="{skin}" {sw}/>',
        f'<path d="M-10 2.5 L2 2.5" fill="none" {sw}/>',
        f'<path d="M2 -1 Q5 -8 9 -5 Q7 -3 6 -1" fill="{skin}" {sw}/>',
    ]
    return group(x, y, scale, angle, ''.join(body))


def cloud(x, y, scale=1.0, angle=0.0, fill=WHITE, shade=GREY):
    """A rounded cloud about 44 wide and 26 tall at scale 1, centred on (x, y)."""
    sw = _sw(scale)
    puffs = [(-14, 3, 9), (-4, -4, 11), (9, -2, 10), (16, 5, 7), (2, 6, 9), (-10, 8, 6)]
    outline = ''.join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {sw}/>'
                      for cx, cy, r in puffs)
    inside = ''.join(f'<circle cx="{cx}" cy="{cy}" r="{r - 1.1 / scale:.2f}" fill="{fill}"/>'
                     for cx, cy, r in puffs)
    shading = f'<path d="M-20 8 Q-6 14 20 8 Q10 12 -2 13 Q-14 13 -20 8 Z" fill="{shade}"/>'
    return group(x, y, scale, angle, outline + inside + shading)


# ---------------------------------------------------------------------------------------------
# Court figures
# ---------------------------------------------------------------------------------------------

def limb(points, width, fill, scale=1.0):
    """A thick outlined stroke through points (an arm, a leg, a sleeve), round at the ends."""
    pts = ' '.join(f'{u:.2f},{v:.2f}' for u, v in points)
    o = OUTLINE / scale
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<polyline points="{pts}" {common} stroke="{BLACK}" stroke-width="{width + 2 * o:.2f}"/>'
            f'<polyline points="{pts}" {common} stroke="{fill}" stroke-width="{width:.2f}"/>')


def face_front(cx, cy, r, skin=SKIN, hair=BROWN, beard=False, long_hair=False, scale=1.0):
    """A head seen from the front: face circle of radius r centred on (cx, cy)."""
    sw = _sw(scale)
    out = []
    if long_hair:
        out.append(f'<path d="M{cx - r - 2} {cy - 3} Q{cx - r - 7} {cy + r + 8} {cx - r - 6} '
                   f'{cy + r + 16} L{cx + r + 6} {cy + r + 16} Q{cx + r + 7} {cy + r + 8} '
                   f'{cx + r + 2} {cy - 3} Z" fill="{hair}" {sw}/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{skin}" {sw}/>')
    out.append(f'<path d="M{cx - r} {cy - 1} Q{cx - r} {cy - r - 3} {cx} {cy - r - 2} '
               f'Q{cx + r} {cy - r - 3} {cx + r} {cy - 1} Q{cx + 2} {cy - r + 5} {cx - r} {cy - 1} Z" '
               f'fill="{hair}" {sw}/>')
    if beard:
        out.append(f'<path d="M{cx - r + 1} {cy + 1} Q{cx - r + 1} {cy + r + 9} {cx} {cy + r + 11} '
                   f'Q{cx + r - 1} {cy + r + 9} {cx + r - 1} {cy + 1} Q{cx + 6} {cy + 8} {cx} {cy + 8} '
                   f'Q{cx - 6} {cy + 8} {cx - r + 1} {cy + 1} Z" fill="{hair}" {sw}/>')
    out.append(f'<rect x="{cx - 5.5}" y="{cy - 1.5}" width="2.5" height="2.5" fill="{BLACK}"/>')
    out.append(f'<rect x="{cx + 3}" y="{cy - 1.5}" width="2.5" height="2.5" fill="{BLACK}"/>')
    out.append(f'<path d="M{cx} {cy} L{cx - 1.2} {cy + 4} L{cx + 1} {cy + 4}" fill="none" {sw}/>')
    out.append(f'<path d="M{cx - 3} {cy + 7} L{cx + 3} {cy + 7}" fill="none" {sw}/>')
    return ''.join(out)


def face_side(cx, cy, r, skin=SKIN, hair=BROWN, scale=1.0):
    """A head in profile looking right, face circle of radius r centred on (cx, cy)."""
    sw = _sw(scale)
    return (f'<path d="M{cx - r * 0.7} {cy + r * 0.7} Q{cx - r * 1.1} {cy - r * 0.2} {cx - r * 0.3} '
            f'{cy - r} Q{cx + r * 0.8} {cy - r * 1.1} {cx + r * 0.95} {cy - r * 0.2} L{cx + r * 1.3} '
            f'{cy + r * 0.25} L{cx + r * 0.9} {cy + r * 0.35} Q{cx + r * 0.9} {cy + r * 0.95} '
            f'{cx + r * 0.2} {cy + r} Z" fill="{skin}" {sw}/>'
            f'<rect x="{cx + r * 0.35}" y="{cy - r * 0.2}" width="2.2" height="2.2" fill="{BLACK}"/>'
            f'<path d="M{cx + r * 0.45} {cy + r * 0.62} L{cx + r * 0.9} {cy + r * 0.6}" fill="none" {sw}/>')


def crown(cx, base_y, w, style='king', fill=YELLOW, jewel=RED, scale=1.0):
    """A crown w wide standing on base_y: 'king' has three tall spikes, 'queen' five round tips."""
    sw = _sw(scale)
    x0, x1 = cx - w / 2, cx + w / 2
    if style == 'king':
        h = w * 0.85
        tips = [(x0, base_y - h), (cx, base_y - h), (x1, base_y - h)]
        d = (f'M{x0} {base_y} L{x0} {base_y - h} L{cx - w / 4} {base_y - w * 0.42} L{cx} {base_y - h} '
             f'L{cx + w / 4} {base_y - w * 0.42} L{x1} {base_y - h} L{x1} {base_y} Z')
        out = [f'<path d="{d}" fill="{fill}" {sw}/>']
        out += [f'<circle cx="{u}" cy="{v}" r="{w * 0.09:.2f}" fill="{fill}" {sw}/>' for u, v in tips]
        out.append(f'<rect x="{x0}" y="{base_y - w * 0.22}" width="{w}" height="{w * 0.22}" '
                   f'fill="{GOLD}" {sw}/>')
        out.append(f'<circle cx="{cx}" cy="{base_y - w * 0.11}" r="{w * 0.09:.2f}" fill="{jewel}"/>')
        return ''.join(out)
    h = w * 0.5
    out = [f'<path d="M{x0} {base_y} L{x0 + w * 0.05} {base_y - h} L{cx - w * 0.25} {base_y - w * 0.25} '
           f'L{cx} {base_y - h * 1.15} L{cx + w * 0.25} {base_y - w * 0.25} L{x1 - w * 0.05} '
           f'{base_y - h} L{x1} {base_y} Z" fill="{fill}" {sw}/>']
    for u, v in [(x0 + w * 0.05, base_y - h), (cx, base_y - h * 1.15), (x1 - w * 0.05, base_y - h)]:
        out.append(f'<circle cx="{u:.2f}" cy="{v:.2f}" r="{w * 0.1:.2f}" fill="{WHITE}" {sw}/>')
    out.append(f'<rect x="{x0}" y="{base_y - w * 0.2}" width="{w}" height="{w * 0.2}" fill="{GOLD}" {sw}/>')
    return ''.join(out)


def throne(fill=GREY, inner=DARK_GREY, scale=1.0):
    """A stone throne standing on (0, 0), about 100 wide and 225 tall."""
    sw = _sw(scale)
    return ''.join([
        f'<path d="M-40 -70 L-40 -188 Q0 -222 40 -188 L40 -70 Z" fill="{fill}" {sw}/>',
        f'<path d="M-32 -80 L-32 -182 Q0 -208 32 -182 L32 -80 Z" fill="{inner}" {sw}/>',
        f'<circle cx="-40" cy="-192" r="5" fill="{fill}" {sw}/>',
        f'<circle cx="40" cy="-192" r="5" fill="{fill}" {sw}/>',
        f'<rect x="-42" y="-76" width="84" height="68" fill="{inner}" {sw}/>',
        f'<rect x="-46" y="-90" width="92" height="14" fill="{fill}" {sw}/>',
        f'<rect x="-52" y="-112" width="12" height="104" fill="{fill}" {sw}/>',
        f'<rect x="40" y="-112" width="12" height="104" fill="{fill}" {sw}/>',
        f'<circle cx="-46" cy="-114" r="6" fill="{fill}" {sw}/>',
        f'<circle cx="46" cy="-114" r="6" fill="{fill}" {sw}/>',
        f'<rect x="-56" y="-8" width="112" height="8" fill="{fill}" {sw}/>',
    ])


def horse(coat=WHITE, mane=GREY, cloth=RED, trim=YELLOW, scale=1.0):
    """A horse walking to the right, hooves on y = 0, body centred on x = 0, about 125 wide."""
    sw = _sw(scale)
    out = [
        # far legs (darker, behind the body)
        limb([(-30, -66), (-38, -36), (-36, -4)], 7, DARK_GREY if coat != DARK_GREY else BLACK, scale),
        limb([(26, -66), (40, -50), (46, -34)], 7, DARK_GREY if coat != DARK_GREY else BLACK, scale),
        # tail
        f'<path d="M-42 -88 Q-60 -84 -62 -48 Q-56 -58 -52 -52 Q-52 -72 -40 -78 Z" fill="{mane}" {sw}/>',
        # near legs
        limb([(-24, -66), (-22, -36), (-24, -4)], 8, coat, scale),
        limb([(30, -66), (30, -36), (32, -4)], 8, coat, scale),
        # body and neck
        f'<path d="M-44 -86 Q-46 -62 -26 -60 L28 -60 Q44 -62 44 -80 L54 -122 Q56 -130 62 -134 '
        f'L66 -130 Q78 -112 80 -104 Q81 -98 74 -97 L62 -106 Q56 -108 54 -100 L46 -74 Q40 -94 24 -96 '
        f'L-30 -96 Q-44 -96 -44 -86 Z" fill="{coat}" {sw}/>',
        # mane
        f'<path d="M62 -134 Q50 -128 42 -96 L48 -94 Q54 -118 66 -130 Z" fill="{mane}" {sw}/>',
        # ear, eye, nostril
        f'<path d="M62 -134 L60 -142 L66 -132 Z" fill="{coat}" {sw}/>',
        f'<rect x="66" y="-124" width="2.5" height="2.5" fill="{BLACK}"/>',
        f'<rect x="76" y="-104" width="2" height="2" fill="{BLACK}"/>',
        # saddle cloth
        f'<path d="M-16 -98 L18 -98 L22 -64 L-20 -64 Z" fill="{cloth}" {sw}/>',
        f'<path d="M-20 -68 L22 -68" fill="none" stroke="{trim}" stroke-width="2.4"/>',
        # hooves
        f'<rect x="-28" y="-5" width="9" height="5" fill="{BLACK}"/>',
        f'<rect x="28" y="-5" width="9" height="5" fill="{BLACK}"/>',
        f'<rect x="-40" y="-5" width="8" height="5" fill="{BLACK}"/>',
    ]
    return ''.join(out)


# How each suit is held: grip offset from the emblem centre (in emblem units, scale 1).
_GRIP = {'batons': 10.0, 'swords': 26.5, 'cups': 6.0, 'pentacles': 0.0}


def _held(suit, hx, hy, es, angle=0.0, flip=False, skin=SKIN):
    """The emblem gripped by a fist at (hx, hy) plus the fist itself, in absolute coordinates."""
    if suit == 'pentacles':
        # a disc is carried on the open palm
        return (pentacle(hx, hy - 15 * es - 1, es, angle)
                + palm_hand(hx + 2, hy + 1, min(1.0, es), 0, skin))
    a = math.radians(angle)
    g = _GRIP[suit] * es
    cx, cy = hx + g * math.sin(a), hy - g * math.cos(a)
    return emblem(suit, cx, cy, es, angle) + hand(hx, hy, min(1.0, es * 0.9), angle, flip, skin)


def court_figure(rank, suit, x, ground, scale=1.0, robe=RED, trim=YELLOW, skin=SKIN,
                 hair=BROWN, seat=GREY, seat_inner=DARK_GREY, coat=WHITE, mane=GREY):
    """A court card figure standing (or sitting) on the line y = ground, centred on x.

    rank: 'king' (seated on a throne, crowned, bearded), 'queen' (seated, crowned, long hair),
          'knight' (mounted, helmeted, riding right), 'page' (standing, feathered cap).
    suit: 'batons', 'cups', 'swords' or 'pentacles'; the figure holds that emblem.
    robe, trim: garment colours; seat, seat_inner: throne; coat, mane: the knight's horse.
    At scale 1 a seated figure is about 225 tall, the knight 190 and the page 175.
    """
    s = scale

    def at(u, v):
        return x + u * s, ground + v * s

    sw = _sw(s)
    body = []
    held = ''
    if rank in ('king', 'queen'):
        body.append(throne(seat, seat_inner, s))
        if rank == 'queen':
            # long hair falling behind the shoulders
            body.append(f'<path d="M-14 -172 Q-22 -150 -28 -128 L28 -128 Q22 -150 14 -172 Z" '
                        f'fill="{hair}" {sw}/>')
        # mantle falling behind the shoulders onto the seat
        body.append(f'<path d="M-22 -152 Q-38 -140 -40 -84 L40 -84 Q38 -140 22 -152 Z" '
                    f'fill="{trim}" {sw}/>')
        skirt = 40 if rank == 'queen' else 34
        body.append(f'<path d="M-29 -110 L-{skirt} -14 L{skirt} -14 L29 -110 Z" fill="{robe}" {sw}/>')
        body.append(f'<path d="M-4 -104 L-5 -14 L5 -14 L4 -104 Z" fill="{trim}" {sw}/>')
        body.append(f'<ellipse cx="-13" cy="-12" rx="9" ry="4.5" fill="{BROWN}" {sw}/>')
        body.append(f'<ellipse cx="13" cy="-12" rx="9" ry="4.5" fill="{BROWN}" {sw}/>')
        body.append(f'<path d="M-{skirt} -14 L{skirt} -14" fill="none" stroke="{trim}" stroke-width="3"/>')
        # thighs seen from the front
        body.append(f'<rect x="-30" y="-114" width="60" height="24" rx="6" fill="{robe}" {sw}/>')
        # torso
        body.append(f'<path d="M-21 -152 L21 -152 L19 -110 L-19 -110 Z" fill="{robe}" {sw}/>')
        body.append(f'<path d="M-10 -152 L0 -136 L10 -152 Z" fill="{trim}" {sw}/>')
        body.append(f'<rect x="-20" y="-118" width="40" height="6" fill="{GOLD}" {sw}/>')
        body.append(f'<rect x="-5" y="-160" width="10" height="10" fill="{skin}" {sw}/>')
        body.append(face_front(0, -170, 12, skin, hair, beard=(rank == 'king'),
                               scale=s))
        body.append(crown(0, -179, 22 if rank == 'king' else 24, rank, scale=s))
        if suit in ('batons', 'swords'):
            # raised in the right hand, the left hand on the arm of the throne
            body.append(limb([(-18, -146), (-34, -124), (-38, -132)], 9, robe, s))
            body.append(limb([(18, -146), (34, -128), (40, -114)], 9, robe, s))
            body.append(f'<circle cx="41" cy="-111" r="4.5" fill="{skin}" {sw}/>')
            held = _held(suit, *at(-40, -134), 1.05 if suit == 'batons' else 1.0 * s, 0, False, skin)
            if suit == 'batons':
                held = _held(suit, *at(-40, -134), 1.15 * s, 0, False, skin)
        else:
            # held before the chest in both hands
            body.append(limb([(-18, -146), (-26, -122), (-10, -116)], 9, robe, s))
            body.append(limb([(18, -146), (26, -122), (10, -116)], 9, robe, s))
            if suit == 'cups':
                held = (cup(*at(0, -128), 1.05 * s)
                        + f'<circle cx="{at(-7, -117)[0]:.2f}" cy="{at(-7, -117)[1]:.2f}" r="{4.5 * s}" '
                          f'fill="{skin}" {_sw(1)}/>'
                        + f'<circle cx="{at(7, -117)[0]:.2f}" cy="{at(7, -117)[1]:.2f}" r="{4.5 * s}" '
                          f'fill="{skin}" {_sw(1)}/>')
            else:
                held = (pentacle(*at(0, -124), 1.05 * s)
                        + f'<circle cx="{at(-12, -112)[0]:.2f}" cy="{at(-12, -112)[1]:.2f}" r="{4.5 * s}" '
                          f'fill="{skin}" {_sw(1)}/>'
                        + f'<circle cx="{at(12, -112)[0]:.2f}" cy="{at(12, -112)[1]:.2f}" r="{4.5 * s}" '
                          f'fill="{skin}" {_sw(1)}/>')
    elif rank == 'knight':
        body.append(horse(coat, mane, robe, trim, s))
        # rider: leg, torso, head in helmet
        body.append(limb([(0, -100), (10, -80), (6, -58)], 10, GREY, s))
        body.append(f'<path d="M2 -60 L14 -60 L14 -55 L2 -55 Z" fill="{BLACK}"/>')
        body.append(f'<path d="M-12 -140 L12 -140 L14 -94 L-12 -94 Z" fill="{GREY}" {sw}/>')
        body.append(f'<path d="M-11 -132 L11 -132 L14 -92 L-12 -92 Z" fill="{robe}" {sw}/>')
        body.append(f'<rect x="-12" y="-108" width="26" height="5" fill="{GOLD}" {sw}/>')
        body.append(face_side(2, -152, 10, skin, hair, s))
        body.append(f'<path d="M-10 -150 Q-12 -166 2 -167 Q14 -166 13 -154 L6 -156 Q0 -156 -2 -150 '
                    f'L-2 -140 L-10 -140 Z" fill="{GREY}" {sw}/>')
        body.append(f'<path d="M0 -166 Q-10 -178 -24 -170 Q-14 -170 -6 -162 Z" fill="{trim}" {sw}/>')
        # reins from the near hand to the bit
        body.append(f'<path d="M10 -112 L74 -102" fill="none" stroke="{BLACK}" stroke-width="1.2"/>')
        if suit in ('batons', 'swords'):
            body.append(limb([(2, -134), (16, -124), (24, -134)], 8, GREY, s))
            ang = 12 if suit == 'batons' else 8
            held = _held(suit, *at(26, -136), 1.0 * s if suit == 'swords' else 1.05 * s, ang, False, skin)
        elif suit == 'cups':
            body.append(limb([(2, -134), (18, -120), (30, -122)], 8, GREY, s))
            held = _held(suit, *at(32, -122), 0.95 * s, 0, False, skin)
        else:
            body.append(limb([(2, -134), (18, -120), (30, -124)], 8, GREY, s))
            held = _held(suit, *at(30, -122), 0.95 * s, 0, False, skin)
        body.append(f'<circle cx="10" cy="-112" r="4" fill="{GREY}" {sw}/>')
    else:   # page
        body.append(limb([(-8, -70), (-10, -8)], 9, trim, s))
        body.append(limb([(8, -70), (10, -8)], 9, trim, s))
        body.append(f'<ellipse cx="-12" cy="-5" rx="8" ry="4.5" fill="{BROWN}" {sw}/>')
        body.append(f'<ellipse cx="12" cy="-5" rx="8" ry="4.5" fill="{BROWN}" {sw}/>')
        body.append(f'<path d="M-18 -136 L18 -136 L26 -64 L-26 -64 Z" fill="{robe}" {sw}/>')
        body.append(f'<path d="M-26 -64 L26 -64" fill="none" stroke="{trim}" stroke-width="3"/>')
        body.append(f'<rect x="-21" y="-106" width="42" height="6" fill="{GOLD}" {sw}/>')
        body.append(f'<path d="M-9 -136 L0 -122 L9 -136 Z" fill="{trim}" {sw}/>')
        body.append(f'<rect x="-5" y="-144" width="10" height="10" fill="{skin}" {sw}/>')
        body.append(face_front(0, -154, 12, skin, hair, scale=s))
        # soft cap with a feather
        body.append(f'<path d="M-16 -160 Q-16 -176 0 -176 Q18 -176 18 -164 Q4 -166 -16 -160 Z" '
                    f'fill="{trim}" {sw}/>')
        body.append(f'<path d="M6 -174 Q18 -192 30 -186 Q20 -182 10 -172 Z" fill="{RED}" {sw}/>')
        if suit in ('batons', 'swords'):
            body.append(limb([(-16, -132), (-30, -110), (-32, -118)], 9, robe, s))
            body.append(limb([(16, -132), (24, -108), (22, -92)], 9, robe, s))
            body.append(f'<circle cx="22" cy="-90" r="4.5" fill="{skin}" {sw}/>')
            held = _held(suit, *at(-34, -120), 1.1 * s if suit == 'batons' else 1.0 * s, 0, False, skin)
        elif suit == 'cups':
            body.append(limb([(-16, -132), (-28, -110), (-30, -112)], 9, robe, s))
            body.append(limb([(16, -132), (24, -108), (22, -92)], 9, robe, s))
            body.append(f'<circle cx="22" cy="-90" r="4.5" fill="{skin}" {sw}/>')
            held = _held(suit, *at(-32, -112), 1.0 * s, 0, False, skin)
        else:
            body.append(limb([(-16, -132), (-26, -112), (-12, -104)], 9, robe, s))
            body.append(limb([(16, -132), (26, -112), (12, -104)], 9, robe, s))
            held = (pentacle(*at(0, -112), 1.05 * s)
                    + f'<circle cx="{at(-12, -100)[0]:.2f}" cy="{at(-12, -100)[1]:.2f}" r="{4.5 * s}" '
                      f'fill="{skin}" {_sw(1)}/>'
                    + f'<circle cx="{at(12, -100)[0]:.2f}" cy="{at(12, -100)[1]:.2f}" r="{4.5 * s}" '
                      f'fill="{skin}" {_sw(1)}/>')
    return group(x, ground, s, 0, ''.join(body)) + held
