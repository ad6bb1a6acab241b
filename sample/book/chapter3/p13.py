"""The curtain call."""

from sample.kit import BRASS, DUSK, WINE, flat, group, page, paper, pose, rect, star, still
from sample.props.cast import COLBRY, MAELIS, REY, VANDREL
from sample.props.indoors import proscenium
from sample.props.outdoors import cobbles, moon, sky, skyline, stars


@page("chapter3", 13)
def curtain_call(p):
    cast = ((COLBRY, pose.WAVE, 400), (VANDREL, pose.BOW, 590), (MAELIS, pose.OFFER, 930), (REY, pose.WAVE, 1150))
    background = p.backdrop(
        sky(DUSK), stars(), moon(DUSK, 768, 1020, 440), skyline(DUSK, 0, 720, 0.5, seed=43), cobbles(DUSK, 620, 2),
        [still(person, bearing).at(x, 570, 0.6, flip=x > 768) for person, bearing, x in cast], proscenium(WINE, 260))
    plaque = group(paper(rect(-340, -90, 680, 180, 40), WINE),
                   flat(rect(-324, -74, 648, 148, 28) - rect(-320, -70, 640, 140, 25), BRASS),
                   paper([star(120 * place, -4, 48) for place in range(-2, 3)], BRASS.lighter(0.3), lift=4))
    background.sprite("review", plaque, on=(768, 370))
    p.text("The end. The paper players take their bow.\n*Tap the stars to say how they did.*",
           "Fin. Los actores de papel saludan.\n*Toca las estrellas para darles tu opinión.*")
