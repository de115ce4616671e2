# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing pieces shared by the trump pictures: shapes, people, robes, faces, hands, props.

Everything returns SVG element text in card pixel coordinates. Outlines are black and about
one pixel wide so that figures keep their silhouette after the reduction to sixteen colours.
"""

import math

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SKIN)

SW = 1.2          # outline width

# Faces and hands of figures are drawn in flat orange skin with brown modelling, as the bare
# bodies are: dithered peach turns a face into a smudge in which eyes, brows and mouth are lost.
# A figure given SKIN (the default everywhere) takes FLAT_SKIN; any other colour is kept.
FLAT_SKIN = GOLD


# the old dithered peach under another name (the reduction dithers it just as SKIN), for figures
# whose clothes are the flat skin's own orange, where flat hands would vanish on the sleeves
PEACH = "#ffd5a9"


def flesh(skin):
    """The skin a figure is drawn in: SKIN becomes the flat skin, anything else stays."""
    return FLAT_SKIN if skin == SKIN else skin


def _n(v):
    """Compact number text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{_n(x)},{_n(y)}" for x, y in points)


def _paint(fill, stroke, sw):
    a = f'fill="{fill}"' if fill else 'fill="none"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{_n(sw) if sw < 1 else sw}" stroke-linejoin="round"'
    return a


# ---------------------------------------------------------------- basic shapes

def rect(x, y, w, h, fill, stroke=BLACK, sw=SW):
    return f'<rect x="{_n(x)}" y="{_n(y)}" width="{_n(w)}" height="{_n(h)}" {_paint(fill, stroke, sw)}/>'


def circle(cx, cy, r, fill, stroke=BLACK, sw=SW):
    return f'<circle cx="{_n(cx)}" cy="{_n(cy)}" r="{_n(r)}" {_paint(fill, stroke, sw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=BLACK, sw=SW, rot=0):
    t = f' transform="rotate({_n(rot)} {_n(cx)} {_n(cy)})"' if rot else ""
    return (f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}" '
            f'{_paint(fill, stroke, sw)}{t}/>')


def poly(points, fill, stroke=BLACK, sw=SW):
    return f'<polygon points="{pts(points)}" {_paint(fill, stroke, sw)}/>'


def path(d, fill, stroke=BLACK, sw=SW):
    return f'<path d="{d}" {_paint(fill, stroke, sw)}/>'


def line(x1, y1, x2, y2, color=BLACK, sw=SW, cap="round"):
    return (f'<line x1="{_n(x1)}" y1="{_n(y1)}" x2="{_n(x2)}" y2="{_n(y2)}" stroke="{color}" '
            f'stroke-width="{sw}" stroke-linecap="{cap}"/>')


def polyline(points, color=BLACK, sw=SW):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{color}" stroke-width="{sw}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def stroke_path(d, color=BLACK, sw=SW):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{sw}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def limb(points, width, color, outline=BLACK):
    """A thick rounded band along points with a black rim: arms, legs, sleeves, staffs."""
    return (polyline(points, outline, width + 2 * SW) + polyline(points, color, width))


def band_path(d, width, color, outline=BLACK):
    """Like limb() for a curved path."""
    return stroke_path(d, outline, width + 2 * SW) + stroke_path(d, color, width)


def group(body, transform):
    return f'<g transform="{transform}">{body}</g>'


def mirror(body, cx):
    """The same elements mirrored about the vertical line x = cx."""
    return group(body, f"translate({_n(2 * cx)} 0) scale(-1 1)")


def star_points(cx, cy, ro, ri, n, rot=-90):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, ro, ri, n, fill, stroke=BLACK, sw=SW, rot=-90):
    return poly(star_points(cx, cy, ro, ri, n, rot), fill, stroke, sw)


def sparkle(cx, cy, r, color=WHITE):
    """A small four-pointed twinkle without outline."""
    return star(cx, cy, r, r * 0.3, 4, color, None)


def pentagram(cx, cy, r, color=BLACK, sw=SW, rot=-90):
    """Five-pointed star drawn as a single stroked line (point up for rot=-90)."""
    p = []
    for i in range(5):
        a = math.radians(rot + i * 144)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    p.append(p[0])
    return polyline(p, color, sw)


def lemniscate(cx, cy, r, color=BLACK, sw=1.6):
    """The figure of eight lying on its side: half width 2r."""
    d = (f"M{_n(cx)},{_n(cy)} C{_n(cx + r * .7)},{_n(cy - r)} {_n(cx + 2 * r)},{_n(cy - r)} "
         f"{_n(cx + 2 * r)},{_n(cy)} C{_n(cx + 2 * r)},{_n(cy + r)} {_n(cx + r * .7)},{_n(cy + r)} "
         f"{_n(cx)},{_n(cy)} C{_n(cx - r * .7)},{_n(cy - r)} {_n(cx - 2 * r)},{_n(cy - r)} "
         f"{_n(cx - 2 * r)},{_n(cy)} C{_n(cx - 2 * r)},{_n(cy + r)} {_n(cx - r * .7)},{_n(cy + r)} "
         f"{_n(cx)},{_n(cy)} Z")
    return stroke_path(d, color, sw)


# ---------------------------------------------------------------- scenery

def sun(cx, cy, r, rays=16, fill=YELLOW, ray_fill=YELLOW, face=False, ray_len=None, wavy=False):
    """A sun disc with pointed rays (alternating long and short when rays is even)."""
    out = []
    L = ray_len if ray_len else r * 0.55
    for i in range(rays):
        a = 2 * math.pi * i / rays
        ln = L if (i % 2 == 0 or not wavy) else L * 0.65
        w = math.pi / rays * 0.75
        p = [(cx + r * 0.92 * math.cos(a - w), cy + r * 0.92 * math.sin(a - w)),
             (cx + (r + ln) * math.cos(a), cy + (r + ln) * math.sin(a)),
             (cx + r * 0.92 * math.cos(a + w), cy + r * 0.92 * math.sin(a + w))]
        out.append(poly(p, ray_fill))
    out.append(circle(cx, cy, r, fill))
    if face:
        out.append(sun_face(cx, cy, r))
    return "".join(out)


