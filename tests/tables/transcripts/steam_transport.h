// Second, independent transcription of the coefficients of the viscosity and
// thermal conductivity correlations of water and steam (IAPS-type equations in
// reduced temperature and density, with the critical enhancement of the
// conductivity), and of their reference values. Copied digit for digit.
#pragma once

namespace transcript::transport {

// Reference values: T* = 647.27 K, v* = 0.003147 m3/kg, rho* = 317.763 kg/m3,
// p* = 22.115 MPa.
constexpr double kTransportReference[] = {
    647.27, 0.003147, 317.763, 22.115,
};

// Viscosity coefficients a0 ... a3.
constexpr double kViscosityA[] = {
    0.0181583, 0.0177624, 0.0105287, -0.0036744,
};

// Viscosity coefficients b(i, j): row i = power of (1/Tr - 1), 0 ... 5; column
// j = power of (rho_r - 1), 0 ... 4.
constexpr double kViscosityB[6][5] = {
    {0.501983, 0.235622, -0.274637, 0.145831, -0.0270448},
    {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},
    {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},
    {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},
    {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},
    {0.146543, -0.084337, 0.195289, -0.032932, -0.0202595},
};

// Conductivity coefficients L0 ... L3.
constexpr double kConductivityL[] = {
    2.02223, 14.11166, 5.25597, -2.0187,
};

// Conductivity coefficients c(i, j): row i = power of (1/Tr - 1), 0 ... 4; column
// j = power of (rho_r - 1), 0 ... 5 (empty places 0).
constexpr double kConductivityC[5][6] = {
    {1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0, 0},
    {-1.8525999, 0.9340469, 0, 0, 0, 0},
};

// Critical enhancement: factor 3.7711e-8, exponent 0.4678, 18.66; temperature step
// 0.1 K and its reduced size 0.1/647.27.
constexpr double kCriticalEnhancement[] = {
    3.7711e-8, 0.4678, 18.66, 0.1, 0.00015449503298468957,
};

// Heat capacity: 0.01 K in reduced units, the 0.01 K step of the state function
// and the 0.1 K step of the saturated-phase functions.
constexpr double kHeatCapacityStep[] = {
    1.544878727019929e-05, 0.01, 0.1,
};

}  // namespace transcript::transport
