"""Skies, roofs and streets, in stage points. Pieces without an x and y stand on the origin: place them with `at`."""

from random import Random

from sample.kit import (PAPER, arch, blob, circle, flat, glow, group, join, paper, poly, rect, ring, spiral, star,
                        stroke, vertical, wash)


def sky(palette, horizon=700, zenith=2048):
    return wash(vertical(horizon, zenith, palette.horizon, palette.horizon.mix(palette.sky, 0.65), palette.sky,
                         palette.sky.mix(palette.zenith, 0.6), palette.zenith))


def stars(box=(0, 1150, 1536, 900), count=90, seed=0):
    """Pinpricks that thin out towards the bottom of the box."""
    chance = Random(seed)
    x, y, width, height = box
    points = [(x + width * chance.random(), y + height * chance.random() ** 0.6) for _ in range(count)]
    holes = [circle(*point, chance.uniform(1.4, 3)) if index % 7 else star(*point, chance.uniform(10, 17), 4, 0.24)
             for index, point in enumerate(points)]
    return group(flat(hole, PAPER.alpha(chance.uniform(0.4, 0.95))) for hole in holes)


def moon(palette, x, y, radius=150, crescent=False):
    """Or the sun, by day."""
    disc = circle(x, y, radius)
    if crescent:
        disc -= circle(x + 0.42 * radius, y + 0.2 * radius, 0.86 * radius)
    halos = [flat(circle(x, y, radius * reach), palette.light.lighter(0.6).alpha(0.05)) for reach in (1.3, 1.7, 2.2)]
    face = vertical(y + radius, y - radius, palette.light.lighter(0.9), palette.light.lighter(0.3))
    return group(glow(x, y, 4 * radius, palette.light.lighter(0.5), 0.4), halos, flat(disc, face))


def cloud(color, width=500, seed=0):
    chance = Random(seed)
    billows = [circle(width * along, 0, width * size * chance.uniform(0.85, 1.15))
               for along, size in ((-0.33, 0.07), (-0.2, 0.12), (-0.03, 0.17), (0.15, 0.125), (0.29, 0.08))]
    base = stroke([(-0.56 * width, 4), (0, 12), (0.56 * width, 4)], 2, 28, 2)
    return paper((join(billows) & rect(-width, 0, 2 * width, width)) + base,
                 vertical(0.2 * width, 0, color.lighter(0.14), color), lift=6)


def hills(color, y, height=120, left=-100, right=1636, seed=0):
    chance = Random(seed)
    steps = max(3, round((right - left) / 380))
    ridge = [(left + (right - left) * step / steps, y + height * chance.uniform(0, 0.5) + height / 2 * (step % 2))
             for step in range(steps + 1)]
    corners = [(*point, "!") for point in (ridge[-1], (right, y - 2000), (left, y - 2000), ridge[0])]
    return paper(blob(corners + ridge[1:-1]), color)


def _chimney(x, y, height):
    return join(rect(x - 11, y, 22, height), rect(x - 14, y + height - 8, 28, 6),
                rect(x - 9, y + height, 6, 12), rect(x + 2, y + height, 6, 15))


def _roof(kind, width):
    """A roof on a wall that runs from x = 0 to `width` at y = 0."""
    middle = width / 2
    match kind:
        case "gable":
            return poly([(-7, -1), (middle, 0.68 * width), (width + 7, -1)]) + _chimney(0.78 * width, 0, 0.55 * width)
        case "mansard":
            return (poly([(-6, -1), (0.14 * width, 46), (middle, 60), (0.86 * width, 46), (width + 6, -1)])
                    + _chimney(0.26 * width, 30, 52))
        case "stepped":
            return join(rect(step * width / 9, step * 19 - 1, width * (1 - step * 2 / 9), 20) for step in range(5))
        case "spire":
            half = blob("0,-1! 42,-1! 32,14! 32,84! 40,88! 15,160 0,310!")
            return (half.mirrored() - arch(-10, 26, 20, 46) + circle(0, 296, 6)).at(middle, 0)
        case "dome":
            half = blob("0,-1! 46,-1! 46,24! 40,54 9,80! 9,106! 0,146!")
            return half.mirrored().at(middle, 0, width / 100)
    raise ValueError(f"no roof is called {kind}")


def skyline(palette, depth, y, scale=1, left=-100, right=1636, lit=0.25, seed=0, down=400):
    """A plane of roofs whose eaves lie about `y`, and which runs down out of sight into mist, `down` below the
    stage's foot in its own points."""
    chance = Random(seed)
    walls, windows, x, span = [], [], 0, (right - left) / scale
    while x < span:
        kind = chance.choice(["gable", "mansard", "stepped"] * 3 + ["gable"] + ["spire", "dome"] * (depth < 1))
        width, eaves = chance.uniform(85, 140), chance.uniform(-50, 50)
        walls += [rect(x, -y / scale - down, width + 1, y / scale + down + eaves), _roof(kind, width).at(x, eaves)]
        windows += [arch(x + width * column - 7, eaves - 48 - 58 * row, 14, 28)
                    for row in range(4) for column in (0.25, 0.5, 0.75) if chance.random() < lit]
        x += width
    color = palette.plane(depth)
    mist = vertical(30, -300, color, color.mix(palette.horizon, 0.32 - 0.1 * depth))
    return group(paper(walls, mist, lift=12 / scale),
                 flat(windows, palette.light.alpha(min(1, 0.55 + 0.25 * depth)))).at(left, y, scale)