def sun_face(cx, cy, r, color=BROWN):
    e = r * 0.32
    return (stroke_path(f"M{_n(cx - e - r*.14)},{_n(cy - r*.18)} q{_n(r*.14)},{_n(-r*.1)} {_n(r*.28)},0", color, 1.2)
            + stroke_path(f"M{_n(cx + e - r*.14)},{_n(cy - r*.18)} q{_n(r*.14)},{_n(-r*.1)} {_n(r*.28)},0", color, 1.2)
            + circle(cx - e, cy - r * .08, 1.1, BLACK, None)
            + circle(cx + e, cy - r * .08, 1.1, BLACK, None)
            + stroke_path(f"M{_n(cx)},{_n(cy - r*.05)} l{_n(-r*.08)},{_n(r*.25)} l{_n(r*.12)},0", color, 1.1)
            + stroke_path(f"M{_n(cx - r*.25)},{_n(cy + r*.42)} q{_n(r*.25)},{_n(r*.15)} {_n(r*.5)},0", color, 1.2))


def cloud(cx, cy, w, h, fill=WHITE, stroke=BLACK):
    """A bank of puffs, w wide and h high, centred on cx, bottom flat at cy + h/2."""
    n = max(3, int(w / h) + 1)
    out = []
    base = cy + h * 0.5
    for i in range(n):
        t = i / (n - 1)
        x = cx - w / 2 + h * 0.45 + t * (w - h * 0.9)
        rr = h * (0.45 + 0.12 * math.sin(t * math.pi))
        y = base - rr * 0.9 - h * 0.25 * math.sin(t * math.pi)
        out.append(circle(x, y, rr, fill, stroke))
    body = "".join(out)
    cover = "".join(circle(cx - w / 2 + h * 0.45 + i / (n - 1) * (w - h * 0.9),
                           base - h * (0.45 + 0.12 * math.sin(i / (n - 1) * math.pi)) * 0.9
                           - h * 0.25 * math.sin(i / (n - 1) * math.pi),
                           h * (0.45 + 0.12 * math.sin(i / (n - 1) * math.pi)) - SW, fill, None)
                    for i in range(n))
    flat = rect(cx - w / 2 + h * 0.45, base - h * 0.45, w - h * 0.9, h * 0.45, fill, None)
    return body + flat + cover + line(cx - w / 2 + h * 0.45, base, cx + w / 2 - h * 0.45, base, stroke)


def hills(y, fill, amp=6, seed=0, x0=0, x1=182, bottom=300):
    """A rolling ground line from x0 to x1 with everything below filled."""
    d = f"M{x0},{bottom} L{x0},{y}"
    steps = 12
    for i in range(1, steps + 1):
        x = x0 + (x1 - x0) * i / steps
        yy = y + amp * math.sin(i * 1.3 + seed) * (0.6 + 0.4 * math.cos(i * 0.7 + seed))
        d += f" L{_n(x)},{_n(yy)}"
    d += f" L{x1},{bottom} Z"
    return path(d, fill)


def mountains(peaks, base, fill=GREY, snow=WHITE, stroke=BLACK):
    """Peaks: list of (x, y, half_width). Snow caps on the top fifth."""
    out = []
    for x, y, hw in peaks:
        out.append(poly([(x - hw, base), (x, y), (x + hw, base)], fill, stroke))
        if snow:
            k = 0.28
            sx, sy = hw * k, (base - y) * k
            out.append(poly([(x - sx, y + sy), (x, y), (x + sx, y + sy), (x + sx * .4, y + sy * .75),
                             (x, y + sy * 1.05), (x - sx * .45, y + sy * .7)], snow, stroke, 1))
    return "".join(out)


def water(x, y, w, h, fill=CYAN, ripple=LIGHT_CYAN, rows=3):
    out = [rect(x, y, w, h, fill, None)]
    for r in range(rows):
        yy = y + h * (r + 0.6) / (rows + 0.3)
        for k in range(5):
            xx = x + w * (k + (0.5 if r % 2 else 0.1)) / 5
            out.append(line(xx, yy, xx + w * 0.09, yy, ripple, 1.2))
    return "".join(out)


def pillar(x, top, bottom, w, fill, cap=None, stroke=BLACK):
    """A column with a capital and a base."""
    cap = cap or fill
    return (rect(x, top + 6, w, bottom - top - 12, fill, stroke)
            + rect(x - 3, top, w + 6, 6, cap, stroke)
            + rect(x - 3, bottom - 6, w + 6, 6, cap, stroke))


def brick_wall(x, y, w, h, fill=GREY, mortar=DARK_GREY, bh=6, bw=12):
    out = [rect(x, y, w, h, fill, BLACK)]
    yy = y + bh
    while yy < y + h - 0.5:
        out.append(line(x, yy, x + w, yy, mortar, 1, "butt"))
        yy += bh
    r = 0
    yy = y
    while yy < y + h - 0.5:
        off = 0 if r % 2 == 0 else bw / 2
        xx = x + off + bw
        while xx < x + w:
            out.append(line(xx, yy, xx, min(yy + bh, y + h), mortar, 1, "butt"))
            xx += bw
        yy += bh
        r += 1
    return "".join(out)


def flower(cx, cy, r, petal=RED, centre=YELLOW, n=5):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        out.append(circle(cx + r * .55 * math.cos(a), cy + r * .55 * math.sin(a), r * .5, petal, BLACK, 0.8))
    out.append(circle(cx, cy, r * .35, centre, BLACK, 0.6))
    return "".join(out)


def leaf(cx, cy, ln, ang, fill=GREEN):
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    tip = (cx + dx * ln, cy + dy * ln)
    nx, ny = -dy * ln * 0.32, dx * ln * 0.32
    mid = (cx + dx * ln * 0.5, cy + dy * ln * 0.5)
    d = (f"M{_n(cx)},{_n(cy)} Q{_n(mid[0] + nx)},{_n(mid[1] + ny)} {_n(tip[0])},{_n(tip[1])} "
         f"Q{_n(mid[0] - nx)},{_n(mid[1] - ny)} {_n(cx)},{_n(cy)} Z")
    return path(d, fill, BLACK, 0.8)


