// Ideal-gas thermochemistry of 53 species (combustion radicals and products,
// nitrogen compounds, small hydrocarbons) from 7-coefficient polynomials with
// two temperature ranges: T >= 1000 K uses the high-temperature set, T < 1000 K
// the low-temperature set, for every species alike.
//
// Species numbers 0 ... 52:
//    0 O      1 O2     2 H      3 H2     4 OH     5 H2O    6 HO2    7 H2O2
//    8 C      9 CH    10 CH2   11 CH2(S) 12 CH3  13 CH4   14 CO    15 CO2
//   16 HCO   17 CH2O  18 CH2OH 19 CH3O  20 CH3OH 21 C2H   22 C2H2  23 C2H3
//   24 C2H4  25 C2H5  26 C2H6  27 CH2CO 28 HCCO  29 HCCOH 30 H2CN  31 HCN
//   32 HNO   33 N     34 NNH   35 N2O   36 NH    37 NH2   38 NH3   39 NO
//   40 NO2   41 HCNO  42 HOCN  43 HNCO  44 NCO   45 CN    46 HCNN  47 N2
//   48 AR    49 C3H8  50 C3H7  51 CH3CHO 52 CH2CHO
//
// Every operation takes the species number and T [K]; a number outside
// 0 ... 52 gives NaN. T <= 0 makes the entropy and the Gibbs energy NaN.
// Molar results: J/(mol K) and J/mol, the same numbers as kJ/(kmol K), kJ/kmol.
#pragma once

namespace boilerkit::species {

constexpr int kSpeciesCount = 53;
constexpr double kGasConstant = 8.314;          // [J/(mol K)], this value, not 8.3145
constexpr double kSwitchTemperature = 1000.0;   // [K], lowest T of the high-temperature set

// Species number of a worksheet argument: truncated toward zero (5.9 -> 5,
// -0.5 -> 0). -1 when the truncated value lies outside 0 ... 52, or for NaN.
int SpeciesNumber(double ispec);

double SpeciesHeatCapacity(int ispec, double T);  // isobaric [J/(mol K)]
double SpeciesEnthalpy(int ispec, double T);      // [J/mol], enthalpy of formation included
double SpeciesEntropy(int ispec, double T);       // at the standard pressure [J/(mol K)]
double SpeciesGibbsEnergy(int ispec, double T);   // H - T S [J/mol]

}  // namespace boilerkit::species
