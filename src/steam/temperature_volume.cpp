// Water and steam at given temperature and specific volume, wet steam included.
#include <cmath>
#include <limits>

#include "boilerkit/steam.h"
#include "boilerkit/steam_backward.h"
#include "steam/backward_tables.h"

namespace boilerkit::steam {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compressed liquid: the pressure at which SubRegion1 gives the volume chi, by
// a secant from the saturation pressure and a step of 2.212 MPa.
double LiquidPressure(double theta, double chi) {
    double b0 = SatPressure(theta);
    double b1 = b0 + backward::kPressureStartStep;
    double r0 = SubRegion1(1, theta, b0) - chi;
    double r1 = SubRegion1(1, theta, b1) - chi;
    for (int i = 0; i < kSteamMaxIterations; ++i) {
        const double b2 = b1 - r1 * (b1 - b0) / (r1 - r0);
        if (!(std::fabs((b2 - b1) / b1) > backward::kPressureStep)) return b2;  // NaN ends it too
        b0 = b1, r0 = r1;
        b1 = b2, r1 = SubRegion1(1, theta, b1) - chi;
    }
    return kNaN;
}

}  // namespace

int RegionOfTV(BackwardState& state, double theta, double chi) {
    if (!(theta >= kThetaMinAccepted && theta <= kThetaMax)) return 0;
    auto liquid = [&] {
        state.chiLiquid = SatLiquidVolume(theta, SatPressure(theta));
        return state.chiLiquid;
    };
    auto vapour = [&] {
        state.chiVapour = SatVapourVolume(theta, SatPressure(theta));
        return state.chiVapour;
    };
    if (theta <= kTheta340) {
        if (chi <= liquid()) return 1;
        return chi <= vapour() ? 7 : 2;
    }
    if (theta <= kTheta37135) {
        if (chi <= liquid()) return 3;
        return chi <= vapour() ? 6 : 2;
    }
    if (theta <= kThetaSatEnd) {
        if (chi <= kChiBoundary) return 3;
        if (chi <= liquid()) return 2;
        return chi <= vapour() ? 5 : 2;
    }
    if (theta <= kTheta550) return chi <= kChiBoundary ? 3 : 2;
    return 4;
}

double PressureOfEquationTV(int code, double theta, double chi) {
    switch (code) {
        case 1:
            return LiquidPressure(theta, chi);
        case 2:
            return SubRegion2(1, theta, chi);
        case 3:
            return SubRegion3(1, theta, chi);
        case 4:
            return SubRegion4(1, theta, chi);
        default:
            return kNaN;
    }
}

double PressureTV(BackwardState& state, double theta, double chi) {
    switch (const int code = RegionOfTV(state, theta, chi)) {
        case 1:
        case 2:
        case 3:
        case 4:
            return PressureOfEquationTV(code, theta, chi);
        case 5:
        case 6:
        case 7:
            return SatPressure(theta);
        default:
            return kNaN;
    }
}

double PressureTV(double theta, double chi) {
    BackwardState state;
    return PressureTV(state, theta, chi);
}

namespace {

// Entropy (selector 2, result in J/(kg K)) or enthalpy (3, J/kg) at t [deg C],
// v [m3/kg]; `liquid` and `vapour` give the saturated values at t.
double PropertyTV(int selector, double t, double v, double (*liquid)(double),
                  double (*vapour)(double)) {
    const double theta = ThetaFromCelsius(t);
    const double chi = v / kCriticalVolume;
    const double scale = selector == 2 ? kEntropyScale : kEnthalpyScale;
    BackwardState state;
    switch (RegionOfTV(state, theta, chi)) {
        case 1:
            return SubRegion1(selector, theta, LiquidPressure(theta, chi)) * scale;
        case 2:
            return SubRegion2(selector, theta, chi) * scale;
        case 3:
            return SubRegion3(selector, theta, chi) * scale;
        case 4:
            return SubRegion4(selector, theta, chi) * scale;
        case 5:
        case 6:
        case 7: {
            // Linear in the dryness fraction by volume, between the saturated
            // volumes this classification stored.
            const double y1 = liquid(t);
            const double y2 = vapour(t);
            const double fraction = (chi - state.chiLiquid) / (state.chiVapour - state.chiLiquid);
            return y1 + (y2 - y1) * fraction;
        }
        default:
            return kNaN;
    }
}

}  // namespace

double EntropyTV(double t, double v) {
    return PropertyTV(2, t, v, SatLiquidEntropy, SatVapourEntropy);
}

double EnthalpyTV(double t, double v) {
    return PropertyTV(3, t, v, SatLiquidEnthalpy, SatVapourEnthalpy);
}

}  // namespace boilerkit::steam
