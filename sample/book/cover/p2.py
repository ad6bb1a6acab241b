"""The leading man, alone in the limelight with his pipe."""

from sample.kit import (BRASS, COVER, SMOKE, WINE, Figure, blob, circle, ellipse, flat, glow, group, page, paper, poly,
                        pose, radial, rect, skeleton, star, stroke, vertical, wash)
from sample.props.cast import CANE, VANDREL
from sample.props.pointer import pointing_hand

FEET, HEIGHT = (700, 300), 1080
LIMELIGHT = (768, 1000)
BOWL = (138, 72)  # of the pipe, from the neck


@skeleton("spine_cover_p2_vandrel")
def vandrel(rig):
    at_ease = pose.STAND.but(lean=-2, near_arm=(-30, 62, 0), far_arm=(26, 48, 0))
    figure = Figure(rig, VANDREL.but(height=HEIGHT, far_hand=CANE.at(scale=(1, 1.33))), at_ease)
    pipe = stroke("58,55 90,48 108,28 132,26", 6, 11) + blob("120,66! 156,66! 154,34 138,18 122,32")
    embers = flat(ellipse(138, 66, 15, 4), COVER.accent.lighter(0.3))
    rig.slot("pipe", paper(pipe, VANDREL.ink, lift=0) + embers, "head")
    rig.bone("ref", (BOWL[0], BOWL[1] + 10), "head")
    figure.idle("reposo")

    crouch = at_ease.but(lean=8, near_leg=(22, -44, 22), far_leg=(26, -46, 20), far_arm=(40, 80, 0))
    kick = at_ease.but(lean=-10, nod=-8, near_leg=(56, -12, -20), far_leg=(-4, -4, 8), near_arm=(-60, 40, 0),
                       far_arm=(100, 40, 0), shift=(-15, 45))
    hop = at_ease.but(lean=6, nod=-6, near_leg=(2, -6, -14), far_leg=(-26, -84, -20), near_arm=(70, 70, 0),
                      far_arm=(56, 70, 0), shift=(25, 70))
    bow = pose.BOW.but(lean=26, far_arm=(60, 50, 0))
    figure.act("baile", 4, {0.3 * beat: step for beat, step in enumerate((at_ease, *(crouch, kick, crouch, hop) * 2))}
               | {3: bow, 3.4: bow, 4: at_ease})


def sunburst():
    rays = poly("0,0 -110,1700 110,1700").around(24).at(*LIMELIGHT)
    spangles = (star(0, 618, 17, 4, 0.35).around(24) + circle(0, 618, 5).at(turn=7.5).around(24)).at(*LIMELIGHT)
    return group(wash(radial(*LIMELIGHT, 1400, COVER.horizon, COVER.sky, COVER.zenith)),
                 flat(rays, COVER.light.alpha(0.1)), paper(circle(*LIMELIGHT, 660), WINE, lift=18),
                 flat(spangles, BRASS.lighter(0.4)),
                 paper(circle(*LIMELIGHT, 576), radial(*LIMELIGHT, 600, COVER.light.lighter(0.5), COVER.light,
                                                       COVER.wall), lift=8))


def boards():
    seams = [stroke([(x, 420), (768 + (x - 768) * 2.2, 0)], 2, 5) for x in range(0, 1537, 96)]
    shell = (circle(0, 0, 58) + [circle(0, 54, 17).at(turn=turn) for turn in range(-90, 91, 30)])
    footlights = [glow(x, 170, 200, COVER.light, 0.55) + paper(shell.at(x, 120), COVER.ink)
                  for x in range(168, 1500, 300)]
    return group(paper(rect(-20, -20, 1576, 440), vertical(420, 0, COVER.mid, COVER.near), lift=16),
                 flat(ellipse(768, 300, 470, 80), COVER.horizon.alpha(0.55)).blurred(10),
                 flat(seams, COVER.ink.alpha(0.25)), footlights, paper(rect(-20, -20, 1576, 145), COVER.ink))


@page("cover", 2)
def leading_man(p):
    background = p.backdrop(sunburst(), boards())
    background.element("View_cover_P2_vandrel", "vandrel", on=FEET, shows=vandrel.posed())
    background.particles("humo", SMOKE.but(rate=12, life=4, speed=70, startSize=20, endSize=130, gravity=(9, 0),
                                           startColor=COVER.mid.alpha(0.4)),
                         on=(FEET[0] + BOWL[0] - 14, FEET[1] + 0.818 * HEIGHT + BOWL[1]))
    background.sprite("finger", pointing_hand(COVER.sky).at(turn=100), on=(p.pick(1010, 1060), 1060), opacity=0)
    p.text("This is Vandrel, who never dances.\n*Tap him all the same.*",
           "Este es Vandrel, que no baila jamás.\n*Tócalo de todos modos.*")
