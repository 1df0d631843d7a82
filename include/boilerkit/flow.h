// Pipe friction and two-phase flow of water and steam: Colebrook and Churchill
// friction factors, void fractions, two-phase friction multipliers, the VDI
// frictional pressure gradient and the pressure drop of a heated evaporator
// tube bundle.
//
// Arguments and results are in SI units, except pressures, which are in MPa as
// at the worksheet, and the inputs of HeatedTubePressureDrop, which keeps the
// engineering units of its user function (kJ/kg, kW).
#pragma once

namespace boilerkit::flow {

// Bound of every iteration of this family (Colebrook secant, bracket search and
// bracketed solve). At the bound an iteration gives NaN.
constexpr int kFlowMaxIterations = 100;

// ---------------------------------------------------------------------------
// Single-phase friction

// Darcy friction factor [-] of turbulent flow from the Colebrook equation,
//   1/sqrt(lambda) = -2 log10(eps/(3.71 d) + 2.51/(Re sqrt(lambda))),
// for every Reynolds number (no laminar branch).
// re [-], d [m], eps [m] (absolute wall roughness).
double ColebrookFriction(double re, double d, double eps);

// Colebrook friction factor divided by the diameter [1/m], Re = w rho d / visc.
// w [m/s], d [m], eps [m], rho [kg/m3], visc [Pa s].
double FrictionPerLength(double w, double d, double eps, double rho, double visc);

// Colebrook friction factor divided by the diameter [1/m] for saturated liquid
// water at pressure p, Re = g d / mu'.
// g [kg/(m2 s)], d [m], eps [m], p [MPa].
double FrictionPerLengthSatLiquid(double g, double d, double eps, double p);

// The bracket of Churchill's friction-factor equation without its constant
// factor [-]; only ratios of it are meaningful. re [-], rr = eps/d [-].
double ChurchillFriction(double re, double rr);

// ---------------------------------------------------------------------------
// Saturation data of the two-phase functions

// Saturated water and steam at one pressure.
struct SaturationState {
    double ts;           // saturation temperature [deg C]
    double visc_liquid;  // mu'  [Pa s]
    double visc_vapour;  // mu'' [Pa s]
    double rho_liquid;   // rho'  [kg/m3]
    double rho_vapour;   // rho'' [kg/m3]
};

// Saturated water and steam at p [MPa]. The densities are taken at the
// saturation pressure recomputed from the saturation temperature, not at p.
SaturationState SaturationProperties(double p);

// ---------------------------------------------------------------------------
// Void fraction [-] at dryness fraction x [-]. Each comes in two forms: of the
// saturation data, and of the pressure p [MPa].

// Homogeneous (volumetric) fraction 1 / (1 + (rho''/rho') (1/x - 1)).
double VoidFractionHomogeneous(const SaturationState& s, double x);
double VoidFractionHomogeneous(double x, double p);

// Thom's correlation.
double VoidFractionThom(const SaturationState& s, double x);
double VoidFractionThom(double x, double p);

// Flow-pattern quantities of the VDI correlations.
struct FlowPattern {
    double xr;    // rho'' (1 - x) / (rho' x) [-]
    double y;     // 1 / xr [-]
    double fr;    // Froude number sqrt(g^2 x^2 / (rho' rho'' 9.81 d)) [-]
    double ylim;  // FlowPatternLimit(fr) [-]
};

// Limit of Y up to which the VDI correlations take the flow as stratified-free
// (range A): 12 Fr / (1 + Fr/7). fr [-].
double FlowPatternLimit(double fr);

// The VDI flow-pattern quantities at mass flux g [kg/(m2 s)], diameter d [m]
// and dryness fraction x [-].
FlowPattern VdiFlowPattern(const SaturationState& s, double g, double d, double x);

// VDI void fraction in four flow-pattern ranges. g [kg/(m2 s)], d [m],
// eps [-] (enters only the range between the limit and Y = 500), x [-].
double VoidFractionVDI(const SaturationState& s, double g, double d, double eps, double x);
double VoidFractionVDI(double g, double d, double eps, double p, double x);

// ---------------------------------------------------------------------------
// Two-phase friction multipliers [-]: the two-phase frictional pressure drop
// over that of the whole mass flux flowing as liquid. g [kg/(m2 s)], d [m],
// eps [m], x [-], p [MPa].

// Thom: (1 - x) / (1 - alpha_Thom), the value itself (not a square).
double MultiplierThom(const SaturationState& s, double x);
double MultiplierThom(double x, double p);

// Awada, with a harmonic mean viscosity and Churchill friction ratios.
double MultiplierAwada(const SaturationState& s, double g, double d, double eps, double x);
double MultiplierAwada(double g, double d, double eps, double x, double p);

// Friedel.
double MultiplierFriedel(const SaturationState& s, double g, double d, double eps, double x);
double MultiplierFriedel(double g, double d, double eps, double x, double p);

// VDI; 0 outside its range Y <= Ylim (a result, not an error).
double MultiplierVDI(const SaturationState& s, double g, double d, double x);
double MultiplierVDI(double g, double d, double p, double x);

// Frictional pressure gradient of two-phase flow with the VDI multiplier
// [Pa/m]; 0 wherever the multiplier is 0.
double FrictionDropVDI(const SaturationState& s, double g, double d, double eps, double x);
double FrictionDropVDI(double g, double d, double eps, double p, double x);

// ---------------------------------------------------------------------------
// Heated evaporator tube bundle

// Pressure drop [Pa] (friction, local losses, static head) of water flowing
// upward through n parallel heated tubes; the water may enter subcooled.
// dw [kg/s] mass flow of the whole bundle, p1 [MPa] inlet pressure,
// i1 [kJ/kg] inlet enthalpy, n [-] number of tubes (not rounded), d [m] inner
// diameter, l [m] tube length, h [m] height, ksi [-] local loss coefficient of
// a tube, q [kW] heat absorbed by the bundle. l <= 0 or h <= 0 gives 0.
double HeatedTubePressureDrop(double dw, double p1, double i1, double n, double d, double l,
                              double h, double ksi, double q);

}  // namespace boilerkit::flow
