// Species thermochemistry from the NASA 7-coefficient polynomials.
#include <cmath>
#include <limits>

#include "boilerkit/species.h"
#include "species/species_tables.h"

namespace boilerkit::species {
namespace {

static_assert(kSpeciesRows == kSpeciesCount);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The coefficient set a1 ... a7 for T, or null for a species without a row.
// The switch is at 1000 K for every species, also for HCNO, HOCN and HNCO,
// whose two sets were fitted to meet at a higher temperature and so do not
// join at 1000 K.
const double* Coefficients(int ispec, double T) {
    if (ispec < 0 || ispec >= kSpeciesRows) return nullptr;
    return kSpeciesTable[ispec] + (T >= kSwitchTemperature ? kHighSet : kLowSet);
}

double EnthalpyOverR(const double* a, double T) {
    return a[0] * T + a[1] * T * T / 2 + a[2] * T * T * T / 3 + a[3] * T * T * T * T / 4 +
           a[4] * T * T * T * T * T / 5 + a[5];
}

double EntropyOverR(const double* a, double T) {
    return a[0] * std::log(T) + a[1] * T + a[2] * T * T / 2 + a[3] * T * T * T / 3 +
           a[4] * T * T * T * T / 4 + a[6];
}

}  // namespace

int SpeciesNumber(double ispec) {
    // Refused before the conversion, which is undefined for values that do not
    // fit an int; NaN fails both comparisons.
    if (!(ispec > -1.0 && ispec < kSpeciesCount)) return -1;
    return static_cast<int>(ispec);  // truncation toward zero
}

double SpeciesHeatCapacity(int ispec, double T) {
    const double* a = Coefficients(ispec, T);
    if (a == nullptr) return kNaN;
    return kGasConstant * (a[0] + a[1] * T + a[2] * T * T + a[3] * T * T * T + a[4] * T * T * T * T);
}

double SpeciesEnthalpy(int ispec, double T) {
    const double* a = Coefficients(ispec, T);
    if (a == nullptr) return kNaN;
    return kGasConstant * EnthalpyOverR(a, T);
}

double SpeciesEntropy(int ispec, double T) {
    const double* a = Coefficients(ispec, T);
    if (a == nullptr) return kNaN;
    return kGasConstant * EntropyOverR(a, T);
}

double SpeciesGibbsEnergy(int ispec, double T) {
    const double* a = Coefficients(ispec, T);
    if (a == nullptr) return kNaN;
    return kGasConstant * (EnthalpyOverR(a, T) - T * EntropyOverR(a, T));
}

}  // namespace boilerkit::species
