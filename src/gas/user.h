// User functions of the gas family, declared with their host records.
#pragma once

#include "host/records.h"

namespace boilerkit::user {

using host::HostArray;
using host::HostScalar;
using host::Status;

// Air, flue gas and ash.

// Gas mixtures.

}  // namespace boilerkit::user
