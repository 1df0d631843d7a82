// Constants written inline in the production formulas cannot be compared
// element by element. Here each closed formula is evaluated a second time from
// the transcribed constants and held against the production function at a few
// states spread over the range. The two evaluations may group their terms
// differently, so they are compared to 1e-12 relative: far below the effect of
// any wrong digit in a coefficient, far above the rounding of either order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "boilerkit/combustion.h"
#include "boilerkit/flow.h"
#include "boilerkit/gas.h"
#include "boilerkit/gas_mixture.h"
#include "boilerkit/heat.h"
#include "boilerkit/species.h"
#include "tables/transcripts/combustion_coefficients.h"
#include "tables/transcripts/flow_constants.h"
#include "tables/transcripts/gas_mixture.h"
#include "tables/transcripts/gas_properties.h"
#include "tables/transcripts/heat_constants.h"
#include "tables/transcripts/heat_gray_gas.h"
#include "tables/transcripts/species_anchor_rows.h"

namespace {

namespace gas = boilerkit::gas;
namespace comb = boilerkit::combustion;
namespace heat = boilerkit::heat;
namespace flow = boilerkit::flow;
namespace tg = transcript::gas;
namespace tc = transcript::combustion;

constexpr double kRelative = 1e-12;

// Streams further context like the other EXPECT macros.
#define EXPECT_CLOSE(production, transcribed) \
  EXPECT_NEAR(production, transcribed, kRelative * std::fabs(transcribed) + 1e-300) << #production << " "

template <std::size_t N>
double Poly(const double (&c)[N], double x) {
  double y = 0, p = 1;
  for (std::size_t i = 0; i < N; ++i, p *= x) y += c[i] * p;
  return y;
}

// ---------------------------------------------------------------------------
// Air, flue gas and ash.

// Gas rows of the transcript: CO2, N2, O2, H2O.
double CpVol(int gas_row, double t) {
  const double T = t + tg::kCelsiusToKelvin;
  return tg::kNormalDensities[gas_row] * Poly(tg::kMassHeatCapacities[gas_row], T);
}
double Air(double t) {
  return tg::kAirWeights[0] * CpVol(1, t) + tg::kAirWeights[1] * CpVol(2, t) + tg::kAirWeights[2] * CpVol(3, t);
}
double Ash(double t) { return tg::kAshJoulePerKcal * Poly(tg::kAshHeatCapacity, t); }

const double kTemperatures[] = {0, 150, 600, 1200};
const double kFractions[] = {0.01, 0.05, 0.12, 0.25};

TEST(FormulaConstants, GasHeatCapacities) {
  for (double t : kTemperatures) {
    EXPECT_CLOSE(gas::CpVolCO2(t), CpVol(0, t));
    EXPECT_CLOSE(gas::CpVolN2(t), CpVol(1, t));
    EXPECT_CLOSE(gas::CpVolO2(t), CpVol(2, t));
    EXPECT_CLOSE(gas::CpVolH2O(t), CpVol(3, t));
    EXPECT_CLOSE(gas::AirHeatCapacity(t), Air(t));
    EXPECT_CLOSE(gas::AshHeatCapacity(t), Ash(t));
  }
}

TEST(FormulaConstants, GasTransportCorrelations) {
  const double* v = tg::kGasViscosityFactor;
  const double* c = tg::kConductivityCorrection;
  for (double t : kTemperatures) {
    EXPECT_CLOSE(gas::AirKinematicViscosity(t), Poly(tg::kViscAir, t));
    EXPECT_CLOSE(gas::GasKinematicViscosity(t), Poly(tg::kViscGas, t));
    EXPECT_CLOSE(gas::AirConductivity(t), tg::kKcalPerHourToWatt * Poly(tg::kLambdaAir, t));
    EXPECT_CLOSE(gas::GasConductivity(t), tg::kKcalPerHourToWatt * Poly(tg::kLambdaGas, t));
    EXPECT_CLOSE(gas::AirPrandtl(t), tg::kPrAir[0] + tg::kPrAir[1] * t);
    EXPECT_CLOSE(gas::GasPrandtl(t), tg::kPrGas[0] + tg::kPrGas[1] * t + tg::kPrGas[2] * std::exp(tg::kPrGas[3] * t));
    for (double r : kFractions) {
      const double l = std::log(r / v[6]);
      EXPECT_CLOSE(gas::GasViscosityFactor(t, r),
                   v[0] + v[1] * std::log(r) - std::exp(v[2] * t) * (v[3] - std::sqrt(v[4] + v[5] * l * l)));
      EXPECT_CLOSE(gas::GasConductivityFactor(t, r),
                   c[0] * std::pow(r / c[1], c[2]) - std::exp(c[3] * t) * c[4] * std::log(r / c[5]));
    }
  }
  for (double r : kFractions)
    EXPECT_CLOSE(gas::GasPrandtlFactor(r), tg::kPrandtlCorrection[0] * std::exp(tg::kPrandtlCorrection[1] * r));
}

// ---------------------------------------------------------------------------
// Gas mixtures. Transcript species order CO2, H2O, O2, N2, as production.

namespace mix = transcript::mixture;

double PureGas(const double (&rows)[8][4], int species, double t) {
  const double T = t + mix::kMixtureConstants[4];
  const double* c = rows[2 * species + (T <= mix::kMixtureConstants[5] ? 0 : 1)];
  return std::exp(c[0] * std::log(T) + c[1] / T + c[2] / (T * T) + c[3]);
}

struct Mixture { double co2, h2o, o2; };
const Mixture kMixtures[] = {{0, 0, 0}, {0, 0, 0.21}, {0.12, 0.10, 0.04}, {0.3, 0.2, 0.01}};
const double kMixTemperatures[] = {27, 400, 726.999, 727, 727.001, 1300};

double MixViscosity(double t, const Mixture& m) {
  const double x[4] = {m.co2, m.h2o, m.o2, 1 - m.co2 - m.h2o - m.o2};
  double eta[4];
  for (int i = 0; i < 4; ++i) eta[i] = PureGas(mix::kViscosity, i, t);
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    double den = 0;
    for (int j = 0; j < 4; ++j) {
      const double mi = mix::kMolarMass[i], mj = mix::kMolarMass[j];
      const double a = 1 + std::sqrt(eta[i] / eta[j]) * std::pow(mj / mi, mix::kMixtureConstants[1]);
      den += x[j] * mix::kMixtureConstants[0] * a * a / std::sqrt(1 + mi / mj);
    }
    sum += x[i] * eta[i] / den;
  }
  return sum * mix::kMixtureConstants[6];
}

