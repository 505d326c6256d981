"""The drawn popup items of the sharpeners: viewing distances and profiles."""

from .canvas import Box, Canvas
from .theme import GRAPHITE, HAIRLINE, PANEL, SMALL, WHITE, mix

LABEL_X = 23


def _book(canvas, accent):
    canvas.polygon([(4, 3), (10.5, 4), (10.5, 12), (4, 11)], accent)
    canvas.polygon([(18, 3), (11.5, 4), (11.5, 12), (18, 11)], accent)


def _carton(canvas, accent, front, depth):
    left, top, right, bottom = front.x, front.y, front.right, front.bottom
    lid = [(left, top), (left + depth, top - depth), (right + depth, top - depth), (right, top)]
    side = [(right, top), (right + depth, top - depth), (right + depth, bottom - depth), (right, bottom)]
    canvas.polygon(lid, mix(accent, WHITE, 0.5))
    canvas.polygon(side, mix(accent, GRAPHITE, 0.55))
    canvas.rectangle(front, accent)


def _small_box(canvas, accent):
    _carton(canvas, accent, Box(7, 6, 6, 5), 2)


def _large_box(canvas, accent):
    _carton(canvas, accent, Box(4, 4, 11, 9), 3)


def _sheet(canvas, accent, box):
    """A printed sheet that shows a mountain."""
    canvas.rectangle(box, accent)
    art = box.inset(1)
    canvas.polygon([(art.x, art.bottom), (art.x + art.width * 0.4, art.y + 2), (art.right, art.bottom)], WHITE)


def _poster(canvas, accent):
    _sheet(canvas, accent, Box(7, 2, 8, 10))


def _billboard(canvas, accent):
    _sheet(canvas, accent, Box(3, 1, 16, 9))
    for x in 6, 15:
        canvas.rectangle(Box(x, 10, 1, 3), GRAPHITE)


VIEWING_DISTANCES = {
    "Buch": _book,
    "Kleine Box": _small_box,
    "Große Box": _large_box,
    "Poster": _poster,
    "Großplakat": _billboard,
}
PROFILES = {"Sanft": 0.55, "Normal": 0.2, "Kräftig": 0.0}  # how pale the portrait is


def _tile(size, label):
    canvas = Canvas(size, PANEL)
    canvas.text(label, LABEL_X, 10, SMALL)
    return canvas


def viewing_distances(size, line):
    for label, draw in VIEWING_DISTANCES.items():
        canvas = _tile(size, label)
        draw(canvas, line.accent)
        yield canvas.finish()


def profiles(size, line):
    """A portrait that gains in strength, and a gauge of three bars."""
    for strength, (label, paleness) in enumerate(PROFILES.items(), 1):
        canvas = _tile(size, label)
        colour = mix(line.accent, WHITE, paleness)
        canvas.ellipse(Box(8, 1.5, 6, 6.5), colour)
        canvas.ellipse(Box(5, 8.5, 12, 11), colour)
        for bar in range(len(PROFILES)):
            height = 4 + 3 * bar
            canvas.rectangle(Box(64 + 4 * bar, 12 - height, 3, height), line.accent if bar < strength else HAIRLINE)
        yield canvas.finish()
