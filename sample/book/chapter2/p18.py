"""The fountain in the square, and its pigeons."""

from sample.kit import (BRASS, DAY, PAPER, WHITE, blob, circle, ellipse, emitter, flat, group, page, paper, poly, rect,
                        stroke)
from sample.props.outdoors import cloud, cobbles, sky, skyline, tree

WATER = DAY.zenith.lighter(0.55)
STONE = DAY.plane(2.1)
SPRAY = emitter(flat(circle(0, 0, 26), WHITE), rate=26, life=1.5, lifeVariance=0.3, angleVariance=24, speed=250,
                speedVariance=40, gravity=(0, -480), startSize=15, startSizeVariance=4, startColor=DAY.zenith)


def bowl(reach):
    """Its rim is at y = 0."""
    dish = blob("0,0! 100,0! 86,-18 50,-34 14,-42! 0,-42!").mirrored().at(scale=reach / 100)
    flutes = [stroke([(0.2 * step * reach, -0.07 * reach), (0.09 * step * reach, -0.29 * reach)], reach / 24, 3)
              for step in range(-4, 5)]
    return group(paper(dish, STONE), flat(flutes, STONE.lighter(0.1)).clipped(dish),
                 paper(rect(-reach - 12, -8, 2 * reach + 24, 22, 10), STONE.lighter(0.06), lift=4))


def falls(reach, top, drop):
    streams = [stroke([(reach, top), (reach + 0.7 * throw, top - 0.3 * drop), (reach + throw, top - drop)], 9, 6, 3)
               for throw in (40, 70, 100)]
    return flat(streams + [stream.at(flip=True) for stream in streams], WATER)


def fish():
    """Stands on its tail, with its mouth at y = 230."""
    body = blob("0,30! 34,90 50,150 34,206 20,234! 0,216! -22,234! -42,170 -30,90") + poly("0,56 -58,0 0,14 58,0")
    scales = [stroke("-9,0 0,-8 9,0", 3).at(x, y) for x, y in ((-12, 140), (14, 140), (2, 116), (-10, 94), (14, 94))]
    return paper(body + poly("40,160 84,112 34,110"), BRASS, lift=5) + flat(scales + [circle(14, 186, 7)], STONE)


def fountain():
    stem = blob("0,100! 110,100! 90,190 44,230 70,320 36,400 44,520! 26,560 46,630 20,700 30,800! 0,800!").mirrored()
    panels = [rect(x, 36, 150, 84, 14) for x in range(-435, 400, 180)]
    return group(falls(160, 796, 300), falls(330, 506, 370), paper(stem, STONE), bowl(330).at(0, 500),
                 bowl(160).at(0, 790), fish().at(0, 800), paper(rect(-470, 0, 940, 150), STONE),
                 flat(panels, STONE.darker(0.2)),
                 paper([rect(-500, 140, 1000, 30, 14), rect(-520, -20, 1040, 34)], STONE.lighter(0.06), lift=5))


def pigeon(color):
    body = blob("-84,34! -30,52 14,70 22,104 44,112 56,96! 72,90! 56,84! 58,50 30,18 -20,18")
    return group(paper([body, stroke("6,22 4,0 18,0", 4), stroke("22,22 24,0 38,0", 4)], color, lift=4),
                 flat(blob("-56,38! 0,62 26,48 0,30"), color.darker(0.25)), flat(circle(44, 98, 3.5), DAY.ink))


@page("chapter2", 18)
def square(p):
    leaves, grey = DAY.accent.mix(DAY.far, 0.35), PAPER.mix(DAY.zenith, 0.5)
    background = p.backdrop(
        sky(DAY, 650), cloud(DAY.light, 440, 8).at(1170, 1500), skyline(DAY, 0, 700, 1.1, lit=0.2, seed=18),
        tree(DAY.mid, 1050, leaves, seed=2).at(-90, 440), tree(DAY.mid, 1050, leaves, seed=7).at(1540, 440),
        cobbles(DAY, 460, 1.1), flat(ellipse(768, 366, 620, 44), STONE.alpha(0.4)),
        fountain().at(768, 390), pigeon(DAY.plane(2.6)).at(1000, 902, 0.9, flip=True), pigeon(grey).at(420, 200, 1.2),
        pigeon(PAPER).at(690, 160, 1.3, flip=True), pigeon(grey).at(1120, 220, 1.1, -24))
    background.particles("spray", SPRAY, on=(768, 1416))
    p.text("The fountain pours for rich and poor alike. The pigeons got there first.",
           "La fuente mana igual para ricos y pobres. Las palomas llegaron antes.")
