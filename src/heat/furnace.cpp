// Adiabatic combustion temperature and furnace exit temperature.
#include <cmath>
#include <limits>

#include "boilerkit/combustion.h"
#include "boilerkit/heat.h"
#include "heat/root.h"

namespace boilerkit::heat {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kStefanBoltzmann = 5.67e-8;  // [W/(m2 K4)]
constexpr double kTolerance = 0.1;            // [K], on the step of the fixed points

// Where the bracketed solves look. The flue-gas enthalpy rises from 0 at 0 deg C;
// its heat-capacity polynomials turn down at a few thousand kelvin, so the
// physical root of t C(t) = q is the first one met walking away from 0 (up for
// q > 0, down towards absolute zero of the gas polynomials for q < 0).
constexpr double kEnthalpySearchTop = 10000.0;     // [deg C]
constexpr double kEnthalpySearchBottom = -273.15;  // [deg C]

double Enthalpy(const FuelVector& fv, double t, double f) {
    return t * combustion::FlueGasHeatCapacity(fv, t, f);  // [kJ per unit of fuel]
}

// Steps 2-5 of the exit-temperature formula at the assumed exit temperature
// t, with the adiabatic temperature ta already known.
double ExitFormula(double t, double ta, double f, double q, double bo, double fkp, double s,
                   double psi, double m, const FuelVector& fv) {
    const double ta_abs = ta + kFurnaceKelvinOffset;
    const double eps = GasEmissivity(t, f, s, fv);
    const double a = eps / (eps + (1.0 - eps) * psi);
    // Mean heat capacity of the products between t and ta [J/K per unit of fuel].
    const double vc = 1000.0 * (q - Enthalpy(fv, t, f)) / (ta - t);
    const double x = bo * vc / (kStefanBoltzmann * fkp * ta_abs * ta_abs * ta_abs) / (a * psi);
    return ta_abs / (1.0 + m / std::pow(x, 0.6)) - kFurnaceKelvinOffset;
}

}  // namespace

double AdiabaticTemperature(double f, double q, const FuelVector& fv) {
    // The fixed point as published, so that ordinary data give its result
    // exactly; written as "go on while the step is large" so that a NaN ends it.
    double t = 1200.0;
    for (int pass = 0; pass < kHeatMaxIterations; ++pass) {
        const double t_new = q / combustion::FlueGasHeatCapacity(fv, t, f);
        if (!(std::fabs(t_new - t) > kTolerance)) {
            if (!std::isnan(t_new)) return t_new;
            break;
        }
        t = t_new;
    }
    // Not settled: near the enthalpy maximum the fixed point creeps or falls
    // into a cycle, above it there is no root at all. Solve t C(t) = q on a
    // bracket instead.
    const auto residual = [&](double tt) { return Enthalpy(fv, tt, f) - q; };
    if (std::isnan(residual(0.0))) return kNaN;
    return detail::FirstRoot(residual, 0.0, q >= 0.0 ? kEnthalpySearchTop : kEnthalpySearchBottom);
}

double FurnaceExitTemperature(double t, double f, double q, double bo, double fkp, double s,
                              double psi, double m, const FuelVector& fv) {
    return ExitFormula(t, AdiabaticTemperature(f, q, fv), f, q, bo, fkp, s, psi, m, fv);
}

double FurnaceExitTemperatureIterated(double tg, double f, double q, double bo, double fkp,
                                      double s, double psi, double m, const FuelVector& fv) {
    const double ta = AdiabaticTemperature(f, q, fv);
    // No adiabatic temperature, or no start value: nothing to iterate from.
    if (std::isnan(ta) || std::isnan(tg)) return kNaN;
    double t = tg;
    for (int pass = 0; pass < kHeatMaxIterations; ++pass) {
        const double t_new = ExitFormula(t, ta, f, q, bo, fkp, s, psi, m, fv);
        if (!(std::fabs(t_new - t) > kTolerance)) {
            if (!std::isnan(t_new)) return t_new;
            break;
        }
        t = t_new;
    }
    // Not settled: the exit temperature at which the formula reproduces its
    // assumption, between absolute zero (where the formula lies above its
    // argument) and the adiabatic temperature (where it lies below). The walk
    // stops short of ta itself, which the formula maps onto itself only
    // through its division by zero.
    const double bottom = -kFurnaceKelvinOffset;
    if (!(ta > bottom)) return kNaN;
    const auto residual = [&](double tt) {
        return ExitFormula(tt, ta, f, q, bo, fkp, s, psi, m, fv) - tt;
    };
    return detail::FirstRoot(residual, bottom, ta - 1e-6 * (ta - bottom));
}

}  // namespace boilerkit::heat
