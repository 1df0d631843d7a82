// Comparing a computed value with a published one given to a number of
// significant digits.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

namespace boilerkit::testing {

// |value - ref| within half a unit of the last of `digits` significant digits.
inline ::testing::AssertionResult Rounds(double value, double ref, int digits = 3) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(ref))) - digits + 1);
    if (std::fabs(value - ref) <= 0.5 * unit * (1.0 + 1e-9)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " does not round to " << ref;
}

}  // namespace boilerkit::testing
