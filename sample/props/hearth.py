"""The fireside: a chimney piece, its fire and its sound, and the armchair that stands before it."""

from sample.kit import (BRASS, NIGHT, SPARKS, WHITE, WINE, arch, blob, circle, ellipse, emitter, flat, glow, group,
                        join, linear, paper, poly, pose, radial, rect, rgb, spiral, stroke, vertical)

EMBER = rgb("#ff8a3c")
STONE = rgb("#80565a")
MANTEL = 900

_TONGUE = blob("0,-31 14,-20 15,-3 6,13 4,31! -8,14 -15,-4 -13,-21")
# The pages make a fire flare by the variance of its start size, which is 150 at rest. The smaller the size
# itself, the more that shows.
FLAMES = emitter(flat(_TONGUE, WHITE), rate=70, life=0.9, lifeVariance=0.25, positionVariance=(75, 8),
                 angleVariance=7, speed=95, speedVariance=35, gravity=(0, 130), startSize=45, startSizeVariance=150,
                 endSize=12, rotationVariance=14, startColor=(1, 0.56, 0.16, 0.8), endColor=(0.9, 0.16, 0.05, 0),
                 fadeIn=0.12, blend="additive", space="emitter")
CINDERS = SPARKS.but(rate=7, positionVariance=(110, 10), speed=220, space="emitter")

AT_EASE = pose.SIT.but(lean=-8, near_arm=(6, 70, 10), near_leg=(84, -84, 0), far_leg=(92, -48, -8))


def firebox():
    """The sooty opening, 600 by 690, with the middle of its floor at the origin."""
    bricks = join(rect(x + 48 * (row % 2), 8 + 46 * row, 88, 38, 4) for row in range(15) for x in range(-340, 300, 96))
    opening = arch(-300, 0, 600, 690)
    heat = radial(0, 120, 600, EMBER.lighter(0.25), EMBER.mix(WINE, 0.6), WINE.darker(0.6), NIGHT.ink)
    return flat(opening, heat) + flat(bricks & opening, NIGHT.ink.alpha(0.22))


def chimney_piece():
    """Round the firebox, with its shelf at y = MANTEL."""
    face = rect(-430, 0, 860, MANTEL - 50) - arch(-290, -10, 580, 690)
    column = rect(335, 60, 80, 690) + rect(322, 0, 106, 70) + rect(322, 740, 106, 40) + spiral(375, 812, 30, 11)
    flutes = join(rect(x, 110, 7, 590, 3) for x in (352, 371, 390))
    swag = stroke("40,790 130,752 250,795", 6, 20, 6) + circle(262, 800, 15)
    shelf = rect(-490, MANTEL - 30, 980, 30, 8) + rect(-458, MANTEL - 56, 916, 28)
    return group(paper(face, radial(0, 200, 800, STONE.mix(EMBER, 0.5), STONE, STONE.darker(0.3)), lift=16),
                 paper(column.mirrored() + swag.mirrored(), STONE.mix(EMBER, 0.22), lift=6),
                 flat(flutes.mirrored(), NIGHT.ink.alpha(0.3)),
                 paper(poly("-30,672 30,672 46,800 -46,800"), STONE.mix(EMBER, 0.3), lift=6),
                 paper(shelf, STONE.darker(0.3), lift=12), paper(rect(-500, -36, 1000, 40, 6), STONE.darker(0.4)))


def logs():
    pile = stroke("-170,50 150,92", 54) + stroke("-130,104 176,46", 48)
    return group(flat(ellipse(0, 30, 200, 30), EMBER.lighter(0.3)),
                 paper(pile, vertical(20, 130, EMBER.darker(0.2), WINE.darker(0.6)), lift=4))


def grate():
    """The iron basket in front of the logs."""
    bars = join(stroke([(x, 20), (x * 1.08, 118)], 11, 6) + circle(x * 1.08, 124, 9) for x in range(0, 200, 46))
    dog = stroke("232,0 232,200", 18, 11) + spiral(258, 34, 30, 9) + rect(0, 18, 235, 13) + rect(0, 82, 235, 8)
    return paper((bars + dog).mirrored(), NIGHT.ink, lift=0) + flat(circle(232, 212, 19).mirrored(), BRASS)


def armchair_shapes():
    """The frame, the padding and its buttons, facing right, to suit a figure 1000 high in AT_EASE."""
    frame = (stroke("-110,130 -118,60 -146,6", 36, 16) + stroke("166,130 184,84 168,40 182,6", 40, 16)
             + rect(-136, 112, 340, 30, 10))
    back = blob("-130,135! -158,400 -196,640 -186,760 -110,790 -22,740 -6,620 -44,480 -40,390 130,392 196,362 186,300 "
                "204,200 198,135!")
    seams = stroke("-146,730 -116,520 -84,230 190,222", 5) + spiral(158, 345, 26, 5)
    return frame, back, seams + [circle(-128 + 0.12 * (700 - y) + 48, y, 7) for y in range(460, 740, 64)]


def armchair(cloth=WINE):
    frame, back, trimming = armchair_shapes()
    return group(paper(frame, NIGHT.ink), paper(back, linear((200, 300), (-200, 500), cloth.mix(EMBER, 0.4), cloth)),
                 flat(trimming & back, BRASS.alpha(0.7)))


def firelight(x, y, radius=900):
    return glow(x, y, radius, EMBER.lighter(0.3), 0.55)
