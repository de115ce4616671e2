# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared look of every Solis Tarot picture: the palette the program runs with and the card frame.

Every picture is drawn in the sixteen colours the program sets at start-up, so that the
reduction to the screen palette keeps shapes crisp; shading is left to the dithering.
"""

# The sixteen screen colours, index -> "#rrggbb" (6-bit components scaled to 8 bits).
PALETTE = {
    0: "#000000",   # black
    1: "#0000aa",   # blue
    2: "#aa0000",   # red
    3: "#ffaa55",   # orange (titles, gold)
    4: "#00aa00",   # green
    5: "#55ff55",   # light green
    6: "#aa5500",   # brown
    7: "#ffff55",   # yellow
    8: "#555555",   # dark grey
    9: "#5555ff",   # light blue
    10: "#55ff55",  # light green (same as 5)
    11: "#aa5500",  # brown (same as 6)
    12: "#00aaaa",  # cyan
    13: "#55ffff",  # light cyan
    14: "#aaaaaa",  # light grey
    15: "#ffffff",  # white
}

BLACK, BLUE, RED, GOLD, GREEN, LIGHT_GREEN, BROWN, YELLOW = (
    PALETTE[i] for i in range(8))
DARK_GREY, LIGHT_BLUE, CYAN, LIGHT_CYAN, GREY, WHITE = (
    PALETTE[8], PALETTE[9], PALETTE[12], PALETTE[13], PALETTE[14], PALETTE[15])

# Skin of every figure. Not one of the sixteen: the reduction dithers it into a pale peach of
# orange and white, so that a face or a hand never merges with the gold of the frame, a cup, a
# coin or a lion, which are all flat orange. Figures take it by this name.
SKIN = "#ffd5aa"

CARD_W, CARD_H = 182, 300     # card pictures and the lady
BACK_W, BACK_H = 68, 96       # the card back (rows 92..95 get blackened on screen)

# Inner scene area of a framed card (inside the border), in card pixels.
SCENE_X, SCENE_Y, SCENE_W, SCENE_H = 10, 10, CARD_W - 20, CARD_H - 46
# Name plate band at the bottom of the card, inside the border (no text: emblems only).
PLATE_X, PLATE_Y, PLATE_W, PLATE_H = 10, CARD_H - 32, CARD_W - 20, 22


def svg(width, height, body):
    """A complete SVG document of the given pixel size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" shape-rendering="crispEdges">\n{body}\n</svg>\n')


def border():
    """The deck's border: black edge, gold, brown and gold bands, as SVG elements."""
    return f'''<rect x="0" y="0" width="{CARD_W}" height="{CARD_H}" fill="{BLACK}"/>
<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" fill="{GOLD}"/>
<rect x="5" y="5" width="{CARD_W - 10}" height="{CARD_H - 10}" fill="{BROWN}"/>
<rect x="7" y="7" width="{CARD_W - 14}" height="{CARD_H - 14}" fill="{GOLD}"/>'''


def card_frame(scene, plate="", sky=BLUE):
    """The deck's shared frame around a scene.

    scene: SVG elements drawn in card coordinates, clipped to the scene area.
    plate: SVG elements for the bottom plate (small emblems or numeral shapes), clipped to it.
    sky:   background colour of the scene area.
    """
    return svg(CARD_W, CARD_H, f'''
<defs>
  <clipPath id="scene"><rect x="{SCENE_X}" y="{SCENE_Y}" width="{SCENE_W}" height="{SCENE_H}"/></clipPath>
  <clipPath id="plate"><rect x="{PLATE_X}" y="{PLATE_Y}" width="{PLATE_W}" height="{PLATE_H}"/></clipPath>
</defs>
{border()}
<rect x="{SCENE_X}" y="{SCENE_Y}" width="{SCENE_W}" height="{SCENE_H}" fill="{sky}"/>
<g clip-path="url(#scene)">
{scene}
</g>
<rect x="{PLATE_X}" y="{PLATE_Y}" width="{PLATE_W}" height="{PLATE_H}" fill="{WHITE}"/>
<g clip-path="url(#plate)">
{plate}
</g>
<rect x="{SCENE_X}" y="{SCENE_Y + SCENE_H}" width="{SCENE_W}" height="{PLATE_Y - SCENE_Y - SCENE_H}" fill="{GOLD}"/>
''')
