// Coefficients of the two fitted series of the saturation line.
#pragma once

namespace boilerkit::steam::tables {

// ln(beta) = sum a[k] T_k(x), k = 0 .. 11.
constexpr double kSatPressureSeries[12] = {
    -4.0596821,     5.1322555,      -1.1842407,    0.11779592,
    -0.005157642,   -0.0014689537,  0.00053622818, 0.00012455399,
    -4.9154288e-05, 4.6302565e-05,  1.5301334e-05, -2.095453e-05,
};

// t / 647.3 = c0 L^11 + c1 L^10 + ... + c11 with L = -ln(beta), t in deg C.
constexpr double kSatTemperaturePolynomial[12] = {
    2.528084026e-10, -1.557203045e-08, 4.196304894e-07, -6.502261324e-06,
    6.406685324e-05, -0.000419276419,  0.001847273054,  -0.005381994299,
    0.009005176734,  0.00465961996,    -0.1302648849,   0.578025954,
};

}  // namespace boilerkit::steam::tables
