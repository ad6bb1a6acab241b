"""A last dance in the garden pavilion, under paper lanterns."""

from sample.kit import (DUSK, DUST, arch, blob, circle, ellipse, flat, glow, group, join, page, paper, pose, radial,
                        rect, ring, spiral, still, stroke)
from sample.props.cast import MAELIS, VANDREL
from sample.props.outdoors import hills, sky, stars, tree
from sample.props.wildlife import stalks

FIREFLIES = DUST.but(rate=6, life=4, lifeVariance=1.5, positionVariance=(700, 260), speed=24, startSize=24,
                     startColor=(0.85, 1, 0.55, 1))


def pavilion():
    """Stands on the origin."""
    openings = arch(-290, 0, 580, 760) + arch(316, 0, 110, 640).mirrored()
    openings += ring(340, 720, 44, 30).mirrored()
    dome = blob("0,800! 510,800! 500,826! 380,880 260,1010 90,1080 20,1130! 0,1220!").mirrored()
    ribs = join(stroke([(x, 836), (0.66 * x, 970), (0.1 * x, 1090)], 5, 2) for x in range(-330, 331, 110))
    trim = [circle(x, 800, 20) for x in range(-480, 481, 40)]
    balusters = join(rect(316, 190, 110, 12), (ellipse(x, 95, 9, 100) for x in (344, 372, 400))).mirrored()
    steps = [rect(-480 - 40 * step, -30 - 30 * step, 960 + 80 * step, 32) for step in range(3)]
    light = radial(0, 380, 640, DUSK.light.lighter(0.6), DUSK.light, DUSK.horizon)
    brackets = spiral(486, 740, 34, 8).mirrored()
    return group(glow(0, 380, 950, DUSK.light, 0.5), flat(rect(-440, 0, 880, 800), light),
                 paper([rect(-452, 0, 904, 810) - openings, balusters, brackets], DUSK.near),
                 paper([dome, trim, circle(0, 1170, 18)], DUSK.accent.darker(0.55)),
                 flat(ribs, DUSK.accent.darker(0.2)),
                 [paper(step, DUSK.plane(1.2 + 0.3 * index), lift=4) for index, step in enumerate(steps)])


def garland():
    """Sags from the pavilion's finial, at the origin, away to the right."""
    def wire(x):
        return x, -0.62 * x + x * x / 1900

    colors = DUSK.light, DUSK.horizon, DUSK.accent.lighter(0.45)
    lanterns = [group(glow(0, -44, 130, color, 0.55), flat(ellipse(0, -44, 34, 32), color.lighter(0.25)),
                      flat(ellipse(0, -44, 17, 32) - ellipse(0, -44, 14, 32), DUSK.wall),
                      flat(rect(-12, -14, 24, 14) + rect(-10, -80, 20, 6), DUSK.ink)).at(*wire(x))
                for x, color in zip(range(240, 800, 130), colors * 2)]
    return group(flat(stroke([wire(x) for x in range(0, 801, 100)], 4), DUSK.ink), lanterns)


def dancers():
    leading = pose.STRIDE.but(lean=4, near_arm=(42, 40, 0), far_arm=(112, 34, 0))
    following = pose.STAND.but(lean=-7, nod=-8, near_arm=(-46, -14, -10), far_arm=(116, 24, 0))
    return still(VANDREL, leading).at(-215, 0) + still(MAELIS, following).at(170, 0, flip=True)


@page("chapter3", 9)
def last_dance(p):
    garlands = garland().at(768, 1590), garland().at(768, 1590, flip=True)
    background = p.backdrop(
        sky(DUSK, 400, 1700), stars(seed=9), hills(DUSK.far, 560, 140, seed=9),
        tree(DUSK.mid, 1000, DUSK.mid, seed=3).at(90, 400), tree(DUSK.mid, 1100, DUSK.mid, seed=5).at(1460, 400),
        hills(DUSK.near, 380, 50, seed=4), pavilion().at(768, 420), garlands, dancers().at(780, 420, 0.57),
        paper(stalks(-20, 1560, 220, 14, seed=9), DUSK.ink, lift=5).at(0, -10))
    background.particles("fireflies", FIREFLIES, on=(768, 420))
    p.text("There is time for one dance. Neither of them mentions the boat.",
           "Queda tiempo para un baile. Ninguno de los dos habla del barco.")
