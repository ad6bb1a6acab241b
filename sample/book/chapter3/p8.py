"""The lighthouse, and a boat that waits under its beam."""

from sample.kit import DUSK, blob, flat, glow, linear, page, paper, poly, vertical
from sample.props.outdoors import cloud, sky, stars
from sample.props.seaside import boat, lighthouse, waves
from sample.props.wildlife import flock

LAMP = (1060, 1400)


def beam(spread, strength):
    light = DUSK.light.lighter(0.4)
    return flat(poly([(0, 24), (-1200, spread - 130), (-1200, -spread - 130), (0, -24)]),
                linear((0, 0), (-1300, 0), light.alpha(strength), light.alpha(0.03))).at(*LAMP)


def headland():
    rock = poly("700,200 780,470 850,520 880,680 930,730 1220,736 1300,690 1420,710 1600,620 1600,200")
    clefts = [blob("0,0! 26,-90 8,-230! 48,-110").at(x, y) for x, y in ((930, 660), (1120, 610), (1290, 650))]
    return paper(rock, vertical(730, 300, DUSK.near, DUSK.ink), lift=14) + flat(clefts, DUSK.mid.alpha(0.6))


@page("chapter3", 8)
def harbour_mouth(p):
    dusk = DUSK.sky.alpha(0.3)
    p.backdrop(sky(DUSK, 620), stars(seed=8), cloud(DUSK.far, 520, 8).at(260, 1010),
               cloud(DUSK.mid, 460, 2).at(1400, 1150), waves(DUSK.horizon.mix(DUSK.far, 0.5), 660, 60),
               waves(DUSK.far, 590, 90), beam(260, 0.3), beam(140, 0.5),
               lighthouse().tinted(dusk).at(LAMP[0], LAMP[1] - 675), glow(*LAMP, 300, DUSK.light.lighter(0.5), 0.95),
               headland(), waves(DUSK.plane(0.6), 500, 130), boat().tinted(dusk).at(480, 385, 1.1, 4),
               waves(DUSK.plane(1.2), 420, 170, left=-160), waves(DUSK.plane(1.9), 290, 230),
               waves(DUSK.plane(2.6), 150, 300, left=-220),
               flock(DUSK.ink, (780, 1060, 0.8), (690, 980, 0.55), (840, 930, 0.45)))
    p.text("The lighthouse looks left, then right. The boat is exactly where the letter said.",
           "El faro mira a un lado y a otro. El barco está justo donde decía la carta.")
