// Void fraction of saturated steam-water flow: homogeneous, Thom and VDI.
#include <cmath>

#include "boilerkit/flow.h"

namespace boilerkit::flow {

// Gravity of the VDI correlations.
constexpr double kGravityVdi = 9.81;  // [m/s2]

double VoidFractionHomogeneous(const SaturationState& s, double x) {
    return 1.0 / (1.0 + (s.rho_vapour / s.rho_liquid) * (1.0 / x - 1.0));
}

double VoidFractionHomogeneous(double x, double p) {
    return VoidFractionHomogeneous(SaturationProperties(p), x);
}

double VoidFractionThom(const SaturationState& s, double x) {
    // The exponent of (1 - x)/x is 1.
    return 1.0 / (1.0 + ((1.0 - x) / x) * std::pow(s.rho_vapour / s.rho_liquid, 0.89) *
                            std::pow(s.visc_liquid / s.visc_vapour, 0.18));
}

double VoidFractionThom(double x, double p) { return VoidFractionThom(SaturationProperties(p), x); }

double FlowPatternLimit(double fr) { return 12.0 * fr / (1.0 + fr / 7.0); }

FlowPattern VdiFlowPattern(const SaturationState& s, double g, double d, double x) {
    const double xr = s.rho_vapour * (1.0 - x) / (s.rho_liquid * x);
    const double y = s.rho_liquid * x / (s.rho_vapour * (1.0 - x));
    const double fr = std::sqrt(g * g * x * x / (s.rho_liquid * s.rho_vapour * kGravityVdi * d));
    return FlowPattern{xr, y, fr, FlowPatternLimit(fr)};
}

// Ranges, tested in this order: A Y <= Ylim; B Y < 500; C Y < 10000; D the
// rest. Y exactly 500 is taken into range C and Y exactly 10000 into range D,
// where the correlation's ranges are open at both ends: the void fraction then
// follows the neighbouring range rather than dropping to some unrelated value.
double VoidFractionVDI(const SaturationState& s, double g, double d, double eps, double x) {
    const FlowPattern f = VdiFlowPattern(s, g, d, x);
    const double beta = 1.0 / (1.0 + f.xr);
    if (f.y <= f.ylim) {  // A
        const double u = std::pow(f.xr, 2.0 / 3.0);
        return beta * (1.0 - (11.0 + 30.4 / u) / (60.0 * (1.0 + 1.6 / u) * (1.0 + 3.2 / u)));
    }
    if (f.y < 500.0) {  // B
        const double mu_r = s.visc_liquid / s.visc_vapour;
        const double ln_mu_r = std::log(mu_r);
        const double big_x = std::sqrt(s.rho_vapour / s.rho_liquid) * std::pow(mu_r, 0.125) *
                             std::pow((1.0 - x) / x, 0.875);
        const double z = big_x / (1.0 + big_x);
        const double w =
            std::exp(2.0 - 0.1335 * ln_mu_r + (1.1 - 0.08534 * ln_mu_r) * std::log(eps));
        return 1.0 - std::pow(std::pow(z, -3.0) + std::pow(w, -3.0), -1.0 / 3.0);
    }
    if (f.y < 10000.0) return 1.0 - 464.0 * std::pow(f.xr, 5.0 / 3.0);  // C
    return beta;                                                         // D
}

double VoidFractionVDI(double g, double d, double eps, double p, double x) {
    return VoidFractionVDI(SaturationProperties(p), g, d, eps, x);
}

}  // namespace boilerkit::flow
