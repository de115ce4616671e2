# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures of the 56 minor cards (card23.svg .. card78.svg) and the card back.

Run from anywhere: python3 tools/art/minors.py [output folder]
The output folder defaults to data/pictures/ of this repository.

Each suit has its own scene colours; pip cards show the suit emblem exactly as many times as
their rank, court cards (drawn in courts.py) show their figure and what its text names, and the
plate at the bottom repeats the rank as shapes: one small suit mark per pip, or a rank sign
between two suit marks.
"""

import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame import (BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW, DARK_GREY,  # noqa: E402
                   LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE, SCENE_X, SCENE_Y, SCENE_W, SCENE_H,
                   PLATE_Y, PLATE_H, BACK_W, BACK_H, card_frame, svg)
from emblems import (baton, cup, sword, pentacle, hand, palm_hand, cloud,  # noqa: E402
                     star_points, leaf)

SUITS = ['batons', 'cups', 'swords', 'pentacles']
RANKS = ['king', 'queen', 'knight', 'page', 'ace', 2, 3, 4, 5, 6, 7, 8, 9, 10]
FIRST_CARD = 23

CX = SCENE_X + SCENE_W / 2          # horizontal middle of the scene
GROUND = SCENE_Y + SCENE_H - 14     # where figures stand
PLATE_MID = PLATE_Y + PLATE_H / 2


def sw(width=1.2):
    return f'stroke="{BLACK}" stroke-width="{width}" stroke-linejoin="round"'


# ---------------------------------------------------------------------------------------------
# Scenery, one look per suit
# ---------------------------------------------------------------------------------------------

X0, X1 = SCENE_X, SCENE_X + SCENE_W
Y1 = SCENE_Y + SCENE_H


def land_batons():
    """Warm desert: orange hills under a yellow sky, brown earth in front."""
    return (f'<path d="M{X0} 226 Q30 206 56 220 Q84 198 114 216 Q140 204 {X1} 214 L{X1} {Y1} '
            f'L{X0} {Y1} Z" fill="{GOLD}" {sw()}/>'
            f'<path d="M{X0} 242 Q60 234 100 240 Q140 246 {X1} 238 L{X1} {Y1} L{X0} {Y1} Z" '
            f'fill="{BROWN}" {sw()}/>'
            f'<path d="M30 252 L44 252 M70 256 L90 256 M120 250 L134 250 M146 258 L160 258" '
            f'fill="none" {sw()}/>')


def land_cups():
    """Calm sea under a pale sky, a stone shore in front."""
    waves = ''.join(f'<path d="M{x} {y} q4 -4 8 0 q4 -4 8 0" fill="none" stroke="{BLUE}" '
                    f'stroke-width="1.4"/>'
                    for y, xs in ((222, (18, 58, 100, 140)), (232, (36, 80, 122, 156)))
                    for x in xs)
    return (f'<rect x="{X0}" y="212" width="{SCENE_W}" height="{Y1 - 212}" fill="{CYAN}"/>'
            f'<path d="M{X0} 212 L{X1} 212" fill="none" {sw()}/>' + waves +
            f'<path d="M{X0} 244 Q50 238 91 242 Q130 246 {X1} 240 L{X1} {Y1} L{X0} {Y1} Z" '
            f'fill="{WHITE}" {sw()}/>'
            f'<path d="M40 252 L52 252 M96 256 L112 256 M140 250 L150 250" fill="none" '
            f'stroke="{GREY}" stroke-width="1.4"/>')


def land_swords():
    """Cold grey mountains under a light blue sky, rocky ground in front."""
    return (f'<path d="M{X0} 232 L30 204 L46 218 L70 192 L94 222 L116 200 L140 220 L158 206 '
            f'L{X1} 214 L{X1} {Y1} L{X0} {Y1} Z" fill="{DARK_GREY}" {sw()}/>'
            f'<path d="M64 198 L70 192 L76 200 L71 197 Z M111 205 L116 200 L121 206 L116 204 Z" '
            f'fill="{WHITE}"/>'
            f'<path d="M{X0} 242 Q50 236 91 240 Q130 244 {X1} 238 L{X1} {Y1} L{X0} {Y1} Z" '
            f'fill="{GREY}" {sw()}/>'
            f'<path d="M28 252 L40 252 M82 256 L100 256 M132 250 L146 250" fill="none" '
            f'stroke="{DARK_GREY}" stroke-width="1.4"/>')


def land_pentacles():
    """A green garden: a hedge under a light green sky, flowers in the grass."""
    hedge = ''.join(f'<circle cx="{x}" cy="{222 + (x % 3)}" r="10" fill="{GREEN}" {sw()}/>'
                    for x in range(12, 180, 16))
    flowers = ''.join(f'<circle cx="{x}" cy="{y}" r="2" fill="{c}" {sw(1)}/>'
                      for x, y, c in ((26, 252, RED), (58, 256, YELLOW), (92, 250, RED),
                                      (124, 255, YELLOW), (154, 251, RED)))
    return (hedge + f'<rect x="{X0}" y="226" width="{SCENE_W}" height="{Y1 - 226}" fill="{GREEN}"/>'
            f'<path d="M{X0} 242 Q50 236 91 240 Q130 244 {X1} 238 L{X1} {Y1} L{X0} {Y1} Z" '
            f'fill="{LIGHT_GREEN}" {sw()}/>' + flowers)


SUIT_LOOK = {
    # sky, scenery, figure robe and trim (the queen's own pair), throne, throne inside,
    # horse coat and mane, hair
    'batons': dict(sky=YELLOW, land=land_batons, robe=RED, trim=GOLD, queen=(YELLOW, RED), seat=BROWN,
                   seat_inner=GOLD, coat=BROWN, mane=BLACK, hair=BROWN),
    'cups': dict(sky=LIGHT_CYAN, land=land_cups, robe=BLUE, trim=WHITE, queen=(LIGHT_BLUE, BLUE),
                 seat=WHITE,
                 seat_inner=GREY, coat=WHITE, mane=GREY, hair=YELLOW),
    'swords': dict(sky=LIGHT_BLUE, land=land_swords, robe=BLUE, trim=LIGHT_CYAN,
                   queen=(WHITE, BLUE), seat=GREY,
                   seat_inner=DARK_GREY, coat=GREY, mane=WHITE, hair=BLACK),
    'pentacles': dict(sky=LIGHT_GREEN, land=land_pentacles, robe=BROWN, trim=YELLOW,
                      queen=(RED, GOLD), seat=GREY,
                      seat_inner=DARK_GREY, coat=DARK_GREY, mane=BLACK, hair=BROWN),
}


# ---------------------------------------------------------------------------------------------
# Plate marks
# ---------------------------------------------------------------------------------------------

def mark(suit, x, y=PLATE_MID):
    """A tiny sign of the suit centred on (x, y), about 8 wide and 14 tall."""
    if suit == 'batons':
        return (f'<rect x="{x - 2}" y="{y - 7}" width="4" height="14" fill="{BROWN}" {sw(1)}/>'
                f'<path d="M{x + 2} {y - 3} l3 -3" fill="none" stroke="{GREEN}" stroke-width="1.5"/>')
    if suit == 'cups':
        return (f'<path d="M{x - 4.5} {y - 7} L{x + 4.5} {y - 7} Q{x + 4.5} {y - 1} {x + 1} {y} '
                f'L{x + 1} {y + 4} L{x + 4} {y + 6} L{x + 4} {y + 7} L{x - 4} {y + 7} L{x - 4} {y + 6} '
                f'L{x - 1} {y + 4} L{x - 1} {y} Q{x - 4.5} {y - 1} {x - 4.5} {y - 7} Z" '
                f'fill="{BLUE}" {sw(1)}/>')
    if suit == 'swords':
        return (f'<path d="M{x} {y - 8} L{x + 1.5} {y - 5} L{x + 1.5} {y + 2} L{x + 4.5} {y + 2} '
                f'L{x + 4.5} {y + 4} L{x + 1.5} {y + 4} L{x + 1.5} {y + 7} L{x - 1.5} {y + 7} '
                f'L{x - 1.5} {y + 4} L{x - 4.5} {y + 4} L{x - 4.5} {y + 2} L{x - 1.5} {y + 2} '
                f'L{x - 1.5} {y - 5} Z" fill="{DARK_GREY}" {sw(1)}/>')
    return (f'<circle cx="{x}" cy="{y}" r="5.5" fill="{GOLD}" {sw(1)}/>'
            f'<circle cx="{x}" cy="{y}" r="2" fill="{GREEN}"/>')


def pip_plate(suit, n):
    """n suit marks in a row, in groups of five."""
    step, gap = 12, 8
    xs = []
    for i in range(n):
        xs.append(i * step + (gap if i >= 5 else 0))
    width = xs[-1]
    return ''.join(mark(suit, CX - width / 2 + u) for u in xs)


def rank_sign(rank, x, y=PLATE_MID):
    """The small sign of a court rank centred on (x, y): crown, coronet, horse head or cap."""
    if rank == 'king':
        return (f'<path d="M{x - 9} {y + 7} L{x - 9} {y - 7} L{x - 4.5} {y - 1} L{x} {y - 8} '
                f'L{x + 4.5} {y - 1} L{x + 9} {y - 7} L{x + 9} {y + 7} Z" fill="{YELLOW}" {sw(1)}/>'
                f'<rect x="{x - 9}" y="{y + 2}" width="18" height="5" fill="{GOLD}" {sw(1)}/>'
                f'<rect x="{x - 1.5}" y="{y + 3}" width="3" height="3" fill="{RED}"/>')
    if rank == 'queen':
        pearls = ''.join(f'<circle cx="{x + u}" cy="{y + v}" r="2.2" fill="{WHITE}" {sw(1)}/>'
                         for u, v in ((-8, -3), (-4, -6), (0, -7.5), (4, -6), (8, -3)))
        return (f'<path d="M{x - 9} {y + 7} L{x - 8} {y - 2} Q{x} {y - 8} {x + 8} {y - 2} '
                f'L{x + 9} {y + 7} Z" fill="{YELLOW}" {sw(1)}/>' + pearls +
                f'<rect x="{x - 9}" y="{y + 2}" width="18" height="5" fill="{GOLD}" {sw(1)}/>'
                f'<rect x="{x - 1.5}" y="{y + 3}" width="3" height="3" fill="{BLUE}"/>')
    if rank == 'knight':
        return (f'<path d="M{x - 6} {y + 8} L{x - 5} {y - 2} Q{x - 3} {y - 8} {x + 1} {y - 9} '
                f'L{x + 2} {y - 11} L{x + 3} {y - 8} Q{x + 8} {y - 5} {x + 10} {y + 1} '
                f'L{x + 8} {y + 3} L{x + 2} {y} L{x + 4} {y + 8} Z" fill="{BROWN}" {sw(1)}/>'
                f'<path d="M{x - 5} {y - 2} Q{x - 3} {y - 8} {x + 1} {y - 9} L{x - 1} {y - 4} '
                f'L{x - 3} {y + 8} L{x - 6} {y + 8} Z" fill="{BLACK}"/>'
                f'<rect x="{x + 2}" y="{y - 5}" width="2" height="2" fill="{WHITE}"/>')
    # page: soft cap with a feather
    return (f'<path d="M{x + 1} {y - 2} Q{x + 8} {y - 12} {x + 12} {y - 8} Q{x + 7} {y - 6} '
            f'{x + 4} {y - 1} Z" fill="{RED}" {sw(1)}/>'
            f'<path d="M{x - 9} {y + 4} Q{x - 9} {y - 5} {x} {y - 5} Q{x + 9} {y - 5} {x + 9} {y + 3} '
            f'Q{x} {y + 1} {x - 9} {y + 4} Z" fill="{GOLD}" {sw(1)}/>'
            f'<path d="M{x - 10} {y + 4} Q{x} {y + 1} {x + 10} {y + 3} L{x + 10} {y + 6} '
            f'Q{x} {y + 4} {x - 10} {y + 7} Z" fill="{BROWN}" {sw(1)}/>')


def court_plate(suit, rank):
    return mark(suit, CX - 26) + rank_sign(rank, CX) + mark(suit, CX + 26)


# ---------------------------------------------------------------------------------------------
# Pip cards
# ---------------------------------------------------------------------------------------------

# Round emblems (cups, pentacles): the classic pip places, column -1/0/1 and row -1..1.
ROUND_PIPS = {
    2: [(0, -0.6), (0, 0.6)],
    3: [(0, -1), (0, 0), (0, 1)],
    4: [(-1, -0.6), (1, -0.6), (-1, 0.6), (1, 0.6)],
    5: [(-1, -0.8), (1, -0.8), (0, 0), (-1, 0.8), (1, 0.8)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
    7: [(-1, -1), (1, -1), (0, -0.5), (-1, 0), (1, 0), (-1, 1), (1, 1)],
    8: [(-1, -1), (1, -1), (0, -0.5), (-1, 0), (1, 0), (0, 0.5), (-1, 1), (1, 1)],
    9: [(-1, -1), (1, -1), (-1, -1 / 3), (1, -1 / 3), (0, 0), (-1, 1 / 3), (1, 1 / 3),
        (-1, 1), (1, 1)],
    10: [(-1, -1), (1, -1), (0, -2 / 3), (-1, -1 / 3), (1, -1 / 3), (-1, 1 / 3), (1, 1 / 3),
         (0, 2 / 3), (-1, 1), (1, 1)],
}

# Long emblems (batons, swords): upright in one or two rows, top row first.
LONG_ROWS = {
    'batons': {2: [2], 3: [3], 4: [4], 5: [3, 2], 6: [3, 3], 7: [4, 3], 8: [4, 4], 9: [5, 4],
               10: [5, 5]},
    'swords': {2: [2], 3: [3], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [4, 3], 8: [4, 4],
               9: [5, 4], 10: [5, 5]},
}


def round_pips(suit, n):
    draw = cup if suit == 'cups' else pentacle
    scale = {2: 1.8, 3: 1.5, 4: 1.65, 5: 1.45, 6: 1.3, 7: 1.25, 8: 1.2, 9: 1.1, 10: 1.1}[n]
    if suit == 'pentacles':
        scale *= 1.05
    col, mid, half = 42, 120, 82
    if n in (2, 3):
        half = 70 if n == 2 else 78
    return ''.join(draw(CX + c * col, mid + r * half, scale) for c, r in ROUND_PIPS[n])


def long_pips(suit, n):
    rows = LONG_ROWS[suit][n]
    out = []
    if len(rows) == 1:
        centres = [118]
        length = 190
    else:
        centres = [70, 180]
        length = 100
    for row, count, cy in zip(range(len(rows)), rows, centres):
        step = min(54, (SCENE_W - 22) / count)
        for i in range(count):
            x = CX + (i - (count - 1) / 2) * step
            if suit == 'batons':
                if len(rows) == 1:
                    # planted in the ground, leaning a little this way and that
                    scale = {2: 2.7, 3: 2.5, 4: 2.3}[count]
                    angle = (-3, 3)[i % 2] if count > 2 else 0
                    out.append(baton(x, 244 - 32 * scale, scale, angle))
                else:
                    scale = min(length / 64, step / 10)
                    out.append(baton(x, cy, scale, (i - (count - 1) / 2) * 4))
            else:
                scale = min(length / 78, step * 0.95 / 24 if count <= 3 else step * 1.25 / 24)
                # neighbours alternate in height so their cross-guards never touch
                dy = 10 if (count > 3 and i % 2 == 1) else 0
                out.append(sword(x, cy + dy, scale))
    if suit == 'batons' and n == 4:
        out.append(garland([CX + (i - 1.5) * step for i in range(4)], 244 - 64 * 2.3 + 8))
    return ''.join(out)


def garland(xs, y):
    """A swag of leaves and flowers hung between the tops of planted staves."""
    out = []
    for a, b in zip(xs, xs[1:]):
        d = f'M{a} {y} Q{(a + b) / 2} {y + 36} {b} {y}'
        out.append(f'<path d="{d}" fill="none" stroke="{BLACK}" stroke-width="6.4" '
                   f'stroke-linecap="round"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{GREEN}" stroke-width="4" stroke-linecap="round"/>')
        for t, c in ((0.25, RED), (0.5, WHITE), (0.75, RED)):
            u = (1 - t) ** 2 * a + 2 * t * (1 - t) * (a + b) / 2 + t * t * b
            v = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + 36) + t * t * y
            out.append(f'<circle cx="{u:.1f}" cy="{v:.1f}" r="3" fill="{c}" {sw(1)}/>')
    return ''.join(out)


def scene_module(suit):
    """The module that draws the suit's Ace-to-Ten scenes, tools/art/pips_<suit>.py, or None.

    Such a module has scene(n) for n = 1 (the ace) .. 10, returning the SVG elements of the
    scene (sky excluded) or None for a rank it leaves to the plain emblem layout here.
    """
    name = f'pips_{suit}'
    try:
        return importlib.import_module(name)
    except ModuleNotFoundError as e:
        if e.name != name:
            raise
        return None


def scene_card(suit, n):
    """The card drawn by the suit's scene module, or None when it has no scene for rank n."""
    draw = getattr(scene_module(suit), 'scene', None)
    scene = draw(n) if draw else None
    if scene is None:
        return None
    return card_frame(scene, pip_plate(suit, n), SUIT_LOOK[suit]['sky'])


