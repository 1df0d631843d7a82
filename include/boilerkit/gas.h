// Air, flue gas and ash: empirical property correlations in the gas
// temperature t [deg C].
//
// The heat-capacity polynomials of the flue-gas components use the absolute
// temperature T = t + 273.15 K. The ash polynomial and every transport and
// Prandtl correlation take t in deg C directly. No function checks its
// argument; outside the domain of a logarithm or square root the result is NaN
// (or infinite where the formula says so).
//
// Gas volumes are normal cubic metres (um3, 0 deg C and 1 atm).
#pragma once

namespace boilerkit::gas {

// T [K] = t [deg C] + 273.15 in the heat-capacity polynomials of this family.
// Other families use 273.13 or 273 on purpose; do not unify.
constexpr double kKelvinOffset = 273.15;

// Isobaric heat capacity per normal cubic metre of the pure gas [J/(um3 K)]
// at t [deg C]: normal density x mass heat-capacity polynomial in T.
double CpVolCO2(double t);
double CpVolN2(double t);
double CpVolO2(double t);
double CpVolH2O(double t);

// Heat capacity of humid air [J/(um3 K)] per normal cubic metre of dry air at
// t [deg C]: 0.79 N2 + 0.21 O2 + 0.0161 H2O (0.0161 um3 of vapour carried with
// every um3 of dry air).
double AirHeatCapacity(double t);

// Heat capacity of ash [J/(kg K)] at t [deg C].
double AshHeatCapacity(double t);

// Correction of the flue-gas kinematic viscosity [-] for the gas temperature
// t [deg C] and the H2O volume fraction r [-]. Finite for about
// 0.000192 <= r <= 0.350, NaN outside.
double GasViscosityFactor(double t, double r);

// Correction of the flue-gas thermal conductivity [-] for t [deg C] and the
// H2O volume fraction r [-]. r = 0 gives +infinity, r < 0 NaN.
double GasConductivityFactor(double t, double r);

// Correction of the flue-gas Prandtl number [-] for the H2O volume fraction r [-].
double GasPrandtlFactor(double r);

// Kinematic viscosity [m2/s] at t [deg C]: of air, of flue gas of the
// reference composition.
double AirKinematicViscosity(double t);
double GasKinematicViscosity(double t);

// Thermal conductivity [W/(m K)] at t [deg C]: of air, of flue gas of the
// reference composition.
double AirConductivity(double t);
double GasConductivity(double t);

// Prandtl number [-] at t [deg C]: of air, of flue gas of the reference
// composition.
double AirPrandtl(double t);
double GasPrandtl(double t);

}  // namespace boilerkit::gas