def tree(x, ground, h, crown=GREEN, trunk=BROWN, r=None):
    r = r or h * 0.32
    top = ground - h
    return (rect(x - 3, ground - h * 0.5, 6, h * 0.5, trunk)
            + circle(x - r * .5, top + r * 1.1, r * .75, crown)
            + circle(x + r * .5, top + r * 1.1, r * .75, crown)
            + circle(x, top + r * .75, r * .8, crown)
            + circle(x, top + r * 1.2, r * .6, crown, None))


def tower(x, y_top, w, y_base, fill=GREY, roof=None, window=BLACK, crenels=True):
    """A square stone tower, optionally crenellated or with a pointed roof."""
    out = [rect(x, y_top, w, y_base - y_top, fill)]
    if crenels:
        n = 3
        cw = w / (2 * n - 1)
        for i in range(n):
            out.append(rect(x + i * 2 * cw, y_top - cw, cw, cw, fill))
    if roof:
        out.append(poly([(x - 2, y_top), (x + w / 2, y_top - w), (x + w + 2, y_top)], roof))
    out.append(rect(x + w / 2 - 2, y_top + (y_base - y_top) * .3, 4, 6, window, None))
    return "".join(out)


# ---------------------------------------------------------------- people

def head(cx, cy, r, hair=BROWN, style="short", beard=None, skin=SKIN, eyes=True, mouth=True,
         look=0):
    """A face seen from the front. style: short, long, bald, bob, curly or none.
    beard: colour of a beard (None for none). look: -1 / +1 shifts the eyes sideways."""
    out = []
    if style == "long" and hair:
        out.append(path(f"M{_n(cx - r * 1.05)},{_n(cy)} Q{_n(cx - r * 1.25)},{_n(cy + r * 1.8)} "
                        f"{_n(cx - r * 1.3)},{_n(cy + r * 2.3)} L{_n(cx + r * 1.3)},{_n(cy + r * 2.3)} "
                        f"Q{_n(cx + r * 1.25)},{_n(cy + r * 1.8)} {_n(cx + r * 1.05)},{_n(cy)} "
                        f"A{_n(r * 1.05)},{_n(r * 1.1)} 0 0 0 {_n(cx - r * 1.05)},{_n(cy)} Z", hair))
    if style == "bob" and hair:
        out.append(path(f"M{_n(cx - r * 1.1)},{_n(cy)} L{_n(cx - r * 1.15)},{_n(cy + r * 1.0)} "
                        f"L{_n(cx + r * 1.15)},{_n(cy + r * 1.0)} L{_n(cx + r * 1.1)},{_n(cy)} "
                        f"A{_n(r * 1.1)},{_n(r * 1.15)} 0 0 0 {_n(cx - r * 1.1)},{_n(cy)} Z", hair))
    out.append(ellipse(cx, cy, r * 0.9, r, skin))
    if hair and style in ("short", "long", "bob"):
        out.append(path(f"M{_n(cx - r * .92)},{_n(cy + r * .1)} Q{_n(cx - r)},{_n(cy - r * 1.15)} "
                        f"{_n(cx)},{_n(cy - r * 1.08)} Q{_n(cx + r)},{_n(cy - r * 1.15)} "
                        f"{_n(cx + r * .92)},{_n(cy + r * .1)} Q{_n(cx + r * .7)},{_n(cy - r * .55)} "
                        f"{_n(cx)},{_n(cy - r * .5)} Q{_n(cx - r * .7)},{_n(cy - r * .55)} "
                        f"{_n(cx - r * .92)},{_n(cy + r * .1)} Z", hair))
    if hair and style == "curly":
        for i in range(7):
            a = math.pi * (1.0 + i / 6)
            out.append(circle(cx + r * .85 * math.cos(a), cy - r * .15 + r * .85 * math.sin(a),
                              r * .32, hair, BLACK, 0.8))
    if beard:
        out.append(path(f"M{_n(cx - r * .88)},{_n(cy + r * .05)} Q{_n(cx - r * .8)},{_n(cy + r * 1.5)} "
                        f"{_n(cx)},{_n(cy + r * 2.1)} Q{_n(cx + r * .8)},{_n(cy + r * 1.5)} "
                        f"{_n(cx + r * .88)},{_n(cy + r * .05)} Q{_n(cx + r * .5)},{_n(cy + r * .6)} "
                        f"{_n(cx)},{_n(cy + r * .35)} Q{_n(cx - r * .5)},{_n(cy + r * .6)} "
                        f"{_n(cx - r * .88)},{_n(cy + r * .05)} Z", beard))
        out.append(path(f"M{_n(cx - r * .35)},{_n(cy + r * .45)} Q{_n(cx)},{_n(cy + r * .25)} "
                        f"{_n(cx + r * .35)},{_n(cy + r * .45)}", None, BLACK, 0.9))
    if eyes:
        ex = r * 0.36
        ey = cy - r * 0.08
        lk = look * r * 0.12
        out.append(rect(cx - ex - 0.9 + lk, ey - 0.9, 1.8, 1.8, BLACK, None))
        out.append(rect(cx + ex - 0.9 + lk, ey - 0.9, 1.8, 1.8, BLACK, None))
    if mouth and not beard:
        out.append(line(cx - r * .25, cy + r * .5, cx + r * .25, cy + r * .5, BROWN, 1))
    return "".join(out)


def head_side(cx, cy, r, facing=1, hair=BROWN, beard=None, skin=SKIN):
    """A face in profile, nose pointing towards facing (+1 right, -1 left)."""
    f = facing
    skin = flesh(skin)
    out = [ellipse(cx, cy, r * .9, r, skin)]
    out.append(poly([(cx + f * r * .8, cy - r * .2), (cx + f * r * 1.15, cy + r * .2),
                     (cx + f * r * .82, cy + r * .3)], skin, BLACK, 0.9))
    if hair:
        out.append(path(f"M{_n(cx + f * r * .6)},{_n(cy - r * .75)} Q{_n(cx)},{_n(cy - r * 1.35)} "
                        f"{_n(cx - f * r * .95)},{_n(cy - r * .1)} L{_n(cx - f * r * .75)},{_n(cy + r * .65)} "
                        f"Q{_n(cx - f * r * .3)},{_n(cy - r * .4)} {_n(cx + f * r * .6)},{_n(cy - r * .75)} Z", hair))
    if beard:
        out.append(path(f"M{_n(cx + f * r * .75)},{_n(cy + r * .35)} Q{_n(cx + f * r * .5)},{_n(cy + r * 1.8)} "
                        f"{_n(cx - f * r * .3)},{_n(cy + r * 1.4)} L{_n(cx - f * r * .5)},{_n(cy + r * .4)} Z", beard))
    out.append(rect(cx + f * r * .42 - 1.1, cy - r * .12 - 1.1, 2.2, 2.2, BLACK, None))
    return "".join(out)


