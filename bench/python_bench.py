#!/usr/bin/env python3
"""Speed of the Python module: h_tp, t_ph and Lambda on 10^6 states spread over
the domain, single-threaded and on all cores, against python3-iapws on a
sample of the same states and against the C++ benchmark's per-call cost; the
cost of one call with plain numbers; and the throughput of a dask
LocalCluster (worker processes on this machine) on 10^7 states.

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


def plain_call_cost(repeat):
    """us per call with plain numbers, and through the raw ufunc."""
    fuel = [0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.01, 0.2]
    calls = [("pSat(100.0)", lambda: boilerkit.pSat(100.0)),
             ("h_tp(300.0, 10.0)", lambda: boilerkit.h_tp(300.0, 10.0)),
             ("t_ph(10.0, 3300.0)", lambda: boilerkit.t_ph(10.0, 3300.0)),
             ("Lambda(300.0, 10.0)", lambda: boilerkit.Lambda(300.0, 10.0)),
             ("VGas(1.2, [8 values])", lambda: boilerkit.VGas(1.2, fuel)),
             ("h_tp.ufunc(300.0, 10.0)", lambda: boilerkit.h_tp.ufunc(300.0, 10.0)),
             ("h_tp(array of 10, 10.0)", lambda t=np.linspace(1, 700, 10): boilerkit.h_tp(t, 10.0))]
    number = 20000
    return [(text, best_of(lambda: [fn() for _ in range(number)], repeat) / number * 1e6)
            for text, fn in calls if hasattr(boilerkit, text.split("(")[0].split(".")[0])]


def cluster_throughput(n, workers, chunk):
    """ns per state of h_tp, t_ph and Lambda on n states evaluated by a dask
    LocalCluster of `workers` single-threaded worker processes; the states are
    made on the workers and the results summed there, so that the figures are
    those of the evaluation, not of moving arrays."""
    try:
        import dask.array as da
        from dask.distributed import Client, LocalCluster, wait
    except ImportError:
        return None
    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                      host="127.0.0.1", dashboard_address=None) as cluster, Client(cluster) as client:
        rng = da.random.RandomState(1)
        t = rng.uniform(0.01, 800.0, n, chunks=chunk)
        p = da.exp(rng.uniform(np.log(0.0006112), np.log(100.0), n, chunks=chunk))
        t, p = client.persist([t, p])
        wait([t, p])
        h = client.persist(boilerkit.h_tp(t, p))
        wait(h)
        result = {}
        for name, lazy in (("h_tp", lambda: boilerkit.h_tp(t, p)), ("t_ph", lambda: boilerkit.t_ph(p, h)),
                           ("Lambda", lambda: boilerkit.Lambda(t, p))):
            start = time.perf_counter()
            lazy().sum().compute()
            result[name] = (time.perf_counter() - start) / n * 1e9
        return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--n", type=int, default=1_000_000)
    parser.add_argument("--sample", type=int, default=2000, help="states timed with iapws")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--cluster-states", type=int, default=10_000_000,
                        help="states evaluated on the LocalCluster (0: skip it)")
    parser.add_argument("--workers", type=int, default=boilerkit._THREADS,
                        help="worker processes of the LocalCluster")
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

    print()
    print("one call [us] (best of %d)" % args.repeat)
    for text, us in plain_call_cost(args.repeat):
        print("  %-26s %7.3f" % (text, us))

    if args.cluster_states > 0:
        chunk = max(1, args.cluster_states // (4 * args.workers))
        figures = cluster_throughput(args.cluster_states, args.workers, chunk)
        print()
        if figures is None:
            print("dask.distributed not installed: no cluster figures")
        else:
            print("dask LocalCluster, %d worker processes x 1 thread, %d states in chunks of %d"
                  % (args.workers, args.cluster_states, chunk))
            print("%-8s %12s %14s" % ("function", "ns / state", "M states / s"))
            for name, ns in figures.items():
                print("%-8s %12.1f %14.2f" % (name, ns, 1e3 / ns))


if __name__ == "__main__":
    main()
