"""The sixteen court cards (card23 .. card26, card37 .. card40, card51 .. card54, card65 .. card68).

Drawn through minors.py (its court_card hands over to court_card here). Rank reads from the
silhouette before any detail: a King sits face on, knees apart, on a tall square throne; a Queen
sits in profile on a high-backed chair, her gown falling to the ground; a Knight rides, and his
horse stands, walks, gallops or rears as his text says; a Page stands, and each holds his emblem
his own way. Each card also draws the things its full-deck text names (see subjects/courts.txt).
"""

import math

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SKIN, SCENE_X, SCENE_Y, SCENE_W,
                   SCENE_H, card_frame)
from figures import (rect, circle, ellipse, poly, path, line, limb, band_path, polyline,
                     stroke_path, head, head_side, hand, arm, robe, wing, flower, leaf, star, _n)
import emblems
import minors

X0, X1 = SCENE_X, SCENE_X + SCENE_W
Y0, Y1 = SCENE_Y, SCENE_Y + SCENE_H
CX = minors.CX
GROUND = minors.GROUND          # 250: where figures stand


def P(points):
    return [(float(x), float(y)) for x, y in points]


def tf(body, dx=0.0, dy=0.0, rot=0.0, about=(0.0, 0.0), sx=1.0):
    """Moves body by (dx, dy) after turning it by rot degrees about `about` (and mirroring when
    sx is -1, about the vertical line through `about`)."""
    ax, ay = about
    t = f"translate({_n(dx)} {_n(dy)})"
    if rot:
        t += f" rotate({_n(rot)} {_n(ax)} {_n(ay)})"
    if sx != 1.0:
        t += f" translate({_n(ax)} 0) scale({_n(sx)} 1) translate({_n(-ax)} 0)"
    return f'<g transform="{t}">{body}</g>'


# ---------------------------------------------------------------------------------------------
# Small things the texts name
# ---------------------------------------------------------------------------------------------

def lion_head(cx, cy, r, coat=GOLD, mane=BROWN):
    """A lion's face seen from the front, mane round it."""
    mp = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        k = 1.0 if i % 2 == 0 else 0.78
        mp.append((cx + r * 1.45 * k * math.cos(a), cy + r * 1.45 * k * math.sin(a)))
    return (poly(mp, mane, BLACK, 1) + circle(cx, cy, r, coat, BLACK, 1)
            + ellipse(cx, cy + r * .45, r * .5, r * .35, YELLOW, BLACK, .7)
            + rect(cx - r * .45, cy - r * .3, 1.6, 1.6, BLACK, None)
            + rect(cx + r * .45 - 1.6, cy - r * .3, 1.6, 1.6, BLACK, None)
            + poly([(cx - r * .2, cy + r * .15), (cx + r * .2, cy + r * .15), (cx, cy + r * .38)], BLACK, None))


def salamander(cx, cy, s=1.0, fill=RED, rot=0):
    """A small lizard seen from above, head to the right, tail curling."""
    body = (band_path(f"M{_n(-10 * s)},0 Q{_n(-16 * s)},{_n(-6 * s)} {_n(-20 * s)},{_n(2 * s)}", 1.8 * s, fill)
            + limb([(-5 * s, 0), (-8 * s, -5 * s)], 1.6 * s, fill) + limb([(-5 * s, 0), (-8 * s, 5 * s)], 1.6 * s, fill)
            + limb([(4 * s, 0), (7 * s, -5 * s)], 1.6 * s, fill) + limb([(4 * s, 0), (7 * s, 5 * s)], 1.6 * s, fill)
            + ellipse(0, 0, 9 * s, 2.8 * s, fill, BLACK, .8)
            + ellipse(10 * s, 0, 3.2 * s, 2.6 * s, fill, BLACK, .8))
    return f'<g transform="translate({_n(cx)} {_n(cy)}) rotate({_n(rot)})">{body}</g>'


def butterfly(cx, cy, s=1.0, fill=WHITE, body=BLACK):
    return (ellipse(cx - 4 * s, cy - 2 * s, 4 * s, 3.2 * s, fill, BLACK, .8, -20)
            + ellipse(cx + 4 * s, cy - 2 * s, 4 * s, 3.2 * s, fill, BLACK, .8, 20)
            + ellipse(cx - 3 * s, cy + 2.5 * s, 2.6 * s, 2.2 * s, fill, BLACK, .8)
            + ellipse(cx + 3 * s, cy + 2.5 * s, 2.6 * s, 2.2 * s, fill, BLACK, .8)
            + line(cx, cy - 4 * s, cx, cy + 4.5 * s, body, 1.4))


def crescent(cx, cy, r, fill=WHITE, facing=1):
    f = facing
    return path(f"M{_n(cx)},{_n(cy - r)} A{_n(r)},{_n(r)} 0 1 {1 if f > 0 else 0} {_n(cx)},{_n(cy + r)} "
                f"A{_n(r * .7)},{_n(r)} 0 1 {0 if f > 0 else 1} {_n(cx)},{_n(cy - r)} Z", fill, BLACK, .8)


def bull_head(cx, cy, r, fill=BROWN):
    return (path(f"M{_n(cx - r * .6)},{_n(cy - r * .5)} Q{_n(cx - r * 1.6)},{_n(cy - r * .6)} "
                 f"{_n(cx - r * 1.4)},{_n(cy - r * 1.5)} Q{_n(cx - r * 1.1)},{_n(cy - r * .9)} "
                 f"{_n(cx - r * .4)},{_n(cy - r * .85)} Z", WHITE, BLACK, .8)
            + path(f"M{_n(cx + r * .6)},{_n(cy - r * .5)} Q{_n(cx + r * 1.6)},{_n(cy - r * .6)} "
                   f"{_n(cx + r * 1.4)},{_n(cy - r * 1.5)} Q{_n(cx + r * 1.1)},{_n(cy - r * .9)} "
                   f"{_n(cx + r * .4)},{_n(cy - r * .85)} Z", WHITE, BLACK, .8)
            + poly([(cx - r * .75, cy - r * .9), (cx + r * .75, cy - r * .9), (cx + r * .5, cy + r * .6),
                    (cx - r * .5, cy + r * .6)], fill, BLACK, .9)
            + ellipse(cx, cy + r * .65, r * .55, r * .38, GOLD, BLACK, .8)
            + rect(cx - r * .42, cy - r * .45, 1.5, 1.5, BLACK, None)
            + rect(cx + r * .42 - 1.5, cy - r * .45, 1.5, 1.5, BLACK, None))


