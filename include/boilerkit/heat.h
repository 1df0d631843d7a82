// Boiler heat transfer: mean temperature differences of heat exchangers,
// radiation of flue gas, convective coefficients, the furnace calculation and
// the air heater.
#pragma once

namespace boilerkit::heat {

// Pass limit of every iteration of this family (cross-flow factor, adiabatic
// temperature, furnace exit temperature, and the bracketed solves behind the
// last two). At the limit the result is NaN.
constexpr int kHeatMaxIterations = 500;

// ---------------------------------------------------------------------------
// Mean temperature difference of heat exchangers
//
// Temperatures in any one unit (deg C or K) as long as all four share it:
// tsp1, tsp2 gas inlet and outlet, t1, t2 medium inlet and outlet. Differences
// come back in that unit; factors are dimensionless.

// Logarithmic mean of the end differences da and db [K]: (da - db) / ln(da/db),
// their arithmetic mean when they are exactly equal. Evaluated through log1p so
// that nearly equal differences keep their digits.
double LogMeanDifference(double da, double db);

// Admissibility of a cross-flow case, from P = (tsp1 - tsp2)/(tsp1 - t1) and
// R = (t2 - t1)/(tsp1 - tsp2).
enum class CrossFlowCheck {
    kAdmissible,
    kBelowOne,  // R <= 1 and P > 1
    kAboveOne,  // P > 1/R (R > 1, or R negative)
};
CrossFlowCheck CheckCrossFlow(double tsp1, double tsp2, double t1, double t2);

// Shape function G(Y) [-] of the cross-flow correlation: (1 + 0.9 Y^2)^-0.15
// up to and including Y = 2, sqrt(3.1415927 Y)/(Y - 0.0625) - 1/Y above.
double CrossFlowShape(double y);

// Correction factor F [-] of a cross-flow exchanger of arrangement number n
// (used unrounded: n <= 1 single stage, n > 1 weighted), by fixed-point
// iteration from F = 0.75 to |dF| <= 0.001; NaN when the iteration has not
// settled within kHeatMaxIterations passes or meets a NaN. Checks nothing.
double CrossFlowFactor(double n, double tsp1, double tsp2, double t1, double t2);

// CrossFlowFactor times the counter-flow logarithmic mean [K].
double CrossFlowMeanDifference(double n, double tsp1, double tsp2, double t1, double t2);

// ---------------------------------------------------------------------------
// Radiation of flue gas
//
// Absolute temperature here is T = t + 273.13 K.
constexpr double kRadiationKelvinOffset = 273.13;

// Emissivity [-] of an H2O/CO2 mixture at tg [deg C] with partial pressures h2o
// and co2 (in the unit of the gray-gas absorption coefficients; mole fractions
// at atmospheric pressure), layer thickness s [m] and optical thickness of the
// suspended particles tau_a >= 0 [-] (0 for a clear gas): four gray gases and
// the clear gas, interpolated linearly in M = h2o/co2 between the brackets.
double GrayGasEmissivity(double tg, double h2o, double co2, double s, double tau_a);

// Absorption coefficients of suspended ash [1/m] at tg [deg C] and ash
// concentration cash [kg/kg]; tau_a = kA * s.
double AshAbsorptionTemperatureLaw(double tg, double cash);           // 5590 c / (169 T^2)^(1/3)
double AshAbsorptionLayerLaw(double tg, double cash, double s);       // with the layer s [m]

}  // namespace boilerkit::heat