def hand(x, y, r=2.4, skin=SKIN):
    return circle(x, y, r, flesh(skin), BLACK, 1)


def arm(points, sleeve, width=5.0, skin=SKIN, hand_r=2.4):
    """A sleeved arm along points (shoulder first); the hand sits at the last point."""
    return limb(points, width, sleeve) + hand(points[-1][0], points[-1][1], hand_r, skin)


def robe(cx, y_sh, y_hem, w_sh, w_hem, fill, belt=None, trim=None, sw=SW):
    """A gown from the shoulders to the hem, slightly flared, with a rounded hem."""
    d = (f"M{_n(cx - w_sh)},{_n(y_sh + 2)} Q{_n(cx - w_sh)},{_n(y_sh - 2)} {_n(cx - w_sh + 4)},{_n(y_sh - 2)} "
         f"L{_n(cx + w_sh - 4)},{_n(y_sh - 2)} Q{_n(cx + w_sh)},{_n(y_sh - 2)} {_n(cx + w_sh)},{_n(y_sh + 2)} "
         f"L{_n(cx + w_hem)},{_n(y_hem)} Q{_n(cx)},{_n(y_hem + 4)} {_n(cx - w_hem)},{_n(y_hem)} Z")
    out = [path(d, fill, BLACK, sw)]
    if trim:
        out.append(path(f"M{_n(cx - w_hem + 1)},{_n(y_hem - 3)} Q{_n(cx)},{_n(y_hem + 1)} "
                        f"{_n(cx + w_hem - 1)},{_n(y_hem - 3)}", None, trim, 2))
    if belt:
        yb = y_sh + (y_hem - y_sh) * 0.32
        k = (yb - y_sh) / (y_hem - y_sh)
        wb = w_sh + (w_hem - w_sh) * k
        out.append(rect(cx - wb + 0.6, yb - 1.5, 2 * wb - 1.2, 3, belt, BLACK, 0.8))
    return "".join(out)


def feet(cx, y, gap=5, color=BROWN):
    return ellipse(cx - gap, y, 4, 2.2, color) + ellipse(cx + gap, y, 4, 2.2, color)


def crown(cx, y, w, fill=YELLOW, points=3, jewel=RED):
    """A spiked crown whose band sits on y (the band's bottom)."""
    h = w * 0.45
    p = [(cx - w / 2, y)]
    for i in range(points):
        x = cx - w / 2 + w * i / (points - 1)
        if i:
            p.append((x - w / (points - 1) / 2, y - h * 0.45))
        p.append((x, y - h))
    p.append((cx + w / 2, y))
    out = poly(p, fill)
    if jewel:
        out += circle(cx, y - h * 0.25, 1.2, jewel, None)
    return out


def halo(cx, cy, r, fill=YELLOW, rays=0):
    out = ""
    if rays:
        for i in range(rays):
            a = 2 * math.pi * i / rays
            out += line(cx + r * math.cos(a), cy + r * math.sin(a),
                        cx + r * 1.4 * math.cos(a), cy + r * 1.4 * math.sin(a), fill, 1.5)
    return out + circle(cx, cy, r, fill, BLACK, 1)


def wing(x, y, span, h, fill, facing=-1, feathers=WHITE):
    """A folded-open wing rooted at (x, y), spreading up and to the side facing points to."""
    f = facing
    d = (f"M{_n(x)},{_n(y)} Q{_n(x + f * span * .3)},{_n(y - h * 1.05)} {_n(x + f * span)},{_n(y - h)} "
         f"Q{_n(x + f * span * .85)},{_n(y - h * .3)} {_n(x + f * span * .55)},{_n(y + h * .25)} "
         f"Q{_n(x + f * span * .3)},{_n(y + h * .45)} {_n(x)},{_n(y + h * .35)} Z")
    out = path(d, fill)
    for i in range(1, 4):
        t = i / 4
        out += stroke_path(f"M{_n(x + f * span * .15)},{_n(y)} Q{_n(x + f * span * (.2 + .5 * t))},{_n(y - h * (.55 - .2 * t))} "
                           f"{_n(x + f * span * (.45 + .45 * t))},{_n(y - h * (.9 - .75 * t))}", feathers, 0.9)
    return out


def bat_wing(x, y, span, h, fill, facing=-1):
    f = facing
    p = [(x, y), (x + f * span * .35, y - h * .8), (x + f * span, y - h),
         (x + f * span * .85, y - h * .35), (x + f * span * .65, y - h * .05),
         (x + f * span * .55, y - h * .35), (x + f * span * .38, y + h * .15),
         (x + f * span * .25, y - h * .1), (x + f * span * .12, y + h * .35)]
    return poly(p, fill) + polyline([(x + f * span * .35, y - h * .8), (x + f * span * .65, y - h * .05)], BLACK, 0.8) \
        + polyline([(x + f * span * .35, y - h * .8), (x + f * span * .38, y + h * .15)], BLACK, 0.8)


# ---------------------------------------------------------------- props

def cup(cx, base, h, fill=GOLD, band=RED):
    """A goblet standing on base, h high."""
    w = h * 0.45
    bowl = (f"M{_n(cx - w)},{_n(base - h)} L{_n(cx + w)},{_n(base - h)} "
            f"Q{_n(cx + w)},{_n(base - h * .42)} {_n(cx + 1.5)},{_n(base - h * .4)} "
            f"L{_n(cx + 1.5)},{_n(base - h * .15)} L{_n(cx + w * .8)},{_n(base)} L{_n(cx - w * .8)},{_n(base)} "
            f"L{_n(cx - 1.5)},{_n(base - h * .15)} L{_n(cx - 1.5)},{_n(base - h * .4)} "
            f"Q{_n(cx - w)},{_n(base - h * .42)} {_n(cx - w)},{_n(base - h)} Z")
    out = path(bowl, fill)
    if band:
        out += line(cx - w * .85, base - h * .82, cx + w * .85, base - h * .82, band, 1.5, "butt")
    return out


