#!/usr/bin/python3
"""Trains the player model on simulated play. Writes content/ml_bundle.zip, and what the tests compare it with.

Needs `tools/setup.sh model` and a release build of `drive`. The same game and seed give the same bytes; `--check`
trains into a scratch folder and says whether that is still what is shipped.
"""

import argparse
import filecmp
import json
import os
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
os.environ["OMP_NUM_THREADS"] = "1"  # Sums in a fixed order.

import bundle
import players

BUNDLE = players.ROOT / "content/ml_bundle.zip"
EVIDENCE = players.ROOT / "tests/prediction"
CLUSTERS = "trained_clusters.json"  # The clusterings in plain numbers, with a few players of each cluster.
RIDES = "trained_rides.json"  # The speed model's example players: what they did, and the features that it gave.


def simulate(count, seed, jobs):
    """Gives the commands that made the save that every player starts from, and the players who built a vehicle."""
    with tempfile.TemporaryDirectory() as save, ThreadPoolExecutor(jobs) as pool:
        preparation = players.prepare(save)
        outcomes = pool.map(lambda player: players.play(save, f"{seed}:{player}"), range(count))
        return preparation, [outcome for outcome in outcomes if outcome]


def write_clusters(path, car, speed, names):
    def section(clustering):
        return ",\n".join(f'    "{key}": {json.dumps(value)}' for key, value in clustering.evidence(names).items())

    path.write_text(f'{{\n  "car": {{\n{section(car)}\n  }},\n  "speed": {{\n{section(speed)}\n  }}\n}}\n')


def write_rides(path, preparation, outcomes):
    def ride(outcome):
        fields = {"player": outcome.player, "car": outcome.car, "speed": outcome.speed, "script": outcome.script}
        return "    {" + ",\n     ".join(f'"{key}": {json.dumps(value)}' for key, value in fields.items()) + "}"

    rides = ",\n".join(map(ride, outcomes))
    path.write_text(f'{{\n  "prepare": {json.dumps(preparation)},\n  "rides": [\n{rides}\n  ]\n}}\n')


def report(outcomes, clusterings):
    print(f"{len(outcomes)} players; by stars: {sorted(Counter(outcome.stars for outcome in outcomes).items())}")
    for name, clustering in clusterings.items():
        for label in range(bundle.CLUSTERS):
            troubles = [bundle.trouble(o) for o, its in zip(outcomes, clustering.labels) if its == label]
            print(f"{name} {label}: {len(troubles):3} players, trouble {sum(troubles) / len(troubles):.2f}")


def train(options, bundle_path, evidence):
    preparation, outcomes = simulate(options.players, options.seed, options.jobs)
    if len(outcomes) < 0.9 * options.players:
        sys.exit(f"Only {len(outcomes)} players could build a vehicle. Does `autoplay 3` still work?")

    car = bundle.Clustering([outcome.car for outcome in outcomes], options.seed)
    speed = bundle.Clustering([outcome.speed for outcome in outcomes], options.seed)
    bundle.write(
        bundle_path,
        (car.onnx(), speed.onnx()),
        (car.names, speed.names),
        bundle.cluster_table(car, speed, outcomes),
        bundle.key_value_table(options.seed, len(outcomes)),
    )
    write_clusters(evidence / CLUSTERS, car, speed, [outcome.player for outcome in outcomes])
    write_rides(evidence / RIDES, preparation, [outcomes[i] for i in speed.examples()])
    return outcomes, {"car": car, "speed": speed}


def check(options):
    """Trains into a scratch folder. Gives the shipped files that differ from what it wrote."""
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        train(options, scratch / BUNDLE.name, scratch)
        pairs = [(BUNDLE, scratch / BUNDLE.name)] + [(EVIDENCE / name, scratch / name) for name in (CLUSTERS, RIDES)]
        return [shipped for shipped, made in pairs if not shipped.exists() or not filecmp.cmp(shipped, made, False)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--players", type=int, default=400)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--check", action="store_true", help="write nothing; fail if the shipped files would change")
    options = parser.parse_args()

    if options.check:
        differing = check(options) if BUNDLE.exists() else [BUNDLE]
        for path in differing:
            print(f"{path.relative_to(players.ROOT)} is not what the game gives today")
        if differing:
            sys.exit("Retrain: tools/model/train.py")
        print("The shipped model is what the game gives today.")
        return
    if not BUNDLE.exists():
        bundle.write_blank(BUNDLE)
    report(*train(options, BUNDLE, EVIDENCE))


if __name__ == "__main__":
    main()
