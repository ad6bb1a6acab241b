"""Birds, grasses and leaves."""

from random import Random

from sample.kit import blob, ellipse, join, paper, stroke

LEAF = blob("0,0! 20,9 52,0! 20,-9")
SWALLOW = blob("0,34 8,20 9,10! 40,10 84,-30! 40,-10 8,-12! 6,-30 20,-78! 0,-42!").mirrored()
_GULL = blob("0,4! 22,20 60,12! 24,11 0,-6!").mirrored()


def flock(color, *birds):
    """Far away; each bird is (x, y, scale)."""
    return paper([_GULL.at(x, y, scale, turn=(x + y) % 36 - 18) for x, y, scale in birds], color, lift=2)


def stalks(left, right, height, spacing, head=None, seed=0):
    """A shape of grass standing on y = 0; every other stalk carries the shape `head`."""
    chance = Random(seed)
    pieces = []
    for index, x in enumerate(range(left, right, spacing)):
        top = height * chance.uniform(0.55, 1)
        sway = top * chance.uniform(-0.14, 0.24)
        laden = head and index % 2
        line = [(x, 0), (x + 0.3 * sway, 0.55 * top), (x + sway, top)]
        pieces.append(stroke(line, 3 + height / 60, 3 if laden else 1))
        if laden:
            pieces.append(head.at(x + sway, top, turn=-90 * sway / top))
    return join(pieces)


def frond(length, sway=0):
    """A leafy shoot that hangs from the origin."""
    def along(depth):
        return sway * (depth / length) ** 2, -depth

    leaves = [LEAF.at(*along(depth), turn=-90 + (32 if index % 2 else -32))
              for index, depth in enumerate(range(0, int(length), 22))]
    return join(stroke([along(0), along(length / 2), along(length)], 4, 2), leaves)


WHEAT_EAR = join(stroke("0,0 0,130", 3, 1), (LEAF.at(0, y, 0.62, 62).mirrored() for y in range(0, 80, 18)))
BULRUSH = ellipse(0, 30, 11, 46) + stroke("0,60 0,110", 4, 1)
