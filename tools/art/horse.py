# SPDX-License-Identifier: GPL-3.0-or-later
"""One horse for every card that needs one: standing, walking, galloping or rearing.

All functions return SVG fragment strings in card pixels (y grows downwards), like figures.py.

    horse(x, ground, gait='stand', facing=1, s=1.0, coat=WHITE, mane=GREY, far=None,
          hooves=DARK_GREY, outline=BLACK, saddle=None, trim=GOLD, bridle=BROWN,
          rider=None, head_up=0.0, nod=0.0) -> Horse
        x: the middle of the barrel; ground: the line its standing hooves touch (a gallop keeps
        one hind hoof on it, a rear both hind hooves). The body is about 90 * s long from chest
        to buttock and 80 * s high at the withers; its head is about as long as its neck, the
        neck arched with a crest and mane, the legs thick at the forearm and gaskin with knobbly
        knees, hocks and fetlocks, and the body, neck and near legs share one outline.
        gait: 'stand' (four hooves down), 'walk' (a near fore lifted high, stepping out),
            'amble' (a slow walk, the near fore's hoof just leaving the ground), 'gallop' (the gathered
            moment: the near fore down, the far fore reaching ahead, the hind legs swinging under), 'charge' (flat out, long and
            low, a fore reaching ahead and one folded, one hind driving off behind and one
            swinging under), 'leap' (racing with the
            forehand thrown up, one hind hoof driving off the ground) or 'rear' (up on the hind
            legs in place, forelegs folded in the air).
        far: colour of the far legs (default: a shade darker than coat).
        saddle: cloth colour under the saddle (None for a bare horse), trim its edge.
        rider: a callable rider(seat_x, seat_y, pitch, rein) -> (back_svg, front_svg) giving
            the parts of the rider behind the horse's body (far leg and arm) and in front of it;
            see ride() for one made with the kit.
        head_up: degrees the head and neck are raised (negative: lowered).
        nod: degrees the head bends down at the poll, the upper neck curving with it (a horse
            walking on a loose rein carries its face near upright).
        Horse.svg is the whole horse (with its rider); Horse.seat the saddle point, Horse.pitch
        the body's tilt in degrees (negative: forehand up), Horse.rein the bit's point,
        Horse.hooves the four hoof points (far fore, far hind, near fore, near hind).

    ride(height=86, facing=1, **look) -> a rider callable for horse(): a kit figure in the
        'ride' pose (kit.figure keywords: color, hair, hand1/hand2, grip1/grip2, held1/held2,
        face, expression, ...), leaning into the horse's pitch; hands default to the reins.
        ('S', dx, dy) hand targets measure from the shoulder as in kit.figure; a callable
        target f(seat, rein) -> (x, y) may also be given. reins=False leaves the reins off
        (a hand busy with a sword or a cup). extra=f(joints, h) -> SVG is drawn over the
        rider (winged heels, spurs), given the figure's joints and head unit. stirrup: how far
        below the seat the foot rides, in head units (3 by default; less for a big rider on a
        small horse, so that the foot stays on the flank instead of hanging under the belly).
        stirrups=colour draws a stirrup leather down from the saddle and an iron of that colour
        under the foot.
"""

import math

from frame import BLACK, GOLD, BROWN, DARK_GREY, GREY, WHITE
from figures import circle, ellipse, poly, path, line, polyline, stroke_path
import kit

SW = 1.2

# leg segment lengths (fore: upper, forearm, cannon, pastern; hind: thigh, gaskin, cannon, pastern)
FORE = (13.0, 21.0, 15.0, 7.0)
HIND = (18.0, 19.0, 17.0, 7.0)
# the forearm and gaskin full of muscle, the knee and hock a knob wider than the lean cannon below
# them, the fetlock a second knob: joints that read, not a rubber tube
FORE_W = (18.0, 15.0, 11.5, 9.4, 5.8, 7.8, 5.4)     # top, elbow, forearm, knee, cannon, fetlock, pastern
HIND_W = (26.0, 17.0, 12.5, 9.6, 6.0, 7.8, 5.4)    # top, stifle, gaskin, hock, cannon, fetlock, pastern

