"""Calls: results equal the tool's, broadcasting, vectors, errors, threads."""

import concurrent.futures
import math

import numpy as np
import pytest

import boilerkit
from conftest import base_arguments, call_text, generated_calls, registered, same

ALL = boilerkit.functions()
ids = lambda f: f.name  # noqa: E731


def fn(f):
    return getattr(boilerkit, f.name)


def stack(calls, i, kind):
    """Argument i of every call as one array (vectors: rows of equal length)."""
    column = [c[i] for c in calls]
    return np.array(column, dtype=float)


# --- equality with the boilerkit tool --------------------------------------

@pytest.mark.parametrize("f", ALL, ids=ids)
def test_scalar_calls_equal_the_tool(f, tool):
    calls = generated_calls(f)
    expected = tool([call_text(f.name, c) for c in calls])
    successes = 0
    for args, (status, value) in zip(calls, expected):
        if status == 0:
            successes += 1
            got = fn(f)(*args)
            assert same(got, value), (call_text(f.name, args), got, value)
            if f.result == "scalar":
                assert type(got) is float
        else:
            with pytest.raises(boilerkit.RangeError) as e:
                fn(f)(*args)
            assert e.value.status == status
            assert np.all(np.isnan(fn(f)(*args, errors="nan")))
    assert successes > 0, "no generated call of %s succeeded" % f.name


@pytest.mark.parametrize("f", ALL, ids=ids)
def test_array_call_equals_the_tool_element_for_element(f, tool):
    calls = generated_calls(f)
    # One array call per group of calls whose vector arguments have one length.
    groups = {}
    for c in calls:
        key = tuple(len(a) for a, k in zip(c, f.arguments) if k == "vector")
        groups.setdefault(key, []).append(c)
    for group in groups.values():
        expected = tool([call_text(f.name, c) for c in group])
        args = [stack(group, i, k) for i, k in enumerate(f.arguments)]
        got = fn(f)(*args)
        assert len(got) == len(group)
        assert same(fn(f).ufunc(*args), got)  # the raw ufunc: the same values
        for args_i, g, (status, value) in zip(group, got, expected):
            if status == 0:
                assert same(g, value), call_text(f.name, args_i)
            else:
                assert np.all(np.isnan(g)), call_text(f.name, args_i)


# --- broadcasting ------------------------------------------------------------

def scalar_only(fs):
    return [f for f in fs if all(k == "scalar" for k in f.arguments) and f.result == "scalar"]


@pytest.mark.parametrize("f", scalar_only(ALL), ids=ids)
def test_broadcast_shapes(f):
    base = [float(a) for a in base_arguments(f)]
    call = fn(f)
    one = call(*base)
    # 1-D in the first argument, the others plain numbers.
    first = np.array([base[0], base[0] * 0.9, base[0] * 1.1])
    expected = [call(*([x] + base[1:]), errors="nan") for x in first]
    got = call(*([first] + base[1:]))
    assert isinstance(got, np.ndarray) and got.shape == (3,)
    assert same(got, expected)
    # 2-D, and a 0-d array is a scalar call.
    assert call(*([np.full((2, 3), base[0])] + base[1:])).shape == (2, 3)
    assert same(call(*([np.full((2, 3), base[0])] + base[1:])), np.full((2, 3), one))
    assert type(call(*([np.float64(base[0])] + base[1:]))) is float
    assert type(call(*([np.array(base[0])] + base[1:]))) is float
    # Size-1 arrays keep their shape.
    assert call(*([[base[0]]] + base[1:])).shape == (1,)
    if len(base) >= 2:
        # A column against a row: an outer table.
        col = np.array([base[0], base[0] * 1.05])[:, None]
        row = np.array([base[1], base[1] * 0.95, base[1] * 1.05])
        table = call(*([col, row] + base[2:]))
        assert table.shape == (2, 3)
        for i in range(2):
            for j in range(3):
                assert same(table[i, j], call(*([col[i, 0], row[j]] + base[2:]), errors="nan"))
        with pytest.raises(ValueError):
            call(*([np.ones(2), np.ones(3)] + base[2:]))


def test_empty_array_gives_empty_result():
    assert boilerkit.pSat(np.array([])).shape == (0,)
    assert boilerkit.pSat(np.zeros((0, 3))).shape == (0, 3)


def test_input_dtypes_and_layouts():
    t = np.linspace(10, 370, 12)
    expected = boilerkit.pSat(t)
    assert same(boilerkit.pSat(t.astype(np.float32).astype(float)), boilerkit.pSat(t.astype(np.float32)))
    assert same(boilerkit.pSat(list(t)), expected)
    assert same(boilerkit.pSat(t.reshape(3, 4).T).T.reshape(-1), expected)  # non-contiguous
    assert same(boilerkit.pSat(t[::-1])[::-1], expected)
    assert same(boilerkit.pSat(np.arange(10, 370, 30)), boilerkit.pSat(np.arange(10.0, 370, 30)))


# --- vector arguments and results --------------------------------------------

VECTOR_ARGUMENT = [f for f in ALL if "vector" in f.arguments]
VECTOR_RESULT = [f for f in ALL if f.result == "vector"]


