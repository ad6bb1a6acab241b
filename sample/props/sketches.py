"""A leaf of the sketchbook: a drawing in pencil that turns to colour where it is rubbed."""

from functools import cache
from random import Random

import cairo
import numpy as np
from PIL import Image, ImageFilter

from sample.kit import (SKETCH, Box, block, circle, flat, group, join, linear, page, paper, poly, radial, rect, render,
                        stroke, wash)
from sample.kit.art import Art
from sample.kit.scene import TALLEST_PHONE
from sample.kit.surface import surface_of

PLATE = Box(238, 370, 1060, 1460)  # the part of the stage that a drawing is cut to
GRAPHITE = SKETCH.ink.mix(SKETCH.near, 0.3)


class Pencilled(Art):
    """The outlines of the art on the plate, and hatching that thickens with its darkness."""

    bounds = PLATE

    def __init__(self, art):
        image = render(art, PLATE).convert("RGB").filter(ImageFilter.GaussianBlur(1.3))
        color = np.asarray(image, "f4") / 255
        outlines = np.clip(np.hypot(*np.gradient(color, axis=(0, 1))).max(axis=2) * 26 - 0.12, 0, 1)
        darkness = 1 - color.mean(axis=2)

        chance = np.random.default_rng(1)
        y, x = np.indices(darkness.shape, "f4")
        cloud = np.asarray(Image.fromarray(chance.random((22, 16), "f4")).resize(image.size, Image.BICUBIC))
        layers = (x + y, 2.9, 0.42), (x - 0.6 * y, 2.1, 0.72), (x + 2 * y, 3.3, 0.8)
        hatching = sum(np.clip(np.sin(slant / spacing + 3 * cloud) * 2 - 0.9, 0, 1)
                       * np.clip(4 * (darkness - tone), 0, 1) for slant, spacing, tone in layers)
        tooth = 0.55 + 0.45 * chance.random(darkness.shape)
        lead = np.clip(0.9 * outlines + 0.36 * hatching * (0.5 + cloud) + 0.22 * darkness ** 2, 0, 1) * tooth
        self.lead = surface_of(Image.fromarray((255 * lead).astype("u1")))

    def draw(self, context):
        context.save()
        context.transform(cairo.Matrix(1, 0, 0, -1, PLATE.x, PLATE.top))
        context.set_source(GRAPHITE.pattern())
        context.mask_surface(self.lead)
        context.restore()


def _leaf():
    wires = range(108, 1500, 88)
    return group(
        wash(radial(768, 1150, 1500, SKETCH.horizon.lighter(0.5), SKETCH.horizon, SKETCH.zenith)),
        flat(join(circle(x, 1950, 15) for x in wires), SKETCH.ink.alpha(0.8)),
        paper(join(stroke([(x, 1950), (x + 9, 2010), (x + 4, 2070)], 10) for x in wires), SKETCH.mid, lift=5))


def _margin(colors, seed):
    """What lies on top: the corners that hold the plate, the colours tried out below it, and the pencil."""
    chance = Random(seed)
    corner = poly("-22,-22 96,-22 -22,96")
    corners = join(corner.at(x, y, turn=90 * index) for index, (x, y) in enumerate(PLATE.corners))
    dabs = [flat(stroke([(0, 0), (22, chance.uniform(4, 14)), (48, 2)], 44, 52, 36), color.alpha(0.85))
            .at(290 + 112 * index, 250, turn=chance.uniform(-25, 25)) for index, color in enumerate(colors)]
    pencil = group(paper(poly("0,0 70,-17 70,17"), SKETCH.far, lift=5), flat(poly("0,0 24,-6 24,6"), GRAPHITE),
                   paper(rect(70, -17, 380, 34), linear((0, 17), (0, -17), colors[0].lighter(0.3), colors[0].darker())))
    return group(paper(corners, SKETCH.near, lift=4), dabs, pencil.at(840, 225, turn=chance.uniform(2, 10)))


def sketchbook_page(number, *colors):
    """Decorates a function that returns the drawing, in colour and in stage points."""
    def decorate(draw):
        @cache
        def leaves():
            drawing = group(draw()).clipped(block(*PLATE))
            sheet = _leaf() + paper(rect(*PLATE), SKETCH.horizon.lighter(0.7), lift=5)
            # Someone has begun, which says without words what to do.
            begun = stroke("270,1610 420,1800! 275,1500! 520,1800! 300,1430! 470,1620", 70, 95, 50)
            margin = _margin(colors, number)
            return sheet + drawing + margin, sheet + Pencilled(drawing) + drawing.clipped(begun) + margin

        def describe(p):
            scratch = p.element("PLXScratch", "scratch", data=p.pick(1.4, 0.8))
            for name, art in zip(("colour", "pencil"), leaves()):
                scratch.picture(name, p.staged(art), box=(0, 0, p.width, p.pick(p.height, TALLEST_PHONE)))
            scratch.node("particleRect", at=p.point(PLATE.x, PLATE.y),
                         size=(PLATE.width * p.unit, PLATE.height * p.unit))
            p.text("*Rub the drawing.*", "*Frota el dibujo.*", y="bottom")

        page("sketchbook", number, "PLXSketchbook")(describe)
        return draw
    return decorate
