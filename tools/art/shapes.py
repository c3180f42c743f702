"""A small modelling kit. Shapes are immutable triangle lists in game space, joined with `+`."""

import itertools
import math
import random
from dataclasses import dataclass, replace

import numpy as np

from palette import WHITE

CREASE = 50  # degrees: faces that meet more sharply keep a hard edge
FACETED = 0


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x, y, z):
    """The matrix of Euler degrees, applied about z, then x, then y, as in the game."""
    (cx, sx), (cy, sy), (cz, sz) = ((math.cos(a), math.sin(a)) for a in map(math.radians, (x, y, z)))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


@dataclass(frozen=True)
class Shape:
    """Each array is indexed by triangle, corner and coordinate. Colours are sRGB, 0 to 1."""

    points: np.ndarray
    normals: np.ndarray
    colors: np.ndarray

    def __add__(self, other):
        return join([self, other])

    def move(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def turn(self, x=0, y=0, z=0):
        matrix = rotation(x, y, z).T
        return Shape(self.points @ matrix, self.normals @ matrix, self.colors)

    def scale(self, *factors):
        """By one factor or by three; a negative one mirrors."""
        factors = np.broadcast_to(np.array(factors, float), 3)
        corners = slice(None, None, -1 if factors.prod() < 0 else 1)
        return Shape(
            (self.points * factors)[:, corners], unit(self.normals / factors)[:, corners], self.colors[:, corners]
        )

    def mirrored(self, axis):
        """The shape together with its mirror image along "x", "y" or "z"."""
        return self + self.scale(*(-1 if name == axis else 1 for name in "xyz"))

    def around(self, count, axis="y"):
        """Copies spread evenly about an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def at(self, *places):
        """A copy at each place."""
        return join(self.move(*place) for place in places)

    def capped(self, color, slope=0.6):
        """Paints the faces that look upward, as snow or moss would."""
        upward = unit(self.normals.mean(axis=1))[:, 1] > slope
        return replace(self, colors=np.where(upward[:, None, None], color, self.colors))

    def shaded(self, depth=0.14):
        """Darkens toward the bottom, with a cool cast, which seats a model on what is under it."""
        heights = self.points[..., 1:2]
        lowness = (heights.max() - heights) / max(np.ptp(heights), 1e-6)
        return replace(self, colors=self.colors * (1 - depth * lowness * (1.1, 1, 0.75)))


def join(shapes):
    return Shape(*map(np.concatenate, zip(*((s.points, s.normals, s.colors) for s in shapes))))


def faces(polygons, colors, crease=CREASE):
    """A shape from convex polygons, one colour each. A polygon faces along the cross product of its first edges."""
    fans = [([p[0], p[i], p[i + 1]], color) for p, color in zip(polygons, colors) for i in range(1, len(p) - 1)]
    points = np.array([fan[0] for fan in fans], float)
    colors = np.array([[fan[1]] * 3 for fan in fans], float)
    areas = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
    solid = np.linalg.norm(areas, axis=1) > 1e-9
    return Shape(points[solid], _corner_normals(points[solid], areas[solid], crease), colors[solid])


def _corner_normals(points, areas, crease):
    """Blends the faces around each corner, each by its angle there, but not across a crease."""
    facing = unit(areas)
    to_next, to_previous = (unit(np.roll(points, step, axis=1) - points) for step in (-1, 1))
    angles = np.arccos(np.clip((to_next * to_previous).sum(axis=2), -1, 1))
    sharing = {}
    for triangle, corner in np.ndindex(angles.shape):
        sharing.setdefault(tuple(points[triangle, corner].round(5)), []).append((triangle, corner))
    normals = np.empty_like(points)
    for group in sharing.values():
        triangles, corners = zip(*group)
        around = facing[list(triangles)]
        blends = around @ around.T >= math.cos(math.radians(crease)) - 1e-6
        normals[triangles, corners] = unit((blends * angles[triangles, corners]) @ around)
    return normals


def loft(rings, color, crease=CREASE, closed=True):
    """Skins equal-sized rows of points. `color` is a colour, a list with one per band, or a function of band and side."""
    count = len(rings[0])
    cells = list(itertools.product(range(len(rings) - 1), range(count if closed else count - 1)))
    quads = [[rings[i][j], rings[i + 1][j], rings[i + 1][(j + 1) % count], rings[i][(j + 1) % count]] for i, j in cells]
    if callable(color):
        return faces(quads, [color(i, j) for i, j in cells], crease)
    return faces(quads, [color[i] if isinstance(color, list) else color for i, _ in cells], crease)


def circle(radius, sides, start=0):
    """An outline, anticlockwise from `start` degrees."""
    angles = (math.radians(start + 360 * i / sides) for i in range(sides))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def star(outer, inner, tips=5):
    """An outline with one tip pointing up."""
    return [point for pair in zip(circle(outer, tips, 90), circle(inner, tips, 90 + 180 / tips)) for point in pair]


def lathe(profile, color, sides=10, crease=CREASE):
    """Spins (radius, y) points about y. The outside of the surface is listed from the bottom up."""
    return loft([[(x, y, z) for x, z in circle(radius, sides)] for radius, y in profile], color, crease)


def crag(profile, color, sides=7, rough=0.15, seed=0):
    """A faceted lathe whose radius varies by up to the fraction `rough`."""
    rng = random.Random(seed)
    ribs = [1 + rng.uniform(-rough, rough) for _ in range(sides)]

    def ring(radius, y):
        reach = [rib + rng.uniform(-rough, rough) / 2 for rib in ribs]
        return [(x * k, y, z * k) for (x, z), k in zip(circle(radius, sides), reach)]

    return loft([ring(radius, y) for radius, y in profile], color, FACETED)


def cylinder(radius, height, color, sides=10):
    """Centred, along y."""
    return lathe(
        [(0, -height / 2), (radius, -height / 2), (radius, height / 2), (0, height / 2)], color, sides, crease=75
    )


def cone(radius, height, color, sides=8, crease=CREASE):
    """Standing on the origin."""
    return lathe([(0, 0), (radius, 0), (0, height)], color, sides, crease)


def ball(radius, color, sides=10, bands=6):
    arc = [(radius * math.sin(math.pi * i / bands), -radius * math.cos(math.pi * i / bands)) for i in range(bands + 1)]
    return lathe(arc, color, sides, crease=89)


def spot(radius, color, bulge=0.4):
    """A low dome that faces +x."""
    height = radius * bulge
    return lathe([(radius, -height), (radius * 0.75, height * 0.55), (0, height)], color, 8, crease=89).turn(z=-90)


def torus(radius, thickness, color, sides=12, bands=4):
    """Lying flat, around y."""
    section = [(radius + r, y) for r, y in circle(thickness, bands)]
    return lathe(section + section[:1], color, sides, crease=100)


def blob(radius, color, seed=0, sides=7, bands=4, rough=0.12, crease=FACETED):
    """A lumpy ball, for rocks, leaves and snow."""
    rng = random.Random(seed)

    def ring(i):
        angle = math.pi * i / bands
        wobble = rough if 0 < i < bands else 0
        points = [(x, -math.cos(angle), z) for x, z in circle(math.sin(angle), sides, -180 * i / sides)]
        return [np.array(point) * radius * (1 + rng.uniform(-wobble, wobble)) for point in points]

    return loft([ring(i) for i in range(bands + 1)], color, crease)


def rod(start, end, radius, color, sides=6, taper=1):
    """A closed bar between two points; `taper` scales its far end."""
    x, y, z = np.subtract(end, start)
    length = math.hypot(x, y, z)
    bar = lathe([(0, 0), (radius, 0), (radius * taper, length), (0, length)], color, sides, crease=65)
    return bar.turn(x=math.degrees(math.acos(y / length)), y=math.degrees(math.atan2(x, z))).move(*start)


def box(x, y, z, color, bevel=0):
    """Centred. Bevelled edges are shaded as if they were round."""
    half = np.array([x, y, z]) / 2
    signs = list(itertools.product((-1, 1), repeat=3))

    def corner(sign, axis):
        return tuple((half - bevel + bevel * np.eye(3)[axis]) * sign)

    polygons = [[corner(sign, axis) for axis in range(3)] for sign in signs]
    for axis, side in itertools.product(range(3), (-1, 1)):
        after = (axis + 1) % 3
        square = [np.roll((side, a, b), axis) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        polygons.append([corner(sign, axis) for sign in square])
        for across in (-1, 1):
            near, far = (np.roll((side, across, end), axis) for end in (-1, 1))
            polygons.append([corner(near, axis), corner(far, axis), corner(far, after), corner(near, after)])
    outward = [
        p if np.cross(np.subtract(p[1], p[0]), np.subtract(p[2], p[0])) @ p[0] > 0 else p[::-1] for p in polygons
    ]
    shape = faces(outward, [color] * len(outward))
    if not bevel:
        return shape
    return replace(shape, normals=np.isclose(np.abs(shape.points), half) * np.sign(shape.points))


def prism(outline, depth, color, inset=1, crease=30):
    """Thickens an anticlockwise xy outline along z. An `inset` below 1 shrinks both faces, bevelling the rim."""
    centre = np.mean(outline, axis=0)
    rim = 0.5 if inset == 1 else 0.2
    layers = [(0, 0.5), (inset, 0.5), (1, rim), (1, -rim), (inset, -0.5), (0, -0.5)]
    return loft([[(*(centre + (p - centre) * k), z * depth) for p in outline] for k, z in layers], color, crease)


def decal(outline, color):
    """A flat anticlockwise xy outline that faces -z. Its centre must see the whole of it."""
    centre = np.mean(outline, axis=0)
    return loft([[(*point, 0) for point in outline], [(*centre, 0)] * len(outline)], color)


def panel(width, height, color=WHITE):
    """A centred rectangle that faces -z."""
    x, y = width / 2, height / 2
    return faces([[(-x, -y, 0), (-x, y, 0), (x, y, 0), (x, -y, 0)]], [color])


def stroke(points, width, color):
    """A line through xy points that faces -z, for lettering and markings."""

    def segment(a, b):
        x, y = np.subtract(b, a)
        return (
            panel(math.hypot(x, y) + width, width, color).turn(z=math.degrees(math.atan2(y, x))).move(*np.add(a, b) / 2)
        )

    return join(segment(a, b) for a, b in zip(points, points[1:]))
