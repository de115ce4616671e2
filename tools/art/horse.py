# SPDX-License-Identifier: GPL-3.0-or-later
"""One horse for every card that needs one: standing, walking, galloping or rearing.

All functions return SVG fragment strings in card pixels (y grows downwards), like figures.py.

    horse(x, ground, gait='stand', facing=1, s=1.0, coat=WHITE, mane=GREY, far=None,
          hooves=DARK_GREY, outline=BLACK, saddle=None, trim=GOLD, bridle=BROWN,
          rider=None, head_up=0.0) -> Horse
        x: the middle of the barrel; ground: the line its standing hooves touch (a gallop keeps
        one hind hoof on it, a rear both hind hooves). The body is about 90 * s long from chest
        to buttock and 80 * s high at the withers.
        gait: 'stand' (four hooves down), 'walk' (a near fore lifted, slow), 'gallop' (forelegs
            reaching far forward, hind legs driving, neck stretched), 'charge' (flat out, long and
            low, a fore reaching ahead and one folded, one hind driving and one thrown back), 'leap' (racing with the
            forehand thrown up, one hind hoof driving off the ground) or 'rear' (up on the hind
            legs in place, forelegs folded in the air).
        far: colour of the far legs (default: a shade darker than coat).
        saddle: cloth colour under the saddle (None for a bare horse), trim its edge.
        rider: a callable rider(seat_x, seat_y, pitch, rein) -> (back_svg, front_svg) giving
            the parts of the rider behind the horse's body (far leg and arm) and in front of it;
            see ride() for one made with the kit.
        head_up: degrees the head and neck are raised (negative: lowered).
        Horse.svg is the whole horse (with its rider); Horse.seat the saddle point, Horse.pitch
        the body's tilt in degrees (negative: forehand up), Horse.rein the bit's point,
        Horse.hooves the four hoof points (far fore, far hind, near fore, near hind).

    ride(height=86, facing=1, **look) -> a rider callable for horse(): a kit figure in the
        'ride' pose (kit.figure keywords: color, hair, hand1/hand2, grip1/grip2, held1/held2,
        face, expression, ...), leaning into the horse's pitch; hands default to the reins.
        ('S', dx, dy) hand targets measure from the shoulder as in kit.figure; a callable
        target f(seat, rein) -> (x, y) may also be given. reins=False leaves the reins off
        (a hand busy with a sword or a cup). extra=f(joints, h) -> SVG is drawn over the
        rider (winged heels, spurs), given the figure's joints and head unit.
"""

import math

from frame import BLACK, GOLD, BROWN, DARK_GREY, GREY, WHITE
from figures import circle, ellipse, poly, path, line, polyline, stroke_path
import kit

SW = 1.2

# leg segment lengths (fore: upper, forearm, cannon, pastern; hind: thigh, gaskin, cannon, pastern)
FORE = (13.0, 21.0, 15.0, 7.0)
HIND = (18.0, 19.0, 17.0, 7.0)
FORE_W = (12.0, 8.0, 5.2, 4.6, 4.6)
HIND_W = (17.0, 10.0, 6.0, 4.6, 4.6)

