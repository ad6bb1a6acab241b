"""A table seen from above, and small things to lie on it. Those lie around the origin."""

from random import Random

from sample.kit import (BRASS, PAPER, WINE, blob, circle, ellipse, flat, group, join, paper, poly, radial, rect, ring,
                        star, stroke, wash)

CROWN = poly("-34,-22 -44,22 -20,2 0,32 20,2 44,22 34,-22")


def planks(palette, lamp=(768, 1024), seed=0, reach=(-50, 2150)):
    """Boards that fill the stage, brightest at `lamp`; their joints run between the heights `reach`."""
    chance = Random(seed)
    wood = palette.wall.mix(WINE, 0.3).darker(0.22)

    def vein(x):
        start = chance.uniform(-400, 1700)
        return stroke([(x + chance.uniform(-9, 9), start + 230 * step) for step in range(5)], 0.5, 4, 0.5)

    return group(wash(radial(*lamp, 1700, wood.mix(palette.light, 0.4), wood, wood.mix(palette.ink, 0.7))),
                 flat([vein(x) for x in range(10, 1536, 17)], palette.ink.alpha(0.11)),
                 flat([rect(x, -50, 6, 2200) for x in range(-10, 1600, 310)], palette.ink.alpha(0.45)),
                 flat([rect(x, bottom, 6, top - bottom) for x in range(-10, 1600, 310)
                       for bottom, top in ((reach[0], -50), (2150, reach[1])) if bottom < top],
                      palette.ink.alpha(0.45)))


def seal(radius=70):
    """The king's, in wax."""
    wax = circle(0, 0, 62) + circle(0, 50, 20).around(9)
    return group(paper(wax, radial(-20, 25, 110, WINE.lighter(0.15), WINE.darker(0.2)), lift=5),
                 flat(ring(0, 0, 50, 4) + CROWN.at(scale=0.75), WINE.darker(0.45))).at(scale=radius / 70)


def scribble(width, lines, color, seed=0):
    """Handwriting too small to read, from the origin rightwards and down, a line every 52."""
    chance = Random(seed)
    words = []
    for line in range(lines):
        x = 0
        while x + (length := chance.randrange(40, 130, 8)) < width:
            heights = (chance.choice((6, 7, 9, 20)) if step % 2 else -3 for step in range(length // 8))
            words.append(stroke([(x + 8 * step + 0.4 * y, y - 52 * line) for step, y in enumerate(heights)], 2.6))
            x += length + 18
    return flat(words, color)


def key():
    bow = ring(0, 44, 46, 17).around(3).at(-150, 0, turn=90)
    bit = rect(110, -72, 78, 72) - [rect(128, -74, 13, 38), rect(158, -74, 13, 22)]
    return paper(bow + stroke("-100,0 205,0", 23) + ellipse(-70, 0, 11, 24) + bit,
                 radial(-80, 60, 340, BRASS.lighter(0.6), BRASS, BRASS.darker(0.25)), lift=9)


def quill(ink):
    """640 long, with its nib on the origin."""
    vane = blob("0,150! -52,280 -58,450 30,640! 62,470 52,290")
    splits = join(poly([(side * 80, y + 60), (side * 8, y), (side * 80, y + 76)])
                  for side, y in ((-1, 270), (1, 340), (-1, 400), (1, 450)))
    return group(paper(vane - splits, PAPER.lighter(0.4), lift=12),
                 paper(stroke("0,10 -2,300 24,610", 9, 8, 1), PAPER.darker(0.25), lift=2),
                 flat(poly("-6,44 0,-8 6,44"), ink))


def inkwell(palette):
    return group(paper(star(0, 0, 112, 8, 0.93), palette.mid, lift=18), paper(ring(0, 0, 66, 16), BRASS, lift=5),
                 flat(circle(0, 0, 51), palette.ink), flat(stroke("-30,12 -22,25 -8,32", 2, 7, 2), palette.horizon))
