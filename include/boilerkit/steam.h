// Water and steam: reduced units, saturation line, equations of state, region
// selection, backward functions and transport properties.
//
// The core computes in reduced variables:
//   theta = T / 647.3 K, beta = p / 22.12 MPa, chi = v / 0.00317 m3/kg,
//   reduced enthalpy = h / 70120.4 J/kg, reduced entropy = s / 108.327... J/(kg K).
#pragma once

namespace boilerkit::steam {

// Scale constants of the reduced variables.
constexpr double kCriticalTemperature = 647.3;   // [K]
constexpr double kCriticalPressure = 2.212e7;    // [Pa]
constexpr double kCriticalVolume = 0.00317;      // [m3/kg]
constexpr double kEnthalpyScale = 2.212e7 * 0.00317;       // [J/kg], 70120.40000000001
constexpr double kEntropyScale = 108.32751429012825;       // [J/(kg K)], kEnthalpyScale / 647.3
constexpr double kKelvinOffset = 273.15;                   // T [K] = t [deg C] + 273.15

// Fixed points of the core (reduced).
constexpr double kThetaMin = 0.42199907307276385;   // 273.16 K, 0.01 deg C
constexpr double kTheta340 = 0.9472423914722694;    // 613.15 K, 340 deg C
constexpr double kTheta37135 = 0.9956743395643443;  // 644.5 K, 371.35 deg C
constexpr double kThetaSatEnd = 0.9999483208713117; // 647.2665481 K, end of the saturation line
constexpr double kThetaMax = 1.657886605901437;     // 1073.15 K, 800 deg C
constexpr double kBetaMin = 2.763067809e-05;        // 0.000611190599 MPa
constexpr double kBetaMax = 4.520795660036167;      // 100 MPa

// Conversions at the edge of the core.
constexpr double ThetaFromCelsius(double t) { return (t + kKelvinOffset) / kCriticalTemperature; }
constexpr double CelsiusFromTheta(double theta) { return theta * kCriticalTemperature - kKelvinOffset; }
constexpr double BetaFromMPa(double p) { return p * 1e6 / kCriticalPressure; }
constexpr double MPaFromBeta(double beta) { return beta * kCriticalPressure / 1e6; }

// Lowest reduced temperature accepted as inside the core: the reduced value of
// exactly 0.01 deg C rounds to just below kThetaMin, and counts as inside.
constexpr double kThetaMinAccepted =
    ThetaFromCelsius(0.01) < kThetaMin ? ThetaFromCelsius(0.01) : kThetaMin;

// Saturation pressure [reduced] at reduced temperature theta; defined for
// 0 < theta <= 1/0.95 and used from kThetaMin to 1.
double SatPressure(double theta);

// Saturation temperature [reduced] at reduced pressure beta > 0, by its own
// fitted polynomial (not the inverse of SatPressure).
double SatTemperature(double beta);

// Which equation describes the saturated liquid at theta: 7 (sub-region 1, up to
// 613.15 K), 6 (sub-region 3, up to 644.5 K), 5 (sub-region 2, up to the end of
// the saturation line), 0 (no saturated state: outside the core, or above the
// end of the saturation line).
int SatRange(double theta);

}  // namespace boilerkit::steam
