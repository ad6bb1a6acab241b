"""Home by the river, under a willow, as the sun goes down."""

from random import Random

from sample.kit import (BRASS, COVER, DAY, block, blob, emitter, flat, group, page, paper, pose, rect, still, stroke,
                        vertical)
from sample.props.cast import MAELIS, RENHOLT
from sample.props.outdoors import moon, sky, skyline
from sample.props.wildlife import BULRUSH, LEAF, frond, stalks

SHORE, WATERLINE = 820, 480
FALLING_LEAVES = emitter(flat(LEAF.at(-26), BRASS), rate=0.8, life=13, positionVariance=(600, 60), angle=-100,
                         angleVariance=14, speed=75, startSize=50, rotationVariance=180, spinVariance=70, fadeIn=0.1,
                         endColor=(1, 1, 1, 0.2))


def river():
    chance = Random(28)
    glints = [stroke("-100,0 100,0", 1, 7, 1).at(800 + chance.uniform(-1, 1) * (90 + depth / 3), SHORE - depth,
                                                 (chance.uniform(0.5, 1.5), 1)) for depth in range(12, 700, 15)]
    water = vertical(SHORE, 0, DAY.horizon.mix(DAY.far, 0.4), DAY.far, DAY.mid, DAY.near)
    return flat(rect(-50, -50, 1640, SHORE + 50), water) + flat(glints, DAY.light.alpha(0.7))


def skiff():
    """Afloat on y = 0."""
    hull = blob("-430,150! -200,100 160,98 450,170! 380,40 300,-20! -350,-20! -400,60")
    rowing = pose.SIT.but(lean=-14, near_arm=(50, 40, 0), far_arm=(56, 36, 0))
    return group(still(MAELIS, pose.SIT).at(-250, -50, 0.62), still(RENHOLT, rowing).at(230, -50, 0.62, flip=True),
                 paper(hull, DAY.accent.darker(0.45)), flat(hull - hull.at(0, -16), BRASS),
                 paper(stroke("84,232 300,10", 11) + stroke("290,20 350,-40", 14, 40), DAY.ink, lift=4)
                 ).clipped(block(-600, 0, 1200, 700))


def willow(color, seed):
    """Shoots from above the stage, longest at its sides."""
    chance = Random(seed)
    return paper([frond(chance.uniform(380, 560) + (x - 800) ** 2 / 900, chance.uniform(-50, 10)).at(x, 2070)
                  for x in range(chance.randrange(40), 1600, 62)], color, lift=6)


@page("chapter2", 28)
def downstream(p):
    boat = skiff()
    reeds = stalks(-20, 330, 520, 22, BULRUSH, seed=1) + stalks(1220, 1560, 440, 22, BULRUSH, seed=2)
    background = p.backdrop(
        sky(COVER, SHORE + 100, 2900), moon(DAY, 800, 1030, 230), skyline(DAY, 0.3, SHORE + 50, 0.45, seed=28), river(),
        boat.at(770, WATERLINE, (1, -0.55)).blurred(4).faded(0.35), boat.at(770, WATERLINE),
        willow(DAY.plane(1.3), 1), willow(DAY.plane(2.5), 2), paper(reeds, DAY.ink, lift=6).at(0, -20))
    background.particles("leaves", FALLING_LEAVES, on=(860, 1560))
    p.text("The river is the long way home, which is why they take it.",
           "Por el río se tarda más en llegar a casa. Por eso van por el río.")
