"""The tall clock in the hall, a few minutes short of three."""

from sample.kit import (BRASS, DAY, WINE, arch, blob, circle, flat, glow, group, page, paper, pose, rect, ring, sound,
                        star, still, stroke, synth, vertical)
from sample.props.cast import VANDREL
from sample.props.clockwork import brass, dial, hand
from sample.props.indoors import candle, room, table

DIAL, PIVOT = (768, 1270), (768, 1030)
SWING = 1.1


@sound("fx_chapter2_p2_pendulo", loop=True, volume=0.25)
def ticking():
    return synth.looped(synth.mix((0.02, synth.knock(900, 0.07)), (0.02 + SWING, synth.knock(700, 0.09))), 2 * SWING)


@sound("fx_chapter2_p2_campanadas")
def three_strokes():
    return synth.reverb(synth.mix(*((0.3 + 1.09 * stroke, synth.bell("A3", 3)) for stroke in range(3))))


def long_case():
    wood = DAY.plane(2.45)
    crest = blob("0,1500! 0,1545! 50,1545 70,1590! 150,1560 255,1520! 255,1490!").mirrored()
    body = (rect(-225, 1040, 450, 460) + rect(-250, 1020, 500, 34, 10) + rect(-175, 400, 350, 640)
            + rect(-225, 200, 450, 200) + rect(-245, 380, 490, 30, 10) + rect(-255, 170, 510, 44, 8))
    finials = circle(0, 1580, 24) + circle(235, 1548, 17).mirrored()
    weights = [stroke([(x, 990), (x, y)], 3) + rect(x - 17, y - 110, 34, 110, 9) for x, y in ((-85, 900), (85, 820))]
    return group(paper(body + crest, wood, lift=18), paper(finials, BRASS, lift=4),
                 flat(arch(-140, 440, 280, 560), vertical(440, 1000, WINE.darker(0.25), DAY.ink)),
                 paper(weights, BRASS.darker(0.45), lift=3),
                 flat(arch(-146, 434, 292, 572) - arch(-140, 440, 280, 560), BRASS.darker(0.2)),
                 flat(star(0, 295, 60, 8, 0.45), BRASS.darker(0.3)), dial(195).at(0, DIAL[1])).at(DIAL[0], 0)


@page("chapter2", 2)
def hall_clock(p):
    background = p.backdrop(room(DAY, 300, DIAL), glow(*DIAL, 700, DAY.light, 0.5), long_case(),
                            table(DAY.ink, 250).at(1190, 170), candle(DAY).at(1190, 550),
                            still(VANDREL, pose.LOOK_UP).at(350, 110, 0.95))
    bob = paper(stroke("0,-50 0,-470", 9) + circle(0, 0, 62).at(0, -480), brass(62).lighter(0.1), lift=4)
    background.sprite("pendulo", bob, flat(ring(0, -480, 44, 4) + star(0, -480, 30, 8), BRASS.lighter(0.5)), on=PIVOT)
    background.sprite("horatera", hand(105, 13), on=DIAL, rotation=85)
    background.sprite("minutero", hand(165, 10), on=DIAL, rotation=-60)
    p.text("The hall clock is in no hurry to reach three.\n*Tap, and make it strike.*",
           "El reloj del recibidor no tiene prisa por dar las tres.\n*Toca y haz que suenen.*")
