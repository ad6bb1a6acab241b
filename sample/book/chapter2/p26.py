"""Vandrel in an oval frame, and the grey street that he remembers in it."""

from random import Random

from sample.book.chapter2 import crowd
from sample.kit import (BLACK, BRASS, DAY, WHITE, Figure, blob, circle, ellipse, flat, group, join, page, paper, poly,
                        pose, radial, rect, rgb, skeleton, sound, star, synth, vertical, wash)
from sample.props.ambush import ambush, thud
from sample.props.cast import CURA, VANDREL
from sample.props.outdoors import cobbles, moon, sky, skyline, street

CENTRE = (768, 880)
GROUND = 470
PHONE_ZOOM = 1.55  # the code enlarges the text by this, so the background is as much smaller


def grey(color):
    return BLACK.mix(WHITE, 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2])


PAST = type(DAY)(*(grey(color) for color in vars(DAY).values()))
PRIEST = CURA.but(ink=PAST.ink, cloth=PAST.ink, accent=PAST.far)


@skeleton("spine_chapter2_p26_vandrel")
def portrait(rig):
    figure = Figure(rig, VANDREL.but(height=2300), pose.THINK)
    figure.idle("reposo", 5)
    figure.blink("parpadeo")


@skeleton("spine_chapter2_p26_golpe")
def blow(rig):
    ambush(rig, PRIEST, 0.72, WHITE, grey)


@skeleton("spine_chapter2_p26_cura")
def priest(rig):
    struck = pose.STARTLE.but(lean=8, nod=-6)
    rig.bone("fall")
    figure = Figure(rig, PRIEST.but(height=1500), struck, parent="fall")
    flung = struck.but(lean=14, nod=-26, near_arm=(-50, 30, 0), far_arm=(105, 60, 20))
    falling = figure.act("camaralenta", 7, struck, flung, ease="out")
    falling.turn("fall", 0, -11, ease="out").show("eye", {0: "open", 2: "shut"})


@skeleton("spine_chapter2_p26_sangre")
def blood(rig):
    """The only colour in the past: petals of red paper."""
    chance = Random(26)
    flight = rig.animation("camaralenta", 7)
    for index in range(16):
        name, angle, reach = f"drop {index}", chance.uniform(70, 200), chance.uniform(110, 320)
        rig.bone(f"path {index}", (30, 1400), turn=angle)
        drop = blob("-40,0! 6,15 24,0 6,-15").at(scale=chance.uniform(0.6, 1.4))
        rig.part(name, flat(drop, rgb("#b3202c")), parent=f"path {index}")
        flight.move(name, (0.2 * reach, 0), (reach, 0), ease="out").scale(name, 0.4, 1, ease="out")


@sound("fx_chapter2_p26_golpe")
def distant_blow():
    return synth.reverb(thud(90), 2, 0.6)


@sound("fx_chapter2_p26_recuerdo", volume=0.35)
def remembering():
    notes = "D6 B5 A5 F5 E5 D5 B4 A4".split()
    return synth.reverb(synth.mix(*((0.16 * index, synth.chime(note)) for index, note in enumerate(notes))), 2, 0.6)


def frame(mount, rim):
    x, y = CENTRE
    beads = [circle(*point, 9) for point in ((x + 532 * turn.real, y + 716 * turn.imag)
                                             for turn in (1j ** (step / 22) for step in range(88)))]
    stripes = [rect(left, -100, 5, 2800) for left in range(-2, 1600, 128)]
    sprigs = [star(64 + 128 * column, 150 * row + 75 * (column % 2), 24, 4, 0.3)
              for column in range(12) for row in range(18)]
    return group(paper(rect(-100, -100, 1736, 2800) - ellipse(x, y, 516, 700), mount, lift=0),
                 flat(join(stripes, sprigs) - ellipse(x, y, 530, 714), mount.lighter(0.07)),
                 paper(ellipse(x, y, 550, 734) - ellipse(x, y, 508, 690), rim, lift=8), flat(beads, rim.lighter(0.4)))


def old_town():
    haze = vertical(GROUND, 1400, PAST.horizon.alpha(0.65), PAST.horizon.alpha(0))
    return group(sky(PAST, 1000, 2400), skyline(PAST, 0, 1330, 1, right=2700, lit=0, seed=2),
                 street(PAST, 0.8, GROUND, 1, right=2700, lit=0.2, seed=9), flat(rect(0, GROUND, 2700, 950), haze),
                 cobbles(PAST, GROUND, 1.2, right=2700))


def burst():
    rays = poly("0,0 1400,-110 1400,110").around(18).at(700, 1150)
    return wash(radial(700, 1150, 1000, WHITE, PAST.horizon, PAST.far)) + flat(rays, WHITE.alpha(0.25))


@page("chapter2", 26)
def flashback(p):
    zoom = p.pick(1, PHONE_ZOOM)
    background = p.node("background", scale=1 / zoom)

    def place(x, y, scale=1):
        return {"at": [zoom * side for side in p.point(x, y)], "scale": scale * zoom * p.unit}

    def seen_in_frame(name, *art, parent=background, further=0, **keywords):
        box = (*p.point(210, 160), p.unit * 1116 + further / zoom, p.unit * 1440)
        return parent.picture(name, p.staged(art), box=box, scale=zoom, **keywords)

    seen_in_frame("fondo_ciudad", old_town(), further=1000)
    beggars = background.node("pobres")
    spitter = beggars.element("View_chapter2_P17_pobre1", "pobre1", **place(900, GROUND - 90, 1.1))
    spitter.particles("escupitajo", crowd.SPIT)
    smoker = beggars.element("View_chapter2_P17_pobre2", "pobre2", **place(p.pick(1850, 2030), GROUND - 90, 1.1))
    smoker.particles("humo", crowd.PIPE_SMOKE.but(life=1.8))
    background.node("golpePH", **place(800, GROUND - 90)).element("View_chapter2_P20_golpe", "golpe", data=1, opacity=0)

    # His own backdrop hides the street while it jumps back to where it began.
    falling = background.element("View_chapter2_P26_cura", "cura", opacity=0, **place(620, -150))
    falling.picture("rayos", burst().at(-620, 150).at(scale=0.5), box=(-205, 155, 558, 720), scale=2)

    seen_in_frame("fondo_vandrel", sky(DAY, 400, 1900), moon(DAY, 880, 1080, 270), skyline(DAY, 0.2, 430, 1.1, seed=26))
    background.picture("whiteSolid", wash(WHITE), box=(0, 0, 8, 8), scale=300, opacity=0)
    background.element("View_chapter2_P26_vandrel", "vandrel", shows=portrait.posed(), **place(660, -1000))

    whole = (0, 0, p.width, p.pick(p.height, 1440))
    for name, mount, rim, opacity in (("marco_color", DAY.near, BRASS, 1), ("marco_gris", PAST.near, PAST.far, 0)):
        background.sprite(name, p.staged(frame(mount, rim)), box=whole, scale=zoom, opacity=opacity)
    holder = background.node("textPH", at=[zoom * side for side in p.screen.centre], scale=zoom)
    p.text("Vandrel has seen that cudgel before.\n*Tap, and he will remember.*",
           "Vandrel ya había visto ese garrote.\n*Toca y lo recordará.*", holder=holder, centred=True)
