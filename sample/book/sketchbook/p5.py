"""Maelis at the window, and a cat that was there first."""

from sample.kit import DUSK, blob, circle, flat, group, paper, poly, pose, rgb, still, stroke
from sample.props.cast import MAELIS
from sample.props.indoors import room, window
from sample.props.outdoors import moon, sky, skyline, stars
from sample.props.sketches import sketchbook_page

GOWN = rgb("#1f6f68")
GINGER = rgb("#d9792f")


def cat():
    body = blob("-70,0! -84,70 -48,160 -30,210 30,210 44,130 56,0!")
    body += stroke("-60,14 -120,-10 -130,-90 -96,-130", 24, 18)
    head = circle(0, 0, 52) + poly("12,44 48,84 50,16").mirrored()
    return group(paper(body + head.at(4, 232), GINGER, lift=6), flat(circle(21, 0, 7).mirrored().at(4, 236), DUSK.ink))


@sketchbook_page(5, GOWN, GINGER, DUSK.sky, DUSK.horizon)
def at_the_window():
    view = (sky(DUSK, 900, 1900), stars(), moon(DUSK, 1020, 1460, 90, crescent=True),
            skyline(DUSK, 0.5, 1010, 0.7, seed=4))
    return (room(DUSK, 500, (700, 1150)), window(DUSK, 760, 860, 440, 860, view), cat().at(1060, 858),
            still(MAELIS.but(cloth=GOWN), pose.OFFER).at(560, 410, 1.12))
