#!/usr/bin/python3
"""Trains the player model on simulated play. Writes content/ml_bundle.zip, and what the tests compare it with.

Needs `tools/setup.sh model` and a release build of `drive`. The same game and seed give the same files.
"""

import argparse
import json
import os
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
os.environ["OMP_NUM_THREADS"] = "1"  # Sums in a fixed order.

import bundle
import players

BUNDLE = players.ROOT / "content/ml_bundle.zip"
EVIDENCE = players.ROOT / "tests/prediction/trained_clusters.json"


def simulate(count, seed, jobs):
    with tempfile.TemporaryDirectory() as save, ThreadPoolExecutor(jobs) as pool:
        players.prepare(save)
        outcomes = pool.map(lambda player: players.play(save, f"{seed}:{player}"), range(count))
        return [outcome for outcome in outcomes if outcome]


def write_evidence(car, speed):
    def section(clustering):
        return ",\n".join(f'    "{key}": {json.dumps(value)}' for key, value in clustering.evidence().items())

    EVIDENCE.write_text(f'{{\n  "car": {{\n{section(car)}\n  }},\n  "speed": {{\n{section(speed)}\n  }}\n}}\n')


def report(outcomes, clusterings):
    print(f"{len(outcomes)} players; by stars: {sorted(Counter(outcome.stars for outcome in outcomes).items())}")
    for name, clustering in clusterings.items():
        for label in range(bundle.CLUSTERS):
            troubles = [bundle.trouble(o) for o, its in zip(outcomes, clustering.labels) if its == label]
            print(f"{name} {label}: {len(troubles):3} players, trouble {sum(troubles) / len(troubles):.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--players", type=int, default=400)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    if not BUNDLE.exists():
        bundle.write_blank(BUNDLE)
    outcomes = simulate(options.players, options.seed, options.jobs)
    if len(outcomes) < 0.9 * options.players:
        sys.exit(f"Only {len(outcomes)} players could build a vehicle. Does `autoplay 3` still work?")

    car = bundle.Clustering([outcome.car for outcome in outcomes], options.seed)
    speed = bundle.Clustering([outcome.speed for outcome in outcomes], options.seed)
    bundle.write(
        BUNDLE,
        (car.onnx(), speed.onnx()),
        (car.names, speed.names),
        bundle.cluster_table(car, speed, outcomes),
        bundle.key_value_table(options.seed, len(outcomes)),
    )
    write_evidence(car, speed)
    report(outcomes, {"car": car, "speed": speed})


if __name__ == "__main__":
    main()
