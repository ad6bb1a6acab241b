"""The king, who would like to be going."""

from sample.kit import DUSK, WINE, Figure, page, pose, skeleton, sound, synth
from sample.props.cast import REY
from sample.props.indoors import proscenium, room, window
from sample.props.outdoors import moon, sky, skyline


@skeleton("spine_chapter3_p2_letsgo")
def king(rig):
    figure = Figure(rig, REY.but(height=1150), pose.POINT)
    figure.idle("reposo")
    figure.act("agitar", 0.6, pose.POINT, pose.STARTLE, pose.WAVE.but(lean=10, nod=12), pose.POINT)


@sound("fx_chapter3_p2_rey")
def bluster():
    return synth.voice(0.9, "D3", "G3", "C3", vowel=450, vibrato=0.09)


@page("chapter3", 2)
def impatience(p):
    view = sky(DUSK, 800, 1900), moon(DUSK, 900, 1280, 120), skyline(DUSK, 0, 800, 0.6, seed=32)
    background = p.backdrop(room(DUSK), window(DUSK, 400, 560, 740, 1060, *view), proscenium(WINE, 300))
    background.element("View_chapter3_P2_letsgo", "letsgo", on=(680, 220), shows=king.posed())
    p.text("The king has been ready to leave since noon.\n*Hold him back, if you dare.*",
           "El rey lleva desde mediodía queriendo salir.\n*Sujétalo, si te atreves.*")
