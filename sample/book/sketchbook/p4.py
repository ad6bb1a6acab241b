"""A balloon leaves the town, with Colbry in it."""

from sample.kit import BRASS, COVER, DAY, INK, PAPER, blob, flat, group, paper, pose, rect, still, stroke
from sample.props.cast import COLBRY
from sample.props.outdoors import cloud, sky, skyline
from sample.props.sketches import sketchbook_page


def balloon():
    envelope = blob("0,300! 70,300! 200,470 325,680 290,900 150,1010 0,1035!").mirrored()
    gores = [paper(envelope.at(scale=(width, 1)), color, lift=5)
             for width, color in ((1, COVER.accent), (0.76, PAPER), (0.48, DAY.accent), (0.17, BRASS))]
    ropes = (stroke("95,60 66,305", 4) + stroke("40,60 28,305", 4)).mirrored()
    weave = [rect(-98, y, 196, 4) for y in range(-40, 60, 20)]
    return group(still(COLBRY, pose.WAVE).at(-10, -55, 0.3), flat(ropes, INK), gores,
                 paper(rect(-100, -62, 200, 126, 16) + rect(-112, 50, 224, 20, 9), BRASS.darker(0.2)),
                 flat(weave, INK.alpha(0.4)), paper(rect(-80, 290, 160, 20, 8), INK, lift=3))


@sketchbook_page(4, COVER.accent, DAY.accent, BRASS, DAY.zenith)
def ascent():
    return (sky(DAY, 300, 1500), cloud(PAPER, 420, 3).at(440, 1020), cloud(PAPER, 380, 5).at(1130, 1560),
            skyline(DAY, 0, 610, 0.8, seed=8), skyline(DAY, 1.3, 470, 1.1, seed=2),
            balloon().at(800, 850, 0.9, turn=-4))
