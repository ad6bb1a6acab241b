"""Six medallions that lead to the makers."""

from sample.kit import BRASS, COVER, PAPER, circle, ellipse, flat, group, page, paper, poly, rect, ring, stroke
from sample.props.indoors import proscenium
from sample.props.outdoors import sky, skyline, stars

EMBLEMS = {
    "subscribe": rect(-80, -55, 160, 110, 8) - (stroke("-80,55 0,-10", 8) + stroke("80,55 0,-10", 8)),
    "web": (ring(0, 0, 82, 9) + (ellipse(0, 0, 42, 80) - ellipse(0, 0, 33, 72)) + rect(-78, -4, 156, 8)),
    "tw": ellipse(0, 12, 84, 58) + poly("-50,-20 -62,-78 0,-35") - [circle(x, 12, 10) for x in (-36, 0, 36)],
    "fb": (circle(42, 34, 28) + rect(6, -62, 72, 62, 24)).mirrored(),
    "pi": rect(-80, -64, 160, 128, 6) - rect(-69, -53, 138, 106) + poly("-70,-54 -25,15 5,-25 30,0 70,-54")
          + circle(36, 28, 13),
    "tb": rect(-62, -80, 124, 160, 8) - [rect(-40, y, 80, 9) for y in (-48, -18, 12, 42)],
}


@page("credits", 2)
def links(p):
    background = p.backdrop(sky(COVER, 300), stars(), skyline(COVER, 0.5, 400, 0.6, seed=52),
                            skyline(COVER, 2, 200, 0.8, seed=53), proscenium(COVER.accent, 240))
    for index, (name, emblem) in enumerate(EMBLEMS.items()):
        medallion = group(paper(circle(0, 0, 140), COVER.near), flat(ring(0, 0, 128, 6), BRASS), flat(emblem, PAPER))
        background.button(name, medallion, on=(580 + 376 * (index % 2), 1380 - 340 * (index // 2)))
    p.text("The stage door is always open.\n*Tap a medallion to visit the makers.*",
           "La puerta de artistas nunca se cierra.\n*Toca un medallón para visitar a los autores.*")
