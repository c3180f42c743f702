"""What stands in the vehicle's way, and the pieces it breaks into."""

import math
import random

import numpy as np

from models.nature import arch
from models.scenery import envelope, striped
from palette import BARK, BLUE, BRICK, CREAM, GLACIER, GOLD, ICE, INK, IRON, LEAF, MUD, ORANGE, RED, SAND, SNOW, STEEL
from palette import STRAW, TEAL, WHITE, WOOD, dark, light, rgb
from shapes import FACETED, Shape, ball, blob, box, circle, cone, crag, cylinder, decal, join, lathe, loft, panel, prism
from shapes import rod, spot, stroke, torus


def snowball(radius=1, seed=0):
    return blob(radius, SNOW, seed, 8, 5, 0.08, crease=89)


def avalanche():
    bulk = [(0, 4, -1, 4), (-3, 2.4, 0, 2.8), (3, 2.6, -0.4, 2.8)]
    front = [(0.4, 1.8, 2.6, 2.4), (-2.6, 1, 3, 1.6), (3, 1, 3, 1.5), (-1, 6, 1.4, 2), (2, 5.4, 1.4, 1.6)]
    snow = join(
        snowball(radius, seed).shaded(0.16).move(x, y, z) for seed, (x, y, z, radius) in enumerate(bulk + front)
    )
    return snow + blob(0.7, ICE, 1, 5, 3, 0.25).at((-3, 3.6, 2.2), (1.4, 3.8, 3), (4.4, 2.4, 1.8))


def ice_slab(underside):
    """4 by 8, with its top at y = 0. `underside` lists (width as a fraction, y) from the bottom up."""
    outline = [(2, -3.6), (2, 3.6), (1.7, 4), (-1.7, 4), (-2, 3.6), (-2, -3.6), (-1.7, -4), (1.7, -4)]
    layers = underside + [(1, -0.35), (1, 0), (0.9, 0), (0, 0)]
    colors = [GLACIER] * (len(underside) - 1) + [ICE, SNOW, SNOW, light(ICE, 0.35)]
    slab = loft([[(x * k, y, z * k) for x, z in outline] for k, y in layers], colors, FACETED)
    cracks = stroke([(-1.5, -2.8), (-0.3, -1.5), (-0.7, -0.2), (0.6, 1), (0.3, 2.2), (1.2, 3.2)], 0.08, GLACIER)
    cracks += stroke([(-0.7, -0.2), (-1.5, 1.2)], 0.06, GLACIER)
    return slab + cracks.turn(x=90).move(y=0.015)


def ice_bridge():
    drips = cone(0.28, 1, ICE, 4).turn(x=180).at((-1.2, -0.5, 3.6), (0.1, -0.3, 3.7), (1.2, -0.45, 3.6))
    return ice_slab([(0, -0.8), (0.92, -0.8)]) + drips.mirrored("z")


def icicle():
    spike = crag(
        [(0, -2), (0.38, -0.2), (0.7, 1.4), (0.8, 1.5), (0.7, 2), (0, 2)],
        [light(ICE), ICE, SNOW, SNOW, SNOW],
        6,
        seed=2,
    )
    return spike + cone(0.25, 1.6, GLACIER, 4).turn(x=180).move(0.55, 1.5).around(3)


def brick(length=2, shade=0):
    return box(1, 0.96, length - 0.04, light(BRICK, shade), 0.08)


def wall():
    courses = [[(-2, 2), (0, 2), (2, 2)], [(-2.5, 1), (-1, 2), (1, 2), (2.5, 1)]] * 2
    bricks = [(row, z, length) for row, course in enumerate(courses) for z, length in course]
    laid = join(brick(length, 0.09 * (i % 3)).move(0, row + 0.5, z) for i, (row, z, length) in enumerate(bricks))
    return laid + box(0.9, 3.8, 5.8, CREAM).move(y=1.95)


