"""The king, close up, and the smiling mask that he holds before his face."""

from sample.kit import (BRASS, NIGHT, PAPER, WINE, blob, circle, flat, group, join, page, paper, radial, skeleton, star,
                        stroke, wash)
from sample.props.cast import REY
from sample.props.indoors import drape

NECK = (500, 720)
SIZE = 3.1
# These are cut to the measure of a figure's head, around the base of its neck.
MASK = (blob("4,150! 36,158 62,150! 68,122 66,106 92,76 88,68 72,64! 78,50 74,34 78,14 56,2 22,20 0,70")
        - blob("24,104! 38,118 54,106! 39,109") - blob("80,54! 56,50 34,66! 44,40 62,33 80,40!"))
STICK = stroke("44,10 60,-150", 6)
SLEEVE = blob("38,-152! 76,-140! 84,-200 70,-300! -40,-300! 4,-210")
HAND = blob("40,-156! 36,-124 48,-98 70,-100 78,-120 72,-146!")
SHADOW_FALLS = (150, -40)


def large(art):
    return art.at(scale=SIZE)


def robes():
    shoulders = blob("-30,10! -84,-40 -124,-130 -150,-260! 96,-260! 88,-130 62,-44 26,4!")
    collar = blob("-36,16! -76,-14 -104,-74! -30,-96 40,-90 80,-66! 60,-24 28,6! -4,-6")
    tails = join(blob("0,7! 4,-3 0,-9! -4,-3").at(x, y) for x, y in ((-70, -50), (-44, -22), (-38, -68), (-8, -42),
                                                                   (4, -76), (30, -34), (48, -62)))
    return group(paper(shoulders, WINE.darker(0.35), lift=0), paper(collar, PAPER.darker(0.1), lift=2),
                 flat(tails, REY.ink))


def mask():
    gilt = radial(56, 110, 110, PAPER.lighter(0.6), BRASS.lighter(0.4), BRASS)
    paint = stroke("20,124 38,136 58,128", 1, 4, 1) + star(12, 138, 6, 4, 0.4)
    return group(paper(STICK, BRASS.darker(0.2), lift=0), paper(MASK, gilt, lift=2),
                 flat(circle(36, 82, 11), NIGHT.accent.alpha(0.55)), flat(paint, WINE))


def arm():
    return group(paper(HAND, REY.shadow, lift=0), paper(SLEEVE, WINE.darker(0.15), lift=2),
                 paper(stroke("36,-156 78,-144", 15), PAPER.darker(0.1), lift=1), flat(circle(66, -118, 4), BRASS))


def shadow(shape):
    return flat(large(shape).at(*SHADOW_FALLS), NIGHT.ink).blurred(9)


@skeleton("spine_chapter1_p19_rey")
def king(rig):
    # The code moves "MASCARA" and fades the two shadows, so no animation keys them.
    rig.bone("MASCARA")
    rig.bone("hand", parent="MASCARA")
    rig.slot("sombra brazo", shadow(SLEEVE + HAND), "hand", opacity=0.4)
    rig.slot("sombra mascara", shadow(MASK + STICK), "hand", opacity=0.4)
    rig.part("head", large(REY.head() + flat(blob("36,96! 40,85 36,80 32,85"), NIGHT.horizon)))
    rig.slot("eye", {name: large(eye) for name, eye in REY.eyes().items()}, "head")
    rig.part("robes", large(robes()))
    rig.slot("beard", large(REY.whiskers()), "head")
    rig.slot("mask", large(mask() + arm()), "hand")
    rig.animation("reposo", 4.4).turn("head", 0, 1, 0).move("robes", (0, 0), (0, 5), (0, 0)).turn("hand", 0, 0.8, 0)
    rig.animation("parpadeo", 0.3).show("eye", {0: "shut", 0.2: "open"})


@page("chapter1", 19)
def masquerade(p):
    p.frame(centre=800)
    light = (800, 1050)
    rays = flat(blob("0,0! -70,1500! 70,1500!").around(22).at(*light), PAPER.alpha(0.07))
    curtain = drape(NIGHT.near, 300, 2150)
    wall = wash(radial(*light, 1300, PAPER.mix(NIGHT.horizon, 0.4), NIGHT.horizon, NIGHT.sky, NIGHT.near))
    background = p.backdrop(wall, rays, curtain.at(20, 2100), curtain.at(1530, 2100, flip=True))
    background.element("View_chapter1_P19_rey", "rey", on=NECK, shows=king.posed())
    p.dialog(1, background.node("dialog", at=p.point(1050, 1420), still={"opacity": 0}),
             "It does the smiling for me.", "Ella sonríe por mí.", tail=(-270, -190))
    p.text("The king receives his guests with a smile. It is on a stick.\n*Draw the mask to the right.*",
           "El rey recibe con una sonrisa. La lleva en un palo.\n*Aparta la máscara hacia la derecha.*")
