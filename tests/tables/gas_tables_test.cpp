// The production tables of the air, flue-gas, ash and gas-mixture correlations
// against their independent transcripts.
#include <gtest/gtest.h>

#include "boilerkit/gas.h"
#include "gas/gas_tables.h"
#include "gas/mixture_tables.h"
#include "tables/compare.h"
#include "tables/transcripts/gas_mixture.h"
#include "tables/transcripts/gas_properties.h"

namespace {

using tables_test::ExpectSameTable;
namespace prod = boilerkit::gas::tables;
namespace tr = transcript::gas;

TEST(GasTables, HeatCapacities) {
  // Production rows follow the gas enumeration; the transcript rows follow the
  // printed order CO2, N2, O2, H2O.
  ASSERT_EQ(prod::kCO2, 0);
  ASSERT_EQ(prod::kN2, 1);
  ASSERT_EQ(prod::kO2, 2);
  ASSERT_EQ(prod::kH2O, 3);
  ExpectSameTable("kNormalDensity", prod::kNormalDensity, tr::kNormalDensities);
  ExpectSameTable("kMassHeatCapacity", prod::kMassHeatCapacity, tr::kMassHeatCapacities);
  ExpectSameTable("kAshHeatCapacity", prod::kAshHeatCapacity, tr::kAshHeatCapacity);
  EXPECT_EQ(boilerkit::gas::kKelvinOffset, tr::kCelsiusToKelvin);
}

TEST(GasTables, TransportCorrelations) {
  ExpectSameTable("kAirKinematicViscosity", prod::kAirKinematicViscosity, tr::kViscAir);
  ExpectSameTable("kGasKinematicViscosity", prod::kGasKinematicViscosity, tr::kViscGas);
  ExpectSameTable("kAirConductivity", prod::kAirConductivity, tr::kLambdaAir);
  ExpectSameTable("kGasConductivity", prod::kGasConductivity, tr::kLambdaGas);
}

TEST(GasTables, MixtureCorrelations) {
  namespace mix = transcript::mixture;
  ExpectSameTable("kMixMolarMass", boilerkit::gas::kMixMolarMass, mix::kMolarMass);
  ExpectSameTable("kMixViscosityCoefficients", boilerkit::gas::kMixViscosityCoefficients, mix::kViscosity);
  ExpectSameTable("kMixConductivityCoefficients", boilerkit::gas::kMixConductivityCoefficients,
                  mix::kConductivity);
}

}  // namespace
