"""The landmarks of the frozen world, and the lights in its sky."""

import math
import random
from dataclasses import replace

import numpy as np
from models.cargo import gold_star
from models.nature import pine
from palette import *
from shapes import *

LAMPLIGHT = rgb("ffe27a")
BAUBLES = [RED, GOLD, BLUE, PINK, PURPLE]
SKY_RADIUS = 225


def cabin(paint):
    walls = prism([(-2.6, -2), (2.6, -2), (2.6, 2.9), (0, 5.4), (-2.6, 2.9)], 5.6, paint)
    roof = (box(4.6, 0.25, 6.4, BARK) + box(4.7, 0.55, 6.6, SNOW, 0.2).move(y=0.35)).turn(z=-44).move(1.5, 4.05)
    window = panel(1.3, 1.3) + panel(0.48, 0.48, LAMPLIGHT).move(0.28, 0.28, -0.04).mirrored("x").mirrored("y")
    front = window.at((1.2, 1.7, 0), (0, 3.6, 0)) + panel(1.3, 2.3, dark(BARK)).move(-1.1, 1.1)
    sides = window.at((-1.3, 1.6, -2.65), (1.3, 1.6, -2.65)).turn(y=90).mirrored("x")
    chimney = (box(0.9, 2.4, 0.9, STONE) + box(1.1, 0.3, 1.1, SNOW).move(y=1.3)).move(1.4, 5, 1)
    return walls + roof.mirrored("x") + front.move(z=-2.85) + sides + chimney


def lantern():
    post = lathe([(0.25, -0.6), (0.2, 0.5), (0.09, 0.7), (0.09, 3.6)], INK, 5)
    return post + lathe([(0, 3.5), (0.25, 3.6), (0.42, 4.4), (0.58, 4.4), (0, 4.95)], [INK, LAMPLIGHT, INK, SNOW], 5, FACETED)


def festive_tree():
    turns = [(1.95, 1.15), (1.75, 1.5), (1.55, 2.6), (1.3, 3), (1.05, 4), (0.6, 4.9)]
    baubles = join(
        ball(0.22, BAUBLES[i % 5], 5, 3).move(radius, y).around(4).turn(y=43 * i) for i, (radius, y) in enumerate(turns)
    )
    return pine(False) + baubles + gold_star(0.6, 0.3).turn(y=45).move(y=6.3)


def candy_cane():
    path = [(0, y, 0) for y in np.arange(-0.6, 3.1, 0.6)] + [(x - 0.7, y + 3, 0) for x, y in circle(0.7, 10)[1:7]]
    return join(rod(a, b, 0.22, RED if i % 2 else WHITE) for i, (a, b) in enumerate(zip(path, path[1:]))).turn(y=50)


def penguin():
    body = lathe([(0, 0), (0.55, 0.1), (0.68, 0.7), (0.5, 1.4), (0.4, 1.8), (0, 2)], dark(NAVY, 0.4), 8)
    belly = ball(0.5, WHITE, 7, 4).scale(1, 1.3, 0.8).move(0, 0.75, -0.33)
    eyes = (ball(0.14, WHITE, 5, 3) + ball(0.07, INK, 4, 3).move(z=-0.1)).move(0.17, 1.62, -0.36)
    limbs = box(0.75, 0.1, 0.32, dark(NAVY, 0.4)).turn(z=25).move(0.85, 1.25) + box(0.3, 0.12, 0.5, ORANGE).move(0.25, 0.06, -0.5)
    return body + belly + (eyes + limbs).mirrored("x") + cone(0.13, 0.4, ORANGE, 4).turn(x=-90).move(0, 1.45, -0.42)


def serac():
    shard = crag([(2.2, -3), (2, 3), (1.6, 7), (1.1, 9), (0, 11)], [GLACIER, mix(GLACIER, ICE, 0.6), ICE, SNOW], 5, 0.2, 3)
    return shard + shard.scale(0.6).turn(z=-14).move(2) + shard.scale(0.45).turn(z=18, y=40).move(-1.8, 0, -0.8)


def glacier():
    bands = [dark(GLACIER, 0.15), GLACIER, mix(GLACIER, ICE, 0.6), ICE, SNOW, SNOW]
    return crag([(17, -20), (15, 2), (14.5, 7), (13, 12), (13.4, 15), (11, 17), (0, 18)], bands, 9, 0.22, 5)


def geode():
    """Nearly white, for a renderer to tint."""
    shard = lathe([(0.5, -1), (0.85, 4), (0, 5.6)], [light(STEEL, 0.4), WHITE], 5, FACETED).shaded(0.4)
    return shard + shard.scale(0.62).turn(z=-30).move(0.4).around(3) + shard.scale(0.35).turn(z=-55).move(0.7).around(3).turn(y=60)


def tower():
    profile = [(2.6, -14), (2.2, 1), (2, 9), (2.8, 10), (2.8, 11.4), (3.2, 11.4), (1.2, 14.6), (0, 18.5)]
    body = lathe(profile, [GLACIER, ICE, GLACIER, SNOW, NAVY, mix(PURPLE, BLUE, 0.35), light(PURPLE, 0.2)], 8, FACETED)
    windows = box(0.7, 1.5, 0.4, LAMPLIGHT).at((0, 4, -1.85), (0, 7.2, -1.8)).around(4)
    flag = rod((0, 18, 0), (0, 20.5, 0), 0.08, GOLD, 4) + prism([(0, 19.2), (2.2, 19.9), (0, 20.5)], 0.1, RED).turn(y=45)
    return body.turn(y=22.5) + windows + flag


