// Transport properties of a CO2 / H2O / O2 / N2 gas mixture at atmospheric
// pressure: viscosity (Wilke's mixing rule), thermal conductivity (mean of the
// linear and the reciprocal mole-fraction averages) and Prandtl number.
//
// Arguments of the mixture operations: t [deg C] and the mole (volume)
// fractions of CO2, H2O and O2; N2 is the remainder 1 - x_co2 - x_h2o - x_o2.
// The fractions are not checked: N2 may come out negative. The pure-gas
// correlations use T = t + 273 K (273, not 273.15).
#pragma once

namespace boilerkit::gas {

// The four gases, in the order of the mixing sums.
enum MixSpecies : int { kMixCO2 = 0, kMixH2O = 1, kMixO2 = 2, kMixN2 = 3 };
constexpr int kMixSpeciesCount = 4;

// Pure-gas correlations, ln y = A ln T + B / T + C / T^2 + D, with the first
// coefficient row for T <= 1000 K and the second above. A species outside
// kMixCO2 ... kMixN2 gives NaN.
double SpeciesViscosity(int species, double t);     // t [deg C] -> [micropoise] (1e-7 Pa s)
double SpeciesConductivity(int species, double t);  // t [deg C] -> [microwatt/(cm K)] (1e-4 W/(m K))

// Mixture properties.
double MixViscosity(double t, double x_co2, double x_h2o, double x_o2);           // [Pa s]
double MixKinematicViscosity(double t, double x_co2, double x_h2o, double x_o2);  // [m2/s]
double MixConductivity(double t, double x_co2, double x_h2o, double x_o2);        // [W/(m K)]
double MixPrandtl(double t, double x_co2, double x_h2o, double x_o2);             // [-]
// The heat capacity per cubic metre at t that MixPrandtl combines with the
// kinematic viscosity and the conductivity: Pr = nu c / lambda.
double MixVolumetricHeatCapacity(double t, double x_co2, double x_h2o, double x_o2);  // [J/(m3 K)]

}  // namespace boilerkit::gas
