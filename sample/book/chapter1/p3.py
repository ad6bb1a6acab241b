"""A bridge into the town, under the moon."""

from sample.kit import NIGHT, arch, flat, group, page, paper, pose, rect, still, stroke, vertical
from sample.props.cast import LANTERN, VANDREL
from sample.props.outdoors import cloud, moon, railing, sky, skyline, stars, street_lamp, tree

DECK = 560


def river():
    ripple = stroke("-150,0 150,0", 1, 6, 1)
    ripples = [ripple.at(660 + 70 * (row * 7 % 5), 40 + 22 * row, (1 - row / 21, 1)) for row in range(18)]
    return flat(rect(0, 0, 1536, 470), vertical(470, 0, NIGHT.far, NIGHT.near)) + flat(ripples, NIGHT.light.alpha(0.55))


def bridge():
    spans = [arch(x - 290, -140, 580, 590) for x in (88, 768, 1448)]
    rims = [arch(x - 322, -140, 644, 622) for x in (88, 768, 1448)]
    stone = NIGHT.plane(2.55)
    courses = [rim - span for rim, span in zip(rims, spans)] + [rect(-50, DECK - 30, 1636, 30)]
    return group(railing(NIGHT.plane(2.2), 1600, 130).at(-20, DECK),
                 paper(rect(-50, 0, 1636, DECK) - spans, stone, lift=16), paper(courses, stone.lighter(0.05), lift=4))


@page("chapter1", 3)
def crossing(p):
    p.backdrop(
        sky(NIGHT), stars(), moon(NIGHT, 800, 1190, 250),
        cloud(NIGHT.far, 560, 3).at(430, 1330), cloud(NIGHT.far, 460, 1).at(1190, 1470),
        skyline(NIGHT, 0, 800, 0.7, seed=8), skyline(NIGHT, 0.6, 700, 0.8, lit=0.15, seed=2), river(),
        tree(NIGHT.near, 1100, seed=4).at(60, DECK), bridge(), street_lamp(NIGHT).at(1180, DECK, 0.85),
        still(VANDREL.but(far_hand=LANTERN), pose.OFFER.striding(0.25, swing=0.3)).at(720, DECK, 0.62))
    p.text("Late one night a traveller crosses the bridge, carrying his own small light.",
           "Ya de noche, un viajero cruza el puente con su pequeña luz en la mano.")
