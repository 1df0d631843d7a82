// `boilerkit demo`: a worked boiler calculation through the registered functions.
#pragma once

#include <ostream>

namespace boilerkit::cli {

// Prints the worked example; returns 0, or 1 if any call failed.
int RunDemo(std::ostream& out);

}  // namespace boilerkit::cli
