"""A lane that runs away into green fog."""

from sample.book.chapter1.p5 import add_lamp
from sample.kit import (BLACK, DUSK, block, emitter, flat, glow, group, page, poly, pose, radial, rgb, still, vertical,
                        wash)
from sample.props.cast import LANTERN, VANDREL
from sample.props.fog import bank, stage_picture, text_holder
from sample.props.outdoors import cobbles, house, skyline, sky, stars

MIST = rgb("#ccd9a6")
HORIZON = 780


def lane():
    """Pairs of houses, each nearer, darker and further from the middle than the last."""
    def pair(index, scale):
        gap, y = 120 + 300 * (scale - 0.3), HORIZON - 260 * (scale - 0.25)
        fronts = group(house(DUSK, 1.2 + 0.45 * index, 440, 3, roof, 0.4, 2 * index + side).at(
            768 + side * gap, y, scale, flip=side < 0) for side, roof in ((-1, "gable"), (1, "mansard")))
        return fronts.tinted(MIST.alpha(0.55 - 0.17 * index))

    return [pair(index, scale) for index, scale in enumerate((0.4, 0.65, 1, 1.5))]


@page("chapter3", 11)
def into_the_fog(p):
    background = stage_picture(
        p, sky(DUSK, 800), stars(count=40), skyline(DUSK, 0, 980, 0.6, seed=11), glow(768, 900, 800, MIST, 1),
        cobbles(DUSK, HORIZON, 1.2),
        flat(poly([(690, HORIZON), (846, HORIZON), (1300, 0), (236, 0)]),
             vertical(HORIZON, 100, MIST.alpha(0.7), MIST.alpha(0))),
        bank(MIST.alpha(0.8), 900, 200).at(768, HORIZON), lane(),
        still(VANDREL.but(far_hand=LANTERN), pose.OFFER.striding(0.24, 0)).at(740, 590, 0.44), pivot=(768, 860))
    background.particles("niebla", emitter(rate=0.9, life=12, lifeVariance=2, positionVariance=(520, 110), angle=0,
                                           speed=0, speedVariance=40, startSize=480, endSize=760, fadeIn=0.45),
                         at=(768, 560))
    add_lamp(background, "farola1", True, at=(p.pick(230, 280), 260))
    add_lamp(background, "farola2", False, at=(p.pick(1306, 1256), 260))
    background.element("View_chapter2_P29_senyorblur", "senyorblur", at=(p.pick(-384, -190), 60))
    background.element("View_chapter2_P29_muyblur1", "muyblur1", at=(p.pick(-768, -510), -450))
    background.sprite("imagenAmbiente", wash(radial(0, 0, 90, MIST.alpha(0.3), MIST.alpha(0))),
                      box=(-90, -90, 180, 180), at=(768, 900), scale=8)
    p.text("The last street has no end that anyone can see.\n*Turn the page to follow the lantern.*",
           "A la última calle nadie le ha visto el final.\n*Pasa la página para seguir al farol.*",
           holder=text_holder(p, background), centred=not p.tablet)
    background.sprite("blackSolid", flat(block(-8, -8, 16, 16), BLACK), box=(-4, -4, 8, 8), at=(768, 1300), scale=340,
                      opacity=0)
