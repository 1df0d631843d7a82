"""Shared helpers of the Python tests: the registry as loaded, generated
argument sets for every registered function, and the boilerkit tool."""

import ast
import itertools
import json
import math
import os
import random
import shutil
import subprocess

import numpy as np
import pytest

import boilerkit
from boilerkit._docs import DOCS

# A solid fuel as fired (W, A, C, H, O, S, N, fly-ash share) for functions
# without a documented example.
DEFAULT_FUEL = [0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.01, 0.2]
GENERIC_SCALARS = [-5.0, 0.0, 0.01, 0.5, 1.0, 2.5, 10.0, 100.0, 300.0, 374.12, 550.0, 800.0, 1500.0]


def registered(*names):
    """The registered functions among names (all registered functions if none given)."""
    fs = boilerkit.functions()
    return [f for f in fs if not names or f.name in names]


def example_arguments(f):
    """Arguments of the documented example, or None."""
    doc = DOCS.get(f.name)
    if doc is None:
        return None
    call = ast.parse(doc["example"][0], mode="eval").body
    assert isinstance(call, ast.Call) and call.func.id == f.name, doc["example"][0]
    return [ast.literal_eval(a) for a in call.args]


def base_arguments(f):
    args = example_arguments(f)
    if args is not None:
        return args
    return [100.0 if k == "scalar" else list(DEFAULT_FUEL) for k in f.arguments]


def generated_calls(f, count=60, seed=1):
    """A list of argument tuples for f: the base point, each argument varied
    alone, random combinations, NaN in each scalar place, vectors of other
    lengths. Many lie outside a function's range on purpose."""
    base = base_arguments(f)
    rng = random.Random(seed + f.position)
    pools = []
    for b, k in zip(base, f.arguments):
        if k == "scalar":
            pool = {float(b) * s for s in (0.5, 0.9, 1.0, 1.1, 2.0)} | set(GENERIC_SCALARS)
            pools.append(sorted(pool))
        else:
            v = [float(x) for x in b]
            pools.append([v, [x * 0.8 for x in v], [x * 1.2 for x in v], v[:-1], v + [0.0],
                          v[:1], [], v * 2])
    calls = [tuple(base)]
    for i, pool in enumerate(pools):
        for value in pool:
            calls.append(tuple(value if j == i else b for j, b in enumerate(base)))
        if f.arguments[i] == "scalar":
            calls.append(tuple(math.nan if j == i else b for j, b in enumerate(base)))
    while len(calls) < count:
        calls.append(tuple(rng.choice(pool) for pool in pools))
    unique = []
    for c in calls:
        if c not in unique:
            unique.append(c)
    return unique


def call_text(name, args):
    return "%s(%s)" % (name, ", ".join(boilerkit._format_argument(a) for a in args))


def tool_path():
    explicit = os.environ.get("BOILERKIT_TOOL")
    if explicit:
        return explicit
    beside = os.path.join(os.path.dirname(boilerkit._native.BUILD_PLUGIN_PATH), "boilerkit")
    if os.path.exists(beside):
        return beside
    return shutil.which("boilerkit")


@pytest.fixture(scope="session")
def tool():
    """Evaluates call texts with the boilerkit tool: a list of (status, value)."""
    path = tool_path()
    if path is None or not os.path.exists(path):
        pytest.skip("the boilerkit tool is not built")

    def evaluate(texts):
        out = subprocess.run([path, "eval", "--json", "-"], input="\n".join(texts) + "\n",
                             capture_output=True, text=True, check=False)
        assert out.returncode in (0, 1), out.stderr
        rows = [json.loads(line) for line in out.stdout.splitlines()]
        assert [r["call"] for r in rows] == texts
        return [(r["status"], _json_value(r["value"])) for r in rows]

    return evaluate


def _json_value(v):
    if v is None:
        return None
    if isinstance(v, list):
        return [_json_value(x) for x in v]
    if isinstance(v, str):
        return float(v)  # "nan", "inf", "-inf"
    return float(v)


def same(a, b):
    """Equal element for element, NaN equal to NaN."""
    return np.array_equal(np.asarray(a, dtype=float), np.asarray(b, dtype=float), equal_nan=True)
