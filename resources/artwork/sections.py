"""Lays out the sections of a help page. Text keeps its size; the samples take the height that is left."""

import re

from PIL import ImageOps

from .canvas import Box, DoesNotFit, text_width
from .popups import FACE
from .theme import CAPTION, GRAPHITE, HAIRLINE, SMALL, STRONG, WHITE
from .typeset import ASCENT, LEADING, Paragraph

SECTION_GAP = 11
COLUMN_GAP = 14
SAMPLE_GAP = 5
ROW_PADDING = 3
MOST_SAMPLES_BESIDE_TEXT = 2
SAMPLE_WIDTH_BESIDE_TEXT = 98
SAMPLE_HEIGHTS = range(120, 49, -1)  # the best first
RIM_SHADE = 0.85
POPUP_ITEM = re.compile(r"popup (\d) item (\d)")


def draw_sample(canvas, box, caption, picture):
    """The picture's rim is shaded, so that white parts do not run out into the page."""
    canvas.picture(picture.point(lambda level: round(level * RIM_SHADE)), box.x, box.y)
    canvas.picture(ImageOps.crop(picture, 1), box.x + 1, box.y + 1)
    tag = Box(box.x, box.bottom - 13, round(text_width(caption, SMALL)) + 10, 13)
    if tag.width > box.width:
        raise DoesNotFit(f'"{caption}" is wider than its picture')
    canvas.rectangle(tag, GRAPHITE)
    canvas.label(caption, tag, SMALL.coloured(WHITE))


class _Table:
    """Rows of a term and its explanation, between hairlines. A term may be the picture of a popup item."""

    def __init__(self, rows, width, popups):
        terms = [self._term(term, popups) for term, _ in rows]
        widths = (text_width(term, STRONG) if isinstance(term, str) else FACE[0] for term in terms)
        self._width = width
        self._indent = round(max(widths, default=0)) + COLUMN_GAP
        self._rows = [(term, Paragraph(text, width - self._indent)) for term, (_, text) in zip(terms, rows)]
        self.height = sum(self._row_height(text) for _, text in self._rows)

    @staticmethod
    def _term(term, popups):
        item = POPUP_ITEM.fullmatch(term)
        return popups[int(item[1]) - 1][int(item[2]) - 1] if item else term

    @staticmethod
    def _row_height(text):
        return 1 + text.height + 2 * ROW_PADDING

    def draw(self, canvas, left, top):
        for term, text in self._rows:
            canvas.rectangle(Box(left, top, self._width, 1), HAIRLINE)
            inside = top + 1 + ROW_PADDING
            if isinstance(term, str):
                canvas.text(term, left, inside + ASCENT, STRONG)
            else:
                canvas.picture(term, left, inside)
            text.draw(canvas, left + self._indent, inside)
            top += self._row_height(text)


class _Layout:
    """Heading, text and table from top to bottom. One or two samples stand to their right, more in a row below."""

    def __init__(self, section, width, popups):
        self._section = section
        count = len(section.samples)
        self._beside = count <= MOST_SAMPLES_BESIDE_TEXT
        self._pitch = SAMPLE_WIDTH_BESIDE_TEXT + SAMPLE_GAP if self._beside else (width + SAMPLE_GAP) / count
        self._samples_x = width + SAMPLE_GAP - count * self._pitch
        self._width = self._samples_x - COLUMN_GAP if self._beside and count else width
        self._text = Paragraph(section.text, self._width)
        self._table = _Table(section.rows, self._width, popups)
        self._text_y = LEADING if section.heading else 0
        self._table_y = self._text_y + self._text.height
        if self._table_y and section.rows:
            self._table_y += SAMPLE_GAP
        self._words_height = self._table_y + self._table.height

    def _sample_boxes(self, left, top, height):
        y = top if self._beside else top + self._words_height + SAMPLE_GAP
        edges = [round(left + self._samples_x + n * self._pitch) for n in range(len(self._section.samples) + 1)]
        height = min(height, round(self._pitch) - SAMPLE_GAP)  # never taller than wide
        return [Box(x, y, following - SAMPLE_GAP - x, height) for x, following in zip(edges, edges[1:])]

    def height(self, sample_height):
        return max([self._words_height, *(box.bottom for box in self._sample_boxes(0, 0, sample_height))])

    def draw(self, canvas, left, top, sample_height, line, studio):
        section = self._section
        x = canvas.text(section.heading, left, top + ASCENT, STRONG.coloured(line.accent), self._width) + 6
        if section.note:
            canvas.text(section.note, x, top + ASCENT, CAPTION, left + self._width - x)
        self._text.draw(canvas, left, top + self._text_y)
        self._table.draw(canvas, left, top + self._table_y)
        for box, (caption, settings) in zip(self._sample_boxes(left, top, sample_height), section.samples):
            draw_sample(canvas, box, caption, studio.sample(settings, box.size))


def draw_sections(canvas, box, sections, line, studio, popups):
    layouts = [_Layout(section, box.width, popups) for section in sections]
    for sample_height in SAMPLE_HEIGHTS:
        excess = sum(layout.height(sample_height) + SECTION_GAP for layout in layouts) - SECTION_GAP - box.height
        if excess <= 0:
            break
    else:
        raise DoesNotFit(f"the text is {excess} pixels too long")
    top = box.y
    for layout in layouts:
        layout.draw(canvas, box.x, top, sample_height, line, studio)
        top += layout.height(sample_height) + SECTION_GAP
