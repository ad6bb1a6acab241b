"""On foot through the wheat, past a windmill."""

from sample.kit import BRASS, DAY, DUST, blob, flat, page, paper, pose, stroke, still, vertical
from sample.props.cast import CANE, COLBRY, VANDREL
from sample.props.outdoors import cloud, hills, sky
from sample.props.seaside import windmill
from sample.props.wildlife import WHEAT_EAR, flock, stalks

CHAFF = DUST.but(positionVariance=(700, 300), angle=15, angleVariance=20, speed=45)


def field():
    """The near slope, whose crest is the path."""
    slope = blob("-100,-50! -100,560! 300,600 700,590 1100,520 1640,400! 1640,-50!")
    furrows = [stroke([(x, 600), (1.3 * x - 100, 340), (1.9 * x - 420, 0)], 2, 22) for x in range(0, 1600, 90)]
    return (paper(slope, vertical(600, 0, BRASS, DAY.mid))
            + flat(furrows, DAY.near.alpha(0.16)).clipped(slope.at(0, -30)))


@page("chapter2", 6)
def wheat_fields(p):
    background = p.backdrop(
        sky(DAY, 760), cloud(DAY.light, 620, 6).at(380, 1460), cloud(DAY.light, 380, 1).at(1330, 1480),
        hills(DAY.far.lighter(0.35), 720, 150, seed=6), windmill(DAY.accent).at(1060, 715, 0.7),
        paper(blob("300,400! 640,620 1040,730 1400,690 1640,620! 1640,300!"), DAY.plane(0.45)),
        flock(DAY.near, (600, 1330, 0.7), (500, 1270, 0.5), (690, 1400, 0.45)), field(),
        still(COLBRY, pose.SLUMP.striding(0.75, swing=0.4)).at(380, 596, 0.52),
        still(VANDREL.but(far_hand=CANE), pose.OFFER.striding(0.25, swing=0.3)).at(630, 590, 0.52),
        paper(stalks(-40, 1580, 330, 15, WHEAT_EAR, seed=1), DAY.plane(1.5), lift=5).at(0, -20),
        paper(stalks(-40, 1580, 190, 21, WHEAT_EAR, seed=2), DAY.plane(2.6), lift=5).at(0, -30, 1.3))
    background.particles("chaff", CHAFF, on=(600, 700))
    p.text("Twopence will not bring the cab this far, so they walk. Colbry counts every step.",
           "Por dos peniques el coche no viene: toca andar. Colbry cuenta los pasos.")
