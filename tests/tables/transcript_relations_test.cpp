// Relations that hold between the published coefficients themselves: derived
// values printed next to the coefficients they come from (pre-multiplied
// factors, derivatives of the temperature functions, reduced boundaries), the
// coefficients shared by two equations, and the fixed points of the fitted
// series. A wrong digit in a transcript breaks one of these relations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "tables/transcripts/combustion_coefficients.h"
#include "tables/transcripts/flow_constants.h"
#include "tables/transcripts/gas_mixture.h"
#include "tables/transcripts/gas_properties.h"
#include "tables/transcripts/heat_constants.h"
#include "tables/transcripts/heat_gray_gas.h"
#include "tables/transcripts/species_anchor_rows.h"
#include "tables/transcripts/steam_backward.h"
#include "tables/transcripts/steam_boundaries.h"
#include "tables/transcripts/steam_region1.h"
#include "tables/transcripts/steam_region2.h"
#include "tables/transcripts/steam_region3.h"
#include "tables/transcripts/steam_region4.h"
#include "tables/transcripts/steam_saturation.h"
#include "tables/transcripts/steam_transport.h"

namespace {

using namespace transcript::saturation;
using namespace transcript::region1;
using namespace transcript::region4;
using namespace transcript::boundaries;
using namespace transcript::backward;
using namespace transcript::transport;
using namespace transcript::gas;
using namespace transcript::mixture;
using namespace transcript::combustion;
using namespace transcript::gray_gas;
using namespace transcript::heat;
using namespace transcript::flow;
using namespace transcript::species;
namespace r2 = transcript::region2;
namespace r3 = transcript::region3;

struct Relation {
  const char* what;
  double printed;
  double derived;
  double relative;  // 0: exact in double arithmetic
};

void CheckAll(const Relation* cases, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const Relation& c = cases[i];
    if (c.relative == 0) {
      EXPECT_EQ(c.printed, c.derived) << c.what;
    } else {
      EXPECT_NEAR(c.printed, c.derived, c.relative * std::fabs(c.derived)) << c.what;
    }
  }
}

TEST(TranscriptRelations, ReducedScalesAndBoundaries) {
  const double k = kReducedScales[0];
  const Relation cases[] = {
      {"entropy scale", kReducedScales[4], kReducedScales[1] * kReducedScales[2] / k, 0},
      {"enthalpy scale", kReducedScales[3], kReducedScales[1] * kReducedScales[2], 1e-15},
      {"273.16 K", kSaturationFixedPoints[0], 273.16 / k, 0},
      {"613.15 K", kSaturationFixedPoints[1], 613.15 / k, 0},
      {"644.5 K", kSaturationFixedPoints[2], 644.5 / k, 0},
      {"647.2665481 K", kSaturationFixedPoints[3], 647.2665481 / k, 0},
      {"1073.15 K", kSaturationFixedPoints[4], 1073.15 / k, 0},
      {"lowest pressure", kSaturationFixedPoints[5], 0.000611190599e6 / 2.212e7, 1e-9},
      {"100 MPa", kSaturationFixedPoints[6], 100e6 / 2.212e7, 0},
      {"273.15 / 647.3", kSatTemperatureOffset, 273.15 / k, 0},
      {"823.15 K", kBoundaries[6], 823.15 / k, 0},
      {"v = 1/430", kBoundaries[8], 1 / (430 * 0.00317), 0},
      {"21.392362597788 MPa", kBoundaries[9], 21.392362597788e6 / 2.212e7, 0},
      {"22.11456438 MPa", kBoundaries[10], 22.11456438e6 / 2.212e7, 0},
      {"v = 0.0016386", kNearCriticalLiquidRange[0], 0.0016386 / 0.00317, 0},
      {"v = 0.0023262", kNearCriticalLiquidRange[1], 0.0023262 / 0.00317, 0},
      {"v = 0.003147", kCriticalLiquidRange[1], 0.003147 / 0.00317, 0},
      {"0.1 K / 647.27", kCriticalEnhancement[4], 0.1 / kTransportReference[0], 0},
      {"0.01 K / 647.3", kHeatCapacityStep[0], 0.01 / k, 0},
      {"rho* = 1/v*", kTransportReference[2], 1 / kTransportReference[1], 1e-6},
  };
  CheckAll(cases, std::size(cases));
  // The boundaries of the backward iterations are those of region selection.
  EXPECT_EQ(kBackwardFixedValues[0], kBoundaries[0]);
  EXPECT_EQ(kBackwardFixedValues[1], kBoundaries[4]);
  EXPECT_EQ(kBackwardFixedValues[2], kBoundaries[6]);
  EXPECT_EQ(kBackwardFixedValues[3], kBoundaries[1]);
  EXPECT_EQ(kBackwardFixedValues[4], kBoundaries[8]);
  EXPECT_EQ(kBackwardFixedValues[5], kBoundaries[2]);
  EXPECT_EQ(kBackwardFixedValues[6], kBoundaries[3]);
  EXPECT_EQ(kBackwardFixedValues[8], kBoundaries[9]);
  EXPECT_EQ(kBackwardFixedValues[9], kBoundaries[10]);
  const int same[] = {0, 4, 5, 7, 1};  // 273.16, 613.15, 644.5, 647.2665481, 1073.15 K
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kSaturationFixedPoints[i], kBoundaries[same[i]]) << i;
  EXPECT_EQ(kSaturationFixedPoints[5], kBoundaries[2]);
  EXPECT_EQ(kSaturationFixedPoints[6], kBoundaries[3]);
}

