#!/usr/bin/env python3
"""Speed of the Python module: h_tp, t_ph and Lambda on 10^6 states spread over
the domain, single-threaded and on all cores, against python3-iapws on a
sample of the same states and against the C++ benchmark's per-call cost.

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python_bench.py

Not part of the tests: it reports figures, it checks nothing.
"""

import argparse
import json
import os
import subprocess
import time

import numpy as np

import boilerkit


def states(n, seed=1):
    """n (t, p) states: t uniform over 0.01-800 deg C, p log-uniform over
    0.0006112-100 MPa, and h = h_tp(t, p) for the (p, h) functions."""
    rng = np.random.default_rng(seed)
    t = rng.uniform(0.01, 800.0, n)
    p = np.exp(rng.uniform(np.log(0.0006112), np.log(100.0), n))
    return t, p


def best_of(fn, repeat):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        fn()
        best = min(best, time.perf_counter() - start)
    return best


def cpp_per_call(bench_program, names):
    """ns per call of BM_Spread/<name> in the C++ benchmark (bench/spread_bench.cpp:
    the same entries on states drawn the same way), where it exists."""
    if not os.path.exists(bench_program):
        return {}
    pattern = "^BM_Spread/(%s)$" % "|".join(names)
    out = subprocess.run([bench_program, "--benchmark_filter=" + pattern,
                          "--benchmark_format=json", "--benchmark_min_time=0.2"],
                         capture_output=True, text=True, check=False)
    if out.returncode != 0 or not out.stdout.strip():
        return {}
    result = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        unit = {"ns": 1.0, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        if not b.get("error_occurred"):
            result[b["name"].split("/")[-1]] = b["real_time"] * unit
    return result


def iapws_per_state(name, t, p, h):
    try:
        from iapws import IAPWS97
    except ImportError:
        return None
    if name == "h_tp":
        run = lambda i: IAPWS97(T=t[i] + 273.15, P=p[i]).h  # noqa: E731
    elif name == "t_ph":
        run = lambda i: IAPWS97(P=p[i], h=h[i]).T  # noqa: E731
    elif name == "Lambda":
        run = lambda i: IAPWS97(T=t[i] + 273.15, P=p[i]).k  # noqa: E731
    else:
        return None
    start = time.perf_counter()
    done = 0
    for i in range(len(t)):
        try:
            run(i)
        except Exception:  # states outside IAPWS-97's own range
            pass
        done += 1
    return (time.perf_counter() - start) / done


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--n", type=int, default=1_000_000)
    parser.add_argument("--sample", type=int, default=2000, help="states timed with iapws")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--bench", default=os.path.join(
        os.path.dirname(boilerkit._native.BUILD_PLUGIN_PATH), "boilerkit_bench"))
    args = parser.parse_args()

    cores = boilerkit._THREADS
    t, p = states(args.n)
    names = [n for n in ("h_tp", "t_ph", "Lambda") if hasattr(boilerkit, n)]
    missing = sorted({"h_tp", "t_ph", "Lambda"} - set(names))
    if "h_tp" in names:
        h = boilerkit.h_tp(t, p)
    else:
        h = np.full(args.n, np.nan)
    cpp = cpp_per_call(args.bench, names)

    print("%d states, %d cores; ns per state (best of %d)" % (args.n, cores, args.repeat))
    print("%-8s %10s %10s %8s %8s %10s %8s %10s %9s" % (
        "function", "1 thread", "%d thr." % cores, "speedup", "ok [%]", "C++ call", "py/C++",
        "iapws", "iapws/py"))
    for name in names:
        fn = getattr(boilerkit, name)
        first, second = (p, h) if name == "t_ph" else (t, p)
        one = best_of(lambda: fn(first, second, threads=1), args.repeat) / args.n * 1e9
        many = best_of(lambda: fn(first, second, threads=cores), args.repeat) / args.n * 1e9
        ok = np.isfinite(fn(first, second)).mean() * 100
        k = args.sample
        ia = iapws_per_state(name, t[:k], p[:k], h[:k])
        ref = cpp.get(name)
        print("%-8s %10.1f %10.1f %8.1f %8.1f %10s %8s %10s %9s" % (
            name, one, many, one / many, ok,
            "%.1f" % ref if ref else "n/a", "%.2f" % (one / ref) if ref else "n/a",
            "%.0f" % (ia * 1e9) if ia else "n/a", "%.0f" % (ia * 1e9 / one) if ia else "n/a"))
    if missing:
        print("not registered:", ", ".join(missing))


if __name__ == "__main__":
    main()