# absolute angles of each segment in degrees, 0 = straight down, positive = lower end forward.
# Each leg: (angles, planted)
GAITS = {
    # (the knees a touch forward of the forearm, the hocks well bent and the pasterns sloped, so that
    # the weight sinks into the fetlocks: straight tubes read as stilts)
    'stand': dict(pitch=0, neck=0,
                  far_fore=((-8, 5, -3, 32), True), far_hind=((26, -34, 5, 32), True),
                  near_fore=((-8, 3, -4, 32), True), near_hind=((22, -38, 1, 32), True)),
    'walk': dict(pitch=0, neck=6,
                 far_fore=((-10, -4, -8, 30), True), far_hind=((34, -12, 12, 26), True),
                 near_fore=((8, 42, -18, -38), False), near_hind=((12, -40, -4, 28), True)),
    # a slow walk on a loose rein: the near fore just leaving the ground behind, its hoof tipped
    # up, the near hind stepping under; all but one hoof down, the neck long and low
    'amble': dict(pitch=0, neck=8,
                  far_fore=((2, 8, 0, 30), True), far_hind=((28, -30, 6, 30), True),
                  near_fore=((-4, -8, -26, -50), False), near_hind=((4, -28, 14, 30), True)),
    # a gallop's gathered moment, not a rocking horse's spread: the near fore planted, the far
    # fore reaching out ahead, the hind legs swinging forward under the body, one folded
    'gallop': dict(pitch=-4, neck=20,
                   far_fore=((34, 62, 46, 24), False), far_hind=((40, -30, 30, 10), False),
                   near_fore=((10, 6, 14, 30), True), near_hind=((30, -40, -10, -30), False)),
    'leap': dict(pitch=-24, neck=30,
                 far_fore=((76, 130, 26, -24), False), far_hind=((-6, -62, -44, -64), False),
                 near_fore=((60, 112, 46, 10), False), near_hind=((14, -32, -16, -30), True)),
    # a flat-out charge, the extended gallop: the near fore stretched far out ahead, about to
    # strike, the far fore folded under the chest, the near hind planted far out behind and
    # driving off, the far hind swinging forward under the belly, the head carried forward on a
    # stretched neck
    'charge': dict(pitch=-4, neck=16, nod=-20,
                   far_fore=((20, 78, -40, -62), False), far_hind=((44, -6, 22, 40), False),
                   near_fore=((44, 72, 62, 40), False), near_hind=((-10, -54, -40, -24), True)),
    # up on the hind legs, the body at about 38 degrees: the hind legs well under it, hocks bent,
    # the horse sitting on its haunches; the forelegs raised and folded at the knee before the
    # chest; the neck arched up with the head high, the chin drawn in; the rider over the withers
    # (the head a size larger again: foreshortened up there it read small; the rider sat further back, so that
    # his body stands clear of the crest instead of merging into it)
    'rear': dict(pitch=-38, neck=10, nod=30, seat_dx=-13, head_k=1.36,
                 far_fore=((58, 122, 24, -10), False), far_hind=((56, -30, 22, 34), True),
                 near_fore=((44, 104, 8, -24), False), near_hind=((46, -40, 16, 30), True)),
}


class Horse:
    def __init__(self, svg, seat, pitch, rein, hooves):
        self.svg, self.seat, self.pitch, self.rein, self.hooves = svg, seat, pitch, rein, hooves

    def __str__(self):
        return self.svg


def _rot(p, deg, about):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * c - y * s, about[1] + x * s + y * c)


def _chain(top, angles, lengths):
    pts = [top]
    for a, ln in zip(angles, lengths):
        r = math.radians(a)
        pts.append((pts[-1][0] + ln * math.sin(r), pts[-1][1] + ln * math.cos(r)))
    return pts


