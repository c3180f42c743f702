"""The sights of the canyon. Houses face -z; what spans the road leaves room for the camera on the -z side."""

import math

from models.nature import DISTANT_FOOT
from palette import *
from shapes import *

LAVA = rgb("ff7a1f")
BASALT = rgb("5d4a72")


def trestle(foot, top, height, color):
    """Four leaning legs with two tiers of braces; `foot` and `top` are half-widths."""
    middle = (foot + top) / 2
    side = rod((foot, -1.5, foot), (top, height, top), 0.22, color, 4)
    side += rod((foot, 0, foot), (-middle, height / 2, middle), 0.12, color, 4)
    side += rod((-middle, height / 2, middle), (top, height, top), 0.12, color, 4)
    return side.around(4)


def water_tower():
    hoops = [(0, 7), (2.6, 7), (2.6, 7.8), (2.6, 8.2), (2.6, 9.8), (2.6, 10.2), (2.6, 11)]
    tank = lathe(hoops, [BARK, WOOD, IRON, WOOD, IRON, WOOD])
    return trestle(2.4, 1.6, 7, BARK) + tank + cone(3.1, 1.8, RED, 10).move(y=11)


def shop(color, height):
    """A false front with a porch."""
    body = box(7, height + 1, 7, dark(color, 0.12)).move(y=(height - 3) / 2)
    front = box(7.4, height + 3, 0.5, color).move(0, (height - 1) / 2, -3.6)
    front += box(4, 1, 0.5, color).move(0, height + 1.5, -3.6) + box(7.9, 0.3, 0.9, CREAM).move(0, height + 1, -3.6)
    front += box(4.6, 1, 0.2, CREAM).move(0, height - 0.2, -3.9) + box(1.5, 2.4, 0.2, BARK).move(0, 1.2, -3.9)
    window = box(1.4, 1.5, 0.15, CREAM) + box(1, 1.1, 0.25, NAVY)
    windows = window.move(2.3, 1.7, -3.9).mirrored("x") + window.turn(y=90).at((-3.5, 2, -1.5), (-3.5, 2, 1.5))
    awning = join(box(1, 0.15, 2.2, WHITE if i % 2 else RED).move(i - 3) for i in range(7)).turn(x=-18)
    posts = box(0.22, 4, 0.22, BARK).move(3.3, 1, -5.7).mirrored("x")
    return body + front + windows + awning.move(0, 3.3, -4.9) + posts


def mine_portal():
    post = box(1, 26, 1, BARK, 0.1).move(0, -1, 8.5) + rod((0, 9.6, 8.4), (0, 11.8, 6.2), 0.3, WOOD, 4)
    lantern = ball(0.55, GOLD, 6, 4) + cone(0.7, 0.6, IRON, 6).move(y=0.3) + box(0.1, 1.6, 0.1, INK).move(y=1.2)
    frame = post.mirrored("z") + box(1.2, 1.1, 19.4, WOOD, 0.12).move(y=12)
    return frame.move(z=-2.5) + lantern.move(0, 9.8, 2.4).mirrored("z")


def headframe():
    return trestle(3, 1.2, 12, RED) + box(3.6, 0.5, 3.6, IRON).move(y=12) + box(0.6, 2.6, 0.6, IRON).move(y=13.4)


def headframe_wheel():
    spokes = box(0.2, 0.2, 4.4, STEEL).around(3)
    return (torus(2.3, 0.25, GOLD, 12) + spokes).turn(x=90)


def rib():
    """One pair of ribs, with a piece of backbone."""
    path = [(0, -14, 7.5), (0, 3, 9.4), (0, 9, 8.4), (0, 12.6, 5), (0, 14, 0)]
    bones = join(rod(a, b, 0.45 + 0.06 * i, CREAM, 6, 1.15) for i, (a, b) in enumerate(zip(path, path[1:])))
    bones += join(ball(0.53 + 0.06 * i, CREAM, 6, 4).move(*joint) for i, joint in enumerate(path[1:-1]))
    spine = rod((-3, 14, 0), (3, 14, 0), 0.5, dark(CREAM, 0.1)) + ball(1.1, CREAM, 7, 4).move(y=14)
    return (bones.mirrored("z") + spine + cone(0.6, 2, CREAM, 5).move(y=14.7)).move(z=-2.5)


