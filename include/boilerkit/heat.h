// Boiler heat transfer: mean temperature differences of heat exchangers,
// radiation of flue gas, convective coefficients, the furnace calculation and
// the air heater.
#pragma once

#include "boilerkit/combustion.h"

namespace boilerkit::heat {

using combustion::FuelVector;

// Pass limit of every iteration of this family. A fixed point that has not
// settled at the limit gives NaN (the cross-flow factor) or hands over to a
// bracketed solve (the furnace temperatures), whose walk and halvings have the
// same limit and end in NaN there.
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
double AshAbsorptionTemperatureLaw(double tg, double cash);      // 5590 c / (169 T^2)^(1/3)
double AshAbsorptionLayerLaw(double tg, double cash, double s);  // with the layer s [m]

// Absorption coefficient of flue gas [1/(m MPa)] at tg [deg C], excess-air
// ratio f [-] and beam length s [m], from the triatomic-gas fraction of the
// flue gas of the fuel fv; a solid fuel (8 elements) adds its fly ash. NaN for
// an element count other than 8, 11 or 12, which has no formulas.
double GasAbsorptionCoefficient(double tg, double f, double s, const FuelVector& fv);

// Emissivity of flue gas [-]: 1 - exp(-0.1 k s) with k of
// GasAbsorptionCoefficient (0.1 MPa total pressure).
double GasEmissivity(double tg, double f, double s, const FuelVector& fv);

// ---------------------------------------------------------------------------
// Convective heat transfer coefficients [W/(m2 K)]
//
// Bank geometry: outer tube diameter dz [m], transverse pitch s1 [m] (across the
// flow), longitudinal pitch s2 [m], z2 rows in the flow direction (unrounded).
// Gas composition by mole fractions x_co2, x_h2o, x_o2 [-], N2 the rest.

// Flue gas across an in-line bank at tg [deg C] and velocity vel [m/s].
double BankConvectionInline(double tg, double vel, double x_co2, double x_h2o, double x_o2,
                            double dz, double s1, double s2, double z2);

// Pitch factor [-] of a staggered bank from the pitch ratio
// phi = (sigma1 - 1)/(sigma2' - 1) and the relative transverse pitch sigma1.
double StaggeredPitchFactor(double phi, double sigma1);

// Row factor [-] of a staggered bank of z2 rows.
double StaggeredRowFactor(double z2, double sigma1);

// Flue gas across a staggered bank at tg [deg C], vel [m/s].
double BankConvectionStaggered(double tg, double vel, double x_co2, double x_h2o, double x_o2,
                               double dz, double s1, double s2, double z2);

// Air across a staggered bank at tair [deg C], vel [m/s].
double BankConvectionStaggeredAir(double tair, double vel, double dz, double s1, double s2,
                                  double z2);

// Flue gas of H2O volume fraction r [-] inside a tube of inner diameter dw [m]
// at tg [deg C], vel [m/s].
double TubeConvectionGas(double tg, double vel, double r, double dw);

// Water or steam at t [deg C] and p [MPa] inside a tube of inner diameter
// dw [m] at vel [m/s], with the steam core's viscosity, conductivity, heat
// capacity and volume at (t, p). The steam core covers 0.01-800 deg C and
// 0.0006112-100 MPa; outside it the result is NaN.
double TubeConvectionWater(double t, double p, double vel, double dw);

// Radiation coefficient of flue gas of emissivity emis [-] at tg [deg C]
// towards a wall at tsurf [deg C]. A wall at exactly the gas temperature has
// no value (0/0 in the published form): NaN.
double GasRadiationCoefficient(double tg, double tsurf, double emis);

// ---------------------------------------------------------------------------
// Furnace: adiabatic combustion temperature and furnace exit temperature
//
// f excess-air ratio [-]; q heat released per unit of fuel [kJ/kg] or
// [kJ/um3]; bo fuel rate [kg/s] or [um3/s]; fkp furnace wall area [m2]; s beam
// length of the furnace [m]; psi thermal efficiency of the walls [-]; m flame
// position parameter [-]. Temperatures in deg C; absolute temperatures here are
// t + 273.13 K.
constexpr double kFurnaceKelvinOffset = 273.13;

// Adiabatic combustion temperature [deg C]: the t at which the flue-gas
// enthalpy t * FlueGasHeatCapacity(fv, t, f) equals q. Fixed point from
// t = 1200 to a step of at most 0.1 K; where that does not settle within
// kHeatMaxIterations passes (or meets a NaN), the lowest root on the rising
// branch of the enthalpy instead; NaN where no root exists (q above the
// enthalpy maximum of the heat-capacity polynomials).
double AdiabaticTemperature(double f, double q, const FuelVector& fv);

// Furnace exit temperature [deg C] from the similarity formula, evaluated once
// at the assumed exit temperature t [deg C].
double FurnaceExitTemperature(double t, double f, double q, double bo, double fkp, double s,
                              double psi, double m, const FuelVector& fv);

// The exit temperature [deg C] at which the formula reproduces its assumed
// value: fixed point from tg to a step of at most 0.1 K; where that does not
// settle within kHeatMaxIterations passes (or meets a NaN), the lowest root
// between absolute zero and the adiabatic temperature; NaN where none exists.
double FurnaceExitTemperatureIterated(double tg, double f, double q, double bo, double fkp,
                                      double s, double psi, double m, const FuelVector& fv);

// ---------------------------------------------------------------------------
// Air heater

// The two sides of a regenerative air heater and its overall coefficient.
struct AirHeaterSides {
    double gas_velocity;  // [m/s]
    double air_velocity;  // [m/s]
    double alpha_gas;     // [W/(m2 K)]
    double alpha_air;     // [W/(m2 K)]
    double k;             // [W/(m2 K)]
};

// tair, tg mean air and gas temperatures [deg C]; fair excess-air ratio of the
// air through the heater, f of the flue gas [-]; b fuel rate [kg/s] or
// [um3/s]; psi utilisation coefficient [-]; ng, na gas and air shares of the
// cross-section (the shares are ng/(ng + na + 2) and na/(ng + na + 2)); deff
// equivalent passage diameter [m]; a coefficient of Nu = a Re^0.8 Pr^0.4 [-];
// fl total flow cross-section [m2].
AirHeaterSides AirHeater(double tair, double tg, double fair, double f, double b, double psi,
                         double ng, double na, double deff, double a, double fl,
                         const FuelVector& fv);

// Overall heat transfer coefficient of the air heater [W/(m2 K)].
double AirHeaterTransmission(double tair, double tg, double fair, double f, double b, double psi,
                             double ng, double na, double deff, double a, double fl,
                             const FuelVector& fv);

}  // namespace boilerkit::heat
