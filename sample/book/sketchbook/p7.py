"""How Colbry and his armchair are made: pencil, cut paper, colour."""

from sample.book.chapter1.p8 import colbry
from sample.kit import (NIGHT, SKETCH, WHITE, circle, ellipse, flat, group, join, page, paper, poly, radial, rect, ring,
                        still, stroke, wash)
from sample.props.cast import COLBRY
from sample.props.hearth import armchair, armchair_shapes, firelight
from sample.props.indoors import room
from sample.props.sketches import Pencilled

SHEET = (270, 740, 996, 1180)
SEAT, SIZE = (900, 820), 1.12
PENCIL = SKETCH.near
CARD = (400, 400)


def outline(shape, width=3):
    """A pencil line round a shape."""
    shifts = ((width, 0), (-width, 0), (0, width), (0, -width))
    return join(shape.at(*shift) for shift in shifts) - shape


def pencilled():
    frame, back, trimming = armchair_shapes()
    guides = join(stroke([(-260, y), (420, y + 6)], 1, 2, 1) for y in (0, 235, 780))
    guides += stroke("-20,-40 -80,880", 1, 2, 1)
    hatching = join(stroke([(x, 140), (x + 120, 330)], 1, 3, 1) for x in range(-260, 200, 22)) & back
    return (flat(guides + hatching + ring(-60, 640, 120, 2), PENCIL.alpha(0.45))
            + flat(outline(back) + (outline(frame) - back) + (trimming & back), PENCIL))


def tap_here(x, y):
    """The page shows no words."""
    hand = (stroke("0,0 0,-90", 26) + stroke("30,-56 30,-90", 26) + stroke("58,-64 58,-96", 24)
            + stroke("-42,-84 -6,-136", 24, 34) + rect(-13, -160, 84, 84, 24))
    return flat(outline(hand) + (ring(0, 0, 36, 3) + ring(0, 0, 56, 2) - hand), SKETCH.accent).at(x, y, 0.8, 20)


def desk(drawing):
    tapes = [paper(rect(-70, -22, 140, 44), SKETCH.far.alpha(0.8), lift=2).at(x, 1910, turn=turn)
             for x, turn in ((285, 40), (1250, -40))]
    pencil = group(paper(poly("0,0 60,13 60,-13"), SKETCH.horizon), flat(poly("0,0 20,5 20,-5"), SKETCH.ink),
                   paper(rect(60, -13, 380, 26), SKETCH.accent))
    return group(wash(radial(768, 1200, 1500, SKETCH.sky, SKETCH.zenith, SKETCH.mid)),
                 paper(rect(*SHEET), SKETCH.light, lift=12), drawing, tapes, tap_here(390, 1790),
                 pencil.at(900, 300, turn=38))


def scratch_card(p, background):
    """His head in pencil grey, with the finished one under it."""
    def portrait(ground, head):
        return group(wash(ground), head.at(180, -1130, 1.55)).at(scale=p.unit)

    box, head = (0, 0, *(side * p.unit for side in CARD)), still(COLBRY)
    scratch = background.element("PLXScratch", "scratch", at=p.point(330, 230), data=0.6 * p.unit)
    scratch.picture("finished", portrait(radial(200, 220, 300, NIGHT.light, NIGHT.wall), head), box=box)
    rubbing = flat(stroke("300,50 350,110! 320,40! 376,96! 350,36", 3) + circle(300, 50, 6), SKETCH.accent)
    scratch.picture("study", portrait(SKETCH.light, head.tinted(SKETCH.mid)), rubbing.at(scale=p.unit), box=box)


@page("sketchbook", 7)
def making_of_colbry(p):
    def step(name, *art, **keywords):
        background.sprite(name, p.staged(art), opacity=0, still={"opacity": 1}, **keywords)

    def placed(art):
        return art.at(*SEAT, SIZE, flip=True)

    frame, back, _ = armchair_shapes()
    parlour = room(NIGHT, 960, lamp=(640, 1300)) + firelight(300, 900) + flat(ellipse(790, 830, 420, 50), NIGHT.accent)
    first_idea = Pencilled(group(wash(WHITE), parlour.faded(0.4), placed(armchair()).faded(0.75),
                                 colbry.posed().at(*SEAT, SIZE).faded(0.75)))
    background = p.backdrop(desk(first_idea.clipped(rect(300, 770, 936, 1120, 20)).faded(0.55)),
                            paper(rect(310, 210, 440, 440), SKETCH.horizon), vignette=0.25)
    step("silla_pincel", placed(pencilled()))
    # Its box takes the taps, so it is the whole sheet.
    step("silla_png", placed(paper(frame, SKETCH.near) + paper(back, SKETCH.far)),
         box=(*p.point(*SHEET[:2]), SHEET[2] * p.unit, SHEET[3] * p.unit))
    step("silla_color", parlour.clipped(rect(300, 770, 936, 1120, 20)), placed(armchair()))
    background.element("View_chapter1_P8_colbry", "colbry", on=SEAT, scale=SIZE, opacity=0, still={"opacity": 1},
                       shows=colbry.posed())
    scratch_card(p, background)
    p.text("Pencil, paper, colour.", "Lápiz, papel, color.")
