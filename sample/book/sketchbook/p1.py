"""The sketchbook lies shut on the workbench, among pencils and cuttings."""

from sample.kit import (BRASS, NIGHT, PAPER, SKETCH, WINE, blob, circle, ellipse, flat, group, join, linear, page,
                        paper, poly, radial, rect, ring, spiral, star, stroke)
from sample.props.cast import VANDREL
from sample.props.tabletop import planks

BOARD = rect(290, 480, 956, 1300, 22)


def leaves():
    """Loose sheets that stick out."""
    sheet = rect(-440, -620, 880, 1240)
    return group(paper(sheet.at(830, 1120, turn=-4), SKETCH.zenith), paper(sheet.at(770, 1070, turn=3), SKETCH.sky),
                 paper(rect(300, 464, 960, 1300, 14), PAPER, lift=14),
                 paper(poly("1000,480 1056,480 1070,330 1040,358 1012,326"), WINE, lift=5))


def binding():
    cloth = radial(700, 1350, 1000, SKETCH.accent.lighter(0.08), SKETCH.accent.darker(0.35))
    tooling = rect(340, 530, 856, 1160, 12) - rect(344, 534, 848, 1152, 10)
    curls = (spiral(372, 524, 30, 5) + star(310, 540, 14, 4, 0.3)).mirrored()
    wires = range(350, 1200, 76)
    return group(paper(BOARD, cloth, lift=8),
                 flat(tooling + curls.at(768, 1110) + curls.at(768, 1110, (1, -1)), BRASS),
                 flat([circle(x, 1738, 13) for x in wires], SKETCH.ink),
                 paper([stroke([(x, 1738), (x + 8, 1780), (x + 3, 1816)], 10) for x in wires], SKETCH.far, lift=5))


def cameo():
    oval = ellipse(0, 0, 190, 240)
    bust = group(VANDREL.torso().at(0, -298), VANDREL.head(), VANDREL.eyes()["open"]).at(-4, -100, 1.05)
    beads = join(circle(0, 215, 5).around(44)).at(scale=(0.97, 1.2))
    return group(paper(ellipse(0, 0, 226, 276), SKETCH.near, lift=6), flat(beads, BRASS),
                 flat(oval, radial(0, 30, 280, SKETCH.light, SKETCH.zenith)), bust.clipped(oval))


def label():
    return (paper(rect(-370, -165, 740, 330, 26), PAPER.lighter(0.4), lift=4)
            + flat(rect(-354, -149, 708, 298, 16) - rect(-351, -146, 702, 292, 14), SKETCH.mid))


def pencil(color):
    return group(paper(poly("0,0 76,-18 76,18"), SKETCH.sky, lift=6), flat(poly("0,0 26,-6 26,6"), color.darker()),
                 paper(rect(76, -18, 440, 36), linear((0, 18), (0, -18), color.lighter(0.3), color.darker()), lift=7))


def scissors():
    half = (paper(blob("-60,-10! 0,-22 290,-4! 0,18"), linear((0, 20), (0, -22), PAPER, SKETCH.mid), lift=6)
            + paper(ring(-170, -22, 52, 15) + stroke("-122,-14 -40,-2", 18), SKETCH.ink, lift=6))
    return group(half.at(turn=11), half.at(scale=(1, -1), turn=-11), flat(circle(0, 0, 9), BRASS))


@page("sketchbook", 1)
def workbench(p):
    cuttings = [star(250, 1900, 40), star(1130, 1930, 28), star(760, 190, 30), star(130, 900, 34),
                circle(1390, 1300, 70) - circle(1420, 1316, 60)]
    # The words lie on the label, and the picture keeps to them on a taller phone.
    p.backdrop(
        planks(NIGHT, (768, 1200), seed=3, reach=(-350, 2450)), paper(cuttings, SKETCH.light, lift=5), leaves(),
        binding(),
        cameo().at(768, 1320), label().at(768, 830), pencil(NIGHT.sky).at(720, 350, turn=184),
        pencil(BRASS).at(670, 280, turn=191), scissors().at(1120, 220, 0.9, 166), middle=True)
    p.text("# Sketchbook\nBefore the scissors, the pencil.\n*Turn the page and look inside.*",
           "# Bocetos\nAntes que la tijera, el lápiz.\n*Pasa la página y curiosea.*",
           y=830, ink=SKETCH.ink, size=0.95)
