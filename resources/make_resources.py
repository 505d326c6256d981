"""Usage: make_resources.py MODULE FOLDER

Writes a module's property list, its scripting terminology, and the resource script module.rc that gathers them with
the dialog templates and every bitmap in the folder.
"""

import struct
import sys
from pathlib import Path

from modules import MODULES

RESOURCE_ID = 16000
KEY_ENDINGS = "123456789a"

SCRIPT = """\
#define FRAME 0x80880000 /* WS_POPUP | WS_BORDER | WS_SYSMENU */
#define DS_SETFONT 0x40

LANGUAGE 7, 1 /* German (Germany) */

{id} PIPL "properties.bin"
{id} AETE "terminology.bin"

MAINDIALOG DIALOG 0, 0, 330, 195 STYLE FRAME | DS_SETFONT FONT 8, "MS Sans Serif" BEGIN END
HELPDIALOG DIALOG 0, 0, 330, 195 STYLE FRAME | DS_SETFONT FONT 8, "MS Sans Serif" BEGIN END
POPUP1 DIALOG 0, 0, 0, 0 STYLE FRAME BEGIN END
POPUP2 DIALOG 0, 0, 0, 0 STYLE FRAME BEGIN END

"""


def int16(*values):
    return struct.pack(f"<{len(values)}H", *values)


def int32(*values):
    return struct.pack(f"<{len(values)}I", *values)


def code(characters):
    """A four-character code is a little-endian number, so it reads backwards in the file."""
    return characters.encode("ascii")[::-1]


def counted(text):
    return bytes([len(text)]) + text.encode("cp1252")


def terminated(text):
    return text.encode("cp1252") + b"\0"


def padded(data):
    """At least one zero byte, and on to a multiple of four."""
    return data + bytes(4 - len(data) % 4)


def property_list(module):
    input_handling = 4 if module.sharpens else 1  # Transparency on a white matte, or as it is.
    properties = {
        "kind": code("8BFM"),
        "name": padded(counted(module.title + "...")),
        "catg": padded(counted(f"qor {module.line} 1.0d")),
        "vers": int32(4 << 16),
        "wx86": padded(terminated("ENTRYPOINT")),
        "hstm": int32(0) + code(module.code) * 2 + int16(RESOURCE_ID) + bytes(6),
        "mode": padded(bytes([0x5E, 0x40])),  # Greyscale, RGB, CMYK, HSL, HSB; Lab.
        "enbl": padded(terminated("in (PSHOP_ImageMode, RGBMode, CMYKMode, GrayScaleMode, LabMode)")),
        "fici": bytes([input_handling, 1, 6, 0]) * 7,  # In all seven cases also blank data and layer masks.
    }
    head = int16(1) + int32(0, len(properties))
    return head + b"".join(code("8BIM") + code(key) + int32(0, len(data)) + data for key, data in properties.items())


def terminology(module):
    def typed(type_code, flags=0):
        return code(type_code) + counted("") + int16(flags)

    parameters = b"".join(
        counted(f"Parameter {i + 1}") + code("par" + KEY_ENDINGS[i]) + typed("long") for i in range(module.declared)
    )
    event = (
        counted(module.title)
        + counted(f"qor {module.brand} Filter plug-in")
        + code(module.code) * 2
        + typed("null")  # No reply.
        + typed("#ImR", 0xB000)  # Acts on an image.
        + int16(module.declared)
        + parameters
    )
    suite = counted("qor-pixelwerk") + counted("qorpixelwerk plug-in") + code(module.code) + int16(1, 1)
    head = int16(1) + bytes([1, 0]) + int16(0, 0)
    # One suite with one event; no classes, comparison operators or enumerations.
    return head + int16(1) + suite + int16(1) + event + int16(0, 0, 0)


def main(name, folder):
    (folder / "properties.bin").write_bytes(property_list(MODULES[name]))
    (folder / "terminology.bin").write_bytes(terminology(MODULES[name]))
    bitmaps = "".join(f'{path.stem} BITMAP "{path.name}"\n' for path in sorted(folder.glob("*.bmp")))
    (folder / "module.rc").write_text(SCRIPT.format(id=RESOURCE_ID) + bitmaps)


if __name__ == "__main__":
    main(sys.argv[1], Path(sys.argv[2]))
