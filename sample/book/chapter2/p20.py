"""An archway, a traveller lost in thought, and somebody behind him."""

from sample.kit import DAY, arch, group, join, page, paper, polar, rect, skeleton, sound, star, synth
from sample.props.ambush import ambush, thud
from sample.props.cast import VANDREL
from sample.props.outdoors import cobbles, moon, sky, skyline

GROUND = 300


@skeleton("spine_chapter2_p20_golpe")
def blow(rig):
    ambush(rig, VANDREL.but(height=900), 0.92, VANDREL.accent)
    stars = [star(*polar(125, angle), 30) for angle in range(0, 360, 72)]
    rig.bone("halo", (0, 300), "head", scale=(1, 0.55))
    rig.part("stars", paper(stars, DAY.accent, lift=0), parent="halo", opacity=0)
    rig.animation("reposo").fade("stars", 0, 0)
    rig.animation("golpe").fade("stars", {0: 0, 1: 0, 1.5: 1}).turn("stars", 0, 170, 340, 500, ease="linear")


@sound("fx_chapter2_p20_chuck", volume=0.4)
def cudgel():
    return thud(150)


@sound("fx_chapter2_p20_pitido", loop=True, volume=0.1)
def ringing_ears():
    return synth.looped(synth.mix(*((start, synth.whistle(1.6, 1760, 1760)) for start in (0, 0.75, 1.5, 2.25))), 3)


def archway():
    opening = arch(130, GROUND - 20, 1276, 1500)
    stones = join(rect(-44, 646, 88, 110, 6).at(turn=turn) for turn in range(-90, 91, 9)).at(768, GROUND + 842)
    return group(paper(rect(-100, GROUND - 20, 1736, 2400) - opening, DAY.near, lift=18),
                 paper(stones, DAY.plane(1.6), lift=5))


@page("chapter2", 20)
def the_blow(p):
    background = p.backdrop(sky(DAY, 300, 1500), moon(DAY, 760, 700, 190),
                            skyline(DAY, 0, 500, 0.95, lit=0, seed=20), cobbles(DAY, GROUND, 1.3), archway())
    background.element("View_chapter2_P20_golpe", "golpe", on=(720, GROUND - 70), shows=blow.posed())
    p.dialog(1, background.node("dialogPH", at=p.point(950, 1100)), "Stars, at this hour?",
             "¿Estrellas, a estas horas?", tail=(50, -200))
    p.text("Vandrel is sure that nobody follows him.\n*Tap, and see.*",
           "Vandrel está seguro de que nadie lo sigue.\n*Toca y verás.*")
