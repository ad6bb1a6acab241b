"""A tavern's blind, on which a held finger throws the shadows of a brawl."""

from sample.kit import (BRASS, DAY, WINE, Person, blob, circle, flat, glow, group, page, paper, poly, pose, radial,
                        rect, ring, sound, star, still, stroke, synth, wash)
from sample.props.cast import COLBRY
from sample.props.outdoors import cobbles

BLIND = rect(250, 640, 1036, 780)
PUNCH = pose.Pose(lean=22, nod=-8, near_arm=(-30, 120, 0), far_arm=(112, 4, 0), near_leg=(-26, -8, 20),
                  far_leg=(36, -40, 4))
REEL = pose.STARTLE.but(lean=-24, nod=-18, far_arm=(120, 40, 20), far_leg=(48, -30, 0))


@sound("fx_chapter2_p19_pelea", loop=True, volume=0.45)
def brawl():
    thuds = [(time, synth.knock(pitch, 0.3, seed)) for seed, (time, pitch) in
             enumerate(((0.1, 90), (0.55, 130), (1.5, 80), (1.75, 190), (2.7, 100), (3.3, 150), (3.5, 85), (4.4, 120)))]
    grunts = [(time, 0.4 * synth.voice(0.3, pitch, 0.7 * pitch, vowel=vowel))
              for time, pitch, vowel in ((0.2, 170, 500), (1.6, 130, 800), (2.8, 200, 400), (3.65, 150, 700))]
    crockery = [(2.1 + 0.05 * shard, 0.2 * synth.chime(2100 + 370 * (shard * 3 % 5), 0.25)) for shard in range(6)]
    scuffle = synth.swell(synth.noise(5, 200, 1200, seed=19), *[0.05, 0.2, 0.1] * 5, 0.05)
    return synth.looped(synth.mix(scuffle, *thuds, *grunts, *crockery, (3.9, 0.3 * synth.creak(0.5))), 5)


def tankard():
    return poly("-34,0 34,0 28,84 -28,84") + ring(40, 44, 26, 8) + blob("-34,82 -20,106 4,100 24,108 34,84")


def tavern():
    beams = [rect(x, 380, 44, 1700) for x in (120, 1372)] + [rect(-50, 1560, 1640, 44)]
    braces = stroke("164,1600 520,2060", 36) + stroke("1372,1600 1016,2060", 36)
    fringe = [circle(x, 1420, 37) for x in range(287, 1260, 74)]
    return group(wash(radial(768, 1000, 1300, DAY.far, DAY.mid, DAY.near)), paper([*beams, braces], DAY.near),
                 glow(768, 1000, 1000, DAY.light, 0.4), paper(rect(216, 606, 1104, 860), DAY.near, lift=14),
                 flat(BLIND, radial(768, 950, 720, DAY.light.lighter(0.6), DAY.light, DAY.wall)),
                 paper([*fringe, rect(250, 1416, 1036, 26)], WINE, lift=5), paper(rect(180, 580, 1176, 44), DAY.ink),
                 paper(circle(768, 1550, 84), DAY.accent),
                 flat(ring(768, 1550, 74, 3) + tankard().at(760, 1498), BRASS),
                 cobbles(DAY, 380))


def shadows():
    big = Person(height=720, girth=1.45, coat="jacket", beard="full", nose=1.4)
    thin = Person(height=760, girth=0.85, coat="tails", hair="curls", nose=1.6)
    hat = rect(-50, 0, 100, 10) + poly("-32,8 32,8 37,84 -37,84")
    stool = rect(-62, 0, 124, 22, 10) + (stroke("36,4 60,-120", 15, 10) + rect(0, -76, 50, 9)).mirrored()
    figures = group(still(big, PUNCH, 0).at(610, 600), still(thin, REEL, 0).at(970, 570, flip=True),
                    flat([hat.at(1195, 1290, 0.9, turn=-35), stool.at(390, 1290, turn=40),
                          tankard().at(850, 1350, 0.7, turn=140)], DAY.ink))
    stars = [star(x, y, radius) for x, y, radius in ((1235, 1170, 30), (1090, 1345, 22), (900, 1190, 26))]
    return (figures.tinted(DAY.ink.mix(DAY.near, 0.4)).blurred(1.5) + flat(stars, WINE)).clipped(BLIND)


@page("chapter2", 19)
def tavern_window(p):
    background = p.backdrop(tavern(), still(COLBRY, pose.LOOK_UP).at(p.pick(330, 390), 150, 0.72))
    background.sprite("fight", p.staged(shadows()), opacity=0, still={"opacity": 1})
    background.node("textPH")
    p.text("Behind the blind, two gentlemen differ.\n*Hold a finger down to hear them out.*",
           "Tras la cortina, dos caballeros discrepan.\n*Mantén el dedo y sabrás cuánto.*")