# The neck is drawn long and then drawn in along its axis, root to poll, by NECK_IN of its
# length: the head moves down and back with the poll, the mane and throat by their share of
# the way, so that the crest is about as long as the head and the withers stand over the forelegs.
NECK_ROOT, NECK_POLL, NECK_IN = (28.0, -73.0), (50.0, -113.0), .16


def _along(p):
    """How far p lies up the neck, 0 at the root to 1 at the poll and beyond (the head)."""
    ax, ay = NECK_POLL[0] - NECK_ROOT[0], NECK_POLL[1] - NECK_ROOT[1]
    t = ((p[0] - NECK_ROOT[0]) * ax + (p[1] - NECK_ROOT[1]) * ay) / (ax * ax + ay * ay)
    return min(1.0, max(0.0, t))


def _short(p):
    t = _along(p)
    return (p[0] - NECK_IN * t * (NECK_POLL[0] - NECK_ROOT[0]), p[1] - NECK_IN * t * (NECK_POLL[1] - NECK_ROOT[1]))


# The head is drawn a size larger than it was first laid out (about its point of setting-on at
# the throat), so that it is as long as the neck and does not look a foal's on a grown body.
HEAD_K, HEAD_AT = 1.16, (50.0, -104.0)
HEAD_POLL, HEAD_TIP = (49.0, -112.0), (76.0, -76.0)
HEAD_OUTLINE = ((-.02, 3.0), (.1, 6.0), (.3, 6.6), (.55, 5.6), (.8, 5.0), (.93, 5.4), (1.0, 3.6), (1.03, .5),
                (1.0, -2.6), (.95, -4.4), (.88, -5.0), (.8, -4.4), (.66, -5.0), (.52, -8.0), (.4, -11.5),
                (.26, -13.5), (.13, -12.6), (.04, -8.5), (-.02, -3.0))


def _head_big(p, k=HEAD_K):
    return (HEAD_AT[0] + (p[0] - HEAD_AT[0]) * k, HEAD_AT[1] + (p[1] - HEAD_AT[1]) * k)


