"""Boxes, transforms and the curves that shapes are cut along. y is up, and angles run anticlockwise."""

import math
import re
from functools import cached_property
from typing import NamedTuple

import cairo


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(points):
        xs, ys = zip(*points) if points else ((0,), (0,))
        return Box(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    @staticmethod
    def union(boxes):
        return Box.around([corner for box in boxes if not box.empty for corner in box.corners])

    @property
    def right(self):
        return self.x + self.width

    @property
    def top(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def empty(self):
        return self.width <= 0 or self.height <= 0

    @property
    def corners(self):
        return [(self.x, self.y), (self.right, self.y), (self.right, self.top), (self.x, self.top)]

    def grown(self, margin):
        return Box(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)

    def transformed(self, matrix):
        return Box.around([matrix.transform_point(*corner) for corner in self.corners])

    def whole(self):
        """The smallest box of whole numbers around this one."""
        x, y = math.floor(self.x), math.floor(self.y)
        return Box(x, y, math.ceil(self.right) - x, math.ceil(self.top) - y)

    def __and__(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        return Box(x, y, min(self.right, other.right) - x, min(self.top, other.top) - y)


def pair(value):
    """One number stands for the same on both axes."""
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def placement(x=0, y=0, scale=1, turn=0):
    matrix = cairo.Matrix(x0=x, y0=y)
    matrix.rotate(math.radians(turn))
    matrix.scale(*(factor or 1e-4 for factor in pair(scale)))  # cairo refuses a matrix that it cannot invert
    return matrix


class Placeable:
    """What shapes and art share: `transformed(matrix)` and `bounds` give them `at`."""

    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        """A copy mirrored left to right, scaled, turned, and then moved so that its origin is at (x, y)."""
        across, up = pair(scale)
        return self.transformed(placement(x, y, (-across if flip else across, up), turn))

    def pieces(self):
        return [self]


class Assembly(Placeable):
    """Several shapes, or several pieces of art, under one transform."""

    def __init__(self, members, matrix):
        self.members, self.matrix = members, matrix

    def pieces(self):
        """Its own members where it adds nothing to them, so that `+=` in a loop does not nest ever deeper."""
        return self.members if self.matrix == cairo.Matrix() else [self]

    @cached_property
    def bounds(self):
        return Box.union(member.bounds for member in self.members).transformed(self.matrix)

    def draw(self, context):
        context.save()
        context.transform(self.matrix)
        for member in self.members:
            member.draw(context)
        context.restore()


def polar(radius, degrees):
    angle = math.radians(degrees)
    return radius * math.cos(angle), radius * math.sin(angle)


def flatten(items):
    """The items of nested lists and generators, without None and False."""
    for item in items:
        if hasattr(item, "__iter__"):
            yield from flatten(item)
        elif item:
            yield item


def parse_points(points):
    """Reads "0,0 10,5! 20,0" or a list of pairs into (point, is a corner). In a list, (x, y, "!") is a corner."""
    if isinstance(points, str):
        return [(complex(float(x), float(y)), bool(mark))
                for x, y, mark in re.findall(r"([-+.\de]+),\s*([-+.\de]+)(!?)", points)]
    return [(complex(x, y), bool(mark)) for x, y, *mark in points]


def spline(knots, closed):
    """Points along a smooth curve through the knots of `parse_points`."""
    count = len(knots)

    def handle(index, reach):
        if knots[index % count][1] or not (closed or 0 < index < count - 1):
            return 0
        direction = knots[(index + 1) % count][0] - knots[index - 1][0]
        return direction / (abs(direction) or 1) * reach * 0.36

    points = []
    for index in range(count if closed else count - 1):
        start, end = knots[index][0], knots[(index + 1) % count][0]
        reach = abs(end - start)
        first, second = start + handle(index, reach), end - handle(index + 1, reach)
        for t in (step / 12 for step in range(12)):
            points.append((1 - t) ** 3 * start + 3 * t * (1 - t) * ((1 - t) * first + t * second) + t ** 3 * end)
    return points if closed else [*points, knots[-1][0]]


def hand_cut(corners):
    """The polygon with its long edges wandering a little, as scissors leave them."""
    points = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        steps = min(int(abs(end - start) / 45), 80) + 1
        points.append(start)
        for step in range(1, steps):
            point = start + (end - start) * step / steps
            wander = math.sin(point.real * 12.9898 + point.imag * 78.233)
            points.append(point + (end - start) / abs(end - start) * 0.9j * wander)
    return points
