"""Who played what, against the evening sky."""

from sample.kit import BLACK, COVER, PAPER, page, wash
from sample.props.indoors import proscenium
from sample.props.outdoors import sky, skyline, stars

ROLES = [
    (("The traveller", "Vandrel"), ("El viajero", "Vandrel")),
    (("His friend", "Colbry"), ("Su amigo", "Colbry")),
    (("The lady in green", "Maelis"), ("La dama de verde", "Maelis")),
    (("The coachman", "Renholt"), ("El cochero", "Renholt")),
    (("Scenery", "Paper and scissors"), ("Decorados", "Papel y tijeras")),
    (("Lighting", "One candle"), ("Iluminación", "Una vela")),
    (("Everything that moved", "You"), ("Todo lo que se movió", "Tú")),
]


@page("credits", 1)
def roll(p):
    p.backdrop(sky(COVER, 100, 1300), stars(), wash(BLACK.alpha(0.3)), skyline(COVER, 2, 170, 0.5, seed=51),
               proscenium(COVER.accent, 240) if p.tablet else [])
    english, spanish = ("\n \n".join(f"*{role}*\n{name}" for role, name in column) for column in zip(*ROLES))
    # Below the middle, the image gains the blank top that a phone starts out of sight.
    p.text(english, spanish, y=p.pick(1060, 900), ink=PAPER, size=p.pick(1, 1.25))
