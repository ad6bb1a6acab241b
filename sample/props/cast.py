"""The people of the story. Vary one with `but`: `VANDREL.but(height=700, hat=None)`."""

from sample.kit import BRASS, WINE, Person, circle, flat, glow, paper, poly, rect, rgb, ring, stroke

VANDREL = Person(height=1000, girth=0.92, coat="frock", hat="top", hair="queue", nose=1.3, accent=rgb("#c2483c"))
COLBRY = Person(height=880, girth=1.38, coat="tails", hat="bowler", beard="moustache", nose=0.9, spectacles=True,
                cloth=rgb("#2a1d1e"), accent=BRASS, hair_color=rgb("#43363a"))
MAELIS = Person(height=930, coat="gown", hat="feather", hair="bun", cloth=rgb("#11232e"), accent=rgb("#58b0a0"))
RENHOLT = Person(height=960, girth=0.95, coat="jacket", hat="cap", hair="curls", nose=0.8, cloth=rgb("#1b201c"),
                 accent=rgb("#d98a3a"))
REY = Person(height=1020, girth=1.25, coat="robe", hat="crown", hair="curls", beard="full", cape=True,
             cloth=rgb("#26111e"), accent=WINE, hair_color=rgb("#33202c"))
CURA = Person(height=940, girth=1.1, coat="robe", hat="wide", nose=1.5, cloth=rgb("#17131c"), accent=rgb("#8a7aa8"))
DONCELLA = Person(height=880, girth=0.95, coat="dress", hat="mobcap", hair="bun", apron=True, nose=0.8,
                  cloth=rgb("#1f1830"), accent=rgb("#c9849a"))

_IRON, _FLAME = VANDREL.ink, rgb("#ffd27f")

# Things to hold: `VANDREL.but(far_hand=LANTERN)`.
LANTERN = (glow(0, -95, 260, _FLAME, 0.7) + flat(poly("-30,-56 30,-56 24,-134 -24,-134"), _FLAME.lighter(0.5))
           + paper(ring(0, -12, 20, 5) + poly("-38,-60 0,-28 38,-60") + rect(-30, -142, 60, 10)
                   + stroke("30,-58 24,-134", 5).mirrored() + stroke("0,-58 0,-134", 3), _IRON, lift=0))
CANE = paper(stroke("0,10 24,-420", 12, 8), _IRON, lift=0) + flat(circle(0, 20, 15), BRASS)
