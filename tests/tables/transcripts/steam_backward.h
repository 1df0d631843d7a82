// Second, independent transcription of the fixed values of the backward
// iterations of water and steam from pressure with enthalpy or entropy (reduced
// units). Copied digit for digit.
#pragma once

namespace transcript::backward {

// One line per value: theta 273.16 K, theta 613.15 K, theta 823.15 K, theta
// 1073.15 K, chi bounding the dense-fluid code, beta_min, beta_max, beta 14.6079 MPa
// (saturation at 613.15 K), beta 21.3924 MPa, beta 22.1146 MPa.
constexpr double kBackwardFixedValues[] = {
    0.42199907307276385,
    0.9472423914722694,
    1.2716669241464547,
    1.657886605901437,
    0.7336218912772358,
    2.763067809e-05,
    4.520795660036167,
    0.6603924635,
    0.9671049999,
    0.9997542667269439,
};

// Bisection runs while the bracket is wider than 0.1, the secant while its step
// exceeds 0.001 (reduced temperature).
constexpr double kBackwardTolerances[] = {
    0.1, 0.001,
};

}  // namespace transcript::backward
