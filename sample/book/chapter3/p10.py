"""A farewell at the palace gate."""

from sample.kit import DUSK, SMOKE, Figure, page, paper, pose, rect, skeleton, stroke
from sample.props.cast import REY, VANDREL
from sample.props.fog import stage_picture
from sample.props.outdoors import cobbles, house, moon, sky, skyline, stars, street_lamp, tree

GROUND = 500


@skeleton("spine_chapter3_p10_rey", detail=2)
def king(rig):
    figure = Figure(rig, REY.but(height=520), flip=True)
    figure.idle("reposo")
    figure.act("transicion", 0.6, pose.STAND, pose.WAVE)
    figure.act("mano", 0.9, pose.WAVE, pose.WAVE.but(far_arm=(110, 20, -10)), pose.WAVE)


@skeleton("spine_chapter3_p10_vandrel", detail=2)
def vandrel(rig):
    """He walks along y = 0, so the height of the ground is in the skeleton."""
    figure = Figure(rig, VANDREL.but(height=520), at=(0, GROUND))
    rig.part("ref", paper(stroke("-28,-8 -12,-16 0,-16", 3) + rect(-6, -18, 13, 18, 4), DUSK.ink, lift=0),
             at=(54, 42), parent="head")
    figure.idle("reposo")
    figure.walk("caminar")


@page("chapter3", 10)
def farewell(p):
    background = stage_picture(
        p, sky(DUSK), stars(), moon(DUSK, 768, 880, 270), skyline(DUSK, 0, 640, 0.45, seed=40),
        cobbles(DUSK, GROUND + 40, 1.8), house(DUSK, 2, 460, 4, "mansard").at(1130, GROUND + 20),
        tree(DUSK.near, 950).at(190, GROUND + 20), street_lamp(DUSK).at(1090, GROUND, 0.7), pivot=(768, 760))
    background.element("View_chapter3_P10_rey", "rey", at=(910, GROUND), shows=king.posed())
    traveller = background.element("View_chapter3_P10_vandrel", "vandrel", at=(620, 0), shows=vandrel.posed())
    traveller.particles("humo", SMOKE.but(rate=3), scale=0.25)
    p.dialog(1, p.node("dialogPH", at=(p.width / 2, 0.6 * p.height), opacity=0), "Mind the fog!",
             "¡Cuidado con la niebla!", tail=(110, -160))
    p.text("Everything has been said, some of it twice.\n*Tap, and let him go.*",
           "Ya está todo dicho, y algo dos veces.\n*Toca, y déjalo marchar.*")
