"""On tiptoe through the cellar, past a sleeping sentry."""

from sample.kit import (BRASS, NIGHT, PAPER, WINE, Figure, Person, arch, blob, circle, emitter, flat, group, join,
                        lettering, page, paper, poly, pose, radial, rect, ring, still, stroke, wash)
from sample.kit.rig import Rig
from sample.props.cast import COLBRY, LANTERN, VANDREL
from sample.props.outdoors import cobbles

FLOOR = 340
OAK = NIGHT.wall.mix(WINE, 0.5).darker(0.45)
SENTRY = Person(height=960, girth=1.2, coat="jacket", hat="shako", beard="moustache", nose=1.4, cloth=NIGHT.near)
SNORES = emitter(flat(lettering("*z*", 70), PAPER), rate=0.9, life=4, angle=100, angleVariance=10, speed=60,
                 startSize=60, endSize=140, startColor=NIGHT.ink, fadeIn=0.15, rotationVariance=15)


def wall():
    bricks = join(rect(x + 60 * (row % 2), 56 * row, 112, 48, 5) for row in range(36) for x in range(-60, 1536, 120))
    return (wash(radial(760, 760, 1150, NIGHT.light.lighter(0.2), NIGHT.wall, OAK, NIGHT.near))
            + flat(bricks, WINE.alpha(0.09)))


def vault():
    stone = poly("-50,700 50,700 60,850 -60,850")
    stones = join(stone.at(turn=turn) for turn in range(-90, 91, 9)).at(768, 900)
    piers = join(rect(700, y, 150, 104, 5) for y in range(734, 0, -112)).mirrored().at(768, 0)
    return (paper(rect(-20, -20, 1576, 2500) - arch(58, -40, 1420, 1650), NIGHT.plane(2.6), lift=24)
            + paper(stones + piers, NIGHT.plane(1.9), lift=5))


def cask(radius=120):
    """Seen from its end."""
    staves = join(rect(x, -100, 3, 200) for x in range(-62, 80, 40)) & circle(0, 0, 98)
    return group(paper(circle(0, 0, 120), OAK.darker(0.35)), flat(circle(0, 0, 98), OAK.lighter(0.06)),
                 flat(staves + ring(0, 0, 112, 4), NIGHT.ink.alpha(0.4)),
                 paper(circle(0, -50, 10) + stroke("0,-50 0,-76", 9) + stroke("-13,-34 13,-34", 6), BRASS, lift=3)
                 ).at(scale=radius / 120)


def sentry():
    """Asleep on a keg, facing right, with his halberd behind him."""
    keg = blob("0,0! 76,0! 96,120 76,240! 0,240!").mirrored()
    halberd = (stroke("0,0 0,1060", 11) + poly("-14,1050 0,1170 14,1050")
               + blob("0,1020! 40,1024 76,1056! 88,990 72,924! 40,964 0,970! -56,996!"))
    asleep = pose.SIT.but(lean=8, nod=34, near_arm=(14, 50, 10), far_arm=(18, 46, 8), far_leg=(84, -56, 0))
    rig = Rig()
    Figure(rig, SENTRY, asleep).blink("doze")
    return group(paper(halberd, NIGHT.ink).at(-150, 0, turn=-3), paper(keg, OAK.darker(0.4)),
                 flat((rect(-100, 44, 200, 12) + rect(-100, 186, 200, 12)) & keg, NIGHT.ink),
                 rig.posed("doze").lifted(8))


@page("chapter1", 25)
def cellar(p):
    creeping = pose.Pose(lean=16, nod=-12, near_arm=(20, 115, -70), far_arm=(55, 55, 0), near_leg=(-12, -16, -8),
                         far_leg=(58, -78, -14))
    vandrel = still(VANDREL.but(far_hand=LANTERN), creeping)
    colbry = still(COLBRY, creeping.but(far_arm=(45, 95, -80), near_leg=(48, -70, -14), far_leg=(-12, -14, -10)))
    shadows = group(still(VANDREL, creeping, 0).at(560, FLOOR - 60, 1.05), colbry.at(230, FLOOR - 60, 1.05))
    background = p.backdrop(
        wall(), shadows.tinted(WINE.darker(0.5)).faded(0.2).blurred(6),
        (cask().at(x, FLOOR + y) for x, y in ((1200, 120), (1440, 120), (1320, 328), (1560, 328), (1440, 536))),
        vault(), cobbles(NIGHT, FLOOR), sentry().at(1190, FLOOR - 30, 0.74, flip=True),
        colbry.at(400, FLOOR - 20, 0.72), vandrel.at(640, FLOOR - 20, 0.74))
    background.particles("snores", SNORES, on=(1060, 900))
    p.text("The short way out is through the cellar. It is guarded day and night.",
           "El atajo pasa por la bodega, que está vigilada día y noche.")
