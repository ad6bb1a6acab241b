"""The people of the crowded street, and their voices. Some of them turn up again on other pages."""

from sample.kit import (BRASS, DAY, PAPER, SMOKE, WHITE, WINE, Figure, Person, blob, circle, emitter, flat, group,
                        paper, poly, pose, rect, rgb, ring, skeleton, sound, stroke, synth)
from sample.props.cast import CANE

WOOD = rgb("#3d2226")
RAGS = Person(ink=rgb("#1c1418"), cloth=rgb("#2b2022"), accent=rgb("#8a6a4c"), hair_color=rgb("#4a3f40"))
GUARD = Person(height=720, coat="tails", hat="shako", beard="moustache", cloth=rgb("#15222e"), accent=rgb("#c2483c"))

PARASOL = group(paper(stroke("0,-40 -30,470", 8), WOOD, lift=0),
                paper(blob("-230,400! -150,520 -34,560! 90,536 180,428! 76,440! -26,424! -128,426!"), DAY.accent,
                      lift=0))
PIPE = paper(stroke("0,0 34,-16 62,-14", 7) + rect(52, -22, 26, 38, 7), WOOD, lift=0)
BOWL = paper(circle(20, 34, 52) & rect(-40, -20, 120, 50), BRASS.darker(0.35), lift=0)
KNIFE = paper(stroke("-10,0 30,0", 14), WOOD, lift=0) + flat(blob("30,8! 150,6! 110,-16 30,-16!"), PAPER)

SPIT = emitter(flat(circle(0, 0, 26), WHITE), rate=70, duration=0.12, life=0.9, angle=22, angleVariance=9, speed=330,
               speedVariance=70, gravity=(0, -900), startSize=13, startSizeVariance=4, endColor=(1, 1, 1, 0.4))
PIPE_SMOKE = SMOKE.but(rate=7, life=2.6, lifeVariance=0.4, speed=110, startSize=26, endSize=150,
                       startColor=WHITE.alpha(0.75))


def stroller(variant, person, carriage=pose.STAND):
    """They face right, with their feet at the origin."""
    @skeleton(f"spine_chapter2_p17_rico{variant}")
    def walker(rig):
        Figure(rig, person, carriage).walk("caminar", 1.3, swing=0.4)
    return walker


PROUD = pose.OFFER.but(lean=-6, nod=-9)
RICH = {
    "": stroller("", Person(height=800, girth=1.45, coat="tails", hat="top", beard="moustache", cloth=rgb("#26111e"),
                            accent=BRASS, far_hand=CANE), PROUD),
    "2": stroller("2", Person(height=770, coat="gown", hat="feather", hair="curls", cloth=rgb("#2c1226"),
                              accent=rgb("#d9788a")), PROUD),
    "3": stroller("3", Person(height=830, girth=0.86, hat="top", beard="goatee", nose=1.7, cape=True, spectacles=True,
                              accent=DAY.accent), pose.STAND.but(lean=5, nod=-10)),
}


def seated(rig, person, posture):
    """On a crate."""
    size = person.height / 1000
    slats = [rect(-110, y, 210, 74, 4) for y in (0, 84, 168)]
    rig.slot("crate", paper(slats + [rect(x, 0, 22, 240) for x in (-102, 70)], WOOD, lift=0).at(scale=size))
    figure = Figure(rig, person, posture)
    figure.idle("reposo")
    return figure


def light_pipe(rig, figure):
    size = figure.size
    rig.part("pipe", PIPE.at(scale=size), (60 * size, 50 * size), "head")
    rig.bone("ref", (65 * size, 22 * size), "pipe")


@skeleton("spine_chapter2_p17_pobre1", detail=1.3)
def spitter(rig):
    begging = pose.SIT.but(lean=14, nod=4, far_arm=(48, 48, 0))
    figure = seated(rig, RAGS.but(height=760, girth=0.88, coat="jacket", hat="cap", nose=1.6, far_hand=BOWL), begging)
    rig.bone("ref", (50, 38), "head")
    figure.act("tap", 1.5, {0: begging, 0.14: begging.but(lean=2, nod=-16), 0.3: begging.but(lean=28, nod=-22),
                            0.8: begging.but(lean=24, nod=-10), 1.5: begging})
    figure.blink("parpadeo")


@skeleton("spine_chapter2_p17_pobre2", detail=1.3)
def old_smoker(rig):
    stooped = pose.SIT.but(lean=9, nod=2)
    figure = seated(rig, RAGS.but(height=760, girth=1.15, hair="bald", beard="full", shawl=True), stooped)
    light_pipe(rig, figure)
    cough, gasp = (stooped.but(lean=lean, nod=nod, near_arm=(40, 120, 10)) for lean, nod in ((27, 12), (12, -6)))
    figure.act("tap", 1.8, stooped, gasp, cough, gasp, cough, gasp, stooped)


@skeleton("spine_chapter2_p17_pobre3")
def tall_smoker(rig):
    figure = Figure(rig, RAGS.but(height=720, girth=0.85, hat="bowler", hair="long", nose=1.4, cape=True),
                    pose.SLUMP.but(lean=8, nod=4))
    light_pipe(rig, figure)
    figure.idle("reposo", 4.2)
    figure.gesture("tap", 2, pose.BOW.but(lean=22, nod=-14, far_arm=(70, 30, 0)))


