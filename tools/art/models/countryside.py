"""The farms, the castle and the fair of the green valley."""

import math

from models.nature import broadleaf
from models.scenery import hot_air_balloon
from palette import BARK, BLUE, BRICK, CREAM, GOLD, GRASS, INK, LEAF, LEVELS, MUD, NAVY, ORANGE, PINK, PURPLE, RED, SAND
from palette import STONE, STRAW, TEAL, WHITE, WOOD, dark, light, mix, rgb
from shapes import FACETED, ball, blob, box, circle, cone, cylinder, decal, join, lathe, loft, prism, rod, star, stroke

WATER = rgb("45c0f0")
FESTIVE = LEVELS[1:]
WHEEL_RADIUS = 11


def apple_tree():
    apples = blob(0.24, RED, 1, 4, 3, 0, crease=120).at((1.6, 3.7, 0.2), (0.9, 4.5, 0.8), (1.1, 2.9, 1.3))
    return broadleaf(LEAF, 2) + apples.around(3)


def sunflower():
    face = decal(star(0.75, 0.45, 9), GOLD).mirrored("z") + decal(circle(0.36, 7), MUD).move(z=-0.05)
    leaf = cone(0.22, 0.9, LEAF, 3).turn(z=-60).move(y=0.9).mirrored("x")
    return lathe([(0.08, -0.4), (0.06, 2.5)], LEAF, 3) + leaf + face.turn(x=20).move(0, 2.5, -0.15)


def tulips():
    """A bed 8 long, of five stripes that run along x."""

    def stripe(color):
        ridge = [(-0.9, -0.4), (-0.7, 0.3), (-0.45, 0.6), (0.45, 0.6), (0.9, -0.4)]
        rows = [[(x, y, z) for x in (-4.2, 0, 4.2)] for z, y in ridge]
        blooms = lathe([(0, 0.5), (0.3, 0.75), (0.24, 1.15), (0, 0.95)], light(color, 0.15), 4).at((-2.7,), (0,), (2.7,))
        return loft(rows, [LEAF, color, color, LEAF], closed=False) + blooms

    return join(stripe(color).move(z=2.4 * i - 4.8) for i, color in enumerate((RED, GOLD, PINK, PURPLE, ORANGE)))


def legs(color):
    return lathe([(0.11, -0.3), (0.14, 0.7)], color, 4).move(0.5, 0, 0.3).mirrored("x").mirrored("z")


def sheep():
    head = ball(0.36, INK, 6, 4).scale(1.2, 1, 0.9) + box(0.12, 0.12, 1.05, INK).move(-0.15, 0.12)
    head += box(0.12, 0.14, 0.06, WHITE).move(0.2, 0.1, 0.26).mirrored("z") + blob(0.26, WHITE, 2, 5, 3).move(-0.08, 0.3)
    return legs(INK) + blob(0.7, WHITE, 1, crease=120).scale(1.35, 1, 1).move(y=1.05).shaded() + head.move(1, 1.35)


def pig():
    snout = cylinder(0.24, 0.3, dark(PINK, 0.15), 6).turn(z=90).move(0.98, 0.85)
    face = cone(0.2, 0.4, dark(PINK, 0.15), 4).move(0.55, 1.3, 0.3) + box(0.1, 0.14, 0.1, INK).move(0.76, 1.15, 0.25)
    return legs(PINK) + ball(0.65, PINK, 8, 5).scale(1.4, 1, 1).move(y=0.9) + snout + face.mirrored("z")


def haystack():
    profile = [(1.7, -0.6), (1.8, 0.8), (1.45, 1.5), (1.55, 1.45), (0.9, 2.6), (0, 3.2)]
    return lathe(profile, STRAW, 8, FACETED).shaded(0.2) + rod((0, 3, 0), (0.1, 3.9, 0), 0.07, BARK, 3)


def scarecrow():
    coat = lathe([(0, 1), (0.6, 1), (0.4, 2.3), (0, 2.4)], BLUE, 6) + box(2.4, 0.36, 0.36, BLUE).move(y=2.05)
    straw = cone(0.2, 0.5, STRAW, 4).turn(z=90).move(1.6, 2.05).mirrored("x")
    eyes = box(0.12, 0.14, 0.1, INK).move(0.17, 2.8, -0.4).mirrored("x")
    hat = lathe([(0, 3.05), (0.85, 3), (0.36, 3.15), (0, 3.9)], BARK, 7)
    return box(0.16, 2, 0.16, BARK).move(y=0.4) + coat + straw + ball(0.46, ORANGE, 7, 4).move(y=2.72) + eyes + hat


