"""Vandrel and his cigar, stepping out of a dark corner."""

from sample.kit import (NIGHT, SMOKE, WINE, Figure, circle, flat, glow, linear, page, paper, pose, rgb, skeleton,
                        stroke, wash)
from sample.props.cast import VANDREL
from sample.props.hearth import EMBER, firelight
from sample.props.indoors import drape, room

# Paler than usual: the page's light darkens him, and has to find something to bring out.
LIT = VANDREL.but(height=1750, ink=rgb("#3a2230"), cloth=rgb("#54303a"), hair_color=rgb("#2a1822"))
BROODING = pose.STAND.but(nod=14, lean=-2, near_arm=(6, 84, 6), far_arm=(12, 88, 6))
SPEAKING = pose.OFFER.but(nod=-5, lean=0, near_arm=(-16, 40, 0))
STEP = 290


@skeleton("spine_chapter1_p9_vandrel")
def vandrel(rig):
    figure = Figure(rig, LIT, BROODING, flip=True)
    # The smoke rises from 60 below this bone, and the cigar hangs from 6 below it.
    rig.bone("ref", (62 * figure.size + 92, 51 * figure.size + 46), "head")
    figure.idle("reposo_sombra").move("figure", (0, 0))
    strides = [pose.STAND.striding(phase, 0.5) for phase in (0.05, 0.25, 0.5)]
    figure.act("transicion", 2.4, BROODING, *strides, SPEAKING).move("figure", (0, 0), (-STEP, 0))
    figure.idle("reposo_luz", pose=SPEAKING).move("figure", (-STEP, 0))


def cigar():
    return (paper(stroke("4,-54 104,-40", 19, 15), rgb("#7a4a2a"), lift=0) + glow(0, -54, 60, EMBER, 0.8)
            + flat(circle(2, -54, 9), EMBER.lighter(0.4)))


@page("chapter1", 9)
def out_of_the_shadows(p):
    gloom = linear((760, 0), (1250, 0), NIGHT.ink.alpha(0), NIGHT.ink.alpha(0.55))
    background = p.backdrop(room(NIGHT, 120, lamp=(420, 800)), firelight(200, 300, 1100),
                            drape(WINE, 300, 2100).at(1500, 2080, flip=True), wash(gloom))
    figure = background.element("View_chapter1_P9_vandrel", "vandrel", on=(1130, -330), shows=vandrel.posed())
    figure.sprite("cigar", cigar(), still={"visible": False})
    figure.particles("humo", SMOKE.but(rate=7, life=4, speed=70, startSize=20, endSize=130))
    p.dialog(1, background.node("dialog", at=p.point(p.pick(400, 480), 1470), opacity=0),
             "You went out, old friend.", "Has salido, viejo amigo.", tail=(170, -170), width=p.pick(0.4, 0.46))
    p.text("Someone has been watching from the corner.\n*Tap, and he steps into the light.*",
           "Alguien lo observa todo desde el rincón.\n*Toca y saldrá a la luz.*")
