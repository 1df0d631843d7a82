// User functions of the heat family, declared with their host records.
#pragma once

#include "host/records.h"

namespace boilerkit::user {

using host::HostArray;
using host::HostScalar;
using host::Status;

}  // namespace boilerkit::user
