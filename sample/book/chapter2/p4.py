"""The sign of an inn, from close under it."""

from sample.kit import (BRASS, DAY, PAPER, WINE, blob, circle, flat, group, page, paper, poly, rect, ring, spiral,
                        stroke, vertical)
from sample.props.outdoors import cloud, sky, skyline
from sample.props.wildlife import SWALLOW, frond


def snail():
    body = blob("-230,-130! -120,-96 60,-90 130,-40 150,40 190,62 220,26 206,-70 140,-130!")
    horns = stroke("170,40 158,100 136,136", 12, 6) + stroke("196,44 212,100 240,126", 12, 6)
    return group(paper(body + horns + circle(134, 140, 13) + circle(243, 129, 13), PAPER, lift=6),
                 flat(circle(194, 18, 7) + stroke("186,-16 200,-22 214,-14", 4), DAY.ink),
                 paper(circle(-30, 26, 138), vertical(160, -110, BRASS.lighter(0.35), BRASS.darker(0.1)), lift=8),
                 flat(spiral(-30, 20, 112, 13, 2.4), WINE))


def sign():
    links = [ring(x, y, 22, 7) for x in (-170, 170) for y in range(300, 440, 32)]
    return group(paper(links, DAY.ink, lift=4), paper(circle(0, 0, 350) + circle(0, 348, 22).around(32), DAY.ink),
                 paper(circle(0, 0, 332), BRASS, lift=0), paper(circle(0, 0, 316), DAY.accent, lift=0),
                 flat(circle(0, 294, 5).around(40), BRASS), snail().at(-4, 4))


def bracket():
    """Reaches to the right from the wall at the origin."""
    curls = [spiral(x, radius + 8, radius, 12, 1.8).at(flip=True).at(2 * x) for x, radius in
             ((130, 96), (310, 70), (446, 50), (546, 34))]
    return paper([rect(0, -10, 960, 20), poly("950,0 980,26 1050,0 980,-26"), rect(-6, -330, 26, 560), curls,
                  stroke("10,-310 60,-130 250,-8", 16, 10), spiral(74, -62, 42, 9)], DAY.ink)


def inn_corner():
    timbers = [rect(226, -50, 50, 2200), (rect(-50, y, 340, 44) for y in (520, 1130, 1760)),
               stroke("0,560 240,1130", 38), stroke("240,1170 0,1760", 38)]
    ivy = [frond(length, sway).at(x, 2070) for x, length, sway in
           ((30, 900, 20), (100, 1250, -30), (170, 700, 10), (236, 420, 20), (310, 300, -10))]
    return group(paper(rect(-50, -50, 310, 2200), vertical(2000, 0, DAY.wall, DAY.mid), lift=18),
                 paper(timbers, DAY.plane(2.4)), paper(ivy, DAY.accent.darker(0.25), lift=5))


@page("chapter2", 4)
def inn_sign(p):
    swallows = [SWALLOW.at(1200, 1800, 1.1, 50), SWALLOW.at(980, 1900, 0.7, 70), SWALLOW.at(1290, 800, 0.6, 20)]
    p.backdrop(sky(DAY, 300, 1900), cloud(DAY.light, 560, 4).at(1260, 1230), cloud(DAY.light, 420, 2).at(620, 1860),
               skyline(DAY, 0, 560, 0.9, lit=0, seed=14), skyline(DAY, 0.9, 380, 1.3, lit=0.1, seed=5),
               skyline(DAY, 2, 130, 1.9, lit=0, seed=3), paper(swallows, DAY.plane(2.6), lift=4),
               sign().at(830, 1130), inn_corner(), bracket().at(270, 1570))
    p.text("The Golden Snail promises good beds and makes no promise about the service.",
           "El Caracol de Oro promete buenas camas. Del servicio no promete nada.", y="bottom")
