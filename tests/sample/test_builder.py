"""The generator redoes exactly what changed, and makes the same files on every machine. Each test builds a
tiny book of its own with the real machinery."""

import hashlib
import os
import pickle
import platform
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from unittest import mock

PACKAGE = Path(__file__).parents[2] / "sample"
sys.path.insert(0, str(PACKAGE.parent))

from PIL import Image  # noqa: E402

from sample.book.interface import intro  # noqa: E402


def module(file, contents, preamble=""):
    return f"from sample.kit import recipe\n{preamble}\nrecipe(lambda output: output.bytes({file!r}, {contents}))\n"


class Builder(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory())) / "project"
        shutil.copytree(PACKAGE, self.project / "sample", ignore=shutil.ignore_patterns("book", "props"))
        self.write("props/wood.py", "GRAIN = b'oak'")
        self.write("props/door.py", "from sample.props.wood import (\n    GRAIN,\n)")
        self.write("book/one/p1.py", module("door", "door.GRAIN", "from sample.props import door"))
        self.write("book/one/p2.py", module("sky", "b'blue'"))
        self.assertEqual(self.build(), {"door": "oak", "sky": "blue"})

    def write(self, path, text):
        file = self.project / "sample" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def build(self, succeeds=True):
        """The book's files. Each is then overwritten with "kept", to show whether the next build remakes it."""
        # A build this small takes a moment; one that hangs fails the test rather than the whole run.
        run = subprocess.run([sys.executable, "-B", "-m", "sample", "out"], cwd=self.project, capture_output=True,
                             timeout=120)
        self.assertEqual(run.returncode == 0, succeeds, run.stderr)
        files = {file: file.read_text() for file in (self.project / "out").glob("[!.]*")}
        for file in files:
            file.write_text("kept")
        return {file.name: text for file, text in files.items()}

    def test_a_change_redoes_only_its_importers_even_in_a_moved_project(self):
        self.project = self.project.rename(self.project.with_name("elsewhere"))
        self.write("props/wood.py", "GRAIN = b'elm'")
        self.assertEqual(self.build(), {"door": "elm", "sky": "kept"})

    def test_a_change_to_the_writers_redoes_every_module(self):
        self.write("kit/output.py", (PACKAGE / "kit/output.py").read_text() + "# Changed.\n")
        self.assertEqual(self.build(), {"door": "oak", "sky": "blue"})

    def test_lost_files_return_and_those_of_a_removed_module_go(self):
        (self.project / "out/door").unlink()
        (self.project / "sample/book/one/p2.py").unlink()
        self.assertEqual(self.build(), {"door": "oak"})

    def test_a_failure_spares_the_rest_and_is_not_forgotten(self):
        self.write("book/one/p1.py", module("door", "1 / 0"))
        self.write("book/one/p2.py", module("sky", "b'grey'"))
        self.assertEqual(self.build(succeeds=False), {"sky": "grey"})
        self.assertEqual(self.build(succeeds=False), {"sky": "kept"})

    def test_two_modules_may_not_write_one_file(self):
        self.write("book/one/p3.py", module("sky", "b'red'"))
        self.build(succeeds=False)
        (self.project / "sample/book/one/p3.py").unlink()
        self.assertEqual(self.build(), {"door": "kept", "sky": "blue"})


# Makes the video of pickled frames through the builder's writer, in a process of its own with its own PATH.
MAKE = """
import pickle, sys
from pathlib import Path
from sample.kit.output import Output
folder, name = Path(sys.argv[1]), sys.argv[2]
Output(folder).video(name, *pickle.loads((folder / "frames").read_bytes()))
"""
# Under emulation the encoder takes a few seconds a frame of the intro's size.
DEADLINE = 300


class Video(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def digests(self, frames, rate, ways):
        """The SHA-256 of the video that the writer makes of `frames` with ffmpeg run each of `ways`, a command in
        which "{ffmpeg}" stands for ffmpeg itself. The ways are tried side by side."""
        (self.folder / "frames").write_bytes(pickle.dumps((frames, rate)))

        def make(index, way):
            shim = self.folder / str(index) / "ffmpeg"
            shim.parent.mkdir()
            shim.write_text(f'#!/bin/sh\nexec {way.format(ffmpeg=shutil.which("ffmpeg"))} "$@"\n')
            shim.chmod(0o755)
            try:
                run = subprocess.run([sys.executable, "-c", MAKE, self.folder, f"{index}.mp4"], cwd=PACKAGE.parent,
                                     env=dict(os.environ, PATH=f"{shim.parent}:{os.environ['PATH']}"),
                                     capture_output=True, text=True, timeout=DEADLINE)
            except subprocess.TimeoutExpired:
                self.fail(f"{way} made no video in {DEADLINE} s")
            self.assertEqual(run.returncode, 0, f"{way}: {run.stderr}")
            return hashlib.sha256((self.folder / f"{index}.mp4").read_bytes()).hexdigest()

        with ThreadPoolExecutor(len(ways)) as pool:
            return dict(zip(ways, pool.map(make, range(len(ways)), ways)))

    def assertSameEverywhere(self, digests):
        usual = next(iter(digests.values()))
        self.assertEqual(digests, dict.fromkeys(digests, usual))

    def test_is_the_same_whatever_vectors_the_processor_has(self):
        """ffmpeg converts the pictures with the fastest code that the processor has, unless told to be exact."""
        # Every colour changes along every row and from one picture to the next.
        frames = [Image.new("RGB", (94, 54)) for _ in range(3)]
        for shift, frame in enumerate(frames):
            frame.putdata([(x * 5 % 256, (y * 9 + shift * 40) % 256, x * y % 256)
                           for y in range(frame.height) for x in range(frame.width)])
        self.assertSameEverywhere(self.digests(frames, 10, ["{ffmpeg}", "{ffmpeg} -cpuflags 0"]))

    @unittest.skipUnless(platform.machine() == "x86_64",
                         "only an x86-64 ffmpeg runs on the emulated x86-64 processors that it compares")
    def test_is_the_same_on_emulated_processors(self):
        """The encoder picks its code by processor too. Where that shows is rare and depends on the pictures: the
        intro's first frames at full size show it, where made-up clips and most smaller pieces of the intro did not."""
        drawn = mock.Mock()
        intro.video(drawn)
        _, frames, rate = drawn.video.call_args.args
        # Nehalem has no AVX; "max" is all that the emulator has, AVX2 and FMA among it.
        ways = ["{ffmpeg}", "qemu-x86_64 -cpu Nehalem {ffmpeg}", "qemu-x86_64 -cpu max {ffmpeg}"]
        self.assertSameEverywhere(self.digests(frames[:8], rate, ways))


if __name__ == "__main__":
    unittest.main()
