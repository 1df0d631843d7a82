// Uses the installed C++ core as a program of its own would: one steam and
// one combustion value, each checked. Exit status 0 when both agree.
#include <cmath>
#include <cstdio>

#include "boilerkit/boilerkit.h"

namespace {

bool Check(const char* what, double value, double expected) {
    const bool ok = std::fabs(value - expected) <= 1e-12 * std::fabs(expected);
    std::printf("%s %s = %.17g (expected %.17g)\n", ok ? "ok" : "FAIL", what, value, expected);
    return ok;
}

}  // namespace

int main() {
    namespace steam = boilerkit::steam;
    namespace combustion = boilerkit::combustion;

    // Saturation pressure at 100 deg C [MPa]: the value the tool gives for pSat(100).
    const double p = steam::MPaFromBeta(steam::SatPressure(steam::ThetaFromCelsius(100.0)));
    bool ok = Check("saturation pressure at 100 deg C [MPa]", p, 0.10132452164352611);

    // Theoretical air of a coal [um3/kg]: 8.89 C + 26.5 H - 3.33 O + 3.334 S.
    const combustion::FuelVector coal = {8, 0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.02, 0.2};
    ok &= Check("theoretical air of the coal [um3/kg]", combustion::TheoreticalAir(coal),
                8.89 * 0.55 + 26.5 * 0.04 - 3.33 * 0.08 + 3.334 * 0.01);
    return ok ? 0 : 1;
}
