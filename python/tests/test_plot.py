"""The property diagrams: images that are drawn, domes through known points."""

import os
import subprocess
import sys

import numpy as np
import pytest

import boilerkit

plot = pytest.importorskip("boilerkit.plot")
pytest.importorskip("matplotlib")
missing = [n for n in plot.NEEDED if not hasattr(boilerkit, n)]
pytestmark = pytest.mark.skipif(bool(missing), reason="not registered: %s" % ", ".join(missing))

# Saturated liquid and vapour from the steam tables: t [deg C], s', s''
# [kJ/(kg K)], h', h'' [kJ/kg]. Equations of this family and the tables agree
# to a few units in the last digit.
KNOWN = [(100.0, 1.3069, 7.3545, 419.06, 2675.6),
         (200.0, 2.3307, 6.4312, 852.38, 2792.0),
         (300.0, 3.2534, 5.7042, 1344.0, 2749.0)]


def dome_of(fig):
    ax = fig.axes[0]
    [line] = [l for l in ax.get_lines() if l.get_label() == "saturation line"]
    x, y = (np.asarray(a, dtype=float) for a in line.get_data())
    # The liquid branch up to the top of the dome, then the vapour branch back
    # down, both on one temperature grid.
    half = len(x) // 2
    assert len(x) == 2 * half
    return (x[:half], y[:half]), (x[half:][::-1], y[half:][::-1])


def nonblank_png(path):
    import matplotlib.image
    assert os.path.getsize(path) > 20000
    image = matplotlib.image.imread(path)
    assert image.shape[0] > 400 and image.shape[1] > 400
    assert image[..., :3].std() > 0.05


def test_ts_diagram(tmp_path):
    path = tmp_path / "ts.png"
    fig = plot.ts_diagram(path)
    nonblank_png(path)
    (s1, t1), (s2, t2) = dome_of(fig)
    for t, s_liquid, s_vapour, _, _ in KNOWN:
        assert np.interp(t, t1, s1) == pytest.approx(s_liquid, abs=0.01)
        assert np.interp(t, t2, s2) == pytest.approx(s_vapour, abs=0.01)
    assert t1.max() == pytest.approx(374.12) and t2.max() == pytest.approx(374.12)
    # The branches rise and fall steadily (up to 374 deg C: the last hundredths
    # of a kelvin below the critical point are the saturated-phase functions'
    # own business).
    below = t1 <= 374.0
    assert np.all(np.diff(t1) > 0)
    assert np.all(np.diff(s1[below]) > 0) and np.all(np.diff(s2[below]) < 0)
    labels = [t.get_text() for t in fig.axes[0].texts]
    assert "1e+02 MPa" in labels or "100 MPa" in labels
    assert "x=0.5" in labels and "300 °C" in labels


def test_hs_diagram(tmp_path):
    path = tmp_path / "hs.svg"
    fig = plot.hs_diagram(path)
    assert path.stat().st_size > 10000
    (s1, h1), (s2, h2) = dome_of(fig)
    # Along each branch s rises with h up to the top of the dome; sample the
    # known states by their entropy.
    for _, s_liquid, s_vapour, h_liquid, h_vapour in KNOWN:
        assert np.interp(s_liquid, s1, h1) == pytest.approx(h_liquid, abs=3.0)
    for _, s_liquid, s_vapour, h_liquid, h_vapour in KNOWN:
        i = int(np.argmin(np.abs(s2 - s_vapour)))
        assert h2[i] == pytest.approx(h_vapour, abs=5.0)
    labels = [t.get_text() for t in fig.axes[0].texts]
    assert "x=0.9" in labels and "500 °C" in labels and "10 MPa" in labels


def test_command_line_writes_the_image(tmp_path):
    out = tmp_path / "hs.png"
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    subprocess.run([sys.executable, "-m", "boilerkit.plot", "hs", "-o", str(out)], env=env,
                   check=True, timeout=120)
    nonblank_png(out)
