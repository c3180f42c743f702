"""The parts that the player buys and merges, and the special ones. A list is [tinted piece, the rest]."""

import math

from gltf import SubMesh
from palette import BARK, CREAM, GOLD, ICE, INK, IRON, LEVELS, ORANGE, RED, RUBBER, STEEL, TEAL, WHITE, dark, light
from shapes import CREASE, ball, box, circle, cylinder, decal, lathe, loft, panel, prism, rod, star, stroke, torus

WHEEL_RADII = [0.42, 0.45, 0.48, 0.52]
ROLLER_RADIUS = 0.22
ROLLERS = {4: [(0.24, -0.3), (-0.24, -0.3)], 5: [(0.24, -0.3), (0, 0.1), (-0.24, -0.3)]}


def trim(level):
    """The colour that sets off a level's own."""
    return [CREAM, WHITE, WHITE, GOLD, WHITE, RED][level]


def bracket(reach=0.2):
    """A foot on the -y side of the cell, with a stem rising `reach` from that side."""
    stem = lathe([(0.24, -0.42), (0.15, -0.34), (0.15, reach - 0.5), (0, reach - 0.5)], WHITE, 8)
    return box(0.66, 0.1, 0.66, WHITE, 0.035).move(y=-0.45) + stem


def on_sides(shape, distance=0.48):
    """Puts something that faces -z on the four upright sides of a cell."""
    return shape.move(z=-distance).around(4)


def cage(thickness, color, size=0.98):
    """The twelve edges of a cube, stopping short of the corners."""
    offset = (size - thickness) / 2
    bars = box(thickness, thickness, size - 2 * thickness, color).move(offset, offset).around(4, "z")
    return bars + bars.turn(x=90) + bars.turn(y=90)


def corners(size, color, bevel=0, cell=1):
    offset = (cell - size) / 2
    return box(size, size, size, color, bevel).move(offset, offset, offset).around(4).mirrored("y")


def frame(level):
    diagonal = box(1.1, 0.12, 0.1, dark(WHITE, 0.15)).turn(z=45)
    rivets = decal(circle(0.045, 6), INK).move(0.39, 0.39).around(4, "z")
    if level < 3:
        cross = diagonal + diagonal.turn(z=90)
        braces = [diagonal, cross, cross + decal(circle(0.2, 8, 22.5), WHITE).move(z=-0.06)]
        body = cage(0.14 + 0.02 * level, WHITE) + on_sides(braces[level], 0.41)
        return [body.shaded(), corners(0.22, [BARK, IRON, STEEL][level]) + on_sides(rivets, 0.505)]
    chevron = stroke([(-0.15, -0.06), (0, 0.06), (0.15, -0.06)], 0.07, GOLD if level != 4 else WHITE)
    rank = chevron.at(*((0, 0.15 * (i - (level - 3) / 2), -0.012) for i in range(level - 2)))
    plate = decal(circle(0.36, 12), INK).move(z=-0.005) + rank
    guards = corners(0.26, [STEEL, INK, CREAM][level - 3], 0.05)
    return [box(0.94, 0.94, 0.94, WHITE, 0.06).shaded(), guards + on_sides(plate, 0.47)]


def propeller(level):
    color, r = LEVELS[level], 0.24 + 0.018 * level
    cowling = [(0, -0.36), (r * 0.75, -0.34), (r, -0.22), (r, -0.06), (r, 0.03), (r * 0.9, 0.12), (r * 0.5, 0.18)]
    shaft = [(0.06, 0.18), (0.06, 0.3)]
    motor = lathe(cowling + shaft, [color, color, color, trim(level), color, color, IRON, STEEL], 12)
    if level >= 2:
        piston = lathe(
            [(0.075, r - 0.03), (0.075, r + 0.06), (0.1, r + 0.06), (0.1, r + 0.12), (0, r + 0.13)],
            [IRON] + [STEEL] * 3,
            6,
        )
        motor += piston.turn(x=90).move(y=-0.14).around(2 * level - 2 if level < 5 else 8)
    if level >= 4:
        radius = blade_length(level) + 0.05
        motor += torus(radius, 0.045, color, 16).scale(1, 1.8, 1).move(y=0.3)
        motor += rod((r * 0.8, 0, 0), (radius, 0.25, 0), 0.025, STEEL, 4).turn(y=45).around(4)
    return [bracket(), motor]


def blade_length(level):
    return 0.48 + 0.03 * level


