"""A wall clock from close by. It keeps the reader's time."""

from sample.kit import BRASS, DAY, WINE, blob, circle, flat, group, page, paper, ring, spiral, star, stroke
from sample.props.clockwork import dial, hand
from sample.props.indoors import room

CENTRE = (768, 1040)


def case():
    drop = blob("0,-400! 260,-400! 230,-600 110,-700 40,-740 0,-810!").mirrored()
    curls = (spiral(300, -520, 80, 26) + spiral(90, 545, 52, 20)).mirrored()
    return group(paper(star(0, 0, 520, 12, 0.95) + drop + curls + circle(0, 545, 36), DAY.plane(2.45), lift=24),
                 flat(circle(0, 474, 7).around(48), BRASS.darker(0.2)),
                 flat(ring(0, -610, 66, 7) + star(0, -610, 48, 8), BRASS), dial(425))


@page("chapter2", 12)
def wall_clock(p):
    wall = room(DAY, -260, (480, 650), right=1000, top=1700).at(scale=1.6)
    clock = p.backdrop(wall, case().at(*CENTRE)).element("View_chapter2_P12_clock", "clock", on=CENTRE)
    face = clock.node("clockFace")
    face.sprite("hourHand", hand(230, 26), still={"rotation": 305})
    face.sprite("minuteHand", hand(355, 19), still={"rotation": 60})
    face.sprite("seconds", paper(stroke("0,-100 0,370", 8, 3) + circle(0, -90, 16) + circle(0, 0, 13), WINE, lift=2),
                still={"rotation": 200})
    p.text("This clock keeps no story time. It keeps yours.", "Este reloj no da la hora del cuento, sino la tuya.")
