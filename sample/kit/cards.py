"""The paper cards that words are printed on. Each is drawn around the origin."""

from sample.kit.art import flat, paper
from sample.kit.color import vertical
from sample.kit.lettering import lettering
from sample.kit.palette import BRASS, INK, PAPER, WINE
from sample.kit.shape import circle, join, poly, rect, star


def _ticket(box, notch):
    return rect(*box) - join(circle(x, y, notch) for x, y in box.corners)


def _sheet(box):
    return vertical(box.top, box.y, PAPER.lighter(0.4), PAPER.mix(BRASS, 0.16))


def caption(text, size, width):
    """A page's text, on a ticket with a ruled border, no wider than `width`."""
    words = lettering(text, size, width - 2.6 * size)
    box = words.bounds.grown(0.62 * size)
    box = box._replace(x=box.x - 0.45 * size, width=box.width + 0.9 * size)
    inner, line = box.grown(-0.2 * size), max(1, size / 36)
    rule = rect(*inner, radius=line) - rect(*inner.grown(-line), radius=line)
    corners = join(circle(x, y, 0.5 * size) for x, y in box.corners)
    arcs = join(circle(x, y, 0.5 * size + line) for x, y in box.corners) & rect(*inner)
    studs = star(inner.x + 0.38 * size, 0, 0.17 * size, points=4, waist=0.4).mirrored()
    return (paper(_ticket(box, 0.3 * size), _sheet(box), lift=size / 5)
            + flat(rule + arcs - corners + studs, WINE.mix(BRASS, 0.45)) + flat(words, INK))


def speech(text, size, width, tail=None):
    """Spoken words in a balloon, whose tail reaches (x, y) from its middle."""
    words = lettering(text, size, width - 1.2 * size)
    box = words.bounds.grown(0.5 * size)
    outline = rect(*box, radius=0.7 * size)
    if tail:
        root = max(box.x + size, min(tail[0] / 2, box.right - size))
        outline += poly([(root - 0.6 * size, 0), tail, (root + 0.6 * size, 0)])
    return paper(outline, _sheet(box), lift=size / 6) + flat(words, INK)


def bare(text, size, width, color):
    """Words straight on the picture, for a calm sky or a blank sheet."""
    return flat(lettering(text, size, width), color)
