"""A safe with nothing in it but a letter."""

from sample.kit import DUSK, INK, PAPER, group, page, paper, poly, rect, skeleton, sound, synth
from sample.props.indoors import room
from sample.props.safe import hang_door, safe
from sample.props.tabletop import scribble, seal

SAFE = (830, 860)


@skeleton("spine_chapter3_p6_puerta", detail=1.3)
def door(rig):
    hang_door(rig, DUSK)


@skeleton("spine_chapter3_p6_carta", detail=1.3)
def letter(rig):
    flap = poly("-200,0 200,0 0,-150")
    rig.part("envelope", paper(rect(-200, -130, 400, 260), PAPER.darker(0.3)))
    rig.part("open flap", paper(flap, PAPER.darker(0.2), lift=0), at=(0, 130), parent="envelope", hidden=True)
    rig.part("sheet", group(paper(rect(-175, -115, 350, 230), PAPER.lighter(0.4), lift=3),
                            scribble(290, 4, INK).at(-145, 75)), parent="envelope")
    rig.slot("pocket", paper(poly("-200,130 0,-10 200,130 200,-130 -200,-130"), PAPER, lift=3), "envelope")
    rig.part("flap", paper(flap, PAPER.darker(0.06), lift=3) + seal(40).at(0, -125), at=(0, 130), parent="envelope")

    rig.animation("cerrado", 1).move("envelope", (0, 0), (0, 0))
    (rig.animation("abrir", 0.8).scale("flap", {0: 1, 0.4: (1, 0.01)}).show("flap", {0: "flap", 0.4: None})
     .show("open flap", {0.4: "open flap"}).scale("open flap", {0.4: (1, -0.01), 0.8: (1, -1)}))
    rig.animation("abierta", 0.8).move("sheet", (0, 0), (0, 170))
    rig.animation("reposo", 3).move("sheet", (0, 170), (0, 180), (0, 170))
    away = (300, -1400)
    rig.animation("tap", 1.2).move("envelope", (0, 0), (0, 70), away).turn("envelope", 0, 4, -25)
    rig.animation("out", 1).move("envelope", away, away)


@sound("fx_chapter3_p6_sobre", volume=0.35)
def tearing():
    return synth.swell(synth.noise(0.9, 1500, 7000) + synth.crackle(0.9, 60), 0, 1, 0.3, 0.8, 0)


@sound("fx_chapter3_p6_cajafuerte")
def unlocking():
    return synth.mix(synth.steps(5, 0.15, 900), (0.8, synth.knock(120, 0.3)), (0.9, 0.5 * synth.creak(1, 80, 50)))


@page("chapter3", 6)
def strongroom(p):
    background = p.backdrop(room(DUSK, lamp=(768, 1300)), safe(DUSK).at(*SAFE, 1.25))
    background.element("View_chapter3_P6_carta", "carta", on=(SAFE[0], SAFE[1] - 100), scale=1.25)
    background.element("View_chapter3_P6_puerta", "puerta", on=SAFE, scale=1.25, shows=door.posed())
    p.text("So much iron, for one letter.\n*Tap to open the safe, and again to take it.*",
           "Tanto hierro para una sola carta.\n*Toca para abrir la caja, y otra vez para cogerla.*")
