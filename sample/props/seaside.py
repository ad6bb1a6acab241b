"""The coast and the country behind it. Pieces without a y stand on the origin."""

from sample.kit import (INK, NIGHT, PAPER, WINE, arch, blob, circle, flat, group, join, paper, poly, rect, stroke)


def waves(color, y, length, left=-100, right=1636):
    """Water from `y` down, with a crest every `length`."""
    troughs = join(circle(x, y + 0.3 * length, 0.58 * length) for x in range(left, right + length, length))
    return paper(rect(left, y - 900, right - left, 900) - troughs, color, lift=6)


def boat():
    """Under sail, 450 high."""
    sails = blob("12,90! 170,100! 120,260 12,420!") + blob("-12,90! -170,84! -90,230 -12,380!")
    return group(paper(stroke("0,40 0,450", 9), INK, lift=3), paper(sails, PAPER.lighter(0.5), lift=5),
                 paper(poly("4,452 84,432 4,412") + blob("-200,70! 0,52 210,76! 140,-30! -140,-30!"), WINE, lift=5))


def lighthouse():
    """830 high, with its lamp at y = 675."""
    tower = poly("-115,0 115,0 68,600 -68,600")
    bands = join(rect(-130, y, 260, 105) for y in (90, 300, 510)) & tower
    iron = join(rect(-105, 598, 210, 22), rect(-105, 650, 210, 6),
                (rect(x - 3, 600, 6, 56) for x in range(-102, 103, 34)),
                poly("-82,730 82,730 0,810"), circle(0, 816, 13), arch(-26, 0, 52, 80), arch(-14, 220, 28, 52),
                arch(-14, 430, 28, 52))
    return group(paper(tower, PAPER.lighter(0.5)), flat(bands, NIGHT.accent),
                 flat(rect(-52, 620, 104, 112), NIGHT.light), paper(iron, INK, lift=0))


def windmill(color):
    """Its sails turn about y = 520 and reach 400."""
    lattice = rect(6, 90, 92, 310) - [rect(x, y, 32, 40) for x in (16, 56) for y in range(100, 390, 50)]
    sails = (lattice + stroke("0,0 0,410", 14)).around(4) + circle(0, 0, 26)
    return group(paper(poly("-170,0 170,0 105,480 -105,480"), PAPER.lighter(0.4)),
                 flat(arch(-42, 0, 84, 150) + arch(-20, 250, 40, 70), INK),
                 paper(blob("-128,470! 128,470! 80,570 0,620! -80,570"), color), paper(sails.at(0, 520, turn=28), INK))
