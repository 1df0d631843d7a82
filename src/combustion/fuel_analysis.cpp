// Combustion of a fuel given by its analysis: a solid fuel of 8 elements (mass
// fractions) or a fuel gas of 11 or 12 elements (volume fractions), told apart
// by the element count in slot 0.
//
// The coefficients are the classical volumetric ones: 8.89, 26.5, 3.33 um3 of
// air per kg of C, H, O; 1.866 um3 of CO2 per kg of C; 11.1 and 1.24 um3 of H2O
// per kg of H and of moisture; 0.8 um3 of N2 per kg of fuel N; 0.79 / 0.21 N2 /
// O2 in air; 4.76 um3 of air per um3 of O2; 0.0161 um3 of vapour per um3 of
// dry air. They are used exactly as written in each formula, including the
// places where two formulas differ (see the comments).
#include <limits>

#include "boilerkit/combustion.h"
#include "boilerkit/gas.h"

namespace boilerkit::combustion {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Kind { kNone, kSolid, kGas, kWetGas };

Kind KindOf(const FuelVector& fv) {
    switch (FuelElementCount(fv)) {
        case kSolidFuelElements: return Kind::kSolid;
        case kGasFuelElements: return Kind::kGas;
        case kWetGasFuelElements: return Kind::kWetGas;
        default: return Kind::kNone;
    }
}

// Solid fuel: slot k holds element k of the analysis.
constexpr int kW = 1, kA = 2, kC = 3, kH = 4, kO = 5, kS = 6, kN = 7, kAshShare = 8;
// Fuel gas: slot k holds element k (kH2Ogas only with 12 elements).
constexpr int kH2 = 1, kCH4 = 2, kC2H4 = 3, kC2H6 = 4, kC3H6 = 5, kC3H8 = 6, kC4H10 = 7,
              kN2 = 8, kCO = 9, kCO2 = 10, kO2 = 11, kH2Ogas = 12;

// The sulphur coefficient here is 3.334. FlueGasVolume uses 8.89 x 0.375 =
// 3.33375 and the coal family 3.33375 as well; the difference is deliberate.
double SolidAir(const FuelVector& fv) {
    return 8.89 * fv[kC] + 26.5 * fv[kH] - 3.33 * fv[kO] + 3.334 * fv[kS];
}

double GasAir(const FuelVector& fv) {
    return 4.76 * (0.5 * fv[kH2] + 0.5 * fv[kCO] + 2 * fv[kCH4] + 3 * fv[kC2H4] +
                   3.5 * fv[kC2H6] + 4.5 * fv[kC3H6] + 5 * fv[kC3H8] + 6.5 * fv[kC4H10] -
                   fv[kO2]);
}

double GasCO2(const FuelVector& fv) {
    return fv[kCO2] + fv[kCO] + fv[kCH4] + 2 * fv[kC2H4] + 2 * fv[kC2H6] + 3 * fv[kC3H6] +
           3 * fv[kC3H8] + 4 * fv[kC4H10];
}

// The air moisture of a fuel gas is 0.0161 x V0, independent of f (for a solid
// fuel it is 0.0161 x f x V0). Deliberate; keep both.
double GasH2O11(const FuelVector& fv) {
    return fv[kH2] + 2 * fv[kCH4] + 2 * fv[kC2H4] + 3 * fv[kC2H6] + 3 * fv[kC3H6] +
           4 * fv[kC3H8] + 5 * fv[kC4H10] + 0.0161 * GasAir(fv);
}

}  // namespace

int FuelElementCount(const FuelVector& fv) {
    const double n = fv[0];
    if (!(n >= 0.0 && n < kFuelVectorCapacity + 1.0)) return -1;
    return static_cast<int>(n);  // truncates toward zero
}

double TheoreticalAir(const FuelVector& fv) {
    switch (KindOf(fv)) {
        case Kind::kSolid: return SolidAir(fv);
        case Kind::kGas:
        case Kind::kWetGas: return GasAir(fv);
        case Kind::kNone: break;
    }
    return kNaN;
}

double FlueGasN2(const FuelVector& fv, double f) {
    switch (KindOf(fv)) {
        case Kind::kSolid: return 0.79 * f * SolidAir(fv) + 0.8 * fv[kN];
        case Kind::kGas:
        case Kind::kWetGas: return 0.79 * f * GasAir(fv) + fv[kN2];
        case Kind::kNone: break;
    }
    return kNaN;
}