def fish(cx, cy, s=1.0, facing=1, fill=LIGHT_BLUE, rot=0):
    f = facing
    body = (poly([(-8 * s * f, 0), (-13 * s * f, -4.5 * s), (-13 * s * f, 4.5 * s)], fill, BLACK, .8)
            + ellipse(0, 0, 9 * s, 4.2 * s, fill, BLACK, .9)
            + circle(4.8 * s * f, -1 * s, 1.0, BLACK, None))
    return f'<g transform="translate({_n(cx)} {_n(cy)}) rotate({_n(rot)})">{body}</g>'


def ship(cx, base, s=1.0, sail=WHITE):
    return (poly([(cx - 14 * s, base - 6 * s), (cx + 14 * s, base - 6 * s), (cx + 9 * s, base),
                  (cx - 9 * s, base)], BROWN, BLACK, .9)
            + line(cx, base - 6 * s, cx, base - 30 * s, BLACK, 1.2)
            + poly([(cx + 1, base - 29 * s), (cx + 12 * s, base - 10 * s), (cx + 1, base - 9 * s)], sail, BLACK, .8)
            + poly([(cx - 1, base - 26 * s), (cx - 9 * s, base - 10 * s), (cx - 1, base - 9 * s)], sail, BLACK, .8)
            + poly([(cx, base - 30 * s), (cx + 6 * s, base - 28 * s), (cx, base - 26 * s)], RED, None))


def bird(cx, cy, s=1.0, color=BLACK):
    return stroke_path(f"M{_n(cx - 6 * s)},{_n(cy - 2 * s)} Q{_n(cx - 3 * s)},{_n(cy - 4 * s)} {_n(cx)},{_n(cy)} "
                       f"Q{_n(cx + 3 * s)},{_n(cy - 4 * s)} {_n(cx + 6 * s)},{_n(cy - 2 * s)}", color, 1.4)


def sunflower(cx, cy, r):
    out = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        out.append(ellipse(cx + r * 1.05 * math.cos(a), cy + r * 1.05 * math.sin(a), r * .55, r * .25,
                           YELLOW, BLACK, .7, math.degrees(a)))
    out.append(circle(cx, cy, r * .62, BROWN, BLACK, .9))
    out.append(circle(cx, cy, r * .25, BLACK, None))
    return "".join(out)


def black_cat(cx, base, s=1.0, facing=1):
    """A black cat sitting up, seen from the side, looking out at the viewer."""
    f = facing

    def T(u, v):
        return cx + f * u * s, base + v * s
    out = [band_path("M%s,%s Q%s,%s %s,%s" % tuple(_n(v) for v in (*T(-8, -2), *T(-18, -2), *T(-16, -14))),
                     2.6 * s, BLACK, DARK_GREY),
           path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(_n(v) for v in (
               *T(-9, 0), *T(-11, -16), *T(-2, -22), *T(4, -20), *T(6, -6), *T(6, 0))), BLACK, DARK_GREY, 1),
           circle(*T(1, -24), 5.5 * s, BLACK, DARK_GREY, 1),
           poly([T(-4, -27), T(-4, -33), T(0, -29)], BLACK, DARK_GREY, .8),
           poly([T(2, -29), T(6, -33), T(6, -27)], BLACK, DARK_GREY, .8),
           rect(T(-1.8, -25)[0] - .8, T(0, -25)[1] - .8, 1.8, 1.8, YELLOW, None),
           rect(T(2.8, -25)[0] - .8, T(0, -25)[1] - .8, 1.8, 1.8, YELLOW, None),
           line(*T(-4, -1), *T(-4, -8), DARK_GREY, .8), line(*T(3, -1), *T(3, -8), DARK_GREY, .8)]
    return "".join(out)


def rabbit(cx, base, s=1.0, facing=1, fill=WHITE):
    f = facing

    def T(u, v):
        return cx + f * u * s, base + v * s
    return (ellipse(*T(0, -6), 9 * s, 6 * s, fill, BLACK, 1)
            + circle(*T(-9, -7), 2.4 * s, WHITE, BLACK, .8)
            + ellipse(*T(8, -12), 4.5 * s, 4 * s, fill, BLACK, 1)
            + ellipse(*T(6, -21), 1.8 * s, 6 * s, fill, BLACK, .8, f * -12)
            + ellipse(*T(10, -21), 1.8 * s, 6 * s, fill, BLACK, .8, f * 12)
            + circle(*T(10, -13), .9, BLACK, None)
            + ellipse(*T(4, -1), 4 * s, 1.6 * s, fill, BLACK, .8))


def rose(cx, cy, r, fill=RED):
    return circle(cx, cy, r, fill, BLACK, .8) + circle(cx, cy, r * .45, None, BLACK, .7)


def grapes(cx, cy, s=1.0, fill=LIGHT_BLUE):
    out = [leaf(cx, cy - 3 * s, 4 * s, -60, GREEN)]
    for u, v in ((-2, 0), (2, 0), (-4, 3), (0, 3), (4, 3), (-2, 6), (2, 6), (0, 9)):
        out.append(circle(cx + u * s, cy + v * s, 1.9 * s, fill, BLACK, .6))
    return "".join(out)


