"""The chapters' title pages: a medallion that spins on its thread from the numeral to a picture."""

from sample.kit import (BRASS, DAY, DUSK, NIGHT, PAPER, circle, flat, glow, group, lettering, page, paper, pose, radial,
                        ring, skeleton, star, still, stroke)
from sample.props.cast import LANTERN, MAELIS, REY, VANDREL
from sample.props.indoors import proscenium
from sample.props.outdoors import cloud, hills, sky, skyline, stars

RADIUS = 330
EDGE_ON = (0.02, 1)
CHAPTERS = {
    1: (NIGHT, "I", VANDREL.but(far_hand=LANTERN), pose.OFFER, "The Lamplit Town", "La ciudad de los faroles"),
    2: (DAY, "II", MAELIS, pose.WAVE, "Market Day", "Día de mercado"),
    3: (DUSK, "III", REY, pose.LOOK_UP, "The Last Light", "La última luz"),
}
HANGING_STARS = ((-440, 520, 34), (-350, 330, 24), (365, 380, 28), (445, 600, 38))  # x, length of thread, size


def medallion(palette, *face):
    beads = circle(RADIUS - 17, 0, 5).around(48)
    scallops = circle(RADIUS, 0, 23).around(48)
    return group(paper(scallops + circle(0, 0, RADIUS), BRASS, lift=14), group(face).clipped(circle(0, 0, RADIUS - 30)),
                 paper(ring(0, 0, RADIUS, 34), palette.ink, lift=5), flat(beads, palette.light))


def numeral_side(palette, numeral):
    rays = stroke("0,215 0,270", 2, 7).around(36) + star(0, 242, 9, 4).at(turn=5).around(36)
    return medallion(palette, flat(circle(0, 0, RADIUS), radial(0, 0, RADIUS, PAPER.lighter(0.6), PAPER, palette.wall)),
                     flat(rays + ring(0, 0, 198, 3), BRASS),
                     paper(lettering(numeral, 270).at(0, -12), palette.ink, lift=3))


def picture_side(palette, person, attitude):
    light = radial(0, 0, RADIUS, palette.light.lighter(0.7), palette.light, palette.wall)
    return medallion(palette, flat(circle(0, 0, RADIUS), light),
                     skyline(palette, 0, 330, 0.45, -340, 340, seed=3).at(0, -450),
                     hills(palette.ink, -232, 16, -340, 340),
                     still(person.but(height=400), attitude, lift=4).at(-10, -222))


@skeleton("Common/spine_chapter1_p1_portadilla")
def emblem(rig):
    """Hangs from above the screen. A phone shows it from y = 290 up."""
    rig.part("halo", glow(0, 0, 560, PAPER, 0.6), at=(0, 1230))
    for index, (x, length, size) in enumerate(HANGING_STARS):
        thread = flat(stroke([(0, 600), (0, -length)], 2), BRASS)
        rig.part(f"star{index}", thread + paper(star(0, -length, size), PAPER, lift=4), at=(x, 2048))
    rig.part("thread", flat(stroke("0,300 0,-720", 4) + ring(0, -708, 20, 6), BRASS), at=(0, 2300))
    sides = {}
    for number, (palette, numeral, person, attitude, *_) in CHAPTERS.items():
        sides[f"numeral{number}"] = numeral_side(palette, numeral)
        sides[f"picture{number}"] = picture_side(palette, person, attitude)
    rig.part("medallion", sides, at=(0, -1070), parent="thread")

    for number in CHAPTERS:
        spin = rig.animation(f"portadilla{number}", 3.2)
        numeral, picture = f"numeral{number}", f"picture{number}"
        spin.show("medallion", {0: numeral, 0.35: picture, 0.85: numeral, 1.5: picture})
        spin.scale("medallion", {0: 1, 0.35: EDGE_ON, 0.6: 1, 0.85: EDGE_ON, 1.15: 1, 1.5: EDGE_ON,
                                 1.8: (0.8, 1), 2.2: 1}, ease="linear")
        spin.turn("thread", 0, 1.6, -1.2, 0.6, 0).scale("halo", 1, 1, 1.35, 1.25)
        for index in range(len(HANGING_STARS)):
            spin.move(f"star{index}", {0.2 * index: (0, 0), 1.6 + 0.2 * index: (0, -190), 3.2: (0, -160)})


def title_page(number, palette, english, spanish):
    @page(f"chapter{number}", 1, "portadilla", data=number)
    def describe(p):
        p.backdrop(sky(palette, 500), palette is not DAY and stars(seed=number),
                   cloud(palette.far, 520, 1).at(380, 930), cloud(palette.far, 440, 2).at(1180, 1120),
                   skyline(palette, 0, 600, 0.8, seed=number), skyline(palette, 1.1, 430, 1.1, seed=number + 3),
                   skyline(palette, 2.4, 200, 1.5, seed=number + 6), proscenium(palette.accent.darker(0.2)))
        p.sketch(emblem.posed(f"portadilla{number}").at(p.width / 2, p.pick(0, -190), p.pick(1, 0.65)))
        p.text(f"# {english}\n*Touch the medallion.*", f"# {spanish}\n*Toca el medallón.*", y=450)


for number, (palette, *_, english, spanish) in CHAPTERS.items():
    title_page(number, palette, english, spanish)
