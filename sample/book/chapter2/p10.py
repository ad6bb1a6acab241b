"""An empty chapel, and the sun through its rose window."""

from sample.kit import (DAY, DUST, blob, circle, flat, glow, group, page, paper, poly, pose, rect, skeleton, still,
                        vertical)
from sample.props.cast import MAELIS
from sample.props.chapel import archway, lancet, rose_window, stonework

WINDOW = (768, 1330)
BEAMS = (-17, -6, 5, 16)


@skeleton("spine_chapter2_p10_rayos", detail=0.3)
def rays(rig):
    shaft = poly("-30,0 30,0 85,-1150 -85,-1150")
    beam = flat(shaft, vertical(0, -1150, *(DAY.light.alpha(level) for level in (0.1, 0.5, 0.3, 0)))).blurred(9)
    rig.part("halo", glow(0, 0, 380, DAY.light, 0.5))
    rig.bone("fan")
    rig.animation("inicio", 7).scale("halo", 0.85, 1.15, 0.85)
    rig.animation("reposo", 13).turn("fan", -2.5, 2.5, -2.5)
    for index, turn in enumerate(BEAMS):
        name, levels = f"beam {index}", (1, 0.7, 0.3, 0.6)
        rig.part(name, beam, at=(7 * turn, 0), parent="fan", turn=turn)
        rig.animation("nacimiento", 9).fade(name, *(levels[(key + 3 * index) % 4] for key in range(5)))


def pews():
    end = blob("0,0! 0,250 25,290 60,250 70,150 70,0!") + circle(27, 305, 17) - circle(33, 205, 14)
    pew = end + rect(30, 170, 900, 70) + rect(30, 60, 900, 90)
    return group(paper(pew.at(aisle, y, size).mirrored().at(768, 0), DAY.plane(depth))
                 for aisle, y, size, depth in ((190, 330, 0.7, 1.9), (250, 180, 0.95, 2.4), (320, -30, 1.25, 2.9)))


@page("chapter2", 10)
def chapel(p):
    niches = [lancet(170, 440).at(x, 560) for x in (500, 768, 1036)]
    background = p.backdrop(stonework(WINDOW, 460, glare=0.05), flat(niches, DAY.near.alpha(0.3)),
                            rose_window(270).at(*WINDOW), glow(768, 480, 420, DAY.light, 0.6),
                            archway(1080, 2080, DAY.plane(2.6)), still(MAELIS, pose.LOOK_UP).at(760, 250, 0.62), pews())
    background.element("View_chapter2_P10_rayos", "rayos", on=WINDOW, shows=rays.posed())
    background.particles("polvo", DUST.but(rate=8, positionVariance=(300, 420)), on=(768, 850))
    p.text("In the chapel nothing moves but the sunlight and the dust.",
           "En la capilla solo se mueven el sol y el polvo.")