def pip_card(suit, n):
    if suit == 'swords':
        from pips_swords import swords_card
        return swords_card(n)
    if suit == 'pentacles':
        from pips_pentacles import pentacles_card
        return pentacles_card(n)
    card = scene_card(suit, n)
    if card:
        return card
    look = SUIT_LOOK[suit]
    scene = look['land']()
    scene += round_pips(suit, n) if suit in ('cups', 'pentacles') else long_pips(suit, n)
    return card_frame(scene, pip_plate(suit, n), look['sky'])


# ---------------------------------------------------------------------------------------------
# Aces: one large emblem held by a hand coming out of a cloud
# ---------------------------------------------------------------------------------------------

def ace_card(suit):
    if suit == 'pentacles':
        from pips_pentacles import pentacles_card
        return pentacles_card(1)
    card = scene_card(suit, 1)
    if card:
        return card
    look = SUIT_LOOK[suit]
    # the suit's scene module may give the ace a landscape of its own
    land = getattr(scene_module(suit), 'ace_land', None) or look['land']
    out = [land()]
    hx, hy = CX - 4, 150
    if suit in ('batons', 'swords'):
        if suit == 'batons':
            scale = 2.6
            centre = (hx, hy - 10 * scale + 20)
            out.append(baton(*centre, scale))
            for x, y, a in ((40, 60, 120), (138, 88, 60), (50, 196, 100)):
                out.append(leaf(x, y, 12, a, sw()))
        else:
            scale = 2.0
            hy += 22
            centre = (hx, hy - 27 * scale)
            out.append(sword(*centre, scale))
            # the point goes up through a crown; an olive branch hangs from its left and a
            # palm frond from its right
            tip = centre[1] - 42 * scale
            cy = tip + 30
            out.append(f'<path d="M{hx - 16} {cy + 4} L{hx - 16} {cy - 10} L{hx - 8} {cy - 2} '
                       f'L{hx - 4} {cy - 14} L{hx - 4} {cy + 4} Z" fill="{YELLOW}" {sw()}/>')
            out.append(f'<path d="M{hx + 4} {cy + 4} L{hx + 4} {cy - 14} L{hx + 8} {cy - 2} L{hx + 16} '
                       f'{cy - 10} L{hx + 16} {cy + 4} Z" fill="{YELLOW}" {sw()}/>')
            out.append(f'<rect x="{hx - 17}" y="{cy}" width="34" height="6" fill="{GOLD}" {sw()}/>')
            out.append(f'<rect x="{hx - 1.5}" y="{cy + 1.5}" width="3" height="3" fill="{RED}"/>')
            out.append(olive_branch(hx - 15, cy + 6))
            out.append(palm_frond(hx + 15, cy + 6))
        # the fist and the arm from the cloud in the flat skin, like every figure's (the plain
        # SKIN is a dithered peach)
        from figures import flesh, SKIN
        out.append(hand(hx, hy, 2.4, skin=flesh(SKIN)))
        out.append(cloud(hx + 52, hy + 6, 1.35))          # the whole cloud inside the frame
    else:
        # the emblem rests on an open palm
        if suit == 'cups':
            scale = 2.5
            cy = hy - 17 * scale - 2
            # five streams pour from the cup down to the sea
            for u in (-26, -14, 14, 26):
                out.append(f'<path d="M{hx + u * 0.6} {cy - 40} Q{hx + u * 1.6} {cy - 30} '
                           f'{hx + u * 1.9} 214" fill="none" stroke="{BLUE}" stroke-width="2.4"/>')
            out.append(cup(hx, cy, scale))
            out.append(f'<path d="M{hx - 28} {cy - 42} Q{hx} {cy - 48} {hx + 28} {cy - 42} '
                       f'L{hx + 28} {cy - 38} Q{hx} {cy - 44} {hx - 28} {cy - 38} Z" '
                       f'fill="{LIGHT_BLUE}" {sw()}/>')
        else:
            scale = 2.6
            cy = hy - 15 * scale - 2
            out.append(pentacle(hx, cy, scale))
        out.append(palm_hand(hx + 6, hy + 2, 2.0))
        out.append(cloud(hx + 64, hy + 8, 1.4))
    return card_frame(''.join(out), pip_plate(suit, 1), look['sky'])


