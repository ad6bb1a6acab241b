"""The sheet of the activity indicator: twelve spokes, of which the brightest goes round."""

from sample.kit import WHITE, flat, group, recipe, render, stroke

SPOKES = 12
SIDE = 96


def wheel(frame):
    return group(flat(stroke("0,20 0,40", 7).at(turn=(age - frame) * 360 / SPOKES), WHITE.alpha(1 - age / SPOKES))
                 for age in range(SPOKES))


@recipe
def sheet(output):
    row = group(wheel(frame).at((frame + 0.5) * SIDE, SIDE / 2) for frame in range(SPOKES))
    output.image("spinner/qvactivityindicator.png", render(row, (0, 0, SPOKES * SIDE, SIDE)))
    frames = {f"qvactivityindicator_{frame + 1}.gif": {"frame": "{{%d,0},{%d,%d}}" % (frame * SIDE, SIDE, SIDE)}
              for frame in range(SPOKES)}
    output.plist("spinner/qvactivityindicator.plist", {"frames": frames})
