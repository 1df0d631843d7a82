#include "support/plugin.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace boilerkit::testing {

void EnsurePluginLoaded() {
    if (!standin::Functions().empty()) return;
    std::string error;
    if (!standin::LoadPlugin(BOILERKIT_PLUGIN_PATH, &error)) {
        ADD_FAILURE() << "cannot load the plug-in: " << error;
    }
}

const standin::FunctionDescriptor& Function(const std::string& name) {
    EnsurePluginLoaded();
    const standin::FunctionDescriptor* f = standin::Find(name);
    if (f == nullptr) {
        ADD_FAILURE() << name << " is not registered";
        std::abort();
    }
    return *f;
}

standin::Result CallWith(const std::string& name, const std::vector<standin::Value>& args) {
    const standin::Result r = standin::Call(Function(name), args);
    EXPECT_EQ(r.call, standin::Result::Call::kMade) << name;
    return r;
}

standin::Result CallScalars(const std::string& name, const std::vector<double>& args) {
    std::vector<standin::Value> values;
    for (double a : args) values.push_back(standin::Value::Scalar(a));
    return CallWith(name, values);
}

double Value(const std::string& name, const std::vector<double>& args) {
    const standin::Result r = CallScalars(name, args);
    EXPECT_EQ(r.status, 0) << name;
    return r.status == 0 ? r.real : std::nan("");
}

}  // namespace boilerkit::testing
