// Single-phase friction factors: the Colebrook equation and Churchill's bracket.
#include <cmath>

#include "boilerkit/flow.h"

namespace boilerkit::flow {
namespace {

// Step below which the secant on lambda stops.
constexpr double kSecantStep = 0.001;

// Largest relative distance from the Colebrook root that a secant result may
// keep. The absolute step of 0.001 leaves ordinary results within about this
// much of the root; a secant that ends farther away has stalled.
constexpr double kSecantAcceptance = 0.015;

// Relative step below which the bracketed solve stops.
constexpr double kBracketStep = 1e-12;

constexpr double kTwoOverLn10 = 2.0 / 2.302585092994046;

// Colebrook residual in lambda, zero at the solution.
double ResidualLambda(double lambda, double re, double e) {
    const double r = std::sqrt(lambda);
    return 1.0 / r + 2.0 * std::log10(e + 2.51 / (re * r));
}

// Colebrook residual in x = 1/sqrt(lambda). For re > 0 it rises strictly with
// x (its slope lies between 1 and 1 + 2/ln 10), so it has one root at most.
double ResidualX(double x, double re, double e) { return x + 2.0 * std::log10(e + 2.51 * x / re); }

double SlopeX(double x, double re, double e) {
    const double a = 2.51 / re;
    return 1.0 + kTwoOverLn10 * a / (e + a * x);
}

// The secant of the worksheet function, started from 0.02 and 0.021. Returns
// NaN when a step leaves the positive axis, when an iterate is not a number,
// or at the bound.
double SecantLambda(double re, double e) {
    double lambda0 = 0.02;
    double lambda1 = 0.021;
    double f0 = ResidualLambda(lambda0, re, e);
    for (int i = 0; i < kFlowMaxIterations; ++i) {
        const double f1 = ResidualLambda(lambda1, re, e);
        // The 1e-20 keeps the division finite when two residuals coincide.
        const double lambda2 = lambda1 - f1 * (lambda1 - lambda0) / (f1 - f0 + 1e-20);
        if (!(lambda2 > 0.0)) return std::nan("");  // off the positive axis, or NaN
        if (std::fabs(lambda2 - lambda1) <= kSecantStep) return lambda2;
        lambda0 = lambda1;
        f0 = f1;
        lambda1 = lambda2;
    }
    return std::nan("");
}

// Whether lambda lies within kSecantAcceptance of the Colebrook root, judged by
// one Newton correction in x (accurate here, as the residual is nearly linear
// in x).
bool NearRoot(double lambda, double re, double e) {
    const double x = 1.0 / std::sqrt(lambda);
    const double root = x - ResidualX(x, re, e) / SlopeX(x, re, e);
    if (!(root > 0.0)) return false;
    const double ratio = x / root;
    return std::fabs(ratio * ratio - 1.0) <= kSecantAcceptance;
}

// Safeguarded Newton solve on x = 1/sqrt(lambda) inside a bracket that holds
// the sign change: a Newton step that leaves the bracket is replaced by
// bisection. NaN where no root exists (a residual without a sign change, for
// example at a non-positive Reynolds number) or at the bound.
double BracketedLambda(double re, double e) {
    // The roots of physical cases lie between x = 1 (lambda = 1) and x = 16
    // (lambda = 0.004); the bracket widens geometrically from there.
    double lo = 1.0;
    double hi = 16.0;
    double g_lo = ResidualX(lo, re, e);
    for (int i = 0; i < kFlowMaxIterations && g_lo > 0.0; ++i) {
        hi = lo;
        lo *= 0.5;
        g_lo = ResidualX(lo, re, e);
    }
    double g_hi = ResidualX(hi, re, e);
    for (int i = 0; i < kFlowMaxIterations && g_hi < 0.0; ++i) {
        lo = hi;
        hi *= 2.0;
        g_hi = ResidualX(hi, re, e);
    }
    if (!(g_lo <= 0.0 && g_hi >= 0.0)) return std::nan("");
    if (g_lo == 0.0) return 1.0 / (lo * lo);
    if (g_hi == 0.0) return 1.0 / (hi * hi);

    double x = 0.5 * (lo + hi);
    for (int i = 0; i < kFlowMaxIterations; ++i) {
        const double g = ResidualX(x, re, e);
        if (!std::isfinite(g)) return std::nan("");
        if (g == 0.0) return 1.0 / (x * x);
        if (g < 0.0) {
            lo = x;
        } else {
            hi = x;
        }
        double next = x - g / SlopeX(x, re, e);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        const double step = next - x;
        x = next;
        if (std::fabs(step) <= kBracketStep * x) return 1.0 / (x * x);
    }
    return std::nan("");
}

}  // namespace

// The secant on lambda is kept wherever it ends near the root, so that its
// results stay those of the worksheet function. For smooth and slightly rough
// pipes at high Reynolds numbers (eps = 0 above about Re = 3e6) it can step to
// a negative lambda, or stall far from the root with a small step; there the
// bracketed solve on x = 1/sqrt(lambda) gives the Colebrook value instead.
double ColebrookFriction(double re, double d, double eps) {
    const double e = eps / (3.71 * d);
    const double lambda = SecantLambda(re, e);
    if (lambda > 0.0 && NearRoot(lambda, re, e)) return lambda;
    return BracketedLambda(re, e);
}

double FrictionPerLength(double w, double d, double eps, double rho, double visc) {
    return ColebrookFriction(w * rho * d / visc, d, eps) / d;
}

double ChurchillFriction(double re, double rr) {
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * rr)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    return std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

}  // namespace boilerkit::flow
