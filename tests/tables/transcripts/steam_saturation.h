// Second, independent transcription of the reduced-unit scales and of the two
// fitted series of the water saturation line, copied digit for digit from the
// published description of the formulation.
#pragma once

namespace transcript::saturation {

// Scale constants of the reduced variables: temperature 647.3 K, pressure
// 22.12 MPa (2.212e7 Pa), volume 0.00317 m3/kg, enthalpy 70120.4 J/kg,
// entropy 108.32751429012825 J/(kg K).
constexpr double kReducedScales[] = {
    647.3, 2.212e7, 0.00317, 70120.4, 108.32751429012825,
};

// Fixed points of the saturation line, reduced: theta at 273.16 K, 613.15 K,
// 644.5 K, 647.2665481 K (end of the line), 1073.15 K; then beta at the
// lowest and the highest pressure of the core.
constexpr double kSaturationFixedPoints[] = {
    0.42199907307276385, 0.9472423914722694, 0.9956743395643443, 0.9999483208713117, 1.657886605901437,
    2.763067809e-05, 4.520795660036167,
};

// Saturation pressure: x = (2 (1/theta - 0.95)^0.4 - 1.45220717) / (-0.84878953);
// constants 0.95, 0.4, 1.45220717, -0.84878953 of that transform.
constexpr double kSatPressureTransform[] = {
    0.95, 0.4, 1.45220717, -0.84878953,
};

// Saturation pressure: ln beta = sum a(k) T_k(x), Chebyshev series a0 ... a11.
constexpr double kSatPressureSeries[] = {
    -4.0596821, 5.1322555, -1.1842407, 0.11779592,
    -0.005157642, -0.0014689537, 0.00053622818, 0.00012455399,
    -4.9154288e-05, 4.6302565e-05, 1.5301334e-05, -2.095453e-05,
};

// Saturation temperature: polynomial in L = -ln beta, c0 (of L^11) ... c11
// (constant term), evaluated by Horner from c0.
constexpr double kSatTemperatureSeries[] = {
    2.528084026e-10, -1.557203045e-08, 4.196304894e-07, -6.502261324e-06,
    6.406685324e-05, -0.000419276419, 0.001847273054, -0.005381994299,
    0.009005176734, 0.00465961996, -0.1302648849, 0.578025954,
};

// 273.15 / 647.3, added to the polynomial.
constexpr double kSatTemperatureOffset = 0.4219836242854936;

}  // namespace transcript::saturation
