"""Outlines to cut from paper. `a + b` joins two, `a - b` cuts one out of the other, `a & b` keeps the overlap."""

import math

import cairo

from sample.kit.geometry import Assembly, Box, Placeable, flatten, hand_cut, parse_points, polar, spline
from sample.kit.surface import Patch


class Shape(Placeable):
    """Has `bounds`, and `draw(context)` adds its area to an alpha surface."""

    def __add__(self, other):
        return join(self.pieces(), other)

    def __sub__(self, other):
        return _Trimmed(self, join(other), cairo.OPERATOR_DEST_OUT)

    def __and__(self, other):
        return _Trimmed(self, join(other), cairo.OPERATOR_DEST_IN)

    def transformed(self, matrix):
        return _Joined([self], matrix)

    def mirrored(self):
        """This and its reflection in x = 0: cut half of anything symmetrical."""
        return self + self.at(flip=True)

    def around(self, count):
        """Copies turned evenly about the origin: spokes, petals, rays."""
        return join(self.at(turn=360 * index / count) for index in range(count))

    def mask(self, context, reach=0, bounds=None):
        patch = Patch(context, bounds or self.bounds, cairo.FORMAT_A8, reach)
        patch.context.set_operator(cairo.OPERATOR_ADD)  # leaves no seam between pieces that only touch
        self.draw(patch.context)
        return patch


class _Polygon(Shape):
    def __init__(self, points):
        self.points = [(point.real, point.imag) for point in points]
        self.bounds = Box.around(self.points)

    def draw(self, context):
        for point in self.points:
            context.line_to(*point)
        context.fill()


class _Joined(Assembly, Shape):
    pass


class _Trimmed(Shape):
    def __init__(self, shape, tool, operator):
        self.shape, self.tool, self.operator = shape, tool, operator
        self.bounds = shape.bounds & tool.bounds if operator == cairo.OPERATOR_DEST_IN else shape.bounds

    def draw(self, context):
        patch = self.shape.mask(context, bounds=self.bounds)
        self.tool.mask(patch.context, bounds=self.bounds).paint(self.operator)
        patch.paint(cairo.OPERATOR_ADD)


def join(*shapes):
    """One shape from many, given singly, in lists or by generators."""
    return _Joined(list(flatten(shapes)), cairo.Matrix())


def poly(points):
    """Straight cuts through "x,y x,y ..." or a list of pairs."""
    return _Polygon(hand_cut([point for point, _ in parse_points(points)]))


def blob(points):
    """A smooth closed cut through the points. "x,y!" or (x, y, "!") makes a corner."""
    return _Polygon(spline(parse_points(points), closed=True))


def stroke(points, *widths):
    """A smooth line with round ends. Several widths are spread along it, so (12, 2) tapers."""
    line = spline(parse_points(points), closed=False)
    widths = widths * 2 if len(widths) == 1 else widths
    sides = []
    for index, point in enumerate(line):
        along = index / (len(line) - 1) * (len(widths) - 1)
        span = min(int(along), len(widths) - 2)
        width = widths[span] + (widths[span + 1] - widths[span]) * (along - span)
        heading = line[min(index + 1, len(line) - 1)] - line[max(index - 1, 0)]
        sides.append(heading / (abs(heading) or 1) * 0.5j * width)

    def cap(point, side):
        return [point + side * complex(*polar(1, -degrees)) for degrees in range(15, 180, 15)]

    return _Polygon([point + side for point, side in zip(line, sides)] + cap(line[-1], sides[-1])
                    + [point - side for point, side in zip(line, sides)][::-1] + cap(line[0], -sides[0]))


def rect(x, y, width, height, radius=0):
    """From its bottom left corner."""
    if not radius:
        return poly(Box(x, y, width, height).corners)
    centres = Box(x, y, width, height).grown(-radius).corners
    return _Polygon([complex(*centre) + complex(*polar(radius, 180 + 90 * corner + degrees))
                     for corner, centre in enumerate(centres) for degrees in range(0, 91, 10)])


def block(x, y, width, height):
    """A rectangle with true edges, for clipping."""
    return _Polygon([complex(*corner) for corner in Box(x, y, width, height).corners])


def ellipse(x, y, across, up):
    """From its centre and two radii."""
    steps = 24 + int(4 * math.sqrt(max(across, up)))
    angles = (math.tau * step / steps for step in range(steps))
    return _Polygon([complex(x + across * math.cos(angle), y + up * math.sin(angle)) for angle in angles])


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ring(x, y, radius, width):
    return circle(x, y, radius) - circle(x, y, radius - width)


def arch(x, y, width, height):
    """A round-headed door or window, from its bottom left corner."""
    centre = complex(x + width / 2, y + height - width / 2)
    head = [centre + complex(*polar(width / 2, degrees)) for degrees in range(0, 181, 4)]
    return _Polygon([complex(x, y), complex(x + width, y), *head])


def star(x, y, radius, points=5, waist=0.45):
    return poly([polar(radius * (waist if index % 2 else 1), 90 + 180 * index / points)
                 for index in range(2 * points)]).at(x, y)


def spiral(x, y, radius, width, turns=1.5):
    """A curl of wrought iron or smoke that starts `radius` below (x, y) and winds inwards, anticlockwise."""
    steps = int(turns * 8)
    curl = [polar(radius * (1 - 0.85 * step / steps), -90 + 45 * step) for step in range(steps + 1)]
    return stroke(curl, width, width * 0.6).at(x, y)
