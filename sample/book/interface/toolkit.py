"""What the pieces of the page toolkit load by name: the mask, the scratch-off, the zoom hint and a light's bulb."""

from sample.kit import (BRASS, INK, PAPER, WHITE, circle, emitter, flat, join, paper, poly, radial, recipe, rect,
                        render, rgb, ring, scene, skeleton, sound, stroke, synth)

CRUMBS = emitter(flat(poly("-26,-8 -4,-24 27,-12 14,22 -16,17"), WHITE), duration=0.1, rate=90, life=0.7,
                 lifeVariance=0.25, positionVariance=(35, 35), angleVariance=80, speed=190, speedVariance=110,
                 gravity=(0, -1100), startSize=20, startSizeVariance=9, endSize=10, rotationVariance=180,
                 spinVariance=400, startColor=PAPER.darker(0.3), endColor=PAPER.darker(0.3).alpha(0.2))


@scene("PLX/utils/PLXMask.csb", "PLXMask")
def mask(s):
    """Empty: whoever loads it adds the stencil and the content."""


@recipe
def scratching(output):
    brush = flat(circle(0, 0, 90), radial(0, 0, 90, WHITE, WHITE, WHITE, WHITE.alpha(0.45), WHITE.alpha(0)))
    output.image("Images/paint.png", render(brush, (-90, -90, 180, 180)))
    CRUMBS.write(output, "Particles/particula_scratch.plist")


@sound("fx_tellmar_p23_rascar", loop=True, volume=0.3)
def scratch():
    strokes = synth.swell(synth.noise(2, 1400, 5200, seed=23), *[0.35, 1, 0.5, 0.8] * 3, 0.35)
    return strokes + 0.7 * synth.crackle(2, 110, seed=23)


@skeleton("Common/spine_chapter2_p7_zoom")
def zoom_hint(rig):
    """A magnifying glass that sinks as if pressed, and ripples for as long as it is held."""
    plus = join(stroke([(-13, 0), (13, 0)], 5), stroke([(0, -13), (0, 13)], 5))
    lens = (ring(0, 0, 29, 6) + plus + stroke("20,-20 39,-39", 7, 11)).at(-6, 6)
    for ripple in ("first", "second"):
        rig.part(ripple, flat(ring(0, 0, 130, 9), INK.alpha(0.3)) + flat(ring(0, 0, 128, 5), PAPER))
    rig.part("glass", paper(circle(0, 0, 64), INK.alpha(0.72), lift=4, edge=0) + flat(ring(0, 0, 59, 2.5), BRASS)
             + flat(lens, PAPER))

    zoom = rig.animation("zoom", 2.6).scale("glass", {0: 1, 0.35: 0.86, 1.7: 0.86, 2.1: 1})
    for ripple, start in (("first", 0.3), ("second", 0.8)):
        zoom.scale(ripple, {0: 0.42, start: 0.42, start + 1.4: 1}, ease="out")
        zoom.fade(ripple, {0: 0, start: 0, start + 0.15: 1, start + 1.4: 0})


@recipe
def bulb(output):
    glass = circle(0, 18, 40) + poly("-33,-4 33,-4 16,-32 -16,-32")
    art = paper(glass, rgb("#ffe9a0"), lift=2) + flat(stroke("-6,-30 -12,8 0,0! 12,8 6,-30", 2.5), BRASS.darker())
    art += paper(join(rect(-16 + 2 * turn, -42 - 9 * turn, 32 - 4 * turn, 8, 4) for turn in range(3)), BRASS, lift=2)
    output.image("Images/lightbulb.png", render(art, (-48, -68, 96, 136)))