def pyramid(cx, base, hw, h):
    return (poly([(cx - hw, base), (cx, base - h), (cx + hw, base)], GOLD, BLACK, 1)
            + poly([(cx, base - h), (cx + hw, base), (cx + hw * .3, base)], BROWN, BLACK, 1))


def castle(x, base, w, h, fill=GREY):
    tw = w * .28
    out = [rect(x, base - h * .6, w, h * .6, fill)]
    for tx in (x - 2, x + w - tw + 2):
        out.append(rect(tx, base - h, tw, h, fill))
        for i in range(3):
            out.append(rect(tx + i * tw / 2.5, base - h - 3, tw / 5, 3, fill, BLACK, .8))
        out.append(poly([(tx - 1, base - h - 3), (tx + tw / 2, base - h - 12), (tx + tw + 1, base - h - 3)], RED, BLACK, .9))
    out.append(path(f"M{_n(x + w / 2 - 4)},{_n(base)} L{_n(x + w / 2 - 4)},{_n(base - 7)} "
                    f"Q{_n(x + w / 2)},{_n(base - 11)} {_n(x + w / 2 + 4)},{_n(base - 7)} L{_n(x + w / 2 + 4)},{_n(base)} Z",
                    BLACK, None))
    return "".join(out)


def wind_tree(x, ground, h, bend=1):
    """A tree bent hard by the wind, its crown streaming away to the side `bend` points to."""
    b = bend
    return (band_path(f"M{_n(x)},{_n(ground)} Q{_n(x)},{_n(ground - h * .5)} {_n(x + b * h * .35)},{_n(ground - h * .85)}",
                      3, BROWN)
            + path(f"M{_n(x + b * h * .1)},{_n(ground - h * .7)} Q{_n(x + b * h * .2)},{_n(ground - h * 1.1)} "
                   f"{_n(x + b * h * .75)},{_n(ground - h * 1.0)} Q{_n(x + b * h * .55)},{_n(ground - h * .85)} "
                   f"{_n(x + b * h * .8)},{_n(ground - h * .75)} Q{_n(x + b * h * .45)},{_n(ground - h * .65)} "
                   f"{_n(x + b * h * .1)},{_n(ground - h * .7)} Z", GREEN, BLACK, 1)
            + line(x + b * h * .85, ground - h * .95, x + b * h * 1.0, ground - h * .97, LIGHT_GREEN, 1.4)
            + line(x + b * h * .9, ground - h * .8, x + b * h * 1.05, ground - h * .8, LIGHT_GREEN, 1.4))


def wind_lines(points):
    return "".join(stroke_path(f"M{_n(x)},{_n(y)} q{_n(w * .5)},{_n(-3)} {_n(w)},0", WHITE, 1.4) for x, y, w in points)


def restless_sea(y, amp=4):
    """Rough water from y down, crests rolling over."""
    out = [rect(X0, y, SCENE_W, Y1 - y, CYAN, None)]
    d = f"M{X0},{y + amp}"
    for i in range(9):
        x = X0 + i * SCENE_W / 9
        d += f" q{_n(SCENE_W / 36)},{_n(-amp * 2)} {_n(SCENE_W / 18)},0 q{_n(SCENE_W / 36)},{_n(amp * 1.5)} {_n(SCENE_W / 18)},0"
    d += f" L{X1},{Y1} L{X0},{Y1} Z"
    out.append(path(d, CYAN, BLACK, 1))
    for row, yy in enumerate((y + 16, y + 30, y + 44)):
        for k in range(6):
            xx = X0 + 6 + k * 28 + (14 if row % 2 else 0)
            out.append(stroke_path(f"M{_n(xx)},{_n(yy)} q5,-6 10,0 q-3,-1 -4,2", LIGHT_CYAN, 1.4))
    return "".join(out)


def ploughed_fields(y):
    out = [path(f"M{X0},{y} L{X1},{y - 8} L{X1},{y + 30} L{X0},{y + 30} Z", BROWN, BLACK, 1)]
    for k in range(1, 6):
        out.append(line(X0, y + k * 5, X1, y - 8 + k * 6.5, GOLD, 1))
    return "".join(out)


# ---------------------------------------------------------------------------------------------
# Figures
# ---------------------------------------------------------------------------------------------

def crown(cx, base_y, w, style):
    return emblems.crown(cx, base_y, w, style)


