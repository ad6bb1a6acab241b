"""Provisions on the kitchen table, and a thief below it."""

from sample.kit import (BRASS, NIGHT, PAPER, SMOKE, WINE, blob, circle, ellipse, flat, group, join, linear, page, paper,
                        poly, radial, rect, rgb, ring, stroke, vertical, wash)
from sample.props.indoors import candle

COPPER, CRUST, HERB = rgb("#b85c34"), rgb("#b9742f"), rgb("#35504a")
TOP, RAIL = 660, 1580


def wall():
    tiles = join(rect(x, y, 120, 120, 8) for x in range(4, 1536, 128) for y in range(0, 2048, 128))
    shade = NIGHT.wall.mix(WINE, 0.5)
    return (wash(radial(900, 850, 1400, NIGHT.light.lighter(0.3), NIGHT.wall, shade.darker(0.3), NIGHT.near))
            + flat(tiles, PAPER.alpha(0.08)))


def pan(radius, handle):
    y = -handle - radius
    shine = radial(-0.4 * radius, y + 0.4 * radius, 1.6 * radius, COPPER.lighter(0.45), COPPER, COPPER.darker(0.4))
    return group(paper(ring(0, -22, 18, 7) + stroke([(0, -44), (0, y)], 20, 13), NIGHT.ink),
                 paper(circle(0, y, radius), shine), flat(ring(0, y, 0.8 * radius, 4), COPPER.darker(0.35)))


def herbs():
    leaf = blob("0,0! 12,-20 0,-50! -12,-20")
    sprig = stroke("0,0 0,-190", 4) + join(leaf.at(0, -y, turn=turn) for y in range(70, 200, 30) for turn in (-35, 35))
    return (paper(join(sprig.at(0, -60, turn=turn) for turn in (-17, 0, 17)) + stroke("0,0 0,-60", 3), HERB, lift=7)
            + flat(rect(-11, -88, 22, 12), WINE))


def rack():
    ladle = ring(0, -20, 15, 6) + stroke("0,-36 0,-290", 11) + blob("-6,-280! 4,-326 44,-342 84,-326 94,-280!")
    return group(pan(105, 150).at(330, RAIL), pan(76, 120).at(545, RAIL), herbs().at(750, RAIL),
                 paper(ladle, NIGHT.ink).at(920, RAIL), pan(92, 110).at(1180, RAIL), herbs().at(1410, RAIL),
                 herbs().at(110, RAIL), paper(rect(-20, RAIL - 8, 1576, 18), NIGHT.ink))


def basket():
    body = blob("-230,220! -206,70 -170,0! 170,0! 206,70 230,220!")
    weave = join(rect(x + 30 * (row % 2), 12 + 30 * row, 44, 18, 9) for row in range(7) for x in range(-250, 240, 60))
    loaf = paper(stroke("0,0 0,330", 92, 104, 80), linear((-50, 0), (50, 0), CRUST.darker(0.2), CRUST.lighter(0.2)))
    loaf += flat([stroke([(-22, y), (22, y + 28)], 3, 11, 3) for y in range(150, 310, 50)], PAPER.alpha(0.8))
    bottle = blob("0,0! 48,0! 48,190 18,260 16,340! 0,340!").mirrored()
    cloth = poly("-120,232 150,232 30,70")
    checks = [rect(x, 60, 18, 180) for x in range(-120, 150, 36)], [rect(-120, y, 280, 18) for y in range(70, 230, 36)]
    return group(paper(ring(0, 230, 215, 18) & rect(-230, 220, 460, 240), CRUST.darker(0.55)),
                 loaf.at(-70, 110, turn=20),
                 (paper(bottle, HERB.darker(0.3)) + flat(rect(-13, 338, 26, 26, 4), WINE)).at(60, 120, turn=-10),
                 paper([circle(-10, 244, 46), circle(160, 240, 44)], NIGHT.accent, lift=5),
                 paper(body + rect(-242, 204, 484, 26, 13), CRUST.darker(0.5)), flat(weave & body, CRUST.darker(0.15)),
                 paper(cloth, PAPER, lift=5), (flat(join(stripes) & cloth, WINE.alpha(0.5)) for stripes in checks))


def pie():
    crimp = join(circle(x, 56, 15) for x in range(-120, 121, 24))
    return group(paper(ellipse(0, 60, 116, 52), vertical(112, 50, CRUST.lighter(0.25), CRUST)),
                 paper(poly("-100,0 100,0 124,50 -124,50"), NIGHT.mid, lift=4), paper(crimp, CRUST, lift=3),
                 flat([stroke([(x, 98), (1.5 * x, 82)], 5) for x in (-26, 0, 26)], WINE))


def table():
    leg = blob("0,0! 20,0! 34,260 20,330 42,400 26,450! 40,460! 40,600! 0,600!").mirrored()
    return paper(join(rect(60, TOP - 40, 1416, 40, 10), rect(130, TOP - 110, 1276, 80), leg.at(220, 50),
                      leg.at(1316, 50)), NIGHT.ink.mix(WINE, 0.2), lift=14)


def thief():
    """A cat on its hind legs, reaching to the left."""
    body = blob("-40,0! -20,24! -30,120 -66,230 -50,290 10,280 70,170 100,60 80,0!")
    head = ellipse(-40, 318, 56, 46) + poly("-50,356 -10,396 0,340") + poly("-10,346 44,366 14,308")
    limbs = stroke("-40,240 -110,262 -160,310", 38, 24) + stroke("80,24 170,30 200,110 180,190 216,230", 26, 16)
    return paper(body + head + limbs, NIGHT.ink) + flat(ellipse(0, 0, 12, 7).at(-62, 330, turn=-25), NIGHT.light)


def sausages():
    link = stroke("0,-16 4,-40 0,-64", 30)
    places = ((0, 118, 30), (38, 48, 12), (54, -30, 2), (56, -110, -2), (54, -190, 10))
    return paper([link.at(x, y, turn=turn) for x, y, turn in places], WINE.lighter(0.12), lift=5)


@page("chapter1", 24)
def larder(p):
    background = p.backdrop(
        wall(), rack(), paper(rect(-20, -20, 1576, 170), NIGHT.plane(2.6)), candle(NIGHT).at(1260, TOP, 1.5), table(),
        basket().at(540, TOP, 1.1), sausages().at(770, TOP + 40), pie().at(1030, TOP), thief().at(1020, 130))
    steam = SMOKE.but(rate=4, life=3.5, startSize=50, endSize=130, startColor=PAPER.lighter(1).alpha(0.8))
    background.particles("steam", steam, on=(1030, TOP + 115))
    p.text("Down in the kitchen, supper is packed for two. The cat makes it three.",
           "En la cocina han preparado cena para dos. El gato opina que son tres.")
