"""Writes files of each format into the book."""

import json
import plistlib
import subprocess
import tempfile
from pathlib import Path

from sample.kit.raster import LARGEST_SIDE

INPUTS = ["src/platform/io/scene.fbs"]

PROJECT = Path(__file__).parents[2]
CODECS = {".mp3": ["-c:a", "libmp3lame", "-q:a", "5", "-compression_level", "7"],
          ".ogg": ["-c:a", "libvorbis", "-q:a", "3"]}


class Output:
    """What a recipe is handed. Paths are relative to the book's folder, and `files` lists those written."""

    def __init__(self, folder, previews=None):
        self.folder, self.previews = folder, previews
        self.files = []

    def bytes(self, path, data):
        self._claim(path).write_bytes(data)

    def json(self, path, document):
        rounded = json.loads(json.dumps(document), parse_float=lambda number: round(float(number), 4))
        self.bytes(path, json.dumps(rounded).encode())

    def plist(self, path, document):
        self.bytes(path, plistlib.dumps(document))

    def image(self, path, image):
        if max(image.size) > LARGEST_SIDE:
            raise ValueError(f"{path} is {image.width} by {image.height}; a phone takes {LARGEST_SIDE} a side")
        if path.endswith(".jpg"):
            image.convert("RGB").save(self._claim(path), quality=90, subsampling=0)
        else:
            image.save(self._claim(path), compress_level=1)

    def scene(self, path, record):
        with tempfile.TemporaryDirectory() as scratch:
            source = Path(scratch, "scene.json")
            source.write_text(json.dumps(record))
            subprocess.run(["flatc", "--binary", "-o", scratch, PROJECT / INPUTS[0], source], check=True)
            self.bytes(path, source.with_suffix(".csb").read_bytes())

    def sound(self, path, samples, rate):
        self._encode(path, ["-f", "f32le", "-ar", str(rate), "-ac", "1"], samples.astype("<f4").tobytes(),
                     CODECS[Path(path).suffix])

    def video(self, path, frames, rate):
        size = "{}x{}".format(*frames[0].size)
        # The exact form of the conversion to yuv: the fast one differs with the processor's vector instructions.
        exact = ["-sws_flags", "bicubic+bitexact+accurate_rnd"]
        # The encoder's vector code divides by way of the processor's approximate reciprocal when it weighs how much
        # each block serves the frames after it, and that rounds differently from one processor to the next. Its
        # plain code is the same everywhere, for three seconds more on the intro; leaving out the weighing instead would
        # double the intro's size.
        plain = ["-x264-params", "asm=0"]
        self._encode(path, ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size, "-r", str(rate)],
                     b"".join(frame.convert("RGB").tobytes() for frame in frames),
                     ["-c:v", "libx264", "-preset", "veryfast", "-crf", "19", "-pix_fmt", "yuv420p", *exact, *plain,
                      "-threads", "1"])

    def preview(self, name, draw):
        """Saves the image that `draw()` gives, outside the book, when previews were asked for."""
        if self.previews:
            self.previews.mkdir(parents=True, exist_ok=True)
            draw().convert("RGB").save(self.previews / f"{name}.png", compress_level=1)

    def _encode(self, path, source, data, codec):
        repeatable = ["-fflags", "+bitexact", "-flags", "+bitexact"]
        subprocess.run(["ffmpeg", "-v", "error", "-y", *source, "-i", "-", *codec, *repeatable,
                        self._claim(path).absolute()], input=data, check=True)

    def _claim(self, path):
        self.files.append(path)
        file = self.folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        return file
