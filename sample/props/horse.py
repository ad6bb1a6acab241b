"""A horse in harness, jointed onto a skeleton. It faces right, 550 long and 500 to the ears: people beside it are
about 420 high."""

import cmath
import math
from typing import NamedTuple

from sample.kit import BRASS, INK, PAPER, WINE, blob, circle, ellipse, flat, group, join, paper, rgb, ring, stroke
from sample.kit.color import Color


class Coat(NamedTuple):
    hide: Color
    hair: Color
    dappled: bool = False


BAY = Coat(rgb("#4a2420"), rgb("#1a1016"))
GREY = Coat(rgb("#efe6d8"), rgb("#8d8088"), dappled=True)
BLACK = Coat(rgb("#1b1622"), rgb("#0d0a12"))


class Leg(NamedTuple):
    """Its three joints when it stands, and the way that the middle one bends."""
    top: complex
    middle: complex
    fetlock: complex
    bend: int

    def reaching(self, step):
        """The turns of its upper and lower bones that bring the fetlock `step` from its place."""
        upper, lower, target = self.middle - self.top, self.fetlock - self.middle, self.fetlock + step - self.top
        a, b = abs(upper), abs(lower)
        reach = min(abs(target), a + b - 0.01)
        heading = target / abs(target)
        middle = heading * cmath.rect(a, self.bend * math.acos((a * a + reach * reach - b * b) / (2 * a * reach)))
        first = math.degrees(cmath.phase(middle / upper))
        return first, math.degrees(cmath.phase((heading * reach - middle) / lower)) - first


class Gait(NamedTuple):
    stride: float
    lift: float
    grounded: float  # the share of a cycle that a hoof is down
    phases: tuple  # of the legs, in the order of LEGS
    bounce: float

    def hoof(self, phase):
        if phase < self.grounded:
            return complex(self.stride * (0.5 - phase / self.grounded), 0)
        swing = (phase - self.grounded) / (1 - self.grounded)
        return complex(-self.stride / 2 * math.cos(math.pi * swing), self.lift * math.sin(math.pi * swing))


FORE, HIND = Leg(116 + 256j, 121 + 122j, 117 + 36j, 1), Leg(-112 + 278j, -158 + 134j, -150 + 36j, -1)
LEGS = {"far hind": HIND, "far fore": FORE, "near hind": HIND, "near fore": FORE}
WALK = Gait(stride=140, lift=34, grounded=0.6, phases=(0.5, 0.25, 0, 0.75), bounce=3)
TROT = Gait(stride=170, lift=74, grounded=0.42, phases=(0.5, 0, 0, 0.5), bounce=9)
GAIT_KEYS = 20

# bone -> (parent, where it is on the standing horse)
JOINTS = {"barrel": ("horse", 260j), "neck": ("barrel", 115 + 300j), "head": ("neck", 218 + 445j),
          "jaw": ("head", 262 + 378j), "ear": ("head", 214 + 460j), "tail": ("barrel", -168 + 312j),
          "tail tip": ("tail", -208 + 250j)}
for _name, _leg in LEGS.items():
    JOINTS |= {_name: ("barrel", _leg.top), f"{_name} cannon": (_name, _leg.middle),
               f"{_name} hoof": (f"{_name} cannon", _leg.fetlock)}

TERRET = (30, 346)  # the ring that the reins pass through
TUG = (60, 258)  # where a shaft ends


def _cut(shape, color):
    return paper(shape, color, lift=0, edge=0.14)


def _pin(joint):
    return flat(circle(joint.real, joint.imag, 3), BRASS.alpha(0.8))


def _leg(name, leg, coat):
    shade = 0.28 if name.startswith("far") else 0
    hide, hair = coat.hide.darker(shade), coat.hair.darker(shade)
    upper = blob("116,296 150,262 146,200 134,140 133,118 120,108 108,120 106,150 92,205 84,256" if leg is FORE else
                 "-118,328 -70,300 -62,245 -92,195 -136,150 -146,124 -162,120 -176,142! -166,166 -174,215 -178,285")
    x = leg.fetlock.real
    cannon = stroke([(leg.middle.real, leg.middle.imag), (x, 36)], 24, 16, 15, 22)
    pastern, hoof = blob("-11,42 -15,24! -7,16! 15,18! 10,42"), blob("-8,19! 15,21! 27,0! -11,0!")
    return {f"{name} hoof": _cut(pastern.at(x), hair) + _cut(hoof.at(x), INK),
            f"{name} cannon": _cut(cannon, hide.mix(hair, 0.5)),
            name: _cut(upper, hide) + _pin(leg.top) + _pin(leg.middle)}


