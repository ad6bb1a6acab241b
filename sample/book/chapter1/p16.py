"""The king at his window."""

from sample.kit import DUST, NIGHT, WINE, group, page, paper, pose, rect, still
from sample.props.cast import REY
from sample.props.indoors import candle, drape, room, table, window
from sample.props.outdoors import moon, sky, skyline, stars


@page("chapter1", 16)
def vigil(p):
    town = group(sky(NIGHT, 850, 1800), stars((820, 1150, 440, 450), 30), moon(NIGHT, 1000, 1230, 52, crescent=True),
                 skyline(NIGHT, 0.3, 960, 0.5, seed=1), skyline(NIGHT, 1.4, 850, 0.65, seed=6))
    curtain = drape(WINE, 150, 1190)
    background = p.backdrop(
        room(NIGHT, lamp=(480, 1000)), window(NIGHT, 830, 770, 420, 770, town),
        curtain.at(790, 1620), curtain.at(1290, 1620, flip=True), paper(rect(720, 1610, 640, 20, 10), NIGHT.ink),
        table(NIGHT.ink, 260).at(250, 350), candle(NIGHT).at(250, 730),
        still(REY, pose.POINT.but(far_arm=(40, 75, 10))).at(570, 290))
    background.particles("dust", DUST, on=(500, 1000))
    p.text("The king cannot sleep. He counts the windows that are still alight.",
           "El rey no puede dormir. Cuenta las ventanas que siguen encendidas.")