TEST(TranscriptRelations, SaturationSeriesMeetTheirAnchors) {
  auto pressure = [](double t) {
    const double theta = (t + 273.15) / 647.3;
    const double x = (2 * std::pow(1 / theta - kSatPressureTransform[0], kSatPressureTransform[1]) -
                      kSatPressureTransform[2]) /
                     kSatPressureTransform[3];
    double t0 = 1, t1 = x, sum = kSatPressureSeries[0] + kSatPressureSeries[1] * x;
    for (int k = 2; k < 12; ++k) {
      const double t2 = 2 * x * t1 - t0;
      sum += kSatPressureSeries[k] * t2;
      t0 = t1;
      t1 = t2;
    }
    return std::exp(sum) * 22.12;
  };
  auto temperature = [](double p) {
    const double l = -std::log(p / 22.12);
    double v = 0;
    for (double c : kSatTemperatureSeries) v = v * l + c;
    return (v + kSatTemperatureOffset) * 647.3 - 273.15;
  };
  EXPECT_NEAR(pressure(0.01), 0.00061119060, 5e-12);
  EXPECT_NEAR(pressure(100), 0.101325, 1e-5);
  EXPECT_NEAR(pressure(200), 1.5549, 1e-3);
  EXPECT_NEAR(pressure(300), 8.5917, 1e-3);
  EXPECT_NEAR(temperature(0.0006112), 0.0157, 1e-4);
  EXPECT_NEAR(temperature(0.101325), 100, 2e-3);
  EXPECT_NEAR(temperature(10), 311.0, 0.1);
  // The two fits are not exact inverses, but close along the whole line.
  for (double t = 10; t < 370; t += 20) EXPECT_NEAR(temperature(pressure(t)), t, 0.05) << t;
}

TEST(TranscriptRelations, SubRegion1Premultiplied) {
  const Relation cases[] = {
      {"2 a4", kPremultiplied[0], 2 * ka[3], 0},
      {"6 a2", kPremultiplied[1], 6 * ka[1], 1e-15},
      {"A11 a5", kPremultiplied[2], kA[11] * ka[4], 0},
      {"2 A3", kPremultiplied[3], 2 * kA[3], 0},
      {"a3 - 1", kPremultiplied[4], ka[2] - 1, 1e-15},
      {"18 a9", kPremultiplied[5], 18 * ka[8], 1e-15},
      {"17 a9", kPremultiplied[6], 17 * ka[8], 1e-15},
  };
  CheckAll(cases, std::size(cases));
}

