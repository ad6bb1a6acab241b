"""The letter, open by a candle, and the moths that come to read it."""

from sample.kit import (BRASS, DUSK, DUST, INK, PAPER, WINE, blob, circle, ellipse, flat, glow, group, page, paper,
                        poly, radial, rect, ring, stroke, vertical, wash)
from sample.props.seaside import boat
from sample.props.tabletop import scribble, seal

DESK = 400
FLAME = (1110, 1130)


def letter():
    """Stands on the origin."""
    light = radial(480, 760, 1200, PAPER.lighter(0.6), PAPER, DUSK.wall)
    creases = [rect(-340, y, 680, 3) for y in (330, 660)]
    ripples = [stroke("-60,0 -30,9 0,0 30,9 60,0", 3).at(x, y) for x, y in ((-190, 160), (-70, 140), (30, 164))]
    return group(paper(poly("-340,0 340,0 348,330 338,660 346,990 -334,990 -342,660 -332,330"), light, lift=22),
                 flat(creases, DUSK.wall.alpha(0.45)), group(scribble(260, 1, INK, seed=1)).at(-270, 900),
                 group(scribble(540, 7, INK, seed=7)).at(-270, 810), boat().at(-80, 190, 0.46), flat(ripples, INK),
                 seal(78).at(210, 140))


def chamberstick():
    """Its flame is 780 above the origin."""
    dish = blob("0,0! 110,0! 170,44! 40,40! 26,80 52,120 28,160 66,210! 66,232! 0,232!").mirrored()
    wax = rect(-44, 220, 88, 470, 8) + stroke("-42,680 -48,590", 16, 20) + stroke("40,684 47,540", 12, 18)
    flame = blob("0,706 30,746 22,810 2,890! -26,790 -28,740")
    return group(paper(wax, vertical(690, 220, PAPER.lighter(0.7), DUSK.wall)),
                 paper(dish + ring(170, 84, 52, 15), vertical(232, 0, BRASS, BRASS.darker(0.45))),
                 flat(flame, DUSK.light.lighter(0.5)), flat(ellipse(0, 750, 12, 32), DUSK.horizon),
                 flat(stroke("0,688 3,736", 5), INK))


def moth():
    wings = blob("4,14! 50,62 104,66! 92,14 50,-4! 72,-34 40,-64 4,-16!") - circle(66, 34, 11) - circle(40, -32, 7)
    return (paper(wings.mirrored(), PAPER.mix(DUSK.horizon, 0.3), lift=6)
            + flat(ellipse(0, -4, 9, 36) + stroke("2,28 12,54 28,66", 3).mirrored(), DUSK.near))


@page("chapter3", 7)
def by_candlelight(p):
    background = p.backdrop(
        wash(radial(*FLAME, 1500, DUSK.wall, DUSK.sky, DUSK.near, DUSK.ink)),
        paper(rect(-50, -50, 1640, DESK + 50), radial(1000, DESK, 1000, WINE.mix(DUSK.wall, 0.3), DUSK.ink)),
        letter().at(610, DESK - 40, turn=3), glow(*FLAME, 560, DUSK.light, 0.75), chamberstick().at(FLAME[0], 340),
        moth().at(1210, 1430, 0.95, 150), moth().at(960, 1500, 0.65, -140), moth().at(1260, 930, 0.55, 40))
    background.particles("dust", DUST, on=(1000, 1100))
    p.text("The letter says that a boat leaves tonight. The moths read it first.",
           "La carta dice que esta noche zarpa un barco. Las polillas ya la han leído.")
