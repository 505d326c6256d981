"""What the dialog and the help window have in common. Neither has a frame of its own, so the artwork supplies it."""

from .canvas import Box, Canvas
from .theme import CAPITALS, GRAPHITE, HAIRLINE, MUTED, PANEL, TITLE, WHITE, mix

MARGIN = 16
TITLE_BAR_HEIGHT = 48
EMBLEM = Box(MARGIN, 11, 26, 26)
TITLE_X = EMBLEM.right + 10


def _tinted_lens(canvas, line):
    canvas.ellipse(EMBLEM, line.accent)
    canvas.ellipse(Box(EMBLEM.x + 7, EMBLEM.y + 1.5, 17, 17), line.glow)
    canvas.ellipse(Box(EMBLEM.x + 13, EMBLEM.y + 3, 9, 9), mix(line.glow, WHITE, 0.75))


def _odd_one_out(canvas, line):
    for x, y in (0, 0), (0, 14), (14, 14):
        canvas.rectangle(Box(EMBLEM.x + x, EMBLEM.y + y, 12, 12), line.glow if x == 0 < y else line.accent, radius=1)
    canvas.ellipse(Box(EMBLEM.x + 14, EMBLEM.y, 12, 12), mix(line.glow, WHITE, 0.75))


def _sharpening_edge(canvas, line):
    bars = (0, 9, line.accent), (11, 6, mix(line.accent, line.glow, 0.6)), (19, 3, line.glow), (24, 2, WHITE)
    for x, width, colour in bars:
        canvas.rectangle(Box(EMBLEM.x + x, EMBLEM.y, width, EMBLEM.height), colour)


EMBLEMS = {"Tintara": _tinted_lens, "Oddmark": _odd_one_out, "Edgeward": _sharpening_edge}


def window(size, line, topic, title, button_bar):
    """A white window with its title bar, a grey bar for buttons, and an outline."""
    canvas = Canvas(size, WHITE)
    canvas.rectangle(button_bar, PANEL, HAIRLINE)
    canvas.rectangle(canvas.box, outline=MUTED)
    canvas.rectangle(Box(0, 0, canvas.box.width, TITLE_BAR_HEIGHT), GRAPHITE)
    canvas.rectangle(Box(0, TITLE_BAR_HEIGHT - 1, canvas.box.width, 2), line.accent)
    EMBLEMS[line.name](canvas, line)
    x = canvas.text(line.name.upper(), TITLE_X + 1, 17, CAPITALS.coloured(line.glow))
    canvas.text(topic.upper(), x + 7, 17, CAPITALS.coloured(mix(GRAPHITE, WHITE, 0.62)))
    canvas.text(title, TITLE_X, 37, TITLE, room=canvas.box.right - MARGIN - TITLE_X)
    return canvas
