"""A shuttered window, the maid behind it and a rocket on the sill."""

from math import floor

from sample.kit import (BRASS, DAY, PAPER, SMOKE, SPARKS, WINE, Figure, circle, flat, glow, group, page, paper, poly,
                        pose, radial, recipe, rect, skeleton, sound, star, stroke, synth, vertical)
from sample.props.cast import DONCELLA
from sample.props.fog import stage_picture
from sample.props.outdoors import cloud, skyline, sky

LEFT, RIGHT, SILL, LINTEL = 350, 830, 760, 1400
CORNER, EAVES = 950, 1500
ROCKET, CLOUD = (985, 930), (1090, 1830)
PLASTER = DAY.mid.mix(DAY.far, 0.45)


def shutter(rig, side):
    """Hinged at the origin; `side` is 1 for the one that closes towards the right."""
    width, height = (RIGHT - LEFT) / 2, LINTEL - SILL
    slats = [rect(34, y, width - 68, 13, 4) for y in range(40, height - 40, 34) if abs(y - height / 2) > 30]
    leaf = (paper(rect(0, 0, width, height), DAY.accent, lift=5) + flat(slats, DAY.accent.darker(0.45))
            + flat(circle(width - 22, height / 2, 10) + [rect(0, y, 60, 10) for y in (18, height - 26)], BRASS))
    rig.bone("hinge", scale=(side, 1))
    rig.part("leaf", leaf, parent="hinge")
    rig.animation("ventana", 2).scale("leaf", {0: 1, 0.2: 1, 1.4: (-0.5, 1), 1.7: (-0.36, 1), 2: (-0.42, 1)})
    rig.animation("respira", 3 + 0.4 * side).scale("hinge", 1, (0.975, 1), 1)


@skeleton("spine_chapter2_p23_ventanaizquierda")
def left_shutter(rig):
    shutter(rig, 1)


@skeleton("spine_chapter2_p23_ventanaderecha")
def right_shutter(rig):
    shutter(rig, -1)


@skeleton("spine_chapter2_p23_doncella")
def maid(rig):
    taper = paper(stroke("0,0 70,-14", 6), PAPER, lift=0) + glow(78, -14, 50, DAY.light, 1) + flat(
        star(78, -14, 15, 6), BRASS.lighter(0.4))
    ready = pose.Pose(near_arm=(-4, 40, 4), far_arm=(-10, 110, 10))
    reach = pose.Pose(lean=9, nod=4, near_arm=(-30, 50, 0), far_arm=(52, 34, 0))
    watch = pose.Pose(lean=6, nod=-26, near_arm=(28, 138, 10), far_arm=(20, 90, 10))
    figure = Figure(rig, DONCELLA.but(height=1080, far_hand=taper), ready)
    # She may cross the right shutter only from 4 s on, when the code brings her in front of it.
    figure.act("ventana", 5.6, {0: ready, 1.4: ready, 2.1: ready.but(nod=-18), 2.9: ready.but(nod=16, lean=5),
                                3.8: ready, 4.6: reach, 5: reach, 5.6: watch})


@sound("fx_chapter2_p23_ventana")
def opening():
    return synth.mix(synth.knock(420, 0.08), (0.2, synth.creak(1.1, 30, 70, 45)), (1.4, 0.7 * synth.knock(210)))


@sound("fx_chapter2_p23_cohete")
def rocket_flight():
    rush = 0.5 * synth.swell(synth.noise(1.6, 900, 5000), 0, 1, 0.5, 0)
    return synth.mix(rush, 0.35 * synth.whistle(1.7, "A5", "E6", "A6"), (2.3, synth.knock(70, 0.6)),
                     (2.35, 0.5 * synth.swell(synth.crackle(1.5, 50), 1, 0.5, 0)))


@recipe
def trail(output):
    """The code starts an emitter in every frame of the flight, so each gives a single puff."""
    SMOKE.but(rate=10, duration=0.05, life=1.8, lifeVariance=0.4, space="world", angleVariance=180, speed=16,
              startSize=44, endSize=130, startColor=PAPER.lighter(0.8).alpha(0.6), fadeIn=0,
              ).write(output, "Particles/particula_fog.plist")


