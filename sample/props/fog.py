"""Fog, and the people in it."""

from random import Random

from sample.kit import BLACK, STAGE, Box, ellipse, flat, group, join, radial, wash
from sample.kit.scene import SPARE


def bank(color, width=1100, height=240, seed=0):
    """Soft billows around the origin."""
    chance = Random(seed)
    billows = (ellipse(width * along / 10, height * chance.uniform(-0.2, 0.2), width * chance.uniform(0.1, 0.17),
                       height * chance.uniform(0.3, 0.5) * (1 - abs(along) / 6)) for along in range(-4, 5))
    return flat(join(billows), color).blurred(height / 8)


def out_of_focus(rig, radius):
    """Blurs every picture that the rig has so far."""
    for slot in rig.slots.values():
        for pieces in slot.skins.values():
            pieces.update({name: art.blurred(radius) for name, art in pieces.items()})


def keep_to(animation, *parts):
    """Leaves all but the bones with these words in their names to the tracks below."""
    animation.timelines = {key: keys for key, keys in animation.timelines.items()
                           if any(part in key[1] for part in parts)}


def stage_picture(p, *art, pivot=(768, 1024), vignette=0.4, middle=False, beyond=None):
    """A "background" whose own points are the stage's on both devices: a phone shrinks it as a whole. This suits
    code that gives its children the same distances on both, and zooms a phone to half the tablet's scale.

    `middle` and `beyond` are those of a backdrop: a taller phone keeps it in the middle of its screen, and sees
    `beyond`, if given, under its foot."""
    shades = [BLACK.alpha(vignette * (step / 5) ** 3) for step in range(6)]
    vignetted = wash(radial(768, 1024, 1350, *shades))
    box, centred = p.pick(STAGE, Box(184, 0, 1168, 2600)), middle and not p.tablet
    place = p.in_middle(p.point(*pivot)) if centred else {"at": p.point(*pivot)}
    picture = p.picture("background", art, vignetted, pivot=pivot, box=box, scale=p.unit, **place)
    if centred:
        # Its top already reaches past the tallest phone's.
        spare = SPARE / p.unit
        p.beyond(picture, group(beyond or art, vignetted), (box.x, -spare, box.width, spare))
    return picture


def text_holder(p, background, name="textPH", at=None, **keywords):
    """A node of a `stage_picture` in which the text keeps its size. Its origin is the stage point `at`; without
    one it is where code that centres the text only on phones needs it."""
    return background.node(name, at=at or p.pick((0, 0), STAGE.centre), scale=1 / p.unit, **keywords)
