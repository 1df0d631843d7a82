// Water and steam from pressure with enthalpy or entropy, and from temperature
// with specific volume.
//
// The backward operations classify the state at the given pressure (which
// equation of state describes it, or wet steam), then iterate the reduced
// temperature inside the bracket of that region. The classification leaves its
// boundary values in a BackwardState record that the same top-level call reads
// back (region code, saturated volumes and saturated enthalpies or entropies).
// The record is a local of that call and is passed by reference: nothing is
// kept between calls and every operation here is reentrant.
//
// Reduced units as in steam.h: theta = T / 647.3 K, beta = p / 22.12 MPa,
// chi = v / 0.00317 m3/kg, eps = h / 70120.4 J/kg, sigma = s / 108.327... J/(kg K).
#pragma once

namespace boilerkit::steam {

// Region codes of the (p, h) and (p, s) classification. The single-phase codes
// continue those of RegionOf; 11 and 12 are compressed water, 5, 6 and 7 wet steam.
constexpr int kCodeOutside = 0;      // pressure outside the core, target below the value at 0.01 deg C, non-finite target
constexpr int kCodeLiquidLow = 11;   // sub-region 1, up to the saturated liquid (beta <= beta1)
constexpr int kCodeLiquidHigh = 12;  // sub-region 1, up to 613.15 K (beta > beta1)
constexpr int kCodeWetHigh = 5;      // wet steam, beta2 < beta <= beta3
constexpr int kCodeWetMiddle = 6;    // wet steam, beta1 < beta <= beta2
constexpr int kCodeWetLow = 7;       // wet steam, beta <= beta1

// True for the wet-steam codes 5, 6, 7.
constexpr bool IsWetCode(int code) { return code == 5 || code == 6 || code == 7; }

// Boundary values of one backward classification, filled by RegionOfPH,
// RegionOfPS and RegionOfTV and read back within the same top-level call.
// A classification writes only the fields its path computes.
struct BackwardState {
    int codePH = 0;        // code of the last (p, h) classification
    int codePS = 0;        // code of the last (p, s) classification
    double thetaS = 0.0;   // saturation temperature at the pressure [reduced]
    double theta32 = 0.0;  // temperature of the isochore chi = 0.73362... at the pressure [reduced]
    double chiLiquid = 0.0;    // saturated liquid volume [reduced]
    double chiVapour = 0.0;    // saturated vapour volume [reduced]
    double epsLiquid = 0.0;    // saturated liquid enthalpy [reduced]
    double epsVapour = 0.0;    // saturated vapour enthalpy [reduced]
    double eps613 = 0.0;       // enthalpy at 613.15 K [reduced]
    double eps32 = 0.0;        // enthalpy at theta32 [reduced]
    double eps823 = 0.0;       // enthalpy at 823.15 K [reduced]
    double sigmaLiquid = 0.0;  // saturated liquid entropy [reduced]
    double sigmaVapour = 0.0;  // saturated vapour entropy [reduced]
    double sigma613 = 0.0;     // entropy at 613.15 K [reduced]
    double sigma32 = 0.0;      // entropy at theta32 [reduced]
    double sigma823 = 0.0;     // entropy at 823.15 K [reduced]
};

// ---- Pressure with enthalpy or entropy -------------------------------------

// Region code of the state (beta, eps) [reduced]; fills `state`.
int RegionOfPH(BackwardState& state, double beta, double eps);
// Region code of the state (beta, sigma) [reduced]; fills `state`.
int RegionOfPS(BackwardState& state, double beta, double sigma);

// eps(theta, beta) - eps [reduced] by the equation of state.codePH.
double ResidualPH(const BackwardState& state, double theta, double beta, double eps);
// sigma(theta, beta) - sigma [reduced] by the equation of state.codePS.
double ResidualPS(const BackwardState& state, double theta, double beta, double sigma);

// Reduced temperature of the state (beta, eps); leaves the classification in
// `state` (codePH, saturated values). NaN where no state of the core has that
// enthalpy (target below the value at 0.01 deg C, or beyond 1073.15 K).
double ReducedTemperaturePH(BackwardState& state, double beta, double eps);
// Reduced temperature of the state (beta, sigma), as ReducedTemperaturePH.
double ReducedTemperaturePS(BackwardState& state, double beta, double sigma);
// The same with a record of their own.
double ReducedTemperaturePH(double beta, double eps);
double ReducedTemperaturePS(double beta, double sigma);

// Reduced volume of the single-phase state at theta, beta [reduced] that a
// (p, h) or (p, s) solve classified as `code`: on the branch of that code's
// phase (PhaseVolume), also where the forward selection takes the other phase
// next to the saturation line. NaN for the wet codes and code 0.
double SolvedVolume(int code, double theta, double beta);

// Temperature [deg C] at p [MPa] and h [J/kg].
double TemperaturePH(double p, double h);
// Temperature [deg C] at p [MPa] and s [J/(kg K)].
double TemperaturePS(double p, double s);

// Dryness fraction [-] at p [MPa] and h [J/kg], from the saturated enthalpies at
// the saturation temperature; not limited to 0..1 (negative for sub-cooled
// water, above 1 for superheated steam). -999 where there is no saturated state:
// p >= 22.12 MPa, or a saturation temperature beyond the end of the saturation line.
double QualityPH(double p, double h);
// Dryness fraction [-] at p [MPa] and s [J/(kg K)], as QualityPH.
double QualityPS(double p, double s);

// Specific entropy [J/(kg K)] at p [MPa] and h [J/kg].
double EntropyPH(double p, double h);
// Specific volume [m3/kg] at p [MPa] and h [J/kg].
double VolumePH(double p, double h);
// Specific enthalpy [J/kg] at p [MPa] and s [J/(kg K)].
double EnthalpyPS(double p, double s);
// Specific volume [m3/kg] at p [MPa] and s [J/(kg K)].
double VolumePS(double p, double s);

// ---- Temperature with specific volume ---------------------------------------

// Region code of the state (theta, chi) [reduced]: 0 outside the core's
// temperatures, 1 compressed liquid, 2 steam, 3 dense fluid, 4 above 823.15 K,
// 5, 6, 7 wet steam. Stores the saturated volumes it computes in
// state.chiLiquid and state.chiVapour.
int RegionOfTV(BackwardState& state, double theta, double chi);

// Reduced pressure at (theta, chi) [reduced].
double PressureTV(BackwardState& state, double theta, double chi);
// Reduced pressure at (theta, chi) [reduced] by the equation of the
// single-phase RegionOfTV code `code` (1 to 4), whatever code RegionOfTV gives
// there; NaN for any other code.
double PressureOfEquationTV(int code, double theta, double chi);
double PressureTV(double theta, double chi);

// Specific entropy [J/(kg K)] at t [deg C] and v [m3/kg].
double EntropyTV(double t, double v);
// Specific enthalpy [J/kg] at t [deg C] and v [m3/kg].
double EnthalpyTV(double t, double v);

}  // namespace boilerkit::steam
