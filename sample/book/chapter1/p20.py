"""The king's papers in their wallet. The end of the map is tucked out of sight."""

from sample.kit import (BRASS, INK, NIGHT, PAPER, WINE, blob, circle, flat, glow, group, join, page, paper, poly, rect,
                        star, stroke, vertical)
from sample.props.indoors import candle, room
from sample.props.tabletop import CROWN, quill, scribble, seal

FOOT = (768, 250)
POCKET = 620  # the height of the wallet's front


def chart():
    """Around the middle of its lower edge."""
    road = [(-230, 1010), (-185, 985), (-135, 975), (-85, 972), (-35, 962), (10, 940), (40, 900), (40, 852), (10, 812),
            (-35, 788), (-80, 765), (-110, 725), (-108, 678), (-75, 640), (-35, 612), (5, 585)]
    cottage = poly("-20,0 -20,26 -27,26 0,52 27,26 20,26 20,0")
    fir = poly("-4,0 -4,10 -20,10 0,58 20,10 4,10 4,0")
    places = join((cottage.at(x, y) for x, y in ((150, 850), (205, 830), (255, 865), (130, 700), (190, 680))),
                  (fir.at(x, y) for x, y in ((-260, 800), (-215, 770), (-180, 830), (-270, 690), (-220, 660))))
    cross = stroke("-42,-42 42,42", 12, 20, 10).mirrored().at(60, 510)
    vellum = vertical(1150, 300, PAPER.lighter(0.5), PAPER.mix(BRASS, 0.2))
    return group(paper(rect(-350, 0, 700, 1150), vellum, lift=6),
                 flat(stroke("-345,900 -150,905 -20,850 90,790 230,780 345,730", 10, 26, 16), NIGHT.far.alpha(0.55)),
                 flat(places, NIGHT.mid), flat(CROWN.at(-265, 1060) + star(240, 1040, 66, 4, 0.22), BRASS),
                 flat([circle(*point, 7) for point in road] + [cross], NIGHT.accent),
                 scribble(170, 2, INK.alpha(0.7), seed=3).at(135, 520))


def papers():
    def sheet(shade):
        return (paper(rect(-340, 0, 680, 1190), PAPER.darker(shade), lift=6)
                + scribble(580, 2, INK.alpha(0.5), seed=shade).at(-290, 1140))

    return group(sheet(0.22).at(0, 34, turn=3), sheet(0.1).at(0, 26, turn=-2.5), chart())


def wallet_front():
    leather = blob(f"0,0! 0,{POCKET}! 240,{POCKET + 10} 440,{POCKET + 50}! 440,0!").mirrored()
    stitches = join(rect(412, y, 4, 18) for y in range(20, POCKET + 20, 32)).mirrored()
    return group(paper(leather, vertical(POCKET, 0, WINE, WINE.darker(0.5)), lift=12), flat(stitches, BRASS),
                 paper(rect(-440, 420, 880, 40), BRASS.darker(0.2), lift=4), seal(84).at(0, 440))


@page("chapter1", 20)
def dispatches(p):
    background = p.backdrop(
        room(NIGHT, floor=FOOT[1], lamp=(768, 1300)).tinted(NIGHT.near.alpha(0.5)),
        glow(768, 1250, 800, NIGHT.light, 0.4),
        candle(NIGHT).at(170, FOOT[1], 3), quill(INK).at(1330, FOOT[1] + 90, 1.2, turn=-7),
        paper(rect(1255, FOOT[1], 150, 120, 30) + rect(1295, FOOT[1], 70, 160, 8), NIGHT.ink),
        paper(rect(-455, 0, 910, 1010, 30).at(*FOOT), WINE.darker(0.55), lift=18))
    # The code pulls the element up from y = 0, and hit-tests its first child.
    background.element("View_chapter1_P20_paginas", "paginas").sprite("stack", papers(), on=FOOT, grain=True)
    background.sprite("wallet", wallet_front(), on=FOOT, grain=True)
    p.text("The king hands over a map, but keeps the end of the road to himself.\n*Pull the papers up.*",
           "El rey entrega un mapa, pero se guarda el final del camino.\n*Tira de los papeles hacia arriba.*",
           y="bottom")