@pytest.mark.parametrize("f", VECTOR_ARGUMENT, ids=ids)
def test_vector_argument_forms(f):
    base = base_arguments(f)
    call = fn(f)
    one = call(*base, errors="nan")
    # A tuple, a list and a numpy vector are the same vector.
    as_arrays = [np.array(a, dtype=float) if k == "vector" else a for a, k in zip(base, f.arguments)]
    as_tuples = [tuple(a) if k == "vector" else a for a, k in zip(base, f.arguments)]
    assert same(call(*as_arrays, errors="nan"), one)
    assert same(call(*as_tuples, errors="nan"), one)
    # Several vectors as the rows of a 2-D array broadcast with the scalars.
    i = f.arguments.index("vector")
    rows = np.array([base[i], [x * 0.9 for x in base[i]], [x * 1.1 for x in base[i]]], dtype=float)
    many = list(base)
    many[i] = rows
    got = call(*many, errors="nan")
    assert got.shape[0] == 3
    for r in range(3):
        single = list(base)
        single[i] = list(rows[r])
        assert same(got[r], call(*single, errors="nan"))
    with pytest.raises(TypeError):
        bad = list(base)
        bad[i] = 1.0
        call(*bad)


@pytest.mark.parametrize("f", VECTOR_RESULT, ids=ids)
def test_vector_result_is_a_trailing_axis(f):
    base = base_arguments(f)
    call = fn(f)
    one = call(*base)
    assert isinstance(one, np.ndarray) and one.ndim == 1 and one.size > 0
    scalar_places = [i for i, k in enumerate(f.arguments) if k == "scalar"]
    if scalar_places:
        i = scalar_places[0]
        args = list(base)
        args[i] = np.full((2, 3), float(base[i]))
        got = call(*args)
        assert got.shape == (2, 3, one.size)
        assert same(got, np.broadcast_to(one, (2, 3, one.size)))


@pytest.mark.parametrize("f", VECTOR_RESULT, ids=ids)
def test_refused_result_allocation_is_error_2(f):
    base = base_arguments(f)
    call = fn(f)
    boilerkit._native.refuse_allocations(True)
    try:
        with pytest.raises(boilerkit.RangeError) as e:
            call(*base)
        assert e.value.status == 2
        i = f.arguments.index("vector")
        many = list(base)
        many[i] = np.array([base[i]] * 4, dtype=float)
        assert np.all(np.isnan(call(*many)))
    finally:
        boilerkit._native.refuse_allocations(False)
    assert np.all(np.isfinite(call(*base)))


# --- errors ------------------------------------------------------------------

def test_scalar_error_message_is_the_registered_text_with_the_call():
    with pytest.raises(boilerkit.RangeError) as e:
        boilerkit.pSat(400)
    assert str(e.value) == "pSat(400): zakres temperatur dla tej funkcji: (0.01 - 374.12 Cels.)"
    assert (e.value.function, e.value.arguments, e.value.status, e.value.index) == \
        ("pSat", (400.0,), 1, None)
    with pytest.raises(boilerkit.RangeError) as e:
        boilerkit.tSat(p=0.5e-3)
    assert str(e.value) == "tSat(0.0005): zakres cisnien dla tej funkcji: (0.0006112 - 22.115 MPa)"
    with pytest.raises(boilerkit.RangeError):
        boilerkit.pSat(math.nan)
    with pytest.raises(boilerkit.RangeError):
        boilerkit.pSat(np.array(400.0))  # a 0-d array is a scalar call
    assert math.isnan(boilerkit.pSat(400, errors="nan"))


def test_array_errors_are_nan_or_raise():
    t = np.array([[50.0, 400.0], [-1.0, 374.12]])
    got = boilerkit.pSat(t)
    assert np.isnan(got[0, 1]) and np.isnan(got[1, 0])
    assert got[0, 0] == boilerkit.pSat(50.0) and got[1, 1] == boilerkit.pSat(374.12)
    with pytest.raises(boilerkit.RangeError) as e:
        boilerkit.pSat(t, errors="raise")
    assert e.value.index == (0, 1) and e.value.arguments == (400.0,) and e.value.status == 1
    assert str(e.value).startswith("pSat(400): zakres temperatur")
    assert same(boilerkit.pSat(t[[0, 1], [0, 1]], errors="raise"), got[[0, 1], [0, 1]])
    with pytest.raises(ValueError):
        boilerkit.pSat(t, errors="ignore")


@pytest.mark.parametrize("bad", [0, -2, 1.5, True, "4"])
def test_threads_must_be_a_positive_integer(bad):
    with pytest.raises(ValueError):
        boilerkit.pSat(np.ones(3) * 100, threads=bad)


# --- threads -----------------------------------------------------------------

def spread(f, n, seed=7):
    """n argument sets drawn from the generated calls, for a large array call."""
    calls = generated_calls(f)
    width = {}
    for c in calls:
        for i, (a, k) in enumerate(zip(c, f.arguments)):
            if k == "vector":
                width.setdefault(i, len(a))
    calls = [c for c in calls if all(len(c[i]) == w for i, w in width.items())]
    rng = np.random.default_rng(seed + f.position)
    pick = rng.integers(0, len(calls), n)
    args = []
    for i, k in enumerate(f.arguments):
        column = np.array([calls[j][i] for j in pick], dtype=float)
        if k == "scalar":  # jitter the scalars so that the states differ
            column = column * rng.uniform(0.98, 1.02, n)
        args.append(column)
    return args


@pytest.mark.parametrize("f", ALL, ids=ids)
def test_threaded_call_equals_single_threaded(f):
    args = spread(f, 40000)
    one = fn(f)(*args, threads=1)
    many = fn(f)(*args, threads=8)
    assert same(many, one)
    assert np.isfinite(one).any()


def test_calls_from_python_threads_agree():
    t = np.linspace(0.01, 374.12, 20000)
    expected = boilerkit.pSat(t, threads=1)
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        results = list(pool.map(lambda k: boilerkit.pSat(t, threads=2), range(16)))
        scalars = list(pool.map(boilerkit.pSat, t[:500]))
    for r in results:
        assert same(r, expected)
    assert same(scalars, expected[:500])
