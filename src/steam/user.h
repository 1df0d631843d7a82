// User functions of the water and steam family, declared with their host records.
#pragma once

#include "host/records.h"

namespace boilerkit::user {

using host::HostArray;
using host::HostScalar;
using host::Status;

// Saturation line.
Status pSat(HostScalar* result, const HostScalar* t);  // t [deg C] -> p [MPa]
Status tSat(HostScalar* result, const HostScalar* p);  // p [MPa] -> t [deg C]

// Saturated phases and properties at (t, p).

// Backward functions of (p, h) and (p, s), functions of (t, v), transport
// properties and heat capacity.

}  // namespace boilerkit::user
