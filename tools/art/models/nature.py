"""Plants, rocks, the distant land and the sky."""

import random

from palette import BARK, BRICK, CREAM, GOLD, GRASS, ICE, IRON, LEAF, ORANGE, PINE, PINK, RED, SAND, SANDSTONE, SNOW
from palette import STEEL, STONE, WHITE, dark, light, mix, rgb
from shapes import FACETED, Shape, ball, blob, circle, cone, crag, decal, join, lathe, loft, prism, rod, rotation, star
from shapes import unit

DISTANT_FOOT = -30


def trunk(height, radius=0.3):
    """Goes on below the ground, so that it can stand on a slope."""
    return lathe([(radius * 1.6, -0.6), (radius, 0.5), (radius * 0.7, height)], BARK, 5, crease=89)


def foliage(radius, color, seed, sides=7, bands=4):
    return blob(radius, color, seed, sides, bands, 0.06, crease=120).shaded(0.25)


def broadleaf(color, seed):
    crown = foliage(1.7, color, seed, 7, 5).move(y=3.3)
    return trunk(2.2) + crown + foliage(1.05, light(color, 0.08), seed + 1, 6, 3).at((1.1, 2.6, -0.6), (-1.2, 2.8, 0.3))


def tree_tall():
    crown = lathe(
        [(0, 1.1), (0.95, 1.5), (1.35, 2.7), (1.15, 4.4), (0.6, 6.1), (0, 7)], mix(LEAF, PINE, 0.4), 8, crease=89
    )
    return trunk(1.6, 0.25) + crown.shaded(0.25)


def bush():
    leaves = foliage(0.85, LEAF, 3).move(y=0.45)
    return leaves + foliage(0.6, light(LEAF, 0.15), 4, 6, 3).at((0.75, 0.3, -0.2), (-0.7, 0.25, -0.1))


def flowers():
    def flower(color, lean, heading):
        petals = loft([[(x, y, 0) for x, y in star(0.27, 0.18)], [(0, 0, 0.08)] * 10], color)
        head = (petals + cone(0.2, 0.15, LEAF, 4).turn(x=90).move(z=0.085) + decal(circle(0.09, 5), GOLD)).turn(x=65)
        return (
            (lathe([(0.04, -0.2), (0.03, 0.7)], LEAF, 3) + head.move(y=0.8)).turn(x=-lean).move(z=-0.25).turn(y=heading)
        )

    return flower(WHITE, 15, 0) + flower(PINK, 25, 110).scale(0.85) + flower(RED, 10, 230)


def grass():
    blade = lathe([(0.11, -0.15), (0, 0.75)], light(LEAF, 0.1), 3)
    return blade + blade.scale(0.85).turn(z=-28).move(0.12).around(5)


def mushroom():
    cap = lathe([(0, 0.6), (0.7, 0.6), (0.6, 0.95), (0.3, 1.15), (0, 1.2)], [CREAM, RED, RED, RED], 8)
    dots = decal(circle(0.11, 5), WHITE).turn(x=56).move(0, 1.07, -0.45).turn(y=22.5).around(4)
    return lathe([(0.3, -0.2), (0.2, 0.62)], CREAM, 6, crease=89) + cap + dots


def boulders(color, height, seed):
    big = blob(height * 0.7, color, seed, 6, 4, 0.18).scale(1.25, 1, 1).move(y=height * 0.3)
    heap = big
    return heap + blob(height * 0.36, dark(color, 0.08), seed + 1, 5, 3, 0.2).move(
        height * 0.85, height * 0.1, -height * 0.35
    )


