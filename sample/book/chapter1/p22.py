"""The king's plan, set out on a chessboard and seen from the height of a pawn."""

from sample.kit import (BRASS, DUST, NIGHT, WINE, arch, blob, circle, ellipse, flat, glow, group, join, linear,
                        page, paper, poly, radial, rect, ring, stroke, wash)
from sample.props.cast import COLBRY, VANDREL
from sample.props.tabletop import CROWN

FOOT = blob("0,0! 92,0! 94,24 76,42! 80,56 58,72! 0,72!")


def board():
    def corner(file, rank):
        near = 1 / (1 + 0.2 * rank)
        return 768 + 330 * (file - 0.5) * near, 1260 - 1130 * near

    def square(file, rank):
        return poly([corner(file, rank), corner(file + 1, rank), corner(file + 1, rank + 1), corner(file, rank + 1)])

    dark = join(square(file, rank) for file in range(-6, 7) for rank in range(-1, 6) if (file + rank) % 2)
    edge = corner(0, 6)[1]
    return group(paper(rect(-20, -20, 1576, edge + 44), WINE.darker(0.5), lift=14),
                 flat(rect(-20, -20, 1576, edge + 20), radial(768, 640, 1000, NIGHT.light, NIGHT.wall.darker(0.35))),
                 flat(dark, radial(768, 640, 1000, WINE.mix(NIGHT.wall, 0.3), WINE.darker(0.55))))


def standing(art):
    return flat(ellipse(0, -4, 112, 22), NIGHT.ink.alpha(0.4)).blurred(5) + art


def pawn(person):
    stem = blob("0,70! 54,70! 32,140 24,226! 0,226!") + ellipse(0, 232, 56, 13)
    ball = circle(0, 292, 56)
    glasses = ring(22, 0, 19, 3.5) + stroke("0,2 4,2", 3) if person.spectacles else circle(20, 0, 5)
    if person.hat == "top":
        hat = poly("-42,330 -52,440 52,440 42,330") + ellipse(0, 330, 78, 10)
    else:
        hat = arch(-50, 328, 100, 64) + ellipse(0, 330, 70, 9)
    body = (FOOT + stem).mirrored().at(scale=(person.girth ** 0.6, 1)) + ball + hat
    return standing(group(paper(body, NIGHT.ink), flat(rect(-60, 340, 120, 15) & hat, person.accent),
                          flat(ellipse(0, 234, 48, 7), person.accent), flat(glasses.mirrored().at(0, 294), BRASS)))


def king():
    stem = (blob("0,70! 56,70! 34,170 26,340! 0,340!") + ellipse(0, 344, 62, 12) + ellipse(0, 368, 46, 9)
            + blob("0,370! 30,370! 40,420 56,466! 0,472!"))
    return standing(paper((FOOT + stem).mirrored(), linear((-70, 0), (90, 0), WINE.lighter(0.12), WINE.darker(0.55)))
                    + paper(CROWN.at(0, 494, 1.45), BRASS.darker(0.1), lift=3))


def knight(color):
    head = blob("-58,70! -76,190 -56,300 -4,356! 8,396! 30,352! 72,310 124,250 112,216 70,236 30,232! 62,150 58,70!")
    mane = stroke("-58,130 -60,220 -40,292 -6,330", 2, 5, 2)
    return standing(paper(FOOT.mirrored() + head - circle(44, 304, 7) - mane, color))


def rook(color):
    half = FOOT + blob("0,70! 60,70! 46,160 44,250! 66,266! 66,340! 0,340!") - rect(16, 308, 22, 40)
    return standing(paper(half.mirrored() - arch(-9, 160, 18, 52), color))


@page("chapter1", 22)
def gambit(p):
    haze = NIGHT.wall.mix(WINE, 0.5).darker(0.15)
    onlookers = group(rook(haze).at(130, 690, 0.95), knight(haze).at(310, 660, 1.05), rook(haze).at(1420, 690, 0.95))
    background = p.backdrop(
        wash(radial(700, 900, 1400, NIGHT.light.lighter(0.4), NIGHT.wall, haze.darker(0.3), NIGHT.near)),
        glow(640, 900, 600, NIGHT.light, 0.5), board(), onlookers.blurred(3),
        king().at(1110, 500, 1.95), pawn(VANDREL).at(770, 370, 1.7), pawn(COLBRY).at(460, 330, 1.5))
    background.particles("dust", DUST, on=(700, 1150))
    p.text("The king explains his plan on the chessboard. Two of the pawns look familiar.",
           "El rey explica su plan sobre el tablero. Hay dos peones que resultan conocidos.")