def horse(x, ground, gait='stand', facing=1, s=1.0, coat=WHITE, mane=GREY, far=None,
          hooves=DARK_GREY, outline=BLACK, saddle=None, trim=GOLD, bridle=BROWN, rider=None,
          head_up=0.0, nod=0.0):
    """A horse; see the module notes."""
    g = GAITS[gait]
    f = facing
    far = far or kit.shade(coat)
    if far == coat:
        far = DARK_GREY
    o = outline
    pitch = g['pitch']
    hip = (-32.0, -60.0)                     # the body tilts about the hind quarters
    neck_pivot = (30.0, -70.0)
    neck_turn = g['neck'] - head_up
    nod = nod + g.get('nod', 0)

    def B(p):                                 # body point, after the pitch
        return _rot(p, pitch, hip)

    def N(p, k=None):                         # neck and head point
        if nod:
            p = _rot(p, nod * (_along(p) ** 2 if k is None else k), NECK_POLL)
        return B(_rot(_short(p), neck_turn, neck_pivot))

    def NH(p):                                # head point: the head bends at the poll as one piece
        return N(_head_big(p, g.get('head_k', HEAD_K)), 1.0)

    # the barrel: withers, a dip of the back, the rounded croup and buttock, a deep girth and
    # belly, the chest rounding out in front of the forelegs
    barrel = [B(p) for p in ((18, -85), (2, -80), (-18, -81), (-34, -85), (-46, -80), (-52, -68), (-49, -54),
                             (-38, -46), (-18, -43), (2, -40), (22, -41), (36, -46), (46, -56), (47, -67),
                             (40, -78))]
    # the neck: an arched crest from the withers to the poll, the throat running down to the chest
    neck = [N(p) for p in ((10, -84), (24, -96), (36, -106), (46, -113), (54, -110), (59, -98), (55, -86),
                           (50, -74), (46, -62), (30, -58))]
    # locks of mane falling down the near side of the neck from the crest
    # (one mass from the crest, its lower edge waving into four locks that point back and down)
    locks = [N(p) for p in ((47, -116), (44, -106), (41.5, -96), (38, -101), (34, -89), (30, -95), (26, -82),
                            (22, -89), (17, -76), (13, -82), (8, -84))]
    # the head, laid out along its axis from the poll to the tip of the muzzle (t 0..1) with an
    # offset across it (w: + towards the face line, - towards the jaw): a broad round cheek and
    # jowl behind, the straight face tapering to a narrow nose, the soft muzzle swelling a little
    # at the end with the chin under it; so a horse's head, not a shield
    def HP(t, w):
        ax, ay = HEAD_TIP[0] - HEAD_POLL[0], HEAD_TIP[1] - HEAD_POLL[1]
        ln = math.hypot(ax, ay)
        ux, uy = ax / ln, ay / ln
        return (HEAD_POLL[0] + ux * t * ln + uy * w, HEAD_POLL[1] + uy * t * ln - ux * w)
    head = [NH(HP(t, w)) for t, w in HEAD_OUTLINE]
    ear = [NH(p) for p in ((48, -112), (47, -124), (53, -114))]
    far_ear = [NH(p) for p in ((45, -111), (41, -121), (49, -113))]
    forelock = [NH(HP(t, w)) for t, w in ((-.02, 1.5), (.06, 5.5), (.2, 6.0), (.12, 2.0))]
    eye = NH(HP(.27, 1.6))
    nostril = NH(HP(.9, 2.2))
    mouth = (NH(HP(1.0, -2.6)), NH(HP(.86, -2.4)))
    rein = NH(HP(.88, -2.6))
    # the round of the jaw bone on the cheek
    jowl = [NH(HP(t, w)) for t, w in ((.16, -2.5), (.26, -10.0), (.42, -9.0), (.54, -4.5))]
    tail_root = B((-45, -80))
    if gait in ('gallop', 'leap', 'charge'):
        tail = [tail_root, B((-60, -84)), B((-78, -80)), B((-92, -70)), B((-80, -70)), B((-64, -70)), B((-50, -72))]
    elif gait == 'rear':
        tail = [tail_root, B((-58, -74)), B((-64, -52)), B((-62, -30)), B((-56, -40)), B((-52, -58)), B((-47, -70))]
    else:
        tail = [tail_root, B((-54, -76)), B((-58, -56)), B((-58, -32)), B((-52, -36)), B((-50, -58)), B((-46, -70))]
    sdx = g.get('seat_dx', 0.0)            # a rearing horse is sat further back, off the neck
    seat = B((sdx, -80))

    # legs: top points move with the body, the segments keep their absolute angles
    tops = {'far_fore': B((26, -56)), 'near_fore': B((30, -56)),
            'far_hind': B((-34, -62)), 'near_hind': B((-30, -60))}
    chains = {}
    for name in ('far_fore', 'far_hind', 'near_fore', 'near_hind'):
        angles, planted = g[name]
        lengths = FORE if 'fore' in name else HIND
        chains[name] = [_chain(tops[name], angles, lengths), planted]
    planted_y = [c[0][-1][1] for c in chains.values() if c[1]]
    drop = -max(planted_y) - 3.0        # the lowest standing hoof's sole touches the ground
    # every planted leg reaches the ground exactly: its cannon stretches or shortens a little
    for name, c in chains.items():
        pts, planted = c
        if planted:
            gap = -3.0 - (pts[-1][1] + drop)
            pts[3] = (pts[3][0], pts[3][1] + gap)
            pts[4] = (pts[4][0], pts[4][1] + gap)

    def W(p):                                 # local -> card
        return (x + f * p[0] * s, ground + (p[1] + drop) * s)

    def WL(lst):
        return [W(p) for p in lst]

    def leg_shape(name):
        """The leg's outline points and widths: a muscled top, a knobbly knee (or hock) and
        fetlock, a lean cannon between them, and the hoof."""
        pts, planted = chains[name]
        top, j1, j2, j3, end = pts
        mid = lambda a, b, k=.5: (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)
        chain = [top, j1, mid(j1, j2, .45), j2, mid(j2, j3), j3, end]
        widths = FORE_W if 'fore' in name else HIND_W
        # the hoof: a wedge at the end of the pastern, its sole flat on the ground when planted
        ang = math.atan2(end[0] - j3[0], end[1] - j3[1]) if not planted else 0.0
        ux, uy = math.sin(ang), math.cos(ang)
        nx, ny = uy, -ux
        hoof = [(end[0] + nx * 3.4 - ux * 1.5, end[1] + ny * 3.4 - uy * 1.5),
                (end[0] - nx * 3.0 - ux * 1.5, end[1] - ny * 3.0 - uy * 1.5),
                (end[0] - nx * 3.8 + ux * 3.0, end[1] - ny * 3.8 + uy * 3.0),
                (end[0] + nx * 5.4 + ux * 3.0, end[1] + ny * 5.4 + uy * 3.0)]
        return WL(chain), [w * s for w in widths], WL(hoof)

    def leg(name, fill):
        chain, widths, hoof = leg_shape(name)
        return kit.taper(chain, widths, fill, o) + poly(hoof, hooves, o, 1)

    def rim(d):
        return path(d, o, o, 2 * SW)

    out = [leg('far_hind', far), leg('far_fore', far)]
    out.append(path(kit.smooth(WL(tail)), mane, o, SW))
    for k in (2, 3):
        out.append(stroke_path(kit.smooth(WL([tail[0], tail[1], tail[k]]), closed=False), kit.shade(mane), .8))
    seat_w = W(seat)
    rein_w = W(rein)
    back_r = front_r = ""
    if rider:
        back_r, front_r = rider(seat_w[0], seat_w[1] * 1.0, pitch * f, rein_w)
    out.append(back_r)
    # the body, the neck and the near legs are one outline: all the rims first, then all the fills,
    # so that no seam shows where a leg or the neck grows out of the barrel
    body_d, neck_d = kit.smooth(WL(barrel)), kit.smooth(WL(neck))
    near = [leg_shape('near_hind'), leg_shape('near_fore')]
    for chain, widths, hoof in near:
        out.append(kit.taper(chain, [w + 2 * SW for w in widths], o, None))
    out.append(rim(body_d) + rim(neck_d))
    out.append(path(body_d, coat, None) + path(neck_d, coat, None))
    for chain, widths, hoof in near:
        out.append(kit.taper(chain, widths, coat, None) + poly(hoof, hooves, o, 1))
    # the muscles: the round of the haunch and the stifle, the shoulder, the elbow
    sh = kit.shade(coat) if coat != BLACK else GREY
    dark = coat == BLACK
    if dark:
        # a black coat is modelled by its sheen: light catching the croup, the back, the shoulder
        # and the forearm, so that the horse is a body and not a hole in the card
        for pts, wd in ((((-48, -70), (-44, -80), (-32, -85), (-18, -82)), 2.4), ((((34, -76), (38, -66), (36, -56))), 2.0),
                        ((((-4, -79), (10, -82))), 1.6)):
            out.append(stroke_path(kit.smooth(WL([B(p) for p in pts]), closed=False), DARK_GREY, wd * s))
        for name in ('near_fore', 'near_hind'):
            pts = chains[name][0]
            a, b = W(pts[1]), W(pts[2])
            out.append(line(a[0] - f * 1.6 * s, a[1], b[0] - f * 1.2 * s, b[1] - 2 * s, DARK_GREY, 1.6 * s))
    for pts in (((-34, -84), (-24, -72), (-22, -56), (-28, -48)), ((32, -80), (26, -66), (30, -52)),
                ((-46, -60), (-40, -52))):
        out.append(stroke_path(kit.smooth(WL([B(p) for p in pts]), closed=False), sh, .9))
    # the head over the neck, the jaw's round and the throat showing as its outline; the flat of
    # the face lit (a dark coat) or the cheek and the underside of the jaw shaded (a light one),
    # so that the head has a form and is not a flat wedge
    out.append(path(kit.smooth(WL(head)), coat, o, SW))
    if dark:
        out.append(stroke_path(kit.smooth(WL([NH(HP(t, 3.6)) for t in (.25, .5, .78)]), closed=False),
                               DARK_GREY, 2.0 * s))
    else:
        # the shadow under the cheek and along the lower jaw to the chin
        out.append(stroke_path(kit.smooth(WL([NH(HP(t, w)) for t, w in ((.2, -11.0), (.4, -9.5), (.55, -6.2),
                                                                       (.8, -3.4), (.9, -3.6))]),
                                          closed=False), sh, 1.4 * s))
    out.append(stroke_path(kit.smooth(WL(jowl), closed=False), sh if dark else kit.shade(sh), .9))
    out.append(poly(WL(far_ear), kit.shade(coat) if coat != BLACK else DARK_GREY, o, .9))
    # the mane: the crest along the top of the neck, locks falling on the near side, a forelock
    top = [N(p) for p in ((6, -85), (20, -99), (34, -110), (46, -118), (50, -113))]
    strand = kit.shade(mane) if mane != BLACK else DARK_GREY
    if gait in ('charge', 'leap'):
        # at speed the wind lifts the mane off the neck and streams it back in locks over the withers
        crest = [N(p) for p in ((48, -116), (41, -110), (34, -104), (27, -97), (19, -91), (10, -85))]
        under = [N(p) for p in ((44, -104), (34, -96), (24, -88), (12, -80))]
        band = top + list(reversed(under))
        locks_b = []
        for k, (a, b) in enumerate(zip(crest[:-1], crest[1:])):
            tip = (b[0] - 15 - k, b[1] - 7 + 1.5 * k)
            locks_b.append(path(kit.smooth(WL([a, ((a[0] + tip[0]) / 2, (a[1] + tip[1]) / 2 - 2), tip,
                                                 ((b[0] + tip[0]) / 2, (b[1] + tip[1]) / 2 + 1), b])), mane, o, 1))
        out.append("".join(reversed(locks_b)))
        out.append(path(kit.smooth(WL(band)), mane, None))
        for a, b in zip(crest[1:4], crest[2:5]):
            p, q = W(a), W((b[0] - 9, b[1] - 4))
            out.append(line(p[0], p[1], q[0], q[1], strand, .8))
    else:
        out.append(path(kit.smooth(WL(top + locks)), mane, o, 1))
        for a, b in (((44, -110), (36, -96)), ((36, -106), (27, -87)), ((28, -99), (18, -80))):
            p, q = W(N(a)), W(N(b))
            out.append(line(p[0], p[1], q[0], q[1], strand, .8))
    out.append(poly(WL(ear), coat, o, 1))
    out.append(poly(WL(forelock), mane, o, .8))
    ex, ey = W(eye)
    out.append(ellipse(ex, ey, 1.7 * s, 1.4 * s, BLACK if coat != BLACK else WHITE, None))
    if coat != BLACK:
        out.append(circle(ex + f * .4 * s, ey - .4 * s, .5 * s, WHITE, None))
    nx_, ny_ = W(nostril)
    out.append(ellipse(nx_, ny_, 1.5 * s, 1.1 * s, kit.shade(coat) if coat != BLACK else DARK_GREY, None))
    m0, m1 = W(mouth[0]), W(mouth[1])
    out.append(line(m0[0], m0[1], m1[0], m1[1], kit.shade(coat) if coat != BLACK else DARK_GREY, .9))
    # bridle: cheek strap from behind the ear to the bit, noseband, brow band (black on a coat
    # of the bridle's own brown)
    if bridle == coat:
        bridle = BLACK
    if bridle:
        # thin straps: the cheek piece, the noseband round the face, the brow band under the ears
        for a, b in (((.06, -4.0), (.82, -2.6)), ((.7, 5.4), (.7, -4.8)), ((.06, 5.6), (.06, -4.0))):
            p, q = W(NH(HP(*a))), W(NH(HP(*b)))
            out.append(line(p[0], p[1], q[0], q[1], bridle, .8))
    if saddle:
        cloth = [B((p[0] + sdx, p[1])) for p in ((-12, -79), (14, -79), (16, -56), (-14, -56))]
        out.append(poly(WL(cloth), saddle, o, SW))
        a, b = W(B((-13 + sdx, -60))), W(B((15 + sdx, -60)))
        out.append(line(a[0], a[1], b[0], b[1], trim, 2.0))
        out.append(path(kit.smooth(WL([B((p[0] + sdx, p[1])) for p in ((-10, -80), (-6, -84), (8, -78), (12, -83), (13, -76), (-10, -76))])),
                        BROWN, o, 1))
    out.append(front_r)
    hooves_at = [W(chains[n][0][-1]) for n in ('far_fore', 'far_hind', 'near_fore', 'near_hind')]
    return Horse("".join(out), seat_w, pitch * f, rein_w, hooves_at)