def wall(bottom, top):
    bricks = [rect(x + 55 * (row % 2), 54 * row, 100, 44, 5) for row in range(floor(bottom / 54), 28)
              for x in range(-110, CORNER, 110) if (row * 7 + x // 110 * 3) % 5 < 2]
    face = rect(-50, bottom, CORNER + 50, top - bottom)
    return flat(face, vertical(EAVES, 0, PLASTER, DAY.near)) + flat([brick & face for brick in bricks],
                                                                    DAY.ink.alpha(0.1))


def house(foot=0):
    """The house, its wall going down to `foot`."""
    opening = rect(LEFT, SILL - 20, RIGHT - LEFT, LINTEL - SILL + 20)
    roof = poly([(-50, EAVES), (CORNER + 60, EAVES), (CORNER - 330, EAVES + 300), (-50, EAVES + 300)])
    tiles = [(circle(0, 0, 30) - circle(0, 8, 32)).at(x + 35 * (row % 2), EAVES + 40 + 56 * row)
             for row in range(5) for x in range(0, CORNER - 60 * row - 40, 70)]
    return group(wall(foot, EAVES), paper(rect(LEFT - 24, SILL, RIGHT - LEFT + 48, LINTEL - SILL + 28), DAY.near),
                 flat(opening, radial(600, 1150, 480, DAY.light, DAY.wall)),
                 paper(roof + rect(330, EAVES + 280, 110, 170) + rect(316, EAVES + 440, 138, 24), DAY.near, lift=14),
                 flat(tiles, DAY.ink.alpha(0.4)))


def sill():
    pot = poly("-34,0 34,0 46,72 -46,72").at(ROCKET[0] - 32, SILL)
    bracket = stroke([(CORNER - 10, SILL - 130), (CORNER + 60, SILL - 24)], 12)
    return wall(0, SILL) + paper(rect(LEFT - 60, SILL - 30, 750, 32) + bracket, DAY.ink) + paper(pot, DAY.near, lift=4)


def rocket():
    return group(paper(stroke("0,0 0,-150", 6), DAY.ink, lift=0), paper(rect(-19, -50, 38, 105), WINE, lift=3),
                 flat([rect(-19, y, 38, 13) for y in (-30, 10)], PAPER),
                 paper(poly("-29,53 29,53 0,108"), BRASS, lift=3))


@page("chapter2", 23)
def window(p):
    def street(foot=0):
        return (sky(DAY, 500, 1900), skyline(DAY, 0, 640, 0.9, lit=0, seed=23),
                skyline(DAY, 1, 330, 1.3, lit=0, seed=4), house(foot))

    # The words lie under the sill, and the picture keeps to them on a taller phone, whose foot sees more wall.
    background = stage_picture(p, *street(), middle=True, beyond=street(foot=-400))
    background.element("View_chapter2_P23_doncella", "doncella", at=(530, 170), shows=maid.posed("ventana", 4.8))
    for name, x, leaf in (("ventanaderecha", RIGHT, right_shutter), ("ventanaizquierda", LEFT, left_shutter)):
        background.element(f"View_chapter2_P23_{name}", name, at=(x, SILL), shows=leaf.posed("ventana", 2))
    background.sprite("proyectil", rocket().at(turn=-14), at=ROCKET, z=2).node("cola", at=(-16, -64))
    background.node("midPoint", at=(1420, 1350))
    background.node("endPoint", at=CLOUD)
    # The rocket ends its flight behind the upper paper; the lower one hides the maid's skirt.
    background.sprite("papelarriba", cloud(PAPER.darker(0.08), 620, 3).at(CLOUD[0] - 120, CLOUD[1] + 30),
                      cloud(PAPER, 760, 1).at(CLOUD[0] + 20, CLOUD[1] - 70),
                      cloud(PAPER.lighter(0.5), 620, 2).at(CLOUD[0] + 50, CLOUD[1] - 165))
    lower = background.sprite("papelbajo", sill())
    if not p.tablet:
        # Its wall goes on under it for a taller phone's foot, which sees it with the picture in the middle.
        lower.sprite("papelbajoBelow", wall(-400, 0), z=-1)
    burst = {"duration": 0.1, "angleVariance": 180, "fadeIn": 0}
    background.particles("humo", SMOKE.but(rate=140, life=3.5, speed=60, speedVariance=40, startSize=150, endSize=340,
                                           startColor=WINE.lighter(0.35).alpha(0.5), **burst), at=CLOUD, z=4)
    sparks = SPARKS.but(rate=900, life=2.4, speed=190, speedVariance=110, gravity=(0, -110), startSize=38, endSize=14,
                        blend="normal", startColor=(0.85, 0.15, 0.15, 1), endColor=(1, 0.75, 0.2, 0.2), **burst)
    background.particles("humo2", sparks, at=CLOUD, z=4)
    p.text("Someone has left a rocket on the sill.\n*Tap, and see who comes to the window.*",
           "Alguien ha dejado un cohete en el alféizar.\n*Toca y verás quién se asoma.*", y="bottom")
