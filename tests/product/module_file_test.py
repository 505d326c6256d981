"""Reads the built .8bf files back as a host does before it calls them."""

import struct
import unittest
from pathlib import Path

import pefile
from modules import MODULES

PLUGINS = Path(__file__).resolve().parents[2] / "build/win32/plugins"
BITMAP, DIALOG = 2, 5
GERMAN = 1031


def read_resources(file):
    """{(type, name, language): bytes}"""

    def label(entry):
        return entry.id if entry.name is None else str(entry.name)

    return {
        (label(kind), label(name), language.id): file.get_data(data.OffsetToData, data.Size)
        for kind in file.DIRECTORY_ENTRY_RESOURCE.entries
        for name in kind.directory.entries
        for language in name.directory.entries
        for data in [language.data.struct]
    }


FILES = {name: pefile.PE(str(PLUGINS / f"{name}.8bf")) for name in MODULES}
RESOURCES = {name: read_resources(file) for name, file in FILES.items()}


def resource(module, kind, name=16000):
    return RESOURCES[module][kind, name, GERMAN]


def properties(module):
    data, found = resource(module, "PIPL")[10:], {}
    while data:
        (size,) = struct.unpack_from("<I", data, 12)
        found[data[4:8][::-1].decode()], data = data[16 : 16 + size], data[16 + size :]
    return found


class ModuleFiles(unittest.TestCase):
    def test_two_exports_and_only_system_imports(self):
        for name, file in FILES.items():
            with self.subTest(name):
                self.assertEqual((file.FILE_HEADER.Machine, file.is_dll()), (0x14C, True))
                exports = {symbol.ordinal: symbol.name for symbol in file.DIRECTORY_ENTRY_EXPORT.symbols}
                self.assertEqual(exports, {1: b"ENTRYPOINT", 2: b"FilterProc"})
                imports = {entry.dll.lower().removesuffix(b".dll") for entry in file.DIRECTORY_ENTRY_IMPORT}
                self.assertLessEqual(imports, {b"kernel32", b"user32", b"gdi32", b"comdlg32", b"msvcrt"})

    def test_one_property_list_byte_for_byte(self):
        self.assertEqual(
            resource("PurePunch", "PIPL"),
            b"\1\0\0\0\0\0\x09\0\0\0"
            b"MIB8dnik\0\0\0\0\x04\0\0\0MFB8"
            b"MIB8eman\0\0\0\0\x10\0\0\0\x0dPure Punch...\0\0"
            b"MIB8gtac\0\0\0\0\x14\0\0\0\x10qor Tintara 1.0d\0\0\0"
            b"MIB8srev\0\0\0\0\x04\0\0\0\0\0\4\0"
            b"MIB868xw\0\0\0\0\x0c\0\0\0ENTRYPOINT\0\0"
            b"MIB8mtsh\0\0\0\0\x14\0\0\0\0\0\0\x0061qt61qt\x80\x3e\0\0\0\0\0\0"
            b"MIB8edom\0\0\0\0\x04\0\0\0\x5e\x40\0\0"
            b"MIB8lbne\0\0\0\0\x44\0\0\0in (PSHOP_ImageMode, RGBMode, CMYKMode, GrayScaleMode, LabMode)\0\0\0\0\0"
            b"MIB8icif\0\0\0\0\x1c\0\0\0" + b"\1\1\6\0" * 7,
        )

    def test_one_terminology_byte_for_byte(self):
        self.assertEqual(
            resource("PurePunch", "AETE"),
            b"\1\0\1\0\0\0\0\0\1\0"
            b"\x0dqor-pixelwerk\x14qorpixelwerk plug-in61qt\1\0\1\0\1\0"
            b"\x0aPure Punch\x1aqor Tintara Filter plug-in61qt61qt"
            b"llun\0\0\0RmI#\0\0\xb0\2\0"
            b"\x0bParameter 11rapgnol\0\0\0"
            b"\x0bParameter 22rapgnol\0\0\0"
            b"\0\0\0\0\0\0",
        )

    def test_each_module_has_its_own_identity(self):
        for name, module in MODULES.items():
            with self.subTest(name):
                found, terms = properties(name), resource(name, "AETE")
                self.assertEqual(found["name"][1:].rstrip(b"\0").decode(), module.title + "...")
                self.assertIn(module.line.encode(), found["catg"])
                self.assertEqual(found["hstm"][4:12], module.code[::-1].encode() * 2)
                self.assertEqual(found["fici"][::4], bytes([4 if name.startswith("Edgeward") else 1] * 7))
                self.assertIn(f"qor {module.brand} Filter plug-in{module.code[::-1]}".encode(), terms)
                self.assertEqual(terms.count(b"rapgnol"), module.declared)

    def test_the_irregular_ones(self):
        self.assertEqual(properties("Moonwash")["name"], b"\x0bMoonwash...\0\0\0\0")
        self.assertIn(b"\x0cParameter 10arapgnol", resource("TwintoneFilterUserDefined", "AETE"))
        for name, count in {"PosterBurst": 3, "DreamSoften": 5, "GreyDawnBlue": 6}.items():
            self.assertEqual(resource(name, "AETE").count(b"Parameter"), count)
        sharing = {name for name in MODULES if b"5ewk" in properties(name)["hstm"]}
        self.assertEqual(sharing, {"GreyDawnBlue", "Fadeband0h", "Fadeband32h", "Fadeband220h"})

    def test_dialog_templates(self):
        font = struct.pack("<H", 8) + "MS Sans Serif\0".encode("utf-16-le")
        window = struct.pack("<IIH4h3H", 0x80880040, 0, 0, 0, 0, 330, 195, 0, 0, 0) + font
        popup = struct.pack("<IIH4h3H", 0x80880000, 0, 0, 0, 0, 0, 0, 0, 0, 0)
        for name in MODULES:
            templates = {key[1]: data for key, data in RESOURCES[name].items() if key[::2] == (DIALOG, GERMAN)}
            self.assertEqual(templates, {"MAINDIALOG": window, "HELPDIALOG": window, "POPUP1": popup, "POPUP2": popup})

    def test_bitmap_names_and_sizes(self):
        common = {"FILTER_MAIN_BITMAP": (500, 420), "ENTE_BUTTON": (37, 18), "FAST_ENTE_BUTTON": (37, 18)}
        buttons = {"OK": (39, 23), "CANCEL": (79, 23), "SAVE": (37, 18), "LOAD": (37, 18), "HELP": (37, 18)}
        common |= {f"{form}{button}_BUTTON": size for button, size in buttons.items() for form in ("", "PRESSED_")}
        for name, module in MODULES.items():
            expected = common | {f"FILTER_HELP_BITMAP{page + 1}": (460, 350) for page in range(module.pages)}
            for popup, items in zip(("", "2"), module.popups):
                for form in ("UP", "DOWN"):
                    expected |= {f"FILTER_BUTTON{form}{popup}_BITMAP{item + 1}": (81, 16) for item in range(items)}
            bitmaps = {key[1]: data for key, data in RESOURCES[name].items() if key[::2] == (BITMAP, GERMAN)}
            with self.subTest(name):
                self.assertEqual({key: struct.unpack_from("<ii", data, 4) for key, data in bitmaps.items()}, expected)


if __name__ == "__main__":
    unittest.main()
