"""On the road, close beside the cab."""

from sample.kit import DAY, Figure, blob, flat, page, paper, pose, rect, skeleton, sound
from sample.props.carriages import HORSE_AT, Cab, rolling
from sample.props.cast import RENHOLT, VANDREL
from sample.props.horse import TROT, Horse
from sample.props.outdoors import cloud, hills, moon, sky

SIZE = 1.7
ROAD = 380
LAP = 6  # seconds
LEFT, RIGHT = -720, 340  # just out of sight, in the carriage's points


def passing(rig, name, art, y, laps, start):
    """Scenery that crosses the page `laps` times in the loop, from `start` of the way over."""
    rig.part(name, art, at=(0, y))
    keys = {0: (RIGHT + (LEFT - RIGHT) * start, 0)}
    for lap in range(laps):
        gone = (lap + 1 - start) * LAP / laps
        keys |= {gone: (LEFT, 0), gone + 0.001: (RIGHT, 0)}
    # It is not shown in the instant in which it goes back.
    shown = {time: name if place == (RIGHT, 0) or not time else None for time, place in keys.items()}
    rig.animation("animation", LAP).move(name, keys | {LAP: keys[0]}, ease="linear").show(name, shown)


@skeleton("spine_chapter2_p9_carruaje", detail=SIZE)
def coach(rig):
    poplar = blob("0,0! 7,0! 7,70! 44,150 50,300 28,470 0,580!").mirrored()
    for index, start in enumerate((0.1, 0.38, 0.74)):
        passing(rig, f"poplar {index}", paper(poplar.at(scale=1 - 0.12 * index), DAY.plane(0.75), lift=0), 36, 1, start)
    for index, start in enumerate((0.05, 0.3, 0.45, 0.7, 0.85)):
        passing(rig, f"stone {index}", flat(rect(-30, 0, 60, 7, 3), DAY.far.alpha(0.5)), -20 - 24 * (index * 2 % 5), 3,
                start)

    horse = Horse(rig, HORSE_AT)
    horse.go("animation", LAP, TROT, cycles=10)
    horse.swish("animation", LAP, 5)
    cab = Cab(rig, "cab")
    vandrel = Figure(rig, VANDREL.but(height=390), pose.SIT, at=cab.seat, parent=cab.body, prefix="vandrel ")
    for rider in (vandrel, cab.close().driver(RENHOLT, "renholt")):
        rider.idle("animation", LAP)
        rider.blink("parpadeo")
    ride = cab.jolt(rig.animation("animation"), 10)
    for wheel, turns in zip(cab.wheels, (4, 5) * 2):
        ride.turn(wheel, *(-90 * quarter for quarter in range(4 * turns + 1)), ease="linear")


@sound("fx_chapter2_p9_carruaje", loop=True, volume=0.3)
def country_road():
    return rolling(LAP, 20, 210, seed=9)


@page("chapter2", 9)
def on_the_road(p):
    p.frame(centre=640)
    background = p.backdrop(sky(DAY, 600), moon(DAY, 900, 1180, 250), cloud(DAY.light, 520, 9).at(330, 1480),
                            hills(DAY.plane(0), 640, 200, seed=9), hills(DAY.plane(0.4), 500, 120, seed=2),
                            paper(rect(-100, -100, 1800, ROAD + 170), DAY.plane(1.3)),
                            paper(rect(-100, -100, 1800, 240), DAY.near))
    background.element("View_chapter2_P9_carruaje", "carruaje", on=p.pick((1090, ROAD), (880, ROAD + 16)),
                       scale=p.pick(SIZE, 1.28), shows=coach.posed("animation"))
    p.text("The poplars hurry back to town. Vandrel, for once, sits still.",
           "Los álamos corren de vuelta a la ciudad. Vandrel, por una vez, se está quieto.")
