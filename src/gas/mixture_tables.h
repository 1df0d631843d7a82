// Coefficients of the pure-gas transport correlations of the mixture family,
//     ln y = A ln T + B / T + C / T^2 + D,   T = t + 273 [K],
// two rows per gas: the first for T <= 1000 K, the second for T > 1000 K.
// y is the viscosity in micropoise or the conductivity in microwatt/(cm K).
// Rows in the order CO2, H2O, O2, N2 (the order of MixSpecies); columns A, B, C, D.
#pragma once

namespace boilerkit::gas {
namespace {

// Molar masses [kg/kmol], in the order CO2, H2O, O2, N2.
constexpr double kMixMolarMass[4] = {44.01, 18.0162, 32.0, 28.016};

// Dynamic viscosity [micropoise].
constexpr double kMixViscosityCoefficients[8][4] = {
    {0.51137258, -229.51321, 13710.678, 2.7075538},    // CO2, T <= 1000
    {0.63978285, -42.637076, -15522.605, 1.6628843},   // CO2, T > 1000
    {0.7838778, -382.60408, 49040.158, 0.85222785},    // H2O, T <= 1000
    {0.50714993, -689.66913, 87454.75, 3.0285155},     // H2O, T > 1000
    {0.6091618, -52.244847, -599.74009, 2.0410801},    // O2, T <= 1000
    {0.72216486, 175.50839, -57974.816, 1.0901044},    // O2, T > 1000
    {0.60443938, -43.632704, -884.41949, 1.897215},    // N2, T <= 1000
    {0.65060585, 28.517449, -16690.236, 1.5223271},    // N2, T > 1000
};

// Thermal conductivity [microwatt/(cm K)].
constexpr double kMixConductivityCoefficients[8][4] = {
    {0.51435424, -474.44626, 31295.93, 3.4128739},        // CO2, T <= 1000
    {0.67510355, -112.83945, -69132.618, 2.0412787},      // CO2, T > 1000
    {1.5541443, 66.106305, 5596.9886, -3.9259598},        // H2O, T <= 1000
    {0.79349503, -1334.0063, 378843.27, 2.3591474},       // H2O, T > 1000
    {0.77238828, 6.9293259, -5900.8518, 1.2202965},       // O2, T <= 1000
    {0.90875998, 289.86028, -79180.433, 0.068622859},     // O2, T > 1000
    {0.94306384, 122.79898, -11839.435, -0.10668773},     // N2, T <= 1000
    {0.65147781, -150.59801, -13746.76, 2.1801632},       // N2, T > 1000
};

}  // namespace
}  // namespace boilerkit::gas
