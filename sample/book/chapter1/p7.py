"""Two friends by the fire, and their shadows on the wall."""

from sample.kit import (BRASS, NIGHT, PAPER, Box, arch, blob, circle, ellipse, flat, group, page, paper, pose, rect,
                        ring, skeleton, sound, still, stroke, synth)
from sample.props.cast import COLBRY, VANDREL
from sample.props.hearth import (AT_EASE, CINDERS, FLAMES, MANTEL, armchair, chimney_piece, firebox, firelight, grate,
                                 logs)
from sample.props.indoors import room, table

HEARTH = (768, 440)
FIRE = (768, 560)
# On a phone the page keeps its layers 80 to 130 points to the left, each by its own share.
PHONE_SHIFT = 105


@skeleton("spine_chapter1_p7_fireplace")
def fireplace(rig):
    case = arch(-72, 0, 144, 260) + rect(-92, 0, 184, 22) + circle(0, 268, 13)
    rig.part("logs", logs())
    rig.part("stone", chimney_piece())
    rig.part("clock", group(paper(case, NIGHT.ink), flat(circle(0, 186, 52), PAPER), flat(ring(0, 186, 57, 7), BRASS),
                            flat(stroke("-22,204 0,186! 6,226", 5), NIGHT.ink)), at=(0, MANTEL))
    rig.part("pendulum", flat(stroke("0,0 0,-66", 4) + circle(0, -74, 15), BRASS), at=(0, 128), parent="clock")
    rig.animation("reposo", 2).turn("pendulum", -20, 20, -20).fade("logs", 1, 0.8, 0.95, 0.75, 1)


@sound("fx_chapter1_p7_chimenea", loop=True, volume=0.35)
def chimney():
    draught = synth.swell(synth.noise(8, 50, 420, seed=7), 0.5, 0.8, 0.55, 0.9, 0.6, 0.5)
    return 0.5 * draught + synth.crackle(8, 9, seed=7) + 0.3 * synth.crackle(8, 45, seed=8)


def vase():
    return paper(blob("0,0! 34,0! 16,20 52,90 40,140 18,164 32,200! 0,200!").mirrored(), NIGHT.near)


def tea_table():
    pot = ellipse(0, 48, 58, 48) + stroke("48,36 80,56 98,92", 22, 9) + ring(-62, 54, 34, 9) + circle(0, 102, 11)
    cup = blob("0,0! 38,0! 14,8 28,44! 0,44!").mirrored() + ring(32, 28, 14, 5)
    return table(NIGHT.plane(2.8), 360, 300) + paper(pot.at(-50, 300) + cup.at(110, 300), BRASS.mix(PAPER), lift=4)


@page("chapter1", 7)
def fireside(p):
    def layer(ratio):
        """Aims the stage so that a layer of this ratio comes to rest where it is drawn."""
        p.frame(768 - ratio * PHONE_SHIFT / p.unit)

    def shadow(number, figure, on, turn):
        holder = layers.element("View_chapter1_P7_shadow", f"sombra{number}", on=on, data=number)
        holder.sprite(f"shadow{number}", figure.at(scale=1.16, turn=turn).tinted(NIGHT.ink).blurred(7).faded(0.3))

    vandrel, colbry = still(VANDREL, pose.OFFER, lift=0), still(COLBRY, AT_EASE, lift=0).at(flip=True)
    layers = p.element("PLXParallax", "parallaxContainer")

    layer(0.5)
    wall = p.staged(room(NIGHT, HEARTH[1], lamp=(768, 900), top=2700), firelight(768, 300), firebox().at(*HEARTH))
    layers.picture("background", wall, box=p.pick(Box(-6, -6, 1548, 2060), Box(0, -6, 712, 1446)))
    piece = layers.element("View_chapter1_P7_fireplace", "fireplace", on=HEARTH, shows=fireplace.posed())
    for side, x in (("left", -300), ("right", 300)):
        piece.sprite(f"{side} vase", vase().at(x, MANTEL))
    layers.particles("fuego", FLAMES, on=FIRE, scale=1.5)
    layers.sprite("reja", grate(), on=HEARTH)
    # Taps are held against this box as if the layers had not moved, which on a phone they always have.
    layers.node("fuegoTap", on=(FIRE[0] - p.pick(0, PHONE_SHIFT / p.unit), 720), size=(660, 620), anchor=(0.5, 0.5))

    layer(0.8)
    shadow(1, vandrel, (p.pick(110, 240), 330), 4)
    layer(0.5)
    layers.particles("chispas", CINDERS, on=FIRE)
    layer(0.8)
    layers.sprite("vandrel", vandrel.lifted(8), on=(p.pick(230, 320), 210))
    if p.tablet:
        shadow(2, colbry, (1400, 400), -3)
        layers.sprite("colbry", armchair().at(flip=True) + colbry.lifted(8), on=(1320, 230))
    layer(1)
    layers.sprite("table", tea_table(), on=p.pick((540, 20), (1140, 110)))
    p.text("Indoors at last, and the fire is lit.\n*Tap it, and it flares.*",
           "Por fin bajo techo, y con el fuego encendido.\n*Tócalo y se aviva.*")
