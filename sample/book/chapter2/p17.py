"""A street three screens long. The view follows the rich from its end to its start, and the reader goes back."""

from random import Random

from sample.book.chapter2 import crowd
from sample.kit import DAY, PAPER, WINE, flat, group, page, paper, poly, rect, sound, stroke, synth, vertical
from sample.props.outdoors import cloud, cobbles, moon, sky, skyline, street, street_lamp

LENGTH = 4620
PAVEMENT = 330
WORDS = 1690  # low enough to be whole while the street is still enlarged
PHONE_SCALE = 0.56  # at which the code leaves the street; its points are the same on both devices


@sound("fx_chapter2_p17_bullicio", loop=True, volume=0.25)
def hubbub():
    chance = Random(17)
    pitches = [chance.uniform(110, 260) for _ in range(20)]
    talk = [(0.3 * turn, synth.voice(0.35, pitch, 0.9 * pitch, vowel=chance.uniform(350, 850)))
            for turn, pitch in enumerate(pitches)]
    murmur = synth.reverb(synth.mix(*talk, (1, 0.8 * synth.steps(12, 0.28, 420))), 1.2, 0.7)
    return synth.level(synth.looped(murmur, 6)) + 0.35 * synth.level(synth.noise(6, 150, 900))


def town(left, right):
    """All that stays still. The house fronts are pale at the foot, where the crowd stands against them."""
    haze = vertical(PAVEMENT, 1250, DAY.horizon.alpha(0.62), DAY.horizon.alpha(0.3), DAY.horizon.alpha(0))
    clouds = [cloud(PAPER, width, seed=x).at(x, y) for x, y, width in ((1350, 1870, 460), (3050, 1560, 560))]
    return group(sky(DAY, 1000, 2300), moon(DAY, 4000, 1440, 105), clouds,
                 skyline(DAY, 0, 1230, 1.05, right=LENGTH, lit=0, seed=4),
                 street(DAY, 0.75, PAVEMENT, 1.12, right=LENGTH, lit=0.3, seed=6),
                 flat(rect(left - 20, PAVEMENT, right - left + 40, 930), haze),
                 cobbles(DAY, PAVEMENT, 1.2, right=LENGTH))


def bunting():
    def sag(x):
        return 150 * ((x / 450) ** 2 - 1)

    flags = [paper(poly("-26,0 26,0 0,-68").at(x, sag(x), turn=x / 14), (WINE, DAY.accent, PAPER)[index % 3], lift=4)
             for index, x in enumerate(range(-400, 401, 80))]
    poles = [stroke([(x, 10), (x, -1040)], 10, 16) for x in (-450, 450)]
    return group(flags, paper([stroke([(x, sag(x)) for x in range(-450, 451, 150)], 4), *poles], DAY.near, lift=4))


def add_backdrop(p, container):
    """In three layers, as no image may be as long as the street."""
    detail, third = p.pick(1, PHONE_SCALE), LENGTH / 3
    for index in range(3):
        left, right = index * third - 4, (index + 1) * third + 4
        box = [detail * side for side in (left, 0, right - left, p.pick(2048, 2580))]
        container.picture(f"calle{index + 1}", town(left, right).at(scale=detail), box=box, scale=1 / detail)


def add_person(layer, name, figure, x, **keywords):
    return layer.element(f"View_chapter2_P17_{name}", name, at=(x, PAVEMENT - 60), shows=figure.posed(), **keywords)


def add_stroller(layer, name, variant, **keywords):
    layer.element("View_chapter2_P17_rico", name, data=variant, **keywords)


@page("chapter2", 17)
def crowded_street(p):
    wide = p.pick(1, PHONE_SCALE)
    close = 1.12 * wide
    container = p.element("PLXParallax", "parallaxContainer", at=(p.width - close * (LENGTH - 60), 0), scale=close,
                          still={"position": (0, 0), "scale": wide})
    add_backdrop(p, container)
    container.sprite("banderines", bunting(), at=(2140, PAVEMENT + 1010))

    neighbours = container.node("vecinos")
    add_person(neighbours, "senyora", crowd.lady, p.pick(330, 240))
    add_person(neighbours, "afilador", crowd.grinder, p.pick(1130, 980), flip=True)
    add_person(neighbours, "soldado1", crowd.ensign, 1930)
    add_person(neighbours, "soldado2", crowd.dozing_guard, 2330, flip=True)

    # They appear all at once, when the view has left this half of the street.
    beggars = container.node("pobres", opacity=0)
    add_person(beggars, "pobre1", crowd.spitter, 2750, flip=True).particles("escupitajo", crowd.SPIT, z=1)
    add_person(beggars, "pobre2", crowd.old_smoker, 3680).particles("humo", crowd.PIPE_SMOKE)
    add_person(beggars, "pobre3", crowd.tall_smoker, 4280, flip=True).particles("humo", crowd.PIPE_SMOKE)

    # The code walks them to x = -5376 (-5120 on a phone), which lies just beyond the start of the street.
    rich = container.node("ricos", at=(p.pick(4520, 4260), 110)).node("ricosPH", at=(p.pick(1250, 1450), 0))
    add_stroller(rich, "rico2", "2", at=(0, 0), flip=True, scale=0.97)
    add_stroller(rich, "rico1", "", at=(-520, 0), flip=True)

    def card(name, stop):
        """Centred at a stop, to which its layer moves a tenth further than the street."""
        return container.node(name, at=((1.1 * stop * wide + p.width / 2) / wide, WORDS), scale=1 / wide)

    holder = container.node("textPH", scale=1 / wide)
    p.text("The rich stroll by and see nobody.\n*Drag the street along, and greet them all.*",
           "Los ricos pasean sin ver a nadie.\n*Arrastra la calle y saluda a todos.*", y=WORDS,
           holder=holder)
    p.dialog(1, card("dialog1PH", p.pick(1536, 1728)), "Two soldiers keep watch.\nOne of them is awake.",
             "Dos soldados hacen guardia.\nUno está despierto.", width=0.8)
    p.dialog(2, card("dialog2PH", p.pick(3072, 3424)), "At the far end, supper is a pipe.",
             "Al final de la calle se cena una pipa.", width=0.8)

    add_stroller(container.node("rico3PH", at=(0, 70)).node("rico3", at=(-450, 0)), "paseante", "3")
    container.sprite("farola", street_lamp(DAY, lit=False).at(3260, PAVEMENT - 50, 1.15))
    lamps = container.node("farolas")
    for index, x in enumerate((1750, 4250)):
        lamps.sprite(f"farola{index + 1}", street_lamp(DAY, lit=False).at(x, -60, 1.75))
