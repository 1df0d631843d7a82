// Second, independent transcription of the constants of the boiler heat-transfer
// correlations: cross-flow correction factor, tube-bank and tube convection,
// gas radiation coefficient, furnace and air heater. Copied digit for digit.
#pragma once

namespace transcript::heat {

// Cross-flow factor: start 0.75; V = (1 + 0.63 Y^2)^-0.24; single stage
// Y = N (0.6 sqrt R + 0.8 R/(R + 1)); G = (1 + 0.9 Y^2)^-0.15 up to Y = 2, beyond
// sqrt(3.1415927 Y)/(Y - 0.0625) - 1/Y; tolerance 0.001; at most 500 passes.
constexpr double kCrossFlow[] = {
    0.75, 0.63, -0.24, 0.6, 0.8, 2, 0.9, -0.15, 3.1415927, 0.0625, 0.001, 500,
};

// In-line bank: row factor 0.91 + 0.0125 (z2 - 2) below 10 rows; pitch factor
// limits sigma2 >= 2, sigma1 <= 1.5, sigma1 at most 3; alpha = 0.2 Cz Cs (lambda/dz)
// Re^0.65 Pr^0.33.
constexpr double kInlineBank[] = {
    0.91, 0.0125, 2, 10,
    2, 1.5, 3,
    0.2, 0.65, 0.33,
};

// Staggered bank: pitch-ratio limits 0.1, 1.7, 4.5 and sigma1 limit 3; pitch factor
// 0.34 phi^0.1 or 0.275 phi^0.5; row factor below 10 rows 3.12 z2^0.05 - 2.5 or
// 4 z2^0.02 - 3.2; alpha = Cs Cz (lambda/dz) Re^0.6 Pr^0.33.
constexpr double kStaggeredBank[] = {
    0.1, 1.7, 4.5, 3,
    0.34, 0.1, 0.275, 0.5,
    10, 3.12, 0.05, 2.5, 4, 0.02, 3.2,
    0.6, 0.33,
};

// Tube: alpha = 0.023 (lambda/dw) Re^0.8 Pr^0.4.
constexpr double kTube[] = {
    0.023, 0.8, 0.4,
};

// Gas radiation coefficient: t + 273.13; C = 0.85 * 5.67e-8 W/(m2 K4), the product
// as formed in double arithmetic.
constexpr double kGasRadiation[] = {
    273.13, 0.85, 5.67e-8, 4.8194999999999996e-8,
};

// Air and flue-gas properties inside the convection correlations, as written
// there in nested form (coefficients of t^0 ... t^n):
// air kinematic viscosity, m2/s
constexpr double kBankAirViscosity[] = {
    1.3334426e-5, 8.6303219e-8, 1.1379092e-10, -5.6219934e-14, 2.3531342e-17,
};

// air conductivity: factor 1.163, then the polynomial
constexpr double kBankAirConductivity[] = {
    1.163,
    0.021049487, 6.4300069e-5, -2.2533805e-8, 7.3307439e-12, -1.0448614e-15,
};

// air Prandtl number
constexpr double kBankAirPrandtl[] = {
    0.69, 2.73e-5,
};

// flue-gas kinematic viscosity, m2/s (times the viscosity factor)
constexpr double kTubeGasViscosity[] = {
    1.222359e-5, 7.4345639e-8, 1.1242939e-10, -4.0384652e-14, 8.2038929e-18,
};

// flue-gas conductivity: correction factor, 1.163, polynomial
constexpr double kTubeGasConductivity[] = {
    0.955, 0.07, 0.1053, -0.0027909, 0.097142, 0.1065,
    1.163,
    0.019640869, 7.2610926e-5, 1.4915302e-9,
};

// flue-gas Prandtl number: correction, then 0.678 - 9.881e-5 t + 0.085 exp(-0.053189 t)
constexpr double kTubeGasPrandtl[] = {
    0.9363, 0.59867,
    0.678, -9.881e-5, 0.085, -0.053189,
};

// Furnace: adiabatic start 1200 deg C, tolerance 0.1 K, t + 273.13, 5.67e-8
// W/(m2 K4), kJ to J, exponent 0.6 of the similarity formula.
constexpr double kFurnace[] = {
    1200, 0.1, 273.13, 5.67e-8, 1000, 0.6,
};

// Air heater: ng = 7, na = 4, the 2 of ng + na + 2, 273 K of the velocities,
// exponents 0.8 and 0.4.
constexpr double kAirHeater[] = {
    7, 4, 2, 273, 0.8, 0.4,
};

}  // namespace transcript::heat
