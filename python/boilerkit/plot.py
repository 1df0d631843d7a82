"""Property diagrams of water and steam drawn from the library's own functions.

    ts_diagram(path=None, ...)   temperature-entropy diagram
    hs_diagram(path=None, ...)   enthalpy-entropy (Mollier) diagram

Each draws the saturation dome, isobars, isotherms and lines of constant
dryness, labelled, returns the matplotlib Figure and saves it when a path is
given. From the command line:

    python3 -m boilerkit.plot ts|hs -o FILE.png
"""

import argparse
import sys

import numpy as np

import boilerkit

__all__ = ["ts_diagram", "hs_diagram", "main"]

# Defaults of the lines drawn.
PRESSURES = (0.001, 0.01, 0.1, 0.5, 2.0, 5.0, 10.0, 20.0, 40.0, 100.0)  # [MPa]
TEMPERATURES = (100.0, 200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0)  # [deg C]
QUALITIES = (0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9)  # [-]

# The saturation functions accept 0.01 to 374.12 deg C and 0.0006112 to
# 22.115 MPa; the equations of state 0.01 to 800 deg C and up to 100 MPa.
T_TRIPLE, T_SAT_MAX, T_MAX = 0.01, 374.12, 800.0
P_MIN, P_SAT_MAX, P_MAX = 0.0006112, 22.115, 100.0

NEEDED = ("pSat", "tSat", "h1Sat", "h2Sat", "s1Sat", "s2Sat", "h_tp", "s_tp")

_LINE = dict(isobar=dict(color="tab:blue", lw=0.8),
             isotherm=dict(color="tab:red", lw=0.8),
             quality=dict(color="tab:green", lw=0.6, ls="--"),
             dome=dict(color="black", lw=1.6))
_LABEL = dict(fontsize=7)


def _require():
    missing = [name for name in NEEDED if not hasattr(boilerkit, name)]
    if missing:
        raise RuntimeError("the plug-in does not register %s, which the diagrams need"
                           % ", ".join(missing))


def _saturation_temperatures(n=200):
    # Denser towards the critical point, where the dome closes steeply.
    u = np.linspace(0.0, 1.0, n)
    return T_TRIPLE + (T_SAT_MAX - T_TRIPLE) * (1.0 - (1.0 - u) ** 2)


def _dome():
    t = _saturation_temperatures()
    return dict(t=t, s1=boilerkit.s1Sat(t), s2=boilerkit.s2Sat(t),
                h1=boilerkit.h1Sat(t), h2=boilerkit.h2Sat(t))


def _isobar(p):
    """(t, s, h) along the isobar p from 0.01 to 800 deg C; below the critical
    pressure the two-phase part is the straight run between the saturated
    liquid and the saturated vapour at tSat(p)."""
    t = np.linspace(T_TRIPLE, T_MAX, 400)
    ts = boilerkit.tSat(p, errors="nan")
    # Near the critical pressure the saturation temperature may lie just above
    # the last temperature the saturated-phase functions accept: no two-phase run.
    if not T_TRIPLE <= ts <= T_SAT_MAX:
        return t, boilerkit.s_tp(t, p), boilerkit.h_tp(t, p)
    liquid, vapour = t[t < ts], t[t > ts]
    sat = [ts, ts]
    tt = np.concatenate([liquid, sat, vapour])
    s = np.concatenate([boilerkit.s_tp(liquid, p), [boilerkit.s1Sat(ts), boilerkit.s2Sat(ts)],
                        boilerkit.s_tp(vapour, p)])
    h = np.concatenate([boilerkit.h_tp(liquid, p), [boilerkit.h1Sat(ts), boilerkit.h2Sat(ts)],
                        boilerkit.h_tp(vapour, p)])
    return tt, s, h


def _isotherm(t):
    """(s, h) along the isotherm t from the lowest pressure to 100 MPa; below
    the critical temperature the two-phase part is the straight run between
    the saturated vapour and the saturated liquid at pSat(t)."""
    p = np.geomspace(P_MIN, P_MAX, 400)
    if t > T_SAT_MAX:
        return boilerkit.s_tp(t, p), boilerkit.h_tp(t, p)
    ps = boilerkit.pSat(t)
    vapour, liquid = p[p < ps], p[p > ps]
    s = np.concatenate([boilerkit.s_tp(t, vapour), [boilerkit.s2Sat(t), boilerkit.s1Sat(t)],
                        boilerkit.s_tp(t, liquid)])
    h = np.concatenate([boilerkit.h_tp(t, vapour), [boilerkit.h2Sat(t), boilerkit.h1Sat(t)],
                        boilerkit.h_tp(t, liquid)])
    return s, h


def _label_end(ax, x, y, text, first=False, rotation=0):
    """Labels a line at its first or last point inside the axes' limits (set
    the limits before labelling)."""
    (x0, x1), (y0, y1) = ax.get_xlim(), ax.get_ylim()
    x, y = np.asarray(x), np.asarray(y)
    ok = np.flatnonzero(np.isfinite(x) & np.isfinite(y) & (x >= x0) & (x <= x1)
                        & (y >= y0) & (y <= y1))
    if ok.size:
        i = ok[0] if first else ok[-1]
        ax.annotate(text, (x[i], y[i]), xytext=(2, 2), textcoords="offset points",
                    rotation=rotation, rotation_mode="anchor", **_LABEL)


def _format_p(p):
    return "%g MPa" % p


