"""Plain white solids, for materials to colour."""

from gltf import SubMesh
from palette import WHITE
from shapes import ball, box, cylinder, panel


def catalogue():
    yield "quad", SubMesh(panel(1, 1), textured=True)
    yield "cube", box(1, 1, 1, WHITE)
    yield "puff", ball(0.5, WHITE, 8, 5)
    yield "sphere", ball(0.5, WHITE, 12, 8)
    yield "cylinder", cylinder(0.5, 1, WHITE, 16)