def skull():
    head = box(7, 6, 6, CREAM, 1.2).move(0, 3.6, 1) + box(5, 2.8, 7, CREAM, 0.8).move(0, 3.6, -4)
    jaw = box(4.6, 1.4, 8, dark(CREAM, 0.08), 0.4).move(0, 0.2, -3.2)
    teeth = cone(0.45, 1.3, WHITE, 5).turn(z=180).at((2, 2.4, -3.4), (2, 2.4, -5), (1.9, 2.4, -6.6), (0.7, 2.4, -7))
    holes = ball(1.05, INK, 8, 4).move(1.8, 5.3, -1.4) + ball(0.4, INK, 6, 4).move(0.9, 4.3, -7.25)
    horn = rod((2.4, 6, 1), (4.4, 10, -0.5), 0.9, STRAW, 6, 0.1)
    return head + jaw + (teeth + holes + horn).mirrored("x")


def stone_bridge():
    """A natural arch from the river's near bank to the plateau, wide enough for the camera to pass under."""
    stations = [(-19, -16, 0, 5), (-18, 0, 0, 3.6), (-16, 11, 25, 3), (-9, 17.5, 65, 2.6), (0, 19, 90, 2.2)]
    stations += [(8, 17, 120, 2.6), (13, 10, 160, 3), (14.5, 4, 180, 3.6), (15, -3, 180, 5)]
    rings = [
        [rotation(tilt, 0, 0) @ (a * 1.3, 0, b) + (0, y, z) for a, b in circle(girth, 6)] for z, y, tilt, girth in stations
    ]
    bands = [BRICK, SANDSTONE, light(SANDSTONE), SANDSTONE]
    return loft(rings, bands + bands[::-1], FACETED)


def volcano():
    profile = [(66, DISTANT_FOOT), (42, 0), (27, 16), (17, 30), (12.5, 38), (11, 42), (8, 41), (0, 40)]

    def paint(band, side):
        flows = band >= 5 or (band == 4 and side % 2 == 0) or (band in (2, 3) and side % 4 == 0)
        return (GOLD if band == 6 else LAVA) if flows else dark(BASALT, 0.12 * (side % 3))

    return crag(profile, paint, 20, 0.08, seed=5)


def moon_rocket():
    hull = lathe([(0, 2), (1.5, 2), (2.3, 6), (2.3, 9), (2.2, 10), (1.6, 13), (0, 16.5)], [IRON, WHITE, WHITE, RED, WHITE, RED], 12)
    fin = prism([(1.4, 2.5), (4, -0.5), (4, 3), (2, 6.5)], 0.4, RED)
    return hull + fin.around(4).turn(y=45) + ball(1, BLUE, 8, 4).move(1.7, 7.6).around(4)


def planet():
    globe = lathe(
        [(math.sin(math.pi * i / 10), -math.cos(math.pi * i / 10)) for i in range(11)],
        [PINK, ORANGE, STRAW, PINK, CREAM] * 2,
        20,
    )
    return (globe + torus(1.65, 0.25, CREAM, 24).scale(1, 0.1, 1)).turn(x=-18, z=22)


def crater():
    return crag([(5, -0.6), (3.6, 1.1), (3, 1.1), (2.2, 0.2), (0, 0.15)], [STONE, WHITE, IRON, IRON], 10, 0.06)


def lava_stream():
    """A tile, 48 long and made to be stretched, of a stream that winds along the far side of the road."""

    def row(offset, y):
        angles = [2 * math.pi * i / 16 for i in range(17)]
        return [(3 * i, y, 11.5 + 1.8 * math.sin(a) + offset * (1 + 0.3 * math.cos(2 * a))) for i, a in enumerate(angles)]

    rows = [row(-2.6, -0.5), row(-1.9, 0), row(-0.6, 0), row(0.6, 0), row(1.9, 0), row(2.6, -0.5)]
    return loft(rows, [RED, LAVA, GOLD, LAVA, RED], FACETED, closed=False)


def shield_hoop():
    return torus(9, 0.45, ICE, 24, 5).turn(z=90) + ball(0.85, GOLD, 7, 4).move(y=9).around(12, "x")


def catalogue():
    for grounded in (water_tower, mine_portal, headframe, rib, skull, stone_bridge, moon_rocket):
        yield grounded.__name__, grounded().shaded()
    for plain in (headframe_wheel, volcano, planet, crater, lava_stream, shield_hoop):
        yield plain.__name__, plain()
    for name, color, height in (("teal", TEAL, 5), ("red", BRICK, 7), ("yellow", STRAW, 5.6)):
        yield f"shop_{name}", shop(color, height).shaded()
