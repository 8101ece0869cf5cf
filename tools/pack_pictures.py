#!/usr/bin/env python3
"""Writes one SVG file for each row of the picture table, and a Qt resource list of them.

Usage: pack_pictures.py TABLE OUTPUT_FOLDER

A picture's tint becomes the `color` attribute of its root element, which is where
PictureProvider reads it.
"""

import base64
import difflib
import hashlib
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

ICON_PACKAGE = "@iconify-json/game-icons@1.2.4"
ICON_ARCHIVE = "iconify-json-game-icons-1.2.4.tgz"
ICON_SHA512 = (
    "/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg=="
)
ROW = re.compile(r"([a-z0-9-]+/[a-z0-9-]+)\s+(\S+)(?:\s+([0-9A-Fa-f]{6}))?")


def is_intact(archive):
    if not archive.is_file():
        return False
    digest = hashlib.sha512(archive.read_bytes()).digest()
    return base64.b64encode(digest).decode() == ICON_SHA512


def icon_archive():
    """The icon package, fetched once into the user's cache and shared by every build folder."""
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvanta"
    archive = cache / ICON_ARCHIVE
    if is_intact(archive):
        return archive
    cache.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=cache) as folder:
        command = ["npm", "pack", "--ignore-scripts", "--loglevel=error", ICON_PACKAGE]
        try:
            subprocess.run(command, cwd=folder, check=True, stdout=subprocess.DEVNULL)
        except (OSError, subprocess.CalledProcessError) as error:
            sys.exit(f"Cannot fetch {ICON_PACKAGE} with npm: {error}")
        fetched = Path(folder) / ICON_ARCHIVE
        if not is_intact(fetched):
            sys.exit(f"{ICON_PACKAGE} does not have the expected SHA-512.")
        fetched.replace(archive)
    return archive


def load_icons():
    """Every icon of the package as an SVG text, by name."""
    with tarfile.open(icon_archive()) as archive:
        package = json.load(archive.extractfile("package/icons.json"))
    return {
        name: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'
        .format_map(package | icon)
        for name, icon in package["icons"].items()
    }


def picture_text(source, tint, drawings, icons):
    if source.endswith(".svg"):
        if not (drawings / source).is_file():
            raise ValueError(f"no drawing {drawings / source}")
        text = (drawings / source).read_text(encoding="utf-8")
    elif source not in icons:
        similar = ", ".join(difflib.get_close_matches(source, icons, n=5)) or "none"
        raise ValueError(f"unknown icon '{source}' (similar: {similar})")
    elif not tint:
        raise ValueError(f"the icon '{source}' needs a tint")
    else:
        text = icons[source]
    return text.replace("<svg ", f'<svg color="#{tint}" ', 1) if tint else text


def read_pictures(table, icons):
    """The SVG text of each picture by name. Exits with a list of all the faulty rows."""
    pictures, faults = {}, []
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), start=1):
        line = line.partition("#")[0].strip()
        if not line:
            continue
        try:
            row = ROW.fullmatch(line)
            if not row:
                raise ValueError("expected 'group/name  icon-or-file.svg  RRGGBB'")
            name, source, tint = row.groups()
            if name in pictures:
                raise ValueError(f"the name '{name}' is repeated")
            pictures[name] = picture_text(source, tint, table.parent / "drawings", icons)
        except ValueError as fault:
            faults.append(f"{table}:{number}: error: {fault}")
    if faults:
        sys.exit("\n".join(faults))
    return pictures


def write_resource(pictures, folder):
    for name, text in pictures.items():
        file = folder / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")
    files = "".join(f"<file>{name}.svg</file>\n" for name in pictures)
    (folder / "pictures.qrc").write_text(
        f'<RCC><qresource prefix="/pictures">\n{files}</qresource></RCC>\n', encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    write_resource(read_pictures(Path(sys.argv[1]), load_icons()), Path(sys.argv[2]))
