// The saturation line: a Chebyshev series for the pressure and a polynomial in
// -ln(beta) for the temperature. The two fits are independent and are not
// exact inverses of each other.
#include <cmath>

#include "boilerkit/steam.h"

namespace boilerkit::steam {
namespace {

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

constexpr double kCelsiusZeroReduced = 0.4219836242854936;  // 273.15 / 647.3

}  // namespace

double SatPressure(double theta) {
    const double x = (2.0 * std::pow(1.0 / theta - 0.95, 0.4) - 1.45220717) / (-0.84878953);
    double t_prev = 1.0;  // T0
    double t_curr = x;    // T1
    double sum = kSatPressureSeries[0] * t_prev + kSatPressureSeries[1] * t_curr;
    for (int k = 2; k < 12; ++k) {
        const double t_next = 2.0 * x * t_curr - t_prev;
        sum += kSatPressureSeries[k] * t_next;
        t_prev = t_curr;
        t_curr = t_next;
    }
    return std::exp(sum);
}

double SatTemperature(double beta) {
    const double L = -std::log(beta);
    double p = kSatTemperaturePolynomial[0];
    for (int k = 1; k < 12; ++k) p = p * L + kSatTemperaturePolynomial[k];
    return p + kCelsiusZeroReduced;
}

int SatRange(double theta) {
    if (theta < kThetaMinAccepted || theta > kThetaMax) return 0;
    if (theta <= kTheta340) return 7;
    if (theta <= kTheta37135) return 6;
    if (theta <= kThetaSatEnd) return 5;
    // Above the end of the saturation line there is no saturated state.
    return 0;
}

}  // namespace boilerkit::steam
