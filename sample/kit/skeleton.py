"""Skeletons as files of the book."""

from functools import cached_property

from sample.kit.art import flat, group, wash
from sample.kit.atlas import Atlas
from sample.kit.geometry import Box
from sample.kit.lettering import lettering
from sample.kit.palette import INK, SKETCH
from sample.kit.raster import render
from sample.kit.recipe import recipe
from sample.kit.rig import Rig


def _stem(name):
    if "/" in name:
        return f"Spines/{name}"
    _, chapter, page, *_ = name.split("_")
    return f"Spines/{chapter}/{page}/{name}"


class Skeleton:
    def __init__(self, name, describe, detail):
        self.name, self.describe, self.detail = name, describe, detail

    @cached_property
    def rig(self):
        rig = Rig()
        self.describe(rig)
        return rig

    def posed(self, animation=None, time=0, skin=None):
        return self.rig.posed(animation, time, skin)

    def write(self, output, atlas):
        output.json(f"{_stem(self.name)}.json", self.rig.document(atlas, self.detail))
        output.preview(self.name.rpartition("/")[2], self._contact_sheet)

    def _contact_sheet(self, columns=7, cell=260):
        """A row of moments for each animation."""
        rows = {name: [self.posed(name, animation.seconds * column / (columns - 1)) for column in range(columns)]
                for name, animation in self.rig.animations.items()} or {"": [self.posed()]}
        box = Box.union(frame.bounds for frames in rows.values() for frame in frames)
        zoom = (cell - 30) / max(box.width, box.height, 1)
        sheet = [wash(SKETCH.far)]
        for row, (name, frames) in enumerate(rows.items()):
            sheet += [frame.at(-box.x, -box.y).at(column * cell + 15, -(row + 1) * cell, zoom)
                      for column, frame in enumerate(frames)]
            sheet.append(flat(lettering(name, 26).at(cell / 2, -row * cell - 16), INK))
        return render(group(sheet), (0, -len(rows) * cell, columns * cell, len(rows) * cell))


def skeleton(name, detail=1, shared=False):
    """Decorates `describe(rig)`. `name` is "spine_CHAPTER_pN_THING" or a path under Spines/. `detail` is pixels
    to the point: more for what a page zooms in on, less for fog. A `shared` one is written by `shared_atlas`."""
    def decorate(describe):
        result = Skeleton(name, describe, detail)
        if not shared:
            shared_atlas(name, result)
        return result
    return decorate


def shared_atlas(name, *skeletons):
    """Writes the skeletons with all their pictures in the one atlas `name`."""
    @recipe
    def write(output):
        atlas = Atlas()
        for each in skeletons:
            each.write(output, atlas)
        atlas.write(output, _stem(name))