def _front_door(palette, color):
    fanlight = arch(-38, 182, 76, 38) - rect(-2, 170, 4, 60)
    leaf = flat(arch(-48, 0, 96, 230), color.darker(0.35))
    return leaf + flat(fanlight + circle(28, 100, 5), palette.light.alpha(0.8))


def _sash(palette, color, shining):
    panes = arch(-33, 0, 66, 130) - [rect(-2.5, 0, 5, 130), rect(-33, 44, 66, 4), rect(-33, 90, 66, 4)]
    lamplight = vertical(0, 130, palette.light, palette.light.mix(palette.wall, 0.6))
    return group(shining and glow(0, 60, 150, palette.light, 0.3),
                 flat(arch(-39, -4, 78, 140) + rect(-47, -12, 94, 10), color.darker(0.35)),
                 flat(panes, lamplight if shining else color.mix(palette.sky, 0.4)))


def house(palette, depth=2, width=340, storeys=3, roof="gable", lit=0.5, seed=0):
    """A street front from x = 0 to `width`: a door below, and 230 points to a storey."""
    chance = Random(seed)
    color, height = palette.plane(depth), 60 + 230 * storeys
    ledges = [rect(-8, 280 + 230 * storey, width + 16, 12) for storey in range(storeys)]
    art = paper(rect(0, 0, width, height) + _roof(roof, width / 2.4).at(0, height, 2.4), color, lift=14)
    art += paper(ledges, color.lighter(0.06), lift=4)
    bays = max(2, round(width / 150))
    door = chance.randrange(bays)
    for storey in range(storeys):
        for bay in range(bays):
            x = width * (bay + 0.5) / bays
            if (storey, bay) == (0, door):
                art += _front_door(palette, color).at(x, 0)
            else:
                art += _sash(palette, color, chance.random() < lit).at(x, 100 + 235 * storey)
    return art


def street(palette, depth, y, scale=1, left=-100, right=1636, lit=0.5, seed=0):
    """A row of house fronts standing on `y`."""
    chance = Random(seed)
    fronts, x = [], 0
    while x < (right - left) / scale:
        width = chance.choice((300, 340, 440))
        shade = max(0, depth + chance.uniform(-0.1, 0.1) + (0.25 if len(fronts) % 2 else -0.25))
        storeys, roof = chance.choice((2, 2, 3)), chance.choice(("gable", "mansard", "stepped"))
        fronts.append(house(palette, shade, width, storeys, roof, lit, chance.random()).at(x, 0))
        x += width
    return group(fronts).at(left, y, scale)


def cobbles(palette, y, depth=2.5, left=-100, right=1636, seed=0):
    """The ground, from `y` down."""
    chance = Random(seed)
    color = palette.plane(depth)
    stones = [rect(x + chance.uniform(0, 40), y - 26 - row * (20 + 2.2 * row), 34 + 6 * row, 8 + row, 4 + row / 2)
              for row in range(12) for x in range(int(left), int(right), 62 + 9 * row) if chance.random() < 0.45]
    return (paper(rect(left, y - 2000, right - left, 2000), vertical(y, y - 450, color, palette.ink))
            + flat(stones, vertical(y, y - 500, palette.horizon.alpha(0.16), palette.horizon.alpha(0.02))))


def street_lamp(palette, lit=True):
    """900 high, with its flame at y = 770."""
    post = blob("0,0! 36,0! 34,24! 22,40! 20,150! 26,160! 12,190 8,640! 18,652! 7,672! 30,706! 30,714! 0,714!")
    cage = stroke("28,712 48,820", 6) + poly("0,816 62,816 58,830 20,860 12,880 0,884") + stroke("0,712 0,820", 3)
    iron = (post + cage + spiral(30, 622, 26, 6) + stroke("0,596 30,596", 6)).mirrored() + ring(0, 892, 11, 4)
    glass = vertical(712, 820, palette.light.lighter(0.8), palette.light) if lit else palette.horizon.alpha(0.35)
    return group(lit and glow(0, 770, 420, palette.light, 0.6), flat(poly("-28,712 28,712 48,820 -48,820"), glass),
                 paper(iron, palette.ink, lift=6))


def railing(color, width, height=190):
    """Wrought iron from x = 0 to `width`."""
    bar = rect(-3.5, 0, 7, height) + poly([(-9, height), (0, height + 30), (9, height), (0, height - 10)])
    bays = range(0, int(width) + 1, 46)
    return paper(join((bar.at(x, 0) for x in bays), (ring(x + 23, height - 52, 20, 4) for x in bays[:-1]),
                      (rect(0, y, bays[-1], 7) for y in (22, height - 78, height - 33))), color, lift=5)


def tree(color, height=900, leaves=None, seed=0):
    """Bare, or with `leaves` of that colour."""
    chance = Random(seed)
    limbs, foliage = [], []

    def grow(start, reach, width):
        end = start + reach
        bend = start + reach * complex(0.5, chance.uniform(-0.12, 0.12))
        limbs.append(stroke([(point.real, point.imag) for point in (start, bend, end)], width, 0.64 * width))
        if width < 9:
            foliage.extend(blob("0,0! 18,10 42,0! 18,-10").at(point.real, point.imag, turn=chance.uniform(0, 360))
                           for point in (bend, end, end))
        if width > 4:
            for side in (-1, 1):
                grow(end, reach * complex(1, side * chance.uniform(0.2, 0.7)) * chance.uniform(0.6, 0.76), 0.64 * width)

    grow(0j, 270j, 54)
    return group(leaves and paper(foliage, leaves, lift=5), paper(limbs, color, lift=6)).at(scale=height / 900)
