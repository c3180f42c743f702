"""What people built beside the track and on it, and the pick-ups."""

from models.cargo import gold_star
from palette import BARK, BLUE, CREAM, GLACIER, GOLD, ICE, INK, IRON, LEVELS, NAVY, ORANGE, PURPLE, RED, SNOW, STEEL
from palette import STONE, WHITE, WOOD, dark, light, mix
from shapes import FACETED, ball, box, circle, cone, cylinder, decal, join, lathe, loft, panel, prism, rod, star, stroke
from shapes import torus


def striped(first, second):
    """Paint for a lathe: alternate sides."""
    return lambda _, side: first if side % 2 else second


def barn():
    walls = prism([(-3, -1), (3, -1), (3, 3.4), (2, 5), (0, 5.8), (-2, 5), (-3, 3.4)], 7, RED)
    roof = box(2.3, 0.3, 7.6, IRON).turn(z=-58).move(2.65, 4.15) + box(2.4, 0.3, 7.6, IRON).turn(z=-22).move(1.05, 5.5)
    door = stroke([(-1.2, 0.1), (-1.2, 2.6), (1.2, 2.6), (1.2, 0.1), (-1.2, 2.6)], 0.22, WHITE)
    door += stroke([(-1.2, 0.1), (1.2, 2.6)], 0.22, WHITE)
    window = decal(circle(0.65, 8), WHITE) + decal(circle(0.45, 8), INK).move(z=-0.04)
    front = (door + window.move(y=4)).move(z=-3.55)
    building = walls + roof.mirrored("x") + front.mirrored("z")
    return building + window.at((-1.7, 2, -3.05), (1.7, 2, -3.05)).turn(y=90).mirrored("x")


def windmill():
    profile = [(2.6, -1), (2.45, 0.9), (2.3, 0.9), (1.5, 7), (2, 6.9), (1.4, 8.7), (0, 10)]
    tower = lathe(profile, [STONE, STONE, CREAM, dark(RED), RED, RED], 8).turn(y=22.5)
    openings = box(1.1, 2.2, 0.5, BARK).move(0, 0.9, -2.15) + box(0.7, 0.9, 0.4, NAVY).move(0, 4.2, -1.65).around(4)
    return tower + openings + rod((0, 7.6, -1), (0, 7.6, -2.1), 0.25, BARK)


def windmill_sails():
    cloth = box(1.15, 3.3, 0.06, WHITE).move(0.6, 2.8) + box(1.17, 0.5, 0.1, RED).move(0.6, 3.7)
    return (box(0.18, 4.5, 0.18, BARK).move(y=2.25) + cloth).around(4, "z").move(z=-0.15) + ball(0.45, RED, 6, 4)


def snowman():
    body = ball(0.9, SNOW, 8, 5).move(y=0.6) + ball(0.58, SNOW, 8, 5).move(y=1.9)
    hat = lathe([(0, 2.3), (0.58, 2.3), (0.35, 2.38), (0.36, 2.55), (0.4, 3), (0, 3)], [INK, INK, RED, INK, INK], 7)
    coal = box(0.11, 0.13, 0.11, INK).at((0.2, 2.06, -0.48), (-0.2, 2.06, -0.48), (0, 1.05, -0.76), (0, 0.7, -0.85))
    carrot = cone(0.11, 0.55, ORANGE, 5).turn(x=-90).move(0, 1.87, -0.5)
    arms = rod((0.6, 1.1, 0), (1.5, 1.8, 0), 0.06, BARK, 3).mirrored("x")
    return (body + hat + coal + carrot + arms + torus(0.45, 0.15, RED, 7).move(y=1.45)).turn(y=45)


def igloo():
    profile = [(2.65, -0.6), (2.6, 0.6), (2.25, 1.35), (1.65, 2), (0.9, 2.45), (0, 2.6)]
    dome = lathe(profile, lambda band, side: SNOW if (band + side) % 2 else light(ICE, 0.55), 10, FACETED)
    porch = lathe(
        [(1.3, 1.5), (1.3, 3.3), (0.9, 3.3), (0.9, 2.7), (0, 2.7)], [SNOW, light(ICE, 0.55), GLACIER, NAVY], 8, FACETED
    )
    return (dome + porch.turn(x=-90).move(y=0.3)).turn(y=40)


def envelope(first, second):
    """A striped balloon, 1 high from its mouth at the origin."""
    profile = [(0, 0), (0.08, 0), (0.1, 0.07), (0.28, 0.3), (0.38, 0.5)]
    profile += [(0.39, 0.66), (0.32, 0.84), (0.17, 0.96), (0, 1)]
    return lathe(profile, striped(first, second), 12)


