"""A chest of drawers by candlelight. One drawer opens, and what lies in it can be pushed about."""

from sample.kit import (BRASS, INK, NIGHT, PAPER, WINE, blob, circle, ellipse, flat, group, page, paper, poly, radial,
                        rect, rgb, ring, sound, star, still, stroke, synth, vertical)
from sample.props.cast import MAELIS
from sample.props.indoors import candle, room

WOOD = rgb("#7a4330")
LEFT, WIDTH, FRONT = 236, 1064, 220
EDGE = 920  # where the drawer goes in; all is drawn shut


@sound("fx_chapter1_p2_cajondesliza", loop=True, volume=0.3)
def sliding():
    return synth.noise(2, 90, 700, seed=2) + 0.3 * synth.band(synth.crackle(2, 70, seed=2), 200, 1500)


@sound("fx_chapter1_p2_cajoncierra")
def shutting():
    return synth.mix(synth.knock(95, 0.35), (0.05, 0.4 * synth.knock(210, 0.12)), (0.08, 0.07 * synth.chime("B6", 0.3)))


def drawer_front(y, height=FRONT, shade=0):
    wood, middle = WOOD.darker(shade), y + height / 2
    handle = (stroke("46,6 50,-22 26,-40 0,-42", 9) + circle(46, 8, 16) + star(46, 8, 27, 4, 0.45)).mirrored()
    keyhole = circle(0, 6, 8) + poly("-3,4 3,4 7,-18 -7,-18")
    brass = handle.at(290, 8).mirrored() + ellipse(0, 0, 24, 32) - keyhole
    return group(paper(rect(LEFT, y, WIDTH, height, 8), radial(768, y + height, 700, wood.lighter(0.16), wood), lift=6),
                 flat(rect(LEFT + 24, y + 22, WIDTH - 48, height - 44, 10)
                      - rect(LEFT + 28, y + 26, WIDTH - 56, height - 52, 8), BRASS.darker(shade).alpha(0.5)),
                 paper(brass.at(768, middle), BRASS.darker(shade), lift=4))


def chest():
    quill = blob("0,0! -6,120 30,250 96,330! 76,210 30,100") - [stroke([(34, y), (90, y + 16)], 4) for y in (170, 215)]
    inkwell = blob("0,0! 56,0! 58,50 22,76! 26,96! 0,96!").mirrored()
    books = [paper(rect(x, y, width, 44, 8), color, lift=5) + flat(rect(x + 26, y, 9, 44), BRASS)
             for x, y, width, color in ((300, 1170, 300, NIGHT.near), (322, 1214, 260, WINE),
                                        (306, 1258, 250, NIGHT.mid))]
    return group(
        room(NIGHT, 500, lamp=(768, 1450)).tinted(radial(790, 1480, 1000, NIGHT.near.alpha(0.3), NIGHT.ink.alpha(0.8))),
        paper(rect(LEFT - 30, 110, WIDTH + 60, 1000), WOOD.darker(0.55), lift=24),
        [paper(ellipse(x, 90, 56, 44), WOOD.darker(0.65)) for x in (LEFT + 50, LEFT + WIDTH - 50)],
        drawer_front(170, 240, 0.4), drawer_front(435, 240, 0.28), drawer_front(EDGE + 16, 150, 0.08),
        paper(poly("180,1126 1356,1126 1270,1290 266,1290"), radial(768, 1230, 620, NIGHT.wall, WOOD)),
        paper(rect(176, 1100, 1184, 30, 12), WOOD.darker(0.2)), books,
        paper(inkwell + quill.at(0, 80), NIGHT.ink).at(1100, 1180), candle(NIGHT).at(790, 1180, 1.9))


def inside():
    lining = [star(x + 40 * (row % 2), EDGE + 50 * row, 10, 4, 0.35) for row in range(11) for x in range(290, 1240, 80)]
    sides = rect(LEFT + 8, EDGE - 30, WIDTH - 16, 560) - rect(LEFT + 32, EDGE - 30, WIDTH - 64, 600)
    return group(flat(rect(LEFT + 8, EDGE - 30, WIDTH - 16, 560), NIGHT.mid), flat(lining, NIGHT.horizon.alpha(0.25)),
                 paper(sides, NIGHT.wall.darker(0.2), lift=12))


def portrait():
    likeness = flat(ellipse(0, 0, 108, 128), NIGHT.horizon.lighter(0.5)) + still(MAELIS, lift=0).at(0, -590, 0.7)
    return group(paper(ellipse(0, 0, 130, 150), BRASS, lift=8), likeness.clipped(ellipse(0, 0, 108, 128)),
                 flat(ellipse(0, 0, 121, 141) - ellipse(0, 0, 117, 137), BRASS.darker(0.4)))


def envelope():
    return group(paper(rect(-160, -105, 320, 210, 5), PAPER.darker(0.08), lift=8),
                 paper(poly("-160,105 160,105 0,-24"), PAPER, lift=3), paper(star(0, -16, 32, 11, 0.85), WINE, lift=3),
                 flat(star(0, -16, 16, 4, 0.35), WINE.lighter(0.3))).at(turn=-4)


def watch():
    dial = stroke("0,50 0,60", 4).around(12) + stroke("0,0 -10,50", 5, 2) + stroke("0,0 -24,24", 7, 3)
    return group(paper(circle(0, 0, 82) + rect(-12, 78, 24, 22, 5) + ring(0, 114, 24, 7), BRASS, lift=8),
                 flat(circle(0, 0, 68), PAPER), flat(dial, INK)).at(turn=-25)


@page("chapter1", 2)
def chest_of_drawers(p):
    furniture, shut = chest(), p.pick(520, 330)
    background = p.backdrop(furniture, vignette=0)
    drawer = background.sprite("cajon", p.staged(inside()), pivot=(0, shut), still={"position": (0, p.pick(20, 60))})
    # Each origin is such that the box which the code allows the piece lies within the drawer.
    for name, art, origin, start in (("imagen", portrait(), (1043, 160), (-330, 80)),
                                     ("sobre", envelope(), (553, 300), (110, -120)),
                                     ("reloj", watch(), (868, 200), (170, -80))):
        piece = drawer.element("View_chapter1_P2_drag", f"{name} holder", on=(origin[0], EDGE + origin[1]))
        piece.sprite(name, art, at=start)
    shade = flat(rect(LEFT + 8, EDGE - 70, WIDTH - 16, 72), vertical(EDGE, EDGE - 70, INK.alpha(0.6), INK.alpha(0)))
    background.sprite("shade", p.staged(shade))
    background.sprite("cajonFrontal", p.staged(drawer_front(EDGE - FRONT)), pivot=(0, shut + p.pick(142, 85)),
                      still={"position": (0, p.pick(162, 145))})
    # The backdrop once more, over whatever part of the drawer is inside the chest.
    background.picture("cajonMesita", p.staged(furniture), box=(0, EDGE * p.unit, p.width, 660 * p.unit))
    p.text("Every story starts in somebody’s drawer.\n*Pull it open and have a rummage.*",
           "Toda historia empieza en el cajón de alguien.\n*Tira de él y revuelve un poco.*")
