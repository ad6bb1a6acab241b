"""Turns art into images."""

from functools import cache

import cairo
import numpy as np
from PIL import Image

from sample.kit.geometry import Box
from sample.kit.surface import surface_of

LARGEST_SIDE = 4096  # what a phone can hold in one texture


@cache
def _grain():
    """A tile of faint light and dark flecks, with the cloudiness of handmade paper."""
    side = 512
    frequency = np.hypot(*np.meshgrid(np.fft.fftfreq(side), np.fft.rfftfreq(side), indexing="ij"))
    white = np.random.default_rng(1).normal(size=(side, side))
    noise = np.fft.irfft2(np.fft.rfft2(white) / (frequency + 0.012) ** 0.75)
    noise /= noise.std()
    alpha = np.abs(noise) * np.where(noise > 0, 3.2, 5.5)
    light = np.where(noise > 0, alpha, 0)
    pattern = cairo.SurfacePattern(surface_of(Image.fromarray(np.dstack([light] * 3 + [alpha]).round().astype("u1"))))
    pattern.set_extend(cairo.EXTEND_REPEAT)
    return pattern


def render(art, box, zoom=1, grain=False, headroom=0):
    """The part of `art` inside `box` as an RGBA image, at `zoom` pixels to the point. `headroom` more rows
    continue its top edge."""
    box = Box(*box)
    size = max(1, round(box.width * zoom)), max(1, round(box.height * zoom))
    if max(size) > 2 * LARGEST_SIDE:
        raise ValueError(f"art of {size[0]} by {size[1]} is too large: give it a box")
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    context = cairo.Context(surface)
    context.set_matrix(cairo.Matrix(zoom, 0, 0, -zoom, -box.x * zoom, box.top * zoom))
    art.draw(context)
    if headroom:
        surface = _heightened(surface, headroom)
    if grain:
        context = cairo.Context(surface)
        context.set_operator(cairo.OPERATOR_ATOP)
        context.set_source(_grain())
        context.paint()
    surface.flush()
    return Image.frombytes("RGBA", (size[0], size[1] + headroom), bytes(surface.get_data()), "raw", "BGRa")


def _heightened(surface, rows):
    taller = cairo.ImageSurface(cairo.FORMAT_ARGB32, surface.get_width(), surface.get_height() + rows)
    context = cairo.Context(taller)
    context.set_source_surface(surface, 0, rows)
    context.get_source().set_extend(cairo.EXTEND_PAD)
    context.paint()
    return taller


def render_cropped(art, zoom=1, grain=False):
    """The smallest image that holds the art and a clear pixel all round, and the box that it covers."""
    bounds = art.bounds
    pixels = Box(*(side * zoom for side in bounds)).grown(2).whole()
    image = render(art, [side / zoom for side in pixels], zoom, grain)
    left, top, right, bottom = image.getchannel("A").getbbox() or (1, 1, 2, 2)
    image = image.crop((left - 1, top - 1, right + 1, bottom + 1))
    return image, Box(*(side / zoom for side in (pixels.x + left - 1, pixels.top - bottom - 1, *image.size)))


def side_by_side(images, gap=16):
    sheet = Image.new("RGB", (sum(image.width + gap for image in images) - gap, max(image.height for image in images)))
    x = 0
    for image in images:
        sheet.paste(image.convert("RGB"), (x, 0))
        x += image.width + gap
    return sheet