def sword(x1, y1, x2, y2, blade=WHITE, hilt=GOLD, width=3.0):
    """A sword from the pommel end (x1, y1) to the point (x2, y2)."""
    ln = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / ln, (y2 - y1) / ln
    nx, ny = -uy, ux
    g = (x1 + ux * ln * .2, y1 + uy * ln * .2)          # guard position
    hw = width / 2
    blade_p = [(g[0] + nx * hw, g[1] + ny * hw), (x2 - ux * width + nx * hw, y2 - uy * width + ny * hw),
               (x2, y2), (x2 - ux * width - nx * hw, y2 - uy * width - ny * hw),
               (g[0] - nx * hw, g[1] - ny * hw)]
    gw = width * 2.2
    return (poly(blade_p, blade)
            + limb([(x1, y1), g], width * .6, BROWN)
            + limb([(g[0] + nx * gw, g[1] + ny * gw), (g[0] - nx * gw, g[1] - ny * gw)], width * .55, hilt)
            + circle(x1, y1, width * .55, hilt, BLACK, 0.8))


def wand(x1, y1, x2, y2, color=BROWN, width=3.2, leaves=True, tip=None):
    """A staff from (x1, y1) to (x2, y2) with a few sprouting leaves near the top end (x2, y2)."""
    out = limb([(x1, y1), (x2, y2)], width, color)
    if leaves:
        ln = math.hypot(x2 - x1, y2 - y1)
        ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
        for t, side in ((0.78, 1), (0.62, -1), (0.9, -1)):
            px, py = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            out += leaf(px, py, min(7.0, ln * .18), ang + side * 55, LIGHT_GREEN)
    if tip:
        out += circle(x2, y2, width * .8, tip, BLACK, 0.8)
    return out


def pentacle(cx, cy, r, fill=YELLOW, mark=BLACK):
    return (circle(cx, cy, r, fill) + circle(cx, cy, r * .78, None, mark, 0.8)
            + pentagram(cx, cy, r * .72, mark, 0.9))


def scroll(cx, cy, w, h, fill=WHITE):
    return (rect(cx - w / 2, cy - h / 2, w, h, fill)
            + ellipse(cx - w / 2, cy, 2, h / 2 + 1, fill, BLACK, 1)
            + ellipse(cx + w / 2, cy, 2, h / 2 + 1, fill, BLACK, 1))


def lantern(cx, top, w, h, glow=YELLOW, body=DARK_GREY):
    return (line(cx, top - 4, cx, top, BLACK, 1.2)
            + poly([(cx - w / 2 - 1, top + 3), (cx, top - 1), (cx + w / 2 + 1, top + 3)], body)
            + rect(cx - w / 2, top + 3, w, h - 5, glow)
            + star(cx, top + 3 + (h - 5) / 2, w * .42, w * .18, 6, WHITE, BLACK, 0.6)
            + rect(cx - w / 2 - 1, top + h - 2, w + 2, 3, body))


def banner(x, y, w, h, fill=WHITE, pole=BROWN, pole_len=40, wave=True):
    """A flag hanging from a pole at (x, y) (top of pole), flying to the right by w."""
    f = (f"M{_n(x + 1)},{_n(y + 1)} Q{_n(x + w * .5)},{_n(y - 3 if wave else y + 1)} {_n(x + w)},{_n(y + 2)} "
         f"L{_n(x + w * .85)},{_n(y + h * .55)} L{_n(x + w)},{_n(y + h + 2)} "
         f"Q{_n(x + w * .5)},{_n(y + h - 2 if wave else y + h)} {_n(x + 1)},{_n(y + h)} Z")
    return limb([(x, y - 2), (x, y + pole_len)], 2, pole) + path(f, fill)


def seated_robe(cx, y_sh, y_knee, y_hem, w_sh, w_knee, w_hem, fill, lap=True):
    """A gown of a figure sitting face on: the knees spread the cloth at y_knee."""
    d = (f"M{_n(cx - w_sh)},{_n(y_sh + 2)} Q{_n(cx - w_sh)},{_n(y_sh - 2)} {_n(cx - w_sh + 4)},{_n(y_sh - 2)} "
         f"L{_n(cx + w_sh - 4)},{_n(y_sh - 2)} Q{_n(cx + w_sh)},{_n(y_sh - 2)} {_n(cx + w_sh)},{_n(y_sh + 2)} "
         f"L{_n(cx + w_sh * .85)},{_n(y_knee - (y_knee - y_sh) * .3)} "
         f"Q{_n(cx + w_knee)},{_n(y_knee - 6)} {_n(cx + w_knee)},{_n(y_knee + 2)} "
         f"L{_n(cx + w_hem)},{_n(y_hem)} Q{_n(cx)},{_n(y_hem + 4)} {_n(cx - w_hem)},{_n(y_hem)} "
         f"L{_n(cx - w_knee)},{_n(y_knee + 2)} Q{_n(cx - w_knee)},{_n(y_knee - 6)} "
         f"{_n(cx - w_sh * .85)},{_n(y_knee - (y_knee - y_sh) * .3)} Z")
    out = path(d, fill)
    if lap:
        out += path(f"M{_n(cx - w_knee + 2)},{_n(y_knee)} Q{_n(cx)},{_n(y_knee - 7)} "
                    f"{_n(cx + w_knee - 2)},{_n(y_knee)}", None, BLACK, 1)
        out += path(f"M{_n(cx)},{_n(y_knee - 3)} L{_n(cx)},{_n(y_hem - 2)}", None, BLACK, 0.8)
    return out


