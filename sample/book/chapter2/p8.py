"""A house at which three carriages call. The page opens close on an upstairs window, and draws back to the street."""

from sample.kit import (BRASS, DAY, WHITE, Figure, arch, blob, circle, flat, glow, group, page, paper, pose, rect,
                        shared_atlas, skeleton, sound, stroke, synth, vertical)
from sample.props.carriages import DRIVING, HORSE_AT, Cab, Gig, Landau, wheel
from sample.props.cast import COLBRY, MAELIS, RENHOLT, VANDREL
from sample.props.horse import BAY, BLACK, GREY, TROT, WALK, Horse
from sample.props.outdoors import cloud, cobbles, railing, skyline, sky, tree

ROAD = 330
WINDOW = (610, 1070)  # the middle of its sill
PIVOT = (505, 1420)  # the point that the zoom leaves in place
WINGS = -880  # where, in the carriage's points, someone is just out of sight
HEAD, FLANKS = (470, 310, 170, 210), (70, 0, 390, 350)


def walking_up(start, end, step_time):
    """Poses by the second, for someone who walks for that long."""
    count = round((end - start) / step_time * 12)
    return {start + (end - start) * key / count: pose.STAND.striding(key / 12) for key in range(count + 1)}


CLIMBING = pose.Pose(lean=16, near_arm=(95, 40, 0), far_arm=(120, 25, 0), near_leg=(58, -85, 20), far_leg=(-8, -8, -10))


def add_cab(rig):
    cab = Cab(rig, "c1").close()
    renholt = cab.driver(RENHOLT, "renholt")
    for name, aboard in (("carreta1", 0), ("carreta1reposo", 0), ("carreta1renholt", 1), ("carreta1renholtreposo", 1)):
        clip = renholt.idle(name, 2.4).scale("renholt", aboard).move("renholt", (0, 0)).fade("renholt reins", aboard)
        cab.jolt(clip, 3, 0 if name.endswith("reposo") else 4)

    ground = -cab.box[1]
    boarding = renholt.act("carreta1sube", 5, walking_up(0, 3, 1.1) | {3.4: CLIMBING, 4: CLIMBING, 4.6: DRIVING})
    boarding.move("renholt", {0: (WINGS - cab.box[0], ground), 3: (-20, ground), 3.4: (-10, ground), 4: (0, -40),
                              4.5: (0, 0)}, ease="linear")
    boarding.scale("renholt", 1).fade("renholt reins", {0: 0, 4.5: 0, 4.8: 1})
    boarding.move(cab.body, {0: (0, 0), 3.5: (0, 0), 4: (0, -9), 4.5: (0, 3), 4.9: (0, 0)})


def add_landau(rig):
    landau = Landau(rig, "c2").close()
    colbry = landau.driver(COLBRY, "colbry")
    rig.bone("maelis", landau.seat, landau.body)
    maelis = Figure(rig, MAELIS.but(height=410), pose.SIT, parent="maelis", prefix="maelis ")
    # She walks up in front of the carriage and sits behind its side, so side and wheel are shown again over her.
    rig.slot("c2-door", landau.hull(), landau.body)
    rig.slot("c2-wheel", wheel(landau.axles[0][1], landau.trim), "c2-rueda3")
    for name, height in (("carreta2", 4), ("carreta2reposo", 0)):
        landau.jolt(colbry.idle(name, 2.4), 3, height).scale("maelis", 0).fade("c2-door", 0).fade("c2-wheel", 0)

    ground = -landau.seat[1]
    boarding = maelis.act("carreta2sube", 4.9, walking_up(0, 3.1, 1) | {3.5: CLIMBING, 4: pose.STAND, 4.7: pose.SIT})
    boarding.move("maelis", {0: (WINGS - landau.seat[0], ground), 3.1: (100, ground), 3.4: (110, ground), 4: (90, -20),
                             4.6: (0, 0)}, ease="linear")
    boarding.scale("maelis", 1)
    waves = [pose.SIT.but(near_arm=(100, elbow, 10)) for elbow in (40, 75) * 3]
    riding = maelis.act("maelis", 4.5, pose.SIT, *waves, pose.SIT).scale("maelis", 1).move("maelis", (0, 0))
    for cover in ("c2-door", "c2-wheel"):
        boarding.fade(cover, {0: 0, 3.8: 0, 4.1: 1})
        riding.fade(cover, 1)


