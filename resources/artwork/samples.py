"""Pictures that show a filter at work. The stand-in host renders them with the real module."""

import subprocess
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image

UNFILTERED = "unfiltered"


@cache
def _photograph(path):
    return Image.open(path).convert("RGB")


@dataclass(frozen=True)
class View:
    """A part of a photograph: `width` pixels around `focus`. Without a width, it is shown pixel for pixel."""

    file: str
    focus: tuple[int, int]
    width: int | None = None

    def cut(self, folder, size):
        """The view in the proportions of `size`, moved as far as needed to stay inside the photograph."""
        photo = _photograph(folder / self.file)
        scale = min((self.width or size[0]) / size[0], photo.width / size[0], photo.height / size[1])
        width, height = (round(length * scale) for length in size)
        left = max(0, min(self.focus[0] - width // 2, photo.width - width))
        top = max(0, min(self.focus[1] - height // 2, photo.height - height))
        return photo.crop((left, top, left + width, top + height))


class GreyCard:
    """Shows nothing but what the filter adds: the shape of a gradient or a vignette."""

    LEVEL = 150
    WIDTH = 400

    def cut(self, _folder, size):
        return Image.new("RGB", (self.WIDTH, self.WIDTH * size[1] // size[0]), (self.LEVEL,) * 3)


class ColourChart:
    """Twelve hues side by side, for the colours that no photograph has."""

    HUES = 12
    SATURATION = 150
    VALUE = 190

    def cut(self, _folder, size):
        chart = Image.new("HSV", (self.HUES, 1))
        chart.putdata([(255 * hue // self.HUES, self.SATURATION, self.VALUE) for hue in range(self.HUES)])
        return chart.convert("RGB").resize(size, Image.Resampling.NEAREST)


VIEWS = {
    "card": GreyCard(),
    "chart": ColourChart(),
    "astronaut": View("astronaut.png", (256, 140), 512),
    "portrait": View("astronaut.png", (226, 118), 330),
    "face": View("astronaut.png", (224, 118)),
    "suit": View("astronaut.png", (165, 350), 330),
    "cat": View("chelsea.png", (225, 160), 451),
    "eyes": View("chelsea.png", (245, 124), 260),
    "eye": View("chelsea.png", (180, 114)),
    "nose": View("chelsea.png", (262, 232)),
    "brow": View("chelsea.png", (300, 120)),
    "iris": View("chelsea.png", (172, 116), 130),
    "coffee": View("coffee.png", (300, 170), 600),
    "rocket": View("rocket.jpg", (320, 300), 640),
    "launchpad": View("rocket.jpg", (320, 390), 440),
    "lamps": View("rocket.jpg", (170, 385), 220),
}


@dataclass(frozen=True)
class Studio:
    """Renders samples of one module. A sample's settings, such as "photo=cat opacity=40", amend the example's."""

    host: Path
    plugins: Path
    photos: Path
    module_name: str
    parameters: list[str]  # in the order of the scripting keys
    example: str

    def sample(self, settings, size):
        values = self._values(settings)
        picture = VIEWS[values["photo"]].cut(self.photos, size)
        if UNFILTERED not in values:
            picture = self.filter(picture, settings)
        return picture.resize(size, Image.Resampling.LANCZOS)

    def filter(self, picture, settings):
        options = []
        for name, value in self._values(settings).items():
            if name == "dpi":
                options += ["--dpi", value]
            elif name != "photo":
                options += ["--set", f"{self.parameters.index(name) + 1}={value}"]
        with TemporaryDirectory() as folder:
            source, result = Path(folder, "source.png"), Path(folder, "result.png")
            picture.save(source, compress_level=0)
            command = [self.host, "--plugins", self.plugins, self.module_name, source, result, *options]
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
            return Image.open(result).convert("RGB")

    def _values(self, settings):
        return dict(setting.partition("=")[::2] for setting in f"{self.example} {settings}".split())
