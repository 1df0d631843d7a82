// Water and steam from pressure with enthalpy or entropy.
//
// The (p, h) and (p, s) families are one algorithm on different quantities:
// (p, h) compares and solves for the reduced enthalpy (selector 3 of the
// equations of state), (p, s) for the reduced entropy (selector 2). A Quantity
// names the selector and the BackwardState fields of its family.
#include <cmath>
#include <limits>

#include "boilerkit/steam.h"
#include "boilerkit/steam_backward.h"
#include "steam/backward_tables.h"
#include "steam/bracket.h"

namespace boilerkit::steam {
namespace {

using namespace backward;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Quantity {
    int selector;  // 3: enthalpy, 2: entropy
    int BackwardState::*code;
    double BackwardState::*liquid;
    double BackwardState::*vapour;
    double BackwardState::*at613;
    double BackwardState::*at32;
    double BackwardState::*at823;
};

constexpr Quantity kEnthalpy{3,
                             &BackwardState::codePH,
                             &BackwardState::epsLiquid,
                             &BackwardState::epsVapour,
                             &BackwardState::eps613,
                             &BackwardState::eps32,
                             &BackwardState::eps823};

constexpr Quantity kEntropy{2,
                            &BackwardState::codePS,
                            &BackwardState::sigmaLiquid,
                            &BackwardState::sigmaVapour,
                            &BackwardState::sigma613,
                            &BackwardState::sigma32,
                            &BackwardState::sigma823};

// Saturated vapour at thetaS; code `wet` if the target is not above it.
bool WetBelowVapour(const Quantity& q, BackwardState& st, double beta, double y) {
    st.chiVapour = SatVapourVolume(st.thetaS, beta);
    st.*q.vapour = SubRegion2(q.selector, st.thetaS, st.chiVapour);
    return y <= st.*q.vapour;
}

// Steam up to 823.15 K (code `below`) or above it (4).
int SteamOrHot(const Quantity& q, BackwardState& st, double beta, double y, int below) {
    st.*q.at823 = SubRegion2(q.selector, kTheta823, ReducedVolume(kTheta823, beta));
    return y <= st.*q.at823 ? below : 4;
}

int Classify(const Quantity& q, BackwardState& st, double beta, double y) {
    const int s = q.selector;
    // Written as negated accepting tests so that a NaN argument gives 0 too.
    if (!(beta >= kBetaLow && beta <= kBetaHigh)) return kCodeOutside;
    if (!(y < std::numeric_limits<double>::infinity())) return kCodeOutside;
    // Compressed water at 0.01 deg C has a negative entropy from about 49 MPa
    // up (s_tp(0.01, 100) = -0.00655 kJ/(kg K)): a negative target not below
    // the value there is a state of the liquid equation. (The enthalpy there
    // is positive at every pressure of the core.)
    if (!(y >= 0.0) && !(y >= SubRegion1(s, kThetaTriple, beta))) return kCodeOutside;

    if (beta <= kBeta1) {
        st.thetaS = SatTemperature(beta);
        const EquationValues liquid = SubRegion1Values(st.thetaS, beta);
        st.chiLiquid = liquid.first;
        st.*q.liquid = s == 3 ? liquid.epsilon : liquid.sigma;
        if (y <= st.*q.liquid) return kCodeLiquidLow;
        if (WetBelowVapour(q, st, beta, y)) return kCodeWetLow;
        return SteamOrHot(q, st, beta, y, 22);
    }

    st.*q.at613 = SubRegion1(s, kTheta613, beta);
    if (y <= st.*q.at613) return kCodeLiquidHigh;

    if (beta <= kBeta2) {
        st.thetaS = SatTemperature(beta);
        st.chiLiquid = SatLiquidVolume(st.thetaS, beta);
        st.*q.liquid = SubRegion3(s, st.thetaS, st.chiLiquid);
        if (y <= st.*q.liquid) return 31;
        if (WetBelowVapour(q, st, beta, y)) return kCodeWetMiddle;
        return SteamOrHot(q, st, beta, y, 22);
    }

    st.theta32 = SubRegion3Temperature(kChi32, beta);
    st.*q.at32 = SubRegion3(s, st.theta32, kChi32);
    if (y <= st.*q.at32) return 32;

    // From 22.1096 MPa up to beta3 the saturation temperature of the fit lies
    // beyond the end of the saturation line: there is no saturated state, and
    // the pressure is classified as one above the critical pressure (codes 23
    // and 4), as the dryness fraction already treats it (-999).
    const double thetaS = SatTemperature(beta);
    if (beta > kBeta3 || !(thetaS <= kThetaSatEnd)) return SteamOrHot(q, st, beta, y, 23);

    st.thetaS = thetaS;
    st.chiLiquid = SatLiquidVolume(st.thetaS, beta);
    // In this band SatPressure(thetaS) lies above beta: the pair (thetaS, beta)
    // is on the vapour side of the core's saturation line, and from about
    // 22.0036 MPa its isotherm has no liquid root left (the volume found is the
    // vapour's). The saturated states are then taken at thetaS and its own
    // saturation pressure, liquid and vapour alike.
    double beta_sat = beta;
    if (!(st.chiLiquid < 1.0)) {  // a saturated liquid is denser than the critical volume
        beta_sat = SatPressure(st.thetaS);
        st.chiLiquid = SatLiquidVolume(st.thetaS, beta_sat);
    }
    st.*q.liquid = SubRegion2(s, st.thetaS, st.chiLiquid);
    if (y <= st.*q.liquid) return 21;
    if (WetBelowVapour(q, st, beta_sat, y)) return kCodeWetHigh;
    return SteamOrHot(q, st, beta, y, 22);
}

// The RegionOf code whose equation and phase describe the single-phase
// states of a classification code; 0 for the wet codes and 0.
int RegionOfCode(int code) {
    switch (code) {
        case 11:
        case 12: return kRegionLiquid;
        case 21: return kRegionNearCritical21;
        case 22: return kRegionVapour;
        case 23: return kRegionNearCritical23;
        case 31: return kRegionDense31;
        case 32: return kRegionDense32;
        case 4: return kRegionHot;
        default: return kRegionOutside;
    }
}

// Volume of the state at theta on the branch of the code's phase. The bracket
// of a vapour code starts at SatTemperature(beta), that of a liquid code ends
// there, and the forward selection can take the other phase within a few mK
// of it (where SatPressure(SatTemperature(beta)) is not beta): the residual
// would then mix the equation of one phase with the volume of the other and
// jump (at 18 MPa the enthalpy of sub-region 2 at the liquid's volume is
// 8341 kJ/kg), and the iteration could converge onto the jump.
double VolumeOfCode(int code, double theta, double beta) {
    if (code == 23 || code == 4) return ReducedVolume(theta, beta);  // no saturation line
    return PhaseVolume(RegionOfCode(code), theta, beta);
}

double Residual(const Quantity& q, int code, double theta, double beta, double y) {
    const int s = q.selector;
    switch (code) {
        case 11:
        case 12:
            return SubRegion1(s, theta, beta) - y;
        case 21:
        case 22:
        case 23:
            return SubRegion2(s, theta, VolumeOfCode(code, theta, beta)) - y;
        case 31:
        case 32:
            return SubRegion3(s, theta, VolumeOfCode(code, theta, beta)) - y;
        case 4:
            return SubRegion4(s, theta, ReducedVolume(theta, beta)) - y;
        default:
            return kNaN;
    }
}

// The narrowest bracket with a sign change seen so far: lo < hi, with
// residuals of opposite signs (or one of them zero).
struct SignBracket {
    double lo, rlo, hi, rhi;

