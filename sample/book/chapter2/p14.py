"""The puppet maker's cutting mat, from above."""

from random import Random

from sample.kit import (BRASS, DAY, PAPER, WINE, blob, circle, ellipse, flat, glow, group, page, paper, poly, rect,
                        ring, stroke)
from sample.props.cast import VANDREL
from sample.props.tabletop import planks


def sheet():
    rules = [rect(x, -590, 2, 1180) for x in range(-420, 421, 70)]
    rules += [rect(-450, y, 900, 2) for y in range(-560, 561, 70)]
    return paper(rect(-470, -610, 940, 1220), PAPER, lift=14) + flat(rules, DAY.accent.alpha(0.16))


def pieces():
    """Vandrel, laid out ready for his pins."""
    def limb(parts, *places):
        return [part.at(*place) for part, place in zip(parts, places)]

    head = VANDREL.head() + VANDREL.eyes()["shut"]
    return group(
        limb(VANDREL.leg(False), (110, -250, 1, 50), (350, -450, 1, -8), (320, -750)),
        limb(VANDREL.leg(True), (-90, -290, 1, -12), (-160, -590, 1, -52), (-390, -750, 1, -30)),
        VANDREL.skirt(False).at(0, 30, 0.8), VANDREL.torso().at(0, 90), head.at(10, 450, 1, 6),
        limb(VANDREL.arm(False), (130, 330, 1, 70), (330, 290, 1, 150), (410, 440, 1, 170)),
        limb(VANDREL.arm(True), (-130, 330, 1, -50), (-285, 185, 1, -10), (-312, 20, 1, -6))).lifted(7)


def scissors():
    blade = paper(blob("-20,-40! -24,120 0,380! 18,60 14,-40!"), PAPER.mix(DAY.zenith, 0.4).darker(0.15), lift=7)
    handle = paper(stroke("0,-30 8,-100 34,-150", 28, 18) + (ellipse(52, -216, 58, 76) - ellipse(52, -216, 39, 57)),
                   BRASS, lift=7)
    half = (blade + handle).at(turn=13)
    return group(half, half.at(flip=True), paper(circle(0, 0, 12), DAY.ink, lift=2))


def saucer():
    chance = Random(3)
    pins = [paper(circle(chance.uniform(-56, 56), chance.uniform(-56, 56), 12), BRASS, lift=3) for _ in range(16)]
    return group(paper(circle(0, 0, 128), DAY.accent, lift=14), flat(ring(0, 0, 112, 4), PAPER),
                 flat(circle(0, 0, 92), DAY.accent.darker()), pins)


def offcuts():
    chance = Random(14)
    scraps = poly("0,0 70,12 16,40"), blob("0,0! 40,34 96,30! 46,14"), poly("0,0 46,-8 54,22 30,12")
    places = (250, 560), (330, 250), (420, 300), (560, 210), (1330, 1000), (1400, 900), (130, 900)
    colors = DAY.ink, WINE, DAY.ink
    return [paper(scraps[index % 3].at(x, y, 1.2, chance.uniform(0, 360)), colors[index % 3], lift=4)
            for index, (x, y) in enumerate(places)]


@page("chapter2", 14)
def cutting_mat(p):
    p.backdrop(planks(DAY, seed=14), glow(768, 1000, 1000, DAY.light, 0.3),
               (sheet() + pieces().at(0, 10, 0.72)).at(740, 980, turn=3), offcuts(),
               scissors().at(1030, 290, 0.9, 80), saucer().at(1190, 1470))
    p.text("Next door lies a spare Vandrel, in fifteen pieces and no hurry.",
           "En el cuarto de al lado hay un Vandrel de repuesto: quince piezas y ninguna prisa.")