def cottage():
    walls = prism([(-2.4, -1.5), (2.4, -1.5), (2.4, 2.8), (0, 5), (-2.4, 2.8)], 5.4, CREAM)
    roof = box(4, 0.45, 6.2, BRICK, 0.1).turn(z=-42).move(1.4, 3.9).mirrored("x") + box(0.8, 2, 0.8, STONE).move(1.2, 4.9, 1)
    window = box(0.9, 0.9, 0.2, BLUE) + box(1.2, 0.25, 0.4, RED).move(y=-0.55)
    front = box(1.1, 2, 0.2, BARK).move(-0.9, 0.9) + window.at((1.1, 1.6), (0, 3.4))
    return walls + roof + front.move(z=-2.7) + window.at((-1.3, 1.6, -2.4), (1.3, 1.6, -2.4)).turn(y=90).mirrored("x")


def reeds():
    stem = lathe([(0.06, -0.4), (0.04, 1.5), (0.14, 1.55), (0.14, 2.1), (0, 2.2)], [LEAF, BARK, BARK, BARK], 3)
    return stem.turn(z=10).move(-0.25).around(3) + cone(0.14, 1.5, light(LEAF, 0.1), 3).turn(z=-20).move(0.2, -0.2).around(4)


def pond():
    """Radius 10."""
    profile = [(11.2, -0.4), (10.6, 0.3), (10, 0.2), (8.8, 0.2), (0, 0.2)]
    pool = lathe(profile, [mix(SAND, GRASS, 0.4), SAND, light(WATER, 0.3), WATER], 18)
    lily = decal(circle(0.55, 7), LEAF).turn(x=90).move(y=0.25) + cone(0.22, 0.25, PINK, 5).move(0.1, 0.25)
    return pool + lily.at((-6, 0, -5), (-4.6, 0, -6.2), (2, 0, -7.5), (6.5, 0, -3), (5, 0, 5), (-7, 0, 2))


def brook():
    """Crosses a gap of 20 in level road: over the plateau, down to a pool 4 under the road, and on down the cliff."""
    course = [(-9.8, -13.2, 9), (-9, -6, 9.6), (-8.3, -4.3, 10.4), (-7, -4, 10.4), (4.4, -4, 10.4), (5, -1, 7), (5.7, -0.05, 6.5)]
    course += [(z, -0.05, 6.5 - z / 25) for z in range(10, 62, 6)] + [(66, -0.4, 1)]
    across = (-1, -0.8, -0.35, 0, 0.4, 0.8, 1)
    rows = [[(half * u + 2.5 * math.sin(max(z - 6, 0) / 7), y, z) for u in across] for z, y, half in course]

    def paint(span, lane):
        if span in (0, 1, 4, 5):
            return light(WATER, 0.3 + 0.35 * (lane % 2))
        return light(WATER, 0.35 if lane in (0, 5) else 0.07 * ((span + lane) % 2))

    return loft(rows, paint, closed=False)


def rainbow():
    """Radius 40, in the xy plane."""
    bands = (PURPLE, BLUE, TEAL, GOLD, ORANGE, RED)
    arcs = [[(r * math.cos(a / 8), r * math.sin(a / 8), 0) for a in range(-3, 29)] for r in range(31, 44, 2)]
    return loft(arcs, [light(color, 0.25) for color in bands], closed=False).mirrored("z")


def tower():
    shaft = lathe([(2.3, -3), (2, 1), (1.9, 8.4), (2.5, 9.2), (2.5, 10.2)], light(STONE, 0.35), 10, FACETED).shaded(0.2)
    slits = box(0.5, 1.3, 0.3, NAVY).at((0, 6.6, -1.85), (0, 3.4, -1.9)).around(4)
    flag = rod((0, 14, 0), (0, 16.4, 0), 0.07, BARK, 3) + prism([(0, 15.3), (1.9, 15.85), (0, 16.4)], 0.08, RED)
    return shaft + slits + lathe([(0, 10.2), (2.9, 10.1), (1.2, 12.2), (0, 14.6)], BLUE, 10) + flag


def rampart(length, height):
    """Along x."""
    merlons = box(1, 0.9, 1.6, light(STONE, 0.4)).at(*((x - length / 2 + 1, height + 0.45) for x in range(0, length - 1, 2)))
    return box(length, height + 3, 1.6, light(STONE, 0.25)).move(y=height / 2 - 1.5).shaded(0.2) + merlons


def banner():
    return prism([(-0.8, 0), (-0.8, -2.4), (0, -3.1), (0.8, -2.4), (0.8, 0)], 0.1, RED) + decal(star(0.6, 0.27), GOLD).move(0, -1.3, -0.08)


def castle_wall():
    """Runs along z from a tower at the origin."""
    return tower().at((0, 0, 0), (0, 0, 18)) + (rampart(16, 6) + banner().at((-3, 5.4, -0.85), (3, 5.4, -0.85))).turn(y=90).move(z=9)


