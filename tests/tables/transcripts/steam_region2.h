// Second, independent transcription of the constants of the Helmholtz-function
// equation of steam up to 823.15 K (reduced units): gas constant, ideal-gas
// function, volume series, density variable, temperature functions with their
// derivatives, the polynomials in the density variable and the coefficients of
// the explicit vapour-volume estimate. Copied digit for digit.
#pragma once

namespace transcript::region2 {

// Gas constant of water in reduced units, 461.51 * 647.3 / (2.212e7 * 0.00317).
constexpr double kI1 = 4.260321147626082;

// Factors of that quotient as printed.
constexpr double kGasConstantFactors[] = {
    461.51, 647.3, 2.212e7, 0.00317,
};

// Ideal-gas function psi0 = 30.71788 + 0.658496 ln t - 9.42826 t ln t - 35.66832 t
// - 2.264825 t^2 (coefficients in that order, signs included).
constexpr double kIdealGas[] = {
    30.71788, 0.658496, -9.42826, -35.66832, -2.264825,
};

// Its entropy part sigma0 = -0.658496/t + 9.42826 (ln t + 1) + 35.66832 + 4.52965 t
// (coefficients only).
constexpr double kIdealGasEntropy[] = {
    -0.658496, 9.42826, 35.66832, 4.52965,
};

// Its enthalpy part eps0 = 0.658496 (ln t - 1) + 9.42826 t + 30.71788 + 2.264825 t^2
// (coefficients only).
constexpr double kIdealGasEnthalpy[] = {
    0.658496, 9.42826, 30.71788, 2.264825,
};

// Volume series B1 ... B4.
constexpr double kVolumeSeries[] = {
    0.343922679, 0.083121734, 0.0142210248, 0.00393068936,
};

// The divided values B2/2, B3/3, B4/4 as printed.
constexpr double kVolumeSeriesDivided[] = {
    0.041560867, 0.0047403416, 0.00098267234,
};

// Density variable y = 0.43 - 0.315457413/chi.
constexpr double kDensityVariable[] = {
    0.43, 0.315457413,
};

// Temperature functions T3 ... T6 as printed, coefficients in the order they
// stand, signs included:
// T3 = 1.9419 t - 1.87 + 454.98995/t - 2370.615/t^2 + 4544.9462/t^3 - 3795.8482/t^4
//      + 1166.534/t^5 - 0.065231876 t^7
constexpr double kT3[] = {
    1.9419, -1.87, 454.98995, -2370.615, 4544.9462, -3795.8482, 1166.534, -0.065231876,
};

// T4 = (1.7 - 3.0153273 t^22) / (0.3 + 1.0102442 t^44)
constexpr double kT4[] = {
    1.7, -3.0153273, 0.3, 1.0102442,
};

// T5 = 0.00213843 t^24 - 0.0000398559 t^36
constexpr double kT5[] = {
    0.00213843, -0.0000398559,
};

// T6 = 1 / (t^207 + 0.02382955)
constexpr double kT6[] = {
    1, 0.02382955,
};

// Derivative columns of the temperature functions, coefficients in the order
// they stand (-T_g' first, then T_g - t T_g'):
// g = 3, -T': -1.9419 + 454.98995 t^-2 - 4741.23 t^-3 + 13634.8386 t^-4 - 15183.3928 t^-5 + 5832.67 t^-6 + 0.456623132 t^6
constexpr double kT3Derivative[] = {
    -1.9419, 454.98995, -4741.23, 13634.8386, -15183.3928, 5832.67, 0.456623132,
};

// g = 3, T - t T': -1.87 + 909.9799 t^-1 - 7111.845 t^-2 + 18179.7848 t^-3 - 18979.241 t^-4 + 6999.204 t^-5 + 0.391391256 t^7
constexpr double kT3EnthalpyPart[] = {
    -1.87, 909.9799, -7111.845, 18179.7848, -18979.241, 6999.204, 0.391391256,
};

// g = 4, -T': (19.90116018 t^21 + 75.56626616 t^43 - 67.01677215 t^65) / D^2
constexpr double kT4Derivative[] = {
    19.90116018, 75.56626616, -67.01677215,
};

// g = 4, T - t T': (0.51 + 18.99656199 t^22 + 77.2836813 t^44 - 70.06298906631318 t^66) / D^2
constexpr double kT4EnthalpyPart[] = {
    0.51, 18.99656199, 77.2836813, -70.06298906631318,
};

// g = 5, -T': -0.05132232 t^23 + 0.0014348124 t^35
constexpr double kT5Derivative[] = {
    -0.05132232, 0.0014348124,
};

// g = 5, T - t T': -0.04918389 t^24 + 0.0013949565 t^36
constexpr double kT5EnthalpyPart[] = {
    -0.04918389, 0.0013949565,
};

// g = 6, -T': 207 t^206 / (t^207 + 0.02382955)^2
constexpr double kT6Derivative[] = {
    207, 0.02382955,
};

// g = 6, T - t T': (208 t^207 + 0.02382955) / (t^207 + 0.02382955)^2
constexpr double kT6EnthalpyPart[] = {
    208, 0.02382955, 0.02382955,
};

// Polynomials of sub-region 2 in the density variable, groups g = 0 ... 6, one
// line per group, c_{g,0} first; stored as one array of 75 values.
constexpr double kPolynomials[] = {
    -2.001373, 5.12720975, -0.781512938, 0.109002991, -27.2167229, 485.714855, -2709.98168, 1651.40998, 38289.9929, -150485.553, 225304.747, -123194.248,
    -6.06014666, 11.5852903, 6.30307794, -3.12801635, 37.9042814, -653.891955, 3469.19458, -843.519602, -54072.448, 195687.685, -274108.988, 139140.275,
    -0.123276953, -1.8646787, -0.685599838, 9.70503113, 11.179275, 228.402154, -1933.83549, 7494.93063, -17623.3383, 32904.1941, -50498.8558, 36230.2407,
    -0.010805751, 0, 0, 0, 1.4467652, -44.0796694, 553.955573, -3577.05388, 13998.4392, -33182.6969, 43101.936, -23335.4536,
    0.0007376, -0.00536639835, -0.00535101053, -0.490200663, 7.49288364, -37.7423117, 70.5626796, 50.4850024, -425.722577, 674.611412, -449.740873, 136.28507,
    -0.00613230955, 0.014261185,
    -0.000144, -0.00440328348, -0.0467109427, -0.224091862, 22.5432968, -472.941148, 5790.05393, -42167.0974, 187559.461, -516953.394, 864604.791, -805926.247, 321860.137,
};

// Groups of that array: (first index, degree) per group.
constexpr int kPolynomialGroups[] = {
    0, 11,
    12, 11,
    24, 11,
    36, 11,
    48, 11,
    60, 1,
    62, 12,
};

// Coefficients of the explicit vapour-volume estimate, k_{g,0} ... k_{g,5} for
// g = 0 ... 3.
constexpr double kVapourVolumeEstimate[4][6] = {
    {3.84319, -12.01737, 11.62933, -2.32442, -1.94789, 0.7527841},
    {-53.96937, 152.9724, -156.2124, 63.77667, -4.75184, -1.997394},
    {-77.0981, 313.5063, -503.6067, 399.1567, -156.3135, 24.24687},
    {-1.797136, 7.604213, -13.68941, 9.961583, -4.42932, 0.8853863},
};

// Ideal-gas term of the estimate: 0.46151/0.10833 = 4.260223391488969.
constexpr double kVapourVolumeIdeal[] = {
    0.46151, 0.10833, 4.260223391488969,
};

}  // namespace transcript::region2
