"""A study of the traveller, under a street lamp."""

from sample.kit import NIGHT, glow, pose, rgb, still
from sample.props.cast import CANE, VANDREL
from sample.props.outdoors import cobbles, moon, sky, skyline, stars, street_lamp
from sample.props.sketches import sketchbook_page

COAT = rgb("#7a2733")


@sketchbook_page(2, COAT, NIGHT.sky, NIGHT.horizon, NIGHT.light)
def traveller():
    return (sky(NIGHT, 900, 2300), stars(count=50), moon(NIGHT, 700, 1330, 290),
            skyline(NIGHT, 0, 800, 1.1, seed=3), glow(760, 600, 700, NIGHT.light, 0.6), cobbles(NIGHT, 520, 1.2),
            street_lamp(NIGHT).at(1110, 480, 1.3),
            still(VANDREL.but(cloth=COAT, accent=NIGHT.light, near_hand=CANE), pose.OFFER).at(660, 440, 1.08))
