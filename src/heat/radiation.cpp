// Radiation of flue gas: the gray-gas emissivity of H2O/CO2 mixtures and the
// absorption of suspended ash.
#include <cmath>
#include <limits>

#include "boilerkit/heat.h"
#include "heat/radiation_tables.h"

namespace boilerkit::heat {
namespace {

using tables::kGrayGasBracketRatio;
using tables::kGrayGasBrackets;
using tables::kGrayGasesPerBracket;
using tables::kGrayGasTable;

// Emissivity of bracket b: its four gray gases, each absorbing over the optical
// thickness k_i P s + tau_a, and the clear gas, which absorbs only by the
// particles. 1 - exp(-x) is formed as -expm1(-x) for thin layers.
double BracketEmissivity(int b, double tr, double ps, double tau_a) {
    double sum = 0.0;
    double weights = 0.0;
    for (int i = 0; i < kGrayGasesPerBracket; ++i) {
        const double* g = kGrayGasTable[b][i];
        const double a = g[1] + tr * (g[2] + tr * (g[3] + tr * (g[4] + tr * g[5])));
        sum += a * -std::expm1(-(g[0] * ps + tau_a));
        weights += a;
    }
    return sum + (1.0 - weights) * -std::expm1(-tau_a);
}

}  // namespace

double GrayGasEmissivity(double tg, double h2o, double co2, double s, double tau_a) {
    const double tr = (tg + kRadiationKelvinOffset) / 2000.0;
    const double ps = (h2o + co2) * s;
    const double m = h2o / (co2 + 1e-20);  // a CO2-free gas stays finite
    int g = 0;                             // number of bracket ratios <= m
    while (g < kGrayGasBrackets && kGrayGasBracketRatio[g] <= m) ++g;
    if (g == 0) return BracketEmissivity(0, tr, ps, tau_a);
    if (g == kGrayGasBrackets) return BracketEmissivity(kGrayGasBrackets - 1, tr, ps, tau_a);
    const double lo = kGrayGasBracketRatio[g - 1];
    const double w = (m - lo) / (kGrayGasBracketRatio[g] - lo);
    return (1.0 - w) * BracketEmissivity(g - 1, tr, ps, tau_a) +
           w * BracketEmissivity(g, tr, ps, tau_a);
}

double GasAbsorptionCoefficient(double tg, double f, double s, const FuelVector& fv) {
    using namespace combustion;
    const int n = FuelElementCount(fv);
    const bool solid = n == kSolidFuelElements;
    // Other element counts have no formulas (the combustion core gives NaN for
    // them too); said here once so that no branch below guesses.
    if (!solid && n != kGasFuelElements && n != kWetGasFuelElements) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double t = tg + kRadiationKelvinOffset;
    const double volume = FlueGasVolume(fv, f);
    const double r_h2o = FlueGasH2O(fv, f) / volume;
    const double r_n = FlueGasCO2(fv) / volume + r_h2o;  // triatomic gases
    const double k_gas =
        r_n * ((7.8 + 16.0 * r_h2o) / std::sqrt(r_n * s) - 1.0) * (1.0 - 0.00037 * t);
    if (!solid) return k_gas;
    const double ash = FlyAshConcentration(fv, f);
    return k_gas + 8000.0 * ash / ((1.0 + 1.2 * ash * s) * std::cbrt(t * t));
}

double GasEmissivity(double tg, double f, double s, const FuelVector& fv) {
    return -std::expm1(-0.1 * GasAbsorptionCoefficient(tg, f, s, fv) * s);
}

double AshAbsorptionTemperatureLaw(double tg, double cash) {
    const double t = tg + kRadiationKelvinOffset;
    return 5590.0 * cash / std::cbrt(169.0 * t * t);
}

double AshAbsorptionLayerLaw(double tg, double cash, double s) {
    const double t = tg + kRadiationKelvinOffset;
    return 800.0 * cash / ((1.0 + 1.2 * cash * s) * std::cbrt(t * t));
}

}  // namespace boilerkit::heat