def ride(height=86, facing=1, **look):
    """A rider for horse(): a kit figure sitting the saddle; see the module notes."""
    def draw(sx, sy, pitch, rein):
        h = kit.unit(height, look.get('build', 'man'))
        # the rider leans a little with the horse's pitch, but sits up over a rearing horse
        # rather than lying along its neck
        lean = look.get('lean', 0.0) - pitch * facing * .25
        args = {k: v for k, v in look.items() if k not in ('lean', 'reins', 'extra', 'stirrup', 'stirrups')}
        for k in ('hand1', 'hand2'):
            v = args.get(k)
            if callable(v):
                args[k] = v((sx, sy), rein)
            elif v is None:
                args[k] = (rein[0] - facing * (9 if k == 'hand2' else 12), rein[1] + 4)
        # the thighs lie along the horse's side, the lower legs hang down it
        # (a small child's legs are short: its knee bends over the flank too)
        drop = look.get('stirrup', 2.0 if look.get('build') == 'child' else 3.0)
        foot = (sx + facing * .2 * h, sy + drop * h)
        fig = kit.figure(sx, sy, height, 'ride', 'side', facing, seat=sy + 1.0, lean=lean,
                         foot1=foot, foot2=foot, **args)
        reins = ""
        if look.get('reins', True) is not False:
            w = fig.j['hand2']
            reins = polyline([rein, ((rein[0] + w[0]) / 2, max(rein[1], w[1]) + 3), w], BLACK, .9)
        extra = look['extra'](fig.j, fig.h) if look.get('extra') else ""
        irons = leather = ""
        if look.get('stirrups'):
            # the stirrup leather from the saddle down behind the leg, the iron under the ball of
            # the foot: the rider's weight goes down into the horse instead of his leg lying on it
            a = fig.j['an2']
            top = (sx + facing * .15 * h, sy + .5 * h)
            foot = (a[0] + facing * .3 * h, a[1] + .3 * h)
            leather = (line(top[0], top[1], foot[0], foot[1] - .1 * h, BLACK, 1.6)
                       + line(top[0], top[1], foot[0], foot[1] - .1 * h, BROWN, .8))
            irons = poly([(foot[0] - .28 * h, foot[1] - .05 * h), (foot[0] + .28 * h, foot[1] - .05 * h),
                          (foot[0] + .2 * h, foot[1] + .18 * h), (foot[0] - .2 * h, foot[1] + .18 * h)],
                         look['stirrups'], BLACK, .8)
        return fig.back, reins + leather + fig.front + irons + extra
    return draw
