"""An owl, who did not get the part."""

from sample.kit import (BRASS, INK, NIGHT, PAPER, blob, circle, ellipse, flat, group, join, paper, poly, rgb, stroke)
from sample.props.outdoors import hills, moon, sky, stars
from sample.props.sketches import sketchbook_page

TAWNY = rgb("#a8622f")
LEAF = rgb("#3f8f6a")


def owl():
    body = blob("0,-130! 60,-120! 90,10 205,190 215,420 200,590 215,740! 110,660 0,672!").mirrored()
    wing = blob("190,450! 250,300 215,100 130,-30! 125,200")
    flecks = join(stroke("-16,10 0,-8! 16,10", 6).at(x + 30 * (row % 2), 110 + 52 * row)
                  for row in range(5) for x in range(-60, 61 - 30 * (row % 2), 60))
    toes = join(stroke([(x, 26), (x + 3, -26)], 17, 9) for x in (44, 66, 88))
    eye = [(92, PAPER), (54, NIGHT.light.mix(TAWNY, 0.25)), (30, INK)]
    return group(paper(body, TAWNY), paper(ellipse(0, 220, 135, 190), PAPER.mix(BRASS, 0.4), lift=3),
                 flat(flecks, TAWNY), paper(wing.mirrored(), TAWNY.darker(0.35), lift=6),
                 [paper(circle(88, 520, radius).mirrored(), color, lift=3) for radius, color in eye],
                 flat([circle(x, 532, 8) for x in (-98, 78)], PAPER),
                 paper(poly("-22,480 0,505 22,480 0,415") + toes.mirrored(), BRASS, lift=4))


@sketchbook_page(6, TAWNY, LEAF, NIGHT.sky, NIGHT.light)
def understudy():
    bough = stroke("200,690 520,760 900,750 1240,830", 90, 56, 14) + stroke("1000,765 1120,660 1220,630", 26, 8)
    leaf = blob("0,0! 60,32 140,0! 60,-32")
    leaves = [leaf.at(*spot, turn=turn) for *spot, turn in
              ((1130, 810, 70), (1170, 812, 25), (1120, 660, -80), (1160, 642, 10), (400, 770, 110), (350, 700, -60))]
    return (sky(NIGHT, 400, 2200), stars(count=60), moon(NIGHT, 800, 1270, 420), hills(NIGHT.far, 470, seed=2),
            hills(NIGHT.mid, 390, seed=6), paper(leaves, LEAF, lift=5), paper(bough, rgb("#43302c")),
            owl().at(740, 780))