def bare_body(cx, y_sh, y_feet, female=False, skin=SKIN, stance=6, hips=None):
    """Torso and legs of an unclothed figure standing face on (arms and head drawn apart)."""
    skin = flesh(skin)
    h = y_feet - y_sh
    w = 10 if not female else 9
    y_waist = y_sh + h * .3
    y_hip = y_sh + h * .42
    hw = hips if hips else (w * 1.05 if female else w * .9)
    out = [limb([(cx - 4, y_hip), (cx - stance * .6, y_sh + h * .72), (cx - stance, y_feet - 2)], 6.5, skin),
           limb([(cx + 4, y_hip), (cx + stance * .6, y_sh + h * .72), (cx + stance, y_feet - 2)], 6.5, skin)]
    out.append(path(f"M{_n(cx - w)},{_n(y_sh + 1)} Q{_n(cx - w)},{_n(y_sh - 2)} {_n(cx - w + 3)},{_n(y_sh - 2)} "
                    f"L{_n(cx + w - 3)},{_n(y_sh - 2)} Q{_n(cx + w)},{_n(y_sh - 2)} {_n(cx + w)},{_n(y_sh + 1)} "
                    f"L{_n(cx + w * .72)},{_n(y_waist)} L{_n(cx + hw)},{_n(y_hip)} L{_n(cx + 3)},{_n(y_hip + 6)} "
                    f"L{_n(cx - 3)},{_n(y_hip + 6)} L{_n(cx - hw)},{_n(y_hip)} L{_n(cx - w * .72)},{_n(y_waist)} Z",
                    skin))
    return "".join(out)


def horse(x, y, s=1.0, facing=1, coat=WHITE, mane=GREY, far=GREY, rearing=False):
    """A walking horse standing on y (hooves) at x, body about 90 * s long.
    Returns (svg, saddle point) so a rider can be seated on it."""
    def T(px, py):
        return x + facing * px * s, y + py * s

    def P(lst):
        return [T(a, b) for a, b in lst]
    w = 6.5 * s
    out = []

    def leg(pts, fill):
        r = limb(P(pts), w, fill)
        fx, fy = pts[-1]
        hx, hy = T(fx, fy + 1)
        return r + rect(hx - 3.6 * s, hy - 2.5 * s, 7.2 * s, 3 * s, DARK_GREY, BLACK, 1)
    # far legs
    out.append(leg([(18, -34), (30, -26), (34, -34)] if rearing else [(18, -34), (14, -18), (18, -3)], far))
    out.append(leg([(-22, -34), (-30, -18), (-26, -3)], far))
    # tail
    out.append(band_path("M%s,%s Q%s,%s %s,%s" % (*[_n(v) for v in T(-32, -44)], *[_n(v) for v in T(-44, -36)],
                                                 *[_n(v) for v in T(-40, -12)]), 5 * s, mane))
    # body
    out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        _n(v) for v in (*T(-34, -38), *T(-34, -52), *T(-18, -50), *T(-2, -46), *T(12, -51), *T(30, -50),
                        *T(28, -32), *T(6, -26), *T(-10, -28), *T(-34, -24), *T(-34, -38))), coat))
    # neck and head
    out.append(poly(P([(4, -48), (14, -66), (25, -78), (27, -86), (31, -80), (38, -74), (50, -62), (52, -56),
                       (47, -52), (40, -54), (34, -58), (30, -44), (24, -36)]), coat))
    out.append(poly(P([(4, -48), (14, -66), (24, -77), (26, -72), (18, -60), (11, -47)]), mane, BLACK, 1))
    out.append(circle(*T(35, -68), 1.4 * s, BLACK, None))
    out.append(circle(*T(49, -58), 1.0 * s, BLACK, None))
    # near legs
    if rearing:
        out.append(leg([(22, -36), (34, -40), (38, -30)], coat))
    else:
        out.append(leg([(22, -34), (26, -18), (24, -3)], coat))
    out.append(leg([(-16, -34), (-14, -16), (-18, -3)], coat))
    return "".join(out), T(-6, -52)


def lion(x, y, s=1.0, facing=-1, coat=GOLD, mane=BROWN, mouth_open=True, head_up=0, with_head=True):
    """A lion standing on y at x, facing left (-1) or right (+1), about 100 * s long.
    head_up lifts the head (and mane) by that many unscaled pixels; with_head=False leaves the
    head and mane off, for a scene that draws its own."""
    def T(px, py):
        return x + facing * px * s, y + py * s

    def H(px, py):
        return T(px, py - head_up)

    def P(lst):
        return [T(a, b) for a, b in lst]

    def PH(lst):
        return [H(a, b) for a, b in lst]
    w = 6.5 * s
    out = []

    def leg(top, knee, foot, fill):
        r = limb(P([top, knee, foot]), w, fill)
        return r + ellipse(*T(foot[0] + 2.5, foot[1] - 1), 4.5 * s, 2.6 * s, fill, BLACK, 1)
    out.append(leg((-30, -30), (-36, -14), (-32, -3), coat))
    out.append(leg((22, -28), (18, -12), (22, -3), coat))
    out.append(band_path("M%s,%s Q%s,%s %s,%s" % (*[_n(v) for v in T(-40, -38)], *[_n(v) for v in T(-56, -42)],
                                                 *[_n(v) for v in T(-50, -62)]), 2.5 * s, coat))
    out.append(circle(*T(-50, -62), 3.5 * s, mane))
    out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(_n(v) for v in (
        *T(-42, -30), *T(-40, -50), *T(-10, -47), *T(20, -50), *T(36, -40), *T(20, -16), *T(-42, -30))), coat))
    if not with_head:
        out.append(leg((-18, -28), (-22, -12), (-18, -3), coat))
        out.append(leg((28, -30), (32, -14), (30, -3), coat))
        return "".join(out)
    # mane reaching from the head down to the chest
    hcx, hcy = 30, -50 - head_up
    my, ry = (hcy - 34) / 2, (-34 - hcy) / 2 + 19
    mp = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        k = 1.0 if i % 2 == 0 else 0.78
        mp.append(T(hcx - 2 + 20 * k * math.cos(a), my + ry * k * math.sin(a)))
    out.append(poly(mp, mane))
    out.append(ellipse(*H(34, -48), 10 * s, 10 * s, coat))
    out.append(poly(PH([(36, -44), (48, -44), (48, -38), (38, -36)]), coat, BLACK, 1))     # muzzle
    if mouth_open:
        out.append(poly(PH([(38, -37), (48, -38), (46, -30), (38, -32)]), RED, BLACK, 1))
    out.append(circle(*H(37, -52), 1.3 * s, BLACK, None))
    out.append(circle(*H(47.5, -44), 1.2 * s, BLACK, None))
    out.append(circle(*H(26, -58), 2.5 * s, coat, BLACK, 1))
    out.append(leg((-18, -28), (-22, -12), (-18, -3), coat))
    out.append(leg((28, -30), (32, -14), (30, -3), coat))
    return "".join(out)


