// Second, independent transcription of the region boundaries of the water and
// steam core and of the constants of its volume iterations (reduced units).
// Copied digit for digit.
#pragma once

namespace transcript::boundaries {

// Boundaries, one line per boundary: theta_min (273.16 K), theta_max (1073.15 K),
// beta_min, beta_max (100 MPa), theta 613.15 K, theta 644.5 K, theta 823.15 K,
// theta 647.2665481 K (end of the saturation line), chi of the boundary
// isochore v = 1/430 m3/kg, beta 21.392362597788 MPa, beta 22.11456438 MPa.
constexpr double kBoundaries[] = {
    0.42199907307276385,
    1.657886605901437,
    2.763067809e-05,
    4.520795660036167,
    0.9472423914722694,
    0.9956743395643443,
    1.2716669241464547,
    0.9999483208713117,
    0.7336218912772358,
    0.9671049999,
    0.9997542667269439,
};

// Start of the volume iteration above 823.15 K: lo = 1.3706625, hi = lo + 0.5/beta.
constexpr double kHighTemperatureStart[] = {
    1.3706625, 0.5,
};

// Bisection tolerances of the volume iteration: liquid next to the critical point
// (code 21), vapour (22), liquid near saturation (31), dense fluid (32).
constexpr double kBisectionTolerances[] = {
    0.0001,
    0.1,
    0.0001,
    0.001,
};

// Width of the vapour start interval, hi = lo + 0.1.
constexpr double kVapourStartWidth = 0.1;

// Relative tolerance of the secant of the volume iteration.
constexpr double kSecantTolerance = 1e-05;

// Search range of the saturated liquid between 613.15 K and 644.5 K: L (v = 0.0016386
// m3/kg) and U (v = 0.0023262 m3/kg).
constexpr double kNearCriticalLiquidRange[] = {
    0.5169085173501577, 0.7338170347003155,
};

// Its start x0 = 0.5 exp((t - 1.01)/0.023) + 0.48, the search step 0.01 and the
// relative secant tolerance 0.0001.
constexpr double kNearCriticalLiquidStart[] = {
    0.5, 1.01, 0.023, 0.48, 0.01, 0.0001,
};

// Saturated liquid above 644.5 K: bisection interval (v = 0.0023262 to 0.003147 m3/kg),
// absolute bisection tolerance, relative secant tolerance.
constexpr double kCriticalLiquidRange[] = {
    0.7338170347003155, 0.9927444794952681, 0.0001, 1e-05,
};

// Saturated vapour: second start 0.95 x0 but at least 0.9928502772870662, relative
// secant tolerance 0.0001.
constexpr double kSatVapourStart[] = {
    0.95, 0.9928502772870662, 0.0001,
};

}  // namespace transcript::boundaries