TEST(TranscriptRelations, SubRegion2DerivedConstants) {
  const Relation cases[] = {
      {"I1", r2::kI1, r2::kGasConstantFactors[0] * r2::kGasConstantFactors[1] / (r2::kGasConstantFactors[2] * r2::kGasConstantFactors[3]), 0},
      {"B2/2", r2::kVolumeSeriesDivided[0], r2::kVolumeSeries[1] / 2, 1e-9},
      {"B3/3", r2::kVolumeSeriesDivided[1], r2::kVolumeSeries[2] / 3, 1e-9},
      {"B4/4", r2::kVolumeSeriesDivided[2], r2::kVolumeSeries[3] / 4, 1e-9},
      {"1/3.17", r2::kDensityVariable[1], 1 / 3.17, 1e-9},
      {"entropy of psi0: 2 * 2.264825", r2::kIdealGasEntropy[3], -2 * r2::kIdealGas[4], 1e-15},
      {"entropy of psi0: ln coefficient", r2::kIdealGasEntropy[0], -r2::kIdealGas[1], 0},
      {"entropy of psi0: t ln t", r2::kIdealGasEntropy[1], -r2::kIdealGas[2], 0},
      {"entropy of psi0: t", r2::kIdealGasEntropy[2], -r2::kIdealGas[3], 0},
      {"enthalpy of psi0", r2::kIdealGasEnthalpy[0], r2::kIdealGas[1], 0},
      {"enthalpy of psi0: t", r2::kIdealGasEnthalpy[1], -r2::kIdealGas[2], 0},
      {"enthalpy of psi0: constant", r2::kIdealGasEnthalpy[2], r2::kIdealGas[0], 0},
      {"enthalpy of psi0: t^2", r2::kIdealGasEnthalpy[3], -r2::kIdealGas[4], 0},
      // -T3' and T3 - t T3', term by term.
      {"-T3' t^0", r2::kT3Derivative[0], -r2::kT3[0], 0},
      {"-T3' t^-2", r2::kT3Derivative[1], r2::kT3[2], 0},
      {"-T3' t^-3", r2::kT3Derivative[2], 2 * r2::kT3[3], 1e-14},
      {"-T3' t^-4", r2::kT3Derivative[3], 3 * r2::kT3[4], 1e-14},
      {"-T3' t^-5", r2::kT3Derivative[4], 4 * r2::kT3[5], 1e-14},
      {"-T3' t^-6", r2::kT3Derivative[5], 5 * r2::kT3[6], 1e-14},
      {"-T3' t^6", r2::kT3Derivative[6], -7 * r2::kT3[7], 1e-14},
      {"T3 - tT3' t^0", r2::kT3EnthalpyPart[0], r2::kT3[1], 0},
      {"T3 - tT3' t^-1", r2::kT3EnthalpyPart[1], 2 * r2::kT3[2], 1e-14},
      {"T3 - tT3' t^-2", r2::kT3EnthalpyPart[2], 3 * r2::kT3[3], 1e-14},
      {"T3 - tT3' t^-3", r2::kT3EnthalpyPart[3], 4 * r2::kT3[4], 1e-14},
      {"T3 - tT3' t^-4", r2::kT3EnthalpyPart[4], 5 * r2::kT3[5], 1e-14},
      {"T3 - tT3' t^-5", r2::kT3EnthalpyPart[5], 6 * r2::kT3[6], 1e-14},
      {"T3 - tT3' t^7", r2::kT3EnthalpyPart[6], -6 * r2::kT3[7], 1e-14},
      // T4 = (n0 + n1 t^22) / (d0 + d1 t^44).
      {"-T4' t^21", r2::kT4Derivative[0], -22 * r2::kT4[1] * r2::kT4[2], 1e-9},
      {"-T4' t^43", r2::kT4Derivative[1], 44 * r2::kT4[0] * r2::kT4[3], 1e-9},
      {"-T4' t^65", r2::kT4Derivative[2], 22 * r2::kT4[1] * r2::kT4[3], 1e-9},
      {"T4 - tT4' t^0", r2::kT4EnthalpyPart[0], r2::kT4[0] * r2::kT4[2], 1e-14},
      {"T4 - tT4' t^22", r2::kT4EnthalpyPart[1], -21 * r2::kT4[1] * r2::kT4[2], 1e-9},
      {"T4 - tT4' t^44", r2::kT4EnthalpyPart[2], 45 * r2::kT4[0] * r2::kT4[3], 1e-9},
      {"T4 - tT4' t^66", r2::kT4EnthalpyPart[3], 23 * r2::kT4[1] * r2::kT4[3], 1e-14},
      {"-T5' t^23", r2::kT5Derivative[0], -24 * r2::kT5[0], 1e-14},
      {"-T5' t^35", r2::kT5Derivative[1], -36 * r2::kT5[1], 1e-14},
      {"T5 - tT5' t^24", r2::kT5EnthalpyPart[0], -23 * r2::kT5[0], 1e-14},
      {"T5 - tT5' t^36", r2::kT5EnthalpyPart[1], -35 * r2::kT5[1], 1e-14},
      {"T6", r2::kT6Derivative[1], r2::kT6[1], 0},
      {"T6 enthalpy", r2::kT6EnthalpyPart[1], r2::kT6[1], 0},
      {"estimate: 0.46151/0.10833", r2::kVapourVolumeIdeal[2], r2::kVapourVolumeIdeal[0] / r2::kVapourVolumeIdeal[1], 0},
  };
  CheckAll(cases, std::size(cases));
  // The flat array is laid out as its group table says.
  int index = 0;
  for (int g = 0; g < 7; ++g) {
    EXPECT_EQ(r2::kPolynomialGroups[2 * g], index) << g;
    index += r2::kPolynomialGroups[2 * g + 1] + 1;
  }
  EXPECT_EQ(index, static_cast<int>(std::size(r2::kPolynomials)));
}