def hammer():
    half = lathe(
        [(0.9, 0), (0.9, 0.25), (0.9, 0.9), (1, 0.9), (1, 1.35), (0.85, 1.5), (0, 1.5)],
        [GOLD, RED, STEEL, STEEL, STEEL, STEEL],
        12,
        40,
    )
    handle = rod((0, 0, 0), (0, -6.3, 0), 0.2, WOOD, 8) + cylinder(0.5, 0.9, IRON).turn(x=90)
    handle += cylinder(0.33, 0.6, IRON, 8).move(y=-5.9)
    return half.mirrored("y").turn(z=90).move(y=-7) + handle


def hammer_frame():
    """The legs stand outside the ride camera's path (z = -6)."""
    reach = 6.8
    legs = rod((2.2, -1, reach), (0, 10, reach), 0.32, GOLD).mirrored("x") + box(2.6, 0.4, 0.4, INK).move(0, 4, reach)
    legs += cylinder(0.7, 0.9, INK, 8).turn(x=90).move(0, 10, reach)
    return legs.mirrored("z") + rod((0, 10, -reach), (0, 10, reach), 0.25, STEEL)


SPIKE_PLACES = [(x, 0, z) for x in (-1, 0, 1) for z in (-2.5, -1.25, 0, 1.25, 2.5)]


def spikes():
    return lathe([(0.42, 0), (0.15, 1), (0, 1.5)], [STEEL, RED], 6, crease=65).at(*SPIKE_PLACES)


def spikes_base():
    holes = decal(circle(0.46, 6), INK).turn(x=90).move(y=0.075).at(*SPIKE_PLACES)
    return box(3.4, 0.04, 6.4, GOLD).move(y=0.02) + box(3.05, 0.06, 6.05, IRON).move(y=0.03) + holes


def fan():
    def paint(band, side):
        return striped(GOLD, INK)(band, side) if band == 3 else [IRON, TEAL, TEAL, None, IRON, INK][band]

    housing = lathe([(0, -1), (2.8, -1), (3, -0.8), (3, 0), (2.6, 0), (2.6, -0.8), (0, -0.8)], paint, 16)
    return housing + box(5.4, 0.06, 0.08, STEEL).move(y=-0.04).turn(y=45).mirrored("x")


def fan_blades():
    blade = prism([(0.3, -0.2), (2.3, -0.6), (2.5, 0), (2.3, 0.6), (0.3, 0.2)], 0.06, WHITE).turn(x=65)
    return (blade.around(5) + ball(0.55, RED, 8, 4).scale(1, 0.6, 1)).move(y=-0.4)


def patch(color, marking, seed):
    """A puddle with a few flecks in it."""
    rng = random.Random(seed)
    outline = [
        (math.copysign(abs(x) ** 0.6, x), math.copysign(abs(z) ** 0.6, z), rng.uniform(0.88, 1))
        for x, z in circle(1, 18)
    ]
    rings = [
        [(4 * x * reach * k, y, 3.5 * z * reach * k) for x, z, reach in outline]
        for k, y in ((1, 0), (0.92, 0.06), (0, 0.06))
    ]
    flecks = join(
        marking.scale(rng.uniform(0.6, 1.3)).move(x * rng.uniform(0.5, 1.2), 0.075, z) for x, z in circle(2.1, 6, 10)
    )
    return loft(rings, [dark(color, 0.12), color]) + flecks


def plank():
    ropes = box(0.2, 0.36, 1.06, STRAW).move(3).mirrored("x")
    return box(7, 0.3, 1, WOOD, 0.07) + ropes.scale(1, 0.9, 0.94)


def bridge_post():
    return lathe(
        [(0.35, -1), (0.35, 1.5), (0.43, 1.55), (0.43, 1.9), (0.35, 1.95), (0.35, 2.4), (0, 2.5)],
        [BARK, STRAW, STRAW, STRAW, BARK, WOOD],
        7,
    )


def barrel():
    profile = [(0, 0), (0.47, 0), (0.55, 0.25), (0.58, 0.4), (0.61, 0.75), (0.58, 1.1)]
    profile += [(0.55, 1.25), (0.47, 1.5), (0.4, 1.5), (0.4, 1.42), (0, 1.42)]
    return lathe(profile, lambda band, side: IRON if band in (2, 5) else dark(WOOD, 0.1 * (side % 2)), 10)


