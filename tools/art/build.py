#!/usr/bin/python3
"""Writes every model and sound into content/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import gltf
from models import cargo, driver, parts, primitives

CONTENT = Path(__file__).resolve().parents[2] / "content"
MODEL_FOLDERS = {"cargo": cargo, "driver": driver, "parts": parts, "primitives": primitives}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    for folder, module in MODEL_FOLDERS.items():
        for name, model in module.catalogue():
            write(CONTENT / "models" / folder / f"{name}.glb", gltf.encode(model))


if __name__ == "__main__":
    main()
