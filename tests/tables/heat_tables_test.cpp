// The production gray-gas table of flue-gas radiation against its independent
// transcript: 14 brackets x 4 gray gases x 6 numbers, lines in the printed order.
#include <gtest/gtest.h>

#include "boilerkit/heat.h"
#include "heat/radiation_tables.h"
#include "tables/compare.h"
#include "tables/transcripts/heat_constants.h"
#include "tables/transcripts/heat_gray_gas.h"

namespace {

using tables_test::ExpectSameTable;
namespace prod = boilerkit::heat::tables;
namespace tr = transcript::gray_gas;

TEST(HeatTables, GrayGases) {
  ASSERT_EQ(prod::kGrayGasBrackets, 14);
  ASSERT_EQ(prod::kGrayGasesPerBracket, 4);
  ASSERT_EQ(prod::kGrayGasCoefficients, 6);
  ExpectSameTable("kGrayGasBracketRatio", prod::kGrayGasBracketRatio, tr::kBracketRatios);
  ExpectSameTable("kGrayGasTable", prod::kGrayGasTable, tr::kGrayGases);
}

TEST(HeatTables, Constants) {
  EXPECT_EQ(boilerkit::heat::kRadiationKelvinOffset, tr::kRadiationConstants[0]);
  EXPECT_EQ(boilerkit::heat::kRadiationKelvinOffset, transcript::heat::kGasRadiation[0]);
  // The pass limit of the cross-flow factor.
  EXPECT_EQ(boilerkit::heat::kHeatMaxIterations, transcript::heat::kCrossFlow[11]);
}

}  // namespace
