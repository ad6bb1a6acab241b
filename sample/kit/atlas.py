"""Packs the pictures of skeletons into sheets."""

import math
from pathlib import PurePosixPath

from PIL import Image

from sample.kit.raster import LARGEST_SIDE, render_cropped

GAP = 2


class Atlas:
    def __init__(self):
        self.regions = {}  # (art, detail) -> (name, image, box)

    def attachment(self, art, detail):
        """Takes in the art, once however often it is used, and gives the attachment that shows it."""
        if (art, detail) not in self.regions:
            self.regions[art, detail] = f"r{len(self.regions)}", *render_cropped(art, detail)
        name, _, box = self.regions[art, detail]
        return {"region": name, "x": box.centre[0], "y": box.centre[1], "width": box.width, "height": box.height}

    def write(self, output, stem):
        lines = []
        for number, sheet in enumerate(self._sheets(), 1):
            path = f"{stem}{'' if number == 1 else f'-{number}'}.png"
            lines.append(f"image {PurePosixPath(path).name}")
            canvas = Image.new("RGBA", (max(x + image.width for _, image, x, _ in sheet),
                                        max(y + image.height for _, image, _, y in sheet)))
            for name, image, x, y in sheet:
                canvas.paste(image, (x, y))
                lines.append(f"region {x} {y} {image.width} {image.height} {name}")
            output.image(path, canvas)
        output.bytes(f"{stem}.atlas", "".join(f"{line}\n" for line in lines).encode())

    def _sheets(self):
        """Shelves of pictures, tallest first, as lists of (name, image, x, y)."""
        pictures = sorted(((name, image) for name, image, _ in self.regions.values()), key=lambda p: -p[1].height)
        area = sum(image.width * image.height for _, image in pictures)
        width = min(LARGEST_SIDE, max([int(1.2 * math.sqrt(area)), *(image.width for _, image in pictures)]))
        sheet, x, y, next_y = [], 0, 0, 0
        for name, image in pictures:
            if x + image.width > width:
                x, y = 0, next_y
            if sheet and y + image.height > LARGEST_SIDE:
                yield sheet
                sheet, x, y, next_y = [], 0, 0, 0
            sheet.append((name, image, x, y))
            x, next_y = x + image.width + GAP, max(next_y, y + image.height + GAP)
        if sheet:
            yield sheet