def hot_air_balloon(first=ORANGE, second=CREAM):
    basket = lathe([(0, 0), (0.65, 0), (0.8, 0.8), (0.9, 0.8), (0.9, 1), (0, 0.9)], [BARK, WOOD, BARK, BARK, INK], 6)
    craft = basket + rod((0.75, 0.9, 0), (0.6, 2.1, 0), 0.04, BARK, 3).around(4)
    return craft + envelope(first, second).scale(8).move(y=2)


def fence():
    post = lathe([(0.16, -0.5), (0.16, 1.05), (0, 1.25)], CREAM, 4).turn(y=45)
    return post.at((-1, 0), (1, 0)) + box(4, 0.17, 0.1, CREAM).at((0, 0.4), (0, 0.85))


def sign(board, marking):
    return box(0.18, 2.4, 0.18, BARK).move(0, 0.7, 0.15) + (board + marking.move(z=-0.08)).move(y=2.1)


def sign_arrow():
    chevron = stroke([(-0.15, 0.3), (0.15, 0), (-0.15, -0.3)], 0.17, WHITE)
    return sign(box(1.9, 1.2, 0.12, BLUE, 0.05), chevron.at((-0.5,), (0,), (0.5,)))


def sign_warning():
    mark = decal(circle(0.72, 3, 90), GOLD)
    mark += (panel(0.13, 0.38, INK).move(y=0.14) + panel(0.13, 0.13, INK).move(y=-0.2)).move(z=-0.02)
    return sign(prism(circle(1, 3, 90), 0.12, RED).move(y=-0.25), mark.move(y=-0.25))


def chequers(columns, rows, size):
    """Centred, facing -z."""
    cells = ((column, row) for column in range(columns) for row in range(rows))
    squares = join(
        panel(size, size, INK if (column + row) % 2 else WHITE).move(column * size, row * size) for column, row in cells
    )
    return squares.move((1 - columns) * size / 2, (1 - rows) * size / 2)


def finish_gate():
    post = lathe([(0.45, y) for y in range(-1, 11)], [RED, WHITE] * 6, 8) + ball(0.7, GOLD, 8, 5).move(y=10.4)
    post += cylinder(0.75, 1.6, STEEL, 8).move(y=-0.2)
    banner = box(9.4, 2.1, 0.3, RED) + chequers(12, 2, 0.72).move(z=-0.18).mirrored("z")
    pennants = join(prism(circle(0.45, 3, -90), 0.04, LEVELS[1 + i % 5]).move(i - 3.5, -1.3) for i in range(8))
    stars = gold_star(1.2, 0.6).move(y=2) + gold_star(0.8, 0.4).turn(z=-15).move(2.1, 1.65).mirrored("x")
    line = chequers(2, 8, 1).turn(x=90).move(y=0.04)
    return post.move(z=4.8).mirrored("z") + (banner + pennants + stars).move(y=8.8).turn(y=90) + line


def record_flag():
    folds = [(0, 0, 0.75), (0.7, 0.2, 0.62), (1.4, -0.15, 0.45), (2.4, 0.15, 0)]
    cloth = loft([[(x, 3.5 - half, z), (x, 3.5 + half, z)] for x, z, half in folds], RED, closed=False)
    back = loft([[(x, 3.5 + half, z), (x, 3.5 - half, z)] for x, z, half in folds], RED, closed=False)
    pole = rod((0, -0.5, 0), (0, 4.3, 0), 0.09, WHITE) + cone(0.5, 0.4, STEEL) + gold_star(0.4, 0.25).move(y=4.5)
    return (cloth + back + pole).turn(y=50)


def record_line():
    return join(panel(0.8, 1, GOLD if i % 2 else RED).move(y=i - 3.5) for i in range(8)).turn(x=90).move(y=0.05)


def coin():
    face = lathe(
        [(0.6, 0), (0.58, 0.1), (0.47, 0.1), (0.44, 0.05), (0, 0.05)],
        [GOLD, light(GOLD, 0.15), ORANGE, mix(GOLD, ORANGE, 0.2)],
        12,
        35,
    )
    return (face.turn(x=-90) + decal(star(0.34, 0.17), light(GOLD, 0.6)).move(z=-0.07)).mirrored("z")


def gem():
    return lathe(
        [(0, -0.5), (0.5, 0.15), (0.3, 0.42), (0, 0.42)],
        lambda band, side: light(PURPLE, 0.2 * band + 0.12 * (side % 2)),
        6,
        FACETED,
    )


def catalogue():
    for grounded in (barn, windmill, snowman, igloo, hot_air_balloon, fence, sign_arrow, sign_warning):
        yield grounded.__name__, grounded().shaded()
    for plain in (windmill_sails, finish_gate, record_flag, record_line, coin, gem):
        yield plain.__name__, plain()
    yield "star", gold_star(0.6, 0.4)
