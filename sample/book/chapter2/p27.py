"""A foggy cellar with a safe in it."""

from sample.kit import (DAY, SMOKE, Figure, arch, flat, glow, page, paper, pose, radial, rect, skeleton, sound, synth,
                        wash)
from sample.props.cast import MAELIS
from sample.props.fog import stage_picture
from sample.props.indoors import candle
from sample.props.outdoors import cobbles
from sample.props.safe import hang_door, safe

SAFE = (1020, 690)


@skeleton("spine_chapter2_p27_puerta")
def door(rig):
    hang_door(rig, DAY)


@skeleton("spine_chapter2_p27_maelis")
def maelis(rig):
    figure = Figure(rig, MAELIS)
    figure.idle("reposo").move("root", (0, 0), (0, 0))
    strides = (pose.STAND.striding(key / 16) for key in range(33))
    figure.act("caminar", 2.8, *strides, ease="linear").move("root", (-760, 0), (0, 0), ease="linear")
    figure.gesture("tap", 1.8, pose.STARTLE)


@sound("fx_chapter2_p27_cajafuerte")
def unlocking():
    return synth.mix(synth.steps(7, 0.11, 700), (0.8, synth.knock(90, 0.4)), (0.9, 0.6 * synth.creak(1.1, 40, 70)))


@sound("fx_chapter2_p27_maeliscamina", loop=True, volume=0.3)
def footsteps():
    return synth.looped(synth.reverb(synth.steps(4, 0.7, 210)), 2.8)


@sound("fx_chapter2_p27_maelis")
def gasp():
    return synth.voice(0.45, "A4", "E5", vowel=750)


@page("chapter2", 27)
def cellar(p):
    vault = rect(-100, 300, 1736, 2400) - arch(130, 280, 1276, 1330)
    stones = [rect(x + 80 * (row % 2), 80 * row, 148, 68, 8) for row in range(4, 33) for x in range(-160, 1600, 160)
              if (row * 3 + x // 160) % 4 < 2]
    candles = (930, 1120)
    background = stage_picture(
        p, wash(radial(700, 900, 1000, DAY.light, DAY.wall, DAY.mid)), paper(vault, DAY.near, lift=24),
        flat(stones, DAY.ink.alpha(0.1)), cobbles(DAY, 380, 1.8), glow(1020, 1120, 330, DAY.light),
        safe(DAY).at(*SAFE, 0.8), [candle(DAY).at(x, 1010, 0.8) for x in candles])
    for name, x in zip(("humo", "humo2"), candles):
        background.particles(name, SMOKE.but(rate=2), at=(x, 1160), scale=0.5)
    background.element("View_chapter2_P27_puerta", "puerta", at=SAFE, scale=0.8, shows=door.posed())
    background.element("View_chapter2_P27_maelis", "maelis", at=(440, 230), shows=maelis.posed())
    background.element("View_chapter2_P29_niebla", "niebla2", at=(768, 400), data=1)
    holder = background.node("textPH", at=p.pick((0, 0), (768, 1660)), scale=p.pick(1, 1.15))
    p.text("Under the house, a safe keeps the fog company.\n*Tap to open it, and see who comes.*",
           "Bajo la casa, una caja fuerte vela entre la niebla.\n*Toca para abrirla, a ver quién viene.*",
           y=p.pick("top", "middle"), holder=holder, centred=not p.tablet)
