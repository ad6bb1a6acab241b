"""Scene files, each described once for both device classes."""

from pathlib import PurePosixPath

from sample.kit.art import group, wash
from sample.kit.color import BLACK, radial
from sample.kit.geometry import Box
from sample.kit.node import Node
from sample.kit.raster import render, side_by_side
from sample.kit.recipe import recipe

SCREENS = {"ipad": Box(0, 0, 1536, 2048), "iphone": Box(0, 0, 640, 1136)}
STAGE = SCREENS["ipad"]
TALLEST_PHONE = 1440
SPARE = (TALLEST_PHONE - SCREENS["iphone"].height) / 2  # what the tallest phone sees past each end of its middle
PREVIEW_HEIGHT = 1024


class Scene(Node):
    """The root node, which also knows its device.

    The stage is the tablet's screen. A phone sees the stage's full height and the middle of its width,
    x from 191 to 1345, unless `frame` says otherwise."""

    def __init__(self, path, class_name, device):
        self.path, self.device = path, device
        self.tablet = device == "ipad"
        self.screen = SCREENS[device]
        self.width, self.height = self.screen.width, self.screen.height
        self.assets = {}  # path -> function that writes it
        super().__init__(self, {"class_name": class_name, "size": (self.width, self.height)})
        self.frame()

    def pick(self, tablet, phone):
        return tablet if self.tablet else phone

    def frame(self, centre=STAGE.width / 2, zoom=1, bottom=0):
        """Aims the phone at another part of the stage, for whatever is added afterwards."""
        self.unit = self.pick(1, zoom * self.height / STAGE.height)  # device points to a stage point
        self._origin = self.pick((0, 0), (self.width / 2 - centre * self.unit, -bottom * self.unit))

    def point(self, x, y):
        """A point of the stage on this device's screen."""
        return self._origin[0] + x * self.unit, self._origin[1] + y * self.unit

    def staged(self, *art):
        """Art drawn for the stage, in this device's points."""
        return group(art).at(*self._origin, self.unit)

    def backdrop(self, *art, name="background", pivot=None, vignette=0.4, middle=False, beyond=None, **keywords):
        """Stage art flattened into one picture that fills the screen and scales about `pivot`, by default
        its middle. Its children are placed as if on the screen. On a phone it goes on upwards, for taller
        screens, so prefer `pivot` to `anchor`.

        With `middle`, a taller phone shows the picture in the middle of its screen, as it does the page's
        words, in place of at its foot: for words that lie on something in the picture. `beyond` is other art
        for what it shows past the usual phone's screen, where that art stops short."""
        shades = [BLACK.alpha(vignette * (step / 5) ** 3) for step in range(6)]
        vignetted = wash(radial(*self.screen.centre, 0.66 * self.height, *shades))
        art, beyond = self.staged(art) + vignetted, self.staged(beyond or art) + vignetted
        box = self.screen._replace(height=self.pick(self.height, TALLEST_PHONE))
        image = render(art, self.screen, grain=True, headroom=box.height - self.height)
        pivot = pivot or self.screen.centre
        if middle and not self.tablet:
            keywords |= self.in_middle(pivot)
        picture = self.image(name, image, art, box, "jpg", pivot, **keywords)
        if middle and not self.tablet:
            # The rows that carry its top edge on upwards do at the foot; from the middle a taller phone sees
            # past them, and past its foot.
            self.beyond(picture, beyond, (0, self.height, self.width, SPARE))
            self.beyond(picture, beyond, (0, -SPARE, self.width, SPARE))
        return picture

    def in_middle(self, at):
        """Where a node at `at` goes to stay in the middle of a phone's screen, whatever its height: its
        `at` and `pin`."""
        return {"at": (at[0], at[1] - self.height / 2), "pin": (0, 0.5)}

    def beyond(self, picture, art, box):
        """More of an opaque `picture`, from the same `art` in its own points, where `box` reaches past its
        screen. One below the picture goes under it, so that no seam shows; one above goes over what the
        picture's top rows carry on, starting where the screen ends so that a phone of the usual height
        never sees it."""
        x, y, width, height = box
        below = y < 0
        seam = 8 if below else 0
        part = (x, y, width, height + seam)
        picture.picture(f"{picture.members['name']}{'Below' if below else 'Above'}", art, box=part, anchor=(0, 0),
                        at=(x, y), z=-1 if below else 0)

    def layer(self, name, *art, **keywords):
        """Stage art as a transparent sprite, cropped and left where it was drawn."""
        return self.sprite(name, self.staged(art), **keywords)

    def asset_path(self, folder, name, extension):
        return f"{folder}/{PurePosixPath(self.path).stem}/{len(self.assets)}_{name}.{extension}"

    def write(self, output):
        output.scene(self.path, self.record())
        for write in self.assets.values():
            write(output)

    def snapshot(self, height, lettered=False):
        return render(wash(BLACK) + self.flattened(lettered), self.screen, height / self.height, grain=lettered)


def scene(path, class_name="Node", devices=tuple(SCREENS)):
    """Decorates `describe(scene)`. "{device}" in `path` gives a file for each device class; without it there is
    one file, described for the first of `devices`."""
    def decorate(describe):
        chosen = devices if "{device}" in path else devices[:1]
        publish(PurePosixPath(path).stem.replace("_{device}", ""), describe,
                lambda: [Scene(path.format(device=device), class_name, device) for device in chosen])
        return describe
    return decorate


def publish(name, describe, make_blanks):
    """Registers the recipe that describes, writes and previews a scene's versions."""
    @recipe
    def write(output):
        versions = make_blanks()
        for version in versions:
            describe(version)
            version.write(output)
        output.preview(name, lambda: side_by_side([version.snapshot(PREVIEW_HEIGHT, True) for version in versions]))
