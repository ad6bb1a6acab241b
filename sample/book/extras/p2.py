"""A poster column, which stands in while the page has no advertisement. It can have no words."""

from sample.kit import (BRASS, COVER, DAY, NIGHT, PAPER, blob, circle, flat, glow, group, linear, page, paper, pose,
                        rect, still, stroke)
from sample.props.cast import DONCELLA, REY
from sample.props.outdoors import cobbles, moon, sky, skyline, stars, street_lamp
from sample.props.seaside import boat, lighthouse, windmill


def poster(color, picture):
    small_print = [stroke([(-width, y), (width, y)], weight) for width, y, weight in ((80, 62, 13), (56, 34, 6))]
    return group(paper(rect(-122, 0, 244, 420), PAPER, lift=4), flat(rect(-108, 92, 216, 314), color),
                 picture.at(0, 100), flat(small_print, COVER.near))


def column():
    roof = blob("0,1060! 340,1060! 330,1100 250,1130! 190,1250 40,1330! 14,1400 0,1470!").mirrored()
    iron = roof + [circle(x, 1060, 30) for x in range(-300, 301, 60)] + rect(-310, 0, 620, 100, 12)
    bills = (poster(NIGHT.sky, lighthouse().at(scale=0.35)).at(-134, 575, turn=1),
             poster(COVER.horizon, still(REY, pose.WAVE).at(-15, 0, 0.25)).at(134, 580, turn=-1.5),
             poster(COVER.sky, windmill(DAY.accent).at(0, 0, 0.27)).at(-134, 125, turn=-1),
             poster(DAY.zenith, boat().at(0, 24, 0.5)).at(134, 130, turn=1))
    shade = COVER.ink.alpha(0.5), COVER.ink.alpha(0), COVER.ink.alpha(0), COVER.ink.alpha(0), COVER.ink.alpha(0.5)
    return group(paper(rect(-280, 0, 560, 1070), COVER.mid), bills,
                 flat(rect(-280, 0, 560, 1070), linear((-280, 0), (280, 0), *shade)),
                 paper(iron, DAY.accent.darker(0.55)), flat(rect(-250, 1122, 500, 8) + circle(0, 1390, 24), BRASS))


@page("extras", 2, "PLXRemoteAdPage", data="slot1")
def coming_soon(p):
    p.backdrop(sky(COVER, 500), stars(), moon(COVER, 1130, 1700, 100), skyline(COVER, 0, 760, 0.9, seed=12),
               glow(500, 560, 800, COVER.light, 0.7), cobbles(COVER, 380), street_lamp(COVER).at(1260, 330, 1.15),
               column().at(830, 300), still(DONCELLA, pose.LOOK_UP).at(370, 240, 0.85))
