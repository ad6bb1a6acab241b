"""How the beggars' corner is made: pencil, grey paper, bones, colour."""

from sample.book.chapter2 import crowd
from sample.kit import DAY, SKETCH, WHITE, arch, blob, flat, group, page, paper, rect, ring, stroke, vertical, wash
from sample.props.outdoors import cobbles, sky, street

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
    """What lies under the picture: a first idea of the two, and rings where a finger might land."""
    def sitter(x, flip):
        lines = [ring(40, 600, 62, 4), stroke("20,540 -10,400 0,270", 4), stroke("0,270 180,275", 4),
                 stroke("180,275 190,20", 4), stroke("190,20 270,4", 4),
                 stroke("10,480 110,370 240,380", 4), rect(-95, 0, 180, 205) - rect(-91, 4, 172, 197)]
        return flat(lines, SKETCH.near).at(x, GROUND - 90, flip=flip)

    guides = [stroke([(-520, y), (520, y + 8)], 2.5) for y in (GROUND - 90, GROUND, 330)]
    guides += [arch(x, 60, 110, 210) - arch(x + 3, 63, 104, 204) for x in (-470, 360)]
    edge = WINDOW.at(scale=1.012) - WINDOW.at(scale=1.004)
    target = [ring(0, 120, radius, width) for radius, width in ((18, 18), (50, 6), (82, 3))]
    return group(flat([edge, *guides], SKETCH.mid), sitter(SEATS[0], False), sitter(SEATS[1], True),
                 flat(target, SKETCH.accent))


def pencil():
    return group(paper(rect(0, -15, 560, 30), SKETCH.accent, lift=6),
                 paper(blob("0,15! -80,0! 0,-15!"), SKETCH.far, lift=3),
                 flat(blob("-52,5! -82,0! -52,-5!"), SKETCH.ink))


@page("sketchbook", 9)
def making_of_beggars(p):
    background = p.backdrop(wash(SKETCH.horizon), pencilled().at(*CENTRE), pencil().at(560, 250, turn=7), vignette=0.25)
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