# absolute angles of each segment in degrees, 0 = straight down, positive = lower end forward.
# Each leg: (angles, planted)
GAITS = {
    'stand': dict(pitch=0, neck=0,
                  far_fore=((-6, 0, 1, 22), True), far_hind=((22, -28, 6, 22), True),
                  near_fore=((-6, -2, 0, 22), True), near_hind=((18, -34, 2, 22), True)),
    'walk': dict(pitch=0, neck=6,
                 far_fore=((-10, -10, -6, 16), True), far_hind=((34, -12, 12, 26), True),
                 near_fore=((8, 42, -18, -38), False), near_hind=((8, -44, -10, 12), True)),
    'gallop': dict(pitch=-6, neck=24,
                   far_fore=((24, 86, 30, -20), False), far_hind=((-12, -72, -42, -70), False),
                   near_fore=((40, 76, 80, 62), False), near_hind=((12, -42, -28, -50), True)),
    'leap': dict(pitch=-24, neck=30,
                 far_fore=((76, 130, 26, -24), False), far_hind=((-6, -62, -44, -64), False),
                 near_fore=((60, 112, 46, 10), False), near_hind=((14, -32, -16, -30), True)),
    # a flat-out charge, stretched long and low: the near fore reaching out ahead, the far fore
    # folded under the chest, the near hind planted under the belly and driving, the far hind
    # thrown out straight behind
    'charge': dict(pitch=-12, neck=22,
                   far_fore=((25, 95, -30, -60), False), far_hind=((-30, -66, -50, -66), False),
                   near_fore=((0, 38, 36, 22), False), near_hind=((22, -26, 8, 32), True)),
    'rear': dict(pitch=-42, neck=-4,
                 far_fore=((80, 128, 20, -30), False), far_hind=((34, -18, 10, 30), True),
                 near_fore=((64, 112, 0, -40), False), near_hind=((26, -26, 2, 26), True)),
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


def horse(x, ground, gait='stand', facing=1, s=1.0, coat=WHITE, mane=GREY, far=None,
          hooves=DARK_GREY, outline=BLACK, saddle=None, trim=GOLD, bridle=BROWN, rider=None,
          head_up=0.0):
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

    def B(p):                                 # body point, after the pitch
        return _rot(p, pitch, hip)

    def N(p):                                 # neck and head point
        return B(_rot(p, neck_turn, neck_pivot))

    barrel = [B(p) for p in ((-42, -74), (-28, -80), (-4, -74), (20, -80), (36, -72), (42, -60), (30, -46),
                             (2, -42), (-24, -45), (-44, -54), (-46, -64))]
    neck = [N(p) for p in ((14, -74), (26, -86), (38, -100), (47, -110), (52, -113), (57, -110), (64, -100),
                           (72, -88), (75, -82), (72, -78), (66, -79), (58, -86), (52, -90), (46, -80),
                           (44, -64), (30, -56))]
    crest = [N(p) for p in ((14, -76), (22, -88), (34, -102), (46, -113), (48, -108), (38, -96), (26, -82))]
    ear = [N(p) for p in ((50, -111), (48, -121), (54, -113))]
    forelock = [N(p) for p in ((50, -112), (58, -110), (56, -104))]
    eye = N((56, -103))
    nostril = N((71, -85))
    mouth = (N((73, -80)), N((67, -80)))
    rein = N((66, -82))
    cheek = N((58, -92))
    tail_root = B((-43, -72))
    if gait in ('gallop', 'leap', 'charge'):
        tail = [tail_root, B((-58, -76)), B((-74, -70)), B((-82, -62)), B((-70, -64)), B((-56, -66)), B((-44, -64))]
    elif gait == 'rear':
        tail = [tail_root, B((-54, -66)), B((-60, -46)), B((-56, -30)), B((-52, -44)), B((-48, -58)), B((-42, -64))]
    else:
        tail = [tail_root, B((-52, -70)), B((-54, -50)), B((-52, -28)), B((-46, -38)), B((-46, -56)), B((-42, -64))]
    seat = B((2, -78))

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

    def leg(name, fill):
        pts, planted = chains[name]
        widths = FORE_W if 'fore' in name else HIND_W
        out = kit.taper(WL(pts), [w * s for w in widths], fill, o)
        # the hoof: a wedge at the end of the pastern, its sole square to the cannon
        fet, end = pts[3], pts[4]
        ang = math.atan2(end[0] - pts[2][0], end[1] - pts[2][1]) if not planted else 0.0
        ux, uy = math.sin(ang), math.cos(ang)
        nx, ny = uy, -ux
        hw = 3.6
        hoof = [(end[0] + nx * hw * .8 - ux * 1.5, end[1] + ny * hw * .8 - uy * 1.5),
                (end[0] - nx * hw * .7 - ux * 1.5, end[1] - ny * hw * .7 - uy * 1.5),
                (end[0] - nx * hw * .9 + ux * 3.2, end[1] - ny * hw * .9 + uy * 3.2),
                (end[0] + nx * hw * 1.3 + ux * 3.2, end[1] + ny * hw * 1.3 + uy * 3.2)]
        out += poly(WL(hoof), hooves, o, 1)
        return out

    out = [leg('far_hind', far), leg('far_fore', far)]
    out.append(path(kit.smooth(WL(tail)), mane, o, SW))
    out.append(stroke_path(kit.smooth(WL(tail[:4]), closed=False), kit.shade(mane), .8))
    seat_w = W(seat)
    rein_w = W(rein)
    back_r = front_r = ""
    if rider:
        back_r, front_r = rider(seat_w[0], seat_w[1] * 1.0, pitch * f, rein_w)
    out.append(back_r)
    out.append(path(kit.smooth(WL(barrel)), coat, o, SW))
    # shoulder and haunch lines give the body its muscles
    out.append(stroke_path(kit.smooth(WL([B((30, -74)), B((24, -62)), B((28, -50))]), closed=False), kit.shade(coat), .9))
    out.append(stroke_path(kit.smooth(WL([B((-26, -76)), B((-18, -62)), B((-26, -48))]), closed=False), kit.shade(coat), .9))
    out.append(path(kit.smooth(WL(neck)), coat, o, SW))
    out.append(poly(WL(ear), coat, o, 1))
    out.append(path(kit.smooth(WL(crest)), mane, o, 1))
    out.append(poly(WL(forelock), mane, o, .8))
    ex, ey = W(eye)
    out.append(ellipse(ex, ey, 1.6 * s, 1.3 * s, BLACK if coat != BLACK else WHITE, None))
    if coat != BLACK:
        out.append(circle(ex + f * .4 * s, ey - .4 * s, .5 * s, WHITE, None))
    nx_, ny_ = W(nostril)
    out.append(ellipse(nx_, ny_, 1.2 * s, .9 * s, kit.shade(coat) if coat != BLACK else DARK_GREY, None))
    m0, m1 = W(mouth[0]), W(mouth[1])
    out.append(line(m0[0], m0[1], m1[0], m1[1], kit.shade(coat) if coat != BLACK else DARK_GREY, .9))
    # bridle: noseband, cheek strap, brow band
    if bridle:
        for a, b in (((53, -107), (62, -88)), ((62, -88), (70, -93))):
            p, q = W(N(a)), W(N(b))
            out.append(line(p[0], p[1], q[0], q[1], bridle, 1.2))
    out.append(leg('near_hind', coat))
    out.append(leg('near_fore', coat))
    if saddle:
        cloth = [B(p) for p in ((-12, -79), (14, -79), (16, -56), (-14, -56))]
        out.append(poly(WL(cloth), saddle, o, SW))
        a, b = W(B((-13, -60))), W(B((15, -60)))
        out.append(line(a[0], a[1], b[0], b[1], trim, 2.0))
        out.append(path(kit.smooth(WL([B((-10, -80)), B((-6, -84)), B((8, -78)), B((12, -83)), B((13, -76)), B((-10, -76))])),
                        BROWN, o, 1))
    out.append(front_r)
    hooves_at = [W(chains[n][0][-1]) for n in ('far_fore', 'far_hind', 'near_fore', 'near_hind')]
    return Horse("".join(out), seat_w, pitch * f, rein_w, hooves_at)


def ride(height=86, facing=1, **look):
    """A rider for horse(): a kit figure sitting the saddle; see the module notes."""
    def draw(sx, sy, pitch, rein):
        h = kit.unit(height, look.get('build', 'man'))
        lean = look.get('lean', 0.0) - pitch * facing * .5
        args = {k: v for k, v in look.items() if k not in ('lean', 'reins', 'extra')}
        for k in ('hand1', 'hand2'):
            v = args.get(k)
            if callable(v):
                args[k] = v((sx, sy), rein)
            elif v is None:
                args[k] = (rein[0] - facing * (9 if k == 'hand2' else 12), rein[1] + 4)
        # the thighs lie along the horse's side, the lower legs hang down it
        foot = (sx + facing * .45 * h, sy + 2.45 * h)
        fig = kit.figure(sx, sy, height, 'ride', 'side', facing, seat=sy + 1.0, lean=lean,
                         foot1=foot, foot2=foot, **args)
        reins = ""
        if look.get('reins', True) is not False:
            w = fig.j['hand2']
            reins = polyline([rein, ((rein[0] + w[0]) / 2, max(rein[1], w[1]) + 3), w], BLACK, .9)
        extra = look['extra'](fig.j, fig.h) if look.get('extra') else ""
        return fig.back, reins + fig.front + extra
    return draw
