// Second, independent transcription of the classical volumetric combustion
// coefficients (air demand and flue-gas volumes per kg of solid fuel or per um3
// of fuel gas) and of the biomass conversion constants. Copied digit for digit.
#pragma once

namespace transcript::combustion {

// Components of a fuel gas, elements 1 ... 12 (H2, CH4, C2H4, C2H6, C3H6, C3H8,
// C4H10, N2, CO, CO2, O2, H2O): O2 demand, CO2 yield, H2O yield, um3 per um3.
constexpr double kGasComponents[12][3] = {
    {0.5, 0, 1},
    {2, 1, 2},
    {3, 2, 2},
    {3.5, 2, 3},
    {4.5, 3, 3},
    {5, 3, 4},
    {6.5, 4, 5},
    {0, 0, 0},
    {0.5, 1, 0},
    {0, 1, 0},
    {-1, 0, 0},
    {0, 0, 1},
};

// Theoretical air of a solid fuel, um3/kg: coefficients of C, H, O, S.
constexpr double kSolidAir[] = {
    8.89, 26.5, -3.33, 3.334,
};

// um3 of air per um3 of O2.
constexpr double kAirPerOxygen = 4.76;

// N2 of a solid fuel: share of N2 in air, um3 of N2 per kg of fuel nitrogen.
constexpr double kSolidN2[] = {
    0.79, 0.8,
};

// um3 of CO2 per kg of carbon.
constexpr double kSolidCO2 = 1.866;

// H2O of a solid fuel: per kg of hydrogen, per kg of moisture, per um3 of dry air.
constexpr double kSolidH2O[] = {
    11.1, 1.24, 0.0161,
};

// Sulphur as carbon equivalent (K = C + 0.375 S), share of O2 in air, and the
// sulphur coefficient 8.89 * 0.375 of the flue-gas total.
constexpr double kSulphurAndOxygen[] = {
    0.375, 0.21, 3.33375,
};

// kg of humid air per um3 of dry air (fly-ash concentration).
constexpr double kHumidAirMass = 1.306;

// Biomass composition: molar masses of H2O, O, C, H2 (kg/kmol), and 1/16 written
// as 2 * 0.03125.
constexpr double kBiomassMolarMasses[] = {
    18, 16, 12, 2, 0.03125,
};

// Biomass products: um3 per kmol, um3 of N2 per um3 of O2 in air, um3 of air per
// kmol of O2 (22.4 * 4.785).
constexpr double kBiomassGas[] = {
    22.4, 3.785, 107.184, 4.785,
};

// Heat capacity of the moisture: 4182 J/(kg K) while (tg + 20) / 2 < 100, else the
// vapour value times 22.4 / 18.
constexpr double kBiomassMoisture[] = {
    4182, 20, 2, 100, 22.4, 18,
};

// Heating values, kJ/kg, of H2, CO, C and the evaporation of moisture; their molar
// masses.
constexpr double kBiomassHeatingValues[] = {
    119000, 10120, 33810, 2500,
    2, 28, 12, 18,
};

}  // namespace transcript::combustion
