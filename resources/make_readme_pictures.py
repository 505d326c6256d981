"""Remakes the README's pictures in docs/. Needs the built modules and an X display: run scripts/pictures."""

import subprocess
import time
from pathlib import Path

from artwork import helptext, theme
from artwork.canvas import Box, Canvas
from artwork.samples import UNFILTERED, Studio
from modules import MODULES
from PIL import Image, ImageGrab

PROJECT = Path(__file__).resolve().parent.parent
BUILD = PROJECT / "build"

DIALOG_SIZE = (500, 420)
COLUMNS = 8
SAMPLE_SIZE = (160, 120)
GAP = 8
HEADING_HEIGHT = 36
CAPTION_HEIGHT = 22


def samples_of(line):
    """(caption, picture) for the photograph and for each filter of a line, at the settings of its help's example."""
    modules = [module for module in MODULES.values() if module.line == line.name]
    view = "photo=eye" if modules[0].sharpens else "photo=portrait"

    def render(module, settings):
        text = helptext.read(module.name)
        places = BUILD / "native/bin/testhost", BUILD / "native/plugins", BUILD / "samples"
        return Studio(*places, module.name, text.parameters, text.example).sample(settings, SAMPLE_SIZE)

    return [("Unfiltered", render(modules[0], f"{view} {UNFILTERED}"))] + [(m.title, render(m, view)) for m in modules]


def gallery():
    cell_width, cell_height = SAMPLE_SIZE[0] + GAP, SAMPLE_SIZE[1] + CAPTION_HEIGHT
    shelves = {line: samples_of(line) for line in theme.LINES.values()}
    heights = {line: HEADING_HEIGHT + -(-len(samples) // COLUMNS) * cell_height for line, samples in shelves.items()}
    canvas = Canvas((COLUMNS * cell_width + GAP, sum(heights.values())), theme.WHITE)
    top = 0
    for line, samples in shelves.items():
        canvas.text(line.name, GAP, top + HEADING_HEIGHT - GAP, theme.TITLE.coloured(line.accent))
        for index, (caption, picture) in enumerate(samples):
            row, column = divmod(index, COLUMNS)
            cell = Box(GAP + column * cell_width, top + HEADING_HEIGHT + row * cell_height, *SAMPLE_SIZE)
            canvas.picture(picture, cell.x, cell.y)
            canvas.text(caption, cell.x, cell.bottom + 13, theme.BODY, cell_width)
        top += heights[line]
    return canvas.finish()


def screenshot(module, photograph):
    """The real module's dialog, once it has stopped changing."""
    host = [PROJECT / "scripts/wine", BUILD / "win32/bin/testhost.exe", "--dialog", "--dpi", "150"]
    with subprocess.Popen([*host, module, BUILD / "samples" / photograph, BUILD / "unused.png"]) as process:
        previous = None
        while process.poll() is None:
            time.sleep(1)
            screen = ImageGrab.grab()
            dialog = screen.crop(screen.getbbox())
            if dialog.size == DIALOG_SIZE and dialog == previous:
                process.kill()
                return dialog
            previous = dialog
    raise SystemExit(f"{module} showed no dialog")


def dialogs():
    shots = [screenshot("WarmGlow", "chelsea.png"), screenshot("EdgewardInkjetInputsense", "astronaut.png")]
    width, height = DIALOG_SIZE
    sheet = Image.new("RGB", (len(shots) * (width + GAP) + GAP, height + 2 * GAP), theme.HAIRLINE)
    for index, shot in enumerate(shots):
        sheet.paste(shot, (GAP + index * (width + GAP), GAP))
    return sheet


if __name__ == "__main__":
    gallery().save(PROJECT / "docs/gallery.jpg", quality=88, subsampling=0)
    dialogs().save(PROJECT / "docs/dialogs.png", optimize=True)
