"""Every sound of the game. The musical ones share the key of C, so that any two agree."""

import numpy as np

from synth import BELL, GLASS, MARIMBA, METAL, PURE, WOOD, after, burst, clatter, echo, envelope, glide, horn, layer
from synth import noise, phase, pitch, strike, swell, times, tune, wobble


def thump(frequency=130, length=0.22):
    return glide(frequency * 1.5, frequency * 0.45, length)


def knock(frequency, length=0.12):
    return layer(strike(frequency, length, WOOD), 0.5 * burst(0.03, 500, 2500))


def sparkle():
    return 0.25 * tune("G6 C7 E7 C7 G7", 0.055, 0.3, PURE)


def whoosh(length=0.4):
    return layer(
        noise(length, 250, 700, 1) * swell(length),
        after(length * 0.25, 0.5 * noise(length * 0.6, 700, 1800, 2) * swell(length * 0.6)),
    )


def fanfare(lead_in, step, chord, hold):
    """Quick horn notes that lead to a held chord."""
    notes = lead_in.split()
    run = layer(*(after(i * step, horn(pitch(note), step * 1.1)) for i, note in enumerate(notes)))
    ending = layer(*(0.5 * horn(pitch(note), hold) for note in chord.split()), 0.5 * thump(), after(0.1, sparkle()))
    return echo(layer(run, after(len(notes) * step, ending)))


def interface():
    yield "click", 0.4, layer(glide(520, 760, 0.06), 0.3 * strike(1400, 0.02))
    yield "deny", 0.4, tune("Eb4 C4", 0.1, 0.16, MARIMBA)
    yield "pop", 0.5, layer(glide(300, 1100, 0.08), 0.15 * burst(0.02, 800, 2500))
    yield "whoosh", 0.4, whoosh()
    yield "tick", 0.3, strike(pitch("C6"), 0.05, WOOD)
    yield "coin", 0.35, layer(strike(pitch("G5"), 0.1, BELL), after(0.06, strike(pitch("E6"), 0.35, BELL)))
    yield "gem", 0.35, echo(tune("E6 G6 C7", 0.05, 0.4, BELL))
    yield "reward", 0.55, echo(layer(tune("C5 E5 G5 C6 G5 C6 E6", 0.07, 0.5, BELL), after(0.45, sparkle())))
    yield "unlock", 0.55, echo(
        layer(knock(420), after(0.07, knock(620)), after(0.18, tune("G5 C6 G6", 0.07, 0.5, BELL)))
    )


def building():
    yield "buy", 0.45, layer(0.7 * knock(500, 0.07), after(0.04, tune("C6 G6", 0.06, 0.3, BELL)))
    yield "drag", 0.35, glide(330, 620, 0.1, attack=0.012)
    yield "drop", 0.55, layer(knock(300), thump(170, 0.12), after(0.045, 0.35 * knock(700, 0.05)))
    yield "merge", 0.55, echo(layer(glide(220, 800, 0.12), after(0.06, tune("C5 G5 C6 E6", 0.045, 0.35, MARIMBA))))
    yield "split", 0.45, layer(0.6 * glide(800, 300, 0.1), after(0.05, tune("G5 C5", 0.07, 0.2, MARIMBA)))
    run, chord = tune("C5 D5 E5 G5 A5 C6 E6", 0.05, 0.5, MARIMBA), tune("C5 G5 C6 E6", 0.01, 0.9, BELL)
    yield "new_part", 0.6, echo(layer(0.6 * whoosh(), run, after(0.36, 0.6 * chord), after(0.45, sparkle())))


def results():
    start = layer(horn(pitch("G4"), 0.12), after(0.14, layer(horn(pitch("C5"), 0.32), 0.6 * horn(pitch("E5"), 0.32))))
    yield "start", 0.5, start
    yield "star", 0.6, echo(layer(0.7 * thump(180, 0.14), tune("C6 G6", 0.03, 0.6, BELL), after(0.08, sparkle())))
    yield "win", 0.7, fanfare("G4 C5 E5 G5 E5", 0.11, "C4 E5 G5 C6", 0.95)
    sigh = horn(pitch("F4"), 0.6, bend=0.92)
    yield "lose", 0.45, echo(layer(horn(pitch("G4"), 0.2), after(0.2, horn(pitch("Gb4"), 0.2)), after(0.4, sigh)))
    yield "record", 0.6, fanfare("G4 G4 G4", 0.09, "C5 E5 G5", 0.6)


def propeller_loop():
    """Every partial fits the loop a whole number of times."""
    t = times(1)
    drone = sum(np.sin(2 * np.pi * 96 * n * t + n * n) / n**1.2 for n in range(1, 9))
    return (0.4 * drone + 0.6 * noise(1, 200, 900)) * wobble(1, 24, 0.6)


def explosion():
    blast = layer(burst(1.3, 40, 350), 0.6 * burst(0.45, 200, 1600, 1), thump(85, 0.6))
    return layer(np.tanh(2 * blast), after(0.2, 0.12 * clatter(8, 0.7, 250, 600, 0.08, WOOD)))