def _pieces(coat):
    """Back to front, as they lie on the standing horse."""
    hide, hair = coat.hide, coat.hair
    barrel = blob("-180,272 -162,320 -110,340 -40,326 30,327 85,346 140,320 172,272 162,224 120,198 40,188 -40,198 "
                  "-95,215 -152,224")
    dapples = [circle(x + 13 * (row % 2), 226 + 22 * row, 5) for row in range(4) for x in range(-70, 0, 26)]
    girth = stroke("30,330 36,260 34,192", 11) + blob("0,326! 30,341 62,338! 58,296! 8,292!")
    neck = blob("56,334! 108,388 162,438 216,464! 242,420! 208,386 188,322 170,252! 100,266!")
    locks = [blob("6,10! -22,6 -44,-22! -16,-16 12,-20!").at(x, y)
             for x, y in ((96, 378), (116, 398), (137, 418), (158, 437), (180, 452), (203, 464))]
    skull = blob("200,454 228,469 258,448 290,398 318,356 319,336 302,330! 268,362 248,368 220,380 204,410")
    bridle = stroke("226,464 238,420 286,352", 5) + stroke("272,356 300,382", 5) + stroke("228,446 254,452", 5)
    legs = {name: _leg(name, leg, coat) for name, leg in LEGS.items()}
    return {
        **legs["far hind"], **legs["far fore"],
        "tail tip": _cut(blob("-204,270 -190,236 -190,180 -204,118! -210,150! -226,108! -228,152! -242,130! -232,220"),
                         hair),
        "tail": _cut(blob("-160,322! -196,318 -222,282 -229,232! -191,232! -188,278 -166,298!"), hair),
        "barrel": group(_cut(barrel, hide), coat.dappled and flat(dapples, hair.alpha(0.4)), _cut(girth, WINE),
                        flat(ring(*TERRET, 9, 3) + circle(33, 312, 5), BRASS)),
        **legs["near hind"], **legs["near fore"],
        "neck": group(_cut(neck, hide), _cut(join(locks), hair),
                      _cut(stroke("84,366 134,332 178,274", 22, 26, 16), WINE),
                      flat(stroke("80,378 132,334 176,278", 4) + circle(78, 381, 7), BRASS),
                      flat(stroke("36,346 150,338 286,352", 3), INK)),
        "ear": _cut(blob("206,456! 202,482 208,508! 223,484 226,460!"), hide),
        "jaw": _cut(blob("244,372! 274,340 292,322 305,326! 280,372!"), hide),
        "head": group(_cut(skull, hide), _cut(blob("218,470! 246,470 268,436! 244,448"), hair), flat(bridle, WINE),
                      flat(ring(286, 352, 7, 2.5) + circle(231, 445, 5), BRASS),
                      flat(ellipse(256, 424, 7.5, 5), PAPER), flat(circle(257, 424, 4) + circle(308, 352, 3.5), INK)),
    }


class Horse:
    """Adds the horse to `rig`, with a skin for each of `coats`. Each clip makes or adds to the animation `name`."""

    def __init__(self, rig, at=(0, 0), parent="root", coats=None):
        self.rig = rig
        rig.bone("horse", at, parent)
        for name, (above, joint) in JOINTS.items():
            offset = joint - JOINTS.get(above, (None, 0j))[1]
            rig.bone(name, (offset.real, offset.imag), above)
        for skin, coat in (coats or {"default": BAY}).items():
            for name, art in _pieces(coat).items():
                joint = JOINTS[name][1]
                rig.slot(name, art.at(-joint.real, -joint.imag), name, skin=skin)

    def stand(self, name, seconds=5):
        """Breathes, nods and flicks an ear; loops."""
        animation = self.rig.animation(name, seconds).move("barrel", (0, 0)).turn("barrel", 0, 0.4, 0)
        for leg, splay in zip(LEGS, (11, -9, 0, 2)):
            animation.turn(leg, splay, splay - 0.4, splay).turn(f"{leg} cannon", 0).turn(f"{leg} hoof", -splay)
        animation.turn("neck", 0, -3, -1, 0).turn("head", 0, 3, -2, 0).turn("ear", 0, 0, 0, 28, 0, 18, 0, 0, 0, 0, 0, 0)
        return animation.turn("tail", 0, 2, -9, 3, 0).turn("tail tip", 0, 0, -6, 7, 0)

    def go(self, name, seconds, gait, cycles=1):
        """On the spot; loops."""
        phases = [key / GAIT_KEYS for key in range(cycles * GAIT_KEYS + 1)]
        beats = [math.cos(2 * math.tau * (phase - gait.grounded / 2)) for phase in phases]
        sinks = [7 + gait.bounce * beat for beat in beats]
        animation = self.rig.animation(name, seconds).turn("barrel", 0)
        animation.move("barrel", *((0, -sink) for sink in sinks), ease="linear")
        animation.turn("neck", *(-4 - 2 * beat for beat in beats), ease="linear")
        animation.turn("head", *(2 + 1.5 * beat for beat in beats), ease="linear")
        for (bone, leg), ahead in zip(LEGS.items(), gait.phases):
            steps = [gait.hoof((phase + ahead) % 1) for phase in phases]
            upper, lower = zip(*(leg.reaching(step + sink * 1j) for step, sink in zip(steps, sinks)))
            hoof = [-first - second - 75 * step.imag / gait.lift for first, second, step in zip(upper, lower, steps)]
            for joint, turns in ((bone, upper), (f"{bone} cannon", lower), (f"{bone} hoof", hoof)):
                animation.turn(joint, *turns, ease="linear")
        return animation

    def swish(self, name, seconds, times=1):
        """Keys only the tail; loops."""
        return (self.rig.animation(name, seconds).turn("tail", *(-4, -10, -16, -10) * times, -4)
                .turn("tail tip", *(0, 6, -2, -10) * times, 0))

    def neigh(self, name, seconds=1.6):
        """Keys only the neck and the head."""
        return (self.rig.animation(name, seconds).turn("neck", 0, 13, 11, 14, 10, 0)
                .turn("head", 0, 34, 22, 36, 20, 0).turn("jaw", 0, -20, -10, -20, -8, 0)
                .turn("ear", 0, 40, 40, 40, 30, 0))
