"""Maelis at a round window, and a ring of stars that closes about her eye."""

from sample.kit import (BRASS, DUSK, WHITE, WINE, Figure, circle, flat, page, paper, polar, pose, ring, skeleton, sound,
                        star, synth)
from sample.props.cast import MAELIS
from sample.props.indoors import proscenium, room
from sample.props.outdoors import cloud, moon, sky, skyline

EYE = (681, 1331)  # where a phone puts the circle
WINDOW = (768, 1250, 470)
SIZE = 1.8
STARS = 24


@skeleton("spine_chapter3_p12_maelis", detail=1.6)
def maelis(rig):
    figure = Figure(rig, MAELIS.but(height=1000 * SIZE))
    figure.idle("reposo")
    figure.act("final", 1.8, pose.STAND, pose.STAND.but(nod=5), pose.STAND.but(nod=-3)).show(
        "eye", {0: "open", 0.3: "shut", 1: "open"})


@skeleton("spine_chapter3_p12_circulo")
def circlet(rig):
    drawing = rig.animation("circulo", 9).turn("root", 0, -60)
    for index in range(STARS):
        name, moment = f"star {index}", 8 * index / STARS
        rig.part(name, paper(star(0, 0, 22 if index % 2 else 38), BRASS.lighter(0.3), lift=4),
                 at=polar(440, 90 - 360 * index / STARS), opacity=0)
        drawing.fade(name, {moment: 0, moment + 0.6: 1})


@sound("fx_chapter3_p12_ojo")
def twinkle():
    return synth.reverb(synth.mix(synth.chime("A5"), (0.15, synth.chime("E6")), (0.3, synth.chime("A6"))))


@page("chapter3", 12)
def last_look(p):
    x, y, radius = WINDOW
    background = p.backdrop(room(DUSK), paper(ring(x, y, radius + 40, 60), DUSK.near, lift=16), proscenium(WINE, 260),
                            pivot=p.point(*EYE))
    view = p.staged(sky(DUSK, 900, 2200), moon(DUSK, 740, 1330, 290), cloud(DUSK.far).at(1080, 1150),
                    skyline(DUSK, 0.4, 940, 0.5, seed=42))
    left, bottom = p.point(x - radius, y - radius)
    pane = p.staged(flat(circle(*WINDOW), WHITE))
    mask = background.element("PLXMask", "window")
    mask.sprite("mask", pane, still={"visible": False})
    mask.picture("view", view, box=(left, bottom, 2 * radius * p.unit, 2 * radius * p.unit), still={"visible": False})
    mask.sketch(view.clipped(circle(*p.point(x, y), radius * p.unit)))
    background.element("View_chapter3_P12_maelis", "maelis", on=(EYE[0] - 38 * SIZE, EYE[1] - 925 * SIZE),
                       shows=maelis.posed())
    p.element("View_chapter3_P12_circulo", "circulo", on=EYE)
    p.text("Maelis knew how it would end all along.\n*Tap, and watch her eye.*",
           "Maelis sabía el final desde el principio.\n*Toca, y no pierdas de vista su ojo.*", y="bottom",
           holder=background.node("textPH", at=p.pick((0, 0), p.screen.centre)), centred=not p.tablet)
