"""Redraws the buildings and the scenery in assets/drawings. Run: python3 tools/drawings"""

from pathlib import Path

from backdrops import emblem, title, world_map
from buildings import BUILDINGS
from town import town

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "drawings"
DRAWINGS = {"scenery/town": town, "scenery/title": title, "scenery/map": world_map, "ui/emblem": emblem}
DRAWINGS |= {"building/" + draw.__name__.replace("_", "-"): draw for draw in BUILDINGS}

for name, draw in DRAWINGS.items():
    file = FOLDER / f"{name}.svg"
    file.parent.mkdir(exist_ok=True)
    file.write_text(draw().text(), encoding="utf-8")
