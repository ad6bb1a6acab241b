"""The town in three planes, from its clock tower down to a street."""

from sample.kit import (NIGHT, PAPER, SMOKE, arch, flat, glow, group, page, paper, poly, pose, rect, skeleton, sound,
                        spiral, still, stroke, synth)
from sample.kit.scene import TALLEST_PHONE
from sample.props.cast import LANTERN, VANDREL
from sample.props.landmarks import cat, clock_tower
from sample.props.outdoors import cloud, cobbles, house, moon, railing, sky, skyline, stars, street, street_lamp, tree

WIDTH = 4100  # enough for the plane that moves furthest
DIAL = (732, 1275)
FAR_CHIMNEYS = {"humo": (1130, 1010), "humo4": (1900, 1030), "humo5": (330, 990)}
MIDDLE_CHIMNEYS = {"humo2": (1420, 900), "humo3": (2330, 920)}
NEAR_CHIMNEYS = ((300, 640), (1060, 520))


@skeleton("spine_chapter1_p4_humo")
def smoke(rig):
    curl = stroke("-30,-90 -26,-56 0,-40", 2, 11) + spiral(0, 0, 40, 11)
    rising = rig.animation("animation", 6)
    for index in range(3):
        name, ages = f"curl {index}", [(step / 60 + index / 3) % 1 for step in range(61)]
        rig.part(name, flat(curl, PAPER).at(flip=index == 1), opacity=0)
        rising.move(name, *((-70 * age * age, 40 + 330 * age) for age in ages), ease="linear")
        rising.scale(name, *(0.45 + age for age in ages), ease="linear")
        rising.fade(name, *(max(0, min(5 * age, 0.7 * (0.95 - age))) for age in ages), ease="linear")


@sound("fx_chapter1_p4_bigben")
def chimes():
    notes = ("A3", "D4", "F4", "D3")
    return synth.reverb(synth.mix(*((0.7 * beat, synth.bell(note, 2.6)) for beat, note in enumerate(notes))))


def chimneys(tops, color, scale):
    stack = rect(-34, -700, 68, 660) + rect(-44, -52, 88, 16) + poly("-16,-40 16,-40 12,0 -12,0")
    return paper([stack.at(*top, scale) for top in tops], color)


def far_plane(moon_x):
    return group(sky(NIGHT, 800, 2200), stars((0, 1300, WIDTH, 1300), 260, seed=4), moon(NIGHT, moon_x, 1400, 170),
                 [cloud(NIGHT.far, 520, x).at(x, y)
                  for x, y in ((260, 1480), (1330, 1270), (2150, 1480), (3050, 1380))],
                 skyline(NIGHT, 0, 900, 0.7, right=WIDTH, seed=4),
                 chimneys(FAR_CHIMNEYS.values(), NIGHT.plane(0.5), 0.45),
                 clock_tower(NIGHT, 1.9).at(*DIAL, 0.95), skyline(NIGHT, 0.5, 760, 0.85, right=WIDTH, seed=9))


def middle_plane():
    return group(chimneys(MIDDLE_CHIMNEYS.values(), NIGHT.plane(1.2), 0.7),
                 street(NIGHT, 1.3, 230, 0.66, right=WIDTH, seed=3), cobbles(NIGHT, 230, 1.8, right=WIDTH))


def near_roofs():
    tiles = [arch(x + 22 * (row % 2), 0, 40, 26).at(0, 60 + 44 * row, (1, -1)) for row in range(7)
             for x in range(0, 1270, 44)]
    roof = poly("-60,-120 -60,430 620,430 700,330 1300,330 1520,-120")
    return group(chimneys(NEAR_CHIMNEYS, NIGHT.plane(2.6), 1.2), paper(roof, NIGHT.plane(2.7), lift=16),
                 flat(tiles, NIGHT.mid.alpha(0.16)), cat(NIGHT).at(520, 428))


def near_street():
    return group(house(NIGHT, 2.3, 440, 3, "mansard", lit=1).at(3080, 130, 1.25),
                 tree(NIGHT.ink, 1150, seed=2).at(2880, 120), glow(2300, 430, 460, NIGHT.light, 0.4),
                 railing(NIGHT.ink, 500, 170).at(3640, 130), street_lamp(NIGHT).at(1900, 125),
                 cobbles(NIGHT, 130, 2.8, left=1200, right=WIDTH),
                 still(VANDREL.but(far_hand=LANTERN), pose.OFFER.striding(0.25, swing=0.3)).at(2200, 125, 0.56))


@page("chapter1", 4, phone_class="chapter1_p4_iphone")
def rooftops(p):
    # The code takes taps for the clock at a fixed place in the container, so that is set off to bring it to the dial.
    p.frame(centre=610)
    offset, first_stop = p.pick((0, 350), (-170, 100)), p.pick((-11, -250), (0, -50))
    container = p.element("PLXParallax", "parallaxContainer", at=offset)

    def layer(name, ratio, at=(0, 0), **pictured):
        """A layer moves by its ratio of the container's offset too, which is taken off here."""
        shown = [start + share * stop - shift for start, share, stop, shift in zip(at, ratio, first_stop, offset)]
        return container.node(name, at=[start - share * shift for start, share, shift in zip(at, ratio, offset)],
                              still={"position": shown, **pictured})

    def reach(ratio, top, left=0):
        """All that a layer ever shows, below the stage's `top` and from `left` on."""
        below = ratio[1] * p.pick(450, 150) + 2
        return left, -below, p.width + ratio[0] * p.pick(800, 1280) + 2 - left, below + top * p.unit

    far, middle, near = p.pick(((1, 0.5), (1.5, 0.4), (2.1, 0.2)), ((1, 0), (1.1, 0.2), (1.2, 0.1)))
    layer("background1", far).picture("sky", p.staged(far_plane(p.pick(1230, 1760))),
                                      box=reach(far, p.pick(2176, TALLEST_PHONE / p.unit)))
    far_smoke = layer("background2", far)
    layer("midhouse1", middle).sprite("houses", p.staged(middle_plane()), box=reach(middle, 960), grain=True)
    middle_smoke = layer("midhouse2", middle)
    layer("fronthouse1", near).sprite("street", p.staged(near_street()), box=reach(near, 1350, 1200 * p.unit))
    roofs = layer("fronthouse2", near)
    roofs.sprite("roofs", p.staged(near_roofs()))

    for holder, tops, size in ((far_smoke, FAR_CHIMNEYS, 0.7), (middle_smoke, MIDDLE_CHIMNEYS, 1)):
        for name, top in tops.items():
            holder.particles(name, SMOKE, on=top, scale=size)
    for top in NEAR_CHIMNEYS:
        roofs.element("View_chapter1_P4_smoke", "smoke", on=top, shows=smoke.posed("animation", 1))

    words = (1, 0.1)
    p.text("The town is asleep, all but the clock.\n*Tap the tower. Swipe to go on.*",
           "La ciudad duerme, salvo el reloj.\n*Toca la torre. Desliza para seguir.*",
           holder=layer("textPH1", words, p.pick((70, 0), (0, 0))))
    p.dialog(1, layer("textPH2", words, p.pick((1520, 1820), (960, 990)), opacity=0),
             "Down in the street, the traveller counts the doors.",
             "Abajo, en la calle, el viajero va contando puertas.", width=p.pick(0.6, None))
    if not p.tablet:
        p.dialog(2, layer("textPH3", words, (1600, 990)),
                 "In one house nobody has gone to bed.", "En una de las casas nadie se ha acostado.")
