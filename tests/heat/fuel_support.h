// Calls of the fuel-taking heat functions through the stand-in host, and the
// example fuels.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "standin/standin.h"
#include "support/plugin.h"

namespace heat_test {

// The solid fuel of the examples: W A C H O S N a.
inline const std::vector<double> kSolidFuel = {0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.01, 0.9};

// Methane with 5 % nitrogen, as an 11-element fuel gas.
inline const std::vector<double> kFuelGas = {0, 0.95, 0, 0, 0, 0, 0, 0.05, 0, 0, 0};

// Scalars followed by a fuel row.
inline standin::Result CallFuel(const char* name, const std::vector<double>& scalars,
                                const std::vector<double>& fuel) {
    std::vector<standin::Value> args;
    for (double a : scalars) args.push_back(standin::Value::Scalar(a));
    args.push_back(standin::Value::Row(fuel));
    return boilerkit::testing::CallWith(name, args);
}

// The value of such a call, which must succeed.
inline double FuelValue(const char* name, const std::vector<double>& scalars,
                        const std::vector<double>& fuel) {
    const standin::Result r = CallFuel(name, scalars, fuel);
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(r.imag, 0.0) << name;
    return r.real;
}

}  // namespace heat_test
