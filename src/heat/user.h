// User functions of the heat family, declared with their host records.
#pragma once

#include "host/records.h"

namespace boilerkit::user {

using host::HostArray;
using host::HostScalar;
using host::Status;

// 64-67 mean temperature differences
Status FiCross(HostScalar* result, const HostScalar* n, const HostScalar* tsp1,
               const HostScalar* tsp2, const HostScalar* t1, const HostScalar* t2);
Status dtCross(HostScalar* result, const HostScalar* n, const HostScalar* tsp1,
               const HostScalar* tsp2, const HostScalar* t1, const HostScalar* t2);
Status dtCounterflow(HostScalar* result, const HostScalar* tsp1, const HostScalar* tsp2,
                     const HostScalar* t1, const HostScalar* t2);
Status dtCoflow(HostScalar* result, const HostScalar* tsp1, const HostScalar* tsp2,
                const HostScalar* t1, const HostScalar* t2);

// 68-72 flue-gas radiation
Status Emiss1(HostScalar* result, const HostScalar* tg, const HostScalar* h2o,
              const HostScalar* co2, const HostScalar* s);
Status Emiss2(HostScalar* result, const HostScalar* tg, const HostScalar* h2o,
              const HostScalar* co2, const HostScalar* cash, const HostScalar* s);
Status Emiss3(HostScalar* result, const HostScalar* tg, const HostScalar* h2o,
              const HostScalar* co2, const HostScalar* cash, const HostScalar* s);

// 73-78 convective coefficients

// 79-81 adiabatic and furnace exit temperature

// 82 air heater

}  // namespace boilerkit::user
