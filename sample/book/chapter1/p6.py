"""A front door, and the bell that hangs beside it."""

from sample.kit import (BRASS, NIGHT, arch, blob, circle, flat, glow, group, page, paper, pose, radial, rect, ring,
                        skeleton, sound, spiral, still, stroke, synth, wash)
from sample.props.cast import COLBRY
from sample.props.outdoors import cobbles

BELL = (1010, 1430)
STEP = 330


@skeleton("spine_chapter1_p6_campanilla")
def bell(rig):
    body = blob("0,-40! 0,-290! 132,-290! 122,-262 88,-215 70,-110 40,-55").mirrored()
    rig.part("hook", paper(ring(0, -22, 26, 9), BRASS.darker(0.25), lift=4))
    rig.part("clapper", paper(stroke("0,0 0,-210", 10) + circle(0, -225, 27), NIGHT.ink, lift=4),
             at=(0, -85), parent="hook")
    rig.part("body", paper(body, radial(-40, -150, 220, BRASS.lighter(0.55), BRASS, BRASS.darker(0.35)), lift=14)
             + flat(rect(-100, -244, 200, 7, 3), BRASS.darker(0.4)), parent="hook")
    rig.animation("reposo", 4).turn("hook", -1.2, 1.2, -1.2)
    rig.animation("sonar", 1.8).turn("hook", 0, 24, -20, 15, -10, 6, -3).turn("clapper", 0, -22, 22, -18, 14, -8, 0)


@sound("fx_chapter1_p6_campanita")
def ringing():
    return synth.mix(*((0.15 + 0.3 * swing, 0.75 ** swing * synth.bell("E6", 1.4)) for swing in range(5)))


def wall():
    bricks = [rect(x + 70 * (row % 2), 66 * row, 128, 56, 5) for row in range(4, 32) for x in range(-140, 1600, 140)
              if (row * 7 + x // 140 * 3) % 5 < 2]
    return (wash(radial(*BELL, 1300, NIGHT.wall, NIGHT.wall.mix(NIGHT.mid, 0.7), NIGHT.near))
            + flat(bricks, NIGHT.ink.alpha(0.09)))


def door():
    panels = [rect(x, y, 150, height, 8) for x in (300, 500) for y, height in ((STEP + 70, 330), (STEP + 470, 400))]
    spokes = stroke("0,0 0,230", 7).around(10).at(475, 1290)
    fanlight = circle(475, 1290, 205) & rect(250, 1290, 450, 220)
    return group(paper(arch(195, STEP, 560, 1240), NIGHT.near, lift=14),
                 flat(fanlight, NIGHT.light), flat(spokes & fanlight, NIGHT.near),
                 paper(rect(250, STEP, 450, 930), NIGHT.accent.darker(0.35), lift=5),
                 paper(panels, NIGHT.accent.darker(0.22), lift=3), paper(circle(668, STEP + 435, 17), BRASS, lift=4),
                 paper(rect(150, STEP - 50, 650, 50), NIGHT.plane(2.3)))


@page("chapter1", 6)
def front_door(p):
    bracket = stroke([(745, 1445), (1070, 1445)], 16) + spiral(830, 1385, 55, 11) + spiral(1070, 1483, 38, 11)
    background = p.backdrop(
        wall(), glow(1010, 1280, 420, NIGHT.light, 0.45), cobbles(NIGHT, STEP - 40), paper(bracket, NIGHT.ink), door(),
        still(COLBRY, pose.LOOK_UP).at(1120, 170, 0.95, flip=True))
    background.element("View_chapter1_P6_campanilla", "campanilla", on=BELL, shows=bell.posed())
    p.text("A small bell hangs by the door. Tap it.", "Junto a la puerta cuelga una campanilla. Tócala.")
