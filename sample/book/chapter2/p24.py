"""A street so thick with smoke that people, and the page's own words, get lost in it."""

from sample.kit import (DAY, PAPER, SMOKE, Figure, Person, page, paper, poly, pose, rect, rgb, skeleton, sound, synth,
                        vertical, wash)
from sample.props.cast import CANE, LANTERN
from sample.props.fog import bank, keep_to, stage_picture, text_holder
from sample.props.outdoors import cobbles, moon, skyline, street, street_lamp

SMOG = rgb("#c9bfa6")
WORDS = (768, 1640)
GROPE = pose.Pose(lean=5, nod=-4, near_arm=(62, 24, 14), far_arm=(80, 14, 18))


def stroller(rig, person, stance, flip=False):
    figure = Figure(rig, person, stance, flip=flip)
    figure.idle("reposo")
    keep_to(figure.walk("caminar", 1.5), "hips", "thigh", "shin", "foot")
    return figure


def coughing(figure):
    covered = figure.given_pose.but(near_arm=(40, 125, 14))
    bent = covered.but(lean=24, nod=20, near_arm=(58, 120, 14))
    figure.gesture("tap1", 1.8, covered, bent, covered.but(lean=10), bent, covered)


@skeleton("spine_chapter2_p24_persona1")
def gentleman(rig):
    person = Person(height=800, girth=1.2, coat="tails", hat="top", beard="full", accent=DAY.accent, far_hand=LANTERN)
    figure = stroller(rig, person, pose.Pose(lean=4, far_arm=(62, 40, 0)))
    coughing(figure)
    figure.gesture("tap2", 1.8, pose.STARTLE)


@skeleton("spine_chapter2_p24_persona2")
def lady(rig):
    person = Person(height=740, coat="dress", hat="wide", hair="bun", shawl=True, accent=rgb("#a8503c"))
    figure = stroller(rig, person, GROPE, flip=True)
    coughing(figure)
    figure.gesture("tap2", 1.8, pose.WAVE, pose.WAVE.but(far_arm=(110, 10, 0)), pose.WAVE)


@skeleton("spine_chapter2_p24_persona3")
def old_man(rig):
    haze = DAY.near.mix(SMOG, 0.2)
    person = Person(height=560, hat="bowler", cape=True, ink=haze, cloth=haze, accent=haze, far_hand=CANE)
    stroller(rig, person, pose.OFFER.but(lean=14, nod=-8))


@sound("fx_chapter2_p24_toses", loop=True, volume=0.35)
def coughs():
    def cough(pitch, seed):
        breath = synth.noise(0.22, 300, 1800, seed)
        return synth.swell(synth.mix(breath, 0.6 * synth.voice(0.22, pitch, 0.7 * pitch)), 0, 1, 0.45, 0.2, 0.08, 0)

    fits = ((0.6, 130, 2, 1), (3.1, 240, 3, 0.5), (5.9, 105, 2, 0.7))
    return synth.looped(synth.reverb(synth.mix(*((start + 0.3 * index, loudness * cough(pitch, index))
                                                 for start, pitch, count, loudness in fits
                                                 for index in range(count)))), 8)


@page("chapter2", 24)
def smog(p):
    stacks = [poly([(x - 42, 700), (x - 26, top), (x + 26, top), (x + 42, 700)]) + rect(x - 36, top - 30, 72, 18)
              for x, top in ((300, 1400), (450, 1290), (1260, 1330))]
    background = stage_picture(
        p, wash(vertical(900, 2100, DAY.horizon.mix(SMOG), SMOG.mix(DAY.mid, 0.3), DAY.near.mix(SMOG, 0.3))),
        moon(DAY, 930, 1300, 95).faded(0.6), paper(stacks, DAY.mid), skyline(DAY, 0.6, 1060, lit=0.1, seed=24),
        wash(SMOG.alpha(0.3)), street(DAY, 1.2, 430, 0.72, seed=5),
        wash(vertical(400, 1400, SMOG.alpha(0.72), SMOG.alpha(0.1))), cobbles(DAY, 430, 1.6),
        street_lamp(DAY).at(1290, 380, 0.9).tinted(SMOG.alpha(0.25)), bank(SMOG.alpha(0.6), 2200, 220).at(768, 440))
    # They wander over the whole width of the stage, which a phone has no room for.
    people = background.node("personas", at=p.pick((0, 0), (170, 90)), scale=p.pick(1, 0.75))
    people.element("View_chapter2_P24_persona3", "persona3", at=(760, 370), shows=old_man.posed())
    people.element("View_chapter2_P24_persona1", "persona2", at=(1100, 250), data=2, shows=lady.posed())
    people.element("View_chapter2_P24_persona1", "persona1", at=(450, 190), shows=gentleman.posed())
    words = text_holder(p, background, at=WORDS)
    background.element("View_chapter2_P29_niebla", "niebla", at=(768, 330), data=1)
    background.element("View_chapter2_P29_niebla", "niebla2", at=WORDS, scale=(1, 0.8), data=1)
    background.particles("humo", SMOKE.but(rate=1.3, life=13, angle=55, speed=50, gravity=(6, -3), startSize=90,
                                           endSize=760, startColor=DAY.near.mix(PAPER, 0.3).alpha(0.8)), at=(300, 1400))
    text_holder(p, background, "text2PH", at=WORDS)
    p.text("The smoke swallows the street, and even these words.\n*Hold a finger down to read. Tap a passer-by.*",
           "El humo se traga la calle, y hasta estas palabras.\n*Mantén el dedo para leer. Toca a quien pase.*",
           y="middle", holder=words, centred=True)
