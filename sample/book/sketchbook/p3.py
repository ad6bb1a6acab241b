"""A lighthouse, and a boat that gives it room."""

from sample.kit import DAY, NIGHT, PAPER, WINE, blob, flat, glow, paper, poly, rgb
from sample.props.outdoors import cloud, moon, sky
from sample.props.seaside import boat, lighthouse, waves
from sample.props.sketches import sketchbook_page

SEA = rgb("#2f8a94")


@sketchbook_page(3, SEA, WINE, DAY.horizon, DAY.zenith)
def coast():
    rock = blob("760,500! 800,760 880,860! 1130,880! 1240,800 1340,700! 1340,500!")
    return (sky(DAY, 700, 1750), moon(DAY, 520, 960, 150), cloud(PAPER, 420, 1).at(560, 1560),
            flat(poly("1000,1535 200,1440 200,1180"), NIGHT.light.alpha(0.4)), glow(1000, 1535, 260, NIGHT.light),
            waves(SEA.lighter(0.35), 860, 60), paper(rock, DAY.near), lighthouse().at(1000, 860),
            waves(SEA.lighter(0.15), 720, 80), boat().at(530, 620, 1.1, turn=5), waves(SEA, 610, 110),
            waves(SEA.darker(), 480, 150))
