// Coal and fuel gas given as plain composition vectors: element k in slot
// k - 1, no count slot, the layout fixed by the family. Same combustion
// coefficients as the fuel analysis with its count, with the differences noted
// below.
#include "boilerkit/combustion.h"
#include "boilerkit/gas.h"

namespace boilerkit::combustion {
namespace {

// Coal: W A C H O S N a.
constexpr int kW = 0, kA = 1, kC = 2, kH = 3, kO = 4, kS = 5, kN = 6, kAshShare = 7;
// Fuel gas: H2 CH4 C2H4 C2H6 C3H6 C3H8 C4H10 N2 CO CO2 O2.
constexpr int kH2 = 0, kCH4 = 1, kC2H4 = 2, kC2H6 = 3, kC3H6 = 4, kC3H8 = 5, kC4H10 = 6,
              kN2 = 7, kCO = 8, kCO2 = 9, kO2 = 10;
// Places in the flue-gas composition.
constexpr int kCompH2O = 0, kCompRO2 = 1, kCompO2 = 2, kCompN2 = 3;

}  // namespace

// Sulphur enters through K = C + 0.375 S, that is 8.89 x 0.375 = 3.33375 x S,
// where TheoreticalAir of the fuel analysis has 3.334 x S. Deliberate; keep it.
double CoalTheoreticalAir(const double (&coal)[kCoalElements]) {
    return 8.89 * (coal[kC] + 0.375 * coal[kS]) + 26.5 * coal[kH] - 3.33 * coal[kO];
}

// CO2 and SO2 together as RO2 = 1.866 (C + 0.375 S). The air moisture grows
// with f: 0.0161 x f x V0.
void CoalFlueGas(const double (&coal)[kCoalElements], double f, FlueGasComposition& comp) {
    const double K = coal[kC] + 0.375 * coal[kS];
    const double V0 = 8.89 * K + 26.5 * coal[kH] - 3.33 * coal[kO];
    comp[kCompH2O] = 1.24 * coal[kW] + 11.1 * coal[kH] + 0.0161 * f * V0;
    comp[kCompRO2] = 1.866 * K;
    comp[kCompO2] = 0.21 * (f - 1) * V0;
    comp[kCompN2] = 0.79 * f * V0 + 0.8 * coal[kN];
}

double CoalHeatCapacity(const double (&coal)[kCoalElements], double tg, double f) {
    FlueGasComposition c;
    CoalFlueGas(coal, f, c);
    return 0.001 * (c[kCompN2] * gas::CpVolN2(tg) + c[kCompO2] * gas::CpVolO2(tg) +
                    c[kCompRO2] * gas::CpVolCO2(tg) + c[kCompH2O] * gas::CpVolH2O(tg) +
                    coal[kAshShare] * coal[kA] * gas::AshHeatCapacity(tg));
}

double GasTheoreticalAir(const double (&fuel)[kFuelGasElements]) {
    return 4.76 * (0.5 * fuel[kCO] + 0.5 * fuel[kH2] + 2 * fuel[kCH4] + 3 * fuel[kC2H4] +
                   3.5 * fuel[kC2H6] + 4.5 * fuel[kC3H6] + 5 * fuel[kC3H8] + 6.5 * fuel[kC4H10] -
                   fuel[kO2]);
}

// The air moisture of a fuel gas is 0.0161 x V0 and does not grow with f (the
// coal's grows: 0.0161 x f x V0). Deliberate; keep both.
void GasFlueGas(const double (&fuel)[kFuelGasElements], double f, FlueGasComposition& comp) {
    const double V0 = GasTheoreticalAir(fuel);
    comp[kCompH2O] = fuel[kH2] + 2 * fuel[kCH4] + 2 * fuel[kC2H4] + 3 * fuel[kC2H6] +
                     3 * fuel[kC3H6] + 4 * fuel[kC3H8] + 5 * fuel[kC4H10] + 0.0161 * V0;
    comp[kCompRO2] = fuel[kCO2] + fuel[kCO] + fuel[kCH4] + 2 * fuel[kC2H4] + 2 * fuel[kC2H6] +
                     3 * fuel[kC3H6] + 3 * fuel[kC3H8] + 4 * fuel[kC4H10];
    comp[kCompO2] = 0.21 * (f - 1) * V0;
    comp[kCompN2] = 0.79 * f * V0 + fuel[kN2];
}

double GasHeatCapacity(const double (&fuel)[kFuelGasElements], double tg, double f) {
    FlueGasComposition c;
    GasFlueGas(fuel, f, c);
    return 0.001 * (c[kCompN2] * gas::CpVolN2(tg) + c[kCompO2] * gas::CpVolO2(tg) +
                    c[kCompRO2] * gas::CpVolCO2(tg) + c[kCompH2O] * gas::CpVolH2O(tg));
}

}  // namespace boilerkit::combustion
