// Gas and air properties as the convective coefficients use them: the flue
// gas of the reference composition corrected for its H2O fraction, and air.
// Shared by the tube coefficient and the air heater.
#pragma once

#include "boilerkit/gas.h"

namespace boilerkit::heat::detail {

struct Transport {
    double nu;      // kinematic viscosity [m2/s]
    double lambda;  // thermal conductivity [W/(m K)]
    double pr;      // Prandtl number [-]
};

// Flue gas at t [deg C] with the H2O volume fraction r [-].
inline Transport FlueGasTransport(double t, double r) {
    return {gas::GasViscosityFactor(t, r) * gas::GasKinematicViscosity(t),
            gas::GasConductivityFactor(t, r) * gas::GasConductivity(t),
            gas::GasPrandtlFactor(r) * gas::GasPrandtl(t)};
}

// Air at t [deg C].
inline Transport AirTransport(double t) {
    return {gas::AirKinematicViscosity(t), gas::AirConductivity(t), gas::AirPrandtl(t)};
}

}  // namespace boilerkit::heat::detail
