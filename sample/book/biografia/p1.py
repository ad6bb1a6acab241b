"""A map of the country where the theatre's maker grew up, too large for the desk."""

from random import Random

from sample.kit import (BRASS, DAY, PAPER, SKETCH, WINE, Box, blob, circle, flat, group, join, lettering, page, paper,
                        poly, radial, rect, rgb, ring, star, stroke, wash)
from sample.kit.geometry import parse_points, spline
from sample.props.outdoors import house
from sample.props.seaside import boat, lighthouse, windmill

SHEET = Box(-150, -200, 1836, 2448)
WATER = rgb("#7fb0ac")
WOOD = rgb("#6b8a52")


def desk():
    planks = join(rect(x, -100, 5, 2300) for x in range(60, 1536, 236))
    return wash(radial(768, 1100, 1400, DAY.mid, DAY.near)) + flat(planks, DAY.ink.alpha(0.4))


def water():
    sea = blob("-150,-200! -150,760! 120,700 330,520 640,560 860,380 1150,330 1380,90 1686,20! 1686,-200!")
    river = stroke("1420,1900 1180,1600 1240,1330 960,1120 900,830 700,700 620,500", 8, 34, 70)
    ripples = join(stroke("0,0 20,-9 40,0! 60,-9 80,0", 4).at(x + 120 * (row % 2), y)
                   for row, y in enumerate(range(-120, 600, 110)) for x in range(-100, 1600, 250))
    return flat(sea + river, WATER) + flat(ripples & sea, PAPER.alpha(0.7))


def mountain(x, y, size):
    return group(paper(poly("-130,0 0,190 130,0"), SKETCH.mid, lift=5), flat(poly("0,190 130,0 30,0"), SKETCH.near),
                 flat(poly("-38,135 0,190 38,135 12,146 -6,122"), PAPER)).at(x, y, size)


def forest(x, y, seed):
    chance = Random(seed)
    fir = rect(-5, 0, 10, 20) + poly("-36,18 0,80 36,18") + poly("-27,52 0,112 27,52")
    return [paper(fir.at(x + 74 * column + 37 * (row % 2) + chance.uniform(-12, 12), y - 58 * row),
                  WOOD.darker(chance.uniform(0, 0.35)), lift=4) for row in range(3) for column in range(4 - row % 2)]


def village(x, y, count):
    return [house(DAY, 0.7 + 0.5 * (index % 2), 300, 1 + index % 2, seed=index).at(x + 92 * index, y, 0.28)
            for index in range(count)]


def compass():
    return group(flat(ring(0, 0, 105, 5) + star(0, 0, 100, 4, 0.25).at(turn=45), SKETCH.near),
                 paper(star(0, 0, 150, 4, 0.2), WINE, lift=4), flat(circle(0, 0, 13), BRASS),
                 flat(lettering("N", 60).at(0, 185), SKETCH.ink))


def country():
    road = spline(parse_points("330,720 300,960 520,1090 760,1180 1080,960 1330,900 1520,1150 1500,1480"), closed=False)
    steps = [road[0]]
    for point in road:
        if abs(point - steps[-1]) > 30:
            steps.append(point)
    border = rect(*SHEET.grown(-36)) - rect(*SHEET.grown(-44))
    return group(
        wash(radial(768, 1024, 1700, SKETCH.horizon, SKETCH.sky, SKETCH.far)), water(),
        flat(join(circle(step.real, step.imag, 7) for step in steps) + star(1500, 1530, 48), WINE),
        [mountain(*peak) for peak in ((1180, 1960, 1.1), (1500, 1930, 1.4), (1330, 1850, 1), (60, 1990, 1.1),
                                      (270, 1950, 0.8), (-10, 1420, 0.9), (900, 1440, 0.9), (1040, 1400, 0.65))],
        forest(260, 1470, 1), forest(1010, 740, 2), forest(-60, 1080, 3), forest(560, 2080, 4), forest(1380, 560, 5),
        village(520, 1210, 3), village(1230, 960, 2), village(400, 760, 2), windmill(WINE).at(730, 830, 0.26),
        lighthouse().at(230, 640, 0.34), boat().at(520, 260, 0.5), compass().at(1010, 60), flat(border, SKETCH.near))


@page("biografia", 1, "PLXDragPage", data="physics")
def homeland(p):
    background = p.backdrop(desk())
    middle = SHEET.centre
    background.picture("image", country(), box=SHEET, pivot=middle, on=middle, data="fx_chapter1_p11_carta")
    p.text("The maker of this theatre grew up between a mill and the sea.\n*Drag the map to see where the road ends.*",
           "Quien hizo este teatro creció entre un molino y el mar.\n*Arrastra el mapa y mira dónde acaba el camino.*",
           holder=background.node("textPlaceHolder"))
