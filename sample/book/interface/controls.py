"""The three buttons on every page, and the sounds of turning one."""

from sample.kit import BRASS, INK, PAPER, circle, flat, join, paper, recipe, ring, scene, stroke, synth

ARROW = stroke("-7,17 11,0! -7,-17", 4, 7, 4)
LINES = join(stroke([(-15, y), (15, y)], 4.5) for y in (-12, 0, 12))


def token(sign):
    disc = paper(circle(0, 0, 40), INK.alpha(0.72), lift=3, edge=0)
    return disc + flat(ring(0, 0, 36, 1.8), BRASS) + flat(sign, PAPER)


@scene("PLX/ui/buttons/buttons_{device}.csb", "PLXButtonsScene")
def buttons(s):
    half = s.pick(55, 44)  # the menu slides each 110 points away, which must take it off the screen
    for name, sign, x in (("leftButton", ARROW.at(flip=True), half), ("rightButton", ARROW, s.width - half),
                          ("menuButton", LINES, s.width / 2)):
        s.button(name, token(sign).at(scale=s.pick(1, 0.72)), box=(-half, -half, 2 * half, 2 * half), at=(x, half))


@recipe
def page_turns(output):
    swells = {"Forward": (0, 0.3, 1, 0.5, 0.15, 0.3, 0), "Back": (0, 0.8, 0.4, 0.7, 0.2, 0.1, 0)}
    for seed, (name, levels) in enumerate(swells.items()):
        rustle = synth.swell(synth.noise(0.6, 500, 3500, seed) + 0.5 * synth.crackle(0.6, 60, seed), *levels)
        output.sound(f"FX/interface/FX_turnPage{name}.mp3", synth.level(rustle, 0.3), synth.RATE)