def hay():
    half = lathe(
        [(0.6, 0), (0.6, 0.28), (0.6, 0.38), (0.6, 0.6), (0.5, 0.7), (0.36, 0.7), (0.26, 0.7), (0.12, 0.7), (0, 0.7)],
        [STRAW, RED, STRAW, STRAW, light(STRAW), WOOD, light(STRAW), WOOD],
        10,
    )
    return half.mirrored("y").turn(x=90).move(y=0.6)


def traffic_cone():
    body = lathe([(0.36, 0.1), (0.27, 0.45), (0.19, 0.75), (0.08, 1.2), (0, 1.2)], [ORANGE, WHITE, ORANGE, ORANGE], 10)
    return body + box(0.9, 0.1, 0.9, dark(ORANGE, 0.1), 0.03).move(y=0.05)


def pumpkin():
    lobe = ball(0.48, ORANGE, 6, 5).scale(0.9, 1, 0.75).move(0.3, 0.46)
    return lobe.around(6) + rod((0, 0.8, 0), (0.1, 1.15, 0), 0.1, LEAF, 5, taper=0.6)


def cone_piece():
    return lathe([(0, -0.3), (0.25, -0.3), (0.18, 0), (0.08, 0.3), (0, 0.3)], [INK, WHITE, ORANGE, ORANGE], 6)


def tow_balloon():
    ring = torus(0.2, 0.07, GOLD, 8).turn(x=90).move(y=-0.9)
    return envelope(RED, CREAM).scale(6.5).move(y=-0.8).shaded() + ring


def pool(deep, bright):
    """Its heights repeat at the edges, so that copies tile."""
    cells, size = 8, 20
    rng = random.Random(1)
    heights = [[rng.uniform(-0.25, 0.25) for _ in range(cells)] for _ in range(cells)]
    rows = [
        [(size * (i / cells - 0.5), heights[i % cells][j % cells], size * (0.5 - j / cells)) for j in range(cells + 1)]
        for i in range(cells + 1)
    ]
    surface = loft(rows, WHITE, FACETED, closed=False)
    crest = (surface.points[..., 1:2] * 2 + 0.5) ** 2
    return Shape(surface.points, surface.normals, np.add(deep, np.subtract(bright, deep) * crest))


def catalogue():
    for grounded in (icicle, wall, hammer_frame, spikes, bridge_post, barrel, hay, pumpkin, ice_bridge):
        yield grounded.__name__, grounded().shaded()
    for plain in (avalanche, snowball, brick, hammer, spikes_base, fan, fan_blades, plank, cone_piece, tow_balloon):
        yield plain.__name__, plain()
    yield "cone", traffic_cone().shaded()
    yield "ice_block", ice_slab([(0, -2), (0.75, -2), (0.97, -1.3)]).shaded()
    yield "ice_shard", crag([(0, -0.55), (0.25, 0.2), (0, 0.55)], [ICE, light(ICE, 0.6)], 4)
    yield "ice_arch", arch(8.4, 13, 2, [GLACIER, ICE, ICE, ICE, ICE], 3).capped(SNOW, 0.3).shaded()
    yield "patch_clay", patch(MUD, spot(0.4, light(MUD, 0.15), 0.3).turn(z=90), 1)
    yield "patch_ice", patch(ICE, panel(1.3, 0.12).turn(x=90, y=30), 2)
    yield "patch_sand", patch(SAND, stroke([(0, -0.6), (0.2, 0), (0, 0.6)], 0.1, dark(SAND, 0.12)).turn(x=90), 3)
    yield "barrel_piece", box(0.25, 0.7, 0.07, WOOD) + box(0.27, 0.12, 0.1, IRON).move(y=0.15)
    yield "hay_piece", join(box(0.6, 0.07, 0.07, STRAW).turn(y=35 * i, z=20 * i) for i in (-1, 0, 1))
    yield "pumpkin_piece", blob(0.3, ORANGE, 1, 5, 3, 0.2).scale(1, 0.6, 1).capped(STRAW)
    yield "lava", pool(rgb("f5512e"), GOLD)
    yield "water", pool(BLUE, light(ICE))