def add_gig(rig):
    gig = Gig(rig, "c3").close()
    vandrel = gig.driver(VANDREL, "vandrel")
    gig.jolt(vandrel.act("carreta3", 1.5, DRIVING.but(lean=16), DRIVING.but(lean=21), DRIVING.but(lean=16)), 3, 8)
    gig.jolt(vandrel.idle("carreta3reposo", 2.4), 1, 0)


def add_horse(rig):
    horse = Horse(rig, HORSE_AT, coats={"caballo1": BAY, "caballo2": GREY, "caballo3": BLACK})
    rig.part("dropping", paper(circle(-9, 9, 11) + circle(9, 9, 11) + circle(0, 22, 10), DAY.near.darker(0.4), lift=0),
             at=(-195, 0), parent="horse", opacity=0)
    for clip in (horse.stand("caballoreposo"), horse.go("camina", 0.9, WALK), horse.go("trote", 0.46, TROT)):
        clip.fade("dropping", 0)
    horse.swish("colacamina", 1.8)
    horse.neigh("relincho")
    mishap = horse.stand("caca", 3.2).turn("tail", 0, -62, -66, -62, 0).turn("tail tip", 0, 18, 10, 18, 0)
    mishap.move("dropping", {0: (6, 262), 1: (0, 255), 1.4: (0, 0)}, ease="in").fade("dropping", {0: 0, 0.8: 0, 1: 1})


@skeleton("spine_chapter2_p8_carruajes", detail=1.5, shared=True)
def carriages(rig):
    add_horse(rig)
    add_cab(rig)
    add_landau(rig)
    add_gig(rig)
    # Each cart's animations put the other two away.
    for name, animation in rig.animations.items():
        if name.startswith("carreta"):
            for cart in "123":
                animation.scale(f"c{cart}", int(name.startswith(f"carreta{cart}")))


@skeleton("spine_chapter2_p8_renholt", detail=2.5, shared=True)
def pacing(rig):
    """The code mirrors him between legs, so each leg is the same walk, and begins and ends behind the wall."""
    rig.bone("room")
    figure = Figure(rig, RENHOLT.but(height=440), at=(0, -130), parent="room")
    for leg in ("derecha", "izquierda"):
        strides = [pose.THINK.striding(key / 12, swing=0) for key in range(12 * 3 + 1)]
        figure.act(leg, 4.2, *strides, ease="linear").move("room", (-330, 0), (330, 0), ease="linear")


shared_atlas("spine_chapter2_p8", carriages, pacing)


@sound("fx_chapter2_p8_subecarruaje", volume=0.4)
def climbing_aboard():
    return synth.mix(0.5 * synth.steps(6, 0.52, 150), (3.3, 0.7 * synth.creak(0.9, 30, 70, 40)),
                     (4.4, synth.knock(110, 0.3)))


def tap_area(element, name, box):
    element.node(name, at=box[:2], size=box[2:])


def panes():
    """Around the middle of the sill."""
    return arch(-200, 0, 400, 400) - [rect(x - 4, 0, 8, 400) for x in (-100, 100)] - rect(-200, 330, 400, 7)


