// The bracketed solve behind the furnace iterations: the first sign change of
// g on a walk from one end of an interval to the other, refined by bisection.
#pragma once

#include <cmath>
#include <limits>

#include "boilerkit/heat.h"

namespace boilerkit::heat::detail {

// First root of g met walking from `from` to `to` in kHeatMaxIterations equal
// steps; NaN when g changes sign nowhere on the walk. A sample at which g is
// NaN starts no bracket. The bracket is halved until its midpoint falls on an
// end (full double precision; at most kHeatMaxIterations halvings).
template <typename G>
double FirstRoot(G g, double from, double to) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double step = (to - from) / kHeatMaxIterations;
    double a = from;
    double ga = g(a);
    if (ga == 0.0) return a;
    for (int k = 1; k <= kHeatMaxIterations; ++k) {
        double b = k == kHeatMaxIterations ? to : from + k * step;
        const double gb = g(b);
        if (gb == 0.0) return b;
        if ((ga < 0.0 && gb > 0.0) || (ga > 0.0 && gb < 0.0)) {
            for (int halving = 0; halving < kHeatMaxIterations; ++halving) {
                const double mid = a + (b - a) / 2.0;
                if (mid == a || mid == b) return mid;
                const double gm = g(mid);
                if (gm == 0.0) return mid;
                if (std::isnan(gm)) return kNaN;
                if ((gm < 0.0) == (ga < 0.0)) {
                    a = mid;
                    ga = gm;
                } else {
                    b = mid;
                }
            }
            return kNaN;
        }
        a = b;
        ga = gb;
    }
    return kNaN;
}

}  // namespace boilerkit::heat::detail
