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
Status h1Sat(HostScalar* result, const HostScalar* t);  // t [deg C] -> h' [kJ/kg]
Status h2Sat(HostScalar* result, const HostScalar* t);  // t [deg C] -> h'' [kJ/kg]
Status v1Sat(HostScalar* result, const HostScalar* t);  // t [deg C] -> v' [m3/kg]
Status v2Sat(HostScalar* result, const HostScalar* t);  // t [deg C] -> v'' [m3/kg]
Status s1Sat(HostScalar* result, const HostScalar* t);  // t [deg C] -> s' [kJ/(kg K)]
Status s2Sat(HostScalar* result, const HostScalar* t);  // t [deg C] -> s'' [kJ/(kg K)]
// t [deg C], p [MPa] -> h [kJ/kg], v [m3/kg], s [kJ/(kg K)]
Status h_tp(HostScalar* result, const HostScalar* t, const HostScalar* p);
Status v_tp(HostScalar* result, const HostScalar* t, const HostScalar* p);
Status s_tp(HostScalar* result, const HostScalar* t, const HostScalar* p);

// Backward functions of (p, h) and (p, s), functions of (t, v), transport
// properties and heat capacity.

}  // namespace boilerkit::user
