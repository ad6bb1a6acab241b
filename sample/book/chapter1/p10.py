"""Colbry at his ledger, and the sums that go round in his head."""

from random import Random

from sample.kit import (BRASS, NIGHT, PAPER, WINE, blob, ellipse, flat, glow, group, lettering, page, paper, polar,
                        pose, rect, still)
from sample.props.cast import COLBRY
from sample.props.indoors import candle, room

DESK = 560
HEAD = (700, 1130)


def desk():
    leaf = blob("0,0! 0,26! 70,58 190,50 250,34! 262,0!")
    quill = blob("0,0! 8,110 50,220 110,270! 84,170 30,80")
    coins = [rect(x + 3 * (row % 2), DESK + 15 * row, 60, 12, 5)
             for x, rows in ((270, 6), (342, 3)) for row in range(rows)]
    return group(paper(leaf.mirrored().at(860, DESK + 14), PAPER, lift=6),
                 paper(rect(586, DESK, 548, 16, 6), WINE, lift=4),
                 paper(coins, BRASS, lift=3), paper(quill.at(1150, DESK + 40), PAPER.darker(0.1), lift=6),
                 paper(rect(1118, DESK, 66, 60, 16), NIGHT.ink, lift=5), candle(NIGHT).at(1260, DESK, 2.2),
                 paper(rect(-50, -50, 1640, DESK + 10), NIGHT.near.darker(0.3)),
                 paper(rect(-50, DESK - 50, 1640, 50), NIGHT.near, lift=14),
                 [paper(rect(x, 230, 420, 200, 10), NIGHT.near, lift=5) + flat(ellipse(x + 210, 330, 26, 14), BRASS)
                  for x in (98, 558, 1018)])


def sums(seed, color):
    """A halo of figures that stays on the screen, and under the text, when the page has zoomed in."""
    chance = Random(seed)
    figures = ["7", "12", "3½", "+ 9", "48", "× 2", "0", "365", "− 5", "19", "÷ 4", "= ?", "81", "6"]
    chance.shuffle(figures)
    halo = [polar(330, turn) for turn in (-15, 10, 35, 60, 165, 190)]
    halo += [polar(490, turn) for turn in range(-10, 200, 19)]
    places = halo[seed % 2::2]  # the two layers take alternate places, so both can be read as they cross-fade
    return group(flat(lettering(figure, chance.uniform(80, 130)), color)
                 .at(HEAD[0] + 50 + x, HEAD[1] - 40 + 0.8 * y, turn=chance.uniform(-20, 20))
                 for figure, (x, y) in zip(figures, places))


@page("chapter1", 10)
def ledger(p):
    background = p.backdrop(room(NIGHT, 200, (900, 1050)), glow(860, 1080, 800, NIGHT.light, 0.6),
                            still(COLBRY, pose.THINK).at(620, -480, 2), desk())
    for name, seed, color, opacity in (("numbers", 1, NIGHT.near, 1), ("numbers2", 2, WINE, 0)):
        layer = background.node(name, still={"visible": False})
        layer.sprite(name, p.staged(sums(seed, color)), opacity=opacity)
    background.element("zoom_effect", "zoom", on=(1150, 400))
    p.text("Colbry adds up the fares, and again." + p.pick("\n*Hold a finger down to see him think.*", ""),
           "Colbry suma los pasajes una vez más." + p.pick("\n*Mantén el dedo y lo verás pensar.*", ""))
