"""The items of the popup selectors."""

from PIL import Image, ImageOps

from . import pictograms
from .bitmap import with_palette
from .canvas import Box, Canvas
from .samples import UNFILTERED
from .theme import BLACK, OUTLINE, SMALL, STRONG, WHITE

FACE = (79, 14)  # an item without its frame
FEW_COLOURS = {"Quill", "WarmGlow"}  # their items have 16 colours, all others 256
WEDGE_STEPS = 10
LIGHT_ALGORITHMS = "ABCD"
LETTER = Box(0, 0, 14, FACE[1])
OFF_MARK = Box(LETTER.right, 0, 21, FACE[1])


def _grey_wedge():
    steps = Image.new("L", (WEDGE_STEPS, 1))
    steps.putdata([255 * step // (WEDGE_STEPS - 1) for step in range(WEDGE_STEPS)])
    return steps.resize(FACE, Image.Resampling.NEAREST).convert("RGB")


def _quill_set(studio, number):
    return studio.filter(_grey_wedge(), f"set={number} strength=60")


def _fever_set(studio, number):
    return studio.sample(f"set={number} photo=eyes blur=35", FACE)


def _flip_method(studio, number):
    """The same eye before and after."""
    half = (FACE[0] // 2, FACE[1])
    face = Image.new("RGB", FACE, WHITE)
    face.paste(studio.sample(f"photo=iris {UNFILTERED}", half))
    face.paste(studio.sample(f"photo=iris method={number}", half), (FACE[0] - half[0], 0))
    return face


def _light_algorithm(studio, number):
    """A landscape behind the algorithm's letter. The last one gives no light, and says so."""
    canvas = Canvas(FACE, BLACK)
    landscape = studio.sample(f"photo=launchpad algorithm={number} light=240", (FACE[0] - LETTER.width, FACE[1]))
    canvas.picture(landscape, LETTER.right, 0)
    canvas.label(LIGHT_ALGORITHMS[number - 1], LETTER, STRONG.coloured(WHITE))
    if number == len(LIGHT_ALGORITHMS):
        canvas.rectangle(OFF_MARK, BLACK)
        canvas.label("aus", OFF_MARK, SMALL.coloured(WHITE))
    return canvas.finish()


SAMPLERS = {"Quill": _quill_set, "FeverVisions": _fever_set, "ToneFlip": _flip_method, "WarmGlow": _light_algorithm}


def faces(module, line, studio):
    """For each of the module's popups, the pictures of its items."""
    if module.sharpens:
        return [list(pictograms.profiles(FACE, line)), list(pictograms.viewing_distances(FACE, line))]
    return [[SAMPLERS[module.name](studio, number + 1) for number in range(count)] for count in module.popups]


def items(module, popups):
    """Every item by its resource name: with a light frame, and with a black one for when the pointer is on it."""
    colours = 16 if module.name in FEW_COLOURS else 256
    light = OUTLINE if module.sharpens else WHITE  # The pale pictograms need an edge.
    return {
        f"FILTER_BUTTON{state}{suffix}_BITMAP{number}": with_palette(ImageOps.expand(face, 1, frame), colours)
        for suffix, popup in zip(("", "2"), popups)
        for number, face in enumerate(popup, 1)
        for state, frame in (("UP", light), ("DOWN", BLACK))
    }
