"""A letter on a desk, and the key that lies under it."""

from sample.kit import (BRASS, INK, NIGHT, PAPER, WINE, circle, flat, glow, group, page, paper, poly, radial, rect,
                        ring, star, stroke, vertical)
from sample.props.tabletop import CROWN, inkwell, key, planks, quill, seal

MIDDLE = (768, 900)


def blotter():
    pad = rect(-470, -560, 940, 1120, 26)
    corners = poly("-480,570 -330,570 -480,420").mirrored()
    leather = radial(-200, 400, 1200, NIGHT.far, NIGHT.mid, NIGHT.near)
    return group(paper(pad, leather, lift=8), flat(rect(-436, -526, 872, 1052) - rect(-432, -522, 864, 1044), BRASS),
                 paper((corners + corners.at(turn=180)) & pad, NIGHT.ink, lift=4))


def candle_from_above():
    return group(paper(circle(0, 0, 125) + ring(140, -70, 46, 15), BRASS.darker(0.15), lift=16),
                 flat(ring(0, 0, 100, 6), BRASS.darker(0.4)), paper(circle(0, 0, 44), PAPER, lift=14),
                 glow(0, 0, 520, NIGHT.light, 0.7), flat(star(0, 0, 34, 4, 0.4), NIGHT.light.lighter(0.9)))


def letter():
    sheet = paper(rect(-330, -430, 660, 860), vertical(430, -430, PAPER.lighter(0.5), PAPER.mix(BRASS, 0.2)), lift=12)
    ribbons = poly("-14,0 -70,-120 -44,-108 -28,-134 20,0") + poly("-16,0 34,-132 48,-106 76,-116 16,0")
    return group(sheet, flat([rect(-330, y, 660, 3) for y in (-145, 145)], INK.alpha(0.07)),
                 flat(CROWN.at(0, 335) + stroke("70,325 150,338 230,325", 1, 5, 1).mirrored(), BRASS),
                 paper(ribbons.at(150, -280), WINE.darker(0.2), lift=3), seal().at(150, -280))


@page("chapter1", 11, data="physics")
def desk(p):
    background = p.backdrop(
        planks(NIGHT, (330, 1500), seed=11), blotter().at(*MIDDLE), glow(*MIDDLE, 330, NIGHT.light, 0.35),
        key().at(*MIDDLE, 1.15, turn=35), inkwell(NIGHT).at(1290, 1480), quill(INK).at(1230, 230, turn=-9),
        candle_from_above().at(270, 1490))
    p.text("A letter has come from the palace, and something heavy with it.\n*Push the letter aside.*",
           "Ha llegado carta de palacio, y con ella algo que pesa.\n*Aparta la carta.*",
           holder=background.node("textPH"))
    image = background.sprite("image", letter(), box=(-360, -460, 720, 920), on=MIDDLE, rotation=-4, grain=True)
    # The code shrinks the words to 0.62 on a phone.
    p.dialog(1, image.node("dialog", at=(0, 50 * p.unit)),
             "*Come at midnight.*\n*Bring your friend.*\n*Tell no one.*",
             "*Ven a medianoche.*\n*Trae a tu amigo.*\n*Ni una palabra.*", ink=INK, size=p.pick(1.3, 2.15), width=0.9)
