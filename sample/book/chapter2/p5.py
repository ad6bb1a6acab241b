"""Two pennies on an inn table, and the sack that they came out of."""

from sample.kit import (BRASS, DAY, PAPER, WINE, blob, circle, ellipse, flat, group, linear, page, paper, poly, radial,
                        rect, rgb, ring, sound, star, stroke, synth)
from sample.kit.bodies import body, disc, polygons, shape_file
from sample.props.tabletop import CROWN, planks

RADIUS = 115
COPPER = rgb("#d98f56")
SACK = (430, 1300)
SACK_OUTLINE = [(-270, -170), (-120, -205), (312, -128), (310, 130), (-110, 205), (-265, 175)]

shape_file("PhysicsShapes/chapter2/p5/shape_chaprter2_p5_coin.plist",
           imagen_chapter2_penique2_ipad_p5=body(disc(RADIUS, restitution=0.8, friction=0.3), linear_damping=2.2,
                                                 angular_damping=2.5))
shape_file("PhysicsShapes/chapter2/p5/shape_chaprter2_p5_sack.plist",
           fondo_chapter2_ipad_p5=body(polygons([(x + SACK[0] - 768, y + SACK[1] - 1024) for x, y in SACK_OUTLINE],
                                                restitution=0.3), is_dynamic=False))


@sound("fx_chapter2_p5_monedas", volume=0.4)
def clink():
    return synth.mix(synth.chime("E7", 0.5), 0.6 * synth.chime(3730, 0.35), (0.05, 0.4 * synth.bell("B7", 0.4)))


def penny(metal, device):
    face = radial(0, 0, RADIUS, metal.lighter(0.55), metal.lighter(0.25), metal)
    engraving = ring(0, 0, RADIUS - 9, 4) + circle(0, RADIUS - 25, 4).around(28)
    return group(flat(circle(0, 0, RADIUS + 2), DAY.ink.alpha(0.7)).blurred(6), flat(circle(0, 0, RADIUS), face),
                 flat(engraving, metal.darker(0.35)), paper(device, metal.darker(0.35), lift=2))


def sack():
    """Lying on its side, with its mouth to the right."""
    belly = blob("-270,-170! -245,-20 -265,175! -110,205 50,170 150,90 195,48! 195,-48! 140,-110 30,-190 -120,-205")
    mouth = blob("185,46! 250,100 310,130! 300,60 322,0 300,-60 312,-128! 250,-98 185,-46!")
    folds = [stroke([(185, y / 5), (110, y * 0.62), (10, y)], 10, 7, 1) for y in (-150, -55, 50, 135)]
    cord = stroke("188,56 198,0 188,-56", 20) + stroke("188,-50 176,-120 196,-160 170,-205", 11, 8, 20)
    return group(paper(mouth, WINE.darker(0.15), lift=12), flat(ellipse(288, 0, 17, 92), DAY.ink),
                 paper(belly, radial(-90, 70, 380, WINE.lighter(0.12), WINE, WINE.darker(0.45)), lift=20),
                 flat(folds, DAY.ink.alpha(0.4)), flat(CROWN.at(-115, -5, 1.7), BRASS), paper(cord, BRASS, lift=4))


def runner():
    """A strip of linen across the table."""
    stripes = [rect(-100, y, 1800, height) for y, height in ((40, 22), (76, 7), (598, 22), (577, 7))]
    return group(paper(rect(-100, 0, 1800, 660), DAY.accent.darker(0.2), lift=5), flat(stripes, PAPER.alpha(0.7)),
                 flat([star(x, 330, 26, 4, 0.4) for x in range(0, 1700, 150)], PAPER.alpha(0.14)))


def sunlight():
    panes = [poly([(x + 0.35 * y, y) for x, y in ((left, low), (left + 270, low), (left + 270, low + 480),
                                                  (left, low + 480))]) for left in (480, 780) for low in (620, 1130)]
    return flat(panes, linear((1400, 1600), (700, 500), DAY.light.alpha(0.32), DAY.light.alpha(0.08))).blurred(8)


@page("chapter2", 5, data="physics")
def inn_table(p):
    # Only a tablet's sack stands in the coins' way. A phone's lies further off, where they seldom pass over it.
    background = p.backdrop(planks(DAY, (1000, 1200), seed=5), runner().at(0, 330, turn=4), sunlight(),
                            sack().at(*p.pick(SACK, (220, 1310))))
    p.text("The whole fortune of the company comes to twopence.\n*Knock the gold coin sideways into the other.*",
           "Toda la fortuna de la compañía suma dos peniques.\n*Lanza la moneda dorada de lado contra la otra.*",
           holder=background.node("textPH"))
    # Both devices share one outline, so the phone scales the node rather than the picture.
    for name, art, place in (("coin1", penny(BRASS, CROWN.at(0, -4, 1.3)), (490, 720)),
                             ("coin2", penny(COPPER, star(0, 0, 66, 8, 0.4)), (1020, 750))):
        background.sprite(name, art, box=(-135, -135, 270, 270), at=p.point(*place), scale=p.unit)
