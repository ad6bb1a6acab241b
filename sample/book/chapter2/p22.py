"""A balloon, high over the town."""

from sample.kit import (BRASS, DAY, PAPER, WINE, blob, circle, flat, group, join, linear, page, paper, poly, pose, rect,
                        still, stroke)
from sample.props.cast import COLBRY, MAELIS
from sample.props.outdoors import cloud, hills, sky, skyline
from sample.props.wildlife import flock


def envelope(color):
    """Its neck is at the origin, and it is 860 high."""
    outline = blob("0,860 230,800 380,610 366,380 220,160 80,0! -80,0! -220,160 -366,380 -380,610 -230,800")
    gores = [paper(outline.at(scale=(width, 1)), PAPER if index % 2 else color, lift=0)
             for index, width in enumerate((1, 0.88, 0.68, 0.43, 0.15))]
    swags = join(circle(x, 470, 56) - circle(x, 488, 62) + circle(x + 50, 424, 9) for x in range(-400, 401, 100))
    shade = linear((-200, 700), (420, 200), DAY.near.alpha(0), DAY.near.alpha(0.05), DAY.near.alpha(0.5))
    return group(gores, paper((swags + rect(-400, 452, 800, 20)) & outline, BRASS, lift=3), flat(outline, shade),
                 paper(rect(-92, -14, 184, 24, 10), BRASS, lift=3))


def balloon(color, *passengers):
    ropes = join(stroke("84,0 128,-300", 4), stroke("40,0 66,-300", 2)).mirrored()
    basket = poly("-136,-300 136,-300 112,-430 -112,-430")
    weave = [rect(x + 16 * (row % 2), -334 - 22 * row, 20, 8, 4) for row in range(5) for x in range(-140, 140, 32)]
    bags = [stroke("0,0 0,-50", 3).at(x, -300) + blob("0,-44! 22,-84 0,-102 -22,-84").at(x, -300) for x in (-132, 132)]
    return group(flat(ropes, DAY.near), passengers, paper(basket, DAY.near), flat(join(weave) & basket, DAY.mid),
                 paper([rect(-148, -308, 296, 20, 10), bags], BRASS, lift=3), envelope(color).lifted(12))


@page("chapter2", 22)
def ascent(p):
    above_basket = rect(-300, -320, 600, 400)
    riders = group(still(COLBRY, pose.THINK, lift=0).at(-54, -470, 0.36, flip=True),
                   still(MAELIS, pose.WAVE, lift=0).at(46, -480, 0.37)).clipped(above_basket)
    def view(town_below=400):
        return (sky(DAY, 250, 1900), cloud(DAY.light, 700, 2).at(200, 1180), cloud(DAY.light, 560, 5).at(1330, 1600),
                balloon(DAY.accent).at(1230, 900, 0.2).faded(0.75), hills(DAY.far.lighter(0.3), 330, 130, seed=22),
                skyline(DAY, 0.2, 280, 0.45, lit=0, seed=22),
                skyline(DAY, 1.1, 150, 0.6, lit=0.1, seed=7, down=town_below), cloud(DAY.light, 620, 7).at(1300, 620),
                flock(DAY.near, (330, 840, 0.8), (430, 760, 0.6), (270, 720, 0.5)),
                balloon(WINE, riders).at(750, 1070, turn=-2))

    # The words lie under the basket, and the picture keeps to them on a taller phone, whose foot sees more of
    # the town.
    p.backdrop(*view(), beyond=view(town_below=600), middle=True)
    p.text("Maelis takes the air. Colbry would like to give it back.",
           "Maelis sale a tomar el aire. Colbry preferiría devolverlo.", y="bottom")