def king(cx, look, robe_fill, trim, hair, deco, right, left, robe_marks="", panel="", scale=1.0):
    """A king seated face on, knees apart, feet on a footstool, on a tall square throne.
    deco(x, y) draws one carving (crest at the top, two knobs on the arms).
    right / left: what each hand does, drawn after the body (the king's right is the
    viewer's left)."""
    seat, inner = look['seat'], look['seat_inner']
    out = []
    # throne: tall square back with posts, carved crest, arms with carved knobs, seat, footstool
    out.append(rect(cx - 44, 52, 88, 142, seat))
    out.append(rect(cx - 36, 60, 72, 126, inner))
    out.append(rect(cx - 48, 44, 10, 152, seat))
    out.append(rect(cx + 38, 44, 10, 152, seat))
    out.append(poly([(cx - 50, 44), (cx - 43, 32), (cx - 36, 44)], seat))
    out.append(poly([(cx + 36, 44), (cx + 43, 32), (cx + 50, 44)], seat))
    out.append(rect(cx - 56, 150, 14, 46, seat))
    out.append(rect(cx + 42, 150, 14, 46, seat))
    out.append(rect(cx - 52, 190, 104, 12, seat))
    out.append(rect(cx - 52, 202, 8, GROUND - 202, seat))
    out.append(rect(cx + 44, 202, 8, GROUND - 202, seat))
    out.append(rect(cx - 30, GROUND - 12, 60, 12, seat))
    out.append(panel)
    out.append(deco(cx, 34))
    out.append(deco(cx - 49, 152))
    out.append(deco(cx + 49, 152))
    # mantle behind the shoulders
    out.append(path(f"M{cx - 20},{112} Q{cx - 40},{130} {cx - 40},{190} L{cx + 40},{190} Q{cx + 40},{130} {cx + 20},{112} Z", trim))
    # seated robe: knees spread wide, feet apart
    out.append(path(f"M{cx - 20},{114} L{cx + 20},{114} L{cx + 24},{168} L{cx + 34},{176} L{cx + 30},{GROUND - 16} "
                    f"L{cx + 6},{GROUND - 16} L{cx},{190} L{cx - 6},{GROUND - 16} L{cx - 30},{GROUND - 16} "
                    f"L{cx - 34},{176} L{cx - 24},{168} Z", robe_fill))
    out.append(path(f"M{cx - 32},{176} Q{cx},{166} {cx + 32},{176}", None, BLACK, 1))
    out.append(rect(cx - 21, 150, 42, 5, GOLD, BLACK, 1))
    out.append(poly([(cx - 8, 114), (cx, 128), (cx + 8, 114)], trim))
    out.append(robe_marks)
    out.append(ellipse(cx - 18, GROUND - 15, 8, 4, BROWN))
    out.append(ellipse(cx + 18, GROUND - 15, 8, 4, BROWN))
    # head: bearded, crowned
    out.append(rect(cx - 4, 104, 8, 10, SKIN))
    out.append(head(cx, 96, 11, hair, "short", beard=hair))
    out.append(crown(cx, 86, 22, "king"))
    out.append(right)
    out.append(left)
    body = "".join(out)
    if scale != 1.0:
        body = (f'<g transform="translate({_n(cx)} {GROUND}) scale({_n(scale)}) '
                f'translate({_n(-cx)} {-GROUND})">{body}</g>')
    return body


def queen(cx, look, gown, trim, hair, back_deco, arms, back_h=70, facing=1):
    """A queen seated in profile on a high-backed chair, facing right (or left when facing is
    -1), her gown falling from the knee to the ground. back_deco(x, y) tops the chair back.
    arms: the arms and what they hold, in the unmirrored (facing right) drawing."""
    seat = look['seat']
    bx = cx - 44            # chair back
    top = back_h
    out = [rect(bx, top, 12, 196 - top, seat),
           rect(bx - 2, top - 4, 16, 6, seat),
           back_deco(bx + 6, top - 8),
           rect(bx, 180, 56, 14, seat),
           rect(bx + 2, 194, 7, GROUND - 194, seat),
           rect(bx + 46, 194, 7, GROUND - 194, seat),
           # hair falling down her back
           path(f"M{cx - 28},{96} Q{cx - 38},{122} {cx - 36},{150} L{cx - 24},{146} Q{cx - 22},{120} {cx - 16},{100} Z", hair),
           # gown: bodice, lap to the knee, skirt to the ground and a train
           path(f"M{cx - 30},{114} L{cx - 14},{114} Q{cx - 10},{134} {cx - 12},{158} L{cx + 20},{162} "
                f"Q{cx + 28},{164} {cx + 28},{174} L{cx + 38},{GROUND - 2} L{cx - 10},{GROUND - 2} "
                f"L{cx - 6},{196} L{cx - 38},{194} Q{cx - 40},{170} {cx - 34},{150} Z", gown),
           path(f"M{cx + 36},{GROUND - 6} L{cx - 8},{GROUND - 6}", None, trim, 2),
           rect(cx - 33, 140, 21, 4, trim, BLACK, .8),
           ellipse(cx + 40, GROUND - 2, 5, 2.4, BROWN),
           rect(cx - 25, 104, 7, 10, SKIN),
           head_side(cx - 20, 98, 9.5, 1, hair),
           crown(cx - 21, 89, 18, "queen"),
           arms]
    body = "".join(out)
    return body if facing > 0 else tf(body, sx=-1, about=(cx, 0))