def rampart():
    merlons = box(1.2, 1, 1.8, SNOW).at(*((x, 6.5, 0) for x in (-4.5, -1.5, 1.5, 4.5)))
    return box(12, 8, 1.4, ICE).move(y=1) + box(12, 1, 1.8, GLACIER).move(y=5.5) + merlons


def ice_brick(shade=0.3):
    return box(1, 1, 2, light(ICE, shade), 0.1)


def ice_wall():
    return join(ice_brick(0.25 * ((row + z) % 3)).move(0, row + 0.5, 2 * z) for row in range(4) for z in (-1, 0, 1))


def palace():
    hall = box(16, 14, 10, ICE).move(y=3) + prism([(-8.6, 10), (8.6, 10), (0, 15)], 11, SNOW)
    door = decal([(-2, 0), (2, 0), (2, 4.5), (0, 6.5), (-2, 4.5)], NAVY) + decal(star(1.6, 0.8, 6), GOLD).move(y=8.6)
    corners = tower().at((9, 0, -5), (-9, 0, -5)) + tower().scale(1.3).at((7, 0, 6), (-7, 0, 6))
    return hall + door.move(z=-5.06) + corners + tower().scale(1.75).move(z=3)


def glowing(shape, shine):
    """Colours each corner by a function of its place. Light is added to the picture, so black is clear."""
    return replace(shape, colors=np.clip(np.apply_along_axis(shine, 2, shape.points), 0, 1))


def halo(color=WHITE, radius=1):
    """A disc that faces -z and fades toward its rim."""
    rings = [[(x, y, 0) for x, y in circle(radius * share, 20)] for share in (0, 0.2, 0.45, 0.7, 1)]
    return glowing(loft(rings, color), lambda p: np.multiply(color, (1 - np.hypot(*p[:2]) / radius) ** 2))


def in_sky(shape, bearing, elevation):
    return shape.move(z=SKY_RADIUS).turn(x=-elevation, y=bearing)


def curtain(foot, height, phase, low, high):
    """One band of the aurora, with its hem about `foot` degrees above the horizon."""
    shares, bearings = (-0.1, 0, 0.3, 0.6, 1), np.arange(-70, 131, 1.0)
    hues = np.array([(0, 0, 0), low, np.multiply(mix(low, high, 0.3), 0.6), np.multiply(high, 0.4), (0, 0, 0)])

    def corner(row, column):
        bearing = bearings[column]
        hem = foot + 2.6 * math.sin(bearing / 7 + phase) + 1.1 * math.sin(bearing / 2.9 + 2 * phase)
        place = rotation(-hem - height * shares[row], bearing + 2 * shares[row], 0) @ (0, 0, SKY_RADIUS)
        rays = 0.72 + 0.2 * math.sin(bearing / 4.3 + 3 * phase) + 0.12 * math.sin(bearing * 1.9)
        return place, hues[row] * rays * min(1, column / 15, (len(bearings) - 1 - column) / 15)

    halves = (((0, 0), (1, 0), (1, 1)), ((0, 0), (1, 1), (0, 1)))
    cells = np.ndindex(len(shares) - 1, len(bearings) - 1)
    data = np.array([[corner(row + i, column + j) for i, j in half] for row, column in cells for half in halves])
    return Shape(data[:, :, 0], unit(-data[:, :, 0]), data[:, :, 1])


def starry_sky():
    rng = random.Random(4)
    stars = join(
        in_sky(decal(circle(rng.uniform(0.25, 0.7), 4), light(ICE, rng.random())), rng.uniform(-60, 120), rng.uniform(2, 32))
        for _ in range(420)
    )
    return stars + in_sky(decal(circle(6, 20), mix(CREAM, SHADOW, 0.12)) + halo(rgb("5a6aa8"), 26), 60, 7)


def aurora():
    return curtain(3.5, 9, 0.4, rgb("22e896"), rgb("2f7bff")) + curtain(9, 11, 2.6, rgb("18b8a8"), rgb("e040e0"))


def low_sun():
    """The unlit speck opposite puts the model's bounds around the camera, where it is drawn."""
    sun = decal(circle(9, 24), rgb("ffe9a8")) + halo(rgb("a87830"), 62)
    return in_sky(sun, 55, 5.5) + in_sky(panel(60, 60, (0, 0, 0)), 235, -5.5)


def catalogue():
    for name, paint in (("red", RED), ("teal", TEAL), ("wood", WOOD)):
        yield f"cabin_{name}", cabin(paint).shaded()
    for grounded in (candy_cane, penguin, serac, glacier, tower, rampart, palace):
        yield grounded.__name__, grounded().shaded()
    for plain in (lantern, festive_tree, geode, ice_brick, ice_wall):
        yield plain.__name__, plain()
    for shining in (halo, starry_sky, aurora, low_sun):
        yield shining.__name__, shining()