def sphinx(cx, base, s=1.0, fill=WHITE, facing=1, stripes=None):
    """A sphinx lying down, chest and face towards the viewer, haunch to the facing side."""
    stripes = stripes or (BLACK if fill != BLACK else WHITE)
    f = facing
    out = [ellipse(cx - f * 16 * s, base - 10 * s, 18 * s, 10 * s, fill),
           limb([(cx - f * 28 * s, base - 8 * s), (cx - f * 38 * s, base - 16 * s), (cx - f * 40 * s, base - 26 * s)],
                2.2 * s, fill)]
    out.append(path(f"M{_n(cx - 11 * s)},{_n(base)} L{_n(cx - 12 * s)},{_n(base - 16 * s)} "
                    f"Q{_n(cx - 12 * s)},{_n(base - 28 * s)} {_n(cx)},{_n(base - 28 * s)} "
                    f"Q{_n(cx + 12 * s)},{_n(base - 28 * s)} {_n(cx + 12 * s)},{_n(base - 16 * s)} "
                    f"L{_n(cx + 11 * s)},{_n(base)} Z", fill))
    for dx in (-6, 6):
        out.append(limb([(cx + dx * s, base - 12 * s), (cx + dx * s, base - 3 * s)], 4.5 * s, fill))
        out.append(ellipse(cx + dx * s, base - 2 * s, 4.5 * s, 2.6 * s, fill))
    hy = base - 34 * s
    out.append(poly([(cx - 8 * s, hy - 9 * s), (cx + 8 * s, hy - 9 * s), (cx + 13 * s, hy + 12 * s),
                     (cx - 13 * s, hy + 12 * s)], fill))
    for k in range(1, 4):
        yy = hy - 9 * s + k * 5 * s
        out.append(line(cx - (8 + k * 1.2) * s, yy, cx - 6 * s, yy, stripes, 1.2, "butt"))
        out.append(line(cx + 6 * s, yy, cx + (8 + k * 1.2) * s, yy, stripes, 1.2, "butt"))
    out.append(head(cx, hy, 6.5 * s, None, "none"))
    return "".join(out)


def creature(kind, cx, cy, s=1.0):
    """Heads of the four living creatures for the corners of the Wheel and the World:
    'angel', 'eagle', 'bull' or 'lion', each resting on a small cloud with a book."""
    out = [cloud(cx, cy + 13 * s, 36 * s, 11 * s, WHITE)]
    if kind == "angel":
        out.append(wing(cx - 4 * s, cy + 2 * s, 14 * s, 10 * s, WHITE, -1, GREY))
        out.append(wing(cx + 4 * s, cy + 2 * s, 14 * s, 10 * s, WHITE, 1, GREY))
        out.append(head(cx, cy, 7 * s, YELLOW, "curly"))
    elif kind == "eagle":
        out.append(wing(cx - 3 * s, cy + 3 * s, 15 * s, 10 * s, BROWN, -1, GOLD))
        out.append(wing(cx + 3 * s, cy + 3 * s, 15 * s, 10 * s, BROWN, 1, GOLD))
        out.append(ellipse(cx, cy, 6.5 * s, 7.5 * s, BROWN))
        out.append(ellipse(cx, cy - 2 * s, 5 * s, 4.5 * s, WHITE))
        out.append(poly([(cx - 2.5 * s, cy), (cx + 2.5 * s, cy), (cx, cy + 6 * s)], YELLOW, BLACK, 1))
        out.append(rect(cx - 3.6 * s, cy - 3.6 * s, 1.8, 1.8, BLACK, None))
        out.append(rect(cx + 1.8 * s, cy - 3.6 * s, 1.8, 1.8, BLACK, None))
    elif kind == "bull":
        out.append(path(f"M{_n(cx - 6 * s)},{_n(cy - 5 * s)} Q{_n(cx - 14 * s)},{_n(cy - 6 * s)} "
                        f"{_n(cx - 12 * s)},{_n(cy - 14 * s)} Q{_n(cx - 9 * s)},{_n(cy - 8 * s)} "
                        f"{_n(cx - 4 * s)},{_n(cy - 8 * s)} Z", WHITE, BLACK, 1))
        out.append(path(f"M{_n(cx + 6 * s)},{_n(cy - 5 * s)} Q{_n(cx + 14 * s)},{_n(cy - 6 * s)} "
                        f"{_n(cx + 12 * s)},{_n(cy - 14 * s)} Q{_n(cx + 9 * s)},{_n(cy - 8 * s)} "
                        f"{_n(cx + 4 * s)},{_n(cy - 8 * s)} Z", WHITE, BLACK, 1))
        out.append(ellipse(cx - 8 * s, cy - 3 * s, 3.5 * s, 2 * s, BROWN, BLACK, 1, -20))
        out.append(ellipse(cx + 8 * s, cy - 3 * s, 3.5 * s, 2 * s, BROWN, BLACK, 1, 20))
        out.append(path(f"M{_n(cx - 6 * s)},{_n(cy - 8 * s)} L{_n(cx + 6 * s)},{_n(cy - 8 * s)} "
                        f"L{_n(cx + 4.5 * s)},{_n(cy + 4 * s)} L{_n(cx - 4.5 * s)},{_n(cy + 4 * s)} Z", BROWN))
        out.append(ellipse(cx, cy + 5 * s, 5.5 * s, 3.5 * s, GOLD))
        out.append(rect(cx - 2.4 * s, cy + 4.5 * s, 1.4, 1.4, BLACK, None))
        out.append(rect(cx + 1.2 * s, cy + 4.5 * s, 1.4, 1.4, BLACK, None))
        out.append(rect(cx - 3.6 * s, cy - 4 * s, 1.8, 1.8, BLACK, None))
        out.append(rect(cx + 1.8 * s, cy - 4 * s, 1.8, 1.8, BLACK, None))
    else:
        mp = []
        for i in range(16):
            a = 2 * math.pi * i / 16
            r = (11 if i % 2 == 0 else 8) * s
            mp.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        out.append(poly(mp, BROWN))
        out.append(circle(cx, cy, 7 * s, GOLD))
        out.append(ellipse(cx, cy + 3.5 * s, 3.5 * s, 2.6 * s, YELLOW, BLACK, 0.8))
        out.append(poly([(cx - 1.5 * s, cy + 1.5 * s), (cx + 1.5 * s, cy + 1.5 * s), (cx, cy + 3 * s)], BLACK, None))
        out.append(rect(cx - 3.6 * s, cy - 2.6 * s, 1.8, 1.8, BLACK, None))
        out.append(rect(cx + 1.8 * s, cy - 2.6 * s, 1.8, 1.8, BLACK, None))
    return "".join(out)


