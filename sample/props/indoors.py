"""Rooms and what stands in them, in stage points. Pieces without an x and y stand on the origin."""

from sample.kit import (BRASS, PAPER, WINE, arch, blob, circle, ellipse, flat, glow, group, join, linear, paper, poly,
                        radial, rect, star, stroke, vertical, wash)


def room(palette, floor=420, lamp=(768, 1000), left=-100, right=1636, top=2100):
    """A papered wall, brightest at `lamp`, above panelling and floorboards."""
    wall, width = palette.wall, right - left
    shade = wall.mix(WINE, 0.55).mix(palette.near, 0.35)
    wood = shade.mix(palette.ink, 0.55)
    columns = range(int(left), int(right), 128)
    stripes = join(rect(x - 1.5, floor, 3, top - floor) for x in columns)
    sprigs = join(star(x + 64, y + 80 * (column % 2), 17, 4, 0.35)
                  for column, x in enumerate(columns) for y in range(int(floor) + 340, int(top), 160))
    panels = join(rect(x + 24, floor + 62, 208, 170, 6) for x in columns[::2])
    boards = join(stroke([(x, floor), (lamp[0] + (x - lamp[0]) * 2.6, floor - 700)], 2, 5) for x in columns)
    return group(
        wash(radial(*lamp, 1500, wall.mix(palette.light, 0.6), wall, shade, shade.mix(palette.ink, 0.6))),
        flat(stripes + sprigs, palette.near.alpha(0.11)),
        paper(rect(left, floor, width, 270), radial(*lamp, 1300, wood.mix(wall, 0.5), wood)),
        flat(panels, palette.ink.alpha(0.16)),
        paper(rect(left, floor + 262, width, 20) + rect(left, floor, width, 34), wood.darker(0.2), lift=5),
        paper(rect(left, floor - 2000, width, 2000), vertical(floor, floor - 520, wood.mix(wall, 0.22), palette.ink)),
        flat(boards, palette.ink.alpha(0.3)))


def window(palette, x, y, width, height, *view):
    """A round-headed window from its bottom left corner, onto `view`, which is drawn in the room's own points."""
    opening, middle, spring = arch(x, y, width, height), x + width / 2, y + height - width / 2
    rows = max(2, round((spring - y) / 210))
    bars = join(rect(middle - 6, y, 12, spring - y),
                (rect(x, y + (spring - y) * row / rows - 4, width, 8) for row in range(1, rows + 1)),
                (stroke([(0, 0), (0, width / 2)], 7).at(middle, spring, turn=turn) for turn in (-45, 0, 45)),
                circle(middle, spring, width / 9) & rect(x, spring, width, width))
    frame = arch(x - 26, y - 10, width + 52, height + 36) - opening + bars + rect(x - 54, y - 34, width + 108, 30)
    return group(view).clipped(opening) + paper(frame, palette.ink.mix(palette.near, 0.4))


def drape(color, width=300, height=1500, tie=0.36):
    """A curtain that hangs from the origin to the right and is gathered to the left, `tie` of the way up."""
    waist, folds = -height * (1 - tie), 6

    def fold(index):
        reach, shade = width * (1 - index / folds), color.darker(0.07 * index + 0.14 * (index % 2))
        outline = blob([(-40, 0, "!"), (reach, 0, "!"), (0.84 * reach, waist / 2), (0.3 * reach, waist, "!"),
                        (0.42 * reach, (waist - height) / 2), (0.5 * reach, -height, "!"), (-40, -height, "!")])
        return paper(outline, vertical(0, -height, shade.darker(0.35), shade, shade.darker(0.3)), lift=9, edge=0.12)

    cord = stroke([(-36, waist + 26), (0.14 * width, waist - 4), (0.3 * width, waist + 4)], 13)
    tassel = stroke("0,0 0,-60", 5) + circle(0, -66, 12) + poly("-8,-70 8,-70 17,-130 -17,-130")
    return group(map(fold, range(folds)), paper(cord + tassel.at(0.3 * width, waist), BRASS, lift=4))


def proscenium(color, width=400):
    """The theatre's own curtains and pelmet, round the whole stage."""
    side = drape(color, width, 2100, 0.33)
    swags = [paper(ellipse(x, 2070, 190, depth), color.darker(shade), lift=8, edge=0.12)
             for depth, shade in ((210, 0.12), (160, 0.3), (110, 0.42)) for x in range(0, 1537, 307)]
    fringe = join(ellipse(x, 2070, 198, 221) for x in range(0, 1537, 307))
    return group(side.at(40, 2080), side.at(1496, 2080, flip=True), paper(fringe, BRASS, lift=14), swags)


def candle(palette):
    """190 high, with its flame at y = 160."""
    stick = blob("0,0! 36,0! 30,9 9,18 7,44 15,54 7,62! 22,70! 0,70!").mirrored()
    return group(glow(0, 160, 380, palette.light, 0.75), paper(rect(-9, 70, 18, 68), PAPER, lift=0),
                 paper(stick, palette.ink, lift=4),
                 flat(blob("0,140 10,154 1,192! -9,156"), palette.light.lighter(0.85)))


def table(color, width=420, height=380):
    """A round table on a turned leg."""
    leg = blob("0,70! 20,70! 26,110 12,150 30,220 14,290 22,360! 0,360!") + stroke("10,90 60,70 96,18 130,8", 26, 12)
    return paper(leg.mirrored().at(scale=(1, height / 380)) + rect(-width / 2, height - 22, width, 22, 10), color)


def chair(color, cushion):
    """Facing right, to suit a figure 1000 high in `pose.SIT` at the same spot."""
    frame = (stroke("-70,220 -86,420 -118,640 -146,676", 26, 22, 16) + circle(-150, 668, 19) + rect(-84, 190, 270, 30)
             + stroke("-66,200 -70,100 -104,6", 28, 14) + stroke("166,200 180,140 162,60 176,6", 32, 14))
    padding = rect(-66, 212, 256, 34, 16) + stroke("-64,330 -72,450 -94,600", 24, 44, 22)
    return paper(padding, linear((0, 600), (0, 200), cushion, cushion.darker()), lift=5) + paper(frame, color)
