// Overall heat transfer coefficient of a regenerative air heater.
#include <cmath>

#include "boilerkit/combustion.h"
#include "boilerkit/heat.h"
#include "heat/properties.h"

namespace boilerkit::heat {
namespace {

// Normal volume flows are turned into velocities with 273 K.
constexpr double kNormalTemperature = 273.0;  // [K]

// Nu = a Re^0.8 Pr^0.4 over the equivalent diameter.
double Side(const detail::Transport& gas, double vel, double deff, double a) {
    return a * (gas.lambda / deff) * std::pow(vel * deff / gas.nu, 0.8) * std::pow(gas.pr, 0.4);
}

}  // namespace

AirHeaterSides AirHeater(double tair, double tg, double fair, double f, double b, double psi,
                         double ng, double na, double deff, double a, double fl,
                         const FuelVector& fv) {
    const double xg = ng / (ng + na + 2.0);
    const double xa = na / (ng + na + 2.0);
    AirHeaterSides out{};
    const double vg = combustion::FlueGasVolume(fv, f);
    const double r = combustion::FlueGasH2O(fv, f) / vg;
    out.gas_velocity = b * vg * (tg + kNormalTemperature) / (kNormalTemperature * xg * fl);
    out.alpha_gas = Side(detail::FlueGasTransport(tg, r), out.gas_velocity, deff, a);
    const double air = fair * combustion::TheoreticalAir(fv);
    out.air_velocity = b * air * (tair + kNormalTemperature) / (kNormalTemperature * xa * fl);
    out.alpha_air = Side(detail::AirTransport(tair), out.air_velocity, deff, a);
    out.k = psi / (1.0 / (xg * out.alpha_gas) + 1.0 / (xa * out.alpha_air));
    return out;
}

double AirHeaterTransmission(double tair, double tg, double fair, double f, double b, double psi,
                             double ng, double na, double deff, double a, double fl,
                             const FuelVector& fv) {
    return AirHeater(tair, tg, fair, f, b, psi, ng, na, deff, a, fl, fv).k;
}

}  // namespace boilerkit::heat
