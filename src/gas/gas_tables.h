// Coefficients of the air, flue-gas and ash correlations, laid out like their
// tables: one line per table line, coefficients in ascending powers.
#pragma once

namespace boilerkit::gas::tables {

// Rows of the gas tables.
enum GasRow { kCO2 = 0, kN2 = 1, kO2 = 2, kH2O = 3 };

// Normal density [kg/um3] = molar mass / molar volume; the quotients as used
// (the molar volumes differ from gas to gas on purpose).
constexpr double kNormalDensity[4] = {
    1.9770889487870618,  // CO2  44.01 / 22.26
    1.2507142857142857,  // N2   28.016 / 22.4
    1.4292094685127288,  // O2   32 / 22.39
    0.8042946428571429,  // H2O  18.0162 / 22.4
};

// Mass heat capacity [J/(kg K)] = c0 + c1 T + c2 T^2 + c3 T^3, T [K] = t + 273.15.
constexpr double kMassHeatCapacity[4][4] = {
    //  c0       c1           c2            c3
    {647.48, 0.70181, -0.00032833, 5.8576e-8},     // CO2
    {1043.5, -0.053981, 0.00012784, -3.3472e-8},   // N2
    {870.61, 0.158, -2.1869e-5, -1.3947e-9},       // O2
    {1834.3, 0.00019232, 0.000277, -7.2523e-8},    // H2O
};

// Ash heat capacity [kcal/(kg K)] = a0 + a1 t + ... + a5 t^5, t [deg C].
constexpr double kAshHeatCapacity[6] = {
    0.17661723, 0.00017788785, -2.6438212e-7, 1.7199313e-10, -2.0249676e-14, -7.1330819e-18,
};

// Kinematic viscosity [m2/s] = b0 + b1 t + ... + b4 t^4, t [deg C].
constexpr double kAirKinematicViscosity[5] = {
    1.3334426e-5, 8.6303219e-8, 1.1379092e-10, -5.6219934e-14, 2.3531342e-17,
};
constexpr double kGasKinematicViscosity[5] = {
    1.222359e-5, 7.4345639e-8, 1.1242939e-10, -4.0384652e-14, 8.2038929e-18,
};

// Thermal conductivity [kcal/(m h K)], t [deg C]; times 1.163 for W/(m K).
constexpr double kAirConductivity[5] = {
    0.021049487, 6.4300069e-5, -2.2533805e-8, 7.3307439e-12, -1.0448614e-15,
};
constexpr double kGasConductivity[3] = {
    0.019640869, 7.2610926e-5, 1.4915302e-9,
};

}  // namespace boilerkit::gas::tables
