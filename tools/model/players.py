"""Simulated players of the third level. Each plays the real game, by pointer, in a `drive` process of its own."""

import json
import random
import shutil
import sqlite3
import subprocess
import tempfile
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DRIVE = ROOT / "build/release/drive"
PLAN = ROOT / "tests/play/plans/meadow_03.json"

EMPTY = "."
MERGE_CELLS = 8
GLANCE = 0.25  # Seconds between two looks at the screen.
PATIENCE = 75  # Seconds after which anybody restarts.
MONEY = 2000  # More than any of them spends: what a player can afford is decided in `design`.


class DriveError(Exception):
    pass


class Game:
    """A running `drive`. Calling it with a command gives the reply; `script` keeps the commands, in order."""

    def __init__(self, save):
        self.script = []
        self._process = subprocess.Popen(
            [DRIVE, "--data-dir", save], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )

    def __call__(self, command):
        self.script.append(command)
        print(command, file=self._process.stdin, flush=True)
        reply = json.loads(self._process.stdout.readline())
        if not reply["ok"]:
            raise DriveError(f"{command}: {reply['error']}")
        return reply

    def close(self):
        self._process.communicate()


@dataclass
class Outcome:
    player: str  # The seed of the player's habits.
    script: list  # What they told `drive`, from the prepared save on: replayed, it gives the same ride.
    car: dict  # The features, as the game itself worked them out.
    speed: dict
    stars: int  # 0 for a lost ride.
    progress: float  # Along the track, 0..1.


def prepare(save):
    """Makes the save of a player who has won the first two levels, lessons included. Gives the commands."""
    with closing(Game(save)) as game:
        game("autoplay 2")
        game("until PlayButton")
    return game.script


def is_bought(name):
    return name[0].islower()


def is_cargo(name):
    return name[0].isupper()


def design(rng, skill):
    """The level's reference vehicle, with the upgrades that this player thinks of and the blunders they make."""
    rows = [row.split() for row in json.loads(PLAN.read_text())["build"]]
    cells = {(x, y): name for y, row in enumerate(rows) for x, name in enumerate(row)}

    def holding(test):
        return [cell for cell, name in cells.items() if test(name)]

    def beside_cargo():
        return [
            (x, y)
            for x, y in holding(EMPTY.__eq__)
            if any(is_cargo(cells.get(side, EMPTY)) for side in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        ]

    def move(test, targets):
        origin, target = rng.choice(holding(test)), rng.choice(targets)
        cells[origin], cells[target] = EMPTY, cells[origin]

    # Keen players merge more; they are also the ones who tripled a reward and can pay for it.
    keenness = rng.gauss(skill, 0.25)
    for cell in holding(is_bought):
        chain, level = cells[cell].split("_")
        mood = rng.gauss(keenness, 0.1)
        cells[cell] = f"{chain}_{max(0, int(level) + (mood > 0.95) - (mood < (0.4 if chain == 'wheel' else 0.1)))}"

    for extra in ("wheel_0", "propeller_0"):
        if rng.random() < 0.25:
            places = beside_cargo()
            underneath = [cell for cell in places if cell[1] == len(rows) - 1]
            knows_where = extra == "wheel_0" and underneath and rng.random() < skill + 0.3
            cells[rng.choice(underneath if knows_where else places)] = extra

    clumsiness = (1 - skill) ** 2
    if rng.random() < 0.5 * clumsiness:
        move(is_bought, beside_cargo())
    if rng.random() < 0.4 * clumsiness:
        move(lambda name: name.endswith("Star"), holding(EMPTY.__eq__))
    if rng.random() < 0.3 * clumsiness:
        cells[rng.choice(holding(is_bought))] = EMPTY
    return "/".join(" ".join(cells[x, y] for x in range(len(row))) for y, row in enumerate(rows))


def fidget(game, rng, skill):
    """Idle purchases, and drags about the merge zone."""
    for _ in range(int(rng.expovariate(1 / (3.5 - 3 * skill)))):
        if rng.random() < 0.25:
            game(f"tap {rng.choice(['BuyWheel', 'BuyWheel', 'BuyBoost'])}")
        else:
            game(f"drag merge:{rng.randrange(3)} merge:{rng.randrange(MERGE_CELLS)}")


def ride(game, rng, skill):
    """Holds and lets go by turns, the timid more often and for longer. Gives the furthest progress."""
    timidity = max(0.02, rng.gauss(1 - skill, 0.3))
    mean_seconds = {"press": 1 / timidity**2, "release": 1.5 * timidity}
    progress = seconds = 0
    game("tap StartButton")
    while seconds < PATIENCE:
        for gesture, mean in mean_seconds.items():
            game(gesture)
            until = min(PATIENCE, seconds + rng.expovariate(1 / mean))
            while seconds < until:
                game(f"wait {GLANCE}")
                seconds += GLANCE
                state = game("state")
                if state["phase"] != "ride":
                    return progress
                progress = max(progress, state["progress"])
    game("tap RestartButton")
    return progress


def read_features(save):
    with open(save / "services/nimbo.jsonl") as journal:
        (report,) = (call for call in map(json.loads, journal) if call["event"] == "ml_predict")
    features = report["properties"]["output"]["intermediate"]
    return features["features_car"], features["features_speed"]


def read_stars(save):
    with closing(sqlite3.connect(save / "prefs.db")) as prefs:
        row = prefs.execute("SELECT value FROM prefs WHERE key = 'LevelFinish2Map0'").fetchone()
    return row[0] if row else 0


def play(prepared, seed):
    """One player's first try, or None when the vehicle that they had in mind cannot be built."""
    rng = random.Random(seed)
    skill = rng.betavariate(1.6, 1.3)
    with tempfile.TemporaryDirectory() as folder:
        save = shutil.copytree(prepared, Path(folder) / "save")
        with closing(Game(save)) as game:
            game(f"pref MoneyMap0 {MONEY}")
            game("until PlayButton")
            game("wait 2")
            game("tap PlayButton")
            picture = design(rng, skill)
            try:
                game(f'assemble "{picture}"')
            except DriveError:
                return None
            fidget(game, rng, skill)
            game(f'assemble "{picture}"')  # Closes the window that a lucky merge may have opened.
            progress = ride(game, rng, skill)
        return Outcome(seed, game.script, *read_features(save), read_stars(save), progress)
