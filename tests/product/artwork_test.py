"""The artwork leaves the controls their room, refuses text that does not fit, and survives its file format."""

import struct
import unittest
from dataclasses import replace
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image

from artwork import bitmap, helptext, pages, skin
from artwork.canvas import DoesNotFit
from artwork.theme import LINES
from modules import MODULES

WHITE = (255, 255, 255)
TINTARA = LINES["Tintara"]


class GreyStudio:
    def sample(self, _settings, size):
        return Image.new("RGB", size, "grey")


def help_pages(text):
    parsed = helptext.parse_pages(text)
    module = replace(MODULES["PurePunch"], pages=len(parsed))
    return list(pages.help_pages(module, TINTARA, parsed, GreyStudio(), []).values())


class ArtworkTest(unittest.TestCase):
    def test_background_is_pure_white_where_controls_erase(self):
        areas = {
            "rows": (10, 90, 211, 306),
            "preview": (232, 71, 484, 289),
            "zoom label": (442, 57, 463, 70),
            "info lines": (1, 361, 499, 415),
        }
        for module in MODULES.values():
            picture = skin.background(LINES[module.line], module.title, helptext.read(module.name).summary)
            for name, area in areas.items():
                with self.subTest(module=module.name, area=name):
                    self.assertEqual({colour for _, colour in picture.crop(area).convert("RGB").getcolors()}, {WHITE})

    def test_text_that_does_not_fit_is_refused(self):
        help_pages("# Titel\n\n## Regler | 0–100\nEin Satz.\n> Bild | a=1\n\n! Ein Tipp.")
        too_much = {
            "title": "# " + "Titel " * 12,
            "text": "# Titel\n\n" + "Ein Satz. " * 90,
            "word": "# Titel\n\n" + "Wort" * 20,
            "note": "# Titel\n\n## Regler | " + "0–100 " * 10,
            "table": "# Titel\n\n" + "- Wort | Ein Satz.\n" * 12,
            "no room for samples": "# Titel\n\n" + "Ein Satz.\n\n" * 9 + "> Bild | a=1\n" * 3,
            "caption": "# Titel\n\n> Eine viel zu lange Unterschrift | a=1",
            "tip": "# Titel\n! " + "Ein Tipp. " * 20,
        }
        for name, text in too_much.items():
            with self.subTest(name), self.assertRaises(DoesNotFit):
                help_pages(text)

    def test_help_buttons_lie_on_their_hot_areas_and_dim_at_the_ends(self):
        areas = (384, 323, 404, 343), (412, 323, 427, 343), (427, 323, 447, 343)
        lit = [
            [page.crop(area).convert("L").getextrema()[0] < 100 for area in areas]
            for page in help_pages("# Eins\n\n# Zwei\n\n# Drei")
        ]
        self.assertEqual(lit, [[False, True, True], [True, True, True], [True, True, False]])

    def test_bitmaps_read_back_at_every_depth(self):
        noise = Image.frombytes("RGB", (81, 16), bytes(n * n % 251 for n in range(81 * 16 * 3)))
        for depth, picture in (4, bitmap.with_palette(noise, 16)), (8, bitmap.with_palette(noise, 256)), (24, noise):
            with self.subTest(depth=depth), TemporaryDirectory() as folder:
                path = Path(folder, "picture.bmp")
                bitmap.save(picture, path)
                self.assertEqual(struct.unpack_from("<H", path.read_bytes(), 28), (depth,))
                with Image.open(path) as read:
                    self.assertEqual(read.convert("RGB").tobytes(), picture.convert("RGB").tobytes())


if __name__ == "__main__":
    unittest.main()
