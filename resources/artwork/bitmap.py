"""Palettes and .bmp files."""

import struct

from PIL import Image, ImageChops

from .theme import BLACK, WHITE

FILE_HEADER = struct.Struct("<2sI4xI")
INFO_HEADER = struct.Struct("<IiiHH4xI8xI4x")
PALETTE_REFINEMENTS = 3


def with_palette(image, colours, exact=(WHITE, BLACK)):
    """Reduces a picture to a palette of `colours` entries. Pixels of the `exact` colours stay just as they are."""
    free = colours - len(exact)
    reduced = image.quantize(free, Image.Quantize.MAXCOVERAGE, PALETTE_REFINEMENTS)
    palette = (reduced.getpalette() + [0] * 3 * free)[: 3 * free]
    for index, colour in enumerate(exact, free):
        red, green, blue = ImageChops.difference(image, Image.new("RGB", image.size, colour)).split()
        difference = ImageChops.lighter(red, ImageChops.lighter(green, blue))
        reduced.paste(index, mask=difference.point(lambda level: 0 if level else 255))
        palette += colour
    reduced.putpalette(palette)
    return reduced


def save(image, path):
    """Writes 24 bits per pixel, or as few as the picture's palette needs. Pillow itself cannot write four."""
    palette = image.getpalette() if image.mode == "P" else []
    colours = len(palette) // 3
    depth, packing = (24, "BGR") if not colours else (4, "P;4") if colours <= 16 else (8, "P")
    stride = (image.width * depth + 31) // 32 * 4
    rows = image.tobytes("raw", packing, stride, -1)
    table = b"".join(bytes([*reversed(palette[at : at + 3]), 0]) for at in range(0, len(palette), 3))
    start = FILE_HEADER.size + INFO_HEADER.size + len(table)
    path.write_bytes(
        FILE_HEADER.pack(b"BM", start + len(rows), start)
        + INFO_HEADER.pack(INFO_HEADER.size, *image.size, 1, depth, len(rows), colours)
        + table
        + rows
    )