double FlueGasCO2(const FuelVector& fv) {
    switch (KindOf(fv)) {
        case Kind::kSolid: return 1.866 * fv[kC];  // SO2 apart, see FlueGasSO2
        case Kind::kGas:
        case Kind::kWetGas: return GasCO2(fv);
        case Kind::kNone: break;
    }
    return kNaN;
}

double FlueGasSO2(const FuelVector& fv) {
    switch (KindOf(fv)) {
        case Kind::kSolid: return 0.375 * 1.866 * fv[kS];
        case Kind::kGas:
        case Kind::kWetGas: return 0.0;  // a fuel gas carries no sulphur
        case Kind::kNone: break;
    }
    return kNaN;
}

double FlueGasO2(const FuelVector& fv, double f) { return 0.21 * (f - 1) * TheoreticalAir(fv); }

double FlueGasH2O(const FuelVector& fv, double f) {
    switch (KindOf(fv)) {
        case Kind::kSolid:
            return 11.1 * fv[kH] + 1.24 * fv[kW] + 0.0161 * f * SolidAir(fv);
        case Kind::kGas: return GasH2O11(fv);
        case Kind::kWetGas: return GasH2O11(fv) + fv[kH2Ogas];
        case Kind::kNone: break;
    }
    return kNaN;
}

double FlueGasVolume(const FuelVector& fv, double f) {
    switch (KindOf(fv)) {
        case Kind::kSolid: {
            // The air demand V is rebuilt here from K = C + 0.375 S, so its
            // sulphur coefficient is 8.89 x 0.375 = 3.33375, not the 3.334 of
            // TheoreticalAir: the total differs from the sum of the component
            // volumes in the last digits. Deliberate; keep it.
            const double K = fv[kC] + 0.375 * fv[kS];
            const double V = 8.89 * K + 26.5 * fv[kH] - 3.33 * fv[kO];
            return 1.866 * K + 0.21 * (f - 1) * V + 0.79 * f * V + 0.8 * fv[kN] +
                   11.1 * fv[kH] + 1.24 * fv[kW] + 0.0161 * f * V;
        }
        case Kind::kGas:
        case Kind::kWetGas:
            return FlueGasCO2(fv) + FlueGasO2(fv, f) + FlueGasN2(fv, f) + FlueGasH2O(fv, f);
        case Kind::kNone: break;
    }
    return kNaN;
}

// Elements 2 and 8 whatever the fuel: for a fuel gas that is CH4 x N2 / (...),
// which means nothing, but it is what the formula reads. No value for counts
// without formulas (with fewer than 8 elements those slots hold no argument).
double FlyAshConcentration(const FuelVector& fv, double f) {
    if (KindOf(fv) == Kind::kNone) return kNaN;
    const double A = fv[kA];
    const double a = fv[kAshShare];
    return A * a / (1 - A + 1.306 * f * TheoreticalAir(fv));
}

double FlueGasHeatCapacity(const FuelVector& fv, double t, double f) {
    switch (KindOf(fv)) {
        case Kind::kSolid:
            // SO2 counted with the heat capacity of CO2, the fly ash A x a kg
            // with that of ash.
            return 0.001 * ((FlueGasCO2(fv) + 0.375 * 1.866 * fv[kS]) * gas::CpVolCO2(t) +
                            FlueGasN2(fv, f) * gas::CpVolN2(t) +
                            FlueGasO2(fv, f) * gas::CpVolO2(t) +
                            FlueGasH2O(fv, f) * gas::CpVolH2O(t) +
                            fv[kA] * fv[kAshShare] * gas::AshHeatCapacity(t));
        case Kind::kGas:
        case Kind::kWetGas:
            return 0.001 * (FlueGasCO2(fv) * gas::CpVolCO2(t) + FlueGasN2(fv, f) * gas::CpVolN2(t) +
                            FlueGasO2(fv, f) * gas::CpVolO2(t) +
                            FlueGasH2O(fv, f) * gas::CpVolH2O(t));
        case Kind::kNone: break;
    }
    return kNaN;
}

}  // namespace boilerkit::combustion
