"""The king's door, and the king behind it."""

from dataclasses import replace

from sample.kit import (BRASS, NIGHT, WINE, Figure, arch, circle, flat, glow, group, page, paper, poly, pose, radial,
                        rect, ring, skeleton, sound, spiral, star, still, stroke, synth, vertical)
from sample.props.cast import REY, VANDREL
from sample.props.indoors import candle, room
from sample.props.tabletop import CROWN

SILL = (900, 380)
HALF, HEIGHT = 300, 1130
DOORWAY = arch(-HALF, 0, 2 * HALF, HEIGHT)
AJAR = (0.16, 1)


def leaf():
    """The left one, around its hinge."""
    wood = DOORWAY & rect(-HALF - 5, -5, HALF + 6, HEIGHT + 10)
    panels = (rect(-255, 60, 210, 300, 8) + rect(-255, 420, 210, 130, 8)
              + (arch(-255, 610, 510, 475) & rect(-260, 600, 215, 500)))
    gilding = star(-150, 210, 56, 4, 0.35) + CROWN.at(-150, 780, 1.3) + ring(-52, 470, 38, 9) + circle(-52, 505, 15)
    return group(flat(wood, vertical(HEIGHT, 0, WINE, WINE.darker(0.45))), paper(panels, WINE.darker(0.3), lift=4),
                 paper(gilding, BRASS, lift=3), flat(rect(-4, 0, 5, HEIGHT), NIGHT.ink)).at(HALF, 0)


@skeleton("spine_chapter1_p15_puerta")
def door(rig):
    rig.part("left", leaf(), at=(-HALF, 0))
    rig.part("right", leaf().at(flip=True), at=(HALF, 0))
    for side in ("left", "right"):
        rig.animation("cerrada").scale(side, 1)
        rig.animation("abrir", 2.4).scale(side, 1, AJAR)
        rig.animation("abierta").scale(side, AJAR)


@skeleton("spine_chapter1_p15_rey")
def king(rig):
    greeting = pose.OFFER.but(far_arm=(14, 74, 8))
    Figure(rig, REY.but(height=900), greeting, at=(20, 4), flip=True).idle("animation")


@sound("fx_chapter1_p15_pasos", volume=0.35)
def footsteps():
    return synth.reverb(synth.swell(synth.steps(5, 0.45, 150, seed=15), 0.4, 1, 1), 1.6, 0.5)


@sound("fx_chapter1_p15_golpes", volume=0.6)
def knocks():
    return synth.reverb(synth.mix(*((0.36 * blow, synth.knock(105, 0.3, seed=blow)) for blow in range(3))))


@sound("fx_chapter1_p15_puerta", volume=0.4)
def bolt_and_hinges():
    return synth.reverb(synth.mix(synth.steps(2, 0.16, 620), (0.7, 0.7 * synth.creak(2.3, 28, 70, 46, 90, seed=15))))


def portal():
    surround = arch(-HALF - 64, 0, 2 * HALF + 128, HEIGHT + 64) - DOORWAY
    crest = spiral(70, HEIGHT + 95, 36, 11).mirrored() + star(0, HEIGHT + 110, 44, 4, 0.4)
    return group(flat(DOORWAY, radial(0, 620, 760, NIGHT.light.lighter(0.7), NIGHT.light, NIGHT.wall)),
                 paper(surround, NIGHT.ink, lift=14), paper(crest, BRASS, lift=4),
                 paper(poly([(-HALF, 0), (HALF, 0), (HALF + 130, -420), (-HALF - 330, -420)]),
                       vertical(0, -420, WINE.darker(0.2), WINE.darker(0.65)), lift=3))


def sconce():
    return candle(NIGHT) + paper(stroke("0,4 0,-70", 12) + spiral(0, -90, 28, 9), NIGHT.ink, lift=4)


@page("chapter1", 15)
def royal_door(p):
    p.frame(centre=730)
    corridor = replace(NIGHT, wall=NIGHT.horizon)
    knocking = pose.STAND.but(lean=4, far_arm=(52, 88, 10))
    background = p.backdrop(
        room(corridor, SILL[1], lamp=(380, 1150)), portal().at(*SILL), sconce().at(110, 1250), sconce().at(1440, 1250),
        glow(380, 1050, 420, NIGHT.light, 0.25), still(VANDREL, knocking).at(340, 270, 0.92))
    background.element("View_chapter1_P15_puerta", "puerta", on=SILL, shows=door.posed())
    p.dialog(1, background.node("dialog", at=p.point(900, 1390), still={"opacity": 0}),
             "Who knocks at this hour?", "¿Quién llama a estas horas?", tail=(10, -130))
    p.text("The last door in the corridor is the king's.\n*Knock, and give him a moment.*",
           "La última puerta del pasillo es la del rey.\n*Llama, y dale un momento.*")
