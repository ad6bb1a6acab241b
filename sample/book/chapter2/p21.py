"""Maelis, as still as a portrait in the dazzle of a round window."""

from sample.kit import (BRASS, DAY, DUST, PAPER, WHITE, WINE, Figure, circle, emitter, flat, glow, group, page, paper,
                        poly, pose, radial, rgb, ring, skeleton, stroke, vertical)
from sample.props.cast import MAELIS
from sample.props.indoors import chair, drape, room, table
from sample.props.outdoors import cloud, skyline

WINDOW, RADIUS = (768, 1130), 440
SEAT, FACE = (630, 170), (740, 1120)
START_SCALE = 0.8  # the code dims the light as the scale goes from here to 0.96
SHADE = rgb("#38303c")


def fan():
    leaves = [paper(poly("0,0 -24,165 0,178 24,165").at(turn=turn), MAELIS.accent.lighter(0.2 * (index % 2)), lift=0)
              for index, turn in enumerate(range(-64, 40, 15))]
    return group(leaves, flat(circle(0, 0, 9), BRASS))


@skeleton("spine_chapter2_p21_maelis", detail=1.3)
def maelis(rig):
    seated = pose.SIT.but(far_arm=(24, 88, 6))
    figure = Figure(rig, MAELIS.but(height=1400, cloth=rgb("#17464e"), far_hand=fan().at(scale=0.75)), seated)
    near, far = seated.but(far_arm=(28, 98, 14), nod=-5), seated.but(far_arm=(20, 80, -6), nod=-2)
    figure.act("reposo", 4.2, seated, near, far, near, far, seated.but(nod=7, lean=1), seated).turn(
        "far grip", 0, 22, -20, 22, -20, -6, 0)
    figure.blink("parpadeo")
    for slot in rig.slots:
        rig.animation("aclara", 1).tint(slot, SHADE, WHITE)


def round_window():
    x, y = WINDOW
    view = group(flat(circle(x, y, RADIUS), radial(x, y + 80, 520, DAY.light.lighter(0.6), DAY.horizon)),
                 cloud(PAPER.lighter(0.6), 330).at(x + 230, y + 170), skyline(DAY, 0, y - 300, 0.8, lit=0, seed=21))
    tracery = ring(0, 0, RADIUS - 74, 8) + stroke([(0, RADIUS - 74), (0, RADIUS)], 8).around(16)
    return view.clipped(circle(x, y, RADIUS)) + paper((ring(0, 0, RADIUS + 12, 44) + tracery).at(x, y), DAY.near)


def parlour():
    curtain = drape(WINE, 330, 2300, 0.32)
    vase = paper(stroke("0,0 0,60 0,130", 40, 84, 26), vertical(0, 130, DAY.accent.darker(), DAY.accent), lift=5)
    flowers = [paper(stroke([(0, 120), (x / 3, y - 70), (x, y)], 5), DAY.ink, lift=0)
               + paper(circle(0, 15, 13).around(5).at(x, y), WINE.lighter(0.15), lift=3)
               for x, y in ((-55, 250), (5, 300), (60, 240))]
    return group(room(DAY, 330, WINDOW, top=2700), round_window(),
                 curtain.at(60, 2620), curtain.at(1476, 2620, flip=True),
                 table(DAY.ink, 280, 400).at(1230, 200), group(flowers, vase).at(1230, 618),
                 chair(DAY.ink, WINE).at(*SEAT, 1.4))


@page("chapter2", 21)
def portrait(p):
    size = p.unit / START_SCALE
    holder = p.node("background") if p.tablet else p
    left, width, height = p.pick((0, 1536, 2048), (184, 1168, 2600))
    picture = holder.picture(p.pick("bg", "background"), parlour().at(scale=size), scale=START_SCALE,
                             box=(left * size, 0, width * size, height * size), at=p.point(*FACE),
                             pivot=(FACE[0] * size, FACE[1] * size))

    def on_stage(x, y):
        return {"at": (x * size, y * size), "scale": size}

    picture.element("View_chapter2_P21_maelis", "maelis", shows=maelis.posed(), **on_stage(*SEAT))
    dazzle = emitter(glow(0, 0, 32, WHITE, 1), rate=3, life=3.5, positionVariance=(170, 260), angle=-70, speed=25,
                     startSize=400, endSize=560, startColor=DAY.light.alpha(0.5), fadeIn=0.35, blend="additive")
    picture.particles("luz", dazzle, **on_stage(520, 1250))
    picture.particles("luz2", dazzle, **on_stage(1000, 1150))
    picture.particles("polvo", DUST.but(rate=7), **on_stage(768, 1000))
    p.text("Maelis sits as still as her own portrait.\n*Touch the page to wake her.*",
           "Maelis posa tan quieta como su retrato.\n*Toca la página para despertarla.*")
