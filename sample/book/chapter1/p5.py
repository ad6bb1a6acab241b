"""A tall house, seen first from the street and then at its roof. Its lamps light two later streets as well."""

from sample.kit import (NIGHT, SMOKE, Figure, arch, blob, circle, emitter, flat, glow, group, join, page, paper, poly,
                        pose, radial, rect, ring, skeleton, sound, spiral, stroke, synth, vertical)
from sample.props.cast import COLBRY, VANDREL
from sample.props.landmarks import cat
from sample.props.outdoors import cloud, cobbles, moon, railing, sky, skyline, stars

STREET, PAVEMENT, ROOF, TOP = 520, 400, 2280, 3400
HOOK, FLAME = (170, 850), (170, 715)  # of the left lamp, from its foot
FLICKER = emitter(rate=7, life=0.45, lifeVariance=0.2, speed=0, startSize=260, startSizeVariance=70, endSize=220,
                  startColor=NIGHT.light.alpha(0.22), fadeIn=0.4, blend="additive")


def hang_lantern(rig, side, seconds):
    """A post 950 high, with an arm towards `side`."""
    post = blob("0,0! 36,0! 34,24! 22,40! 20,150! 26,160! 12,190 8,860! 16,872! 6,890! 0,950!").mirrored()
    arm = stroke("0,760 30,860 110,896 170,856", 11, 8) + spiral(62, 812, 34, 6) + spiral(-34, 790, 28, 6).at(0, -20)
    cage = (stroke("46,-84 28,-188", 6) + poly("0,-90 60,-90 56,-76 18,-46 10,-28 0,-26") + stroke("0,-84 0,-188", 3)
            + poly("0,-184 34,-184 30,-196 8,-204 0,-226")).mirrored() + ring(0, -14, 16, 5)
    glass = flat(poly("-46,-84 46,-84 28,-188 -28,-188"), vertical(-188, -84, NIGHT.light.lighter(0.8), NIGHT.light))
    rig.part("lantern", glow(0, -135, 240, NIGHT.light, 0.55) + glass + paper(cage, NIGHT.ink, lift=3),
             at=(side * HOOK[0], HOOK[1]))
    rig.part("post", paper(post + arm, NIGHT.ink, lift=5).at(flip=side < 0))
    rig.animation("viento", seconds).turn("lantern", -5, 6, -3, 4, -5)


@skeleton("spine_chapter1_p5_farol_izq")
def left_lamp(rig):
    hang_lantern(rig, 1, 5.2)


@skeleton("spine_chapter1_p5_farol_der")
def right_lamp(rig):
    hang_lantern(rig, -1, 6)


def add_lamp(parent, name, left, **placement):
    """A lamp for the left or the right of a street, placed by its foot."""
    lamp = parent.element("View_chapter1_P5_farola", name, data=1 if left else 2,
                          shows=(left_lamp if left else right_lamp).posed(), **placement)
    lamp.particles("crepitar", FLICKER, at=(FLAME[0] if left else -FLAME[0], FLAME[1]))


@skeleton("spine_chapter1_p5_plantas")
def plants(rig):
    leaf = blob("0,0! 18,13 52,0! 18,-13")
    wind = rig.animation("viento", 4.4)
    for index, (lean, size) in enumerate(((38, 0.7), (-34, 0.75), (16, 0.95), (-12, 1), (2, 0.7))):
        sprig = stroke("0,0 4,110 0,220", 6, 3) + [leaf.at(3, y, 1.1 - y / 400, 90 + side * 55)
                                                   for y in range(50, 220, 38) for side in (-1, 1)]
        bloom = flat(circle(0, 11, 9).around(5).at(0, 230), NIGHT.accent) + flat(circle(0, 230, 5), NIGHT.light)
        rig.part(f"sprig {index}", paper(sprig, NIGHT.ink, lift=3) + bloom, at=(-lean, 40), turn=lean, scale=size)
        wind.turn(f"sprig {index}", 0, 4 + index, -3, 7 - index, 0)
    rig.part("box", paper(poly("-85,0 85,0 100,56 -100,56"), NIGHT.accent.darker(0.45), lift=5))


@skeleton("spine_chapter1_p5_vandrel")
def vandrel(rig):
    figure = Figure(rig, VANDREL.but(height=500), pose.THINK, flip=True)
    figure.walk("caminar", 1.6, swing=0.15)


@skeleton("spine_chapter1_p5_colbry")
def colbry(rig):
    figure = Figure(rig, COLBRY.but(height=560), at=(0, PAVEMENT))  # the code walks him along y = 0
    figure.walk("caminar", 1.7)
    figure.idle("reposo", pose=pose.LOOK_UP)


