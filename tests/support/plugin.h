// Calling the plug-in's registered functions through the stand-in host, as a
// worksheet does.
#pragma once

#include <string>
#include <vector>

#include "standin/standin.h"

namespace boilerkit::testing {

// Loads the built plug-in through the stand-in (once per test program).
void EnsurePluginLoaded();

// The registered function of that name; fails the test if there is none.
const standin::FunctionDescriptor& Function(const std::string& name);

// A call with scalar arguments.
standin::Result CallScalars(const std::string& name, const std::vector<double>& args);

// A call with any arguments.
standin::Result CallWith(const std::string& name, const std::vector<standin::Value>& args);

// The value of a scalar call that must succeed (NaN and a test failure if not).
double Value(const std::string& name, const std::vector<double>& args);

}  // namespace boilerkit::testing
