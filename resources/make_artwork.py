"""Writes every bitmap of one module as <RESOURCE_NAME>.bmp."""

import argparse
import sys
from pathlib import Path

from artwork import bitmap, helptext, pages, popups, skin
from artwork.canvas import DoesNotFit
from artwork.samples import Studio
from artwork.theme import LINES
from modules import MODULES


def draw(module, text, studio):
    """The module's bitmaps by their resource names."""
    line = LINES[module.line]
    faces = popups.faces(module, line, studio)
    return {
        "FILTER_MAIN_BITMAP": skin.background(line, module.title, text.summary),
        **skin.buttons(line),
        **popups.items(module, faces),
        **pages.help_pages(module, line, text.pages, studio, faces),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--module", required=True, choices=MODULES, metavar="NAME")
    parser.add_argument("--out", required=True, type=Path, help="the folder to fill")
    parser.add_argument("--host", required=True, type=Path, help="the stand-in host, which renders the samples")
    parser.add_argument("--plugins", required=True, type=Path, help="the folder of the modules that host loads")
    parser.add_argument("--photos", required=True, type=Path, help="the folder of the sample photographs")
    arguments = parser.parse_args()

    module = MODULES[arguments.module]
    text = helptext.read(module.name)
    studio = Studio(arguments.host, arguments.plugins, arguments.photos, module.name, text.parameters, text.example)
    try:
        bitmaps = draw(module, text, studio)
    except DoesNotFit as reason:
        sys.exit(f"{module.name}: {reason}")
    arguments.out.mkdir(parents=True, exist_ok=True)
    for name, image in bitmaps.items():
        bitmap.save(image, arguments.out / f"{name}.bmp")


if __name__ == "__main__":
    main()
