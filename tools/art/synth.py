"""A small synthesiser. A sound is an array of samples from -1 to 1; times are seconds and pitches hertz."""

import io
import wave

import numpy as np

RATE = 22050

# A voice lists its partials: (multiple of the pitch, strength, how much faster than the note it dies away).
PURE = [(1, 1, 1)]
MARIMBA = [(1, 1, 1), (2, 0.12, 2), (4, 0.22, 4)]
BELL = [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.5), (4.2, 0.05, 4)]
WOOD = [(1, 1, 1), (1.6, 0.6, 1.4), (2.6, 0.45, 2), (4.1, 0.25, 3)]
METAL = [(1, 1, 1), (1.47, 0.6, 1.2), (2.09, 0.5, 1.5), (2.76, 0.4, 1.8), (3.9, 0.2, 2.6), (5.4, 0.1, 3.5)]
GLASS = [(1, 1, 1), (1.52, 0.4, 1.5), (2.32, 0.2, 2.5)]


def pitch(note):
    """Of a name such as "C5" or "Eb4"."""
    semitone = "C D EF G A B".index(note[0]) - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(length):
    return np.arange(round(length * RATE)) / RATE


def envelope(length, attack=0.002, speed=1):
    """Rises over `attack`, then dies away to nothing at `length`."""
    t = times(length)
    return np.minimum(t / attack, 1) * np.exp(-5 * speed * t / length) * (1 - (t / length) ** 4)


def swell(length):
    return np.sin(np.pi * times(length) / length) ** 2


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def strike(frequency, length, voice=PURE):
    """A struck note. Partials too high for the sample rate are left out."""
    t = times(length)
    audible = [partial for partial in voice if partial[0] * frequency < RATE * 0.42]
    return sum(
        gain * np.sin(2 * np.pi * frequency * ratio * t) * envelope(length, speed=speed)
        for ratio, gain, speed in audible
    )


def glide(start, end, length, attack=0.003):
    """A pure tone that slides from one pitch to another as it dies away."""
    return np.sin(phase(np.geomspace(start, end, len(times(length))))) * envelope(length, attack, 0.6)


def horn(frequency, length, bend=1):
    """A mellow held note with a late vibrato. It ends at `bend` times its pitch."""
    t = times(length)
    vibrato = 1 + 0.008 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(t / 0.4, 1)
    angle = phase(frequency * vibrato * bend ** (t / length))
    level = np.minimum(t / 0.02, 1) * np.minimum((length - t) / (length * 0.5), 1)
    return sum(np.sin(n * angle) * level ** (1 + n / 3) / n**1.5 for n in range(1, 7))


def noise(length, low, high, seed=0):
    """Noise between two pitches, with a peak of 1. It is filtered as a whole, so it loops without a seam."""
    count = len(times(length))
    frequencies = np.fft.rfftfreq(count, 1 / RATE)
    band = frequencies**2 / (frequencies**2 + low**2) / (1 + (frequencies / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).standard_normal(count)) * band, count)
    return samples / np.abs(samples).max()


def burst(length, low, high, seed=0):
    return noise(length, low, high, seed) * envelope(length)


def wobble(length, cycles, depth):
    """A level that dips by `depth` a whole number of times, so that it loops."""
    return 1 - depth * (0.5 + 0.5 * np.sin(2 * np.pi * cycles * times(length) / length))


def layer(*sounds):
    """Plays sounds together."""
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def after(delay, sound):
    return np.concatenate([np.zeros(round(delay * RATE)), sound])


def tune(notes, step, length, voice):
    """Strikes the named notes, one every `step`."""
    return layer(*(after(i * step, strike(pitch(note), length, voice)) for i, note in enumerate(notes.split())))


def clatter(count, span, low, high, length, voice, seed=0):
    """Random strikes that thin out and fade, as pieces settle."""
    rng = np.random.RandomState(seed)
    moments = np.sort(rng.uniform(size=count)) ** 1.5
    return layer(
        *(
            after(span * moment, strike(rng.uniform(low, high), length, voice) * (1 - 0.8 * moment))
            for moment in moments
        )
    )


def echo(sound):
    return layer(sound, after(0.07, 0.2 * sound), after(0.16, 0.09 * sound))


def encode(samples):
    """The bytes of a 16-bit mono WAV file."""
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes((samples * 32767).round().astype("<i2").tobytes())
    return data.getvalue()