def castle():
    walls = (rampart(18, 6).move(z=-9) + tower().move(9, 0, -9) + banner().at((-4, 5.4, -9.9), (4, 5.4, -9.9))).around(4)
    gate = prism([(-1.7, -1), (1.7, -1), (1.7, 3), (0, 4.4), (-1.7, 3)], 0.3, BARK).move(z=-9.8)
    return walls + gate + tower().scale(1.8) + tower().scale(1, 1.5, 1).at((-4.5, 0, -2), (4.5, 0, 2))


def bunting():
    """Spans the road, above the ride's camera; the poles stand outside the camera's path (z = -6)."""
    reach = 6.8

    def height(x):
        return 9.2 + (x / reach) ** 2 * 1.3

    pole = lathe([(0.14, -1), (0.1, 10.6)], CREAM, 5) + ball(0.3, GOLD, 6, 4).move(y=10.7)
    line = stroke([(x * reach / 4, height(x * reach / 4)) for x in range(-4, 5)], 0.07, CREAM)
    flags = join(
        decal(circle(0.6, 3, -90), FESTIVE[x % 5]).move(x * reach / 6, height(x * reach / 6) - 0.3) for x in range(-5, 6)
    )
    return (pole.move(reach).mirrored("x") + (line + flags).mirrored("z")).turn(y=90)


def lamp_post():
    """The lamp hangs at (0, 3.7, -0.9)."""
    return lathe([(0.16, -0.6), (0.09, 4.6)], INK, 5) + rod((0, 4.5, 0.1), (0, 4.25, -1), 0.06, INK, 3)


def tent(color):
    profile = [(3.3, -1), (3.1, 2.4), (3.7, 2.2), (3.6, 2.8), (1.3, 4.4), (0, 6.2)]
    canvas = lathe(profile, lambda _, side: color if side % 2 else WHITE, 14)
    flag = rod((0, 6, 0), (0, 7.4, 0), 0.05, BARK, 3) + prism([(0, 6.7), (1.1, 7.05), (0, 7.4)], 0.06, GOLD)
    return canvas + flag + prism([(-1, -0.5), (1, -0.5), (0, 2.2)], 0.3, NAVY).move(z=-3.2)


def big_wheel():
    """Pivot on the axle, which is z."""
    rim = circle(WHEEL_RADIUS, 12)
    sector = rod((0, 0, 0), (*rim[0], 0), 0.13, CREAM, 4) + rod((*rim[0], 0), (*rim[1], 0), 0.2, PINK, 4)
    sector += rod((rim[0][0] / 2, 0, 0), (rim[1][0] / 2, rim[1][1] / 2, 0), 0.15, TEAL, 4)
    cars = join(ball(1.1, FESTIVE[1 + i % 4], 8, 5).move(x, y) for i, (x, y) in enumerate(rim))
    return sector.around(12, "z") + cars + prism(star(2.2, 1), 0.8, GOLD)


def big_wheel_stand():
    """The axle is at y = 14."""
    return rod((6, -2, 2), (0, 14, 1.3), 0.4, WHITE, 5).mirrored("x").mirrored("z") + box(15, 2.4, 6, WOOD, 0.2).move(y=-0.4)


def kite():
    """Flies 11 above the peg at its origin."""
    corners = [(0, -1.7), (1.1, 0.3), (0, 1.2), (-1.1, 0.3)]
    sail = join(decal([(0, 0.3), corners[i], corners[(i + 1) % 4]], (RED, GOLD)[i % 2]) for i in range(4))
    tail = [(0.3 * math.sin(i * 1.5) + 0.25 * i, -1.7 - 0.6 * i) for i in range(6)]
    bows = join(decal(circle(0.25, 3, 40 * i), FESTIVE[i]).move(x, y, -0.02) for i, (x, y) in enumerate(tail[1:]))
    flying = (sail + stroke(tail, 0.06, WHITE) + bows).mirrored("z").turn(z=25).move(3, 11)
    return flying + rod((0, -0.5, 0), (3, 11, 0.05), 0.03, WHITE, 3)


def catalogue():
    plain = (apple_tree, sunflower, tulips, sheep, pig, haystack, scarecrow, cottage, reeds, pond, brook, rainbow)
    for model in plain + (tower, castle_wall, castle, bunting, lamp_post, big_wheel, big_wheel_stand, kite):
        yield model.__name__, model()
    for name, color in (("amber", ORANGE), ("gold", GOLD), ("scarlet", mix(RED, BRICK, 0.5)), ("teal", rgb("2f9c96"))):
        yield f"tree_{name}", broadleaf(color, 3)
    yield "tent_red", tent(RED)
    yield "tent_blue", tent(BLUE)
    for name, stripes in (("red", (RED, GOLD)), ("blue", (BLUE, WHITE)), ("purple", (PURPLE, PINK))):
        yield f"balloon_{name}", hot_air_balloon(*stripes)
