"""The vestry, where the priest is asked one question too many."""

from sample.kit import DAY, DUST, WINE, Figure, flat, glow, group, page, paper, pose, rect, skeleton, stroke, vertical
from sample.props.cast import CURA, MAELIS, RENHOLT
from sample.props.chapel import archway, lancet, rose_window, stonework

FLOOR = 190
FOLDED = pose.STAND.but(near_arm=(10, 80, 10), far_arm=(14, 78, 10))


@skeleton("spine_chapter2_p11_cura")
def priest(rig):
    figure = Figure(rig, CURA, FOLDED, flip=True)
    wagging = [FOLDED.but(lean=7, far_arm=(50, elbow, 0)) for elbow in (105, 70)]
    figure.idle("reposo")
    figure.gesture("tap", 1.6, FOLDED.but(lean=10, nod=22))
    figure.gesture("tap2", 2.2, *wagging, *wagging)
    figure.gesture("tap3", 2.2, pose.STARTLE.but(nod=-24, near_arm=(120, 40, 10), far_arm=(140, 25, 10)))


@skeleton("spine_chapter2_p11_renholt")
def renholt(rig):
    figure = Figure(rig, RENHOLT)
    figure.idle("reposo", 3.1)
    figure.gesture("tap", 2, pose.THINK)


@skeleton("spine_chapter2_p11_maelis")
def maelis(rig):
    figure = Figure(rig, MAELIS)
    figure.idle("reposo", 4)
    figure.gesture("tap", 2, pose.OFFER.but(lean=6, nod=-6, far_arm=(48, 50, 12)))


def tall_window():
    opening = lancet(620, 1050)
    bars = [rect(x - 6, 0, 12, 640) for x in (-104, 104)] + [stroke([(-310, y), (310, y)], 6) for y in (200, 640)]
    return group(paper(lancet(690, 1120).at(0, -25) + rect(-380, -50, 760, 34), DAY.plane(1.6)),
                 flat(opening, vertical(0, 1000, DAY.light.lighter(0.5), DAY.horizon, DAY.sky)),
                 flat(bars, DAY.far), rose_window(150).at(0, 800))


@page("chapter2", 11)
def vestry(p):
    background = p.backdrop(stonework((768, 1000), 380, glare=0.7), glow(768, 1000, 800, DAY.light, 0.5),
                            tall_window().at(768, 560), paper(rect(230, FLOOR - 70, 1080, 130, 20), WINE, lift=4),
                            archway(1380, 2350, DAY.plane(2.6)))
    for name, figure, x in (("renholt", renholt, 350), ("maelis", maelis, 690), ("cura", priest, 1120)):
        person = background.element(f"View_chapter2_P11_{name}", name, on=(x, FLOOR), shows=figure.posed())
        person.node("area", at=(-150, 0), size=(300, 1020))
    background.particles("polvo", DUST, on=(768, 1000))
    p.text("Two visitors, and a priest of almost endless patience.\n*Tap each of them. With him, insist.*",
           "Dos visitas y un cura de paciencia casi infinita.\n*Toca a cada uno. Con él, insiste.*")