def horse(x, ground, gait, coat, mane, cloth, trim, rider, outline=BLACK, lift=0):
    """A horse facing right, its body about 110 long, standing on ground at x.

    gait: 'stand', 'walk', 'gallop' (all four legs stretched, off the ground) or 'rear'
    (on its hind legs, the forehand raised). rider: SVG drawn in the horse's frame, seated at
    (x, ground - 78) and carried along when the horse rears."""
    o = outline
    far = DARK_GREY if coat not in (DARK_GREY, BLACK) else BLACK

    def leg(pts, fill):
        fx, fy = pts[-1]
        return limb(pts, 6.5, fill, o) + rect(fx - 4, fy - 2, 8, 4, BLACK if o == BLACK else DARK_GREY, o, 1)
    legs = {
        'stand': ([(-26, -58), (-28, -30), (-28, -3)], [(22, -58), (22, -30), (22, -3)],
                  [(-20, -58), (-20, -30), (-18, -3)], [(28, -58), (30, -30), (30, -3)]),
        'walk': ([(-26, -58), (-22, -30), (-18, -3)], [(22, -58), (18, -30), (16, -3)],
                 [(-20, -58), (-32, -30), (-38, -4)], [(28, -58), (40, -38), (36, -24)]),
        'gallop': ([(-24, -60), (-44, -50), (-62, -46)], [(20, -60), (40, -50), (54, -38)],
                   [(-18, -60), (-38, -42), (-54, -36)], [(26, -60), (48, -58), (66, -50)]),
        'rear': ([(-24, -58), (-14, -32), (-22, -3)], [(22, -60), (40, -56), (40, -42)],
                 [(-18, -58), (-4, -30), (-10, -3)], [(26, -60), (46, -66), (48, -50)]),
    }[gait]
    far_hind, far_fore, near_hind, near_fore = legs
    stretch = gait == 'gallop'
    neck = ([(16, -74), (40, -96), (48, -108), (53, -104), (66, -86), (64, -80), (54, -82), (34, -62)] if not stretch
            else [(16, -74), (46, -92), (56, -100), (60, -96), (76, -84), (72, -78), (60, -80), (34, -62)])
    mane_p = ([(16, -74), (40, -96), (48, -108), (44, -96), (24, -74)] if not stretch
              else [(16, -74), (46, -92), (56, -100), (44, -86), (30, -76), (20, -82), (24, -74)])
    eye = (52, -96) if not stretch else (60, -92)
    tail = ("M-34,-70 Q-50,-66 -48,-36" if gait in ('stand', 'walk')
            else "M-34,-70 Q-54,-74 -68,-64" if stretch else "M-36,-66 Q-58,-72 -62,-50")
    front = [leg(far_fore, far), stroke_path(tail, o, 6.5), stroke_path(tail, mane, 4.5),
             path(f"M-36,-66 Q-38,-82 -20,-80 L24,-80 Q40,-80 38,-62 Q34,-48 18,-50 L-22,-50 Q-36,-50 -36,-66 Z",
                  coat, o),
             poly(neck, coat, o), poly(mane_p, mane, o, 1),
             rect(eye[0] - 1.2, eye[1] - 1.2, 2.4, 2.4, WHITE if coat == BLACK else BLACK, None),
             path("M-14,-80 L14,-80 L16,-56 L-12,-56 Z", cloth, o),
             line(-12, -60, 15, -60, trim, 2.2),
             rider, leg(near_fore, coat)]
    body = "".join(front)
    if gait == 'rear':
        body = tf(body, rot=-32, about=(-22, -58))
    whole = leg(far_hind, far) + body + leg(near_hind, coat)
    return f'<g transform="translate({_n(x)} {_n(ground - lift)})">{whole}</g>'


def rider(armour, tunic, hair, helmet=True, plume=RED, winged=False, lean=0, arms="", tunic_marks=""):
    """A rider in the horse's frame (saddle at 0, -78), facing right. arms: drawn last."""
    out = [limb([(0, -82), (12, -70), (8, -50)], 9, armour),
           rect(4, -52, 10, 4, BLACK, None),
           path("M-10,-118 L10,-118 L13,-78 L-10,-78 Z", tunic),
           tunic_marks,
           rect(-10, -96, 23, 4, GOLD, BLACK, .8),
           head_side(3, -128, 9, 1, None if helmet else hair)]
    if helmet:
        out.append(path("M-7,-128 Q-8,-142 3,-142 Q13,-142 12,-131 L6,-132 Q1,-132 -1,-127 L-1,-120 L-7,-120 Z",
                        armour))
        if winged:
            out.append(wing(-4, -136, 16, 12, WHITE, -1, GREY))
        else:
            out.append(path("M2,-141 Q-6,-154 -20,-148 Q-10,-146 -4,-138 Z", plume))
    if winged:   # winged heels
        out.append(poly([(6, -52), (0, -58), (-2, -50)], WHITE, BLACK, .8))
    out.append(arms)
    body = "".join(out)
    body = f'<g transform="translate(0 -78) scale(0.88) translate(0 78)">{body}</g>'
    return tf(body, rot=lean, about=(0, -80)) if lean else body


def page_body(cx, tunic, hose, hair, cap=RED, feather=WHITE, marks="", head_turn=0, head_up=0):
    """A young messenger standing face on; head_turn -1 / +1 shows the head in profile looking
    that way (0: face on); head_up lifts the chin."""
    out = [limb([(cx - 7, 180), (cx - 10, GROUND - 6)], 8, hose),
           limb([(cx + 7, 180), (cx + 10, GROUND - 6)], 8, hose),
           ellipse(cx - 13, GROUND - 4, 7, 3.6, BROWN), ellipse(cx + 13, GROUND - 4, 7, 3.6, BROWN),
           path(f"M{cx - 16},{116} L{cx + 16},{116} L{cx + 24},{190} Q{cx},{196} {cx - 24},{190} Z", tunic),
           marks,
           rect(cx - 19, 150, 38, 5, GOLD, BLACK, .9),
           poly([(cx - 8, 116), (cx, 128), (cx + 8, 116)], GOLD),
           rect(cx - 4, 106, 8, 11, SKIN)]
    hy = 98 - head_up
    if head_turn:
        out.append(head_side(cx, hy, 10, head_turn, hair))
    else:
        out.append(head(cx, hy, 10, hair, "short"))
    out.append(path(f"M{cx - 12},{hy - 5} Q{cx - 13},{hy - 17} {cx},{hy - 17} Q{cx + 14},{hy - 17} {cx + 13},{hy - 7} "
                    f"Q{cx},{hy - 10} {cx - 12},{hy - 5} Z", cap))
    out.append(path(f"M{cx + 4},{hy - 15} Q{cx + 14},{hy - 32} {cx + 26},{hy - 28} Q{cx + 16},{hy - 24} {cx + 8},{hy - 13} Z",
                    feather))
    return "".join(out)


def fist(x, y):
    return hand(x, y, 3.4)


# ---------------------------------------------------------------------------------------------
# The sixteen cards
# ---------------------------------------------------------------------------------------------

def dunes():
    return (path(f"M{X0},{200} Q40,188 70,198 Q110,184 140,196 Q160,190 {X1},{194} L{X1},{Y1} L{X0},{Y1} Z", GOLD)
            + path(f"M{X0},{234} Q60,224 100,232 Q140,240 {X1},{228} L{X1},{Y1} L{X0},{Y1} Z", BROWN))


