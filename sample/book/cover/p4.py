"""A carrier pigeon sets out over the roofs, on the page that asks whether the book may send news."""

from sample.kit import (BRASS, COVER, PAPER, arch, blob, circle, flat, glow, group, join, page, paper, poly, polar,
                        rect, stroke)
from sample.props.outdoors import cloud, moon, sky, skyline, stars
from sample.props.tabletop import seal


def wing(color):
    """Raised, from a shoulder on the origin."""
    feather = blob("0,0! -30,170 -24,300 0,370! 30,290 28,160")
    flight = join(feather.at(20 - 9 * index, 110 - 17 * index, 1 - 0.055 * index, 6 + 11 * index) for index in range(8))
    coverts = blob("60,-40 84,90 44,250! -40,170 -120,60 -130,-30")
    eyelets = join(blob("0,0! -6,26 0,52! 6,26").at(*polar(110, turn), turn=turn - 80) for turn in range(84, 165, 16))
    return paper(flight + coverts, color, lift=6) + flat(eyelets, COVER.light.alpha(0.8))


def pigeon():
    body = blob("290,76! 244,96 204,128 150,108 90,50 -40,20 -200,-50! -190,-96! -40,-120 110,-84 196,0 240,60!")
    tail = join(blob("0,0! -120,24 -230,16 -246,0 -230,-16 -120,-24").at(-150, -66, turn=turn)
                for turn in range(-6, 43, 12))
    return group(wing(COVER.near).at(70, 20, 0.9, -24), paper(body + tail, COVER.ink), wing(COVER.ink).at(-10, 0, 1, 8),
                 flat(circle(210, 92, 7), COVER.light), flat(stroke("128,80 156,40 196,18", 11), COVER.accent))


def letter():
    """Hanging by its ribbon from the origin."""
    return group(paper(stroke("0,0 8,-70 0,-140", 5), COVER.accent, lift=0),
                 paper(rect(-105, -270, 210, 138, 5), PAPER.lighter(0.5)),
                 flat(stroke("-100,-137 0,-212! 100,-137", 3), BRASS), seal(27).at(0, -208))


def dovecote():
    holes = [arch(x - 22, y, 44, 70) for x, y in ((-58, 420), (58, 420), (0, 530))]
    half = (rect(0, 0, 16, 400) + stroke("8,280 40,350 100,392", 12) + rect(0, 392, 150, 16) + rect(0, 400, 110, 200)
            + blob("0,590! 158,590! 70,660 8,760! 0,810!"))
    return group(paper(half.mirrored(), COVER.ink), flat(holes, COVER.light))


@page("cover", 4)
def news(p):
    swift = stroke("0,0 18,16 44,12", 6, 5, 1).mirrored()
    p.backdrop(
        sky(COVER, 420), stars(), moon(COVER, 800, 1130, 370),
        cloud(COVER.far, 520, 4).at(260, 1330), cloud(COVER.far, 460, 2).at(1290, 1440),
        flat([swift.at(560, 720, 0.9, 12), swift.at(660, 670, 0.6, -8), swift.at(1230, 760, 0.7)], COVER.near),
        skyline(COVER, 0, 480, 0.7, seed=11), glow(800, 400, 700, COVER.light, 0.5),
        skyline(COVER, 1, 360, 0.95, seed=4), skyline(COVER, 2, 190, 1.4, seed=7), dovecote().at(350, 130, 0.9),
        paper(poly("-20,-20 -20,190 560,190 760,-20"), COVER.ink),
        letter().at(1056, 1170, turn=-6), pigeon().at(790, 1060, turn=8))
    p.text("When there is news, a pigeon will bring it.\n*Allow notifications, if you would like it to call.*",
           "Si hay noticias, te las trae una paloma.\n*Permite las notificaciones y vendrá.*")
