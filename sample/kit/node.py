"""The nodes of a scene file."""

from sample.kit.art import flat, group
from sample.kit.color import WHITE
from sample.kit.geometry import Box, pair
from sample.kit.lettering import lettering
from sample.kit.raster import render, render_cropped
from sample.kit.rig import shaded
from sample.kit.shape import block

FONT = "Fonts/book.otf"
PAIRS = ("position", "scale", "anchor", "size", "pin", "stretch")
COLORS = ("color", "text_color")


class Node:
    """Each method adds a child and returns it. All of them take these keywords:

    at       (x, y) in the parent's points
    on       (x, y) on the stage instead, which also brings stage sizes down to the device's
    scale    one factor or two; `flip=True` mirrors
    opacity  0 to 1
    data     the custom property
    shows    art that the code will put in the node, such as `bell.posed()`, for thumbnails and previews
    still    other `position`, `scale`, `rotation`, `opacity` or `visible` for thumbnails and previews

    and any member in docs/formats/scene.md: rotation, anchor, size, z, visible, color, tag, pin, blend..."""

    def __init__(self, scene, members, shows=None, still=None):
        self.scene, self.members, self.still = scene, members, still or {}
        self.art = group()
        self.sketches = group(shows)
        self.lettering = group()  # shown in previews, but not in thumbnails
        self.corner = (0, 0)  # the node's bottom left, in the points that its art and children are given in
        self.extent = pair(members.get("size", 0))
        self.children = []

    def node(self, name, at=(0, 0), on=None, scale=1, flip=False, opacity=1, data=None, shows=None, still=None,
             **members):
        across, up = pair(scale)
        if on:
            at, across, up = self.scene.point(*on), across * self.scene.unit, up * self.scene.unit
        members |= {"name": name, "position": at, "scale": (-across if flip else across, up), "opacity": opacity}
        if data is not None:
            members["custom_property"] = str(data)
        self.children.append(Node(self.scene, members, shows, still))
        return self.children[-1]

    def element(self, class_name, name, **keywords):
        """A node of one of the book's classes, or a "Layout"."""
        return self.node(name, class_name=class_name, **keywords)

    def sprite(self, name, *art, box=None, pivot=(0, 0), anchor=None, on=None, grain=False, opaque=False, **keywords):
        """The art in an image cropped to fit, or to `box`, (x, y, width, height). Its point `pivot`, or the
        fraction `anchor` of the image, goes to `at` or `on`; with neither, the art stays where it was drawn.
        Children are placed in the art's own points."""
        art = group(art)
        if on:
            unit = self.scene.unit
            art, pivot, box = art.at(scale=unit), [unit * p for p in pivot], box and [unit * side for side in box]
            keywords["at"] = self.scene.point(*on)
        if box:
            box = Box(*map(round, box))
            image = render(art, box, grain=grain or opaque)
        else:
            image, box = render_cropped(art, grain=grain)
        return self.image(name, image, art, box, "jpg" if opaque else "png", pivot, anchor, **keywords)

    def picture(self, name, *art, box, **keywords):
        """An opaque sprite, which is much cheaper to load and draw."""
        return self.sprite(name, *art, box=box, opaque=True, **keywords)

    def button(self, name, *art, anchor=(0.5, 0.5), **keywords):
        """The whole of its `box`, if it has one, takes touches."""
        return self.sprite(name, *art, anchor=anchor, class_name="Button", **keywords)

    def label(self, name, text, size, color, **keywords):
        """Type that the code can change."""
        node = self.element("Text", name, text=text, font=FONT, font_size=size, text_color=color, **keywords)
        node.lettering = flat(lettering(text, size), color)
        return node

    def particles(self, name, emitter, **keywords):
        path = self.scene.asset_path("Particles", name, "plist")
        self.scene.assets[path] = lambda output: emitter.write(output, path)
        return self.element("ParticleSystem", name, particles=path, **keywords)

    def sketch(self, *art):
        """Like `shows`, for a node that exists already."""
        self.sketches += group(art)

    def image(self, name, image, art, box, extension, pivot, anchor=None, **keywords):
        """A sprite of an image already made from `art` within `box`."""
        if anchor:
            pivot = box.x + anchor[0] * box.width, box.y + anchor[1] * box.height
        path = self.scene.asset_path("Images", name, extension)
        self.scene.assets[path] = lambda output: output.image(path, image)
        anchor = (pivot[0] - box.x) / box.width, (pivot[1] - box.y) / box.height
        node = self.node(name, **{"class_name": "Sprite", "at": pivot, **keywords}, image=path, anchor=anchor)
        node.art = art.clipped(block(*box))
        node.corner, node.extent = box[:2], box[2:]
        return node

    def record(self, parent_corner=(0, 0)):
        """The node and its children as the scene compiler reads them."""
        record = dict(self.members)
        if "position" in record:
            record["position"] = [given - corner for given, corner in zip(record["position"], parent_corner)]
        record |= {key: dict(zip("xy", map(float, pair(record[key])))) for key in PAIRS if key in record}
        record |= {key: {channel: round(255 * value) for channel, value in zip("rgb", record[key])}
                   for key in COLORS if key in record}
        record["opacity"] = round(255 * record.get("opacity", 1))
        return record | {"children": [child.record(self.corner) for child in self.children]}

    def flattened(self, lettered=False, parent_extent=(0, 0)):
        """The node and its children as art in the parent's points. Particles are left out."""
        get = (self.members | self.still).get
        if not get("visible", True):
            return group()
        extent = _plus_share(self.extent, get("stretch"), parent_extent)
        layers = [(child.members.get("z", 0), child.flattened(lettered, extent)) for child in self.children]
        layers = [(0, self.art), *layers, (0, self.sketches), (0, lettered and self.lettering)]
        art = group(piece for _, piece in sorted(layers, key=lambda layer: layer[0]))
        if get("clips"):
            art = art.clipped(block(*self.corner, *extent))
        art = shaded(art, get("color", WHITE).alpha(get("opacity", 1)))
        x, y = _plus_share(self.corner, get("anchor"), extent)
        position = _plus_share(get("position", (0, 0)), get("pin"), parent_extent)
        return art.at(-x, -y).at(*position, get("scale", 1), -get("rotation", 0))


def _plus_share(base, fractions, extent):
    return [start + fraction * side for start, fraction, side in zip(base, fractions or (0, 0), extent)]
