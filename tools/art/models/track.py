"""The tiles that the game bends along a track. They run from x = 0, and the road's surface is y = 0.

The road runs along the rim of a plateau: a cliff drops to a river on the camera's side, and the land goes on behind.
"""

import math
import random
from dataclasses import dataclass

from palette import *
from shapes import *

# Every triangle of a road tile is also in its collider, and so adds to the time that a level takes to start.
ROAD_LENGTH, GROUND_LENGTH, GROUND_COLUMNS = 4, 48, 12
RIVER_LEVEL = -13


@dataclass(frozen=True)
class Theme:
    road: tuple
    kerb: tuple
    turf: tuple  # the level ground
    patch: tuple  # what the turf fades to, here and there
    rock: tuple
    river: tuple


THEMES = {
    "autumn": Theme(rgb("85748f"), RED, rgb("d9bd4e"), rgb("eb9f45"), SOIL, rgb("58b4e0")),
    "dusk": Theme(rgb("4a4f86"), PURPLE, rgb("2f8580"), rgb("2d6c8c"), rgb("66548a"), rgb("4a78e0")),
    "meadow": Theme(rgb("737c9f"), RED, GRASS, rgb("b4e05a"), SOIL, rgb("45c0f0")),
    "canyon": Theme(rgb("8a6a80"), rgb("2cb5b0"), SAND, rgb("f4b26c"), SANDSTONE, rgb("38cfc8")),
    "ember": Theme(rgb("4a4460"), ORANGE, rgb("7d6488"), rgb("a06a78"), rgb("6b4a6e"), rgb("ff7a1f")),
    "moon": Theme(rgb("474c8c"), rgb("5fe6e0"), rgb("a5a3e0"), rgb("8580cf"), rgb("7a70c0"), rgb("4fd8f0")),
    "snow": Theme(rgb("6f86bd"), BLUE, mix(SNOW, ICE, 0.12), mix(SNOW, ICE, 0.55), GLACIER, rgb("3d8fe0")),
}

# Cross-sections are (z, y) points, from the camera's side to the far side.
CLIFF = [(-9.4, RIVER_LEVEL - 1), (-8.3, -9), (-8, -6), (-7.3, -3.6), (-7.1, -1.9), (-6.6, -0.8)]
NEAR_VERGE = [(-6.6, -0.8), (-7.1, -0.65), (-6.8, -0.1), (-4.5, -0.05)]
KERBS = [[(-4.5, -0.05), (-4.4, 0.14), (-3.8, 0.14)], [(3.74, -0.08), (3.9, 0.14), (4.5, 0.14)]]  # no faces that look away
LANES = [(z, 0) for z in (-4.2, -1.5, -1.28, 1.28, 1.5, 3.8)]
FAR_VERGE = [(4.2, 0), (7.5, -0.5)]


def strip(section, color, cuts=2, crease=40):
    """One tile's length of a cross-section. `color` is a function of the cut and of the span between two points."""
    rows = [[(ROAD_LENGTH * cut / cuts, y, z) for cut in range(cuts + 1)] for z, y in section]
    return loft(rows, lambda span, cut: color(cut, span), crease, closed=False)


def stratum(rock, index):
    return (dark(rock, 0.3), dark(rock, 0.12), light(rock, 0.12), dark(rock, 0.05), rock)[index % 5]


def cliff(theme):
    bulges = (0.3, -0.45, 0.35, -0.3, 0.25, 0)
    rows = [[(0, y, z), (2 + 2 * bulge, y + bulge, z + bulge), (ROAD_LENGTH, y, z)] for (z, y), bulge in zip(CLIFF, bulges)]
    return loft(rows, lambda span, _: stratum(theme.rock, span), FACETED, closed=False)


def road(theme, surface=None, bands=0.0):
    """Another `surface` colour replaces the marked lanes; every other unit of it is darker by `bands`."""

    def paint(cut, span):
        if surface:
            return dark(surface, bands * (cut % 2))
        return CREAM if span % 2 and cut < 2 else theme.road

    def verge(cut, span):
        return dark(theme.turf, 0.2) if span == 0 else mix(theme.turf, theme.patch, 0.3 * cut)

    return join([
        cliff(theme),
        strip(NEAR_VERGE, verge, crease=80),
        *(strip(kerb, lambda cut, _: WHITE if cut else theme.kerb) for kerb in KERBS),
        strip(LANES, paint, cuts=ROAD_LENGTH),
        strip(FAR_VERGE, lambda *_: theme.turf),
    ])


