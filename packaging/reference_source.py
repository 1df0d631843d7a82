"""The English documentation as the packages read it: their one import point.

The documentation source is docs/reference/reference.py, whose load() gives
{"functions": ..., "messages": {1..15: {"english": ...}}, "families": ...}.
"""

import importlib.util
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def load():
    path = ROOT / "docs" / "reference" / "reference.py"
    found = importlib.util.spec_from_file_location("boilerkit_reference", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.load()
