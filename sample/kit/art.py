"""Art: coloured shapes laid one over another. It has no resolution, so the same piece can be part of a
backdrop, a sprite or a skeleton's limb."""

import math

import cairo

from sample.kit.color import Color, radial
from sample.kit.geometry import Assembly, Box, Placeable, flatten
from sample.kit.shape import Shape, block, join
from sample.kit.surface import Patch, pixels_per_point

SHADOW = Color(0.03, 0.02, 0.07, 0.42)
EVERYWHERE = Box(-10000, -10000, 20000, 20000)


class Art(Placeable):
    """Has `bounds`, and `draw(context)`. `a + b` lays b over a."""

    def __add__(self, other):
        return group(self.pieces(), other)

    def transformed(self, matrix):
        return _Group([self], matrix)

    def faded(self, opacity):
        return _Retouched(self, lambda patch: patch.paint(opacity=opacity))

    def blurred(self, radius):
        def retouch(patch):
            patch.blur(radius * pixels_per_point(patch.context))
            patch.paint()
        return _Retouched(self, retouch, spread=3 * radius)

    def tinted(self, fill):
        """Washed with `fill`: an opaque colour makes a silhouette, a faint one haze or shade."""
        def retouch(patch):
            patch.context.set_operator(cairo.OPERATOR_ATOP)
            patch.context.set_source(fill.pattern())
            patch.context.paint()
            patch.paint()
        return _Retouched(self, retouch)

    def clipped(self, shape):
        """Only what lies inside `shape`: the view through a window."""
        def retouch(patch):
            shape.mask(patch.context, bounds=shape.bounds).paint(cairo.OPERATOR_DEST_IN)
            patch.paint()
        return _Retouched(self, retouch, bounds=self.bounds & shape.bounds)

    def lifted(self, lift=10):
        """Casting one soft shadow as a whole."""
        def retouch(patch):
            shadow = Patch(patch.original, self.bounds, cairo.FORMAT_A8, _shadow_reach(patch.context, lift))
            shadow.context.identity_matrix()
            shadow.context.set_source_surface(patch.surface, patch.area.x - shadow.area.x, patch.area.y - shadow.area.y)
            shadow.context.paint()
            _cast_shadow(shadow, lift)
            patch.paint()
        return _Retouched(self, retouch, spread=3.5 * lift)


class _Group(Assembly, Art):
    pass


class _Retouched(Art):
    """Art drawn apart on a patch, which `retouch` alters and paints."""

    def __init__(self, art, retouch, spread=0, bounds=None):
        self.art, self.retouch, self.spread = art, retouch, spread
        self.bounds = bounds or art.bounds.grown(spread)

    def draw(self, context):
        patch = Patch(context, self.bounds, reach=self.spread * pixels_per_point(context))
        self.art.draw(patch.context)
        self.retouch(patch)


class _Paper(Art):
    def __init__(self, shape, fill, lift, edge):
        self.shape, self.fill, self.lift, self.edge = shape, fill, lift, edge
        self.bounds = shape.bounds.grown(3.5 * lift + 2)

    def draw(self, context):
        patch = self.shape.mask(context, _shadow_reach(context, self.lift))
        if self.lift:
            sharp = patch.surface
            _cast_shadow(patch, self.lift)
            patch.surface = sharp
        if self.edge:
            rim = -2 if pixels_per_point(context) > 0.9 and self.lift > 5 else -1
            patch.stencil(self.fill.lighter(self.edge), -1, rim)
        patch.stencil(self.fill)


def _shadow_reach(context, lift):
    return 3.5 * lift * pixels_per_point(context)


def _cast_shadow(patch, lift):
    pixels = lift * pixels_per_point(patch.context)
    patch.blur(pixels * 1.1)
    patch.stencil(SHADOW, round(pixels * 0.4), round(pixels * 0.3))


def group(*pieces):
    """One piece of art from many, back to front, given singly, in lists or by generators."""
    pieces = list(flatten(pieces))
    if any(isinstance(piece, Shape) for piece in pieces):
        raise TypeError("a shape has no colour: make art of it with paper() or flat()")
    return _Group(pieces, cairo.Matrix())


def paper(shape, fill, lift=10, edge=0.2):
    """A piece of cut paper with a lit edge, `lift` points in front of what it shades."""
    return _Paper(join(shape), fill, lift, edge)


def flat(shape, fill):
    """Plain colour with neither edge nor shadow: light, paint, print."""
    return paper(shape, fill, lift=0, edge=0)


def wash(fill):
    """Colour without end, for skies and walls."""
    return flat(block(*EVERYWHERE), fill)


def glow(x, y, radius, color, strength=0.6):
    """Light that dies away at `radius`."""
    falloff = (math.exp(-3.2 * t * t) * (1 - t) for t in (step / 12 for step in range(13)))
    fill = radial(x, y, radius, *(color.alpha(strength * level) for level in falloff))
    return flat(block(x - radius, y - radius, 2 * radius, 2 * radius), fill)
