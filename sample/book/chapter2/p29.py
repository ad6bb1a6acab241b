"""The chapter's end: a foggy street at dusk, full of people on their way somewhere."""

from sample.book.chapter1.p5 import add_lamp
from sample.kit import (BRASS, DAY, Figure, Person, flat, glow, group, page, pose, rect, rgb, ring, skeleton, vertical,
                        wash)
from sample.props.cast import CANE, COLBRY, MAELIS, VANDREL
from sample.props.fog import bank, keep_to, out_of_focus, stage_picture, text_holder
from sample.props.outdoors import cobbles, moon, skyline, street

HAZE = rgb("#f0b070")
PAVEMENT = 400  # the code walks the three to the screen's bottom edge, so their skeletons stand this far above it
KEY = flat(ring(0, -10, 15, 6) + rect(-3, -80, 6, 58) + rect(0, -78, 18, 7) + rect(0, -63, 13, 7), BRASS.lighter(0.2))
LADY = Person(coat="dress", hat="wide", hair="bun", shawl=True, accent=rgb("#a8503c"))
GENTLEMAN = Person(girth=1.2, coat="tails", hat="top", beard="full", accent=DAY.accent)


def passer_by(rig, person, step, blur=0, haze=0, flip=False, walk="caminar"):
    """At rest only the head moves, so that the walk shows whichever of the two plays on top."""
    shade = DAY.ink.mix(DAY.mid, haze)
    figure = Figure(rig, person.but(ink=shade, cloth=shade, accent=person.accent.mix(shade)), flip=flip)
    figure.walk(walk, step)
    rig.animation("reposo", 4).turn("head", 0, 4, 0)
    if blur:
        out_of_focus(rig, blur)


@skeleton("spine_chapter2_p29_fakevandrel")
def lookalike(rig):
    passer_by(rig, VANDREL.but(height=600, accent=DAY.accent), 2.3, haze=0.45, flip=True)


@skeleton("spine_chapter2_p29_senyora1")
def first_lady(rig):
    passer_by(rig, LADY.but(height=560), 1, haze=0.55)


@skeleton("spine_chapter2_p29_senyora2")
def second_lady(rig):
    passer_by(rig, LADY.but(height=520, hat="mobcap", girth=1.3), 1.3, haze=0.7)


@skeleton("spine_chapter2_p29_senyorblur", detail=0.4)
def near_gentleman(rig):
    passer_by(rig, GENTLEMAN.but(height=1080), 1.3, blur=5)


@skeleton("spine_chapter2_p29_ladyblur", detail=0.4)
def near_lady(rig):
    passer_by(rig, LADY.but(height=1200), 1.6, blur=7)


@skeleton("spine_chapter2_p29_muyblur1", detail=0.25)
def nearest_man(rig):
    passer_by(rig, Person(height=1750, hat="bowler", cape=True), 1.2, blur=14, walk="animation")


@skeleton("spine_chapter2_p29_vandrel", detail=2)
def vandrel(rig):
    figure = Figure(rig, VANDREL.but(height=800, far_hand=group(KEY.at(turn=turn) for turn in (-28, 0, 26))),
                    at=(-70, PAVEMENT), flip=True)
    sorting = pose.Pose(lean=4, nod=18, near_arm=(22, 70, 14), far_arm=(30, 78, 8))
    amazed = pose.Pose(lean=-5, nod=-7, near_arm=(28, 138, 10), far_arm=(30, 50, 0))
    figure.walk("caminar", 2.4)
    figure.act("transicion-llaves", 0.8, pose.STAND, sorting)
    figure.idle("llaves", 1.6, sorting).turn("far grip", 0, 25, -18, 10, 0)
    figure.act("transicion-sorpresa", 2.4, {0: sorting, 0.4: pose.STARTLE, 1.6: pose.STARTLE, 2.4: amazed})
    figure.idle("reposo", pose=amazed)


@skeleton("spine_chapter2_p29_colbry", detail=2)
def colbry(rig):
    figure = Figure(rig, COLBRY.but(height=700, far_hand=CANE), pose.OFFER, at=(-120, PAVEMENT), flip=True)
    figure.idle("reposo")
    figure.walk("caminar", 2, swing=0.3)


@skeleton("spine_chapter2_p29_maelis")
def maelis(rig):
    figure = Figure(rig, MAELIS.but(height=790), at=(-420, PAVEMENT - 50))
    figure.idle("reposo")
    figure.walk("caminar", 1.5)
    low = pose.WAVE.but(far_arm=(105, 15, 0))
    keep_to(figure.gesture("saludo", 2.2, pose.WAVE, low, pose.WAVE, low), "far arm", "far forearm", "far hand")


@page("chapter2", 29)
def homecoming(p):
    background = stage_picture(
        p, wash(vertical(900, 2200, HAZE.lighter(0.3), HAZE.mix(DAY.mid, 0.6), DAY.near)), moon(DAY, 520, 1330, 120),
        skyline(DAY, 0.5, 1130, lit=0.2, seed=29), street(DAY, 1.1, 520, 0.7, lit=0.7, seed=9),
        wash(vertical(500, 1500, HAZE.alpha(0.75), HAZE.alpha(0.05))), glow(960, 950, 620, DAY.light, 0.55),
        cobbles(DAY, 520, 1.3), bank(HAZE.alpha(0.6), 2200, 200).at(768, 530), pivot=(1090, 860))

    def add(name, at, **keywords):
        background.element(f"View_chapter2_P29_{name}", name, at=at, **keywords)

    # The rich man walks to his parent's origin, and everyone else waits beyond the edges too.
    background.node("ricoPH", at=(1750, 505), scale=0.55, color=DAY.mid).element(
        "View_chapter2_P17_rico", "rico", at=(-2200, 0), data=2)
    add("senyora2", (-220, 490))
    add("senyora1", (-220, 470))
    add("fakevandrel", (p.pick(1850, 1680), 450))
    add_lamp(background, "farola1", True, at=(p.pick(150, 260), 420))
    add_lamp(background, "farola2", False, at=(p.pick(1430, 1320), 420))
    add("colbry", (2150, 0), shows=colbry.posed(), still={"position": (1270, 0)})
    add("vandrel", (1850, 0), shows=vandrel.posed("llaves"), still={"position": (960, 0)})
    add("maelis", (0, 0), shows=maelis.posed("saludo", 0.5), still={"position": (900, 0)})
    add("niebla2", (768, 330))
    add("senyorblur", (p.pick(-384, -190), 130))
    add("ladyblur", (p.pick(-768, -510), -40))
    add("muyblur1", (p.pick(-768, -510), -450))
    p.text("Home at last, if the right key can be found.\n*Wait until the lady has waved, then tap.*",
           "Por fin en casa, si aparece la llave.\n*Espera a que salude la dama y luego toca.*",
           holder=text_holder(p, background), centred=not p.tablet)
    p.dialog(1, p.node("dialogPH", opacity=0), "Colbry, wasn’t that Maelis?", "Colbry, ¿no era esa Maelis?")
