#!/usr/bin/python3
"""Writes every model and sound into content/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import gltf
import sounds
import synth
from models import cargo, countryside, driver, landmarks, nature, obstacles, parts, primitives, scenery, track, winter

CONTENT = Path(__file__).resolve().parents[2] / "content"
MODEL_FOLDERS = [
    ("cargo", cargo),
    ("driver", driver),
    ("obstacles", obstacles),
    ("parts", parts),
    ("primitives", primitives),
    ("scenery", landmarks),
    ("scenery", nature),
    ("scenery", scenery),
    ("scenery/meadow", countryside),
    ("track", track),
    ("winter", winter),
]


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    for folder, module in MODEL_FOLDERS:
        for name, model in module.catalogue():
            write(CONTENT / "models" / folder / f"{name}.glb", gltf.encode(model))
    for name, samples in sounds.catalogue():
        write(CONTENT / "sounds" / f"{name}.wav", synth.encode(samples))


if __name__ == "__main__":
    main()
