"""Keyed animations of a skeleton's bones and slots."""

import numpy as np

from sample.kit.color import WHITE
from sample.kit.geometry import pair

EASES = {"smooth": [0.37, 0, 0.63, 1], "in": [0.4, 0, 1, 1], "out": [0, 0, 0.6, 1], "linear": None, "step": "stepped"}
AT_REST = {"rotate": 0, "translate": (0, 0), "scale": (1, 1)}


def timed_keys(values, seconds):
    """(time, value) pairs from values spread evenly over `seconds`, or from a single dictionary."""
    if isinstance(values[0], dict):
        return sorted(values[0].items())
    return [(seconds * index / max(len(values) - 1, 1), value) for index, value in enumerate(values)]


class Animation:
    """Each method keys one property and returns the animation. Its values are spread evenly from start to end,
    or given as one dictionary from seconds to value. `ease` is a key of EASES."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.timelines = {}

    def turn(self, bone, *degrees, ease="smooth"):
        """Anticlockwise from the set-up pose."""
        return self._key("bone", bone, "rotate", degrees, ease, float)

    def move(self, bone, *offsets, ease="smooth"):
        """(x, y) from the set-up pose."""
        return self._key("bone", bone, "translate", offsets, ease, tuple)

    def scale(self, bone, *factors, ease="smooth"):
        return self._key("bone", bone, "scale", factors, ease, pair)

    def tint(self, slot, *colors, ease="smooth"):
        return self._key("slot", slot, "color", colors, ease, tuple)

    def fade(self, slot, *opacities, ease="smooth"):
        """From 0 to 1."""
        return self._key("slot", slot, "color", opacities, ease, lambda opacity: tuple(WHITE.alpha(opacity)))

    def show(self, slot, *attachments):
        """Names of the slot's pictures, or None for nothing."""
        return self._key("slot", slot, "attachment", attachments, "step", lambda name: name)

    def _key(self, kind, target, channel, values, ease, convert):
        keys = timed_keys(values, self.seconds)
        self.timelines[kind, target, channel] = [(time, convert(value)) for time, value in keys], EASES[ease]
        return self

    def value(self, kind, target, channel, time, otherwise):
        """The property at `time`, near enough for a still picture."""
        if (kind, target, channel) not in self.timelines:
            return otherwise
        keys, curve = self.timelines[kind, target, channel]
        passed = [key for key in keys if key[0] <= time]
        if not passed or len(passed) == len(keys) or curve == "stepped":
            return (passed or keys[:1])[-1][1]
        (start, first), (end, second) = passed[-1], keys[len(passed)]
        t = (time - start) / (end - start)
        return (first + np.subtract(second, first) * (t * t * (3 - 2 * t) if curve else t)).tolist()

    def document(self):
        def timeline(kind, target, channel):
            keys, curve = self.timelines[kind, target, channel]
            shape = {"curve": curve} if curve and channel != "attachment" else {}
            return {kind: target, channel: [{"time": time, "value": value, **shape} for time, value in keys]}
        return {"duration": self.seconds, "timelines": [timeline(*key) for key in self.timelines]}
