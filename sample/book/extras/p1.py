"""The traveller and his friend present the next volume."""

from sample.kit import (BRASS, COVER, DAY, PAPER, circle, flat, glow, group, lettering, page, paper, pose, rect, still)
from sample.props.cast import COLBRY, VANDREL
from sample.props.indoors import proscenium
from sample.props.outdoors import cobbles, moon, sky, skyline, stars

WORDS = ("Here the first volume ends. The second is waiting.\n*Tap the book.*",
         "Aquí termina el primer volumen. El segundo ya espera.\n*Toca el libro.*")


def next_volume():
    tooling = rect(-170, 40, 370, 540, 10) - rect(-164, 46, 358, 528, 8)
    crescent = circle(15, 440, 70) - circle(45, 455, 60)
    title = lettering("Vantry", 100).at(15, 290) + lettering("II", 120).at(15, 150)
    return group(paper(rect(-220, 8, 478, 604, 8), PAPER, lift=16), paper(rect(-240, 0, 480, 620, 14), DAY.accent),
                 flat(rect(-240, 0, 38, 620, 12), DAY.accent.darker()),
                 flat(tooling + crescent + title, BRASS.lighter(0.35)))


@page("extras", 1, "PLXEndOfVolume", data="endOfVolume")
def curtain_call(p):
    p.backdrop(
        sky(COVER, 500), stars(), moon(COVER, 768, 1260, 130, crescent=True), skyline(COVER, 0, 640, 0.75, seed=9),
        glow(768, 640, 900, COVER.light, 0.9), cobbles(COVER, 380), next_volume().at(768, 330),
        still(VANDREL, pose.OFFER).at(370, 310, 0.72), still(COLBRY, pose.BOW).at(1230, 310, 0.66, flip=True),
        proscenium(COVER.accent, 300), name="vantry2")  # the name is the book that the page leads to
    p.text(*WORDS, y=1640)
    p.shared_text("endOfVolume", *WORDS, y=1640)