double MixDensity(double t, const Mixture& m) {
  const double mm = mix::kMolarMass[0] * m.co2 + mix::kMolarMass[1] * m.h2o + mix::kMolarMass[2] * m.o2 +
                    mix::kMolarMass[3] * (1 - m.co2 - m.h2o - m.o2);
  return mm * mix::kMixtureConstants[2] / (mix::kMixtureConstants[3] * (t + mix::kMixtureConstants[4]));
}

double MixConductivity(double t, const Mixture& m) {
  const double x[4] = {m.co2, m.h2o, m.o2, 1 - m.co2 - m.h2o - m.o2};
  double linear = 0, reciprocal = 0;
  for (int i = 0; i < 4; ++i) {
    const double l = PureGas(mix::kConductivity, i, t);
    linear += x[i] * l;
    reciprocal += x[i] / l;
  }
  return 0.5 * (linear + 1 / reciprocal) * mix::kMixtureConstants[7];
}

TEST(FormulaConstants, GasMixtures) {
  for (double t : kMixTemperatures) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_CLOSE(gas::SpeciesViscosity(i, t), PureGas(mix::kViscosity, i, t)) << i << " " << t;
      EXPECT_CLOSE(gas::SpeciesConductivity(i, t), PureGas(mix::kConductivity, i, t)) << i << " " << t;
    }
    for (const Mixture& m : kMixtures) {
      const double mu = MixViscosity(t, m);
      const double nu = mu / MixDensity(t, m);
      const double lambda = MixConductivity(t, m);
      const double x_n2 = 1 - m.co2 - m.h2o - m.o2;
      const double c = m.co2 * CpVol(0, t) + m.h2o * CpVol(3, t) + m.o2 * CpVol(2, t) + x_n2 * CpVol(1, t);
      EXPECT_CLOSE(gas::MixViscosity(t, m.co2, m.h2o, m.o2), mu) << t;
      EXPECT_CLOSE(gas::MixKinematicViscosity(t, m.co2, m.h2o, m.o2), nu) << t;
      EXPECT_CLOSE(gas::MixConductivity(t, m.co2, m.h2o, m.o2), lambda) << t;
      EXPECT_CLOSE(gas::MixPrandtl(t, m.co2, m.h2o, m.o2),
                   nu * c * (mix::kMixtureConstants[4] / (t + mix::kMixtureConstants[4])) / lambda)
          << t;
    }
  }
}

// ---------------------------------------------------------------------------
// Combustion.

// Solid fuel W A C H O S N a.
const double kSolid[8] = {0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.02, 0.95};
// Fuel gas H2 CH4 C2H4 C2H6 C3H6 C3H8 C4H10 N2 CO CO2 O2 (H2O).
const double kGas[12] = {0.08, 0.55, 0.03, 0.06, 0.02, 0.04, 0.02, 0.09, 0.05, 0.04, 0.01, 0.07};
const double kExcess[] = {0.9, 1.0, 1.25};

void Load(comb::FuelVector& fv, const double* e, int n) {
  fv[0] = n;
  for (int i = 1; i <= comb::kFuelVectorCapacity; ++i) fv[i] = i <= n ? e[i - 1] : 0.0;
}

struct Volumes { double v0, co2, so2, n2, h2o, o2, total, ash; };

Volumes SolidVolumes(const double* e, double f) {
  const double W = e[0], A = e[1], C = e[2], H = e[3], O = e[4], S = e[5], N = e[6], a = e[7];
  Volumes v;
  v.v0 = tc::kSolidAir[0] * C + tc::kSolidAir[1] * H + tc::kSolidAir[2] * O + tc::kSolidAir[3] * S;
  v.co2 = tc::kSolidCO2 * C;
  v.so2 = tc::kSulphurAndOxygen[0] * tc::kSolidCO2 * S;
  v.n2 = tc::kSolidN2[0] * f * v.v0 + tc::kSolidN2[1] * N;
  v.h2o = tc::kSolidH2O[0] * H + tc::kSolidH2O[1] * W + tc::kSolidH2O[2] * f * v.v0;
  v.o2 = tc::kSulphurAndOxygen[1] * (f - 1) * v.v0;
  const double K = C + tc::kSulphurAndOxygen[0] * S;
  const double vp = tc::kSolidAir[0] * K + tc::kSolidAir[1] * H + tc::kSolidAir[2] * O;
  v.total = tc::kSolidCO2 * K + tc::kSulphurAndOxygen[1] * (f - 1) * vp + tc::kSolidN2[0] * f * vp +
            tc::kSolidN2[1] * N + tc::kSolidH2O[0] * H + tc::kSolidH2O[1] * W + tc::kSolidH2O[2] * f * vp;
  v.ash = A * a / (1 - A + tc::kHumidAirMass * f * v.v0);
  return v;
}

