"""The empty ballroom, arch within arch, and a bow to nobody."""

from dataclasses import replace

from sample.kit import (BRASS, DUST, NIGHT, PAPER, arch, blob, circle, flat, glow, group, join, page, paper, polar,
                        poly, pose, rect, star, still, stroke, vertical, wash)
from sample.props.cast import COLBRY, LANTERN, VANDREL
from sample.props.indoors import window
from sample.props.outdoors import sky, stars

EYE = 720


def bay(scale, depth):
    """A wall with one great arch in it, and the floor before it; `scale` is 1 for the nearest."""
    color, sill = NIGHT.plane(depth), -560
    opening = arch(-600, sill - 10, 1200, 1700)
    rosettes = join(star(*polar(650, turn), 20, 4, 0.4) for turn in range(0, 181, 10)).at(0, 530)
    pier = rect(584, 470, 140, 34) + rect(584, sill, 140, 70)
    flutes = join(rect(x, sill + 100, 8, 900, 4) for x in (622, 648, 674))
    return group(paper(rect(-2000, sill, 4000, 4000) - opening, color, lift=22),
                 paper(arch(-700, sill, 1400, 1790) - opening + pier.mirrored(), color.lighter(0.05), lift=6),
                 flat(rosettes, BRASS.alpha(0.55)), flat(flutes.mirrored(), color.darker(0.25))).at(768, EYE, scale)


def floor():
    boards = join(stroke([(768 + 40 * index, 520), (768 + 150 * index, -20)], 1, 4) for index in range(-12, 13))
    return group(flat(rect(-20, -20, 1576, 520), vertical(500, 0, NIGHT.horizon, NIGHT.far, NIGHT.near)),
                 flat(boards & rect(0, 0, 1536, 500), NIGHT.near.alpha(0.25)),
                 flat(poly("590,500 946,500 1130,0 406,0"), vertical(500, 0, PAPER.alpha(0.55), PAPER.alpha(0))))


def chandelier():
    """Its lowest bowl is at the origin."""
    arms = [(250, 60), (160, 40), (80, 70), (130, 210), (50, 225)]
    branches = join(stroke([(0, y - 10), (0.45 * x, y - 62), (0.9 * x, y - 48), (x, y)], 9, 6) + rect(x - 20, y, 40, 7)
                    for x, y in arms)
    stem = blob("0,-50! 34,0 10,60 24,130 8,200 18,290 4,340! 4,900! 0,900!")
    drop = poly("0,0 8,-24 0,-38 -8,-24")
    drops = join(drop.at(x * along, y - fall) for x, y in arms for along, fall in ((1.05, 20), (0.65, 72)))
    beads = join(circle(250 * (step / 14) ** 2.2, 350 - 20 * step, 4) for step in range(2, 14))
    return group(paper((branches + stem).mirrored(), NIGHT.ink, lift=5),
                 flat(join(rect(x - 5, y + 7, 10, 44) for x, y in arms).mirrored(), PAPER.darker(0.15)),
                 flat((drops + beads).mirrored() + drop.at(0, -52, 1.5), PAPER.alpha(0.9)))


@page("chapter1", 23)
def ballroom(p):
    moonlight = group(sky(NIGHT, 900, 1900), glow(768, 750, 520, NIGHT.light.lighter(0.8), 1),
                      stars((560, 950, 420, 200), 14))
    pair = group(still(COLBRY, pose.BOW).at(800, 0, 0.62),
                 still(VANDREL.but(far_hand=LANTERN), pose.OFFER).at(480, 0, 0.62))
    background = p.backdrop(
        wash(NIGHT.far.mix(NIGHT.horizon, 0.55)), window(replace(NIGHT, ink=NIGHT.far), 600, 530, 336, 620, moonlight),
        floor(), bay(0.46, 0), bay(0.6, 0.7), bay(0.77, 1.5), bay(0.98, 2.4), chandelier().at(768, 1230, 0.95),
        pair.at(0, 310, (1, -0.5)).faded(0.22).blurred(3), pair.at(0, 310))
    background.particles("dust", DUST, on=(768, 950))
    p.text("Nobody has danced here for years. Colbry bows, just in case.",
           "Hace años que nadie baila aquí. Colbry hace una reverencia, por si acaso.")