def cut_face(theme):
    """Closes a road tile at x = 0, where a gap ends."""
    section = CLIFF + [(-6.8, -0.02)]
    layers = [[(0, y0, z0), (0, y0, 7.5), (0, y1, 7.5), (0, y1, z1)] for (z0, y0), (z1, y1) in zip(section, section[1:])]
    bank = faces(layers, [stratum(theme.rock, i) for i in range(len(layers) - 1)] + [dark(theme.turf, 0.2)])
    kerb = faces([[(0, -0.05, -4.5), (0, -0.05, -3.8), (0, 0.14, -3.8), (0, 0.14, -4.4)]], [theme.kerb])
    return bank + kerb.mirrored("z")


def terrain(section, color, seed):
    """A faceted sheet over (z, y, roughness) rows. Its two ends match, however far it is stretched."""
    rng = random.Random(seed)

    def row(z, y, rough):
        heights = [y + rng.uniform(-rough, rough) for _ in range(GROUND_COLUMNS)]
        return [(GROUND_LENGTH * i / GROUND_COLUMNS, heights[i % GROUND_COLUMNS], z) for i in range(GROUND_COLUMNS + 1)]

    return loft([row(*point) for point in section], lambda span, column: color(span, column, rng), FACETED, closed=False)


def ground(theme):
    """All the land but the road's own ledge: the near bank, the river, and the plateau with its wall."""

    def turf(span, column, rng):
        swell = math.sin(2 * math.pi * column / GROUND_COLUMNS + 1.9 * span) / 2 + 0.5
        return mix(theme.turf, theme.patch, (0.6 * swell + 0.25 * rng.random()) * min(span, 2) / 2)

    bank = [(-90, RIVER_LEVEL + 1, 0), (-36, RIVER_LEVEL + 1, 0.2), (-25, RIVER_LEVEL + 0.8, 0.3), (-21, RIVER_LEVEL - 0.6, 0.3)]
    river = [(z, RIVER_LEVEL, 0.1) for z in (-25, -16, -10, 6)]
    wall = [(5.8, y, 0.35) for _, y in CLIFF[:-1]] + [(5.8, -0.3, 0)]
    plateau = [(5.8, -0.3, 0)] + [(z, -0.3, 0.12) for z in (9, 13, 18, 24, 31, 39, 48, 60)] + [(80, 0, 0.5), (115, 0, 0.5), (220, 0, 0)]
    return join([
        terrain(bank, turf, 1),
        terrain(river, lambda span, column, rng: light(theme.river, 0.2 * rng.random()), 2),
        terrain(wall, lambda span, column, rng: dark(stratum(theme.rock, span), 0.1 + 0.08 * rng.random()), 3),
        terrain(plateau, turf, 4),
    ])


def start_pad():
    """Paint on the road under the construction zone, centred on the origin."""
    hazard = join(panel(1, 0.6, INK if i % 2 else GOLD).move(i - 5.5, 3.5) for i in range(12)).mirrored("y")
    chevron = decal([(-0.6, 0), (0.4, 0), (-0.9, 1.8), (-1.9, 1.8)], light(STEEL, 0.7)).mirrored("y")
    return (panel(12, 6.4, STEEL) + hazard + chevron.at((-2.5, 0, -0.01), (0.5, 0, -0.01), (3.5, 0, -0.01))).turn(x=90).move(y=0.02)


SURFACES = {"wood": (WOOD, 0.12), "ice": (ICE, 0.03), "clay": (MUD, 0.06), "sand": (SAND, 0.05)}
THEME_SURFACES = {
    "meadow": ("wood", "clay", "sand"),
    "canyon": ("wood", "clay", "sand"),
    "ember": ("wood", "sand"),
    "moon": ("wood",),
    "snow": ("wood", "ice"),
}


def catalogue():
    yield "start_pad", start_pad()
    for name, theme in THEMES.items():
        yield f"ground_{name}", ground(theme)
        yield f"road_{name}", road(theme)
        yield f"road_{name}_start", road(theme) + cut_face(theme)
        for surface in THEME_SURFACES.get(name, ()):
            yield f"road_{name}_{surface}", road(theme, *SURFACES[surface])
