// Second, independent transcription of the constants of the Helmholtz-function
// equation of dense water near the critical point (reduced units): the second
// density variable, the temperature-only series, the series in z, the
// polynomials in the density variable and the bracket of the temperature
// inversion. Copied digit for digit.
#pragma once

namespace transcript::region3 {

// z = 0.73 - 0.315457413/chi.
constexpr double kSecondDensityVariable[] = {
    0.73, 0.315457413,
};

// Temperature-only series sum d_j t^(-25 j), d1 ... d5.
constexpr double kTemperatureSeries[] = {
    0.000352566925, -0.000580755, 0.000313346, -5.00201e-05, 2.82961e-06,
};

// z series G(z) = -24034.1897 z^15 + 25326566.8 z^21 - 84444612100 z^29.
constexpr double kZSeries[] = {
    -24034.1897, 25326566.8, -84444612100,
};

// Its derivative G'(z) = -360512.8455 z^14 + 531857902.8 z^20 - 2448893750900 z^28.
constexpr double kZSeriesDerivative[] = {
    -360512.8455, 531857902.8, -2448893750900,
};

// Entropy factors 25 j d_j, j = 1 ... 5, as printed.
constexpr double kTemperatureSeriesEntropy[] = {
    0.008814173125, -0.02903775, 0.02350095, -0.00500201, 0.00035370125,
};

// Enthalpy factors (1 + 25 j) d_j, j = 1 ... 5, as printed.
constexpr double kTemperatureSeriesEnthalpy[] = {
    0.00916674005, -0.029618505, 0.023814296, -0.0050520301, 0.00035653086,
};

// Polynomials of sub-region 3 in the density variable, groups g = 0 ... 5, one
// line per group, c_{g,0} first.
constexpr double kPolynomials[] = {
    -2.001373, 5.12720975, -0.781512938, 0.109002991, 1.30013163, -0.553633463, 0.86696121, -1.10293967, 0.641218531, -0.165746658,
    -6.06014666, 11.5852903, 6.30307794, -3.12801635, 0.811521009, 51.4202185, 509.763768, 1950.43788, 955.457518, -11998.4527, -26821.9044, -9133.31914, 14074.2816,
    -0.123276953, -1.8646787, -0.685599838, 10.3381802, 18.4937016, -3.42323664, -25.3346092, -74.9698732, -346.352237, 560.013868, 6489.5633, 13563.4764, 9077.68095,
    -0.010805751,
    0.0007376, -0.00536639835, -0.00535101053, 0.143688208, 0.860200773, 2.31298326, 3.39832202, 2.69708101, 0.936486383,
    -0.00613230955, 0.014261185,
};

// The one array of 56 values: d1 ... d5 (indices 0-4), the groups, and the
// three z coefficients (indices 53-55).
constexpr double kCoefficients[] = {
    0.000352566925, -0.000580755, 0.000313346, -5.00201e-05, 2.82961e-06,
    -2.001373, 5.12720975, -0.781512938, 0.109002991, 1.30013163, -0.553633463, 0.86696121, -1.10293967, 0.641218531, -0.165746658,
    -6.06014666, 11.5852903, 6.30307794, -3.12801635, 0.811521009, 51.4202185, 509.763768, 1950.43788, 955.457518, -11998.4527, -26821.9044, -9133.31914, 14074.2816,
    -0.123276953, -1.8646787, -0.685599838, 10.3381802, 18.4937016, -3.42323664, -25.3346092, -74.9698732, -346.352237, 560.013868, 6489.5633, 13563.4764, 9077.68095,
    -0.010805751,
    0.0007376, -0.00536639835, -0.00535101053, 0.143688208, 0.860200773, 2.31298326, 3.39832202, 2.69708101, 0.936486383,
    -0.00613230955, 0.014261185,
    -24034.1897, 25326566.8, -84444612100,
};

// Groups of that array: (first index, degree) per group.
constexpr int kPolynomialGroups[] = {
    5, 9,
    15, 12,
    28, 12,
    41, 0,
    42, 8,
    51, 1,
};

// Bracket of the temperature inversion: 644.5 K and 823.15 K, reduced.
constexpr double kTemperatureBracket[] = {
    0.9956743395643443, 1.2716669241464547,
};

// Step tolerance of that inversion, reduced temperature.
constexpr double kTemperatureTolerance = 0.001;

}  // namespace transcript::region3
