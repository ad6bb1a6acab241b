"""Vandrel with his ear to a door."""

from sample.kit import BRASS, NIGHT, Figure, circle, flat, glow, group, page, paper, poly, pose, rect, skeleton
from sample.props.cast import VANDREL
from sample.props.hearth import firelight
from sample.props.indoors import room

FLOOR = 300
LISTENING = pose.Pose(lean=20, nod=-8, near_arm=(62, 132, 20), far_arm=(-20, 40, 0), near_leg=(-16, -6, 22),
                      far_leg=(22, -22, 0))
INNOCENT = pose.LOOK_UP.but(nod=-10)


@skeleton("spine_chapter1_p18_vandrel")
def vandrel(rig):
    figure = Figure(rig, VANDREL.but(height=1200), LISTENING)
    figure.idle("escuchando", 4.4)
    # Being paper, he turns round by flipping over.
    turning = figure.act("transicion", 1.8, {0: LISTENING, 0.4: pose.STARTLE, 0.9: pose.STAND, 1.8: INNOCENT})
    turning.scale("figure", {0: (1, 1), 0.7: (1, 1), 1.1: (-1, 1)})
    figure.idle("reposo", pose=INNOCENT).scale("figure", (-1, 1))


def door():
    wood = NIGHT.accent.mix(NIGHT.mid, 0.35)
    panels = [rect(x, FLOOR + y, 170, height, 8) for x in (930, 1150) for y, height in ((80, 400), (620, 560))]
    keyhole = circle(900, FLOOR + 520, 9) + poly("896,820 904,820 909,790 891,790")
    return group(paper(rect(820, FLOOR, 610, 1330), NIGHT.near, lift=14),
                 flat(rect(862, FLOOR, 526, 1284), NIGHT.light),
                 paper(rect(868, FLOOR + 10, 520, 1274), wood, lift=0), paper(panels, wood.lighter(0.1), lift=4),
                 paper(circle(902, FLOOR + 575, 19), BRASS, lift=4), glow(900, 810, 90, NIGHT.light),
                 flat(keyhole, NIGHT.light.lighter(0.6)),
                 flat(poly([(862, FLOOR), (1388, FLOOR), (1500, 170), (760, 170)]), NIGHT.light.alpha(0.16)))


@page("chapter1", 18)
def eavesdropper(p):
    p.frame(800)
    background = p.backdrop(room(NIGHT, FLOOR, lamp=(480, 900)), firelight(0, 200), door())
    background.element("View_chapter1_P18_vandrel", "vandrel", on=(590, 190), shows=vandrel.posed())
    p.text("Vandrel would never listen at a door.\n*Tap, and catch him at it.*",
           "Vandrel jamás escucharía tras una puerta.\n*Toca y lo pillarás.*")