@sound("fx_chapter1_p5_pasos", volume=0.4)
def footsteps():
    return synth.reverb(synth.swell(synth.steps(12, 0.68, 150, seed=5), 0.2, 0.5, 1, 0.8))


def casement(shining):
    panes = arch(-75, 0, 150, 300) - [rect(-4, 0, 8, 300), rect(-75, 110, 150, 6), rect(-75, 220, 150, 6)]
    glass = vertical(0, 300, NIGHT.light, NIGHT.wall) if shining else vertical(0, 300, NIGHT.mid, NIGHT.sky)
    return group(shining and glow(0, 140, 330, NIGHT.light, 0.35),
                 paper(arch(-88, -8, 176, 322) + rect(-112, -26, 224, 20), NIGHT.near, lift=6), flat(panes, glass))


def facade():
    gateway = arch(598, STREET - 10, 340, 600)
    bricks = [rect(x + 45 * (row % 2), STREET + 44 * row, 82, 36, 4) for row in range(39) for x in range(-90, 1600, 90)
              if (row * 7 + x // 90 * 3) % 5 < 2]
    plaster = radial(768, 900, 1500, NIGHT.wall, NIGHT.wall.mix(NIGHT.mid, 0.6), NIGHT.mid, NIGHT.near)
    beyond = group(sky(NIGHT, 600, 1500), skyline(NIGHT, 0, 760, 0.5, 560, 960, seed=3),
                   skyline(NIGHT, 0.9, 620, 0.6, 560, 960, seed=6))
    cornice = join(rect(-20, ROOF - 46, 1576, 46), (rect(x, ROOF - 76, 28, 32) for x in range(0, 1536, 58)))
    windows = [casement(shining).at(x, y) for x, y, shining in
               ((368, 1300, True), (768, 1300, False), (1168, 1300, True),
                (368, 1800, False), (768, 1800, True), (1168, 1800, False))]
    return group(paper(rect(-20, 0, 1576, ROOF), plaster), flat(bricks, NIGHT.ink.alpha(0.08)),
                 paper(arch(562, STREET - 10, 412, 636), NIGHT.near), beyond.clipped(gateway),
                 paper([rect(-20, y, 1576, 22) for y in (1210, 1710)], NIGHT.plane(1.6), lift=7), windows,
                 paper(cornice, NIGHT.plane(2.5), lift=12))


def rooftop():
    chimney = rect(-55, 0, 110, 300) + rect(-68, 290, 136, 24) + rect(-40, 310, 30, 56) + rect(10, 310, 30, 44)
    return group(sky(NIGHT, ROOF - 100, TOP), stars((0, 2600, 1536, 800), seed=5), moon(NIGHT, 740, 2650, 330),
                 cloud(NIGHT.far, 480, 2).at(300, 2820), skyline(NIGHT, 0, ROOF + 50, 0.6, seed=11),
                 paper(chimney.at(1230, ROOF), NIGHT.near), cat(NIGHT).at(330, ROOF + 128, 0.7),
                 railing(NIGHT.near, 1600, 130).at(-20, ROOF))


@page("chapter1", 5)
def tall_house(p):
    picture = p.staged(rooftop(), facade(), cobbles(NIGHT, STREET, 1.7), glow(768, 430, 520, NIGHT.light, 0.22))
    background = p.picture("background", picture, box=(0, 0, p.width, TOP * p.unit), at=(0, p.pick(0, -113)))
    background.particles("humo", SMOKE.but(gravity=(-6, 0)), on=(1205, ROOF + 370))
    background.element("View_chapter1_P5_vandrel", "vandrel", on=(p.pick(1500, 1540), ROOF))
    for x in (368, 1168):
        background.element("View_chapter1_P5_plantas", "plantas", on=(x, 1270), scale=0.9, shows=plants.posed())
    add_lamp(background, "farola1", True, on=(p.pick(130, 250), 450), scale=0.85)
    add_lamp(background, "farola2", False, on=(p.pick(1406, 1286), 450), scale=0.85)
    background.element("View_chapter1_P5_colbry", "colbry", on=(p.pick(-160, 30), 0), shows=colbry.posed("reposo"),
                       still={"position": (p.pick(350, 170), 0)})

    p.text("Somebody is late, and hurrying.\n*Tap, and wait for him. Then swipe to look up.*",
           "Alguien llega tarde, y con prisa.\n*Toca y espéralo. Luego desliza para mirar arriba.*",
           holder=background.node("text1", at=(0, p.pick(0, 113))))
    p.dialog(1, background.node("text2", at=p.point(768, p.pick(3220, 3110))),
             "Up on the roof, Vandrel has been waiting patiently, at about four miles an hour.",
             "En la azotea, Vandrel espera con paciencia, a unos seis kilómetros por hora.")
