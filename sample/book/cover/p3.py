"""The company lines up on the stage."""

from sample.kit import COVER, glow, page, pose, still
from sample.props.cast import COLBRY, DONCELLA, LANTERN, MAELIS, REY, VANDREL
from sample.props.indoors import proscenium
from sample.props.outdoors import cloud, cobbles, moon, sky, skyline, stars


@page("cover", 3)
def company(p):
    p.backdrop(
        sky(COVER, 500), stars(), moon(COVER, 768, 1010, 330),
        cloud(COVER.far, 480, 1).at(400, 1260), cloud(COVER.far, 420, 2).at(1150, 1130),
        skyline(COVER, 0, 600, 0.75, seed=5), glow(768, 480, 900, COVER.light, 0.7), cobbles(COVER, 400),
        still(DONCELLA, pose.OFFER).at(330, 390, 0.6), still(MAELIS, pose.WAVE).at(545, 380, 0.62),
        still(VANDREL.but(far_hand=LANTERN), pose.OFFER).at(735, 370, 0.68),
        still(COLBRY, pose.THINK).at(1020, 380, 0.62, flip=True), still(REY).at(1190, 390, 0.6, flip=True),
        proscenium(COVER.accent))
    p.text("The players are paper and the moon is a lamp.\n*Swipe to turn the page.*",
           "Los actores son de papel y la luna es un farol.\n*Desliza el dedo para pasar la página.*", y=1640)
