"""A letter whose hidden ink shows in front of the fire."""

from sample.kit import (NIGHT, PAPER, WINE, blob, circle, flat, glow, group, join, lettering, page, paper, poly, radial,
                        rect, rgb, ring, star, stroke)
from sample.props.cast import VANDREL
from sample.props.hearth import FLAMES, chimney_piece, firebox, firelight, grate, logs
from sample.props.indoors import room

HEARTH, CLOSE = (768, 190), 1.55
TRAVEL = 700  # in device points, on either device
SCORCH = rgb("#7a3414")


def sheet(left):
    """From `left` to 350, and 500 high, with a ribbon that trails from its seal."""
    def scribble(y, length):
        wiggle = [(x, 7 if x // 14 * (y + 3) % 5 < 2 else -4) for x in range(0, length, 14)]
        return stroke(wiggle, 3.5).at(left + 60, y)

    ribbon = stroke("0,6 -70,30 -130,-10 -200,20", 30) + stroke("0,-4 -60,-60 -140,-84", 26)
    seal = paper(ribbon, NIGHT.accent, lift=8) + paper(star(0, 0, 52, 14, 0.86), WINE, lift=5)
    edge = poly([(left, -240), (344, -256), (352, 246), (left + 8, 254)])
    lines = join(scribble(y, short - left) for y, short in ((200, -110), (160, 220), (-200, 130)))
    return group(paper(edge, radial(0, 0, 520, PAPER, PAPER.mix(NIGHT.wall, 0.35)), lift=18),
                 flat(lines, NIGHT.near.alpha(0.7)), seal.at(left + 40, -176))


def arm():
    """Holding the sheet's right edge, and long enough never to show its end."""
    thumb = blob("250,-50 300,-24 400,-40 500,-110! 480,-220! 380,-190 340,-110 268,-84")
    return group(paper(thumb, VANDREL.shadow), paper(stroke("500,-100 478,-226", 30), VANDREL.accent, lift=4),
                 paper(poly("510,-80 1000,-150 1000,-400 486,-246"), VANDREL.cloth))


def fingers():
    """The rest of the hand, seen through the paper."""
    tips = (215, 30), (195, -25), (225, -150)
    spread = join(stroke([(360, y), (270, y + 34), (x, y + 44)], 44, 34) for x, y in tips)
    return flat(spread, SCORCH.darker(0.5)).blurred(7).faded(0.4).clipped(rect(-350, -250, 696, 500))


def monogram():
    crown = poly("-44,0 -56,52 -24,28 0,62 24,28 56,52 44,0").at(0, 44, 0.8)
    return glow(0, 0, 250, NIGHT.light, 0.9) + flat(ring(0, 0, 135, 6) + ring(0, 0, 122, 2) + crown
                                                   + lettering("*R*", 170).at(0, -34) + circle(84, -10, 6).mirrored(),
                                                   SCORCH)


@page("chapter1", 12)
def secret_ink(p):
    layers = p.element("PLXParallax", "parallaxContainer")
    hearth = group(firebox(), logs(), chimney_piece()).at(*HEARTH, CLOSE)
    background = layers.picture("background", p.staged(room(NIGHT, HEARTH[1], top=2700), hearth, firelight(768, 300)),
                                box=p.screen._replace(height=p.pick(2048, 1440)))
    background.particles("fuego", FLAMES, on=(768, 370), scale=2.2)
    background.sprite("reja", grate().at(scale=CLOSE), on=HEARTH)
    background.node("fuegoTap", on=(768, 480), size=(800, 600), anchor=(0.5, 0.5))
    p.dialog(1, background.node("dialog", at=p.point(768, 1510), opacity=0), "The king's own mark!",
             "¡La marca del rey!")

    size, (x, y) = p.pick(1.15, 0.72), p.point(768, 1060)
    # The way is longer than a phone is wide, so there the sheet must be longer too for its end to show.
    letter = layers.sprite("letter", (sheet(p.pick(-350, -720)) + arm()).at(scale=size), at=(x + TRAVEL, y))
    letter.sprite("shadowHands", fingers().at(scale=size), opacity=0)
    letter.sprite("monograma", monogram().at(-20, -20).at(scale=size), opacity=0)
    p.text("Some ink shows only when it is warm.\n*Slowly draw the letter to the fire.*",
           "Hay tintas que solo se ven con el calor.\n*Acerca la carta al fuego, despacio.*")
