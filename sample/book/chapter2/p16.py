"""The priest, by the door at the end of the cloister."""

from sample.kit import (BRASS, DAY, Figure, block, circle, flat, glow, group, page, paper, poly, pose, rect, ring,
                        skeleton, sound, spiral, stroke, synth, vertical)
from sample.props.cast import CURA, LANTERN
from sample.props.chapel import archway, lancet, stonework
from sample.props.outdoors import hills, moon, sky, skyline

DOOR, WIDTH, HEIGHT = (880, 470), 440, 940
FOCUS = (768, 760)


@skeleton("spine_chapter2_p16_cura", detail=1.5)
def priest(rig):
    figure = Figure(rig, CURA.but(height=800, far_hand=LANTERN.at(scale=0.8)), pose.OFFER)
    figure.idle("reposo")
    figure.blink("parpadeo")


@skeleton("spine_chapter2_p16_puerta", detail=1.5)
def door(rig):
    outline = lancet(WIDTH + 6, HEIGHT + 4)
    planks = [rect(x, 0, 4, HEIGHT) & outline for x in range(-148, 200, 73)]
    hinges = [stroke([(220, y), (-40, y)], 24, 12) + spiral(-40, y + 34, 34, 10).at(-80, 0, flip=True)
              for y in (170, 570)]
    leaf = group(paper(outline, vertical(0, HEIGHT, DAY.accent.darker(0.55), DAY.accent.darker(0.25)), lift=0),
                 flat(planks, DAY.ink.alpha(0.4)), paper(hinges, DAY.ink, lift=2).clipped(outline),
                 paper(ring(-150, 370, 34, 8) + circle(-150, 402, 12), BRASS, lift=3))
    spill = poly("-220,0 220,0 330,-380 -520,-380")
    rig.part("spill", flat(spill, vertical(0, -380, DAY.light.alpha(0.7), DAY.light.alpha(0))), opacity=0)
    rig.part("leaf", leaf.at(-WIDTH / 2, 0), at=(WIDTH / 2, 0))
    ajar = (0.13, 1)
    rig.animation("cerrada").scale("leaf", 1).fade("spill", 0)
    rig.animation("abrir", 3).scale("leaf", {0: 1, 0.3: 1, 3: ajar}).fade("spill", {0: 0, 0.3: 0, 3: 1})
    rig.animation("abierta", 4).scale("leaf", ajar).fade("spill", 1, 0.85, 1)


@sound("fx_chapter2_p16_puerta")
def hinge():
    return synth.reverb(synth.mix(synth.knock(240), (0.3, 0.6 * synth.creak(2.5, 28, 64, 46, 30, seed=16))))


def cloister():
    x, y = DOOR
    town = group(sky(DAY, y + 250, y + 1300), moon(DAY, x - 50, y + 560, 70), skyline(DAY, 0.3, y + 240, 0.5, seed=16),
                 hills(DAY.sky, y + 70, 20))
    surround = lancet(WIDTH + 110, HEIGHT + 80) + block(-310, -4, 620, 60)
    return group(stonework((620, 900), y, glare=0.45), glow(560, 900, 560, DAY.light, 0.45),
                 paper(surround.at(*DOOR), DAY.plane(1.7), lift=14), town.clipped(lancet(WIDTH, HEIGHT).at(*DOOR)),
                 archway(1100, 2000, DAY.plane(2.7)))


@page("chapter2", 16)
def cloister_door(p):
    start = p.pick(1, 0.8)  # the code scales the room to 1.5, or to 1 on a phone
    size = p.unit / start
    left, width, height = p.pick((0, 1536, 2048), (184, 1168, 2600))
    room = p.node("background").picture("habitacion", cloister().at(scale=size), scale=start, at=p.point(*FOCUS),
                                        box=(left * size, 0, width * size, height * size),
                                        pivot=(FOCUS[0] * size, FOCUS[1] * size))
    for name, figure, (x, y) in (("puerta", door, DOOR), ("cura", priest, (450, 360))):
        room.element(f"View_chapter2_P16_{name}", name, at=(x * size, y * size), scale=size, shows=figure.posed())
    p.text("The priest knows a short way back to the street.\n*Tap to open the door.*",
           "El cura conoce un atajo hasta la calle.\n*Toca para abrir la puerta.*")
