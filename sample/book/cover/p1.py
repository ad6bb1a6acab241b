"""The front cover: the title, and an oval window on the town. A tap turns its night into dawn."""

from dataclasses import replace
from random import Random

from sample.kit import (BRASS, COVER, DUST, NIGHT, PAPER, WINE, Box, blob, circle, ellipse, flat, glow, group, join,
                        lettering, page, paper, polar, pose, radial, rect, rgb, spiral, star, still, stroke, vertical,
                        wash)
from sample.props.cast import LANTERN, VANDREL
from sample.props.landmarks import cat, clock_tower
from sample.props.outdoors import cloud, moon, sky, skyline, stars, street_lamp, tree
from sample.props.pointer import pointing_hand

MIDDLE, ACROSS, UP = (768, 905), 490, 570
CLOTH = rgb("#4d1830")
LEAF = blob("0,0! 30,17 84,0! 30,-17")
MOONLIT = replace(NIGHT, light=rgb("#ffe3a3"))


def gold(top, bottom):
    return vertical(top, bottom, BRASS.lighter(0.8), BRASS.lighter(0.3), BRASS.darker(0.12))


def oval(margin):
    return ellipse(*MIDDLE, ACROSS + margin, UP + margin)


def on_oval(margin, degrees):
    x, y = polar(1, degrees)
    return MIDDLE[0] + x * (ACROSS + margin), MIDDLE[1] + y * (UP + margin)


def bridge(palette):
    def deck(x):
        return 640 - (x / 52) ** 2

    posts = range(-520, 521, 26)
    rail = join(stroke([(x, deck(x) + 88) for x in posts[::4]], 7), (rect(x - 2, deck(x), 4, 88) for x in posts),
                (circle(x, deck(x) + 99, 8) for x in posts[::4]))
    stone = blob([(-560, 200, "!"), *((x, deck(x)) for x in range(-560, 561, 140)), (560, 200, "!")])
    span = ellipse(0, 330, 290, 235)
    return group(paper(rail, palette.plane(2.1), lift=4), paper(stone - span, palette.plane(2.6), lift=14),
                 paper(ellipse(0, 330, 320, 265) - span, palette.plane(2.25), lift=4)).at(768, 0)


def view(palette):
    ripples = [stroke("-150,0 150,0", 1, 6, 1).at(728 + 20 * (row * 7 % 5), 345 + 17 * row, (1 - row / 12, 1))
               for row in range(9)]
    halos = [flat(circle(768, 1030, radius), palette.horizon.alpha(0.12)) for radius in (325, 375)]
    return group(
        sky(palette, 640, 1560), glow(768, 1000, 560, palette.horizon.lighter(0.4), 0.9), halos,
        stars((280, 950, 980, 530), 110, seed=3), moon(palette, 768, 1030, 285).clipped(circle(768, 1030, 285)),
        cloud(palette.far, 330, 3).at(1090, 1240), cloud(palette.far, 260, 1).at(500, 900),
        skyline(palette, 0, 720, 0.5, 260, 1280, seed=8), clock_tower(palette, 1.1).at(1110, 960, 0.48),
        skyline(palette, 0.8, 620, 0.6, 260, 1280, lit=0.35, seed=5),
        flat(rect(260, 300, 1020, 200), vertical(500, 320, palette.horizon, palette.sky)),
        flat(ripples, palette.light.lighter(0.5)), tree(palette.near, 860, seed=4).at(262, 640, turn=4),
        bridge(palette), street_lamp(palette).at(470, 606, 0.5), cat(palette).at(1000, 712, 0.55),
        still(VANDREL.but(far_hand=LANTERN), pose.OFFER.striding(0.25, swing=0.3)).at(750, 638, 0.54),
    ).clipped(oval(4))


