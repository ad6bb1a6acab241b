"""Fog, and the people in it."""

from random import Random

from sample.kit import ellipse, flat, join


def bank(color, width=1100, height=240, seed=0):
    """Soft billows around the origin."""
    chance = Random(seed)
    billows = (ellipse(width * along / 10, height * chance.uniform(-0.2, 0.2), width * chance.uniform(0.1, 0.17),
                       height * chance.uniform(0.3, 0.5) * (1 - abs(along) / 6)) for along in range(-4, 5))
    return flat(join(billows), color).blurred(height / 8)