TEST(TranscriptRelations, SubRegion3DerivedAndShared) {
  for (int j = 1; j <= 5; ++j) {
    const double d = r3::kTemperatureSeries[j - 1];
    EXPECT_NEAR(r3::kTemperatureSeriesEntropy[j - 1], 25 * j * d, 1e-14 * std::fabs(d) * 25 * j) << j;
    EXPECT_NEAR(r3::kTemperatureSeriesEnthalpy[j - 1], (1 + 25 * j) * d, 1e-14 * std::fabs(d) * 26 * j) << j;
  }
  const int power[] = {15, 21, 29};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(r3::kZSeriesDerivative[i], power[i] * r3::kZSeries[i], 1e-14 * std::fabs(r3::kZSeriesDerivative[i])) << i;
  // The 56-value array: d1 ... d5, the groups in order, the z series.
  int index = 5;
  for (int g = 0; g < 6; ++g) {
    EXPECT_EQ(r3::kPolynomialGroups[2 * g], index) << g;
    index += r3::kPolynomialGroups[2 * g + 1] + 1;
  }
  EXPECT_EQ(index, 53);
  ASSERT_EQ(std::size(r3::kCoefficients), 56u);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(r3::kCoefficients[j], r3::kTemperatureSeries[j]);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(r3::kCoefficients[5 + i], r3::kPolynomials[i]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r3::kCoefficients[53 + i], r3::kZSeries[i]);
  // Coefficients shared with the steam equation: group 5, the constant of
  // group 3 and the first three coefficients of groups 0, 1, 2 and 4.
  auto dense = [](int g, int i) { return r3::kPolynomials[r3::kPolynomialGroups[2 * g] - 5 + i]; };
  auto steam = [](int g, int i) { return r2::kPolynomials[r2::kPolynomialGroups[2 * g] + i]; };
  for (int g : {0, 1, 2, 4})
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dense(g, i), steam(g, i)) << g << " " << i;
  EXPECT_EQ(dense(3, 0), steam(3, 0));
  EXPECT_EQ(dense(5, 0), steam(5, 0));
  EXPECT_EQ(dense(5, 1), steam(5, 1));
  EXPECT_EQ(r3::kSecondDensityVariable[1], r2::kDensityVariable[1]);
}

TEST(TranscriptRelations, SubRegion4GaussFactors) {
  EXPECT_NEAR(kGaussFactors[1], kGaussFactors[0] * kGaussCentre[0], 1e-15);
  EXPECT_EQ(kGaussFactors[2], 2 * kGaussCentre[0]);
  EXPECT_NEAR(kGaussCentre[1], 823.15 / 100, 1e-15);
  EXPECT_NEAR(kGaussCentre[0], 647.3 / 100, 1e-15);
  for (int m = 0; m < 7; ++m) {
    EXPECT_EQ(kGauss[m][0], kGaussA[m]);
    EXPECT_EQ(kGauss[m][1], kGaussB[m]);
  }
}

