"""The palace on its crag, with one window alight."""

from sample.kit import NIGHT, arch, blob, circle, flat, glow, group, join, page, paper, poly, rect, stroke, vertical
from sample.props.landmarks import cat
from sample.props.outdoors import cloud, hills, sky, skyline, stars

ROAD = "800,1010 930,950 680,870 1040,760 620,640 900,520 760,400"


def tower(x, width, height):
    half, eaves = width / 2, height + 18
    roof = blob([(0, eaves, "!"), (half + 16, eaves, "!"), (0.4 * half, eaves + 0.7 * width),
                 (0, eaves + 1.6 * width, "!")])
    flag = stroke("0,-20 0,40", 3) + blob("0,40! 22,40 50,28! 22,24 0,20!")
    walls = rect(0, -80, half, height + 80) + rect(0, height - 14, half + 8, 34)
    return ((walls + roof).mirrored() + flag.at(0, eaves + 1.6 * width)).at(x, 0)


def palace():
    """Its gate stands on the origin."""
    behind = tower(-130, 60, 270) + tower(150, 66, 300) + poly("-200,0 -200,170 -160,230 180,230 220,170 220,0")
    battlements = rect(-260, -80, 520, 190) + join(rect(x, 108, 18, 18) for x in range(-250, 250, 32))
    front = battlements + tower(-260, 76, 170) + tower(260, 76, 150) + tower(0, 104, 370)
    dark = [arch(x - 8, 46, 16, 38) for x in (-260, -180, -110, 110, 180, 260)] + [arch(-9, 170, 18, 44)]
    return group(paper(behind, NIGHT.plane(1.5)), paper(front, NIGHT.plane(2.2)), flat(dark, NIGHT.mid),
                 flat(arch(-30, 0, 60, 92), NIGHT.ink), glow(0, 305, 190, NIGHT.light, 0.8),
                 flat(arch(-20, 268, 40, 76) - rect(-1.5, 260, 3, 90), NIGHT.light.lighter(0.4)))


def fir(x, y, height):
    return join(poly([(-30 + 7 * tier, 22 * tier), (0, 50 + 22 * tier), (30 - 7 * tier, 22 * tier)])
                for tier in range(3)).at(x, y, height / 94)


def crag():
    rock = blob("60,300! 250,600 400,720! 440,880! 490,920! 500,1010! 1100,1010! 1116,900! 1170,850! 1210,700! "
                "1380,570 1560,300!")
    lamps = ((905, 975), (700, 895), (880, 835), (1025, 790), (830, 720), (640, 672))
    firs = ((290, 620, 130), (350, 670, 150), (465, 890, 90), (1250, 650, 160), (1320, 590, 130), (1145, 860, 90),
            (540, 730, 110), (1130, 640, 120), (1060, 600, 140))
    return group(paper(rock, vertical(1000, 420, NIGHT.plane(2.1), NIGHT.plane(0.5)), lift=14),
                 flat(stroke(ROAD, 9, 34), NIGHT.horizon.alpha(0.45)),
                 paper([fir(*place) for place in firs], NIGHT.plane(2), lift=4),
                 (glow(*lamp, 55, NIGHT.light, 0.7) + flat(circle(*lamp, 5), NIGHT.light) for lamp in lamps))


@page("chapter1", 13)
def summons(p):
    roof = poly("-20,-20 -20,210 900,210 1100,-20") + rect(330, 200, 130, 130) + rect(316, 318, 158, 22)
    slates = join(rect(x + 30 * (row % 2), 36 * row, 52, 7, 3) for row in range(6) for x in range(-30, 1100, 60))
    p.backdrop(
        sky(NIGHT, 900, 2200), stars(count=130, seed=13), glow(800, 1200, 760, NIGHT.horizon.lighter(0.6), 0.7),
        cloud(NIGHT.far, 560, 5).at(300, 1330), cloud(NIGHT.far, 500, 2).at(1300, 1230), hills(NIGHT.far, 720, 170),
        palace().at(800, 1010), crag(), skyline(NIGHT, 1.3, 420, 0.7, seed=12), skyline(NIGHT, 2, 230, 1, seed=3),
        paper(roof, NIGHT.ink), flat(slates & roof, NIGHT.near.alpha(0.6)), cat(NIGHT).at(400, 338, 1.25))
    p.text("“Come at midnight,” says the ink. Up at the palace, one window is waiting.",
           "«Venid a medianoche», dice la tinta. Arriba, en palacio, una ventana espera.")
