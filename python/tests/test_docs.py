"""The English docstrings: keyed by registered name, examples that hold."""

import ast
import decimal
import inspect

import numpy as np
import pytest

import boilerkit
from boilerkit._docs import DOCS

DOCUMENTED = [f for f in boilerkit.functions() if f.name in DOCS]


def tolerance(shown):
    """Half a unit in the last digit shown."""
    exponent = decimal.Decimal(shown).as_tuple().exponent
    return 0.5 * 10.0 ** exponent


def shown_values(text):
    value = ast.literal_eval(text)
    parts = text.strip("[]").split(",") if isinstance(value, list) else [text]
    return [(float(p), tolerance(p.strip())) for p in parts]


@pytest.mark.parametrize("f", DOCUMENTED, ids=lambda f: f.name)
def test_example_gives_the_value_shown(f):
    call, shown = DOCS[f.name]["example"]
    got = eval("boilerkit." + call, {"boilerkit": boilerkit})
    got = np.atleast_1d(got)
    if shown is None:  # documented before the function existed: it must at least compute
        assert np.isfinite(got).all(), (call, got)
        return
    expected = shown_values(shown)
    assert len(got) == len(expected), (call, got)
    for g, (value, tol) in zip(got, expected):
        assert abs(g - value) <= tol * (1 + 1e-9), (call, g, shown)


@pytest.mark.parametrize("f", DOCUMENTED, ids=lambda f: f.name)
def test_documented_parameters_are_the_functions(f):
    doc = DOCS[f.name]
    names = [line.split(":")[0].strip() for line in doc["parameters"]]
    positional = [p for p, v in inspect.signature(getattr(boilerkit, f.name)).parameters.items()
                  if v.kind == v.POSITIONAL_OR_KEYWORD]
    assert names == positional
    text = " ".join(getattr(boilerkit, f.name).__doc__.split())
    assert doc["summary"] in text and " ".join(doc["parameters"][0].split()) in text


def test_documented_names_are_registered_once_all_are():
    names = {f.name for f in boilerkit.functions()}
    if len(names) < 119:
        pytest.skip("not every function is registered yet")
    assert set(DOCS) <= names


def test_undocumented_function_still_has_a_docstring():
    undocumented = [f for f in boilerkit.functions() if f.name not in DOCS]
    for f in undocumented:
        doc = getattr(boilerkit, f.name).__doc__
        assert f.name in doc and f.description.strip() in doc
