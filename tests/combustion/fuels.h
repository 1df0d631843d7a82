// Fuel analyses shared by the combustion tests.
#pragma once

#include <vector>

namespace boilerkit::testing {

// Solid fuel and coal, W A C H O S N a [kg/kg].
inline const std::vector<double> kCoal = {0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.02, 0.95};
// Fuel gas, H2 CH4 C2H4 C2H6 C3H6 C3H8 C4H10 N2 CO CO2 O2 [um3/um3].
inline const std::vector<double> kMethane = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// A coke-oven-like gas that uses every element.
inline const std::vector<double> kMixedGas = {0.50,  0.25, 0.02, 0.01, 0.005, 0.004,
                                              0.001, 0.08, 0.07, 0.05, 0.01};

}  // namespace boilerkit::testing