Volumes GasVolumes(const double* e, int n, double f) {
  Volumes v{};
  double demand = 0, co2 = 0, h2o = 0;
  for (int k = 0; k < n; ++k) {
    demand += tc::kGasComponents[k][0] * e[k];
    co2 += tc::kGasComponents[k][1] * e[k];
    h2o += tc::kGasComponents[k][2] * e[k];
  }
  v.v0 = tc::kAirPerOxygen * demand;
  v.co2 = co2;
  v.h2o = h2o + tc::kSolidH2O[2] * v.v0;  // the air moisture does not grow with f
  v.n2 = tc::kSolidN2[0] * f * v.v0 + e[7];
  v.o2 = tc::kSulphurAndOxygen[1] * (f - 1) * v.v0;
  v.total = v.co2 + v.o2 + v.n2 + v.h2o;
  return v;
}

TEST(FormulaConstants, FuelAnalysis) {
  comb::FuelVector fv;
  for (double f : kExcess) {
    Load(fv, kSolid, 8);
    const Volumes s = SolidVolumes(kSolid, f);
    EXPECT_CLOSE(comb::TheoreticalAir(fv), s.v0);
    EXPECT_CLOSE(comb::FlueGasCO2(fv), s.co2);
    EXPECT_CLOSE(comb::FlueGasSO2(fv), s.so2);
    EXPECT_CLOSE(comb::FlueGasN2(fv, f), s.n2);
    EXPECT_CLOSE(comb::FlueGasH2O(fv, f), s.h2o);
    EXPECT_CLOSE(comb::FlueGasO2(fv, f), s.o2);
    EXPECT_CLOSE(comb::FlueGasVolume(fv, f), s.total);
    EXPECT_CLOSE(comb::FlyAshConcentration(fv, f), s.ash);
    for (double t : kTemperatures) {
      const double cp = 0.001 * ((s.co2 + s.so2) * CpVol(0, t) + s.n2 * CpVol(1, t) + s.o2 * CpVol(2, t) +
                                 s.h2o * CpVol(3, t) + kSolid[1] * kSolid[7] * Ash(t));
      EXPECT_CLOSE(comb::FlueGasHeatCapacity(fv, t, f), cp);
    }
    for (int n : {11, 12}) {
      Load(fv, kGas, n);
      const Volumes g = GasVolumes(kGas, n, f);
      EXPECT_CLOSE(comb::TheoreticalAir(fv), g.v0) << n;
      EXPECT_CLOSE(comb::FlueGasCO2(fv), g.co2) << n;
      EXPECT_CLOSE(comb::FlueGasN2(fv, f), g.n2) << n;
      EXPECT_CLOSE(comb::FlueGasH2O(fv, f), g.h2o) << n;
      EXPECT_CLOSE(comb::FlueGasO2(fv, f), g.o2) << n;
      EXPECT_CLOSE(comb::FlueGasVolume(fv, f), g.total) << n;
      for (double t : kTemperatures) {
        const double cp = 0.001 * (g.co2 * CpVol(0, t) + g.n2 * CpVol(1, t) + g.o2 * CpVol(2, t) + g.h2o * CpVol(3, t));
        EXPECT_CLOSE(comb::FlueGasHeatCapacity(fv, t, f), cp) << n;
      }
    }
  }
}

TEST(FormulaConstants, CoalAndFuelGasFamilies) {
  double coal[comb::kCoalElements];
  std::copy(kSolid, kSolid + 8, coal);
  double fuel[comb::kFuelGasElements];
  std::copy(kGas, kGas + 11, fuel);
  for (double f : kExcess) {
    // The coal family takes sulphur as carbon equivalent throughout.
    const double K = coal[2] + tc::kSulphurAndOxygen[0] * coal[5];
    const double v0 = tc::kSolidAir[0] * K + tc::kSolidAir[1] * coal[3] + tc::kSolidAir[2] * coal[4];
    EXPECT_CLOSE(comb::CoalTheoreticalAir(coal), v0);
    comb::FlueGasComposition comp;
    comb::CoalFlueGas(coal, f, comp);
    const double expected[4] = {tc::kSolidH2O[1] * coal[0] + tc::kSolidH2O[0] * coal[3] + tc::kSolidH2O[2] * f * v0,
                                tc::kSolidCO2 * K, tc::kSulphurAndOxygen[1] * (f - 1) * v0,
                                tc::kSolidN2[0] * f * v0 + tc::kSolidN2[1] * coal[6]};
    for (int i = 0; i < 4; ++i) EXPECT_CLOSE(comp[i], expected[i]) << i;
    for (double t : kTemperatures) {
      EXPECT_CLOSE(comb::CoalHeatCapacity(coal, t, f),
                   0.001 * (expected[3] * CpVol(1, t) + expected[2] * CpVol(2, t) + expected[1] * CpVol(0, t) +
                            expected[0] * CpVol(3, t) + coal[7] * coal[1] * Ash(t)));
    }
    const Volumes g = GasVolumes(kGas, 11, f);
    EXPECT_CLOSE(comb::GasTheoreticalAir(fuel), g.v0);
    comb::GasFlueGas(fuel, f, comp);
    const double gas_expected[4] = {g.h2o, g.co2, g.o2, g.n2};
    for (int i = 0; i < 4; ++i) EXPECT_CLOSE(comp[i], gas_expected[i]) << i;
    for (double t : kTemperatures) {
      EXPECT_CLOSE(comb::GasHeatCapacity(fuel, t, f),
                   0.001 * (g.n2 * CpVol(1, t) + g.o2 * CpVol(2, t) + g.co2 * CpVol(0, t) + g.h2o * CpVol(3, t)));
    }
  }
}

