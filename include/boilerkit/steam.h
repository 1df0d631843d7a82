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

// ---------------------------------------------------------------------------
// Iteration bound of the whole water and steam family: every bisection,
// secant, bracket search or fixed-point loop of the steam core stops after
// this many steps and then returns NaN.
constexpr int kSteamMaxIterations = 200;

// Further fixed points of the forward core (reduced).
constexpr double kTheta550 = 1.2716669241464547;       // 823.15 K, 550 deg C
constexpr double kChiBoundary = 0.7336218912772358;    // v = 1/430 m3/kg, boundary isochore
constexpr double kBeta31 = 0.9671049999;               // 21.392362597788 MPa
constexpr double kBeta23 = 0.9997542667269439;         // 22.11456438 MPa
// Highest temperature the saturated-phase user functions accept (374.12 deg C);
// between kThetaSatEnd and this value they return the end of the saturation line.
constexpr double kThetaSatAccepted = ThetaFromCelsius(374.12);

// Region codes of RegionOf.
constexpr int kRegionOutside = 0;      // outside the core
constexpr int kRegionLiquid = 1;       // compressed liquid, SubRegion1 in (theta, beta)
constexpr int kRegionNearCritical21 = 21;  // liquid next to the critical point, SubRegion2
constexpr int kRegionVapour = 22;      // vapour, SubRegion2
constexpr int kRegionNearCritical23 = 23;  // near-critical fluid above the critical pressure, SubRegion2
constexpr int kRegionDense31 = 31;     // liquid near saturation, SubRegion3
constexpr int kRegionDense32 = 32;     // dense fluid, SubRegion3
constexpr int kRegionHot = 4;          // above 823.15 K, SubRegion4

// ---------------------------------------------------------------------------
// The four equations of state. selector 1, 2, 3 gives:
//   SubRegion1: chi [reduced volume], sigma [reduced entropy], epsilon [reduced enthalpy]
//   SubRegion2..4: beta [reduced pressure], sigma, epsilon
// Any other selector gives NaN. No range is checked.

// Gibbs equation of compressed water; theta [reduced T], beta [reduced p].
double SubRegion1(int selector, double theta, double beta);
// Helmholtz equation of steam up to 823.15 K; theta [reduced T], chi [reduced v].
double SubRegion2(int selector, double theta, double chi);
// Helmholtz equation of dense water near the critical point; theta, chi [reduced].
double SubRegion3(int selector, double theta, double chi);
// Helmholtz equation of steam above 823.15 K; theta, chi [reduced].
double SubRegion4(int selector, double theta, double chi);

// All three results of one equation from one evaluation, sharing the powers
// of theta and of the density variables (cheaper than three selector calls).
struct EquationValues {
    double first;    // SubRegion1: chi; SubRegion2..4: beta [reduced]
    double sigma;    // reduced entropy
    double epsilon;  // reduced enthalpy
};
EquationValues SubRegion1Values(double theta, double beta);
EquationValues SubRegion2Values(double theta, double chi);
EquationValues SubRegion3Values(double theta, double chi);
EquationValues SubRegion4Values(double theta, double chi);

// Explicit virial estimate of the vapour volume chi [reduced] at beta, theta
// [reduced] (pressure first); a starting value for the volume iterations.
double VapourVolumeEstimate(double beta, double theta);

// Temperature theta [reduced] at which SubRegion3(1, theta, chi) = beta, by a
// secant on theta from 644.5 K and 823.15 K stopped on a step of 0.001 in theta.
double SubRegion3Temperature(double chi, double beta);

// ---------------------------------------------------------------------------
// Region selection and properties at temperature and pressure.

// Region code (kRegion...) of the state theta, beta [reduced].
int RegionOf(double theta, double beta);

// Reduced volume chi of the state theta, beta [reduced]: the root of the
// region's equation on its mechanically stable branch and of the region's
// phase. NaN outside the core.
double ReducedVolume(double theta, double beta);

// Reduced volume chi at theta, beta [reduced] by the equation and volume solve
// of the RegionOf code `code`, whatever region RegionOf gives there (a step of
// a finite difference taken on the equation of its base state). NaN for code 0.
double RegionVolume(int code, double theta, double beta);

// Reduced volume chi at theta, beta [reduced] of a state whose phase the
// caller knows: `region` is the RegionOf code whose equation describes it
// (kRegionVapour for steam; kRegionLiquid, kRegionDense31, kRegionDense32 or
// kRegionNearCritical21 for water). Where RegionOf puts the state on the side
// of that phase this is ReducedVolume. SatTemperature and SatPressure are not
// exact inverses, so between SatTemperature(beta) and the temperature at which
// SatPressure reaches beta (a few mK) RegionOf takes the other phase; there the
// root of the wanted phase is continued into its metastable states.
double PhaseVolume(int region, double theta, double beta);

// Saturated-liquid and saturated-vapour volume chi [reduced] at theta and the
// saturation pressure beta belonging to it (SatPressure(theta), or beta with
// theta = SatTemperature(beta)). NaN where SatRange(theta) is 0.
double SatLiquidVolume(double theta, double beta);
double SatVapourVolume(double theta, double beta);

// Region (or saturation) code, reduced volume, entropy and enthalpy of a state
// from one classification and one volume solve.
struct ReducedProperties {
    int code;        // RegionOf code, or SatRange code for the saturated phases; 0: none
    double chi;      // reduced volume
    double sigma;    // reduced entropy
    double epsilon;  // reduced enthalpy
};
// State at theta, beta [reduced]; NaN values and code 0 outside the core.
ReducedProperties PropertiesTP(double theta, double beta);
// Saturated liquid / vapour at theta and its saturation pressure beta
// [reduced], as for SatLiquidVolume / SatVapourVolume.
ReducedProperties SatLiquidProperties(double theta, double beta);
ReducedProperties SatVapourProperties(double theta, double beta);

// Saturated-phase properties at t [deg C]. From the end of the saturation line
// (374.1165481 deg C) up to 374.12 deg C they return the values at the end of
// the line; above that, or below 0.01 deg C, NaN.
double SatLiquidEnthalpy(double t);  // h' [J/kg]
double SatVapourEnthalpy(double t);  // h'' [J/kg]
double SatLiquidEntropy(double t);   // s' [J/(kg K)]
double SatVapourEntropy(double t);   // s'' [J/(kg K)]
// Reduced temperature at which the saturated-phase functions of t [deg C]
// evaluate: theta of t, held at kThetaSatEnd from there up to kThetaSatAccepted.
double SatLineTheta(double t);

// Properties at t [deg C], p [MPa]; NaN outside the core.
double EnthalpyTP(double t, double p);  // h [J/kg]
double EntropyTP(double t, double p);   // s [J/(kg K)]
double VolumeTP(double t, double p);    // v [m3/kg]

}  // namespace boilerkit::steam
