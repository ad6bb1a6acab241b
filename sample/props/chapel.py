"""Stonework and coloured glass."""

from sample.kit import (BRASS, DAY, WINE, blob, block, circle, ellipse, flat, group, join, paper, radial, rect, ring,
                        stroke, vertical, wash)


def stonework(light, floor, glare=0.5):
    """A wall of dressed stone, brightest at `light`, on a flagged floor."""
    stones = [rect(x + 110 * (row % 2), floor + 120 * row, 210, 110, 8) for row in range(20)
              for x in range(-220, 1700, 220) if (row * 7 + x // 220 * 3) % 5 < 3]
    joints = [stroke([(x, floor), (768 + (x - 768) * 2.4, floor - 600)], 2, 6) for x in range(-112, 1700, 220)]
    courses = [rect(-100, floor - drop, 1800, 3) for drop in (50, 125, 230, 380)]
    return group(wash(radial(*light, 1500, DAY.far.mix(DAY.light, glare), DAY.mid.mix(DAY.far, glare), DAY.near)),
                 flat(stones, DAY.ink.alpha(0.07)),
                 paper(block(-100, -100, 1800, floor + 100), vertical(floor, -100, DAY.plane(1.3), DAY.plane(2.6))),
                 flat(joints + courses, DAY.ink.alpha(0.25)))


def lancet(width, height):
    """A pointed arch that stands on the origin."""
    half, spring = width / 2, height - 0.8 * width
    head = blob([(-1, spring - 1, "!"), (half, spring - 1, "!"), (0.74 * half, spring + 0.46 * width),
                 (0, height, "!")])
    return head.mirrored() + block(-half, 0, width, spring)


def rose_window(radius):
    petals, eyes = ellipse(0, 128, 27, 56).around(12), circle(0, 182, 11).around(12).at(turn=15)
    heart = circle(0, 34, 24).around(6)
    return group(paper(circle(0, 0, 216), DAY.plane(2.4), lift=6), flat(ring(0, 0, 206, 4), DAY.far),
                 flat(petals, radial(0, 0, 190, DAY.light, DAY.light, BRASS.lighter(0.2))),
                 flat(ellipse(0, 150, 17, 26).around(6), DAY.zenith), flat(eyes, WINE.lighter(0.3)),
                 flat(heart, DAY.light.lighter(0.6)), flat(circle(0, 0, 16), WINE.lighter(0.2))).at(scale=radius / 216)


def archway(width, height, color):
    """The near wall, seen through one great arch in the middle of the stage."""
    wall = block(-200, -100, 1936, 3000) - lancet(width, height + 100).at(768, -100)
    capitals = join(rect(width / 2 - reach, height - 0.8 * width - drop, 400, 30, 10)
                    for reach, drop in ((44, 0), (22, 34)))
    return paper(wall + capitals.mirrored().at(768, 0), color, lift=18)
