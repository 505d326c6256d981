"""Writes every bitmap of one module as <RESOURCE_NAME>.bmp."""

import argparse
from pathlib import Path

from artwork import bitmap, skin
from artwork.theme import LINES
from modules import MODULES


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--module", required=True, choices=MODULES, metavar="NAME")
    parser.add_argument("--out", required=True, type=Path, help="the folder to fill")
    parser.add_argument("--host", required=True, type=Path, help="the stand-in host, which renders the samples")
    parser.add_argument("--plugins", required=True, type=Path, help="the folder of the modules that host loads")
    parser.add_argument("--photos", required=True, type=Path, help="the folder of the sample photographs")
    arguments = parser.parse_args()

    module = MODULES[arguments.module]
    line = LINES[module.line]
    bitmaps = {"FILTER_MAIN_BITMAP": skin.background(line, module.title, "")} | skin.buttons(line)
    # Until the help texts and the samples arrive.
    from artwork import pictograms, window
    from artwork.canvas import Box
    from PIL import ImageOps

    for page in range(1, module.pages + 1):
        canvas = window.window((460, 350), line, module.title, f"Seite {page}", Box(0, 314, 460, 36))
        bitmaps[f"FILTER_HELP_BITMAP{page}"] = canvas.finish()
    for suffix, count in zip(("", "2"), module.popups):
        items = [*pictograms.profiles((79, 14), line), *pictograms.viewing_distances((79, 14), line)]
        for number, item in enumerate(items[3 if suffix else 0 :][:count], 1):
            bitmaps[f"FILTER_BUTTONUP{suffix}_BITMAP{number}"] = ImageOps.expand(item, 1, "white")
            bitmaps[f"FILTER_BUTTONDOWN{suffix}_BITMAP{number}"] = ImageOps.expand(item, 1, "black")
    arguments.out.mkdir(parents=True, exist_ok=True)
    for name, image in bitmaps.items():
        bitmap.save(image, arguments.out / f"{name}.bmp")


if __name__ == "__main__":
    main()
