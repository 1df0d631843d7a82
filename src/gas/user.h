// User functions of the gas family, declared with their host records.
#pragma once

#include "host/records.h"

namespace boilerkit::user {

using host::HostArray;
using host::HostScalar;
using host::Status;

// Air, flue gas and ash.

// Gas mixtures.
// tg [deg C] and the mole fractions of CO2, H2O and O2 (N2 the remainder).
Status ViscK(HostScalar* result, const HostScalar* tg, const HostScalar* x_co2,
             const HostScalar* x_h2o, const HostScalar* x_o2);  // -> [m2/s]
Status MixConduct(HostScalar* result, const HostScalar* tg, const HostScalar* x_co2,
                  const HostScalar* x_h2o, const HostScalar* x_o2);  // -> [W/(m K)]
Status Prandtl(HostScalar* result, const HostScalar* tg, const HostScalar* x_co2,
               const HostScalar* x_h2o, const HostScalar* x_o2);  // -> [-]

}  // namespace boilerkit::user
