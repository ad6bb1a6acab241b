"""Colbry in his armchair, and two clues to where he has been: a muddy boot and a feather in his hat."""

from cmath import phase
from math import degrees

from sample.kit import (BLACK, BRASS, DUST, NIGHT, PAPER, Box, Figure, blob, circle, ellipse, flat, group, join, page,
                        paper, poly, radial, rect, rgb, ring, skeleton, star, stroke, vertical, wash)
from sample.kit.scene import TALLEST_PHONE
from sample.props.cast import COLBRY
from sample.props.hearth import AT_EASE, armchair, chimney_piece, firebox, firelight, grate, logs
from sample.props.indoors import room

SEAT, SIZE = (1055, 170), 1.25
BOOT, HAT = (790, 210), (1080, 980)
BOOT_LENS, HAT_LENS = (1000, 430), (880, 880)
MUD, PLUME = rgb("#8a6238"), rgb("#58b0a0")
SPARKLE = DUST.but(rate=22, life=1.6, lifeVariance=0.5, duration=3, positionVariance=(130, 110), speed=25, startSize=34,
                   startSizeVariance=16)


def feather():
    vane = blob("0,20! 26,90 20,170 -14,230! -34,150 -24,70")
    nicks = join(stroke([(side * 40, y + 36), (side * 8, y)], 5, 1) for side, y in ((1, 80), (-1, 104), (1, 136)))
    return paper(vane - nicks, PLUME, lift=3) + flat(stroke("2,-20 2,100 -12,216", 5, 1), PAPER)


def splashes():
    crust = blob("-24,-42! 90,-42! 74,-22 52,-24 36,-12 16,-22 -6,-8 -24,-18")
    return flat(crust + circle(6, 8, 5) + circle(-8, 30, 4) + circle(48, -8, 3), MUD)


@skeleton("spine_chapter1_p8_colbry", detail=2)
def colbry(rig):
    figure = Figure(rig, COLBRY, AT_EASE, flip=True)
    rig.slot("mud", splashes().at(scale=figure.size), "near foot")
    rig.slot("feather", feather().at(-30, 138, 0.4, 28), "head")
    tapping = AT_EASE.breathing_in().but(far_leg=(92, -48, 6))
    figure.act("reposo", 3.6, AT_EASE, tapping, AT_EASE)
    figure.blink("parpadeo")


def lens(*view):
    """A magnifying glass of radius 140."""
    glass = group(wash(radial(-30, 40, 190, PAPER, NIGHT.wall)), view).clipped(circle(0, 0, 134))
    return group(paper(stroke("95,-95 160,-160", 18, 28), NIGHT.ink, lift=5), paper(circle(0, 0, 142), BRASS, lift=8),
                 glass, flat(ring(0, 0, 134, 3), NIGHT.ink.alpha(0.4)))


def boot():
    leather = blob("-22,90! -17,14 -24,-16 -22,-40! 4,-40! 6,-33! 30,-40! 88,-40! 76,-24 40,-10 16,14 20,90!")
    reed = stroke("30,-26 56,6 84,22", 4, 1) + stroke("30,-26 44,14 48,40", 4, 1)
    return group(paper(leather, COLBRY.ink, lift=3), flat(reed, PLUME.darker(0.3)), splashes()).at(-58, 8, 1.9)


def arrow(start, bend, end):
    head = poly("0,0 -30,15 -22,0 -30,-15")
    heading = complex(*end) - complex(*bend)
    turn = degrees(phase(heading))
    return paper(stroke([start, bend, end], 2, 8, 6) + head.at(16).at(*end, turn=turn), PAPER, lift=3)


def parlour(top=2200):
    """The room, its papered wall going up to `top`."""
    rug = ellipse(880, 190, 640, 110)
    fire = [flat(blob("0,0 60,70 40,190 10,330! -50,170 -64,60").at(x, 60, size), color)
            for x, size, color in ((-90, 0.8, BRASS), (100, 0.9, BRASS), (0, 1.2, NIGHT.light))]
    return group(room(NIGHT, 470, lamp=(800, 900), top=top), firelight(300, 400),
                 group(firebox(), fire, logs(), chimney_piece(), grate()).at(130, 450, 0.95),
                 paper(rug, NIGHT.wall.mix(NIGHT.accent, 0.35), lift=4),
                 flat(join(star(880 + 95 * step, 116 + 1.5 * step * step, 12, 4) for step in range(-5, 6)), PAPER),
                 armchair().at(*SEAT, SIZE, flip=True),
                 wash(radial(820, 900, 1500, *(BLACK.alpha(0.5 * (step / 5) ** 3) for step in range(6)))))