def king_batons(look):
    def deco(x, y):
        return lion_head(x, y + 8, 6) if y < 100 else lion_head(x, y + 2, 4.5)
    panel = (salamander(CX - 25, 82, 1.0, RED, -90) + salamander(CX + 25, 82, 1.0, RED, -90))
    staff = emblems.baton(CX - 36, 170, 2.3)
    right = (limb([(CX - 18, 118), (CX - 30, 142), (CX - 34, 166)], 9, look['robe']) + staff
             + emblems.hand(CX - 36, 166, 1.0, 0, False))
    left = limb([(CX + 18, 118), (CX + 30, 148), (CX + 24, 172)], 9, look['robe']) + fist(CX + 24, 174)
    scene = minors.land_batons() + king(CX, look, look['robe'], GOLD, look['hair'], deco, right, left, panel=panel)
    return scene


def queen_batons(look):
    def deco(x, y):
        return lion_head(x, y, 6)
    gown = GREEN
    arms = (limb([(CX - 20, 120), (CX - 6, 140), (CX + 14, 132)], 8, gown)
            + emblems.baton(CX + 18, 110, 1.5, 8) + emblems.hand(CX + 16, 132, .8, 8, True)
            + flower(CX + 14, 82, 3.4, WHITE, YELLOW) + flower(CX + 23, 96, 3.4, RED, YELLOW)
            + limb([(CX - 24, 120), (CX - 22, 104), (CX - 10, 84)], 8, gown)
            + line(CX - 8, 84, CX - 2, 52, GREEN, 2.4) + leaf(CX - 5, 70, 9, -20, GREEN)
            + sunflower(CX - 2, 46, 8) + hand(CX - 9, 85, 3.2))
    scene = (minors.land_batons()
             + queen(CX + 4, look, gown, GOLD, look['hair'], deco, arms, back_h=60)
             + black_cat(CX + 60, GROUND + 2, 1.5, -1))
    return scene


def knight_batons(look):
    marks = salamander(-3, -99, .95, RED, -80) + salamander(8, -96, .95, RED, -100)
    arms = (limb([(-2, -114), (10, -104), (20, -116)], 7, GREY)
            + emblems.baton(24, -130, 1.35, 24) + emblems.hand(20, -118, .8, 24))
    r = rider(GREY, GOLD, look['hair'], arms=arms, tunic_marks=marks)
    scene = (dunes() + pyramid(40, 200, 22, 30) + pyramid(140, 196, 28, 40) + pyramid(110, 198, 14, 20)
             + horse(CX - 6, GROUND, 'rear', BROWN, BLACK, RED, GOLD, r))
    return scene


def page_batons(look):
    staff_x = CX + 24
    marks = ""
    body = page_body(CX - 4, RED, GOLD, look['hair'], cap=GOLD, feather=RED, head_turn=1, head_up=3)
    staff = (limb([(staff_x, GROUND - 2), (staff_x, 36)], 6, BROWN)
             + leaf(staff_x + 2, 44, 10, -30, LIGHT_GREEN) + leaf(staff_x - 2, 54, 9, -150, LIGHT_GREEN)
             + leaf(staff_x + 2, 64, 9, -20, LIGHT_GREEN))
    arms = (limb([(CX - 18, 120), (CX - 4, 146), (staff_x - 2, 142)], 8, RED) + fist(staff_x, 142)
            + limb([(CX + 10, 120), (staff_x - 4, 124), (staff_x - 2, 122)], 8, RED) + fist(staff_x, 122))
    return dunes() + staff + body + marks + arms


def king_cups(look):
    def deco(x, y):
        return (fish(x, y + 6, .9, 1, LIGHT_BLUE) if y < 100 else circle(x, y + 2, 4.5, LIGHT_CYAN))
    scene = [rect(X0, Y0, SCENE_W, SCENE_H, LIGHT_CYAN, None), restless_sea(150)]
    scene.append(rect(CX - 52, GROUND - 4, 104, 12, GREY))   # the throne's floating stone
    scene.append("".join(stroke_path(f"M{x},{y} q5,-6 10,0 q5,-6 10,0", WHITE, 1.6)
                         for x, y in ((CX - 60, GROUND + 6), (CX + 40, GROUND + 6))))
    cupr = (limb([(CX - 18, 118), (CX - 30, 140), (CX - 22, 152)], 9, look['robe'])
            + emblems.cup(CX - 20, 140, 1.0) + emblems.palm_hand(CX - 18, 156, .8))
    sceptre = (limb([(CX + 18, 118), (CX + 30, 146), (CX + 26, 166)], 9, look['robe'])
               + limb([(CX + 26, 178), (CX + 26, 128)], 3, GOLD) + circle(CX + 26, 126, 4, GOLD)
               + fist(CX + 26, 166))
    scene.append(king(CX, look, look['robe'], WHITE, look['hair'], deco, cupr, sceptre, scale=0.8))
    scene.append(stroke_path("M18,176 Q26,140 40,150", WHITE, 1.4))
    scene.append(fish(30, 140, 1.5, 1, LIGHT_BLUE, -50))
    scene.append(stroke_path("M16,180 q4,-6 8,0 q4,-6 8,0", WHITE, 1.6))
    scene.append(ship(156, 162, 1.1))
    return "".join(scene)


