"""Breaks running text into lines. Words between *asterisks* are set in bold."""

import re

from .canvas import DoesNotFit, text_width
from .theme import BODY, STRONG

LEADING = 15
ASCENT = 11  # from the top of a line to its baseline
NO_BREAK_SPACE = "\N{NO-BREAK SPACE}"
# No line ends between a number and its unit, before a dash, or after a bold digit or letter that names a choice.
SPACE_TO_KEEP = re.compile(r"(?<=\d) (?=(%|mm|pix|dpi|sek)(?!\w))| (?=–)|(?<=\*\w\*) ")


def _words(text, plain, strong):
    """Each word as its runs of (letters, style): a bold word may end in a plain comma."""
    bold = False
    for word in SPACE_TO_KEEP.sub(NO_BREAK_SPACE, text).split(" "):
        runs = []
        for index, letters in enumerate(word.split("*")):
            bold ^= index > 0
            runs.append((letters, strong if bold else plain))
        yield runs


class Paragraph:
    def __init__(self, text, width, plain=BODY, strong=STRONG):
        self._text = text
        self._runs = []
        x = row = 0
        for word in _words(text, plain, strong):
            length = sum(text_width(*run) for run in word)
            if length > width:
                raise DoesNotFit(f'a word of "{text}" is too wide')
            if x + length > width:
                x, row = 0, row + 1
            for letters, style in word:
                self._runs.append((letters, x, row * LEADING + ASCENT, style))
                x += text_width(letters, style)
            x += text_width(" ", plain)
        self.height = (row + 1) * LEADING if text else 0

    def draw(self, canvas, left, top):
        for letters, x, baseline, style in self._runs:
            canvas.text(letters, left + x, top + baseline, style)

    def draw_within(self, canvas, box):
        if self.height > box.height:
            raise DoesNotFit(f'"{self._text}" is too long')
        self.draw(canvas, box.x, box.y)