TEST(FormulaConstants, Biomass) {
  const double wood[6] = {0.3, 0.01, 0.5, 0.06, 0.43, 0.8};
  const double W = wood[0], A = wood[1], C = wood[2], H = wood[3], O = wood[4], V = wood[5];
  const double* mm = tc::kBiomassMolarMasses;  // 18, 16, 12, 2, 0.03125
  const double a = 1 - W - A, cv = a * (V - H - O);
  const double x[5] = {W / mm[0], a * O * (2 * mm[4]) - cv / mm[2], 2 * cv / mm[2] - a * O / mm[1],
                       a * H / mm[3], (a * C - cv) / mm[2]};
  comb::BiomassSpecies got;
  comb::BiomassComposition(wood, got);
  for (int i = 0; i < 5; ++i) EXPECT_CLOSE(got[i], x[i]) << i;
  EXPECT_CLOSE(comb::BiomassTheoreticalAir(wood), tc::kBiomassGas[2] * (x[4] + 0.5 * (x[2] + x[3])));

  const double* hv = tc::kBiomassHeatingValues;  // 119000 10120 33810 2500; 2 28 12 18
  const double vm = tc::kBiomassGas[0];
  for (double r : {0.5, 1.0}) {
    for (double f : {0.5, 0.8, 1.2}) {
      const double os = f * (x[4] + 0.5 * (x[3] + x[2]));
      const double h = r < 1 ? r : 1;
      const double h2r = h * x[3], cor = h * x[2], cr = h * x[4], co2r = h * x[1], h2or = h * x[0];
      const double b1 = std::min(2 * os, h2r);
      double o = os - b1 / 2;
      const double b2 = std::min(2 * o, cor);
      o -= b2 / 2;
      const double b3 = std::min(2 * o, cr);
      o -= b3 / 2;
      const double b4 = std::min(2 * o, cor - b2 + b3);
      o -= b4 / 2;
      const double p[7] = {vm * (b1 + h2or), vm * (co2r + b2 + b4), vm * (cor - b2 + b3 - b4), vm * (h2r - b1),
                           vm * o, vm * tc::kBiomassGas[1] * os, mm[2] * (cr - b3)};
      comb::BiomassProducts products;
      comb::BiomassFlueGas(wood, r, f, products);
      for (int i = 0; i < 7; ++i) EXPECT_NEAR(products[i], p[i], kRelative * (std::fabs(p[i]) + 1e-3)) << i;
      const double value = (1 - r) * (hv[0] * hv[4] * x[3] + hv[1] * hv[5] * x[2] + hv[2] * hv[6] * x[4] -
                                      hv[3] * hv[7] * x[0]) +
                           hv[0] * hv[4] * p[3] / vm + hv[1] * hv[5] * p[2] / vm + hv[2] * p[6];
      EXPECT_NEAR(comb::BiomassHeatingValue(wood, r, f), value, kRelative * (std::fabs(value) + 1));
      for (double t : {0.0, 179.9, 180.0, 600.0}) {
        const double* mw = tc::kBiomassMoisture;  // 4182, 20, 2, 100, 22.4, 18
        const double cw = (t + mw[1]) / mw[2] < mw[3] ? mw[0] : CpVol(3, t) * mw[4] / mw[5];
        const double cp = 0.001 * ((p[5] + p[2]) * CpVol(1, t) + p[4] * CpVol(2, t) + p[1] * CpVol(0, t) +
                                   p[0] * CpVol(3, t) + ((1 - W) * (1 - r) + p[6]) * Ash(t) + W * (1 - r) * cw);
        EXPECT_CLOSE(comb::BiomassHeatCapacity(wood, t, r, f), cp) << r << " " << f << " " << t;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Heat transfer.

namespace th = transcript::heat;
namespace gg = transcript::gray_gas;

double GrayGas(double t, double h2o, double co2, double s, double tau) {
  const double T = t + gg::kRadiationConstants[0], tr = T / gg::kRadiationConstants[1];
  const double p = h2o + co2, m = h2o / (co2 + gg::kRadiationConstants[2]);
  auto bracket = [&](int b) {
    double e = 0, weights = 0;
    for (int i = 0; i < 4; ++i) {
      const double* g = gg::kGrayGases[b][i];
      double w = 0, q = 1;
      for (int j = 1; j < 6; ++j, q *= tr) w += g[j] * q;
      e += w * (1 - std::exp(-(g[0] * p * s + tau)));
      weights += w;
    }
    return e + (1 - weights) * (1 - std::exp(-tau));
  };
  int count = 0;
  for (double mb : gg::kBracketRatios) count += mb <= m ? 1 : 0;
  if (count == 0) return bracket(0);
  if (count == 14) return bracket(13);
  const double w = (m - gg::kBracketRatios[count - 1]) / (gg::kBracketRatios[count] - gg::kBracketRatios[count - 1]);
  return (1 - w) * bracket(count - 1) + w * bracket(count);
}

TEST(FormulaConstants, Radiation) {
  struct Gas { double h2o, co2; };
  const Gas gases[] = {{0.1, 0.14}, {0.01, 0.13}, {0.02, 0.2}, {0.2, 0.1}, {0.3, 0.05}, {0.1, 0.0}, {0.0, 0.1}};
  for (double t : {300.0, 1000.0, 1400.0}) {
    for (const Gas& g : gases) {
      for (double s : {0.5, 3.0}) {
        EXPECT_CLOSE(heat::GrayGasEmissivity(t, g.h2o, g.co2, s, 0), GrayGas(t, g.h2o, g.co2, s, 0));
        EXPECT_CLOSE(heat::GrayGasEmissivity(t, g.h2o, g.co2, s, 0.4), GrayGas(t, g.h2o, g.co2, s, 0.4));
      }
    }
    const double T = t + gg::kRadiationConstants[0];
    for (double c : {0.0, 0.02}) {
      EXPECT_CLOSE(heat::AshAbsorptionTemperatureLaw(t, c),
                   gg::kAshLaws[0] * c / std::cbrt(gg::kAshLaws[1] * T * T));
      EXPECT_CLOSE(heat::AshAbsorptionLayerLaw(t, c, 3),
                   gg::kAshLaws[2] * c / ((1 + gg::kAshLaws[3] * c * 3) * std::cbrt(T * T)));
    }
  }
  // The flue-gas absorption coefficient of a solid fuel and of a fuel gas.
  const double* k = gg::kAbsorptionCoefficient;  // 7.8 16 0.00037 8000 1.2 1.306 0.1
  comb::FuelVector fv;
  for (double t : {800.0, 1200.0}) {
    for (int n : {8, 11}) {
      const double f = 1.2, s = 3;
      Load(fv, n == 8 ? kSolid : kGas, n);
      const Volumes v = n == 8 ? SolidVolumes(kSolid, f) : GasVolumes(kGas, n, f);
      const double T = t + gg::kRadiationConstants[0];
      const double rh2o = v.h2o / v.total, rn = v.co2 / v.total + rh2o;
      double kk = rn * ((k[0] + k[1] * rh2o) / std::sqrt(rn * s) - 1) * (1 - k[2] * T);
      if (n == 8) {
        const double mu = kSolid[1] * kSolid[7] / (1 - kSolid[1] + k[5] * f * v.v0);
        kk += k[3] * mu / ((1 + k[4] * mu * s) * std::cbrt(T * T));
      }
      EXPECT_NEAR(heat::GasAbsorptionCoefficient(t, f, s, fv), kk, 1e-11 * kk) << n;
      EXPECT_NEAR(heat::GasEmissivity(t, f, s, fv), 1 - std::exp(-k[6] * kk * s), 1e-11) << n;
    }
  }
}

TEST(FormulaConstants, Convection) {
  // Factors of the staggered bank.
  const double* sb = th::kStaggeredBank;  // 0.1 1.7 4.5 3 | 0.34 0.1 0.275 0.5 | 10 3.12 0.05 2.5 4 0.02 3.2 | 0.6 0.33
  for (double phi : {0.05, 0.1, 0.5, 1.7, 2.5, 4.5, 6.0}) {
    for (double s1 : {2.0, 3.0, 4.0}) {
      double cs = 1;
      if (phi > sb[0] && phi <= sb[1]) cs = sb[4] * std::pow(phi, sb[5]);
      else if (phi > sb[1] && phi <= sb[2]) cs = s1 < sb[3] ? sb[6] * std::pow(phi, sb[7]) : sb[4] * std::pow(phi, sb[5]);
      EXPECT_CLOSE(heat::StaggeredPitchFactor(phi, s1), cs) << phi << " " << s1;
    }
  }
  for (double z2 : {1.0, 4.0, 9.5, 10.0, 14.0}) {
    for (double s1 : {2.0, 3.0}) {
      const double cz = z2 >= sb[8] ? 1 : s1 < sb[3] ? sb[9] * std::pow(z2, sb[10]) - sb[11] : sb[12] * std::pow(z2, sb[13]) - sb[14];
      EXPECT_CLOSE(heat::StaggeredRowFactor(z2, s1), cz) << z2 << " " << s1;
    }
  }
  // Banks of flue gas, with the mixture properties of the production (held
  // against their transcripts above).
  const double* ib = th::kInlineBank;  // 0.91 0.0125 2 10 | 2 1.5 3 | 0.2 0.65 0.33
  const double tgas = 600, vel = 9, xc = 0.12, xh = 0.1, xo = 0.04;
  const double nu = gas::MixKinematicViscosity(tgas, xc, xh, xo), lambda = gas::MixConductivity(tgas, xc, xh, xo),
               pr = gas::MixPrandtl(tgas, xc, xh, xo);
  struct Bank { double dz, s1, s2, z2; };
  for (const Bank& b : {Bank{0.038, 0.08, 0.06, 6}, Bank{0.038, 0.1, 0.1, 12}, Bank{0.032, 0.05, 0.05, 3},
                        Bank{0.032, 0.16, 0.05, 8}}) {
    const double sigma1 = b.s1 / b.dz, sigma2 = b.s2 / b.dz, re = vel * b.dz / nu;
    const double cz = b.z2 < ib[3] ? ib[0] + ib[1] * (b.z2 - ib[2]) : 1;
    double cs = 1;
    if (!(sigma2 >= ib[4]) && !(sigma1 <= ib[5])) {
      const double s1l = std::min(sigma1, ib[6]);
      cs = std::pow(1 + (2 * s1l - 3) * std::pow(1 - sigma2 / 2, 3), -2);
    }
    EXPECT_CLOSE(heat::BankConvectionInline(tgas, vel, xc, xh, xo, b.dz, b.s1, b.s2, b.z2),
                 ib[7] * cz * cs * (lambda / b.dz) * std::pow(re, ib[8]) * std::pow(pr, ib[9]));
    const double phi = (sigma1 - 1) / (std::sqrt(sigma1 * sigma1 / 4 + sigma2 * sigma2) - 1);
    const double stag = heat::StaggeredPitchFactor(phi, sigma1) * heat::StaggeredRowFactor(b.z2, sigma1);
    EXPECT_CLOSE(heat::BankConvectionStaggered(tgas, vel, xc, xh, xo, b.dz, b.s1, b.s2, b.z2),
                 stag * (lambda / b.dz) * std::pow(re, sb[15]) * std::pow(pr, sb[16]));
    // Air bank, with the air correlations as written inside it.
    const double ta = 200;
    const double nua = Poly(th::kBankAirViscosity, ta);
    const double la = th::kBankAirConductivity[0] * (th::kBankAirConductivity[1] + ta * (th::kBankAirConductivity[2] +
                      ta * (th::kBankAirConductivity[3] + ta * (th::kBankAirConductivity[4] + ta * th::kBankAirConductivity[5]))));
    const double pra = th::kBankAirPrandtl[0] + th::kBankAirPrandtl[1] * ta;
    EXPECT_CLOSE(heat::BankConvectionStaggeredAir(ta, vel, b.dz, b.s1, b.s2, b.z2),
                 stag * (la / b.dz) * std::pow(vel * b.dz / nua, sb[15]) * std::pow(pra, sb[16]));
  }
  // Flue gas inside a tube.
  const double* tb = th::kTube;  // 0.023 0.8 0.4
  const double* gc = th::kTubeGasConductivity;
  for (double t : {200.0, 700.0}) {
    for (double r : {0.05, 0.15}) {
      const double nu_g = gas::GasViscosityFactor(t, r) * Poly(th::kTubeGasViscosity, t);
      const double lam = (gc[0] * std::pow(r / gc[1], gc[2]) - std::exp(gc[3] * t) * gc[4] * std::log(r / gc[5])) *
                         gc[6] * (gc[7] + t * (gc[8] + t * gc[9]));
      const double prg = th::kTubeGasPrandtl[0] * std::exp(th::kTubeGasPrandtl[1] * r) *
                         (th::kTubeGasPrandtl[2] + th::kTubeGasPrandtl[3] * t + th::kTubeGasPrandtl[4] * std::exp(th::kTubeGasPrandtl[5] * t));
      const double dw = 0.05, v = 12;
      EXPECT_CLOSE(heat::TubeConvectionGas(t, v, r, dw),
                   tb[0] * (lam / dw) * std::pow(v * dw / nu_g, tb[1]) * std::pow(prg, tb[2]));
    }
  }
  // Radiation coefficient towards a wall.
  const double* gr = th::kGasRadiation;  // 273.13 0.85 5.67e-8 product
  for (double t : {600.0, 1100.0}) {
    for (double ts : {300.0, 450.0}) {
      const double T = t + gr[0], theta = (ts + gr[0]) / T;
      EXPECT_CLOSE(heat::GasRadiationCoefficient(t, ts, 0.3),
                   gr[1] * gr[2] * 0.3 * T * T * T * (1 - std::pow(theta, 4)) / (1 - theta));
    }
  }
}

TEST(FormulaConstants, CrossFlowShape) {
  const double* cf = th::kCrossFlow;  // 0.75 0.63 -0.24 0.6 0.8 2 0.9 -0.15 3.1415927 0.0625 0.001 500
  for (double y : {0.3, 1.0, 2.0, 2.5, 6.0}) {
    const double g = y <= cf[5] ? std::pow(1 + cf[6] * y * y, cf[7]) : std::sqrt(cf[8] * y) / (y - cf[9]) - 1 / y;
    EXPECT_CLOSE(heat::CrossFlowShape(y), g) << y;
  }
}

TEST(FormulaConstants, CrossFlowFactor) {
  const double* cf = th::kCrossFlow;
  struct Case { double n, tsp1, tsp2, t1, t2; };
  for (const Case& c : {Case{1, 500, 300, 100, 250}, Case{0.5, 500, 300, 100, 250}, Case{1.5, 500, 300, 100, 250},
                        Case{3, 800, 500, 200, 400}, Case{2, 400, 250, 50, 200}}) {
    const double p = (c.tsp1 - c.tsp2) / (c.tsp1 - c.t1), r = (c.t2 - c.t1) / (c.tsp1 - c.tsp2);
    const double ncf = r == 1 ? p / (1 - p) : std::log((1 - p) / (1 - p * r)) / (r - 1);
    double f_prev = cf[0], f = 0;
    for (int pass = 0; pass < cf[11]; ++pass) {
      const double units = ncf / f_prev;
      if (c.n > 1) {
        const double y = std::sqrt(r) * units / c.n;
        f = std::pow(1 + cf[1] * y * y, cf[2]) * (c.n - 1) / c.n + heat::CrossFlowShape(y) / c.n;
      } else {
        f = heat::CrossFlowShape(units * (cf[3] * std::sqrt(r) + cf[4] * r / (r + 1)));
      }
      if (std::fabs(f - f_prev) <= cf[10]) break;
      f_prev = f;
    }
    EXPECT_NEAR(heat::CrossFlowFactor(c.n, c.tsp1, c.tsp2, c.t1, c.t2), f, 1e-10) << c.n;
  }
}

TEST(FormulaConstants, FurnaceAndAirHeater) {
  comb::FuelVector fv;
  const double fuel[8] = {0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.01, 0.9};
  Load(fv, fuel, 8);
  const double* fu = th::kFurnace;  // 1200 0.1 273.13 5.67e-8 1000 0.6
  const double f = 1.2, q = 21000, bo = 10, fkp = 1500, s = 6, psi = 0.45, m = 0.45;
  // The adiabatic temperature: the fixed point from 1200 deg C.
  double ta = fu[0];
  for (int pass = 0; pass < 500; ++pass) {
    const double next = q / comb::FlueGasHeatCapacity(fv, ta, f);
    const bool done = std::fabs(next - ta) <= fu[1];
    ta = next;
    if (done) break;
  }
  EXPECT_CLOSE(heat::AdiabaticTemperature(f, q, fv), ta);
  for (double t : {900.0, 1000.0, 1200.0}) {
    const double eps = heat::GasEmissivity(t, f, s, fv);
    const double a = eps / (eps + (1 - eps) * psi);
    const double vc = fu[4] * (q - t * comb::FlueGasHeatCapacity(fv, t, f)) / (ta - t);
    const double tabs = ta + fu[2];
    const double x = bo * vc / (fu[3] * fkp * tabs * tabs * tabs) / (a * psi);
    EXPECT_CLOSE(heat::FurnaceExitTemperature(t, f, q, bo, fkp, s, psi, m, fv),
                 tabs / (1 + m / std::pow(x, fu[5])) - fu[2])
        << t;
  }
  // The air heater with the published example data.
  const double* ah = th::kAirHeater;  // 7 4 2 273 0.8 0.4
  const double tair = 150, tgas = 250, fair = 1.1, fg = 1.25, b = 12, psi_h = 0.8, deff = 0.0096, coef = 0.027, fl = 20;
  const double xg = ah[0] / (ah[0] + ah[1] + ah[2]), xa = ah[1] / (ah[0] + ah[1] + ah[2]);
  const double vg = comb::FlueGasVolume(fv, fg), r = comb::FlueGasH2O(fv, fg) / vg;
  const double wg = b * vg * (tgas + ah[3]) / (ah[3] * xg * fl);
  const double wa = b * fair * comb::TheoreticalAir(fv) * (tair + ah[3]) / (ah[3] * xa * fl);
  const double nug = gas::GasViscosityFactor(tgas, r) * gas::GasKinematicViscosity(tgas);
  const double lg = gas::GasConductivityFactor(tgas, r) * gas::GasConductivity(tgas);
  const double prg = gas::GasPrandtlFactor(r) * gas::GasPrandtl(tgas);
  const double ag = coef * (lg / deff) * std::pow(wg * deff / nug, ah[4]) * std::pow(prg, ah[5]);
  const double aa = coef * (gas::AirConductivity(tair) / deff) *
                    std::pow(wa * deff / gas::AirKinematicViscosity(tair), ah[4]) * std::pow(gas::AirPrandtl(tair), ah[5]);
  const heat::AirHeaterSides sides = heat::AirHeater(tair, tgas, fair, fg, b, psi_h, ah[0], ah[1], deff, coef, fl, fv);
  EXPECT_CLOSE(sides.gas_velocity, wg);
  EXPECT_CLOSE(sides.air_velocity, wa);
  EXPECT_CLOSE(sides.alpha_gas, ag);
  EXPECT_CLOSE(sides.alpha_air, aa);
  EXPECT_CLOSE(sides.k, psi_h / (1 / (xg * ag) + 1 / (xa * aa)));
}

// ---------------------------------------------------------------------------
// Pipe friction and two-phase flow.

namespace tf = transcript::flow;

TEST(FormulaConstants, FrictionAndTwoPhase) {
  const double* ch = tf::kChurchill;  // 2.457 7 0.9 0.27 16 37530 8 12 -1.5
  for (double re : {500.0, 4e3, 1e5, 1e7}) {
    for (double rr : {0.0, 0.002}) {
      const double a = std::pow(ch[0] * std::log(1 / (std::pow(ch[1] / re, ch[2]) + ch[3] * rr)), ch[4]);
      const double b = std::pow(ch[5] / re, ch[4]);
      EXPECT_NEAR(flow::ChurchillFriction(re, rr), std::pow(std::pow(ch[6] / re, ch[7]) + std::pow(a + b, ch[8]), 1 / ch[7]),
                  1e-11 * flow::ChurchillFriction(re, rr))
          << re << " " << rr;
    }
  }
  for (double fr : {0.1, 2.0, 30.0})
    EXPECT_CLOSE(flow::FlowPatternLimit(fr), tf::kFlowPattern[1] * fr / (1 + fr / tf::kFlowPattern[2]));

  // A saturated state given directly (about 10 MPa), so that only the
  // correlations are compared.
  const flow::SaturationState s{311.0, 8.6e-5, 2.0e-5, 688.4, 55.5};
  for (double x : {0.05, 0.2, 0.6, 0.95, 0.995, 0.9999}) {  // ranges A, B, C, D
    const double ratio = s.rho_vapour / s.rho_liquid;
    EXPECT_CLOSE(flow::VoidFractionHomogeneous(s, x), 1 / (1 + ratio * (1 / x - 1)));
    const double thom = 1 / (1 + std::pow((1 - x) / x, tf::kThom[0]) * std::pow(ratio, tf::kThom[1]) *
                                     std::pow(s.visc_liquid / s.visc_vapour, tf::kThom[2]));
    EXPECT_CLOSE(flow::VoidFractionThom(s, x), thom);
    // (1 - x)/(1 - alpha) loses digits as alpha nears 1; the same value,
    // formed without the cancellation, is 1 - x + x/k with k the product of
    // the two property powers.
    const double k = std::pow(ratio, tf::kThom[1]) * std::pow(s.visc_liquid / s.visc_vapour, tf::kThom[2]);
    EXPECT_CLOSE(flow::MultiplierThom(s, x), 1 - x + x / k);
    EXPECT_NEAR(flow::MultiplierThom(s, x), (1 - x) / (1 - thom), 1e-8 * (1 - x) / (1 - thom));
    const double* fd = tf::kFriedel;  // 0.78 .224 .91 .19 .7 | .2358 1.256 .625 273 647.096 | 9.80665 3.24 .045 .035
    for (double g : {300.0, 1500.0}) {
      const double d = 0.05, eps = 1e-4;
      const double rgo = flow::ChurchillFriction(g * d / s.visc_vapour, eps / d);
      const double rlo = flow::ChurchillFriction(g * d / s.visc_liquid, eps / d);
      const double e = (1 - x) * (1 - x) + x * x * (s.rho_liquid / s.rho_vapour) * (rgo / rlo);
      const double ff = std::pow(x, fd[0]) * std::pow(1 - x, fd[1]);
      const double vr = s.visc_vapour / s.visc_liquid;
      const double hh = std::pow(s.rho_liquid / s.rho_vapour, fd[2]) * std::pow(vr, fd[3]) * std::pow(1 - vr, fd[4]);
      const double tau = 1 - (s.ts + fd[8]) / fd[9];
      const double sigma = fd[5] * std::pow(tau, fd[6]) * (1 - fd[7] * tau);
      const double rho_h = 1 / (x / s.rho_vapour + (1 - x) / s.rho_liquid);
      const double fr = g * g / (fd[10] * d * rho_h * rho_h), we = g * g * d / (sigma * rho_h);
      EXPECT_CLOSE(flow::MultiplierFriedel(s, g, d, eps, x), e + fd[11] * ff * hh / (std::pow(fr, fd[12]) * std::pow(we, fd[13])));
      const double mu_tp = 1 / (x / s.visc_vapour + (1 - x) / s.visc_liquid);
      EXPECT_CLOSE(flow::MultiplierAwada(s, g, d, eps, x),
                   (1 + x * (s.rho_liquid / s.rho_vapour - 1)) * flow::ChurchillFriction(g * d / mu_tp, eps / d) / rlo);
      // VDI void fraction and multiplier.
      const flow::FlowPattern p = flow::VdiFlowPattern(s, g, d, x);
      const double xr = s.rho_vapour * (1 - x) / (s.rho_liquid * x);
      const double frv = std::sqrt(g * g * x * x / (s.rho_liquid * s.rho_vapour * tf::kFlowPattern[0] * d));
      EXPECT_CLOSE(p.xr, xr);
      EXPECT_CLOSE(p.fr, frv);
      const double* vd = tf::kVoidFractionVDI;  // 11 30.4 60 1.6 3.2 | .5 .125 .875 2 .1335 1.1 .08534 | 464 500 10000
      const double y = 1 / xr, ylim = flow::FlowPatternLimit(frv), beta = 1 / (1 + xr);
      double alpha = beta;
      if (y <= ylim) {
        const double u = std::pow(xr, 2.0 / 3.0);
        alpha = beta * (1 - (vd[0] + vd[1] / u) / (vd[2] * (1 + vd[3] / u) * (1 + vd[4] / u)));
      } else if (y < vd[13]) {
        const double mur = s.visc_liquid / s.visc_vapour;
        const double bx = std::pow(ratio, vd[5]) * std::pow(mur, vd[6]) * std::pow((1 - x) / x, vd[7]);
        const double z = bx / (1 + bx);
        const double w = std::exp(vd[8] - vd[9] * std::log(mur) + (vd[10] - vd[11] * std::log(mur)) * std::log(0.5));
        alpha = 1 - std::pow(std::pow(z, -3) + std::pow(w, -3), -1.0 / 3.0);
      } else if (y > vd[13] && y < vd[14]) {
        alpha = 1 - vd[12] * std::pow(xr, 5.0 / 3.0);
      }
      EXPECT_CLOSE(flow::VoidFractionVDI(s, g, d, 0.5, x), alpha) << x << " " << g;
      const double* mv = tf::kMultiplierVDI;  // 0.09 0.4 2.97 6 1.83 3.43
      double phi2 = 0;
      if (y <= ylim) {
        double m = 1 + mv[0] * xr;
        if (!(xr < mv[1])) {
          const double u = std::pow(xr, 2.0 / 3.0);
          m = 1 / (1 - (1 + mv[2] / u) / (mv[3] * (1 + mv[4] / u) * (1 + mv[5] / u)));
        }
        const double gx = x * (s.rho_liquid / s.rho_vapour - 1);
        phi2 = (1 - gx * (m - 1)) * (1 + gx);
      }
      EXPECT_CLOSE(flow::MultiplierVDI(s, g, d, x), phi2) << x << " " << g;
    }
  }
}

// ---------------------------------------------------------------------------
// Species thermochemistry, on the anchor rows.

namespace sp = transcript::species;

TEST(FormulaConstants, SpeciesPolynomials) {
  const double r = sp::kSpeciesConstants[0];
  for (int row = 0; row < 5; ++row) {
    for (double t : {298.15, 999.999, 1000.0, 2500.0}) {
      const double* a = sp::kAnchorRows[row] + (t >= sp::kSpeciesConstants[1] ? 0 : 7);
      const double cp = r * (a[0] + a[1] * t + a[2] * t * t + a[3] * std::pow(t, 3) + a[4] * std::pow(t, 4));
      const double h = r * (a[0] * t + a[1] * t * t / 2 + a[2] * std::pow(t, 3) / 3 + a[3] * std::pow(t, 4) / 4 +
                            a[4] * std::pow(t, 5) / 5 + a[5]);
      const double s = r * (a[0] * std::log(t) + a[1] * t + a[2] * t * t / 2 + a[3] * std::pow(t, 3) / 3 +
                            a[4] * std::pow(t, 4) / 4 + a[6]);
      const int ispec = sp::kAnchorSpecies[row];
      EXPECT_CLOSE(boilerkit::species::SpeciesHeatCapacity(ispec, t), cp) << ispec << " " << t;
      EXPECT_NEAR(boilerkit::species::SpeciesEnthalpy(ispec, t), h, 1e-12 * (std::fabs(h) + r * t)) << ispec << " " << t;
      EXPECT_CLOSE(boilerkit::species::SpeciesEntropy(ispec, t), s) << ispec << " " << t;
      EXPECT_NEAR(boilerkit::species::SpeciesGibbsEnergy(ispec, t), h - t * s, 1e-12 * (std::fabs(h) + t * std::fabs(s)))
          << ispec << " " << t;
    }
  }
}

}  // namespace
