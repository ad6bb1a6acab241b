"""A small synthesiser. A sound is a numpy array of mono samples: scale it with `*`, lay several out with `mix`.
A pitch is hertz or a note such as "A4", "F#5" or "Bb3"."""

import numpy as np

from sample.kit.recipe import recipe

RATE = 44100


def sound(name, loop=False, volume=0.5):
    """Decorates a function that returns the samples of the effect "fx_CHAPTER_...". `volume` is its peak."""
    def decorate(compose):
        path = f"FX/{name.split('_')[1]}/{name}.{'ogg' if loop else 'mp3'}"
        recipe(lambda output: output.sound(path, level(compose() if loop else _declicked(compose()), volume), RATE))
        return compose
    return decorate


# Arranging

def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) + pitch.count("#") - pitch.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(pitch[-1]) - 4)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def level(samples, peak=1):
    return samples * (peak / (np.abs(samples).max() or 1))


def contour(count, *values):
    """`count` samples that pass evenly through the values."""
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def swell(samples, *levels):
    """The sound with its loudness passing evenly through the levels."""
    return samples * contour(len(samples), *levels)


def mix(*sounds):
    """Sounds together. Each is an array, or (start in seconds, array)."""
    placed = [(round(each[0] * RATE), each[1]) if isinstance(each, tuple) else (0, each) for each in sounds]
    result = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        result[start:start + len(samples)] += samples
    return result


def looped(samples, seconds):
    """Exactly `seconds` long, with whatever rings on past the end folded onto the start, so it has no seam."""
    count = round(seconds * RATE)
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)


def band(samples, low, high):
    """Mostly the frequencies between `low` and `high`. A seamless sound stays so."""
    frequency = np.fft.rfftfreq(len(samples), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(samples) * gain, len(samples))


def reverb(samples, seconds=1.2, wet=0.3):
    tail = noise(seconds, 150, 3500, seed=7) * np.exp(-6 * times(seconds) / seconds)
    count = len(samples) + len(tail)
    size = 1 << count.bit_length()
    echoes = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(tail, size))[:count]
    return mix(samples, echoes * wet / np.sqrt(np.sum(tail ** 2)))


def _declicked(samples, seconds=0.004):
    ramp = np.minimum(np.arange(len(samples)) / (seconds * RATE), 1)
    return samples * ramp * ramp[::-1]


# Voices, each peaking near 1

def noise(seconds, low=100, high=4000, seed=0):
    """Steady and seamless: wind, rain, steam, a rustle."""
    return level(band(np.random.default_rng(seed).normal(size=round(seconds * RATE)), low, high))


def _struck(pitch, seconds, partials):
    """Partials are (ratio to the pitch, loudness, rate of decay)."""
    t = times(seconds)
    ring = sum(gain * np.sin(2 * np.pi * ratio * hertz(pitch) * t) * np.exp(-decay * t / seconds)
               for ratio, gain, decay in partials if ratio * hertz(pitch) < RATE / 2)
    return level(_declicked(ring * np.minimum(1, 5 * (1 - t / seconds)), 0.002))


def bell(pitch="A5", seconds=2):
    return _struck(pitch, seconds, [(0.5, 0.25, 3), (1, 1, 4), (1.003, 0.4, 4), (1.19, 0.25, 6), (2, 0.45, 7),
                                    (2.76, 0.25, 10), (5.4, 0.08, 18)])


def chime(pitch="A5", seconds=1.5):
    """A music box's tooth; short and high, a coin."""
    return _struck(pitch, seconds, [(1, 1, 5), (2, 0.12, 9), (4.02, 0.08, 16), (6.27, 0.03, 30)])


def pluck(pitch="A3", seconds=1.5):
    return _struck(pitch, seconds, [(n, n ** -1.8, 3 + 2 * n) for n in range(1, 7)])


def knock(pitch=180, seconds=0.18, seed=0):
    """Wood; low and long, a thud."""
    body = _struck(pitch, seconds, [(1, 1, 7), (1.58, 0.6, 10), (2.7, 0.35, 16)])
    return level(body + 0.6 * noise(seconds, hertz(pitch), 12 * hertz(pitch), seed) * np.exp(-90 * times(seconds)))


def _glide(seconds, pitches, vibrato):
    """The phase, in turns, of a note that slides through the pitches."""
    t = times(seconds)
    return np.cumsum(contour(len(t), *map(hertz, pitches)) * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t))) / RATE


def whistle(seconds, *pitches, vibrato=0.006):
    tone = np.sin(2 * np.pi * _glide(seconds, pitches, vibrato))
    return _declicked(tone + 0.05 * noise(seconds, 1000, 3000), min(0.06, seconds / 3))


def voice(seconds, *pitches, vowel=600, vibrato=0.015):
    """A wordless hum, grunt or neigh. `vowel` runs from 300 (oo) to 900 (ah)."""
    buzz = _glide(seconds, pitches, vibrato) % 1 - 0.5
    throat = band(buzz, 0.7 * vowel, 1.2 * vowel) + 0.3 * band(buzz, 1.8 * vowel, 2.4 * vowel)
    return level(_declicked(throat, min(0.08, seconds / 3)))


def creak(seconds=1, *rates, seed=0):
    """A hinge or a board that sticks and slips so many times a second."""
    turns = _glide(seconds, rates or (40, 90, 55), 0.08)
    slips = np.diff(np.floor(turns), prepend=0) * np.random.default_rng(seed).uniform(0.5, 1, len(turns))
    return level(swell(np.convolve(slips, knock(520, 0.03, seed))[:len(slips)], 0, 1, 0.8, 1, 0))


def steps(count, interval=0.5, pitch=130, seed=0):
    """Footfalls; quick and high, hooves or a ratchet."""
    chance = np.random.default_rng(seed)
    return level(mix(*((index * interval, chance.uniform(0.7, 1) * knock(hertz(pitch) * (1.15 if index % 2 else 1),
                                                                         0.14, seed + index))
                       for index in range(count))))


def crackle(seconds, rate=14, seed=0):
    """Seamless random ticks: fire, grit, crumpled paper."""
    chance = np.random.default_rng(seed)
    tick = noise(0.02, 900, 6000, seed) * np.exp(-300 * times(0.02))
    ticks = [(chance.uniform(0, seconds), tick * chance.uniform(0.3, 1) ** 3) for _ in range(int(seconds * rate) + 1)]
    return level(looped(mix(*ticks), seconds))
