"""Renholt dozes under the servants' bells."""

from sample.kit import (DAY, PAPER, WINE, blob, circle, flat, group, lettering, page, paper, pose, rect, sound,
                        spiral, still, stroke, synth)
from sample.props.cast import RENHOLT
from sample.props.clockwork import NUMERALS, brass
from sample.props.indoors import candle, chair, room, table

SEAT = (560, 130)


@sound("fx_chapter2_p13_campanilla")
def summons():
    return synth.reverb(synth.mix(*((0.11 * swing, 0.87 ** swing * synth.bell("A6" if swing % 2 else "G#6", 0.9))
                                    for swing in range(10))))


def bell_board():
    def bell(number):
        body = blob("0,0! 0,-110! 60,-110! 52,-94 38,-70 30,-28 16,-6").mirrored()
        return group(paper(stroke("0,110 0,900", 3), DAY.ink, lift=3),
                     paper(spiral(0, 62, 46, 8, 2) + stroke("0,18 0,-4", 8) + circle(0, -116, 13), DAY.ink, lift=4),
                     paper(body, brass(110), lift=7), paper(rect(-36, -186, 72, 42, 8), PAPER, lift=2),
                     flat(lettering(NUMERALS[number], 32).at(0, -165), DAY.ink))

    return group(paper(rect(-490, -215, 980, 360, 20), DAY.near, lift=16),
                 flat(rect(-472, -199, 944, 328, 12), DAY.mid),
                 (bell(number).at(190 * (number - 3), 0) for number in range(1, 6)))


@page("chapter2", 13)
def waiting_room(p):
    dozing = pose.SIT.but(lean=-7, nod=30, near_arm=(6, 84, 10), near_leg=(80, -40, 0))
    p.backdrop(room(DAY, 300, (900, 850)), bell_board().at(768, 1420), table(DAY.ink, 300, 440).at(1160, 190),
               candle(DAY).at(1160, 630, 1.2), chair(DAY.ink, WINE).at(*SEAT, 1.2),
               still(RENHOLT, dozing).at(*SEAT, 1.2))
    p.text("Renholt waits to be rung for.\n*Wait with him, and listen.*",
           "Renholt espera a que lo llamen.\n*Espera con él y escucha.*")