def boing():
    t = times(0.55)
    return np.sin(phase(220 * (1 + t) * (1 + 0.25 * np.sin(2 * np.pi * 15 * t) * np.exp(-3 * t)))) * envelope(
        0.55, speed=0.6
    )


def vehicle():
    yield "propeller_loop", 0.4, propeller_loop()
    yield "rocket_loop", 0.55, layer(noise(2, 60, 420) * wobble(2, 34, 0.25), 0.25 * noise(2, 500, 1700, 1))
    landing = layer(thump(110), 0.6 * burst(0.14, 100, 700), after(0.03, 0.12 * clatter(3, 0.12, 400, 700, 0.06, WOOD)))
    yield "landing", 0.8, landing
    for i, frequency in enumerate((520, 660, 410)):
        snap = layer(knock(frequency * 0.7, 0.07), burst(0.06, 600, 3000, i))
        yield f"joint_break_{i}", 0.55, layer(snap, after(0.02, 0.45 * strike(frequency, 0.28, METAL)))
    crash = layer(
        thump(), burst(0.3, 150, 1600), 0.3 * clatter(7, 0.5, 300, 800, 0.16, METAL), after(0.1, 0.6 * boing())
    )
    yield "crash", 0.8, crash
    yield "explosion", 0.9, explosion()


def boxes():
    yield "hit_wood", 0.55, layer(knock(230, 0.14), 0.6 * thump(150, 0.1))
    yield "hit_metal", 0.45, layer(strike(310, 0.4, METAL), 0.6 * thump(150, 0.1))
    yield "hit_glass", 0.35, layer(strike(1480, 0.22, GLASS), 0.4 * knock(480, 0.05))
    yield "hit_soft", 0.5, layer(thump(150, 0.13), 0.7 * burst(0.09, 150, 800))
    yield "shatter_wood", 0.7, layer(thump(), burst(0.18, 400, 2400), 0.5 * clatter(11, 0.45, 220, 620, 0.09, WOOD, 1))
    shatter_metal = layer(thump(), 0.7 * burst(0.14, 400, 2400), 0.4 * clatter(8, 0.5, 280, 800, 0.28, METAL, 2))
    yield "shatter_metal", 0.6, shatter_metal
    shatter_glass = layer(
        0.6 * thump(200, 0.1), 0.7 * burst(0.2, 1200, 3800), 0.35 * clatter(16, 0.5, 1300, 3000, 0.16, GLASS, 3)
    )
    yield "shatter_glass", 0.5, shatter_glass
    shatter_stone = layer(thump(90, 0.3), burst(0.55, 80, 900), 0.35 * clatter(14, 0.55, 150, 420, 0.06, WOOD, 4))
    yield "shatter_stone", 0.75, shatter_stone
    yield "shatter_soft", 0.6, layer(thump(160, 0.14), burst(0.3, 300, 1700) * wobble(0.3, 9, 0.6))


def bubbles(count, span, low, high):
    rng = np.random.RandomState(count)
    starts = rng.uniform(low, high, count)
    return layer(
        *(
            after(span * i / count, glide(start, start * 1.9, 0.07) * (1 - 0.7 * i / count))
            for i, start in enumerate(starts)
        )
    )


def track():
    ice_crack = layer(
        clatter(16, 0.4, 700, 1900, 0.025, WOOD, 5), 0.6 * glide(900, 180, 0.35), 0.8 * burst(0.12, 700, 3000)
    )
    yield "ice_crack", 0.55, ice_crack
    rumble_loop = layer(noise(3, 35, 160) * wobble(3, 7, 0.3), 0.3 * noise(3, 150, 500, 1) * wobble(3, 17, 0.5))
    yield "rumble_loop", 0.7, rumble_loop
    wind_loop = layer(noise(3, 250, 600) * wobble(3, 2, 0.4), 0.35 * noise(3, 700, 1300, 1) * wobble(3, 3, 0.6))
    yield "wind_loop", 0.35, wind_loop
    yield "hammer", 0.8, layer(1.5 * thump(95, 0.3), knock(180, 0.2), 0.35 * strike(220, 0.6, METAL))
    yield "spikes", 0.4, layer(noise(0.12, 1200, 3200) * swell(0.12), after(0.08, 0.4 * strike(980, 0.25, METAL)))
    yield "splash", 0.6, layer(thump(170, 0.15), burst(0.6, 400, 2200), after(0.1, 0.3 * bubbles(7, 0.45, 350, 800)))
    yield "squelch", 0.5, layer(burst(0.25, 150, 800) * wobble(0.25, 6, 0.7), 0.6 * bubbles(4, 0.2, 130, 260))


def catalogue():
    """Each group gives a name, the peak level that balances the sound against the others, and its samples."""
    for group in (interface, building, results, vehicle, boxes, track):
        for name, peak, samples in group():
            yield name, samples * peak / np.abs(samples).max()
