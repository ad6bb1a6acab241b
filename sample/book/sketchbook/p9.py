"""How the beggars' corner is made: pencil, grey paper, bones, colour."""

from sample.book.chapter2 import crowd
from sample.kit import DAY, SKETCH, WHITE, blob, flat, group, page, paper, rect, ring, vertical, wash
from sample.props.outdoors import cobbles, sky, street
from sample.props.sketches import Pencilled

CENTRE = (768, 1120)
BOX = (-560, -700, 1120, 1400)
GROUND = -400
SEATS = (-340, 340)
WINDOW = blob("-540,-660! -100,-680 530,-650! 548,0 536,670! 60,684 -534,660! -550,40")


def corner(palette):
    haze = vertical(GROUND, 500, palette.horizon.alpha(0.6), palette.horizon.alpha(0))
    return group(sky(palette, 200, 900), street(palette, 0.8, GROUND, 1.15, -640, 600, lit=0.3, seed=6),
                 flat(rect(-600, GROUND, 1200, 900), haze), cobbles(palette, GROUND, 1.2, -600, 600))


def pencilled():
    """What lies under the picture: the whole corner in pencil, and rings where a finger might land."""
    sitters = [beggar.posed("reposo").at(x, GROUND - 90, 1.12, flip=x > 0)
               for beggar, x in zip((crowd.spitter, crowd.old_smoker), SEATS)]
    drawing = Pencilled(group(wash(WHITE), corner(SKETCH).faded(0.55), sitters).at(*CENTRE))
    edge = WINDOW.at(scale=1.012) - WINDOW.at(scale=1.004)
    target = [ring(0, 120, radius, width) for radius, width in ((18, 18), (50, 6), (82, 3))]
    return drawing.clipped(WINDOW.at(*CENTRE)) + (flat(edge, SKETCH.mid) + flat(target, SKETCH.accent)).at(*CENTRE)


def pencil():
    return group(paper(rect(0, -15, 560, 30), SKETCH.accent, lift=6),
                 paper(blob("0,15! -80,0! 0,-15!"), SKETCH.far, lift=3),
                 flat(blob("-52,5! -82,0! -52,-5!"), SKETCH.ink))


@page("sketchbook", 9)
def making_of_beggars(p):
    background = p.backdrop(wash(SKETCH.horizon), pencilled(), pencil().at(560, 250, turn=7), vignette=0.25)
    clipping = background.element("PLXMask", "clipping", on=CENTRE)
    clipping.sprite("mask", flat(WINDOW, WHITE), still={"visible": False})
    clipping.picture("fondo_png", corner(SKETCH), box=BOX, opacity=0)
    clipping.picture("fondo_color", corner(DAY), box=BOX, opacity=0)
    for name, x, emitter_name, emitter in (("pobre1", SEATS[0], "escupitajo", crowd.SPIT),
                                           ("pobre2", SEATS[1], "humo", crowd.PIPE_SMOKE)):
        beggar = clipping.element(f"View_chapter2_P17_{name}", name, at=(x, GROUND - 90), scale=1.12, flip=x > 0,
                                  opacity=0)
        beggar.particles(emitter_name, emitter, z=1)
    p.text("Tap the sketch.", "Toca el boceto.")