def cactus():
    def limb(radius, height):
        profile = [(radius, 0), (radius, height - radius), (radius * 0.6, height - radius * 0.25), (0, height)]
        return lathe(profile, lambda _, side: light(PINE, 0.1 + 0.12 * (side % 2)), 6, crease=89)

    def arm(y, height):
        branch = lathe([(0.27, 0), (0.27, 1.05)], light(PINE, 0.1), 4, 100).turn(z=-72).move(y=y)
        return branch + limb(0.31, height).move(0.98, y + 0.06)

    return limb(0.5, 4.4).move(y=-0.4) + arm(1.3, 1.7) + arm(1.9, 1.3).turn(y=180)


def cactus_round():
    body = ball(0.7, lambda _, side: light(PINE, 0.1 + 0.15 * (side % 2)), 10, 5).move(y=0.5)
    return body + lathe([(0.05, 1.15), (0.28, 1.4), (0, 1.3)], [PINK, GOLD], 5)


def tree_dead():
    boughs = [((0, 1.4, 0), (1.1, 2.7, 0.2)), ((0, 1.9, 0), (-0.9, 3.1, -0.3))]
    boughs += [((0, 2.1, 0), (0.2, 3.5, 0)), ((0.6, 2.1, 0.1), (1.4, 2.2, -0.3))]
    return trunk(2.2, 0.26) + join(rod(start, end, 0.17, BARK, 4, taper=0.3) for start, end in boughs)


def rock_spire():
    profile = [(2.4, -1), (1.7, 2), (1.45, 3), (1.1, 5.5), (0.9, 7), (1.7, 7.5), (1.5, 8.8), (0, 9)]
    return crag(profile, [BRICK, light(SANDSTONE), SANDSTONE, light(SANDSTONE), BRICK, SANDSTONE, SAND], 6, seed=4)


def arch(span, height, thickness, colors, seed):
    """Stands across the road. Its underside is `thickness` below `height`, and its feet go on below the ground."""
    rng = random.Random(seed)
    radius, top = thickness / 2, height - thickness / 2
    half = [(span * 1.05, -3, 0), (span, top * 0.35, 0), (span * 0.97, top * 0.72, 15)]
    half += [(span * 0.72, top * 0.97, 55), (span * 0.25, top, 90)]

    def ring(z, y, tilt):
        girth = radius * (1.6 - 0.6 * y / top) * rng.uniform(0.92, 1.08)
        return [rotation(-tilt, 0, 0) @ (a * 1.2, 0, b) + (0, y, z) for a, b in circle(girth, 6)]

    stations = half + [(-z, y, 180 - tilt) for z, y, tilt in reversed(half)]
    return loft([ring(*station) for station in stations], colors + colors[-2::-1], FACETED)


def pine(snowy):
    def tier(radius, y, height):
        upper = SNOW if snowy else light(PINE, 0.12)
        return lathe(
            [(0, y + 0.2), (radius, y), (radius * 0.72, y + height * 0.25), (0, y + height)],
            [dark(PINE), PINE, upper],
            7,
        )

    return trunk(1.4, 0.28) + tier(2, 1, 2.8) + tier(1.55, 2.5, 2.4).turn(y=25) + tier(1.05, 3.9, 2.1)


def crystal():
    shard = lathe([(0.3, -0.4), (0.55, 2.2), (0, 3)], [ICE, light(ICE, 0.6)], 5, FACETED).shaded(0.25)
    return shard + shard.scale(0.6).turn(z=-32).move(0.25).around(3)


def hill():
    profile = [(48, DISTANT_FOOT), (35, 0), (27, 7), (18, 12.5), (9, 15.3), (0, 16)]
    return lathe(profile, mix(GRASS, LEAF, 0.4), 14).scale(1, 1, 0.8)


def mesa():
    profile = [(36, DISTANT_FOOT), (22, 2), (16, 10), (15.5, 15), (15, 18), (14.5, 25), (15.5, 27), (14.5, 30), (0, 30)]
    colors = [light(SANDSTONE, 0.2), SANDSTONE, BRICK, light(SANDSTONE, 0.35), SANDSTONE, BRICK, light(SANDSTONE), SAND]
    return crag(profile, colors, 9, 0.16, seed=2)


