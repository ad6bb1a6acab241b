"""A few colours for each chapter. A page takes all of its own from one palette, or mixes them."""

from dataclasses import dataclass

from sample.kit.color import Color, rgb

PAPER = rgb("#f4e8cd")
INK = rgb("#241a22")
BRASS = rgb("#d2a04e")
WINE = rgb("#8e2b35")


@dataclass(frozen=True)
class Palette:
    zenith: Color
    sky: Color
    horizon: Color
    far: Color  # the planes, from the back to the front
    mid: Color
    near: Color
    ink: Color
    light: Color  # lamps, windows, flames
    wall: Color  # a room in lamplight
    accent: Color

    def plane(self, depth):
        """The paper for a plane at `depth`: 0 is `far`, 1 `mid`, 2 `near`, 3 `ink`, and fractions lie between."""
        planes = (self.far, self.mid, self.near, self.ink)
        index = min(int(depth), 2)
        return planes[index].mix(planes[index + 1], depth - index)


def _palette(codes):
    return Palette(*map(rgb, codes.split()))


#                 zenith  sky     horizon far     mid     near    ink     light   wall    accent
COVER = _palette("#3a2148 #b4565a #fbc97c #b8666a #7c3d58 #472444 #1a1020 #ffdf9a #e0a060 #9c2733")
NIGHT = _palette("#111a3c #27507a #8fc0b8 #4a7c94 #2d5275 #1b2f52 #0c1226 #ffd27f #d99a55 #c2483c")
DAY = _palette("#5f9aa6 #e6cfa0 #fbe2a8 #d3a07c #a86a58 #6b3b42 #26151f #fff0c0 #e6b877 #2f7078")
DUSK = _palette("#1d1838 #62407a #f0987c #96608a #5c4074 #33264f #130f22 #ffcf94 #c9846a #3f9c8c")
SKETCH = _palette("#d8c49c #e9dab6 #f4e8cd #cdb68e #a18762 #6a533f #2e231f #fff6dc #e9dab6 #a8432f")
