"""The king at his window."""

from sample.kit import DUST, NIGHT, WINE, group, page, paper, pose, rect, still
from sample.props.cast import REY
from sample.props.indoors import candle, chair, drape, room, table, window
from sample.props.outdoors import moon, sky, skyline, stars


@page("chapter1", 16)
def vigil(p):
    town = group(sky(NIGHT, 850, 1800), stars((700, 1150, 560, 520), 30), moon(NIGHT, 1090, 1290, 70, crescent=True),
                 skyline(NIGHT, 0.3, 960, 0.5, seed=1), skyline(NIGHT, 1.4, 850, 0.65, seed=6))
    curtain = drape(WINE, 200, 1260)
    background = p.backdrop(
        room(NIGHT, lamp=(430, 950)), window(NIGHT, 760, 780, 440, 820, town),
        curtain.at(690, 1690), curtain.at(1270, 1690, flip=True), paper(rect(620, 1680, 720, 20, 10), NIGHT.ink),
        chair(NIGHT.ink, WINE).at(90, 350, 0.9), table(NIGHT.ink, 300).at(360, 340), candle(NIGHT).at(360, 720),
        still(REY, pose.THINK.but(nod=-4)).at(690, 300, 0.95))
    background.particles("dust", DUST, on=(500, 1000))
    p.text("The king cannot sleep. He counts the windows that are still alight.",
           "El rey no puede dormir. Cuenta las ventanas que siguen encendidas.")
