"""The gloved hand that shows the reader what to do."""

from sample.kit import BRASS, INK, PAPER, WINE, blob, circle, flat, group, paper, rect, stroke


def pointing_hand(color=PAPER):
    """Its fingertip is at the origin, and it points upwards."""
    glove = (stroke("0,-16 2,-130", 30, 38) + stroke("36,-96 38,-140", 34) + stroke("68,-106 68,-146", 32)
             + stroke("97,-120 95,-156", 29) + stroke("-52,-128 -30,-166 0,-204", 28, 44)
             + blob("-16,-120! 110,-140! 106,-196 86,-240! 6,-240! -14,-196"))
    creases = [stroke([(x, y), (x, y - 30)], 3, 1) for x, y in ((20, -100), (53, -106), (83, -120))]
    return group(paper(glove, color, lift=0), flat(creases, INK.alpha(0.35)),
                 paper(rect(-6, -274, 104, 40, 6), WINE, lift=0), flat(circle(78, -254, 7), BRASS)).lifted(8)
