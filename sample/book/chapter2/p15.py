"""A magic lantern that explains, in six slides, how a shadow puppet is made."""

from random import Random

from sample.kit import (BRASS, DAY, INK, PAPER, WHITE, WINE, Figure, blob, circle, flat, glow, group, page, paper, pose,
                        radial, rect, ring, skeleton, sound, star, still, stroke, synth)
from sample.props.cast import VANDREL
from sample.props.clockwork import brass, wheel
from sample.props.indoors import candle, room

LENS, RADIUS = (768, 1150), 370
SLIDE = 800  # from one to the next on the board
TURN, DIMMING = 2, 1 / 3  # the code skips the dimming of a turn from or to rest
PUPPET = VANDREL.but(height=500)
STEPS = (("First, take a sheet of dark paper.", "Primero, toma una hoja de papel oscuro."),
         ("Cut away all that is not a traveller.", "Recorta todo lo que no sea viajero."),
         ("Pin him loosely at every joint.", "Ponle un broche flojo en cada juntura."),
         ("Give him a rod to lean on.", "Dale una varilla en la que apoyarse."),
         ("Light a candle behind him.", "Enciende una vela a su espalda."),
         ("And off he goes.", "Y ya echa a andar."))


@skeleton("spine_chapter2_p15_mecanismo")
def mechanism(rig):
    running = rig.animation("animation", 6)
    for index, (teeth, x, y) in enumerate(((12, -415, -490), (9, -215, -560), (12, 0, -530), (9, 215, -560),
                                           (12, 415, -490))):
        name, clockwise = f"wheel {index}", index % 2
        rig.part(name, wheel(teeth, BRASS.darker(0.25 * clockwise)), at=(x, y), turn=12 * clockwise)
        running.turn(name, 0, (-1 if clockwise else 1) * 360 * 12 / teeth, ease="linear")
    crank = paper(stroke("0,0 0,95", 22, 16), INK, lift=3) + paper(circle(0, 95, 26), WINE, lift=3)
    rig.slot("crank", crank, "wheel 2")


def _add_slides(rig):
    def slide(number, name, art, x=0, y=0, **keywords):
        rig.part(name, art, at=((number - 1) * SLIDE + x, y), parent="strip", **keywords)

    blade = paper(blob("-8,-30! -16,60 0,190! 12,40 8,-30!") + ring(-14, -64, 40, 12), WINE, lift=0)
    puppet = still(PUPPET, pose.STRIDE, lift=0).at(0, -270)
    rig.bone("strip")
    slide(1, "sheet", paper(rect(-180, -240, 360, 480), INK, lift=6))
    slide(2, "offcut", paper(rect(-200, -280, 170, 560), INK.alpha(0.3), lift=0) + puppet, -40)
    slide(2, "blade", blade, 190, -40)
    slide(2, "other blade", blade.at(flip=True), 190, -40)
    slide(3, "jointed", puppet)
    slide(3, "pins", [flat(star(x, y, 30, 8), BRASS.lighter(0.2))
                      for x, y in ((0, 110), (0, -15), (45, -125), (-25, -135))])
    slide(4, "rod", flat(stroke("0,0 0,400", 12), WINE) + puppet.at(0, 420), 0, -400)
    slide(5, "glow", glow(0, 0, 260, WINE.mix(BRASS, 0.7), 0.9), -150, 0)
    slide(5, "lit", candle(DAY).at(-150, -260, 1.6).clipped(circle(0, 0, RADIUS)) + puppet.at(110, 20, 0.9))


@skeleton("spine_chapter2_p15_instrucciones")
def instructions(rig):
    def at(number):
        return (1 - number) * SLIDE, 0

    def resting(name, number, seconds):
        return rig.animation(name, seconds).move("strip", at(number))

    _add_slides(rig)
    for number in (2, 3, 4):
        rig.animation(f"{number}inicio", 0.8).move("strip", at(number - 1), at(number))
    resting("1reposo", 1, 4).turn("sheet", -4, 4, -4)
    resting("2reposo", 2, 0.8).turn("blade", 4, -22, 4).turn("other blade", -4, 22, -4)
    resting("3reposo", 3, 1.2).fade("pins", 1, 0.2, 1)
    resting("4reposo", 4, 2).turn("rod", 0, 7, 0, -7, 0)
    resting("5inicio", 5, 0.6).scale("glow", 1, 1.12, 0.95, 1)
    Figure(rig, PUPPET, at=(5 * SLIDE, -270), parent="strip").walk("6reposo").move("strip", at(6))