def olive_branch(x, y):
    """A sprig of olive hanging from (x, y): a bending twig, narrow paired leaves, dark fruit."""
    pts = [(x, y), (x - 8, y + 10), (x - 12, y + 24), (x - 11, y + 38)]
    d = f'M{x} {y} C{x - 10} {y + 8} {x - 14} {y + 22} {x - 11} {y + 38}'
    out = [f'<path d="{d}" fill="none" stroke="{BLACK}" stroke-width="3.4" stroke-linecap="round"/>',
           f'<path d="{d}" fill="none" stroke="{BROWN}" stroke-width="1.6" stroke-linecap="round"/>']
    for k, (u, v) in enumerate(pts[1:]):
        for side in (-1, 1):
            out.append(leaf(u, v, 9, 90 + side * 55, sw()))
        out.append(f'<circle cx="{u + (3 if k % 2 else -3)}" cy="{v + 5}" r="2" fill="{DARK_GREY}" {sw(0.8)}/>')
    return ''.join(out)


def palm_frond(x, y):
    """A palm frond hanging from (x, y): a curved rib with a comb of long thin leaflets."""
    out = []
    d = f'M{x} {y} Q{x + 16} {y + 10} {x + 14} {y + 40}'
    for k in range(1, 9):
        t = k / 9
        u = (1 - t) ** 2 * x + 2 * t * (1 - t) * (x + 16) + t * t * (x + 14)
        v = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + 10) + t * t * (y + 40)
        ln = 11 - k * 0.6
        for side in (-1, 1):
            out.append(f'<path d="M{u:.1f} {v:.1f} L{u + side * ln:.1f} {v + ln * 0.7:.1f}" '
                       f'stroke="{BLACK}" stroke-width="3" stroke-linecap="round"/>')
            out.append(f'<path d="M{u:.1f} {v:.1f} L{u + side * ln:.1f} {v + ln * 0.7:.1f}" '
                       f'stroke="{GREEN}" stroke-width="1.4" stroke-linecap="round"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{BLACK}" stroke-width="3.2" stroke-linecap="round"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{LIGHT_GREEN}" stroke-width="1.4" stroke-linecap="round"/>')
    return ''.join(out)


