"""Encodes shapes as binary glTF."""

import json
import struct
from dataclasses import dataclass

import numpy as np

from shapes import Shape

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTICES, INDICES = 34962, 34963
TO_RIGHT_HANDED = (1, 1, -1)


@dataclass
class SubMesh:
    shape: Shape
    blend: Shape = None  # the same triangles, at the full weight of blend shape 0
    textured: bool = False  # maps a texture onto the unit square of x and y


class _Buffer:
    def __init__(self):
        self.data, self.views, self.accessors = b"", [], []

    def add(self, array, target=VERTICES):
        """Returns the index of the new accessor."""
        accessor = {"bufferView": len(self.views), "count": len(array)}
        if target == INDICES:
            array = array.astype("<u2")
            accessor.update(componentType=UNSIGNED_SHORT, type="SCALAR")
        else:
            array = array.astype("<f4")
            accessor.update(
                componentType=FLOAT, type=f"VEC{array.shape[1]}", min=array.min(0).tolist(), max=array.max(0).tolist()
            )
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes, "target": target})
        self.accessors.append(accessor)
        self.data += _padded(array.tobytes(), b"\0")
        return len(self.accessors) - 1


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def _linear(srgb):
    return np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def _primitive(sub_mesh, buffer):
    shape, blend = sub_mesh.shape, sub_mesh.blend or sub_mesh.shape
    spatial = [shape.points, shape.normals, blend.points - shape.points, blend.normals - shape.normals]
    columns = [values * TO_RIGHT_HANDED for values in spatial] + [_linear(shape.colors.clip(0, 1))]
    # Mirroring z turns the triangles inside out, so their corners are reversed. Adding zero folds -0 into 0.
    corners = np.concatenate(columns, axis=2)[:, ::-1].reshape(-1, 15).round(4) + 0.0
    vertices, indices = np.unique(corners, axis=0, return_inverse=True)
    points, normals, point_shifts, normal_shifts, colors = np.hsplit(vertices, 5)

    attributes = {"POSITION": points, "NORMAL": normals, "COLOR_0": np.c_[colors, np.ones(len(colors))]}
    if sub_mesh.textured:
        attributes["TEXCOORD_0"] = points[:, :2] * (1, -1) + 0.5
    primitive = {"attributes": {name: buffer.add(values) for name, values in attributes.items()}}
    primitive["indices"] = buffer.add(indices.ravel(), INDICES)
    if sub_mesh.blend:
        primitive["targets"] = [{"POSITION": buffer.add(point_shifts), "NORMAL": buffer.add(normal_shifts)}]
    return primitive


def encode(model):
    """The bytes of a .glb holding one mesh. `model` is a shape or a sub-mesh, or a list of them."""
    pieces = model if isinstance(model, list) else [model]
    buffer = _Buffer()
    primitives = [_primitive(piece if isinstance(piece, SubMesh) else SubMesh(piece), buffer) for piece in pieces]
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": primitives}],
        "accessors": buffer.accessors,
        "bufferViews": buffer.views,
        "buffers": [{"byteLength": len(buffer.data)}],
    }
    text = _padded(json.dumps(document, separators=(",", ":")).encode(), b" ")
    chunks = (
        struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(buffer.data), b"BIN\0") + buffer.data
    )
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
