"""The king's luggage, and the horse that is to pull it."""

from sample.kit import BRASS, DUSK, WINE, circle, flat, group, page, paper, pose, rect, ring, still, stroke
from sample.kit.rig import Rig
from sample.props.cast import RENHOLT
from sample.props.horse import GREY, Horse
from sample.props.landmarks import cat
from sample.props.outdoors import cloud, cobbles, hills, moon, railing, sky, stars
from sample.props.tabletop import CROWN

YARD, PILE = 330, 720
# From the bottom up: width, height, how far off centre, and colour.
LUGGAGE = ((470, 220, 0, WINE), (400, 150, 22, DUSK.accent.darker(0.45)), (420, 110, -18, DUSK.near),
           (310, 170, 14, WINE.darker(0.2)), (260, 100, -22, DUSK.wall.darker(0.35)),
           (190, 130, 10, DUSK.accent.darker(0.3)), (150, 80, 34, WINE))


def trunk(width, height, color):
    half = width / 2
    straps = rect(0.6 * half, 0, 16, height).mirrored()
    handle = ring(half, height / 2, 22, 7).mirrored()
    studs = [circle(x * (half - 14), y, 4) for x in (-1, 1) for y in (14, height - 14)]
    return group(paper(handle, DUSK.ink, lift=3), paper(rect(-half, 0, width, height, 14), color),
                 flat(stroke([(4 - half, 0.72 * height), (half - 4, 0.72 * height)], 4), color.darker(0.45)),
                 paper([straps, studs, CROWN.at(0, 0.38 * height, height / 240)], BRASS, lift=2))


def pile():
    pieces, y = [], 0
    for width, height, x, color in LUGGAGE:
        pieces.append(trunk(width, height, color).at(x, y))
        y += height
    return group(pieces, cat(DUSK).at(40, y - 2, 0.95))


def horse():
    rig = Rig()
    Horse(rig, (0, 0), coats={"default": GREY})
    return rig.posed().lifted(8)


@page("chapter3", 3)
def luggage(p):
    p.backdrop(sky(DUSK, 560), stars(seed=3), moon(DUSK, PILE + 40, 1390, 170), cloud(DUSK.far, 520, 3).at(1260, 1180),
               hills(DUSK.far, 520, 160, seed=3), railing(DUSK.mid, 1600, 220).at(-20, YARD + 60),
               cobbles(DUSK, YARD + 70, 1.8), pile().at(PILE, YARD), horse().at(1330, YARD - 40, 1.15, flip=True),
               still(RENHOLT, pose.THINK.but(lean=-7, nod=-26)).at(330, YARD, 0.64))
    p.text("The king travels light: only seven trunks. The horse has counted them too.",
           "El rey viaja ligero: solo siete baúles. El caballo también los ha contado.")