def queen_cups(look):
    def deco(x, y):
        return wing(x - 2, y, 9, 7, WHITE, -1, GREY) + wing(x + 2, y, 9, 7, WHITE, 1, GREY) + head(x, y, 3.5, YELLOW, "curly", eyes=False, mouth=False)
    gown = look['queen'][1]
    chalice = (emblems.cup(CX + 24, 124, 1.05)
               + path(f"M{CX + 10},{106} Q{CX + 24},{94} {CX + 38},{106} Z", GOLD, BLACK, 1)
               + circle(CX + 24, 98, 2.5, YELLOW)
               + wing(CX + 14, 118, 8, 6, WHITE, -1, GREY) + wing(CX + 34, 118, 8, 6, WHITE, 1, GREY))
    arms = (limb([(CX - 20, 120), (CX - 4, 140), (CX + 12, 134)], 8, gown) + hand(CX + 12, 134, 3.2)
            + limb([(CX - 24, 122), (CX - 10, 146), (CX + 32, 138)], 8, gown) + hand(CX + 34, 138, 3.2))
    land = (rect(X0, 190, SCENE_W, Y1 - 190, CYAN, None) + line(X0, 190, X1, 190, BLACK, 1.2)
            + path(f"M{X0},{236} Q40,226 80,232 L{X1 - 40},{244} L{X0},{Y1} Z", WHITE)
            + "".join(stroke_path(f"M{x},{y} q4,-4 8,0 q4,-4 8,0", BLUE, 1.4)
                      for x, y in ((110, 204), (140, 212), (120, 228), (150, 240), (100, 218), (30, 206), (60, 214))))
    scene = land + queen(CX - 14, look, gown, WHITE, look['hair'], deco, chalice + arms, back_h=64)
    scene += "".join(stroke_path(f"M{x},{y} q5,-5 10,0 q5,-5 10,0", WHITE, 1.6) for x, y in ((CX + 36, 252), (CX + 56, 246)))
    return scene


def knight_cups(look):
    arms = (limb([(-2, -114), (14, -106), (32, -108)], 7, GREY) + emblems.cup(38, -122, .8)
            + emblems.palm_hand(40, -106, .7))
    r = rider(GREY, BLUE, look['hair'], winged=True, arms=arms,
              tunic_marks=circle(1, -106, 3, RED, BLACK, .6) + circle(6, -90, 3, RED, BLACK, .6))
    return (minors.land_cups() + horse(CX - 10, GROUND, 'walk', WHITE, GREY, BLUE, WHITE, r))


def page_cups(look):
    marks = "".join(flower(CX + u, v, 5, RED, YELLOW) for u, v in ((-8, 134), (8, 166), (-10, 176), (10, 140)))
    body = page_body(CX - 8, LIGHT_BLUE, BLUE, look['hair'], cap=BLUE, feather=WHITE, marks=marks, head_turn=1)
    # the fish peeps out over the rim, looking back at him
    arms = (limb([(CX + 4, 120), (CX + 22, 132), (CX + 28, 118)], 8, LIGHT_BLUE)
            + fish(CX + 30, 86, 1.3, -1, LIGHT_BLUE, 40)
            + emblems.cup(CX + 30, 104, 0.95) + hand(CX + 30, 120, 3.4)
            + limb([(CX - 20, 120), (CX - 30, 140), (CX - 24, 152)], 8, LIGHT_BLUE) + hand(CX - 24, 153, 3))
    return minors.land_cups() + body + arms


def king_swords(look):
    def deco(x, y):
        return (butterfly(x, y + 6, 1.6) + crescent(x - 15, y + 6, 5, WHITE, -1) + crescent(x + 15, y + 6, 5, WHITE, 1)
                if y < 100 else butterfly(x, y + 2, 1.1))
    clouds = emblems.cloud(34, 60, 1.0) + emblems.cloud(150, 84, 0.9)
    sword = emblems.sword(CX - 36, 128, 1.5)
    right = limb([(CX - 18, 118), (CX - 30, 144), (CX - 36, 164)], 9, look['robe']) + sword + emblems.hand(CX - 36, 168, 1.0)
    left = limb([(CX + 18, 118), (CX + 30, 148), (CX + 24, 172)], 9, look['robe']) + fist(CX + 24, 174)
    return minors.land_swords() + clouds + king(CX, look, look['robe'], look['trim'], look['hair'], deco, right, left)


def queen_swords(look):
    def deco(x, y):
        return butterfly(x, y, 1.2)
    gown = look['queen'][0]
    arms = (limb([(CX - 20, 120), (CX - 4, 144), (CX + 10, 140)], 8, gown)
            + emblems.sword(CX + 12, 104, 1.15) + emblems.hand(CX + 12, 142, .85)
            + limb([(CX - 24, 118), (CX - 34, 100), (CX - 30, 82)], 8, gown)
            + path(f"M{CX - 34},{82} L{CX - 33},{72} L{CX - 30},{71} L{CX - 29},{78} L{CX - 27},{70} L{CX - 25},{72} "
                   f"L{CX - 25},{84} Z", SKIN, BLACK, .9))
    scene = (minors.land_swords() + emblems.cloud(140, 170, 1.0)
             + queen(CX + 10, look, gown, BLUE, look['hair'], deco, arms, back_h=40)
             + bird(140, 44, 1.6))
    return scene


def knight_swords(look):
    arms = (limb([(-2, -114), (12, -128), (20, -142)], 7, GREY)
            + emblems.sword(36, -168, 1.0, 40) + emblems.hand(20, -144, .8, 40))
    r = rider(GREY, look['robe'], look['hair'], arms=arms, lean=14)
    scene = (minors.land_swords() + wind_tree(44, 238, 88, -1) + wind_tree(162, 236, 72, -1)
             + wind_lines([(60, 60, 30), (110, 80, 24), (30, 110, 20), (130, 40, 26)])
             + horse(CX + 4, GROUND, 'gallop', GREY, WHITE, BLUE, LIGHT_CYAN, r, lift=8)
             + emblems.cloud(40, 244, .6) + emblems.cloud(146, 240, .5))
    return scene


