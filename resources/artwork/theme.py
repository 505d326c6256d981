"""The colours and type styles of the whole product."""

from dataclasses import dataclass, replace

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GRAPHITE = (32, 34, 39)  # title bars and headings
INK = (52, 55, 62)  # running text
MUTED = (108, 112, 121)  # captions
OUTLINE = (176, 180, 188)
HAIRLINE = (218, 221, 226)
PANEL = (241, 242, 244)


def mix(colour, other, share):
    """The colour that lies `share` of the way from `colour` to `other`."""
    return tuple(round(a + (b - a) * share) for a, b in zip(colour, other))


@dataclass(frozen=True)
class Line:
    """What sets a product line apart. White text is legible on its accent."""

    name: str
    purpose: str
    accent: tuple[int, int, int]

    @property
    def glow(self):
        """The accent as it is used on graphite."""
        return mix(self.accent, WHITE, 0.4)


LINES = {
    line.name: line
    for line in (
        Line("Tintara", "Farbeffekte", (198, 84, 22)),
        Line("Oddmark", "Abstrakte Effekte", (134, 70, 196)),
        Line("Edgeward", "Schärfen für die Ausgabe", (8, 122, 158)),
    )
}


@dataclass(frozen=True)
class Style:
    font: str
    size: float
    colour: tuple[int, int, int]
    tracking: float = 0  # extra pixels between letters

    def coloured(self, colour):
        return replace(self, colour=colour)


# At 11 pixels, Inter's small letters and capitals are a whole number of pixels high, which keeps them crisp.
TITLE = Style("Inter-Medium", 18, WHITE)
BODY = Style("Inter-Regular", 11, INK)
STRONG = Style("Inter-SemiBold", 11, GRAPHITE)
BUTTON = Style("Inter-Medium", 11, GRAPHITE)
SMALL = Style("Inter-Medium", 9.25, GRAPHITE)
TINY = Style("Inter-Medium", 8.5, GRAPHITE, tracking=0.2)  # spaced, so that "rn" does not read as "m"
CAPTION = SMALL.coloured(MUTED)
CAPITALS = Style("Inter-SemiBold", 8.25, MUTED, tracking=0.6)