@skeleton("spine_chapter2_p17_senyora")
def lady(rig):
    figure = Figure(rig, Person(height=680, coat="gown", hat="bonnet", hair="bun", shawl=True, accent=DAY.accent,
                                far_hand=PARASOL), pose.OFFER)
    figure.idle("reposo")
    figure.gesture("tap", 1.7, pose.OFFER.but(lean=-9, nod=-14, near_arm=(34, 132, 20), far_arm=(50, 70, 8)))


@skeleton("spine_chapter2_p17_soldado1")
def ensign(rig):
    """His flag stands on the side that takes no tap."""
    rig.slot("staff", paper(stroke("-20,0 -20,1000", 11) + poly("-34,1000 -20,1056 -6,1000"), WOOD, lift=0))
    swallowtail = blob("0,0! -90,10 -200,-14! -150,-64! -200,-122! -90,-104 0,-120!")
    rig.part("flag", paper(swallowtail, WINE, lift=0), (-22, 985))
    figure = Figure(rig, GUARD, at=(90, 0))
    figure.idle("reposo").scale("flag", 1, (0.86, 1.04), 1)
    figure.gesture("tap", 1.6, pose.STAND.but(lean=-5, nod=-7, near_arm=(98, 118, 10)))


@skeleton("spine_chapter2_p17_soldado2")
def dozing_guard(rig):
    dozing = pose.SLUMP.but(lean=7)
    figure = Figure(rig, GUARD.but(height=660, girth=1.4, nose=0.8), dozing)
    figure.idle("reposo", 2.8)
    figure.act("tap", 2, {0: dozing, 0.25: pose.STARTLE, 0.8: pose.LOOK_UP, 1.3: pose.STAND, 2: dozing})


@skeleton("spine_chapter2_p17_afilador")
def grinder(rig):
    hub = (300, 300)
    rig.part("stone", paper(circle(0, 0, 96) - circle(52, 0, 15).around(6), rgb("#6c5558"), lift=0), hub)
    rig.slot("trestle", paper(stroke("205,0 300,300", 17) + stroke("395,0 300,300", 17) + stroke("236,95 364,95", 13)
                              + ring(*hub, 22, 12), WOOD, lift=0))
    sparks = [stroke([(0.3 * x, 0.3 * y), (x, y)], 2, 7, 2) for x, y in ((150, 20), (170, 75), (120, 105), (185, -25))]
    rig.part("sparks", flat(sparks, rgb("#fff3b0")), (310, 396), opacity=0)
    resting = pose.OFFER.but(lean=6, nod=8)
    figure = Figure(rig, Person(height=720, girth=1.12, coat="jacket", hat="wide", beard="goatee", apron=True,
                                accent=rgb("#d98a3a"), far_hand=KNIFE), resting)
    figure.idle("reposo").fade("sparks", 0, 0)
    down = resting.but(lean=22, nod=10, near_arm=(50, 50, 0), far_arm=(58, 40, 0))
    up = down.but(lean=18, far_arm=(50, 46, 0), far_leg=(42, -55, 10))
    grinding = figure.act("tap", 0.8, down, up, down).turn("stone", 0, -120, -240, -360, ease="linear")
    grinding.fade("sparks", 1, 0.4, 1, 0.6, 1, 0.3, 1).scale("sparks", 1, 0.6, 1.1, 0.7, 1, 0.5, 1)


@sound("fx_chapter2_p17_afilador", loop=True, volume=0.35)
def grinding_stone():
    return synth.swell(synth.noise(1.6, 2400, 5200), 1, 0.5, 1, 0.5, 1) + 0.4 * synth.noise(1.6, 70, 220, seed=1)


@sound("fx_chapter2_p17_pobre1")
def spitting():
    return synth.mix((0.15, synth.swell(synth.noise(0.14, 900, 5000), 0, 1, 0.3, 0)),
                     (0.9, 0.4 * synth.chime("B6", 0.4)))


@sound("fx_chapter2_p17_pobre2")
def coughing():
    cough = synth.swell(synth.noise(0.22, 200, 1100), 0, 1, 0.4, 0.1, 0)
    return synth.mix((0.5, cough), (1.1, 0.8 * cough))


@sound("fx_chapter2_p17_pobre3")
def pleading():
    return synth.mix(synth.voice(0.35, 130, 150, vowel=450), (0.45, synth.voice(0.6, 125, 175, vowel=700)))


@sound("fx_chapter2_p17_mujer")
def tittering():
    return synth.mix(*((0.17 * beat, synth.voice(0.13, 560 - 30 * beat, 510 - 30 * beat, vowel=420))
                       for beat in range(5)))


@sound("fx_chapter2_p17_soldado1")
def saluting():
    return synth.mix(synth.steps(2, 0.14, 240), (0.35, synth.voice(0.2, 170, 200, vowel=800)))


@sound("fx_chapter2_p17_soldado2")
def snorting():
    return synth.mix(synth.creak(0.3, 35, 60), (0.35, synth.voice(0.4, 105, 160, vowel=550)))
