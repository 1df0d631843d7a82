// The species table comes from checked data; its five anchor rows are held
// against their independent transcript, element by element.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "boilerkit/species.h"
#include "species/species_tables.h"
#include "tables/compare.h"
#include "tables/transcripts/species_anchor_rows.h"

namespace {

namespace tr = transcript::species;

TEST(SpeciesTables, AnchorRows) {
  ASSERT_EQ(std::size(boilerkit::species::kSpeciesTable), 53u);
  ASSERT_EQ(std::size(boilerkit::species::kSpeciesTable[0]), 14u);
  ASSERT_EQ(boilerkit::species::kHighSet, 0);
  ASSERT_EQ(boilerkit::species::kLowSet, 7);
  for (std::size_t r = 0; r < std::size(tr::kAnchorSpecies); ++r) {
    const int row = tr::kAnchorSpecies[r];
    const std::string name = "kSpeciesTable row " + std::to_string(row);
    tables_test::ExpectSameTable(name.c_str(), boilerkit::species::kSpeciesTable[row], tr::kAnchorRows[r]);
  }
}

TEST(SpeciesTables, Constants) {
  const double constants[] = {boilerkit::species::kGasConstant, boilerkit::species::kSwitchTemperature};
  tables_test::ExpectSameTable("species constants", constants, tr::kSpeciesConstants);
}

}  // namespace
