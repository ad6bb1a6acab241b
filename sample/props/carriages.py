"""Carriages to put behind the horse, and their sounds. With the horse at HORSE_AT, the whole runs from x = -620
to 620."""

from sample.kit import (BRASS, DAY, INK, WINE, Figure, blob, circle, flat, group, paper, poly, pose, rect, ring, spiral,
                        star, stroke, synth)
from sample.props.horse import TERRET, TUG

HORSE_AT = (300, 0)
DRIVING = pose.SIT.but(lean=5, near_arm=(26, 62, 0), far_arm=(36, 56, 0))
OCHRE = BRASS.darker(0.12)


def wheel(radius, color):
    spokes = stroke([(0, 0), (0, radius - 8)], 7, 4.5).around(12)
    return (paper(spokes + ring(0, 0, radius - 3, 10), color, lift=0)
            + flat(ring(0, 0, radius, 5) + circle(0, 0, 16), INK) + flat(circle(0, 0, 8), BRASS))


def _lamp(x, y):
    glass = flat(poly("-10,0 10,0 14,34 -14,34"), DAY.light)
    return group(glass, paper(poly("-18,33 18,33 0,50") + poly("-11,2 11,2 0,-30"), BRASS, lift=0)).at(x, y)


def _spring(x, y):
    return stroke("-62,0 0,15 62,0", 3, 7, 3).at(x, y) + stroke("-62,0 0,-15 62,0", 3, 7, 3).at(x, y)


def _panel(shape, color):
    return paper(shape, color.darker(0.35), lift=0) + flat(shape & shape.at(8, 18), color)


def _box_seat(color):
    """The front of a four-wheeler, whose driver sits at BOX."""
    iron = (stroke("-480,125 -330,136 -230,140 -110,110", 10) + _spring(-480, 150) + _spring(-110, 176)
            + rect(-116, 92, 12, 130) + stroke("-70,248 -30,250 2,290", 10) + stroke("-330,150 -330,96", 5)
            + rect(-356, 90, 52, 7) + stroke("-196,344 -204,392 -170,386", 5))
    seat = blob("-240,180! -240,332! -108,332! -100,270 -60,254! -64,238! -150,222")
    return paper(iron, INK, lift=0) + _panel(seat, color) + paper(rect(-200, 328, 100, 18, 8), INK, lift=0)


class Carriage:
    """Its bone is `name`, its wheels are "NAME-rueda1" onwards, and whoever rides hangs on the bone `body`.
    Make it, add those who sit inside, call `close`, and then add those who sit outside."""

    axles = ((-480, 125), (-110, 92))  # x and radius
    box = (-150, 250)  # where the driver's figure stands
    paint, trim = DAY.accent, OCHRE

    def __init__(self, rig, name, parent="root"):
        self.rig, self.name, self.body, self.wheels = rig, name, f"{name}-body", []
        rig.bone(name, parent=parent)
        self._add_wheels(20, self.trim.darker(0.55))
        rig.part(self.body, self.back(), parent=name)

    def close(self):
        horse = HORSE_AT[0]
        shaft = stroke([(self.axles[-1][0], 150), (40, 206), (180, 246), (horse + TUG[0], TUG[1])], 11, 8)
        self.rig.slot(f"{self.name}-side", paper(shaft, OCHRE.darker(0.35), lift=0) + self.side(), self.body)
        self._add_wheels(0, self.trim)
        return self

    def driver(self, person, name):
        """A figure on the box, under a bone `name`. The slot "NAME reins" runs from its hands to the horse."""
        x, y = self.box
        self.rig.bone(name, self.box, self.body)
        reins = stroke([(x + 98, y + 164), (x + 270, 352), (HORSE_AT[0] + TERRET[0], TERRET[1] - 3)], 3)
        self.rig.slot(f"{name} reins", flat(reins, INK), self.body)
        return Figure(self.rig, person.but(height=0.44 * person.height), DRIVING, parent=name, prefix=f"{name} ")

    def jolt(self, animation, times, height=4):
        """Rides on its springs."""
        return animation.move(self.body, *((0, 0), (0, height), (0, -0.4 * height)) * times, (0, 0))

    def _add_wheels(self, shift, color):
        for x, radius in self.axles:
            self.wheels.append(f"{self.name}-rueda{len(self.wheels) + 1}")
            self.rig.part(self.wheels[-1], wheel(radius, color), at=(x + shift, radius), parent=self.name)