def _new_figure(figsize):
    from matplotlib.figure import Figure  # no pyplot: no global figure state, no GUI
    fig = Figure(figsize=figsize, layout="constrained")
    return fig, fig.add_subplot()


def _finish(fig, path, dpi):
    if path is not None:
        fig.savefig(path, dpi=dpi)
    return fig


def ts_diagram(path=None, *, pressures=PRESSURES, temperatures=TEMPERATURES,
               qualities=QUALITIES, figsize=(10.5, 6.5), dpi=150):
    """Temperature-entropy diagram of water and steam.

    Saturation dome, isobars (pressures [MPa]), isotherms (temperatures
    [deg C], horizontal lines here) and lines of constant dryness (qualities),
    each labelled. Axes: s [kJ/(kg K)], t [deg C]. Returns the Figure; saves
    it to path (any format matplotlib knows, by the file's extension) if given.
    """
    _require()
    fig, ax = _new_figure(figsize)
    dome = _dome()
    ax.set_xlim(0.0, 10.0)
    ax.set_ylim(0.0, T_MAX + 20.0)
    for x in qualities:
        s = dome["s1"] + x * (dome["s2"] - dome["s1"])
        ax.plot(s, dome["t"], **_LINE["quality"])
        _label_end(ax, s, dome["t"], "x=%g" % x, first=True)
    for p in pressures:
        t, s, _ = _isobar(p)
        ax.plot(s, t, **_LINE["isobar"])
        _label_end(ax, s, t, _format_p(p), rotation=60)
    for t in temperatures:
        ax.axhline(t, **_LINE["isotherm"], alpha=0.5)
        ax.annotate("%g °C" % t, (0.0, t), xycoords=("axes fraction", "data"), xytext=(2, 2),
                    textcoords="offset points", color=_LINE["isotherm"]["color"], **_LABEL)
    _saturation_line_and_axes(ax, (dome["s1"], dome["s2"]), (dome["t"], dome["t"]),
                              "t [°C]", "Water and steam: temperature-entropy diagram")
    return _finish(fig, path, dpi)


def hs_diagram(path=None, *, pressures=PRESSURES, temperatures=TEMPERATURES,
               qualities=QUALITIES, figsize=(10.5, 7.5), dpi=150):
    """Enthalpy-entropy (Mollier) diagram of water and steam.

    Saturation dome, isobars (pressures [MPa]), isotherms (temperatures
    [deg C]) and lines of constant dryness (qualities), each labelled. Axes:
    s [kJ/(kg K)], h [kJ/kg]. Returns the Figure; saves it to path if given.
    """
    _require()
    fig, ax = _new_figure(figsize)
    dome = _dome()
    ax.set_xlim(0.0, 10.5)
    ax.set_ylim(0.0, 4300.0)
    for x in qualities:
        s = dome["s1"] + x * (dome["s2"] - dome["s1"])
        h = dome["h1"] + x * (dome["h2"] - dome["h1"])
        ax.plot(s, h, **_LINE["quality"])
        _label_end(ax, s, h, "x=%g" % x, first=True)
    for p in pressures:
        _, s, h = _isobar(p)
        ax.plot(s, h, **_LINE["isobar"])
        _label_end(ax, s, h, _format_p(p), rotation=60)
    for t in temperatures:
        s, h = _isotherm(t)
        ax.plot(s, h, **_LINE["isotherm"])
        _label_end(ax, s, h, "%g °C" % t, first=True)
    _saturation_line_and_axes(ax, (dome["s1"], dome["s2"]), (dome["h1"], dome["h2"]),
                              "h [kJ/kg]", "Water and steam: enthalpy-entropy (Mollier) diagram")
    return _finish(fig, path, dpi)


def _saturation_line_and_axes(ax, x, y, ylabel, title):
    """The saturation line (liquid branch up, vapour branch down), the axis
    texts (entropy on the x axis), the legend and the grid."""
    ax.plot(np.concatenate([x[0], x[1][::-1]]), np.concatenate([y[0], y[1][::-1]]),
            label="saturation line", **_LINE["dome"])
    ax.set_xlabel("s [kJ/(kg K)]")
    ax.set_ylabel(ylabel)
    ax.set_title(title, pad=24)
    _legend(ax)
    ax.grid(True, lw=0.3, alpha=0.5)


def _legend(ax):
    from matplotlib.lines import Line2D
    handles = [Line2D([], [], **_LINE["dome"], label="saturation line"),
               Line2D([], [], **_LINE["isobar"], label="isobars"),
               Line2D([], [], **_LINE["isotherm"], label="isotherms"),
               Line2D([], [], **_LINE["quality"], label="constant dryness x")]
    # Outside the axes, to the right: nothing of the diagram hides behind it.
    ax.legend(handles=handles, loc="upper left", bbox_to_anchor=(1.01, 1.0), fontsize=8)


def main(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m boilerkit.plot",
                                     description="Draws a property diagram of water and steam.")
    parser.add_argument("kind", choices=("ts", "hs"),
                        help="ts: temperature-entropy, hs: enthalpy-entropy (Mollier)")
    parser.add_argument("-o", "--output", required=True, help="image file to write, e.g. hs.png")
    parser.add_argument("--dpi", type=int, default=150)
    args = parser.parse_args(argv)
    draw = ts_diagram if args.kind == "ts" else hs_diagram
    try:
        draw(args.output, dpi=args.dpi)
    except RuntimeError as e:
        print("boilerkit.plot: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