    bool Valid() const { return rlo * rhi <= 0.0; }  // false for NaN
    void Update(double x, double r) {
        if (!(x > lo && x < hi) || std::isnan(r)) return;
        if (r * rlo > 0.0) {
            lo = x;
            rlo = r;
        } else {
            hi = x;
            rhi = r;
        }
    }
};

// Residual at the triple-point end of the liquid brackets. The iteration takes
// the liquid's value there as 0 (ra = -y); that has the sign of the residual
// for every positive target, but where the value at 0.01 deg C is negative
// (the entropy of compressed water from about 49 MPa up) a target from that
// value up to 0 has a root above the end, and -y would give the end the
// wrong sign (or none): there the value of the equation stands.
double TripleResidual(const Quantity& q, double beta, double y) {
    if (y > 0.0) return -y;
    return std::fmin(SubRegion1(q.selector, kThetaTriple, beta) - y, -y);
}

double SolveTemperature(const Quantity& q, BackwardState& st, double beta, double y) {
    const int code = Classify(q, st, beta, y);
    st.*q.code = code;
    if (IsWetCode(code)) return st.thetaS;

    double a, ra, b, rb;
    switch (code) {
        case 11:
            a = kThetaTriple, ra = TripleResidual(q, beta, y), b = st.thetaS, rb = st.*q.liquid - y;
            break;
        case 12:
            a = kThetaTriple, ra = TripleResidual(q, beta, y), b = kTheta613, rb = st.*q.at613 - y;
            break;
        case 31:
            a = kTheta613, ra = st.*q.at613 - y, b = st.thetaS, rb = st.*q.liquid - y;
            break;
        case 32:
            a = kTheta613, ra = st.*q.at613 - y, b = st.theta32, rb = st.*q.at32 - y;
            break;
        case 21:
            a = st.theta32, ra = st.*q.at32 - y, b = st.thetaS, rb = st.*q.liquid - y;
            break;
        case 22:
            a = st.thetaS, ra = st.*q.vapour - y, b = kTheta823, rb = st.*q.at823 - y;
            break;
        case 23:
            a = st.theta32, ra = st.*q.at32 - y, b = kTheta823, rb = st.*q.at823 - y;
            break;
        case 4:
            a = kTheta823, ra = st.*q.at823 - y, b = kTheta1073;
            rb = Residual(q, code, kTheta1073, beta, y);
            break;
        default:
            // No state of the core: target below the value at 0.01 deg C, or
            // pressure outside the core.
            return kNaN;
    }
    auto residual = [&](double theta) { return Residual(q, code, theta, beta, y); };

    const double a0 = a, b0 = b;
    SignBracket bracket{a, ra, b, rb};
    // The residual the step criterion stands for at the bracket's mean slope,
    // and never more than kSecantResidualCap (next to the critical point the
    // bracket is narrow and steep): a secant that ends further from the target
    // has stalled.
    const double near = std::fmin(std::fabs((rb - ra) / (b - a)) * kSecantStep, kSecantResidualCap);

    // Bisection, at least one step, down to a bracket of kBisectionWidth.
    for (int i = 0; i < kSteamMaxIterations; ++i) {
        const double m = (a + b) * 0.5;
        const double rm = residual(m);
        bracket.Update(m, rm);
        if (rm * ra < 0.0) {
            b = m, rb = rm;
        } else {
            a = m, ra = rm;
        }
        if (!(std::fabs(b - a) > kBisectionWidth)) break;
    }

    // Secant, at least one step, until a step of at most kSecantStep. Its
    // result stands if every iterate stayed inside the classification's
    // bracket and it ended near the target.
    for (int i = 0; i < kSteamMaxIterations; ++i) {
        const double x = b - rb * (b - a) / (rb - ra);
        if (!(x >= a0 && x <= b0)) break;  // left the bracket, or NaN
        const double rx = residual(x);
        bracket.Update(x, rx);
        a = b, ra = rb;
        b = x, rb = rx;
        if (!(std::fabs(x - a) > kSecantStep)) {
            if (std::fabs(rx) <= near) return x;
            break;
        }
    }

    // Safeguarded finish on the narrowest sign change seen, to a width of
    // kBracketedStep.
    if (bracket.Valid()) {
        return detail::IllinoisRoot(residual, bracket.lo, bracket.rlo, bracket.hi, bracket.rhi,
                                    kBracketedStep, 0.0);
    }
    // No sign change inside the core (a target beyond the value at 1073.15 K):
    // no temperature, unless the target misses an end only by rounding.
    const double rounding = 1e-12 * (1.0 + std::fabs(y));
    if (std::fabs(bracket.rhi) <= rounding) return bracket.hi;
    if (std::fabs(bracket.rlo) <= rounding) return bracket.lo;
    return kNaN;
}

// Least relative difference of the saturated liquid and vapour values for them
// to count as two phases.
constexpr double kDistinctPhases = 1e-4;

double Quality(double p, double y, double (*liquid)(double), double (*vapour)(double)) {
    if (!(p < 22.12)) return -999.0;
    const double thetaS = SatTemperature(BetaFromMPa(p));
    // Beyond the end of the saturation line there is no saturated state either.
    if (!(thetaS <= kThetaSatEnd)) return -999.0;
    const double ts = CelsiusFromTheta(thetaS);
    const double y1 = liquid(ts);
    const double y2 = vapour(ts);
    // From about 374.105 deg C (22.107 MPa) to the end of the saturation line
    // the liquid and vapour roots of the equations have merged: the saturated
    // values differ only by the solvers' noise (a few 1e-6 relative, against
    // 2 % and more below 374.104 deg C), so there is no two-phase state to
    // interpolate between, and a fraction formed from that noise means nothing
    // (x_ph(22.1096, 2000) came out near -42000). No saturated state there either.
    if (!(y2 - y1 > kDistinctPhases * std::fabs(y1))) return -999.0;
    return (y - y1) / (y2 - y1);
}

}  // namespace

int RegionOfPH(BackwardState& state, double beta, double eps) {
    return Classify(kEnthalpy, state, beta, eps);
}

int RegionOfPS(BackwardState& state, double beta, double sigma) {
    return Classify(kEntropy, state, beta, sigma);
}

double ResidualPH(const BackwardState& state, double theta, double beta, double eps) {
    return Residual(kEnthalpy, state.codePH, theta, beta, eps);
}

double ResidualPS(const BackwardState& state, double theta, double beta, double sigma) {
    return Residual(kEntropy, state.codePS, theta, beta, sigma);
}

double ReducedTemperaturePH(BackwardState& state, double beta, double eps) {
    return SolveTemperature(kEnthalpy, state, beta, eps);
}

double ReducedTemperaturePS(BackwardState& state, double beta, double sigma) {
    return SolveTemperature(kEntropy, state, beta, sigma);
}

double ReducedTemperaturePH(double beta, double eps) {
    BackwardState state;
    return ReducedTemperaturePH(state, beta, eps);
}

double ReducedTemperaturePS(double beta, double sigma) {
    BackwardState state;
    return ReducedTemperaturePS(state, beta, sigma);
}

double TemperaturePH(double p, double h) {
    return CelsiusFromTheta(ReducedTemperaturePH(BetaFromMPa(p), h / kEnthalpyScale));
}

double TemperaturePS(double p, double s) {
    return CelsiusFromTheta(ReducedTemperaturePS(BetaFromMPa(p), s / kEntropyScale));
}

double SolvedVolume(int code, double theta, double beta) {
    if (IsWetCode(code) || code == kCodeOutside) return kNaN;
    return VolumeOfCode(code, theta, beta);
}

double QualityPH(double p, double h) { return Quality(p, h, SatLiquidEnthalpy, SatVapourEnthalpy); }

double QualityPS(double p, double s) { return Quality(p, s, SatLiquidEntropy, SatVapourEntropy); }

// ---- Properties at the solved state -----------------------------------------

namespace {

// Volume and the other quantity (selector `other`) of the state the backward
// iteration of `q` found for target y at beta.
struct SolvedState {
    double chi;    // reduced volume
    double other;  // reduced entropy (for the (p, h) family) or enthalpy ((p, s))
};

SolvedState PropertiesAt(const Quantity& q, double beta, double y) {
    BackwardState st;
    const double theta = SolveTemperature(q, st, beta, y);
    const int code = st.*q.code;
    const int other = q.selector == 3 ? 2 : 3;
    switch (code) {
        case 11:
        case 12:
            return {SubRegion1(1, theta, beta), SubRegion1(other, theta, beta)};
        case 21:
        case 22:
        case 23: {
            const double chi = VolumeOfCode(code, theta, beta);
            return {chi, SubRegion2(other, theta, chi)};
        }
        case 31:
        case 32: {
            const double chi = VolumeOfCode(code, theta, beta);
            return {chi, SubRegion3(other, theta, chi)};
        }
        case 4: {
            const double chi = ReducedVolume(theta, beta);
            return {chi, SubRegion4(other, theta, chi)};
        }
        case 5:
        case 6:
        case 7: {
            // Linear in the dryness fraction formed from the saturated values
            // of this classification.
            const double q1 = st.*q.liquid;
            const double fraction = (y - q1) / (st.*q.vapour - q1);
            const double vapour = SubRegion2(other, theta, st.chiVapour);
            const double liquid = code == 5   ? SubRegion2(other, theta, st.chiLiquid)
                                  : code == 6 ? SubRegion3(other, theta, st.chiLiquid)
                                              : SubRegion1(other, theta, beta);
            return {st.chiLiquid + fraction * (st.chiVapour - st.chiLiquid),
                    liquid + (vapour - liquid) * fraction};
        }
        default:
            return {kNaN, kNaN};
    }
}

}  // namespace

double EntropyPH(double p, double h) {
    return PropertiesAt(kEnthalpy, BetaFromMPa(p), h / kEnthalpyScale).other * kEntropyScale;
}

double VolumePH(double p, double h) {
    return PropertiesAt(kEnthalpy, BetaFromMPa(p), h / kEnthalpyScale).chi * kCriticalVolume;
}

double EnthalpyPS(double p, double s) {
    return PropertiesAt(kEntropy, BetaFromMPa(p), s / kEntropyScale).other * kEnthalpyScale;
}

double VolumePS(double p, double s) {
    return PropertiesAt(kEntropy, BetaFromMPa(p), s / kEntropyScale).chi * kCriticalVolume;
}

}  // namespace boilerkit::steam
