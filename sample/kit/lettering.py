"""Words as shapes, in the book's face."""

from functools import cache
from pathlib import Path

import cairo
from PIL import Image, ImageDraw, ImageFont

from sample.kit.geometry import Box
from sample.kit.shape import Shape, join
from sample.kit.surface import pixels_per_point, surface_of

FACES = Path("/usr/share/fonts/opentype/ebgaramond")
REGULAR = FACES / "EBGaramond12-Regular.otf"
ITALIC = FACES / "EBGaramond12-Italic.otf"
LEADING = 1.22
MEASURING_SIZE = 200


@cache
def _font(face, size):
    return ImageFont.truetype(str(face), size)


class _Line(Shape):
    """One line of type, centred on x = 0 with its baseline on y = 0."""

    def __init__(self, words, face, size):
        self.words, self.face, self.size = words, face, size
        self.width = _font(face, MEASURING_SIZE).getlength(words) * size / MEASURING_SIZE
        self.bounds = Box(-self.width / 2 - 0.2 * size, -0.35 * size, self.width + 0.4 * size, 1.3 * size)

    def draw(self, context):
        font = _font(self.face, max(8, round(2 * self.size * pixels_per_point(context))))
        zoom = font.size / self.size
        box = self.bounds
        image = Image.new("L", (int(box.width * zoom) + 1, int(box.height * zoom) + 1))
        ImageDraw.Draw(image).text((-box.x * zoom, box.top * zoom), self.words, 255, font, anchor="ms")
        context.save()
        context.transform(cairo.Matrix(1 / zoom, 0, 0, -1 / zoom, box.x, box.top))
        context.mask_surface(surface_of(image))
        context.restore()


def _wrap(words, face, size, width):
    lines = []
    for word in words.split():
        if lines and _Line(f"{lines[-1]} {word}", face, size).width <= width:
            lines[-1] += f" {word}"
        else:
            lines.append(word)
    return lines or [""]


def _balanced(words, face, size, width):
    """As few lines as fit, of lengths as even as can be."""
    lines = _wrap(words, face, size, width)
    while len(lines) > 1 and width > size and len(narrower := _wrap(words, face, size, width - size)) == len(lines):
        lines, width = narrower, width - size
    return lines


def lettering(text, size, width=10000):
    """Centred lines around the origin, wrapped to `width`. A paragraph "*in stars*" is italic, and one
    that starts with "# " is a heading."""
    lines, y = [], 0
    for paragraph in text.split("\n"):
        face = ITALIC if paragraph.startswith("*") else REGULAR
        height = size * 1.6 if paragraph.startswith("# ") else size
        for words in _balanced(paragraph.removeprefix("# ").strip("*"), face, height, width):
            y -= height * LEADING
            lines.append(_Line(words, face, height).at(0, y + 0.36 * height))
    return join(lines).at(0, -y / 2)