def blades(level):
    color, length, count = LEVELS[level], blade_length(level), [2, 3, 4, 4, 5, 6][level]
    stations = [(0.05, 0.04), (0.45, 0.11), (0.75, 0.13), (0.93, 0.1), (1, 0)]
    rings = [[(x * width, along * length, z * min(width, 0.025)) for x, z in circle(1, 4)] for along, width in stations]
    blade = loft(rings, [light(color, 0.15)] * 2 + [trim(level)] * 2).turn(z=-90).turn(x=55)
    spinner = lathe([(0, -0.07), (0.12, -0.07), (0.12, 0.05), (0.08, 0.15), (0, 0.2)], dark(color, 0.1), 8)
    return blade.around(count) + spinner


def wheel_mount():
    fork = prism([(-0.14, -0.22), (0.14, -0.22), (0.3, 0.42), (-0.3, 0.42)], 0.24, WHITE)
    axle = cylinder(0.07, 0.6, IRON, 6).turn(x=90).move(y=-0.1)
    return [(box(0.8, 0.11, 0.9, WHITE, 0.04).move(y=0.445) + fork).shaded(), axle]


def wheel(level):
    color, r = LEVELS[level], WHEEL_RADII[level]
    tyre = BARK if level == 0 else RUBBER
    rim = r * [0.8, 0.62, 0.66, 0.62][level]
    tread = [(0, 0.15), (r - 0.06, 0.15), (r, 0.22), (r, 0.42), (r - 0.06, 0.49)]
    dish = [(rim, 0.49), (rim - 0.05, 0.49), (rim - 0.07, 0.44), (0, 0.44)]
    bands = [tyre] * 5 + [light(color), color, color]

    def paint(band, side):
        return dark(tyre, 0.45) if band in (1, 2, 3) and level > 0 and side % 2 else bands[band]

    half = lathe(tread + dish, paint, 14 if level else 12)
    spoke = (
        panel(rim - 0.07, 0.07, dark(color, 0.4) if level == 0 else trim(level)).turn(x=90).move((rim - 0.07) / 2, 0.45)
    )
    half += spoke.around([6, 3, 5, 6][level])
    half += lathe([(0.1, 0.44), (0.08, 0.5), (0, 0.51)], IRON if level == 0 else STEEL, 6)
    if level >= 2:
        lug = box(0.1, 0.2 + 0.06 * (level - 2), 0.11, RUBBER if level == 2 else dark(color, 0.1))
        half += lug.move(r - 0.04, 0.34).around(7)
    return half.mirrored("y")


def belt_outline(level, radius):
    """The way around the rollers: each direction is served by the roller that lies farthest along it."""

    def reach(x, y):
        centre = max(ROLLERS[level], key=lambda roller: roller[0] * x + roller[1] * y)
        return centre[0] + x, centre[1] + y

    return [reach(x, y) for x, y in circle(radius, 12, 15)]


def caterpillar(level):
    color = LEVELS[level]
    body = prism(belt_outline(level, 0.25), 0.8, INK, crease=CREASE)
    if level == 4:
        body += box(0.94, 0.3, 0.96, color, 0.09).move(y=0.2) + box(0.5, 0.3, 0.5, IRON).move(y=0.05)
        body += panel(0.07, 0.1, WHITE).at(*((x, 0.2, -0.485) for x in (-0.2, 0, 0.2))).mirrored("z")
        return body + prism([(-0.09, -0.34), (0.09, -0.34), (0.2, 0.1), (-0.2, 0.1)], 1, color)
    hub = prism(star(0.2, 0.1), 0.08, RED, 0.6).move(0, -0.16, -0.5)
    return body + (prism(circle(0.24, 3, 90), 0.06, color).move(0, -0.17, -0.47) + hub).mirrored("z")


def roller(level):
    color, r = LEVELS[level], ROLLER_RADIUS
    half = lathe(
        [(r, 0.38), (r, 0.45), (r - 0.06, 0.46), (0.07, 0.44), (0, 0.47)], [color, light(color), dark(color), STEEL], 10
    )
    return (half + panel(0.3, 0.05, WHITE).turn(x=90).move(y=0.462)).mirrored("y")


def link():
    return box(0.92, 0.07, 0.12, IRON)


