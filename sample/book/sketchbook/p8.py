"""A windmill among poppies."""

from random import Random

from sample.kit import BRASS, DAY, INK, NIGHT, PAPER, circle, flat, group, paper, rgb, stroke
from sample.props.outdoors import cloud, hills, moon, sky, tree
from sample.props.seaside import windmill
from sample.props.sketches import sketchbook_page

GRASS = rgb("#6f9a4c")


def poppy(height, sway):
    petals = circle(0, 19, 22).around(5).at(sway, height)
    return group(paper(stroke([(0, 0), (0.2 * sway, height / 2), (sway, height)], 6), GRASS.darker(0.5), lift=2),
                 paper(petals, NIGHT.accent, lift=4), flat(circle(sway, height, 10), INK))


@sketchbook_page(8, NIGHT.accent, GRASS, BRASS, DAY.zenith)
def mill():
    chance = Random(8)
    poppies = [poppy(chance.uniform(70, 250), chance.uniform(-30, 30)).at(x, 360) for x in range(290, 1290, 85)]
    return (sky(DAY, 500, 1500), moon(DAY, 430, 1130, 100), cloud(PAPER, 440, 7).at(600, 1620),
            hills(GRASS.mix(DAY.zenith, 0.6), 860, seed=1), tree(DAY.near, 400, GRASS.darker(0.2)).at(400, 760),
            hills(BRASS, 720, seed=4), windmill(NIGHT.accent).at(850, 690, 1.05), hills(GRASS, 620, seed=9), poppies)
