// Second, independent transcription of the constants of the transport properties
// of CO2/H2O/O2/N2 gas mixtures: molar masses and the two-range pure-gas
// correlations ln y = A ln T + B/T + C/T^2 + D of viscosity (micropoise) and
// thermal conductivity (microwatt/(cm K)). Copied digit for digit.
#pragma once

namespace transcript::mixture {

// Molar masses, kg/kmol: CO2, H2O, O2, N2.
constexpr double kMolarMass[] = {
    44.01, 18.0162, 32, 28.016,
};

// Viscosity, one line per species and range: CO2 T <= 1000 K, CO2 T > 1000 K, H2O
// ..., O2 ..., N2 ...; columns A, B, C, D.
constexpr double kViscosity[8][4] = {
    {0.51137258, -229.51321, 13710.678, 2.7075538},
    {0.63978285, -42.637076, -15522.605, 1.6628843},
    {0.7838778, -382.60408, 49040.158, 0.85222785},
    {0.50714993, -689.66913, 87454.75, 3.0285155},
    {0.6091618, -52.244847, -599.74009, 2.0410801},
    {0.72216486, 175.50839, -57974.816, 1.0901044},
    {0.60443938, -43.632704, -884.41949, 1.897215},
    {0.65060585, 28.517449, -16690.236, 1.5223271},
};

// Thermal conductivity, the same layout.
constexpr double kConductivity[8][4] = {
    {0.51435424, -474.44626, 31295.93, 3.4128739},
    {0.67510355, -112.83945, -69132.618, 2.0412787},
    {1.5541443, 66.106305, 5596.9886, -3.9259598},
    {0.79349503, -1334.0063, 378843.27, 2.3591474},
    {0.77238828, 6.9293259, -5900.8518, 1.2202965},
    {0.90875998, 289.86028, -79180.433, 0.068622859},
    {0.94306384, 122.79898, -11839.435, -0.10668773},
    {0.65147781, -150.59801, -13746.76, 2.1801632},
};

// Wilke's factor 0.3535534 and exponent 0.25; 101325 Pa; 8314 J/(kmol K); the
// 273 of T = t + 273; the range switch 1000 K; micropoise to Pa s; microwatt/(cm K)
// to W/(m K).
constexpr double kMixtureConstants[] = {
    0.3535534, 0.25, 101325, 8314, 273, 1000, 1e-7, 1e-4,
};

}  // namespace transcript::mixture
