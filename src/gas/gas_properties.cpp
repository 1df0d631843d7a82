// Air, flue-gas and ash property correlations.
#include <cmath>
#include <cstddef>

#include "boilerkit/gas.h"
#include "gas/gas_tables.h"

namespace boilerkit::gas {
namespace {

using namespace tables;

// c[0] + c[1] x + ... + c[N-1] x^(N-1), in nested form.
template <std::size_t N>
constexpr double Polynomial(const double (&c)[N], double x) {
    double y = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) y = y * x + c[i];
    return y;
}

double CpVol(GasRow gas, double t) {
    const double T = t + kKelvinOffset;
    return kNormalDensity[gas] * Polynomial(kMassHeatCapacity[gas], T);
}

// Conductivity polynomials are in kcal/(m h K).
constexpr double kWattPerKcalPerHour = 1.163;
// Ash polynomial is in kcal/(kg K).
constexpr double kJoulePerKcal = 4187.0;

}  // namespace

double CpVolCO2(double t) { return CpVol(kCO2, t); }
double CpVolN2(double t) { return CpVol(kN2, t); }
double CpVolO2(double t) { return CpVol(kO2, t); }
double CpVolH2O(double t) { return CpVol(kH2O, t); }

// 0.0161 um3 of vapour per um3 of dry air: the same moisture the combustion
// formulas add to the flue gas.
double AirHeatCapacity(double t) {
    return 0.79 * CpVolN2(t) + 0.21 * CpVolO2(t) + 0.0161 * CpVolH2O(t);
}

// In deg C, not kelvin.
double AshHeatCapacity(double t) { return kJoulePerKcal * Polynomial(kAshHeatCapacity, t); }

double GasViscosityFactor(double t, double r) {
    const double L = std::log(r / 0.0082);
    return 1.0975 + 0.042343 * std::log(r) -
           std::exp(-0.0022565 * t) * (0.1665 - std::sqrt(0.04721 - 0.0033514 * (L * L)));
}

// At r = 0 the power term is 0 and the logarithm -infinity: +infinity, as the
// formula gives.
double GasConductivityFactor(double t, double r) {
    return 0.955 * std::pow(r / 0.07, 0.1053) -
           std::exp(-0.0027909 * t) * 0.097142 * std::log(r / 0.1065);
}

double GasPrandtlFactor(double r) { return 0.9363 * std::exp(0.59867 * r); }

double AirKinematicViscosity(double t) { return Polynomial(kAirKinematicViscosity, t); }
double GasKinematicViscosity(double t) { return Polynomial(kGasKinematicViscosity, t); }

double AirConductivity(double t) { return kWattPerKcalPerHour * Polynomial(kAirConductivity, t); }
double GasConductivity(double t) { return kWattPerKcalPerHour * Polynomial(kGasConductivity, t); }

double AirPrandtl(double t) { return 0.69 + 2.73e-5 * t; }
double GasPrandtl(double t) { return 0.678 - 9.881e-5 * t + 0.085 * std::exp(-0.053189 * t); }

}  // namespace boilerkit::gas
