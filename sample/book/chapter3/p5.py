"""Vandrel takes the news badly."""

from sample.kit import DUSK, Figure, page, paper, pose, rect, skeleton
from sample.props.cast import VANDREL
from sample.props.outdoors import cobbles, moon, railing, sky, skyline, stars

CRUSHED = pose.SLUMP.but(lean=42, nod=30, near_arm=(50, 130, 10), far_arm=(40, 10, 0), near_leg=(45, -85, 40),
                         far_leg=(55, -90, 35))


@skeleton("spine_chapter3_p5_vandreldefeat")
def vandrel(rig):
    figure = Figure(rig, VANDREL.but(height=1150))
    figure.idle("inicio")
    figure.act("shock", 2.4, {0: pose.STAND, 0.5: pose.STARTLE, 0.9: pose.STARTLE, 1.6: pose.SLUMP, 2.4: CRUSHED}).show(
        "eye", {0: "open", 1.4: "shut"})
    figure.idle("reposo", pose=CRUSHED)
    figure.blink("parpadeo")


@page("chapter3", 5)
def bad_news(p):
    background = p.backdrop(
        sky(DUSK), stars(), moon(DUSK, 790, 1080, 430), skyline(DUSK, 0, 600, 0.6, seed=35),
        skyline(DUSK, 0.8, 440, 0.8, seed=36), railing(DUSK.near, 1736).at(-100, 300), cobbles(DUSK, 300),
        paper(rect(-100, 285, 1736, 26), DUSK.near))
    background.element("View_chapter3_P5_vandreldefeat", "vandrel", on=(700, 220), shows=vandrel.posed())
    p.text("Bad news weighs as much as a finger.\n*Press, and let go to take it back.*",
           "Una mala noticia pesa lo que un dedo.\n*Aprieta, y suelta para retirarla.*")
