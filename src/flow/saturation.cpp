// Saturation data of the two-phase functions and the friction factor of
// saturated liquid, from the water and steam core.
#include "boilerkit/flow.h"
#include "boilerkit/steam.h"
#include "boilerkit/steam_transport.h"

namespace boilerkit::flow {
namespace {

// Saturation temperature [deg C] at p [MPa].
double SatTemperatureCelsius(double p) {
    return steam::CelsiusFromTheta(steam::SatTemperature(steam::BetaFromMPa(p)));
}

}  // namespace

SaturationState SaturationProperties(double p) {
    const double ts = SatTemperatureCelsius(p);
    const double theta = steam::ThetaFromCelsius(ts);
    const double beta_s = steam::SatPressure(theta);
    return SaturationState{
        ts,
        steam::ViscositySatLiquid(ts),
        steam::ViscositySatVapour(ts),
        1.0 / (steam::kCriticalVolume * steam::SatLiquidVolume(theta, beta_s)),
        1.0 / (steam::kCriticalVolume * steam::SatVapourVolume(theta, beta_s)),
    };
}

double FrictionPerLengthSatLiquid(double g, double d, double eps, double p) {
    const double visc = steam::ViscositySatLiquid(SatTemperatureCelsius(p));
    return ColebrookFriction(g * d / visc, d, eps) / d;
}

}  // namespace boilerkit::flow
