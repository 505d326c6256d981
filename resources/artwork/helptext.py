"""Reads the help texts. Their format is described in resources/help/README.md."""

import re
from configparser import ConfigParser
from dataclasses import dataclass, field
from pathlib import Path
from string import Template

FOLDER = Path(__file__).parent.parent / "help"
FIRST_PAGE = re.compile(r"^(?=# )", re.MULTILINE)
INCLUDE = re.compile(r"^\+ (\S+)$", re.MULTILINE)
CONTINUATION = re.compile(r"\n +")


@dataclass
class Section:
    heading: str = ""
    note: str = ""
    text: str = ""
    rows: list[tuple[str, str]] = field(default_factory=list)  # term, explanation
    samples: list[tuple[str, str]] = field(default_factory=list)  # caption, settings


@dataclass
class Page:
    title: str
    sections: list[Section] = field(default_factory=list)
    tip: str = ""


@dataclass
class Help:
    summary: str
    parameters: list[str]
    example: str
    pages: list[Page]


def _text(path):
    return path.read_text(encoding="utf-8").strip()


def _expand(text, values):
    text = Template(text).substitute(values)
    return INCLUDE.sub(lambda name: _expand(_text(FOLDER / name[1]), values), text)


def _cells(text):
    left, _, right = text.partition("|")
    return left.strip(), right.strip()


def parse_pages(body):
    pages = []
    for block in re.split(r"\n{2,}", body.strip()):
        section = Section()
        for line in CONTINUATION.sub(" ", block).splitlines():
            mark, _, rest = line.partition(" ")
            match mark:
                case "#":
                    pages.append(Page(rest))
                case "!":
                    pages[-1].tip = rest
                case "##":
                    section.heading, section.note = _cells(rest)
                case "-":
                    section.rows.append(_cells(rest))
                case ">":
                    section.samples.append(_cells(rest))
                case _:
                    section.text = f"{section.text} {line}".strip()
        if section != Section():
            pages[-1].sections.append(section)
    return pages


def read(module_name):
    """The help of one module, from the file that has a [section] for it."""
    for path in sorted(FOLDER.glob("*.txt")):
        head, body = FIRST_PAGE.split(_text(path), maxsplit=1)
        members = ConfigParser(interpolation=None)
        members.read_string(head, path.name)
        if module_name in members:
            values = {key: " ".join(value.split()) for key, value in members[module_name].items()}
            return Help(
                summary=_expand(values["summary"], values),
                parameters=values["parameters"].split(),
                example=values["example"],
                pages=parse_pages(_expand(body, values)),
            )
    raise LookupError(f"no text in {FOLDER} has a section [{module_name}]")
