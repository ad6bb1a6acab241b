"""Two friends on a bridge, waiting for a carriage that is only ever heard."""

from random import Random

from sample.kit import (NIGHT, arch, flat, group, join, page, paper, pose, rect, ring, sound, still, stroke, synth,
                        vertical)
from sample.props.cast import CANE, COLBRY, VANDREL
from sample.props.outdoors import cloud, moon, railing, sky, skyline, stars, street_lamp

DECK = 720
WATER = 400
MOON = (880, 1190)


@sound("fx_chapter1_p14_carro", volume=0.45)
def carriage():
    hooves = synth.mix(synth.steps(26, 0.24, 310, seed=14), (0.08, 0.5 * synth.steps(26, 0.24, 240, seed=3)))
    wheels = synth.noise(6.2, 50, 320, seed=14) + 0.3 * synth.crackle(6.2, 40, seed=2)
    return synth.reverb(synth.swell(synth.mix(hooves, 0.5 * wheels), 0, 0.2, 0.5, 0.9, 1, 0.7, 0))


@sound("fx_chapter1_p14_campanilla", volume=0.35)
def harness_bell():
    return synth.reverb(synth.mix(*((start, synth.bell("B5", 1.2)) for start in (0, 0.18, 0.7, 0.88))))


@sound("fx_chapter1_p14_silbido", volume=0.3)
def coachman():
    return synth.reverb(synth.mix(synth.whistle(0.3, "D6", "A6", "B6"), (0.42, synth.whistle(0.7, "E6", "B6", "F#6"))))


def river():
    chance = Random(14)
    glints = [stroke([(x - reach, y), (x, y), (x + reach, y)], 1, 7, 1) for y in range(40, WATER + 60, 20)
              for x, reach in [(MOON[0] - 60 + chance.uniform(-70, 70), chance.uniform(40, 150))]]
    depths = vertical(WATER + 80, 0, NIGHT.horizon, NIGHT.sky, NIGHT.near)
    return group(flat(rect(-100, -100, 1800, WATER + 180), depths),
                 flat(glints, vertical(WATER, 0, NIGHT.light.lighter(0.6), NIGHT.light.alpha(0.15))))


def bridge():
    spans = [768 + 640 * span for span in (-1, 0, 1)]
    stone = rect(-100, 250, 1800, DECK - 250) - [arch(x - 260, 100, 520, 520) for x in spans]
    voussoirs = join((ring(0, 0, 316, 44) - rect(-3, 0, 6, 400).around(26)).at(x, 360) for x in spans)
    reflection = flat(stone.at(0, 390, (1, -0.56)), vertical(250, 0, NIGHT.ink.alpha(0.6), NIGHT.ink.alpha(0.1)))
    return group(reflection, paper(stone, NIGHT.plane(2.2), lift=14),
                 flat(voussoirs & rect(-100, 360, 1800, 400), NIGHT.plane(1.7)),
                 paper(rect(-100, DECK - 24, 1800, 30), NIGHT.ink))


@page("chapter1", 14)
def waiting(p):
    p.backdrop(
        sky(NIGHT, 700), stars(seed=14), moon(NIGHT, *MOON, 270), cloud(NIGHT.far, 520, 2).at(1270, 1420),
        cloud(NIGHT.sky.lighter(0.1), 420, 5).at(200, 1540), skyline(NIGHT, 0.1, 800, 0.6, seed=14),
        skyline(NIGHT, 0.7, 560, 0.45, seed=4), river(), railing(NIGHT.plane(1.9), 1750, 150).at(-100, DECK), bridge(),
        street_lamp(NIGHT).at(400, DECK, 0.85), still(COLBRY, pose.THINK).at(720, DECK + 4, 0.6),
        still(VANDREL.but(near_hand=CANE), pose.POINT.but(near_arm=(4, 20, 0))).at(930, DECK + 4, 0.6))
    p.text("The king's carriage is late, as a king's carriage may be.\n*Wait with them a while, and listen.*",
           "El coche del rey se retrasa, que para eso es del rey.\n*Espera un rato con ellos, y escucha.*")