def rocket_body(level):
    """Nose toward +y."""
    color, r = LEVELS[level], 0.19 + 0.018 * level
    nozzle = [(0, -0.42), (r * 0.6, -0.5), (r * 0.8, -0.5), (r * 0.55, -0.36)]
    hull = [(r * 0.8, -0.34), (r, -0.16), (r, -0.06), (r, 0.16), (r * 0.85, 0.28), (r * 0.5, 0.43), (0, 0.53)]
    shell = CREAM if level < 3 else color
    band = color if level < 3 else trim(level)
    body = lathe(nozzle + hull, [ORANGE, IRON, IRON, IRON, shell, band, shell, shell, band, band], 12)
    fin = prism([(r * 0.7, -0.3), (r + 0.14, -0.46), (r + 0.16, -0.24), (r * 0.9, 0)], 0.05, band)
    porthole = (
        lathe([(0.095, -0.04), (0.09, 0.015), (0.06, 0.015), (0, 0.03)], [STEEL, STEEL, ICE], 8)
        .turn(x=-90)
        .move(0, 0.09, -r)
    )
    body += fin.turn(y=45).around(4)
    if level >= 1:
        body += porthole.mirrored("z")
    if level >= 4:
        booster = lathe(
            [(0, -0.46), (0.08, -0.5), (0.06, -0.42), (0.095, -0.38), (0.095, -0.16), (0, -0.02)],
            [ORANGE, IRON, IRON, WHITE, color],
            8,
        )
        body += booster.move(r + 0.08).turn(y=90).around(2 if level == 4 else 4)
    return body


def ram():
    shield = prism([(-0.47, -0.2), (0.47, -0.2), (0.47, 0.02), (0, 0.26), (-0.47, 0.02)], 0.94, RED, 0.88)
    spike = lathe([(0.17, 0), (0.16, 0.1), (0, 0.42)], [GOLD, STEEL], 8)
    spikes = spike.move(y=0.18) + spike.scale(0.8).turn(z=-14).move(0.3, 0.06, 0.26).mirrored("x").mirrored("z")
    stripes = panel(0.1, 0.2, CREAM).turn(z=-25).at(*((x, -0.04, -0.475) for x in (-0.24, 0, 0.24))).mirrored("z")
    return [bracket(0.32), shield + spikes + stripes]


def umbrella():
    def canopy(profile):
        # Both states keep every radius above zero, so that they have the same triangles.
        lining = [(radius * 0.96, y - 0.03) for radius, y in reversed(profile)]
        cloth = lathe(lining + profile, lambda _, side: WHITE if side % 2 else TEAL, 12)
        return cloth + rod((0, -0.35, 0), (0, 0.66, 0), 0.035, BARK) + ball(0.06, GOLD, 6, 4).move(y=0.68)

    opened = canopy([(0.85, 0.22), (0.66, 0.44), (0.36, 0.58), (0.03, 0.62)])
    closed = canopy([(0.15, -0.2), (0.22, 0.04), (0.15, 0.36), (0.03, 0.62)])
    return [SubMesh(bracket(), bracket()), SubMesh(opened, closed)]


def balloon_base():
    reel = lathe([(0.2, -0.32), (0.2, -0.22), (0, -0.22)], CREAM, 10)
    return [bracket(), reel + torus(0.07, 0.025, GOLD, 8).turn(x=90).move(y=-0.17)]


def balloon(color):
    """1.7 high, from the knot at the origin."""
    crown = [
        (0.65 * math.cos(angle), 1.05 + 0.65 * math.sin(angle)) for angle in map(math.radians, (-25, 0, 25, 50, 72, 90))
    ]
    skin = lathe([(0, 0), (0.11, 0), (0.05, 0.13), (0.36, 0.4)] + crown, color, 14).shaded()
    glint = ball(0.13, light(color, 0.75), 8, 4).scale(0.7, 1.2, 0.2).move(z=-0.635).turn(x=32, y=35).move(y=1.05)
    return skin + glint


def catalogue():
    for level in range(len(LEVELS)):
        yield f"frame_{level}", frame(level)
        yield f"propeller_{level}", propeller(level)
        yield f"propeller_{level}_blades", blades(level)
        yield f"rocket_{level}", [bracket(0.34).turn(z=-90), rocket_body(level)]
        yield f"rocket_{level}_inline", [bracket(0.22).turn(z=-90), rocket_body(level).turn(z=90).move(0.04)]
    for level in range(len(WHEEL_RADII)):
        yield f"wheel_{level}", wheel(level)
    for level in ROLLERS:
        yield f"caterpillar_{level}", caterpillar(level)
        yield f"caterpillar_{level}_roller", roller(level)
    yield "wheel_mount", wheel_mount()
    yield "caterpillar_link", link()
    yield "ram", ram()
    yield "umbrella", umbrella()
    yield "balloon_base", balloon_base()
    yield "balloon", balloon(RED)
