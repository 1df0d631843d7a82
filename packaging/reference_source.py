"""The English documentation as the packages read it: their one import point.

The documentation source is docs/reference/reference.py, whose load() gives
{"functions": ..., "messages": {1..15: {"english": ...}}, "families": ...}.
Until it is in the tree, load() gives the same shape from the Python module's
table of function entries and the interim message meanings below; once it is,
this module only forwards to it (and the interim table goes).
"""

import importlib.util
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Interim English meanings of the registered error messages, by number.
_INTERIM_MESSAGES = {
    1: "Temperature outside the range of this function: 0.01 to 374.12 deg C, the saturation "
       "line (0.01 to 374 deg C for the viscosity and conductivity of the saturated phases).",
    2: "Pressure outside the range of this function: 0.0006112 to 22.115 MPa, the saturation "
       "line. Also returned by a function with a vector result when the application could not "
       "allocate the result.",
    3: "Temperature outside the range of this function: 0.01 to 800 deg C.",
    4: "Pressure outside the range of this function: 0.0006112 to 100 MPa.",
    11: "Cross-flow exchanger (FiCross, dtCross): with R <= 1 the four temperatures give P > 1, "
        "which no exchanger reaches; check the temperatures.",
    12: "Cross-flow exchanger (FiCross, dtCross): the four temperatures give P > 1/R (R > 1, or "
        "a negative R when the heated medium cools down), which no exchanger reaches; check "
        "the temperatures.",
}
_UNUSED = "Not used: registered, but no function returns it."


def _module(path, name):
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def load():
    reference = ROOT / "docs" / "reference" / "reference.py"
    if reference.exists():
        sys.path.insert(0, str(reference.parent))
        import reference as source  # noqa: E402 (found only once the path is set)
        return source.load()
    docs = _module(ROOT / "python" / "boilerkit" / "_docs.py", "boilerkit_docs")
    return {
        "functions": docs.DOCS,
        "messages": {n: {"english": _INTERIM_MESSAGES.get(n, _UNUSED)} for n in range(1, 16)},
        "families": [],
    }
