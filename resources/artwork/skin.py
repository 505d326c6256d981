"""The dialog's background and buttons. The positions are those at which the dialog places its controls."""

from .bitmap import with_palette
from .canvas import Box, Canvas
from .theme import BLACK, BODY, BUTTON, CAPITALS, CAPTION, GRAPHITE, INK, MUTED, OUTLINE, PANEL, SMALL, TINY, WHITE, mix
from .typeset import Paragraph
from .window import MARGIN, window

SIZE = (500, 420)
SUMMARY = Box(17, 55, 200, 30)
PREVIEW = Box(232, 71, 252, 218)
ZOOM_RESET = Box(427, 57, 30, 10)
ZOOM_MINUS = Box(462, 57, 10, 10)
ZOOM_PLUS = Box(475, 57, 10, 10)
BUTTON_BAR = Box(0, 312, 500, 44)
SETTINGS_BUTTONS = Box(16, 331, 88, 18)
TOGGLE = Box(173, 331, 37, 18)

SMALL_BUTTON = (37, 18)
CORNER = 3
BUTTONS = {
    "OK": ("OK", (39, 23), BUTTON),
    "CANCEL": ("Abbrechen", (79, 23), BUTTON),
    "SAVE": ("Sichern", SMALL_BUTTON, TINY),
    "LOAD": ("Laden", SMALL_BUTTON, TINY),
    "HELP": ("Hilfe", SMALL_BUTTON, TINY),
}


def _zoom_controls(canvas):
    x, y = ZOOM_RESET.x + 2, ZOOM_RESET.y + 1
    canvas.ellipse(Box(x, y, 7, 7), outline=INK, weight=1.25)
    canvas.stroke([(x + 5.5, y + 5.5), (x + 8.5, y + 8.5)], INK, 1.5)
    for area in ZOOM_MINUS, ZOOM_PLUS:
        # The label "1:10" reaches one pixel into the first area.
        canvas.rectangle(Box(area.x + 1, area.y + 1, 9, 9), INK, radius=2)
        canvas.rectangle(Box(area.x + 3, area.y + 5, 5, 1), WHITE)
    canvas.rectangle(Box(ZOOM_PLUS.x + 5, ZOOM_PLUS.y + 3, 1, 5), WHITE)


def background(line, title, summary):
    canvas = window(SIZE, line, line.purpose, title, BUTTON_BAR)
    canvas.text_before("qor pixelwerk", SIZE[0] - MARGIN, 17, CAPTION.coloured(mix(GRAPHITE, WHITE, 0.62)))
    Paragraph(summary, SUMMARY.width, BODY.coloured(MUTED)).draw_within(canvas, SUMMARY)

    canvas.text("VORSCHAU", PREVIEW.x - 1, 66, CAPITALS)
    canvas.rectangle(PREVIEW.inset(-1), outline=OUTLINE)
    _zoom_controls(canvas)
    canvas.text("Bild ziehen, um den Ausschnitt zu verschieben", PREVIEW.x - 1, PREVIEW.bottom + 14, CAPTION)

    for caption, box in ("Einstellungen", SETTINGS_BUTTONS), ("Beschleunigung", TOGGLE):
        canvas.label(caption, Box(box.x - 20, box.y - 14, box.width + 40, 11), CAPTION)
    return with_palette(canvas.finish(), 256, exact=(WHITE, PANEL, GRAPHITE, line.accent))


def _button(label, size, style, face, edge):
    canvas = Canvas(size, PANEL)
    canvas.rectangle(canvas.box, face, edge, CORNER)
    canvas.label(label, canvas.box.inset(1), style if face == WHITE else style.coloured(WHITE))
    return with_palette(canvas.finish(), 256, exact=(PANEL, face))


def _toggle(line, on):
    """A switch whose knob lies left when off and right when on."""
    canvas = Canvas(TOGGLE.size, PANEL)
    face = line.accent if on else WHITE
    canvas.rectangle(canvas.box, face, face if on else OUTLINE, radius=TOGGLE.height / 2)
    if on:
        canvas.ellipse(Box(22, 3, 12, 12), WHITE)
        canvas.label("An", Box(4, 0, 17, 18), SMALL.coloured(WHITE))
    else:
        canvas.ellipse(Box(4, 4, 10, 10), MUTED)
        canvas.label("Aus", Box(15, 0, 19, 18), SMALL)
    return with_palette(canvas.finish(), 256, exact=(PANEL, face))


def buttons(line):
    """Every button by its resource name. OK carries the accent; a pressed button is dark."""
    pressed = mix(line.accent, BLACK, 0.45)
    bitmaps = {"ENTE_BUTTON": _toggle(line, on=False), "FAST_ENTE_BUTTON": _toggle(line, on=True)}
    for name, button in BUTTONS.items():
        face, edge = (line.accent, line.accent) if name == "OK" else (WHITE, OUTLINE)
        bitmaps[f"{name}_BUTTON"] = _button(*button, face, edge)
        bitmaps[f"PRESSED_{name}_BUTTON"] = _button(*button, pressed, pressed)
    return bitmaps
