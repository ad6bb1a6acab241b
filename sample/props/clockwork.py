"""Dials, hands and wheels, each around its own arbor."""

from sample.kit import (BRASS, INK, PAPER, circle, flat, group, join, lettering, paper, polar, poly, radial, ring, star,
                        stroke)

NUMERALS = "XII I II III IV V VI VII VIII IX X XI".split()


def brass(radius):
    return radial(-0.4 * radius, 0.5 * radius, 1.9 * radius, BRASS.lighter(0.5), BRASS, BRASS.darker(0.4))


def dial(radius):
    numerals = join(lettering(numeral, 19).at(*polar(66, 90 - 30 * hour)) for hour, numeral in enumerate(NUMERALS))
    minutes = stroke("0,84 0,89", 0.6).around(60) + circle(0, 86.5, 1.8).around(12)
    marks = (numerals + minutes).at(scale=radius / 100) + ring(0, 0, 0.9 * radius, 2) + ring(0, 0, 0.47 * radius, 2)
    return group(paper(circle(0, 0, radius), radial(0, 0, radius, PAPER.lighter(0.7), PAPER, PAPER.mix(BRASS, 0.3))),
                 flat(star(0, 0, 0.42 * radius, 12, 0.55), BRASS.alpha(0.22)), flat(marks, INK),
                 paper(ring(0, 0, 1.04 * radius, 0.1 * radius), brass(radius), lift=6))


def hand(length, width):
    """Pointing at twelve."""
    eye = 0.68 * length
    blade = poly([(-width / 2, -0.2 * length), (width / 2, -0.2 * length), (width / 3, eye), (0, length),
                  (-width / 3, eye)])
    return paper(blade + circle(0, 0, 1.2 * width) + circle(0, eye, 1.3 * width) - circle(0, eye, 0.75 * width), INK,
                 lift=2) + flat(circle(0, 0, 0.45 * width), BRASS)


def wheel(teeth, color=BRASS):
    """Ten points of radius to a tooth, so that any two mesh."""
    radius = 10 * teeth
    tooth = poly([(-19, radius - 18), (19, radius - 18), (9, radius + 14), (-9, radius + 14)])
    spokes = stroke([(0, 0), (0, radius - 30)], 26, 16).around(6)
    shape = tooth.around(teeth) + ring(0, 0, radius - 13, 28) + spokes + circle(0, 0, 34)
    return paper(shape, color, lift=3) + flat(circle(0, 0, 12), INK)