@skeleton("spine_chapter2_p15_pantalla")
def screen(rig):
    """A glass that darkens and spins edge-on, where its twin takes over."""
    dark = circle(0, 0, RADIUS)
    rig.part("glass", flat(dark, DAY.plane(2.5)) + flat(star(0, 0, 250, 12, 0.5), DAY.near), opacity=0)
    rig.slot("rim", paper(ring(0, 0, RADIUS + 22, 34), brass(RADIUS), lift=0)
             + flat(circle(0, RADIUS + 5, 6).around(24), INK.alpha(0.6)), "glass")
    rig.animation("giroapaga", TURN).fade("glass", {0: 0, DIMMING: 1}).scale(
        "glass", {0: 1, DIMMING: 1, TURN / 2: (0, 1)}, ease="in")
    rig.animation("giroenciende", TURN).fade("glass", {0: 1, TURN - DIMMING: 1, TURN: 0}).scale(
        "glass", {0: (0, 1), TURN / 2: (0, 1), TURN - DIMMING: 1}, ease="out")


@skeleton("spine_chapter2_p15_ruido", detail=0.6)
def noise(rig):
    def specks(seed):
        chance = Random(seed)
        dots = [circle(chance.uniform(-240, 240), chance.uniform(-240, 240), chance.uniform(1.5, 5)) for _ in range(14)]
        hairs = [stroke([(x, -250), (x + 4, 250)], 0.5, 2.5, 0.5) for x in chance.sample(range(-240, 240), 2)]
        return flat(dots + hairs, DAY.mid)

    frames = {f"specks {seed}": specks(seed) for seed in range(3)}
    rig.part("specks", frames)
    rig.animation("reposo", 1.2).show("specks", *frames, *frames, "specks 0").fade("specks", 0.3)
    rig.animation("cambio", TURN).show("specks", *list(frames) * 10).tint("specks", WHITE)


def whirr(seconds):
    ratchet = synth.steps(int(seconds / 0.07), 0.07, 620, seed=15)
    hum = synth.swell(synth.noise(seconds, 90, 420, seed=15), 0, 1, 1, 0.2)
    return synth.mix(0.5 * ratchet, 0.5 * hum, (seconds, synth.knock(150)), (seconds, 0.4 * synth.chime("D6", 0.9)))


@sound("fx_chapter2_p15_mecanismo")
def full_turn():
    return whirr(TURN - 0.1)


@sound("fx_chapter2_p15_mecanismo_corto")
def short_turn():
    return whirr(TURN - DIMMING - 0.1)


def cabinet():
    feet = stroke("430,-700 470,-850 440,-980 490,-1060", 70, 30).mirrored()
    body = circle(0, 0, RADIUS + 90) + rect(-460, -400, 920, 400) + rect(-565, -700, 1130, 370, 30)
    pivots = [circle(0, side * (RADIUS + 40), 26) for side in (-1, 1)]
    return group(paper(body + feet, DAY.accent.darker(0.6), lift=20),
                 flat(rect(-548, -682, 1096, 334, 20), DAY.ink), flat(ring(0, 0, RADIUS + 66, 4), BRASS.darker(0.2)),
                 paper(pivots, BRASS, lift=4),
                 flat(circle(0, 0, RADIUS), radial(0, 0, RADIUS, PAPER.lighter(0.8), DAY.light, DAY.wall)))


@page("chapter2", 15)
def magic_lantern(p):
    background = p.backdrop(room(DAY, 260, LENS), cabinet().at(*LENS))
    background.element("View_chapter2_P15_mecanismo", "mecanismo", on=LENS,
                       shows=mechanism.posed() + still(PUPPET, pose.STRIDE).at(0, -270) + screen.posed())
    # The code moves this into the machine, so it is drawn in the machine's own points.
    background.sprite("mask", flat(circle(0, 0, RADIUS), WHITE), still={"visible": False})
    for number, words in enumerate(STEPS, 1):
        p.dialog(number, background.node(f"dialog{number}PH", at=p.point(768, 320)), *words)
    p.text("This machine knows how a traveller is made.\n*Tap for each of its six lessons.*",
           "Esta máquina sabe cómo se hace un viajero.\n*Toca para ver sus seis lecciones.*")
