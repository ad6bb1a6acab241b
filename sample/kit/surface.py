"""Off-screen drawing with cairo, in the pixels of the surface being drawn on."""

import math

import cairo
from PIL import Image, ImageFilter

from sample.kit.geometry import Box


def pixels_per_point(context):
    matrix = context.get_matrix()
    return math.sqrt(abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx))


def surface_of(image):
    """A cairo surface from an "L" image, or from an "RGBA" one that holds cairo's own bytes."""
    layout = cairo.FORMAT_A8 if image.mode == "L" else cairo.FORMAT_ARGB32
    stride = layout.stride_for_width(image.width)
    return cairo.ImageSurface.create_for_data(bytearray(image.tobytes("raw", image.mode, stride)), layout,
                                              *image.size, stride)


class Patch:
    """A scratch surface over the part of `bounds` that can show in `context`, or within `reach` pixels of it.
    Draw on `self.context` as on the original."""

    def __init__(self, context, bounds, layout=cairo.FORMAT_ARGB32, reach=0):
        target = context.get_target()
        visible = Box(0, 0, target.get_width(), target.get_height())
        area = (bounds.transformed(context.get_matrix()) & visible).grown(reach + 2).whole()
        self.area = Box(0, 0, 1, 1) if area.empty else area
        self.surface = cairo.ImageSurface(layout, self.area.width, self.area.height)
        self.context = cairo.Context(self.surface)
        self.context.set_matrix(context.get_matrix() * cairo.Matrix(x0=-self.area.x, y0=-self.area.y))
        self.original = context

    def paint(self, operator=cairo.OPERATOR_OVER, opacity=1):
        self.original.save()
        self.original.identity_matrix()
        self.original.set_operator(operator)
        self.original.set_source_surface(self.surface, self.area.x, self.area.y)
        self.original.paint_with_alpha(opacity)
        self.original.restore()

    def stencil(self, fill, right=0, down=0):
        """Paints `fill` on the original wherever this patch is opaque."""
        self.original.save()
        self.original.set_source(fill.pattern())
        self.original.identity_matrix()
        self.original.mask_surface(self.surface, self.area.x + right, self.area.y + down)
        self.original.restore()

    def blur(self, radius):
        mode = "L" if self.surface.get_format() == cairo.FORMAT_A8 else "RGBA"
        size = self.area.width, self.area.height
        self.surface.flush()
        image = Image.frombuffer(mode, size, self.surface.get_data(), "raw", mode, self.surface.get_stride(), 1)
        shrink = max(1, int(radius / 2.5))
        bands = [band.reduce(shrink).filter(ImageFilter.GaussianBlur(radius / shrink))
                 .resize(size, Image.BILINEAR, (0, 0, size[0] / shrink, size[1] / shrink)) for band in image.split()]
        self.surface = surface_of(Image.merge(mode, bands))