def mountain(height, radius, rock, snow_line, seed):
    rng = random.Random(seed)

    def peak(size):
        def ring(level, zigzag):
            """Every other point is a gully, down which the snow reaches."""
            levels = [level + zigzag * (-1) ** side * rng.uniform(0.3, 1) for side in range(12)]
            reach = [
                (1 - y) * (rng.uniform(0.75, 0.9) if side % 2 else rng.uniform(0.95, 1.1))
                for side, y in enumerate(levels)
            ]
            return [(x * k, y * height * size, z * k) for (x, z), k, y in zip(circle(radius * size, 12), reach, levels)]

        rings = [ring(DISTANT_FOOT / height / size, 0), ring(0.1, 0.05), ring(snow_line, 0.1), ring(1, 0)]
        return loft(rings, [rock, rock, SNOW], FACETED)

    peaks = peak(1) + peak(0.68).move(radius * 0.55, 0, -radius * 0.15)
    return peaks + peak(0.55).move(-radius * 0.5, 0, radius * 0.45)


def cloud(puffs):
    """`puffs` lists x and radius. The underside is pressed flat."""
    dome = lathe([(0, -0.35), (0.8, -0.3), (1, 0.1), (0.82, 0.6), (0.45, 0.92), (0, 1.02)], WHITE, 8, crease=89)
    heap = join(dome.scale(radius).move(x, radius * 0.3 - 1.6, 0.6 * (-1) ** i) for i, (x, radius) in enumerate(puffs))
    # Normals that lean upward keep it bright when seen from below.
    return Shape(heap.points, unit(heap.normals + (0, 1.6, 0)), heap.colors)


def bird():
    wing = prism([(-0.25, 0), (0.25, 0), (0.2, 0.55), (-0.3, 1)], 0.05, WHITE).turn(x=65)
    beak = cone(0.08, 0.22, ORANGE, 4).turn(z=-90).move(0.42, 0.02)
    tail = prism([(-0.3, 0), (-0.75, 0.2), (-0.75, -0.2)], 0.04, STEEL).turn(x=90)
    return ball(0.2, WHITE, 6, 4).turn(z=90).scale(2.4, 1, 1) + wing.mirrored("z") + beak + tail


def catalogue():
    yield "tree_round", broadleaf(mix(LEAF, GRASS, 0.3), 1)
    yield "tree_blossom", broadleaf(PINK, 5).scale(0.9)
    for plain in (tree_tall, bush, flowers, crystal, bird):
        yield plain.__name__, plain()
    for grounded in (grass, mushroom, cactus, cactus_round, tree_dead, rock_spire, hill, mesa):
        yield grounded.__name__, grounded().shaded()
    yield "rock", boulders(STONE, 1.4, 1).shaded()
    yield "rock_canyon", boulders(SANDSTONE, 2, 3).shaded()
    yield "rock_snow", boulders(mix(IRON, STEEL, 0.4), 1.5, 5).capped(SNOW, 0.45).shaded()
    yield "rock_arch", arch(8, 12, 2.6, [BRICK, SANDSTONE, light(SANDSTONE), SANDSTONE, SANDSTONE], 1).shaded()
    yield "pine", pine(snowy=False).shaded()
    yield "pine_snow", pine(snowy=True).shaded(0.1)
    yield "mountain", mountain(45, 40, rgb("8f9fcb"), 0.6, 1).shaded()
    yield "mountain_snow", mountain(55, 45, rgb("93b9e8"), 0.42, 6).shaded()
    yield "cloud", cloud([(-3.8, 2.2), (-0.6, 3.4), (3.4, 2.6)]).shaded(0.08)
    yield "cloud_long", cloud([(-8.8, 2.2), (-5.2, 3.3), (-0.6, 4.2), (4.4, 3.4), (8.6, 2.4)]).shaded(0.08)
