"""Reads the module table. As a program, writes what the C++ build needs of it."""

import sys
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Module:
    """One row of modules.txt, which explains the fields."""

    name: str
    line: str
    title: str
    settings_title: str
    code: str
    brand: str
    keys: int
    saved: int
    declared: int
    pages: int
    popups: tuple[int, ...]

    @property
    def sharpens(self):
        return self.line == "Edgeward"


def _read_table():
    lines = Path(__file__).with_name("modules.txt").read_text(encoding="utf-8").splitlines()
    head, *rows = ([cell.strip() for cell in line.split("|")] for line in lines if line and line[0] != "#")
    for cells in rows:
        row = dict(zip(head, cells, strict=True))
        row["settings_title"] = row["settings_title"] or row["title"]
        row["popups"] = tuple(map(int, row["popups"].split()))
        yield Module(**row | {count: int(row[count]) for count in ("keys", "saved", "declared", "pages")})


MODULES = {module.name: module for module in _read_table()}


def cpp_table():
    filters = "".join(f"extern const Filter k{name};\n" for name in MODULES)
    rows = "".join(
        f'    {{"{m.name}", "{m.settings_title}", {m.keys}, {m.saved}, '
        f'{"kSharpeningLine" if m.sharpens else "kEffectLines"}, k{m.name}}},\n'
        for m in MODULES.values()
    )
    return (
        '// Generated from resources/modules.txt.\n#pragma once\n\n#include "shell/module.h"\n\n'
        f"namespace qor {{\n\n{filters}\ninline constexpr Module kModules[] = {{\n{rows}}};\n\n}}  // namespace qor\n"
    )


if __name__ == "__main__":
    header = Path(sys.argv[1])
    if not header.exists() or header.read_text(encoding="utf-8") != cpp_table():
        header.parent.mkdir(parents=True, exist_ok=True)
        header.write_text(cpp_table(), encoding="utf-8")
    print(";".join(MODULES), end="")
