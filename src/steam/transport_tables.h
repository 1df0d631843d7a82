// Coefficients of the viscosity and thermal-conductivity correlations of water
// and steam, laid out as their tables: one line per power i of (1/Tr - 1),
// columns j = powers of (rho_r - 1).
#pragma once

namespace boilerkit::steam::transport {

// Reference values of the correlations (not the reduced units of the core).
constexpr double kReferenceTemperature = 647.27;  // [K]
constexpr double kReferenceVolume = 0.003147;     // [m3/kg]
constexpr double kReferenceDensity = 317.763;     // [kg/m3]
constexpr double kReferencePressure = 22.115;     // [MPa]

// Dilute-gas viscosity: mu0 = sqrt(Tr) / (a0 + a1/Tr + a2/Tr^2 + a3/Tr^3).
constexpr double kViscosityDilute[4] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};

// Viscosity residual factor b(i, j), i = 0..5, j = 0..4.
constexpr double kViscosityResidual[6][5] = {
    {0.501983, 0.235622, -0.274637, 0.145831, -0.0270448},
    {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},
    {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},
    {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},
    {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},
    {0.146543, -0.084337, 0.195289, -0.032932, -0.0202595},
};

// Dilute-gas conductivity: lambda0 = sqrt(Tr) / (L0 + L1/Tr + L2/Tr^2 + L3/Tr^3).
constexpr double kConductivityDilute[4] = {2.02223, 14.11166, 5.25597, -2.0187};

// Conductivity residual factor c(i, j), i = 0..4, j = 0..5.
constexpr double kConductivityResidual[5][6] = {
    {1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0, 0},
    {-1.8525999, 0.9340469, 0, 0, 0, 0},
};

// Critical enhancement: lambda2 = sqrt(rho) (kEnhancementFactor / mu) (T/rho)^2
// (dp/dT)^2 (rho K)^kEnhancementExponent exp(-kEnhancementDecay (T - 1)^2 - (rho - 1)^4).
constexpr double kEnhancementFactor = 3.7711e-8;
constexpr double kEnhancementExponent = 0.4678;
constexpr double kEnhancementDecay = 18.66;

// Temperature step of the derivative (dp/dT) at constant volume: 0.1 K, and
// its size in the correlations' reduced temperature (0.1 / 647.27).
constexpr double kTemperatureStep = 0.1;  // [K]
constexpr double kTemperatureStepReduced = 0.00015449503298468957;

}  // namespace boilerkit::steam::transport
