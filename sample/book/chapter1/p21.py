"""A portrait on the palace wall, and the lodger who lives behind it."""

from sample.kit import (BRASS, NIGHT, PAPER, WINE, arch, blob, circle, ellipse, flat, group, join, linear, page, paper,
                        polar, radial, rect, spiral, star, still, stroke)
from sample.props.cast import MAELIS
from sample.props.indoors import candle, room
from sample.props.tabletop import CROWN

MIDDLE = (768, 1090)
MANTEL = 470


def portrait():
    canvas = ellipse(0, 0, 285, 375)
    gilt = linear((-300, 400), (300, -400), BRASS.lighter(0.5), BRASS, BRASS.darker(0.35))
    beads = join(circle(x * 312, y * 402, 8) for x, y in (polar(1, degrees) for degrees in range(0, 360, 6)))
    scrolls = (spiral(-305, 395, 42, 11, 1.25) + star(-305, -395, 40, 4, 0.4)).mirrored()
    sitter = group(flat(canvas, radial(60, 100, 480, PAPER, NIGHT.horizon, NIGHT.far)),
                   still(MAELIS, lift=3).at(10, -1640, 1.98))
    return group(paper(rect(-370, -460, 740, 920, 14), gilt, lift=11),
                 flat(rect(-352, -442, 704, 884, 6), WINE.darker(0.4)), paper(scrolls, gilt, lift=3),
                 paper(ellipse(0, 0, 338, 428), gilt, lift=7), flat(beads, BRASS.darker(0.35)), sitter.clipped(canvas))


def mouse():
    body = blob("-70,0! -84,60 -44,136 6,160 46,186 118,150! 62,116 52,70 62,16 84,0!")
    limbs = stroke("-70,14 -140,20 -168,80 -136,130", 12, 3) + stroke("40,96 84,84 100,96", 18, 8)
    whiskers = stroke("104,150 140,176", 2) + stroke("104,150 146,138", 2)
    return group(paper(body + limbs + whiskers + circle(0, 188, 36) + circle(118, 150, 7), NIGHT.ink, lift=6),
                 flat(circle(0, 188, 21), NIGHT.accent), flat(circle(66, 160, 6), PAPER),
                 paper(CROWN.at(56, 202, 0.62, turn=-16), BRASS.darker(0.15), lift=2))


def hiding_place():
    opening = arch(-220, -270, 440, 560)
    inside = group(flat(opening, radial(120, -100, 520, NIGHT.light, NIGHT.accent, NIGHT.near)),
                   candle(NIGHT).at(150, -270, 0.8), mouse().at(-30, -270, 1.05))
    return group(flat(rect(-330, -420, 660, 840), PAPER.alpha(0.16)), inside.clipped(opening),
                 paper(arch(-244, -280, 488, 594) - opening + rect(-270, -300, 540, 32), NIGHT.near, lift=8))


def fireplace():
    jamb = rect(330, 0, 130, MANTEL - 40) + spiral(470, MANTEL - 110, 44, 16)
    surround = jamb.mirrored() + (rect(-340, 0, 680, MANTEL - 40) - arch(-290, -300, 580, 620))
    embers = flat(rect(-330, 0, 660, 400), radial(0, 0, 420, NIGHT.light, NIGHT.accent, NIGHT.ink))
    return group(embers, paper(surround, NIGHT.near, lift=14),
                 paper(rect(-570, MANTEL - 44, 1140, 44, 10), NIGHT.plane(2.4), lift=14),
                 candle(NIGHT).at(-490, MANTEL, 1.3), candle(NIGHT).at(490, MANTEL, 1.3))


@page("chapter1", 21, data="physics")
def gallery(p):
    background = p.backdrop(room(NIGHT, floor=40, lamp=(768, 850)), hiding_place().at(*MIDDLE), fireplace().at(768, 0))
    p.text("The king looks at this portrait every night, but never behind it.\n*Slide it along the wall.*",
           "El rey mira este retrato cada noche, pero nunca detrás.\n*Deslízalo por la pared.*",
           holder=background.node("textPH"))
    background.sprite("image", portrait(), box=(-400, -490, 800, 980), on=MIDDLE, grain=True)