TEST(TranscriptRelations, GasCorrelations) {
  for (int g = 0; g < 4; ++g)
    EXPECT_EQ(kNormalDensities[g], kNormalDensityQuotients[g][0] / kNormalDensityQuotients[g][1]) << g;
  // The convection correlations repeat the air and flue-gas correlations.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(kBankAirViscosity[i], kViscAir[i]) << i;
    EXPECT_EQ(kBankAirConductivity[1 + i], kLambdaAir[i]) << i;
    EXPECT_EQ(kTubeGasViscosity[i], kViscGas[i]) << i;
  }
  EXPECT_EQ(kBankAirConductivity[0], kKcalPerHourToWatt);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(kBankAirPrandtl[i], kPrAir[i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(kTubeGasConductivity[i], kConductivityCorrection[i]) << i;
  EXPECT_EQ(kTubeGasConductivity[6], kKcalPerHourToWatt);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kTubeGasConductivity[7 + i], kLambdaGas[i]) << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(kTubeGasPrandtl[i], kPrandtlCorrection[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kTubeGasPrandtl[2 + i], kPrGas[i]);
  // Molar masses of the mixture are those of the normal densities.
  EXPECT_EQ(kMolarMass[0], kNormalDensityQuotients[0][0]);
  EXPECT_EQ(kMolarMass[1], kNormalDensityQuotients[3][0]);
  EXPECT_EQ(kMolarMass[2], kNormalDensityQuotients[2][0]);
  EXPECT_EQ(kMolarMass[3], kNormalDensityQuotients[1][0]);
}

TEST(TranscriptRelations, CombustionCoefficients) {
  // Oxygen demand, CO2 and H2O yields of the fuel-gas components follow from
  // their formulas CxHy: x + y/4, x, y/2 (H2, CO and O2 by hand).
  struct Formula { double c, h; };
  const Formula hydrocarbons[] = {{1, 4}, {2, 4}, {2, 6}, {3, 6}, {3, 8}, {4, 10}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(kGasComponents[1 + i][0], hydrocarbons[i].c + hydrocarbons[i].h / 4) << i;
    EXPECT_EQ(kGasComponents[1 + i][1], hydrocarbons[i].c) << i;
    EXPECT_EQ(kGasComponents[1 + i][2], hydrocarbons[i].h / 2) << i;
  }
  EXPECT_NEAR(kSulphurAndOxygen[2], kSolidAir[0] * kSulphurAndOxygen[0], 1e-15);
  EXPECT_NEAR(kBiomassGas[2], kBiomassGas[0] * kBiomassGas[3], 1e-13);
  EXPECT_EQ(kBiomassGas[3], kBiomassGas[1] + 1);
  EXPECT_NEAR(kAirPerOxygen, 1 / kSulphurAndOxygen[1], 0.005);
  EXPECT_EQ(kBiomassMolarMasses[4] * 2, 1 / kBiomassMolarMasses[1]);
}

TEST(TranscriptRelations, GrayGasWeightsArePartitions) {
  // In every bracket the four weights are fractions of a clear-gas remainder:
  // each between -0.02 and 1, their sum between 0 and 1, over the furnace range.
  for (int b = 0; b < 14; ++b) {
    for (double tr = 0.3; tr <= 1.3; tr += 0.1) {
      double sum = 0;
      for (int i = 0; i < 4; ++i) {
        double a = 0, p = 1;
        for (int j = 1; j < 6; ++j, p *= tr) a += kGrayGases[b][i][j] * p;
        EXPECT_GT(a, -0.02) << b << " " << i << " " << tr;
        sum += a;
      }
      EXPECT_GT(sum, 0) << b << " " << tr;
      EXPECT_LT(sum, 1) << b << " " << tr;
    }
  }
  for (int b = 1; b < 14; ++b) EXPECT_LT(kBracketRatios[b - 1], kBracketRatios[b]);
  EXPECT_EQ(kGasRadiation[3], kGasRadiation[1] * kGasRadiation[2]);
}

TEST(TranscriptRelations, SpeciesRangesJoinAtTheSwitch) {
  // The two sets of a row give the same cp, h and s at 1000 K.
  const double t = kSpeciesConstants[1];
  for (int r = 0; r < 5; ++r) {
    const double* hi = kAnchorRows[r];
    const double* lo = kAnchorRows[r] + 7;
    auto cp = [t](const double* a) { return a[0] + t * (a[1] + t * (a[2] + t * (a[3] + t * a[4]))); };
    auto h = [t](const double* a) {
      return a[0] * t + a[1] * t * t / 2 + a[2] * std::pow(t, 3) / 3 + a[3] * std::pow(t, 4) / 4 +
             a[4] * std::pow(t, 5) / 5 + a[5];
    };
    auto s = [t](const double* a) {
      return a[0] * std::log(t) + a[1] * t + a[2] * t * t / 2 + a[3] * std::pow(t, 3) / 3 +
             a[4] * std::pow(t, 4) / 4 + a[6];
    };
    EXPECT_NEAR(cp(hi), cp(lo), 1e-5) << kAnchorSpecies[r];
    EXPECT_NEAR(h(hi), h(lo), 1e-3) << kAnchorSpecies[r];
    EXPECT_NEAR(s(hi), s(lo), 1e-5) << kAnchorSpecies[r];
  }
}

}  // namespace
