"""The maker's likeness, lying on the black sheet that it was cut from."""

from sample.kit import (BRASS, SKETCH, Person, blob, circle, ellipse, flat, group, join, page, paper, polar, poly,
                        radial, rect, ring, spiral, star, still, stroke, wash)

MIDDLE = (768, 920)
MAKER = Person(hair="quiff", beard="goatee", nose=1.4, spectacles=True, accent=SKETCH.accent, ink=SKETCH.ink,
               cloth=SKETCH.ink)
OVAL = ellipse(0, 0, 270, 350)


def bust():
    return still(MAKER, lift=0).at(-10, -1920, 2.12).clipped(OVAL)


def likeness():
    scallops = join(circle(x * 285, y * 365, 20) for x, y in (polar(1, degrees) for degrees in range(0, 360, 6)))
    return group(paper(rect(-350, -440, 700, 880, 18), SKETCH.light, lift=12), flat(scallops, SKETCH.accent),
                 paper(ellipse(0, 0, 286, 366), BRASS, lift=3),
                 flat(OVAL, radial(40, 80, 420, SKETCH.light, SKETCH.far)), bust())


def offcut():
    """The likeness as a hole."""
    return paper(rect(-300, -385, 600, 770), SKETCH.ink, lift=4) + bust().tinted(SKETCH.sky)


def scissors():
    blade = blob("-14,-20! -16,120 0,330! 22,110 14,-20!") + stroke("0,0 -6,-70 -26,-120", 24, 16)
    halves = (paper((blade + ring(-40, -172, 60, 16)).at(turn=-13, flip=flip), color, lift=9)
              for flip, color in ((False, SKETCH.near), (True, SKETCH.ink)))
    return group(halves, flat(circle(0, 0, 9), BRASS))


def snippets():
    crescent = circle(0, 0, 60) - circle(26, 12, 52)
    return group(paper([crescent.at(300, 1470), poly("0,0 130,26 36,70").at(1130, 290), spiral(560, 290, 52, 13),
                        star(1290, 1180, 30), poly("0,0 60,90 -14,60").at(250, 880)], SKETCH.ink, lift=5),
                 paper([star(1230, 1470, 52), star(820, 260, 34), poly("0,0 90,-20 50,40").at(270, 1190)],
                       SKETCH.accent, lift=5))


@page("biografia", 2, data="physics")
def workbench(p):
    rules = [rect(at, 0, 2, 2048) for at in range(0, 1536, 128)] + [rect(0, at, 1536, 2) for at in range(0, 2048, 128)]
    background = p.backdrop(
        wash(radial(*MIDDLE, 1400, SKETCH.sky, SKETCH.far, SKETCH.mid)), flat(rules, SKETCH.near.alpha(0.14)),
        offcut().at(*MIDDLE), snippets(), scissors().at(290, 440, turn=8), vignette=0.25)
    p.text("The maker of this theatre, done with scissors like everyone else.\n*Move the likeness aside.*",
           "Quien hizo este teatro, a tijera como todos los demás.\n*Aparta el retrato.*",
           holder=background.node("textPH"))
    background.sprite("image", likeness(), box=(-380, -470, 760, 940), on=MIDDLE, rotation=3, grain=True)
