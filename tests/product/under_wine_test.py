"""The real modules under Wine, and the command line that runs them."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from modules import MODULES
from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
BUILD = PROJECT / "build"


def native(program, *arguments):
    return subprocess.run([BUILD / "native/bin" / program, *arguments], capture_output=True, text=True)


def windows(program, *arguments):
    command = [PROJECT / "scripts/wine", BUILD / f"win32/bin/{program}.exe", *arguments]
    return subprocess.run(command, capture_output=True, text=True)


class Twins(unittest.TestCase):
    maxDiff = None

    def test_every_module_matches_its_native_twin(self):
        real, twin = windows("fingerprints"), native("fingerprints")
        self.assertEqual((real.returncode, twin.returncode), (0, 0), real.stderr + twin.stderr)
        self.assertEqual({line.split()[0] for line in real.stdout.splitlines()}, set(MODULES))
        self.assertEqual(sorted(real.stdout.splitlines()), sorted(twin.stdout.splitlines()))


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.input, self.output = self.folder / "in.png", self.folder / "out.png"
        Image.new("RGBA", (3, 1), (200, 100, 0, 77)).save(self.input)

    def test_filters_a_selection(self):
        run = windows("testhost", "--set", "2=0", "--select", "1,0,2,1", "PurePunch", self.input, self.output)
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))
        with Image.open(self.output) as result:
            self.assertEqual(list(result.getdata()), [(200, 100, 0, 77), (228, 128, 28, 77), (228, 128, 28, 77)])

    def test_lists_the_filters(self):
        self.assertEqual(windows("testhost", "--list").stdout.split(), sorted(MODULES))

    def test_finds_the_filters_however_it_was_started(self):
        folder = BUILD / "native/bin"
        for how, (command, where, path) in {
            "from its folder": ("./testhost", folder, os.environ["PATH"]),
            "through PATH": ("testhost", self.folder, str(folder)),
        }.items():
            with self.subTest(how):
                run = subprocess.run([command, "--list"], cwd=where, env={"PATH": path}, capture_output=True, text=True)
                self.assertEqual((run.stdout.split(), run.stderr), (sorted(MODULES), ""))

    def test_a_mistake_gives_one_line_and_no_file(self):
        files = [self.input, self.output]
        for culprit, arguments in {
            "Punchy": ["Punchy", *files],
            "1=much": ["PurePunch", *files, "--set", "1=much"],
            "1=2147483648": ["PurePunch", *files, "--set", "1=2147483648"],
            "only 2 parameters": ["PurePunch", *files, "--set", "3=1"],
            "hsv": ["PurePunch", *files, "--mode", "hsv"],
            "selection": ["PurePunch", *files, "--select", "2,0,2,1"],
            "--dpi": ["PurePunch", *files, "--dpi"],
            "'0'": ["PurePunch", *files, "--dpi", "0"],
            "--dialog": ["PurePunch", *files, "--dialog"],
            "--fast": ["PurePunch", *files, "--fast"],
            "missing.png": ["PurePunch", self.folder / "missing.png", self.output],
            "out.gif": ["PurePunch", self.input, self.folder / "out.gif"],
            "OUTPUT": ["PurePunch", self.input],
        }.items():
            with self.subTest(culprit):
                run = native("testhost", *arguments)
                self.assertEqual((run.returncode, run.stderr.count("\n")), (1, 1))
                self.assertIn(culprit, run.stderr)
                self.assertEqual(list(self.folder.iterdir()), [self.input])


if __name__ == "__main__":
    unittest.main()