def skull(cx, cy, r, bone=WHITE):
    return (ellipse(cx, cy, r * .9, r, bone)
            + rect(cx - r * .5, cy + r * .6, r, r * .55, bone, BLACK, 1)
            + ellipse(cx - r * .36, cy - r * .05, r * .26, r * .3, BLACK, None)
            + ellipse(cx + r * .36, cy - r * .05, r * .26, r * .3, BLACK, None)
            + poly([(cx, cy + r * .25), (cx - r * .12, cy + r * .45), (cx + r * .12, cy + r * .45)], BLACK, None)
            + line(cx - r * .2, cy + r * .75, cx - r * .2, cy + r * 1.1, BLACK, .8)
            + line(cx + r * .2, cy + r * .75, cx + r * .2, cy + r * 1.1, BLACK, .8))


def hound(cx, base, s=1.0, facing=1, fill=WHITE, howl=True, ears="flop"):
    """A dog or wolf sitting on base, head thrown back to howl at the sky."""
    f = facing

    def T(px, py):
        return cx + f * px * s, base + py * s
    out = [ellipse(*T(-8, -10), 12 * s, 10 * s, fill),
           band_path("M%s,%s Q%s,%s %s,%s" % tuple(_n(v) for v in (*T(-18, -6), *T(-28, -4), *T(-28, -16))),
                     3 * s, fill)]
    out.append(poly([T(-10, -16), T(0, -36), T(8, -34), T(8, -2), T(-2, -2)], fill))
    out.append(limb([T(4, -14), T(5, -2)], 3.6 * s, fill))
    out.append(ellipse(*T(6.5, -1.5), 3.5 * s, 2 * s, fill, BLACK, 1))
    out.append(ellipse(*T(-4, -1.5), 4.5 * s, 2.2 * s, fill, BLACK, 1))
    if howl:
        hp = [T(-2, -34), T(2, -44), T(12, -56), T(16, -54), T(12, -44), T(10, -34)]
    else:
        hp = [T(-2, -34), T(0, -44), T(8, -46), T(18, -42), T(16, -38), T(8, -34)]
    out.append(poly(hp, fill))
    if ears == "flop":
        out.append(poly([T(0, -44), T(-6, -42), T(-6, -34), T(-1, -38)], fill))
    else:
        out.append(poly([T(0, -44), T(-6, -50), T(-2, -40)], fill))
    out.append(circle(*(T(6, -47) if howl else T(8, -42)), 1.1 * s, BLACK, None))
    return "".join(out)


def crayfish(cx, cy, s=1.0, fill=RED):
    out = [ellipse(cx, cy, 5 * s, 9 * s, fill)]
    for k in range(3):
        out.append(line(cx - 5 * s, cy + (k * 4 - 2) * s, cx - 10 * s, cy + (k * 4 + 1) * s, fill, 1.4))
        out.append(line(cx + 5 * s, cy + (k * 4 - 2) * s, cx + 10 * s, cy + (k * 4 + 1) * s, fill, 1.4))
    for d in (-1, 1):
        out.append(limb([(cx + d * 3 * s, cy - 7 * s), (cx + d * 8 * s, cy - 13 * s)], 1.6 * s, fill))
        out.append(ellipse(cx + d * 9 * s, cy - 17 * s, 3 * s, 4.5 * s, fill, BLACK, 1, d * 20))
    out.append(poly([(cx - 4 * s, cy + 7 * s), (cx + 4 * s, cy + 7 * s), (cx + 6 * s, cy + 13 * s),
                     (cx - 6 * s, cy + 13 * s)], fill))
    return "".join(out)


def yod(cx, cy, r, fill=YELLOW):
    """A falling drop of light."""
    return path(f"M{_n(cx)},{_n(cy - r * 2)} Q{_n(cx + r)},{_n(cy - r * .2)} {_n(cx)},{_n(cy + r)} "
                f"Q{_n(cx - r)},{_n(cy - r * .2)} {_n(cx)},{_n(cy - r * 2)} Z", fill, BLACK, .8)


def jug(cx, cy, s=1.0, fill=GOLD, tilt=0):
    body = (ellipse(0, 2 * s, 5 * s, 6 * s, fill) + rect(-2.5 * s, -7 * s, 5 * s, 5 * s, fill)
            + rect(-3.5 * s, -8.5 * s, 7 * s, 2 * s, fill))
    return group(body, f"translate({_n(cx)} {_n(cy)}) rotate({_n(tilt)})")


def little_dog(cx, base, s=1.0, facing=-1, fill=WHITE):
    """A small dog jumping up on its hind legs."""
    f = facing

    def T(px, py):
        return cx + f * px * s, base + py * s
    out = [band_path("M%s,%s Q%s,%s %s,%s" % tuple(_n(v) for v in (*T(-8, -14), *T(-18, -18), *T(-16, -28))), 2.4 * s, fill),
           limb([T(-6, -10), T(-10, -4), T(-6, -1)], 3.4 * s, fill),
           limb([T(-2, -10), T(0, -4), T(4, -1)], 3.4 * s, fill),
           ellipse(*T(0, -18), 11 * s, 7 * s, fill, BLACK, SW, -f * 40),
           limb([T(6, -24), T(14, -26), T(18, -22)], 3.2 * s, fill),
           limb([T(4, -22), T(12, -20), T(16, -16)], 3.2 * s, fill),
           poly([T(4, -26), T(6, -36), T(16, -38), T(22, -33), T(14, -28)], fill),
           poly([T(6, -36), T(3, -33), T(4, -28), T(8, -32)], fill),
           circle(*T(12, -34), 1.0 * s, BLACK, None),
           circle(*T(21.5, -33.5), 0.9 * s, BLACK, None)]
    return "".join(out)
