"""The maid, in a hall that turns out to be very large."""

from sample.kit import DUSK, WINE, Figure, page, pose, skeleton
from sample.props.cast import DONCELLA, LANTERN
from sample.props.indoors import candle, drape, room, table, window
from sample.props.outdoors import sky, skyline, stars


@skeleton("spine_chapter3_p4_doncella", detail=1.6)
def maid(rig):
    Figure(rig, DONCELLA.but(height=700, far_hand=LANTERN), pose.OFFER).idle("reposo")


@page("chapter3", 4)
def hall(p):
    view = sky(DUSK, 900, 2200), stars(), skyline(DUSK, 0.3, 960, 0.5, seed=34)
    picture = p.node("background", on=(768, 1024)).picture(
        "bg", room(DUSK, 900, (768, 1260), -300, 1836, 3300).at(0, -260),
        [window(DUSK, x, 900, 380, 860, *view) for x in (18, 578, 1138)],
        [drape(WINE, 300, 2500).at(x, 540, flip=x > 0) for x in (-210, 1746)],
        [(table(DUSK.ink, 300, 270).at(x, 470), candle(DUSK).at(x, 740)) for x in (260, 1276)],
        box=(-200, -260, 1936, p.pick(2570, 3260)), pivot=(768, 1024), at=(0, 0), scale=1.6, still={"scale": 1})
    picture.element("View_chapter3_P4_doncella", "doncella", at=(730, 520), shows=maid.posed())
    p.text("The maid waits up with a lantern.\n*Tap to see how much hall she has to light.*",
           "La doncella espera despierta con su farol.\n*Toca y verás cuánto salón le queda por alumbrar.*")
