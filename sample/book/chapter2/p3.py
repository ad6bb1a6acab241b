"""A painting under years of dust."""

from random import Random

from sample.kit import (BRASS, DAY, DUSK, PAPER, Box, block, circle, flat, glow, group, page, paper, radial, rect, ring,
                        spiral, star, stroke)
from sample.kit.scene import TALLEST_PHONE
from sample.props.indoors import candle, room
from sample.props.landmarks import cat
from sample.props.outdoors import cloud, hills, moon, sky, skyline, tree

CANVAS = Box(264, 690, 1010, 806)  # where the code lets the scratching be heard


def painting():
    return group(sky(DAY, 950, 1500), moon(DAY, 900, 1160, 110), cloud(PAPER.lighter(0.5), 300).at(1080, 1340),
                 hills(DAY.far, 1000, 90), skyline(DAY, 1, 900, 0.55, seed=3),
                 hills(DAY.accent.darker(), 760, 70, seed=4),
                 tree(DAY.ink, 600, DAY.accent, seed=2).at(450, 730)).clipped(block(*CANVAS))


def gilt_frame():
    curls = (spiral(52, 36, 38, 14).mirrored() + circle(0, 44, 24)).at(CANVAS.centre[0], CANVAS.top + 50)
    return group(paper(rect(*CANVAS.grown(58)) - block(*CANVAS) + curls, BRASS.darker(0.15), lift=14),
                 paper(rect(*CANVAS.grown(40)) - rect(*CANVAS.grown(20)), BRASS.lighter(0.25), lift=3),
                 paper([star(x, y, 48, 8, 0.7) for x, y in CANVAS.grown(32).corners], BRASS, lift=5))


def dust():
    chance = Random(3)

    def anywhere():
        return chance.uniform(CANVAS.x, CANVAS.right), chance.uniform(CANVAS.y, CANVAS.top)

    grey = DUSK.mid.mix(DAY.far, 0.4).darker(0.3)
    web = stroke("0,0 0,300", 2).around(20) + [ring(0, 0, radius, 2) for radius in range(60, 280, 48)]
    return group(flat(block(*CANVAS), radial(*CANVAS.centre, 700, grey.lighter(0.12), grey.darker(0.2))),
                 painting().faded(0.07), [glow(*anywhere(), 170, PAPER, 0.1) for _ in range(16)],
                 flat([circle(*anywhere(), chance.uniform(1, 3.5)) for _ in range(400)], PAPER.alpha(0.25)),
                 flat(web.at(CANVAS.right, CANVAS.top), PAPER.alpha(0.5))).clipped(block(*CANVAS))


def sideboard():
    legs = stroke("400,260 425,150 395,40 415,-40", 54, 20).mirrored()
    drawers = [rect(x, 280, 250, 80, 6) for x in (-400, -125, 150)]
    return group(paper(rect(-480, 385, 960, 28, 10) + rect(-440, 250, 880, 140) + legs, DAY.ink),
                 flat(drawers, DAY.plane(2.5)), flat([circle(x, 320, 10) for x in (-275, 0, 275)], BRASS),
                 candle(DAY).at(-350, 413), cat(DAY).at(260, 413, 1.25)).at(768, 0)


@page("chapter2", 3)
def dusty_painting(p):
    p.frame(769, zoom=0.91, bottom=-492)
    # The scratch-off lies on the page's origin, from which it throws its crumbs.
    scratch = p.node("background").element("PLXScratch", "scratch", data=p.pick(1.3, 0.7))
    scratch.picture("clean", p.staged(room(DAY, 110, CANVAS.centre, top=2400), painting(), gilt_frame(), sideboard()),
                    box=(0, 0, p.width, p.pick(p.height, TALLEST_PHONE)))
    scratch.sprite("dust", p.staged(dust()))
    scratch.node("particleRect", at=p.point(*CANVAS[:2]), size=(CANVAS.width * p.unit, CANVAS.height * p.unit))
    p.text("Nobody has dusted this painting in years.\n*Rub it with your finger.*",
           "Hace años que nadie desempolva este cuadro.\n*Frótalo con el dedo.*", y=p.pick("top", "bottom"))
