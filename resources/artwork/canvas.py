"""A surface with smooth shapes and evenly spaced text, addressed in the pixels of the finished bitmap."""

from functools import cache
from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

FONTS = Path("/usr/share/fonts/opentype/inter")  # Debian's fonts-inter
OVERSAMPLING = 4


class DoesNotFit(Exception):
    """A text needs more room than its place has."""


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def size(self):
        return self.width, self.height

    def inset(self, margin):
        return Box(self.x + margin, self.y + margin, self.width - 2 * margin, self.height - 2 * margin)


def _fine(*lengths):
    return tuple(round(length * OVERSAMPLING) for length in lengths)


def _corners(box):
    left, top, right, bottom = _fine(box.x, box.y, box.right, box.bottom)
    return left, top, right - 1, bottom - 1


@cache
def _font(style):
    return ImageFont.truetype(str(FONTS / f"{style.font}.otf"), *_fine(style.size))


@cache
def text_width(text, style):
    if style.tracking and len(text) > 1:
        return sum(text_width(letter, style) + style.tracking for letter in text) - style.tracking
    return _font(style).getlength(text) / OVERSAMPLING


def _capital_height(style):
    return round(-_font(style).getbbox("H", anchor="ls")[1] / OVERSAMPLING)


class Canvas:
    def __init__(self, size, colour):
        self.box = Box(0, 0, *size)
        self._image = Image.new("RGB", _fine(*size), colour)
        self._draw = ImageDraw.Draw(self._image)

    def rectangle(self, box, fill=None, outline=None, radius=0):
        if radius:
            self._draw.rounded_rectangle(_corners(box), *_fine(radius), fill, outline, OVERSAMPLING)
        else:
            self._draw.rectangle(_corners(box), fill, outline, OVERSAMPLING)

    def ellipse(self, box, fill=None, outline=None, weight=1):
        self._draw.ellipse(_corners(box), fill, outline, *_fine(weight))

    def polygon(self, points, fill):
        self._draw.polygon([_fine(*point) for point in points], fill)

    def stroke(self, points, colour, weight=1):
        self._draw.line([_fine(*point) for point in points], colour, *_fine(weight), joint="curve")

    def picture(self, image, x, y):
        """Places a picture pixel for pixel."""
        self._image.paste(image.resize(_fine(*image.size), Image.Resampling.NEAREST), _fine(x, y))

    def text(self, text, x, baseline, style, room=None):
        """Writes one line and returns where it ends. Its room reaches to the canvas's edge unless given."""
        if text_width(text, style) > (self.box.right - x if room is None else room):
            raise DoesNotFit(f'"{text}" is too wide')
        for piece in text if style.tracking else [text]:
            self._draw.text(_fine(x, baseline), piece, style.colour, _font(style), anchor="ls")
            x += text_width(piece, style) + style.tracking
        return x

    def text_before(self, text, right, baseline, style):
        self.text(text, right - text_width(text, style), baseline, style)

    def label(self, text, box, style):
        """Centres one line in a box."""
        baseline = box.y + (box.height + _capital_height(style) + 1) // 2
        self.text(text, box.centre[0] - text_width(text, style) / 2, baseline, style, box.width)

    def finish(self):
        return self._image.reduce(OVERSAMPLING)
