"""The help pages. The three buttons lie where the help window has its hot areas."""

from .canvas import Box, DoesNotFit
from .samples import UNFILTERED
from .sections import COLUMN_GAP, SAMPLE_GAP, draw_sample, draw_sections
from .theme import CAPTION, GRAPHITE, HAIRLINE, OUTLINE, PANEL, STRONG, WHITE
from .typeset import LEADING, Paragraph
from .window import MARGIN, window

SIZE = (460, 350)
CONTENT = Box(MARGIN, 58, 428, 247)
BEFORE = Box(CONTENT.right - 182, CONTENT.y, 182, 121)
AFTER = BEFORE._replace(y=BEFORE.bottom + SAMPLE_GAP)
INTRODUCTION = CONTENT._replace(width=BEFORE.x - COLUMN_GAP - CONTENT.x)
BUTTON_BAR = Box(0, 314, 460, 36)
TIP = Box(MARGIN, 316, 330, 2 * LEADING)
PREVIOUS = Box(384, 323, 20, 20)
CLOSE = Box(412, 323, 15, 20)
NEXT = Box(427, 323, 20, 20)


def _button(canvas, box, strokes, enabled=True):
    canvas.rectangle(box, WHITE if enabled else PANEL, OUTLINE if enabled else HAIRLINE, radius=3)
    x, y = box.centre
    for points in strokes:
        canvas.stroke([(x + dx, y + dy) for dx, dy in points], GRAPHITE if enabled else OUTLINE, 1.5)


def _navigation(canvas, number, count):
    canvas.text_before(f"{number} / {count}", PREVIOUS.x - 8, PREVIOUS.y + 14, CAPTION)
    _button(canvas, PREVIOUS, [[(1.5, -4), (-2.5, 0), (1.5, 4)]], enabled=number > 1)
    _button(canvas, CLOSE, [[(-3, -3), (3, 3)], [(-3, 3), (3, -3)]])
    _button(canvas, NEXT, [[(-1.5, -4), (2.5, 0), (-1.5, 4)]], enabled=number < count)


def _tip(canvas, text, line):
    tip = Paragraph(f"*Tipp:* {text}", TIP.width, strong=STRONG.coloured(line.accent))
    tip.draw_within(canvas, TIP._replace(y=TIP.y + max(0, TIP.height - tip.height + 1) // 2))


def _page(module, line, page, number, studio, popups):
    canvas = window(SIZE, line, module.title, page.title, BUTTON_BAR)
    _navigation(canvas, number, module.pages)
    _tip(canvas, page.tip, line)
    if number == 1:
        draw_sample(canvas, BEFORE, "Vorher", studio.sample(UNFILTERED, BEFORE.size))
        draw_sample(canvas, AFTER, "Nachher", studio.sample("", AFTER.size))
    draw_sections(canvas, INTRODUCTION if number == 1 else CONTENT, page.sections, line, studio, popups)
    return canvas.finish()


def help_pages(module, line, pages, studio, popups):
    """Every page by its resource name."""
    if len(pages) != module.pages:
        raise ValueError(f"{module.name} needs {module.pages} help pages, its text has {len(pages)}")
    bitmaps = {}
    for number, page in enumerate(pages, 1):
        try:
            bitmaps[f"FILTER_HELP_BITMAP{number}"] = _page(module, line, page, number, studio, popups)
        except DoesNotFit as reason:
            raise DoesNotFit(f"help page {number}: {reason}") from None
    return bitmaps