def upstairs_window():
    shutter = rect(222, -6, 84, 330)
    slats = [rect(234, y, 60, 7) for y in range(14, 310, 22)]
    flowers = [circle(x, -20 + 9 * (x // 29 % 2), 10) for x in range(-174, 180, 29)]
    return group(paper(arch(-218, -10, 436, 428), DAY.near, lift=6),
                 flat(panes(), vertical(0, 400, DAY.light.lighter(0.5), DAY.wall)),
                 paper(shutter.mirrored(), DAY.accent, lift=6),
                 flat([slat.mirrored() for slat in slats], DAY.accent.darker(0.35)),
                 paper(flowers, DAY.mid, lift=2),
                 paper(rect(-236, -56, 472, 34, 5), DAY.near, lift=7))


def house_front():
    plaster = vertical(500, 1750, DAY.horizon, DAY.wall)
    quoins = [rect(x - 44 * side * (row % 2), 500 + 78 * row, 60 + 44 * (row % 2), 66)
              for row in range(16) for x, side in ((130, 0), (1030, 1))]
    roof = blob("90,1740! 230,1990! 990,1990! 1130,1740!") + rect(820, 1980, 90, 150) + rect(808, 2110, 114, 22)
    door = arch(210, 500, 210, 420)
    return group(paper(rect(130, 480, 960, 1280), plaster, lift=14), flat(quoins, DAY.far.alpha(0.55)),
                 paper(roof, DAY.mid, lift=14), paper(circle(610, 1860, 58), DAY.near, lift=4),
                 flat(circle(610, 1860, 44) - stroke("0,-50 0,50", 6).around(4).at(610, 1860), DAY.light),
                 paper(rect(118, 962, 984, 18), DAY.far, lift=6), paper(arch(192, 500, 246, 438), DAY.far, lift=4),
                 flat(door, DAY.mid), flat(circle(392, 690, 9), BRASS),
                 [group(paper(arch(x - 14, 640, 168, 278), DAY.far, lift=4),
                        flat(arch(x, 654, 140, 250) - rect(x + 67, 650, 6, 260) - rect(x, 800, 140, 6), DAY.light))
                  for x in (560, 810)], upstairs_window().at(*WINDOW))


def street():
    return group(sky(DAY, 700, 2300), glow(1400, 1000, 700, DAY.light), cloud(DAY.light, 420, 2).at(1330, 1800),
                 skyline(DAY, 0, 860, 1.2, seed=8), tree(DAY.mid, 1000, DAY.mid.mix(DAY.far, 0.5), 3).at(1370, 490),
                 railing(DAY.mid, 1700, 150).at(-80, 490), house_front(),
                 cobbles(DAY, 470, 0.7), paper(rect(-100, 466, 1800, 34), DAY.far, lift=5))


@page("chapter2", 8)
def calling_carriages(p):
    near, far = p.pick((1.75, 0.7), (0.98, 0.4))  # the code's two scales of the background
    size = p.pick(1 / far, 1.2)  # background points to a stage point
    left = p.pick(0, 768 - p.width / far / size / 2)  # the stage x at the screen's edge, when drawn back
    pivot = p.pick(PIVOT, (WINDOW[0] - 132, PIVOT[1]))
    on_screen = (pivot[0] - left) * size * far, pivot[1] * size * far

    def point(x, y):
        return (x - pivot[0]) * size, (y - pivot[1]) * size

    background = p.node("background", at=on_screen, scale=near, still={"scale": far})
    corner = point(left, 0)
    background.picture("street", street().at(*point(0, 0), size),
                       box=(corner[0] - 2, corner[1] - 2, p.width / far + 4, p.pick(p.height, 1440) / far + 4))

    # The mask moves into the element, and keeps its position there.
    background.element("View_chapter2_P8_renholt", "renholt", at=point(*WINDOW), scale=size)
    background.sprite("mask", flat(panes(), WHITE).at(scale=2.5), scale=1 / 2.5, still={"visible": False})

    rest = p.pick(0.9, 2.2) * p.width / 2
    carriage = background.element("View_chapter2_P8_carruajes", "carruajes", at=point(768 - rest, ROAD), scale=size,
                                  shows=carriages.posed("carreta1reposo", skin="caballo1").at(rest))
    tap_area(carriage, "carruajesTap", FLANKS)
    tap_area(carriage, "caballoRelinche", HEAD)

    text = background.node("textPH", at=[-side / near for side in on_screen], scale=1 / near)
    p.text("Renholt paces at his window, late again.\n*Turn the page to see who waits below.*",
           "Renholt va y viene: otra vez llega tarde.\n*Pasa la página y verás quién espera.*", holder=text)

    def holder(number, x, y):
        return background.node(f"dialog{number}PH", at=point(x, y), scale=1 / far, opacity=0)

    above = p.pick(1700, 1800)
    p.dialog(1, holder(1, 768, above), "His horse has waited an hour.\n*Pat it, then turn again.*",
             "Su caballo lleva una hora esperando.\n*Acarícialo y sigue adelante.*")
    p.dialog(2, holder(2, 860, 1110), "A carriage for Maelis!", "¡Un coche para Maelis!", tail=(-170, -190))
    p.dialog(3, holder(3, 768, above), "Maelis is only choosing a hat.\n*Turn once more.*",
             "Maelis solo está eligiendo sombrero.\n*Sigue adelante.*")
    p.dialog(4, holder(4, 768, above), "More hooves, and in a hurry.\n*Tap the street.*",
             "Más cascos, y con mucha prisa.\n*Toca la calle.*")
