// The one table of user functions, in registration order (position n is
// element n - 1).
#pragma once

#include <span>

#include "host/records.h"

namespace boilerkit::host {

std::span<const FunctionDescriptor> Registry();

}  // namespace boilerkit::host