@page("chapter1", 8)
def two_clues(p):
    # The picture is drawn large and shown small. Its size and anchor let it cover the screen, and stay where it
    # is, when the page moves its anchor to the hat. Taller phones see the wall above it, which comes at the end.
    rest, closest = p.pick(0.625, 0.3), p.pick(2, 0.7)
    box = p.pick(Box(0, 0, 2464, 3288), Box(0, 0, 2240, 3840))
    left, unit = p.pick(0, 287), box.height / 2048
    anchor, position = p.pick(((0.64, 0.07), (983.01, 143.36)), ((0.56, 0.07), (371, 72.44)))

    def spot(x, y):
        return (x - left) * unit, y * unit

    def on_screen(x, y):
        return [at + (point - share * side) * rest
                for at, point, share, side in zip(position, spot(x, y), anchor, box[2:])]

    def overlay(name, art, at):
        """Hidden until the zoom, and sharp at its closest."""
        background.sprite(name, art.at(scale=unit * closest), at=spot(*at), scale=1 / closest, opacity=0)

    def hint(holder, origin, scale, at):
        """Inside the holder of a text, it comes and goes with that text."""
        place = [(point - start) / scale for point, start in zip(spot(*at), origin)]
        holder.element("zoom_effect", "hint", at=place, scale=0.8 * unit / scale)

    def drawn(top=2200):
        return parlour(top).at(*spot(0, 0), unit)

    art = drawn()
    background = p.picture("background", art, box=box, anchor=anchor, at=position, scale=rest)
    background.element("View_chapter1_P8_colbry", "colbry", at=spot(*SEAT), scale=SIZE * unit, shows=colbry.posed())
    background.particles("pixieDust", SPARKLE, at=spot(*BOOT))
    background.node("footPH", at=spot(*BOOT))
    background.node("hatPH", at=spot(*HAT))

    text_scale = p.pick(1.6, 3.4)
    text = background.node("textPH", scale=text_scale)
    p.text("Colbry swears he has not left his chair.\n*Hold a finger on his boot.*",
           "Colbry jura que no se ha movido del sillón.\n*Mantén el dedo sobre su bota.*", y=1660, holder=text)
    hint(text, (0, 0), text_scale, (950, 370))
    second_at, second_scale = spot(p.pick(795, 890), 1620), p.pick(1.6, 2.8)
    second = background.node("dialog2", at=second_at, scale=second_scale, opacity=0)
    p.dialog(2, second, "And what of that hat?\n*Hold a finger on it.*",
             "¿Y ese sombrero?\n*Mantén el dedo sobre él.*", size=p.pick(1, 1.15))
    hint(second, second_at, second_scale, (930, 1040))

    overlay("zoom1", lens(boot()), BOOT_LENS)
    overlay("footArrows", arrow((-150, 20), (-240, -50), (-262, -190)), BOOT_LENS)
    overlay("zoom2", lens(feather().at(50, -100, 1.05, 24)).at(flip=True, scale=0.8), HAT_LENS)
    overlay("hatArrows", arrow((10, 124), (110, 220), (230, 190)), HAT_LENS)
    if not p.tablet:
        third = background.node("dialog1", at=spot(999, 560), scale=1 / closest, opacity=0)
        p.dialog(3, third, "A green feather. Not his colour.", "Una pluma verde. No es su color.")

    for name, centre, size in (("footRect", (840, 310), (480, 380)), ("hatRect", (1030, 990), (460, 360))):
        p.node(name, at=on_screen(*centre), size=[side * p.unit for side in size], anchor=(0.5, 0.5))
    # The shade and the first dialog keep to the top of the screen, however tall it is.
    fall = p.height * 0.25
    p.sprite("degradado", flat(rect(-8, 0, 48, fall), vertical(0, fall, BLACK.alpha(0), BLACK.alpha(0.6))),
             box=(0, 0, 32, fall), at=(0, -fall), pin=(0, 1), scale=(p.width / 32, 1), opacity=0)
    first = p.node("dialog", at=(0, -p.height * 0.1), pin=(0.5, 1), opacity=0)
    p.dialog(1, first, "River mud, and still wet.", "Barro del río, y aún fresco.")
    if not p.tablet:
        # How far above the picture's top edge the tallest phone sees at rest; the hat's anchor sees no higher.
        reach = (TALLEST_PHONE - position[1]) / rest - (1 - anchor[1]) * box.height
        wall_above(background, drawn(top=2700), box, reach)


def wall_above(picture, art, box, height):
    """The room going on above the picture, where a taller phone sees it at rest. The picture cannot grow and stay
    within what a phone's texture holds, so this is drawn at half the density: it shows only while the picture is
    at its smallest, where half is still a pixel to a pixel. It starts a little below the picture's top, under it,
    so that no seam shows."""
    seam = 8
    half = (0, (box.height - seam) / 2, box.width / 2, (height + seam) / 2 + 1)
    picture.picture("wallAbove", art.at(scale=0.5), box=half, anchor=(0, 0), at=(0, box.height - seam), scale=2, z=-1)
