"""The generator redoes exactly what changed, and makes the same files on every machine. Each test builds a
tiny book of its own with the real machinery."""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

PACKAGE = Path(__file__).parents[2] / "sample"
sys.path.insert(0, str(PACKAGE.parent))

from PIL import Image  # noqa: E402

from sample.kit.output import Output  # noqa: E402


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


class Video(unittest.TestCase):
    def test_is_the_same_whatever_vectors_the_processor_has(self):
        """ffmpeg converts the pictures with the fastest code that the processor has, unless told to be exact."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        plain = folder / "plain" / "ffmpeg"
        plain.parent.mkdir()
        plain.write_text(f'#!/bin/sh\nexec {shutil.which("ffmpeg")} -cpuflags 0 "$@"\n')
        plain.chmod(0o755)
        # Every colour changes along every row and from one picture to the next.
        frames = [Image.new("RGB", (94, 54)) for _ in range(3)]
        for shift, frame in enumerate(frames):
            frame.putdata([(x * 5 % 256, (y * 9 + shift * 40) % 256, x * y % 256)
                           for y in range(frame.height) for x in range(frame.width)])

        def make(name, path):
            with mock.patch.dict(os.environ, PATH=path):
                Output(folder).video(name, frames, 10)
            return hashlib.sha256((folder / name).read_bytes()).hexdigest()

        usual = make("usual.mp4", os.environ["PATH"])
        self.assertEqual(make("plain.mp4", f"{plain.parent}:{os.environ['PATH']}"), usual)


if __name__ == "__main__":
    unittest.main()
