"""Three signs let down from the flies: a star, a letter and a heart."""

from sample.kit import (BRASS, COVER, DAY, NIGHT, PAPER, blob, circle, flat, glow, group, page, paper, pose, rect, ring,
                        star, still, stroke)
from sample.props.cast import MAELIS, RENHOLT
from sample.props.indoors import proscenium
from sample.props.outdoors import cobbles, sky, skyline, stars

RADIUS = 150
SIGNS = {"review": (440, 1180), "subscribe": (768, 1030), "sponsor": (1096, 1180)}


def sign(color, *emblem):
    return group(paper(circle(0, 0, RADIUS), color, lift=12), flat(ring(0, 0, RADIUS - 12, 5), BRASS), emblem)


def faces():
    flap = stroke("-82,52 0,-12! 82,52", 5)
    heart = blob("0,42! 42,80 90,42 64,-26 0,-86!").mirrored()
    return (sign(NIGHT.mid, paper(star(0, -4, 108), COVER.light, lift=5)),
            sign(DAY.accent, paper(rect(-88, -58, 176, 116, 6), PAPER, lift=5), flat(flap, BRASS.darker()),
                 paper(circle(0, -12, 18), COVER.accent, lift=2)),
            sign(PAPER, paper(heart, COVER.accent, lift=5)))


@page("extras", 3, "PLXSpam")
def passing_the_hat(p):
    cords = [stroke([spot, (spot[0], 2100)], 5) for spot in SIGNS.values()]
    bg = p.backdrop(
        sky(COVER, 500), stars(), skyline(COVER, 0, 520, 0.7, seed=14), glow(768, 480, 900, COVER.light, 0.7),
        cobbles(COVER, 300), paper(cords, COVER.ink, lift=4), still(RENHOLT, pose.OFFER).at(440, 270, 0.6),
        still(MAELIS, pose.WAVE).at(1100, 270, 0.6, flip=True), proscenium(COVER.accent, 300), name="bg", pivot=(0, 0))
    for (name, spot), face in zip(SIGNS.items(), faces()):
        bg.sprite(name, face, on=spot)
    p.text("The company passes the hat.\n*Tap the star to review us, the letter for news, the heart to help.*",
           "La compañía pasa el sombrero.\n*Toca la estrella para opinar, la carta para saber más y el corazón para "
           "ayudar.*", y=1620)