def page_swords(look):
    rocks = "".join(poly([(x - w, 252), (x - w * .4, 252 - h), (x + w * .6, 252 - h * .8), (x + w, 252)], DARK_GREY)
                    for x, w, h in ((28, 12, 10), (150, 14, 12), (120, 8, 7)))
    body = page_body(CX + 2, look['robe'], LIGHT_CYAN, look['hair'], cap=BLUE, feather=WHITE, head_turn=-1)
    arms = (limb([(CX - 12, 120), (CX + 8, 118), (CX + 26, 84)], 8, look['robe'])
            + limb([(CX + 16, 120), (CX + 30, 102), (CX + 28, 84)], 8, look['robe'])
            + emblems.sword(CX + 43, 59, 1.05, 35) + fist(CX + 27, 82))
    birds = bird(36, 40, 1.4) + bird(56, 28, 1.1) + bird(44, 62, 1.0) + bird(150, 36, 1.2) + bird(30, 88, .9)
    return minors.land_swords() + rocks + wind_lines([(120, 100, 30), (26, 120, 22)]) + body + arms + birds


def king_pentacles(look):
    def deco(x, y):
        return bull_head(x, y + 12, 9) if y < 100 else bull_head(x, y + 2, 6)
    marks = grapes(CX - 12, 130) + grapes(CX + 12, 128) + grapes(CX - 20, 200) + grapes(CX + 20, 200) + grapes(CX, 160)
    coin = emblems.pentacle(CX + 22, 168, 1.0)
    right = (limb([(CX - 18, 118), (CX - 30, 142), (CX - 34, 160)], 9, look['robe'])
             + limb([(CX - 34, 176), (CX - 34, 118)], 3, GOLD) + circle(CX - 34, 116, 4, GOLD) + fist(CX - 34, 160))
    left = limb([(CX + 18, 118), (CX + 34, 144), (CX + 30, 160)], 9, look['robe']) + coin + fist(CX + 34, 164)
    scene = (minors.land_pentacles() + castle(12, 226, 30, 56) + castle(144, 226, 26, 48)
             + king(CX, look, look['robe'], look['trim'], look['hair'], deco, right, left, marks))
    return scene


def queen_pentacles(look):
    def deco(x, y):
        return rose(x, y, 4)
    gown = look['queen'][0]
    arch = (band_path(f"M{CX - 50},{GROUND - 20} Q{CX - 56},{40} {CX + 4},{34} Q{CX + 60},{36} {CX + 60},{GROUND - 20}", 5, GREEN)
            + "".join(rose(x, y, 4.2) for x, y in ((CX - 52, 200), (CX - 54, 150), (CX - 50, 100), (CX - 34, 50),
                                                    (CX + 4, 35), (CX + 42, 48), (CX + 56, 96), (CX + 60, 146), (CX + 60, 196))))
    coin = emblems.pentacle(CX + 8, 150, 1.15)
    arms = (limb([(CX - 20, 120), (CX - 12, 148), (CX - 4, 158)], 8, gown) + hand(CX - 4, 160, 3.2)
            + limb([(CX - 24, 122), (CX - 8, 146), (CX + 20, 160)], 8, gown) + hand(CX + 21, 161, 3.2)
            + coin)
    flowers = "".join(flower(x, y, 4, c, YELLOW) for x, y, c in ((20, 236, RED), (160, 240, WHITE), (140, 230, RED), (30, 252, WHITE), (110, 256, RED)))
    scene = (minors.land_pentacles() + arch + flowers
             + queen(CX + 6, look, gown, GOLD, look['hair'], deco, arms, back_h=70)
             + rabbit(CX + 62, GROUND + 4, 1.0, -1))
    return scene


def knight_pentacles(look):
    arms = (limb([(-2, -114), (12, -104), (26, -112)], 7, GREY) + emblems.pentacle(30, -124, .7)
            + emblems.palm_hand(30, -112, .7))
    r = rider(GREY, look['robe'], look['hair'], arms=arms)
    fields = ploughed_fields(196)
    return (rect(X0, 200, SCENE_W, Y1 - 200, GREEN, None) + fields
            + path(f"M{X0},{228} Q50,222 91,226 Q130,230 {X1},{224} L{X1},{Y1} L{X0},{Y1} Z", LIGHT_GREEN)
            + horse(CX - 4, GROUND, 'stand', BLACK, DARK_GREY, RED, GOLD, r, outline=DARK_GREY))


def page_pentacles(look):
    body = page_body(CX - 10, look['robe'], GREEN, look['hair'], cap=RED, feather=GOLD, head_turn=1, head_up=2)
    coin = emblems.pentacle(CX + 22, 84, 1.0)
    arms = (limb([(CX - 22, 120), (CX - 2, 104), (CX + 10, 92)], 8, look['robe']) + hand(CX + 10, 92, 3.2)
            + limb([(CX + 2, 120), (CX + 24, 110), (CX + 22, 100)], 8, look['robe']) + hand(CX + 23, 100, 3.2)
            + coin)
    meadow = "".join(flower(x, y, 3.5, c, YELLOW) for x, y, c in ((30, 232, RED), (150, 236, WHITE), (120, 246, YELLOW), (60, 248, RED)))
    return minors.land_pentacles() + meadow + body + arms


CARDS = {
    ('batons', 'king'): king_batons, ('batons', 'queen'): queen_batons,
    ('batons', 'knight'): knight_batons, ('batons', 'page'): page_batons,
    ('cups', 'king'): king_cups, ('cups', 'queen'): queen_cups,
    ('cups', 'knight'): knight_cups, ('cups', 'page'): page_cups,
    ('swords', 'king'): king_swords, ('swords', 'queen'): queen_swords,
    ('swords', 'knight'): knight_swords, ('swords', 'page'): page_swords,
    ('pentacles', 'king'): king_pentacles, ('pentacles', 'queen'): queen_pentacles,
    ('pentacles', 'knight'): knight_pentacles, ('pentacles', 'page'): page_pentacles,
}


def court_card(suit, rank):
    look = minors.SUIT_LOOK[suit]
    return card_frame(CARDS[(suit, rank)](look), minors.court_plate(suit, rank), look['sky'])
