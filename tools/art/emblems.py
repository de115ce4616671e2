# SPDX-License-Identifier: GPL-3.0-or-later
"""The four suit emblems of the Solis Tarot deck, the hands that hold them, clouds and crowns.

Every emblem function returns an SVG fragment (a <g> element) centred on (x, y), turned by
`angle` degrees clockwise about that centre and drawn `scale` times its natural size. Outlines
stay about 1.2 screen pixels wide whatever the scale, so small and large emblems look alike.

Natural sizes (scale 1.0), all upright and centred on (0, 0):
    baton     64 tall, about 7 wide (plus leaves), cut end on top
    cup       34 tall, 26 wide, mouth on top
    sword     78 tall, 24 wide at the cross-guard, point on top
    pentacle  30 across (a round golden disc with a five-pointed star)
    hand      a fist that grips at (x, y), ACE_HAND * scale long, drawn by the figure kit (not
              a group: it keeps the kit's line widths); palm_hand an open hand, palm up
"""

import math

from frame import BLACK, RED, GOLD, LIGHT_GREEN, BROWN, YELLOW, GREY, WHITE, SKIN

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


# The hand that comes out of an Ace's cloud is the figure kit's hand, a little larger than the
# largest figure's (a hand from heaven may be), with a bare forearm running back into the cloud.
ACE_HAND = 11.5     # hand length per unit of scale


def _forearm(wrist, angle, ln, scale, skin):
    """A bare forearm from the wrist back along angle (into the cloud), tapering to the wrist."""
    import kit
    a = math.radians(angle)
    elbow = (wrist[0] + math.cos(a) * ln, wrist[1] + math.sin(a) * ln)
    return kit.taper([elbow, wrist], [4.4 * scale, 3.4 * scale], skin)


def hand(x, y, scale=1.0, angle=0.0, flip=False, skin=SKIN):
    """A fist gripping a staff that passes vertically through (x, y), the fingers curled round
    it towards the viewer and the thumb over them; the forearm leaves towards the right (or
    the left when flip is set) at angle 0, reaching about 20 * scale from (x, y)."""
    import kit
    f = -1 if flip else 1
    back = angle if f > 0 else 180 - angle        # the direction from the grip to the elbow
    size = ACE_HAND * scale
    b = math.radians(back)
    wrist = (x + math.cos(b) * .56 * size, y + math.sin(b) * .56 * size)
    return (_forearm(wrist, back, 20 * scale - .56 * size, scale, skin)
            + kit.hand(wrist[0], wrist[1], back + 180, size, 'grip', f, skin))


def palm_hand(x, y, scale=1.0, angle=0.0, skin=SKIN):
    """An open hand, palm up and cupped, fingers to the left, the thumb standing up at its near
    edge; an object resting on it sits at (x, y - 2). The forearm runs back to the right as far
    as 16 * scale from (x, y), where an arm from a cloud may meet it."""
    import kit
    size = ACE_HAND * scale * 1.1
    b = math.radians(angle)
    # the palm's upper edge (.27 of the hand's length above its middle line) meets the foot of
    # the object, whose middle stands a little left of x as the Aces place it
    wrist = (x - 3 * scale + math.cos(b) * .42 * size, y - 2 * scale + .27 * size)
    reach = max(16 * scale - .42 * size, 2.0)
    return (_forearm(wrist, angle, reach, scale, skin)
            + kit.hand(wrist[0], wrist[1], angle + 180, size, 'palm_up', -1, skin))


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
# Crowns (the court cards wear them)
# ---------------------------------------------------------------------------------------------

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