def wreath():
    """Two boughs that start under the window and climb its sides."""
    def leaves(offset, spread, size):
        return join(LEAF.at(*on_oval(52, degrees), size * (1 - (degrees + 84) / 420), degrees + 90 + side * spread)
                    for degrees in range(-84 + offset, 56, 6) for side in (-1, 1))

    def both(half):
        return half.at(-768, 0).mirrored().at(768, 0)

    berries = join(circle(*on_oval(88, degrees), 7) for degrees in range(-75, 50, 12))
    return group(paper(both(leaves(3, 52, 0.9)), BRASS.mix(CLOTH, 0.55), lift=5),
                 paper(both(leaves(0, 26, 0.8)), gold(1500, 200), lift=5), paper(both(berries), PAPER, lift=3))


def frame():
    scallops = join(circle(*on_oval(22, degrees), 17) for degrees in range(0, 360, 3))
    pearls = join(circle(*on_oval(13, degrees), 3.6) for degrees in range(0, 360, 3))
    return group(paper(oval(22) + scallops - oval(-22), COVER.near.darker(0.3), lift=20),
                 paper(oval(30) - oval(0), gold(1500, 250), lift=6), flat(pearls, CLOTH),
                 flat(oval(-13) - oval(-16), BRASS))


def cloth(box):
    """The binding, with a gold rule round `box`."""
    chance = Random(1)
    pattern = [star(x + 48 * (row % 2), 60 * row, chance.uniform(7, 11), 4, 0.3)
               for row in (*range(-3, 48), *range(-9, -3)) for x in range(0, 1600, 96)]
    rules = (rect(*box, 10) - rect(*box.grown(-5), 8)) + (rect(*box.grown(-16), 4) - rect(*box.grown(-18), 3))
    curl = join(spiral(0, 0, 40, 7).at(120, -52, turn=180), LEAF.at(150, -14, 0.7, -14),
                stroke("40,-40 76,-16 120,-12", 3, 7))
    corner = curl + curl.at(turn=90, flip=True) + star(22, -22, 24, 4, 0.3)
    corners = corner.at(box.x + 34 - 768, box.top - 34).mirrored().at(768, 0)
    return group(wash(radial(768, 1150, 1350, CLOTH.mix(WINE, 0.6), CLOTH, COVER.ink.mix(CLOTH, 0.25))),
                 flat(pattern, BRASS.alpha(0.1)), paper(rules + corners, gold(2300, -400), lift=3))


def title():
    flourish = (stroke("40,0 110,8 180,-6 230,-4", 2, 8, 6) + spiral(230, 18, 22, 6) + LEAF.at(105, 8, 0.55, 28))
    return group(glow(768, 1760, 560, COVER.light, 0.16),
                 paper(lettering("Vantry", 330).at(768, 1790), gold(1890, 1640), lift=10),
                 paper((flourish.mirrored() + star(0, 0, 28, 4, 0.3)).at(768, 1590), gold(1610, 1540), lift=4))


@page("cover", 1)
def front_cover(p):
    p.frame(zoom=0.84, bottom=-190)
    border = p.pick(Box(44, 44, 1448, 1960), Box(112, -158, 1312, 2374))

    def cover(palette):
        return group(cloth(border), view(palette), wreath(), frame(), title())

    # The words lie under the window, and the picture keeps to them on a taller phone.
    background = p.backdrop(cover(MOONLIT), vignette=0, middle=True)
    window = Box.around([p.point(*corner) for corner in oval(8).bounds.corners])
    background.picture("img_color", p.staged(cover(COVER)), box=window, opacity=0)
    background.particles("fireflies", DUST.but(rate=2.5, positionVariance=(330, 260), startSize=16,
                                               startColor=COVER.light), on=(768, 820))
    hint = background.element("PLXFinger", "hint", on=(1210, 560))
    hint.sprite("hand", pointing_hand().at(turn=20), scale=1.2, opacity=0)
    p.text("A shadow theatre in three chapters\n*Tap the picture for dawn. Swipe to begin.*",
           "Un teatro de sombras en tres capítulos\n*Toca y amanecerá. Desliza para empezar.*",
           y=p.pick(160, 110), ink=PAPER, size=0.82)