# ---------------------------------------------------------------------------------------------
# Court cards
# ---------------------------------------------------------------------------------------------

def court_card(suit, rank):
    import courts                     # the court scenes live in their own module
    return courts.court_card(suit, rank)


# ---------------------------------------------------------------------------------------------
# Card back: a sun medallion on a diamond lattice, mirror-symmetric both ways
# ---------------------------------------------------------------------------------------------

def card_back():
    w, h = BACK_W, BACK_H
    # The bottom four rows are blackened on screen, so the pattern is symmetric within the
    # 92 rows that show, and those four rows stay plain black.
    shown = h - 4
    cx, cy = w / 2, shown / 2
    top, bottom = 1, shown - 1
    out = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="{BLACK}"/>',
           f'<rect x="1" y="{top}" width="{w - 2}" height="{bottom - top}" fill="{GOLD}"/>',
           f'<rect x="3" y="{top + 2}" width="{w - 6}" height="{bottom - top - 4}" fill="{BROWN}"/>',
           f'<rect x="4" y="{top + 3}" width="{w - 8}" height="{bottom - top - 6}" fill="{BLUE}"/>']
    # diamond lattice centred on the middle of the card
    lines = []
    for k in range(-8, 9):
        off = k * 12
        lines.append(f'M{cx + off - 60} {cy - 60} L{cx + off + 60} {cy + 60}')
        lines.append(f'M{cx - off + 60} {cy - 60} L{cx - off - 60} {cy + 60}')
    out.append(f'<g clip-path="url(#field)"><path d="{" ".join(lines)}" fill="none" '
               f'stroke="{LIGHT_BLUE}" stroke-width="1"/>')
    # small stars where the lattice is away from the medallion
    for u, v in ((0, -36), (0, 36)):
        out.append(f'<path d="{star_points(3.2, 1.3, 4, -90, cx + u, cy + v)}" fill="{LIGHT_CYAN}"/>')
    out.append('</g>')
    # sun medallion: rays, a golden ring, a yellow disc
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="24" ry="24" fill="{BLUE}" stroke="{GOLD}" '
               f'stroke-width="2"/>')
    out.append(f'<path d="{star_points(20.8, 11.8, 16, -90, cx, cy)}" fill="{GOLD}"/>')
    out.append(f'<path d="{star_points(16.8, 9.8, 8, -90, cx, cy)}" fill="{YELLOW}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="9" fill="{YELLOW}" stroke="{RED}" stroke-width="2"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="3" fill="{RED}"/>')
    # corner suns
    for u in (11, w - 11):
        for v in (top + 11, bottom - 11):
            out.append(f'<path d="{star_points(6, 3, 8, -90, u, v)}" fill="{GOLD}"/>')
            out.append(f'<circle cx="{u}" cy="{v}" r="2.5" fill="{YELLOW}"/>')
    # Draw the top left quarter only and mirror it into the other three, so that the
    # picture stays symmetric to the pixel.
    defs = (f'<defs><clipPath id="quarter"><rect x="0" y="0" width="{cx}" height="{cy}"/></clipPath>'
            f'<clipPath id="field"><rect x="4" y="{top + 3}" width="{w - 8}" '
            f'height="{bottom - top - 6}"/></clipPath></defs>')
    quarter = '<g clip-path="url(#quarter)">' + '\n'.join(out) + '</g>'
    flips = ['translate(0 0)', f'translate({w} 0) scale(-1 1)', f'translate(0 {shown}) scale(1 -1)',
             f'translate({w} {shown}) scale(-1 -1)']
    background = f'<rect x="0" y="0" width="{w}" height="{h}" fill="{BLACK}"/>'
    return svg(w, h, defs + background + '\n'.join(f'<g transform="{t}">{quarter}</g>' for t in flips))


# ---------------------------------------------------------------------------------------------

def card_number(suit, rank):
    return FIRST_CARD + 14 * SUITS.index(suit) + RANKS.index(rank)


def all_pictures():
    """{file name: svg text} for every picture this module draws."""
    pics = {}
    for suit in SUITS:
        for rank in RANKS:
            if rank == 'ace':
                text = ace_card(suit)
            elif isinstance(rank, int):
                text = pip_card(suit, rank)
            else:
                text = court_card(suit, rank)
            pics[f'card{card_number(suit, rank)}.svg'] = text
    pics['card.svg'] = card_back()
    return pics


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'data', 'pictures')
    os.makedirs(out_dir, exist_ok=True)
    pics = all_pictures()
    for name, text in sorted(pics.items()):
        with open(os.path.join(out_dir, name), 'w', encoding='ascii') as f:
            f.write(text)
    print(f'wrote {len(pics)} pictures to {os.path.normpath(out_dir)}')


if __name__ == '__main__':
    main()
