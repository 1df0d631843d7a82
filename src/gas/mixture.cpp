// Transport properties of CO2 / H2O / O2 / N2 mixtures.
#include <cmath>
#include <limits>

#include "boilerkit/gas.h"
#include "boilerkit/gas_mixture.h"
#include "gas/mixture_tables.h"

namespace boilerkit::gas {
namespace {

constexpr double kMixNaN = std::numeric_limits<double>::quiet_NaN();

// The mixture correlations take the absolute temperature as t + 273, not the
// t + 273.15 of the heat-capacity polynomials they are combined with in
// MixPrandtl. Both offsets are as fitted; keep them apart.
constexpr double kMixKelvinOffset = 273.0;  // T [K] = t [deg C] + 273

// Upper end of the low-temperature coefficient rows: T = 1000 K exactly still
// uses the first row.
constexpr double kMixSwitchTemperature = 1000.0;  // [K]

// 1/sqrt(8), with the digits the viscosity fit was made with.
constexpr double kMixWilkeFactor = 0.3535534;

// Ideal-gas density of the mixture at atmospheric pressure.
constexpr double kMixAtmosphere = 101325.0;   // [Pa]
constexpr double kMixGasConstant = 8314.0;    // [J/(kmol K)]

bool IsMixSpecies(int species) { return species >= 0 && species < kMixSpeciesCount; }

double Correlation(const double (&table)[8][4], int species, double t) {
    if (!IsMixSpecies(species)) return kMixNaN;
    const double T = t + kMixKelvinOffset;
    const double* c = table[2 * species + (T > kMixSwitchTemperature ? 1 : 0)];
    return std::exp(c[0] * std::log(T) + c[1] / T + c[2] / (T * T) + c[3]);
}

// Mole fractions in the order of MixSpecies, N2 the remainder.
struct Fractions {
    double x[kMixSpeciesCount];
};

Fractions MoleFractions(double x_co2, double x_h2o, double x_o2) {
    return {{x_co2, x_h2o, x_o2, 1.0 - x_co2 - x_h2o - x_o2}};
}

}  // namespace

double SpeciesViscosity(int species, double t) {
    return Correlation(kMixViscosityCoefficients, species, t);
}

double SpeciesConductivity(int species, double t) {
    return Correlation(kMixConductivityCoefficients, species, t);
}

double MixViscosity(double t, double x_co2, double x_h2o, double x_o2) {
    const Fractions f = MoleFractions(x_co2, x_h2o, x_o2);
    double eta[kMixSpeciesCount];
    for (int i = 0; i < kMixSpeciesCount; ++i) eta[i] = SpeciesViscosity(i, t);

    double eta_mix = 0.0;
    for (int i = 0; i < kMixSpeciesCount; ++i) {
        // A gas that is absent contributes nothing, even where its
        // denominator would vanish (fractions that do not add up).
        if (f.x[i] == 0.0) continue;
        const double m_i = kMixMolarMass[i];
        double denominator = 0.0;
        for (int j = 0; j < kMixSpeciesCount; ++j) {
            const double m_j = kMixMolarMass[j];
            const double a = 1.0 + std::sqrt(eta[i] / eta[j]) * std::pow(m_j / m_i, 0.25);
            const double phi = kMixWilkeFactor * a * a / std::sqrt(1.0 + m_i / m_j);
            denominator += f.x[j] * phi;
        }
        eta_mix += f.x[i] * eta[i] / denominator;
    }
    return eta_mix * 1e-7;  // micropoise -> Pa s
}

double MixKinematicViscosity(double t, double x_co2, double x_h2o, double x_o2) {
    const Fractions f = MoleFractions(x_co2, x_h2o, x_o2);
    double m_mix = 0.0;  // [kg/kmol]
    for (int i = 0; i < kMixSpeciesCount; ++i) m_mix += kMixMolarMass[i] * f.x[i];
    const double rho = m_mix * kMixAtmosphere / (kMixGasConstant * (t + kMixKelvinOffset));  // [kg/m3]
    return MixViscosity(t, x_co2, x_h2o, x_o2) / rho;
}

double MixConductivity(double t, double x_co2, double x_h2o, double x_o2) {
    const Fractions f = MoleFractions(x_co2, x_h2o, x_o2);
    double linear = 0.0;
    double reciprocal = 0.0;
    for (int i = 0; i < kMixSpeciesCount; ++i) {
        if (f.x[i] == 0.0) continue;  // an absent gas adds nothing to either sum
        const double lambda = SpeciesConductivity(i, t);
        linear += f.x[i] * lambda;
        reciprocal += f.x[i] / lambda;
    }
    return 0.5 * (linear + 1.0 / reciprocal) * 1e-4;  // microwatt/(cm K) -> W/(m K)
}

double MixVolumetricHeatCapacity(double t, double x_co2, double x_h2o, double x_o2) {
    const double x_n2 = 1.0 - x_co2 - x_h2o - x_o2;
    // Heat capacity per normal cubic metre (from the gas heat-capacity
    // polynomials in t + 273.15, on their own normal densities), turned into
    // the heat capacity per cubic metre at t by 273 / (t + 273). The kinematic
    // viscosity rests on the ideal-gas density instead; each keeps its own.
    const double c_normal = x_co2 * CpVolCO2(t) + x_h2o * CpVolH2O(t) + x_o2 * CpVolO2(t) +
                            x_n2 * CpVolN2(t);  // [J/(um3 K)]
    return c_normal * (kMixKelvinOffset / (t + kMixKelvinOffset));  // [J/(m3 K)]
}

double MixPrandtl(double t, double x_co2, double x_h2o, double x_o2) {
    return MixKinematicViscosity(t, x_co2, x_h2o, x_o2) *
           MixVolumetricHeatCapacity(t, x_co2, x_h2o, x_o2) / MixConductivity(t, x_co2, x_h2o, x_o2);
}

}  // namespace boilerkit::gas
