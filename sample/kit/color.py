"""What a shape can be filled with: colours and gradients."""

from typing import NamedTuple

import cairo


class Color(NamedTuple):
    red: float
    green: float
    blue: float
    opacity: float = 1.0

    def mix(self, other, amount=0.5):
        return Color(*(mine + (theirs - mine) * amount for mine, theirs in zip(self, other)))

    def alpha(self, opacity):
        return self._replace(opacity=opacity)

    def lighter(self, amount=0.15):
        return self.mix(Color(1, 0.96, 0.86, self.opacity), amount)

    def darker(self, amount=0.25):
        return self.mix(Color(0.03, 0.02, 0.06, self.opacity), amount)

    def pattern(self):
        return cairo.SolidPattern(*self)


def rgb(code):
    """The colour written as "#rrggbb"."""
    return Color(*(channel / 255 for channel in bytes.fromhex(code.removeprefix("#"))))


WHITE = Color(1, 1, 1)
BLACK = Color(0, 0, 0)


class Gradient:
    """Colours spread evenly along a cairo gradient; the first and last go on for ever."""

    def __init__(self, kind, geometry, colors):
        self.kind, self.geometry, self.colors = kind, geometry, colors

    def lighter(self, amount=0.15):
        return Gradient(self.kind, self.geometry, [color.lighter(amount) for color in self.colors])

    def pattern(self):
        pattern = self.kind(*self.geometry)
        for index, color in enumerate(self.colors):
            pattern.add_color_stop_rgba(index / (len(self.colors) - 1), *color)
        return pattern


def linear(start, end, *colors):
    return Gradient(cairo.LinearGradient, (*start, *end), colors)


def vertical(first_y, last_y, *colors):
    return linear((0, first_y), (0, last_y), *colors)


def radial(x, y, radius, *colors):
    """From the centre outwards."""
    return Gradient(cairo.RadialGradient, (x, y, 0, x, y, radius), colors)