class Cab(Carriage):
    """Closed, with two windows. A passenger's figure stands at `seat`."""

    seat = (-440, 160)

    def back(self):
        return flat(rect(-515, 320, 270, 190), DAY.light)

    def side(self):
        cabin = blob("-536,524! -226,524! -222,300 -236,190 -270,150! -400,150! -490,200 -538,300")
        windows = rect(-500, 335, 128, 165, 26) + rect(-356, 335, 104, 165, 26)
        door = rect(-366, 168, 124, 342, 22) - rect(-363.5, 170.5, 119, 337, 20)
        roof = blob("-552,520! -380,516 -210,520! -214,534! -380,546 -548,534!")
        trunk = paper(rect(-490, 542, 150, 58, 10), WINE, lift=0)
        trunk += flat([rect(x, 542, 8, 58) for x in (-462, -376)], BRASS)
        return group(_box_seat(self.paint), _panel(cabin - windows, self.paint), trunk,
                     paper(roof + spiral(-562, 236, 34, 7), INK, lift=0), _lamp(-214, 420),
                     flat(door + star(-304, 250, 20, 4, 0.35) + rect(-358, 306, 22, 6, 3), BRASS))


class Landau(Carriage):
    """Open, with its hood down. A passenger's figure stands at `seat`."""

    seat = (-456, 196)
    paint, trim = WINE, BRASS.lighter(0.3)

    def back(self):
        bows = [paper(stroke([(0, 0), (0, 150)], 14, 46).at(-500, 316, turn=turn), INK.lighter(0.04 * index), lift=0)
                for index, turn in enumerate((22, 36, 50))]
        return group(bows, paper(rect(-528, 300, 44, 110, 20), DAY.accent, lift=0))

    def hull(self):
        hull = blob("-556,350! -450,330 -400,300! -290,300! -236,336! -236,210 -280,152! -400,152! -500,220")
        line = stroke("-530,326 -480,236 -394,172 -290,172", 2.5) + star(-340, 240, 22, 4, 0.35)
        return _panel(hull, self.paint) + flat(line + rect(-392, 280, 22, 6, 3), BRASS)

    def side(self):
        return _box_seat(self.paint) + self.hull() + _lamp(-226, 366)


class Gig(Carriage):
    """Two tall wheels and one seat."""

    axles = ((-170, 150),)
    box = (-190, 262)
    paint, trim = OCHRE, WINE

    def back(self):
        return paper(_spring(-170, 216) + rect(-176, 150, 12, 60) + stroke("-50,262 -22,280 -12,350", 8)
                     + stroke("-262,360 -300,560 -280,640 -220,650", 5, 2), INK, lift=0)

    def side(self):
        shell = blob("-282,430! -246,424! -230,356! -140,352! -124,290 -40,266! -46,246! -190,240 -264,300")
        return _panel(shell, self.paint) + flat(spiral(-214, 308, 26, 3), WINE) + _lamp(-8, 370)


def rolling(seconds, beats, pitch, seed=0):
    """Hooves and iron tyres; seamless."""
    rumble = synth.swell(synth.noise(seconds, 50, 320, seed), *[0.7, 1] * (beats // 4), 0.7)
    hooves = synth.looped(synth.steps(beats, seconds / beats, pitch, seed), seconds)
    return hooves + 0.45 * rumble + 0.15 * synth.crackle(seconds, 40, seed)
