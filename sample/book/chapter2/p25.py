"""A shower, and one umbrella between two."""

from random import Random

from sample.kit import (DAY, WHITE, WINE, blob, block, ellipse, emitter, flat, glow, group, page, paper, pose, rect,
                        still, stroke, vertical, wash)
from sample.props.cast import COLBRY, VANDREL
from sample.props.outdoors import cloud, skyline

PAVEMENT = 470
WET = DAY.zenith.mix(DAY.near, 0.35)
RAIN = emitter(flat(stroke("3,30 -3,-30", 1, 2.5), WHITE), rate=60, life=1.7, positionVariance=(900, 0), angle=-96,
               speed=1150, speedVariance=150, startSize=70, startColor=DAY.light.alpha(0.7),
               endColor=DAY.light.alpha(0.3))


def umbrella():
    """Held at the origin."""
    dome = blob("-270,380! -190,520 0,580 190,520 270,380!") - [ellipse(x, 372, 68, 34) for x in (-202, -68, 68, 202)]
    return group(paper(stroke("0,620 0,-40", 9) + stroke("0,-40 -16,-66 -38,-46", 11), DAY.ink, lift=0),
                 paper(dome, WINE), flat(dome & blob("-135,370! -96,510 0,582! 96,510 135,370!"), WINE.lighter(0.14)),
                 flat(stroke("0,578 0,384", 3), WINE.darker()))


def walkers():
    holding = pose.OFFER.but(far_arm=(40, 84, 8)).striding(0.25, swing=0)
    return group(still(COLBRY, pose.SLUMP.striding(0.7, swing=0.3)).at(-370, 0), umbrella().at(214, 730, turn=14),
                 still(VANDREL, holding))


def downpour():
    chance = Random(25)
    streak = stroke("0,0 -9,-86", 1, 3)
    streaks = [streak.at(chance.uniform(0, 1536), chance.uniform(PAVEMENT, 1800)) for _ in range(190)]
    ripple = ellipse(0, 0, 60, 11) - ellipse(0, 1, 55, 8)
    ripples = [ripple.at(chance.uniform(0, 1536), y, 1.3 - y / 500) for y in range(40, PAVEMENT - 30, 16)]
    return flat(streaks + ripples, DAY.light.alpha(0.4))


@page("chapter2", 25)
def shower(p):
    town = skyline(DAY, 0, 800, 1, lit=0, seed=25).tinted(WET.lighter(0.5).alpha(0.75))
    pair = walkers().at(880, 0, 0.76)
    reflection = pair.at(0, PAVEMENT, (1, -0.5)).blurred(3).faded(0.45).clipped(block(0, 0, 1536, PAVEMENT))
    background = p.backdrop(
        wash(vertical(500, 2000, DAY.horizon, DAY.sky.mix(DAY.zenith, 0.5), WET)), glow(800, 1000, 800, DAY.light, 0.6),
        town, [cloud(WET.darker(shade), 900, x).at(x, y) for x, y, shade in
               ((760, 1900, 0.25), (130, 1760, 0.1), (1400, 1720, 0.15))],
        paper(rect(-50, -50, 1640, PAVEMENT + 54), vertical(PAVEMENT, 0, WET.lighter(0.3), WET.darker(0.55))),
        glow(800, 400, 500, DAY.light, 0.25), reflection, downpour(), pair.at(0, PAVEMENT))
    background.particles("rain", RAIN, on=(860, 2100))
    p.text("Rain rinses the smoke away. They share the umbrella, Vandrel believes.",
           "La lluvia se lleva el humo. Vandrel está convencido de que comparten el paraguas.")
