// Second, independent transcription of the property correlations of air, of flue
// gas of the reference composition (with its H2O corrections), of the flue-gas
// components CO2, N2, O2, H2O and of ash. Copied digit for digit.
#pragma once

namespace transcript::gas {

// Normal densities, kg/um3, as quotients molar mass / molar volume, in the order
// CO2, N2, O2, H2O: numerator, denominator.
constexpr double kNormalDensityQuotients[4][2] = {
    {44.01, 22.26},
    {28.016, 22.4},
    {32, 22.39},
    {18.0162, 22.4},
};

// The values used, CO2, N2, O2, H2O.
constexpr double kNormalDensities[] = {
    1.9770889487870618,
    1.2507142857142857,
    1.4292094685127288,
    0.8042946428571429,
};

// Mass heat capacities, J/(kg K), cubic in T = t + 273.15 K: one line per gas
// (CO2, N2, O2, H2O), c0, c1, c2, c3.
constexpr double kMassHeatCapacities[4][4] = {
    {647.48, 0.70181, -0.00032833, 5.8576e-8},
    {1043.5, -0.053981, 0.00012784, -3.3472e-8},
    {870.61, 0.158, -2.1869e-5, -1.3947e-9},
    {1834.3, 0.00019232, 0.000277, -7.2523e-8},
};

// Absolute temperature of the gas polynomials.
constexpr double kCelsiusToKelvin = 273.15;

// Ash heat capacity, kcal/(kg K), polynomial in t [deg C], a0 ... a5.
constexpr double kAshHeatCapacity[] = {
    0.17661723, 0.00017788785, -2.6438212e-7, 1.7199313e-10, -2.0249676e-14, -7.1330819e-18,
};

// kcal to J of the ash polynomial.
constexpr double kAshJoulePerKcal = 4187;

// Humid air: weights of N2, O2 and H2O.
constexpr double kAirWeights[] = {
    0.79, 0.21, 0.0161,
};

// Viscosity correction of flue gas: 1.0975 + 0.042343 ln r - exp(-0.0022565 t)
// (0.1665 - sqrt(0.04721 - 0.0033514 L^2)), L = ln(r / 0.0082); coefficients in
// that order, signs included.
constexpr double kGasViscosityFactor[] = {
    1.0975, 0.042343, -0.0022565, 0.1665, 0.04721, -0.0033514, 0.0082,
};

// Kinematic viscosity of air, m2/s, polynomial in t [deg C], t^0 ... t^4.
constexpr double kViscAir[] = {
    1.3334426e-5, 8.6303219e-8, 1.1379092e-10, -5.6219934e-14, 2.3531342e-17,
};

// Kinematic viscosity of flue gas, m2/s, polynomial in t, t^0 ... t^4.
constexpr double kViscGas[] = {
    1.222359e-5, 7.4345639e-8, 1.1242939e-10, -4.0384652e-14, 8.2038929e-18,
};

// Thermal conductivity of air, kcal/(m h K), polynomial in t, t^0 ... t^4.
constexpr double kLambdaAir[] = {
    0.021049487, 6.4300069e-5, -2.2533805e-8, 7.3307439e-12, -1.0448614e-15,
};

// Thermal conductivity of flue gas, kcal/(m h K), polynomial in t, t^0 ... t^2.
constexpr double kLambdaGas[] = {
    0.019640869, 7.2610926e-5, 1.4915302e-9,
};

// kcal/(m h K) to W/(m K).
constexpr double kKcalPerHourToWatt = 1.163;

// Prandtl-number correction 0.9363 exp(0.59867 r).
constexpr double kPrandtlCorrection[] = {
    0.9363, 0.59867,
};

// Conductivity correction 0.955 (r / 0.07)^0.1053 - exp(-0.0027909 t) 0.097142
// ln(r / 0.1065), coefficients in that order.
constexpr double kConductivityCorrection[] = {
    0.955, 0.07, 0.1053, -0.0027909, 0.097142, 0.1065,
};

// Prandtl number of air 0.69 + 2.73e-5 t.
constexpr double kPrAir[] = {
    0.69, 2.73e-5,
};

// Prandtl number of flue gas 0.678 - 9.881e-5 t + 0.085 exp(-0.053189 t).
constexpr double kPrGas[] = {
    0.678, -9.881e-5, 0.085, -0.053189,
};

}  // namespace transcript::gas
