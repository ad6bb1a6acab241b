"""Vandrel shuts the palace's back door on the chapter, and leaves Colbry in the dark."""

from sample.kit import (BRASS, NIGHT, WHITE, Figure, arch, flat, glow, group, page, paper, poly, pose, radial, rect,
                        rgb, ring, skeleton, sound, stroke, synth, vertical)
from sample.props.cast import COLBRY, VANDREL
from sample.props.outdoors import cobbles, moon, sky, skyline, stars, tree

SILL = (560, 420)  # under the hinges
WIDTH, HEIGHT = 380, 860
DOORWAY = arch(0, 0, WIDTH, HEIGHT)
SHUT = 1.2  # seconds from the cue to the slam, when the device vibrates
OPEN = (0.14, 1)
DARK = rgb("#4a5680")


def leaf():
    straps = [stroke([(6, y), (250, y)], 26, 10) for y in (150, 620)]
    seams = DOORWAY & [rect(x, 0, 4, HEIGHT) for x in range(74, WIDTH, 76)]
    return group(flat(DOORWAY, NIGHT.accent.darker(0.55)), flat(seams, NIGHT.ink.alpha(0.45)),
                 paper(straps, NIGHT.ink, lift=2), paper(ring(WIDTH - 60, 400, 30, 8), BRASS, lift=3))


@skeleton("spine_chapter1_p26_vandrel")
def vandrel(rig):
    rig.part("door", leaf())
    ready = pose.STAND.but(far_arm=(40, 60, 20))
    pushing = pose.STRIDE.but(lean=12, far_arm=(92, 14, 50), near_arm=(-24, 24, 0))
    figure = Figure(rig, VANDREL.but(height=720), ready, at=(-170, -70))
    figure.idle("reposo").scale("door", OPEN).move("figure", (0, 0))
    figure.act("cerrar", 2.4, {0: ready, 0.4: ready.but(lean=-5), SHUT: pushing, 2.4: pose.STAND}) \
        .scale("door", {0: OPEN, 0.4: OPEN, SHUT: 1}, ease="in").move("figure", {0.4: (0, 0), SHUT: (110, 0)})
    figure.idle("cerrado", pose=pose.STAND).scale("door", 1).move("figure", (110, 0))


@skeleton("spine_chapter1_p26_colbry")
def colbry(rig):
    spill = flat(poly("-560,130 -180,130 260,-170 -470,-170"), vertical(130, -170, NIGHT.light.alpha(0.6),
                                                                       NIGHT.light.alpha(0)))
    rig.part("light", glow(-40, 440, 440, NIGHT.light, 0.8) + spill)
    Figure(rig, COLBRY.but(height=650), pose.WAVE, flip=True).idle("reposo")
    darkening, dark = rig.animation("oscurecer", 2.4), rig.animation("oscuro")
    for slot in rig.slots:
        darkening.tint(slot, {0.5: WHITE, 2.4: DARK})
        dark.tint(slot, DARK)
    darkening.fade("light", {0.5: 1, SHUT: 0})
    dark.fade("light", 0)


@sound("fx_chapter1_p26_puerta", volume=0.6)
def slam():
    return synth.reverb(synth.mix((0.3, 0.35 * synth.creak(0.9, 50, 110, seed=26)), (SHUT, synth.knock(62, 0.8)),
                                  (SHUT + 0.12, 0.3 * synth.knock(700, 0.08))), 2, 0.4)


def palace_wall():
    top = 1400
    wall = rect(-100, SILL[1], 1800, top - SILL[1]) + [rect(x, top - 2, 110, 70) for x in range(-60, 1700, 190)]
    stones = [rect(x + 80 * (row % 2), SILL[1] + 12 + 80 * row, 150, 68, 6) for row in range(12)
              for x in range(-100, 1600, 160) if (row * 3 + x // 160 * 2) % 7 < 2]
    return group(paper(wall, radial(750, 800, 1100, NIGHT.far, NIGHT.mid, NIGHT.near), lift=16),
                 flat(stones, NIGHT.ink.alpha(0.1)))


def doorway():
    hall = flat(DOORWAY, radial(WIDTH / 2, 420, 560, NIGHT.light.lighter(0.7), NIGHT.light, NIGHT.wall))
    stairs = flat([rect(120 + 50 * step, 0, 400, 60 + 60 * step) for step in range(6)], NIGHT.wall.darker(0.12))
    return group(paper(arch(-50, 0, WIDTH + 100, HEIGHT + 50), NIGHT.near, lift=12), hall, stairs.clipped(DOORWAY))


@page("chapter1", 26)
def back_door(p):
    background = p.backdrop(
        sky(NIGHT, 1250), stars((0, 1500, 1536, 550), seed=26), moon(NIGHT, 1210, 1610, 70, crescent=True),
        skyline(NIGHT, 1.6, 1480, 0.7, lit=0.1, seed=26), palace_wall(), cobbles(NIGHT, SILL[1]), doorway().at(*SILL),
        tree(NIGHT.ink, 1350, seed=6).at(1500, 300))
    background.element("View_chapter1_P26_colbry", "colbry", on=(SILL[0] + 560, SILL[1] - 130), shows=colbry.posed())
    background.element("View_chapter1_P26_vandrel", "vandrel", on=SILL, shows=vandrel.posed("reposo"))
    p.text("They leave by the back door, as quietly as they can.\n*Tap to shut it.*",
           "Salen por la puerta de atrás, sin hacer ruido.\n*Toca para cerrarla.*")
