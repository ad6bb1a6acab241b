"""The maid climbs the great staircase with the king's hot milk."""

from sample.kit import (BRASS, DUST, NIGHT, WINE, blob, circle, flat, glow, group, join, page, paper, poly, pose,
                        radial, rect, ring, spiral, still, stroke, wash)
from sample.props.cast import DONCELLA
from sample.props.indoors import candle, window
from sample.props.landmarks import cat
from sample.props.outdoors import cloud, sky, skyline, stars

TREAD, RISE = 128, 62


def step(index):
    """Where a tread begins."""
    return TREAD * index, 200 + RISE * index


def wall():
    ashlar = join(rect(x + 110 * (row % 2), 104 * row, 212, 96, 5) for row in range(20) for x in range(-110, 1536, 220))
    moonlit = radial(800, 1150, 1300, NIGHT.far, NIGHT.mid, NIGHT.near, NIGHT.ink)
    return wash(moonlit) + flat(ashlar, NIGHT.ink.alpha(0.1))


def staircase():
    steps = [step(index) for index in range(-1, 13)]
    flight = join(rect(x, -20, TREAD + 1, y + 20) for x, y in steps)
    carpet = join(rect(x - 10, y - 14, TREAD + 10, 16, 7) + rect(x - 3, y - RISE, 12, RISE) for x, y in steps)
    scrolls = join(spiral(x + 70, y - 150, 42, 7, 1.8) for x, y in steps)
    return group(paper(flight, NIGHT.plane(2.7), lift=16), paper(carpet, WINE.lighter(0.06), lift=4),
                 flat(scrolls + stroke("-64,-80 1600,726", 6), NIGHT.mid),
                 flat([circle(x - 8, y - RISE + 6, 6) for x, y in steps], BRASS))


def balustrade():
    baluster = blob("0,0! 13,0! 13,24! 6,34 17,84 6,170 11,200 7,280! 0,280!").mirrored()
    posts = join(baluster.at(x, 169 + RISE * x / TREAD - 10) for x in range(-32, 1600, 64))
    return paper(posts + stroke("-64,420 1600,1226", 24), NIGHT.plane(2.1), lift=6)


def tray():
    cup = blob("-26,50! -20,12 0,2 20,12 26,50!") + ring(30, 30, 15, 5)
    steam = stroke("0,62 -9,86 8,112 -2,142", 2, 7, 1)
    return group(candle(NIGHT).at(100, 22, 0.8), paper(cup.at(15, 20), NIGHT.accent, lift=0),
                 flat(steam.at(15, 20), NIGHT.far), paper(poly("-50,24 150,24 136,12 -36,12"), NIGHT.ink, lift=0))


@page("chapter1", 17)
def stairs(p):
    night = group(sky(NIGHT, 1000, 2100), glow(700, 1150, 600, NIGHT.light.lighter(0.7), 0.9),
                  stars((430, 1300, 620, 300), 24), cloud(NIGHT.far, 300, 2).at(930, 1370),
                  skyline(NIGHT, 0, 760, 0.5, seed=9))
    climbing = pose.OFFER.but(lean=5, near_arm=(-14, 30, 0)).striding(0.2, swing=0.1)
    background = p.backdrop(
        wall(), window(NIGHT, 420, 560, 640, 1040, night), balustrade(),
        still(DONCELLA.but(far_hand=tray()), climbing).at(668, 516, 0.86), cat(NIGHT).at(1190, 1036), staircase())
    background.particles("dust", DUST, on=(760, 1050))
    p.text("Ninety steps for one cup of hot milk. The maid has counted them too.",
           "Noventa escalones por una taza de leche caliente. La doncella también sabe contar.")
