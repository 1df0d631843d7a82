// Element-by-element comparison of a production coefficient table with its
// independent transcript. Both are flattened in row-major order; every element
// must be equal as a double (no tolerance), and every mismatch is reported
// with its flat index and both values in full precision.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

namespace tables_test {

inline std::string Full(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Compares n values of two flat sequences.
inline void ExpectSameValues(const char* table, const double* production, const double* transcript,
                             std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(production[i] == transcript[i])
        << table << " element " << i << ": production " << Full(production[i])
        << ", transcript " << Full(transcript[i]);
  }
}

// Compares two whole arrays of doubles (any rank), which must have the same
// number of elements.
template <class P, class T>
void ExpectSameTable(const char* table, const P& production, const T& transcript) {
  static_assert(std::is_same_v<std::remove_all_extents_t<P>, double>);
  static_assert(std::is_same_v<std::remove_all_extents_t<T>, double>);
  constexpr std::size_t np = sizeof(P) / sizeof(double);
  constexpr std::size_t nt = sizeof(T) / sizeof(double);
  EXPECT_EQ(np, nt) << table << ": number of elements";
  ExpectSameValues(table, reinterpret_cast<const double*>(&production),
                   reinterpret_cast<const double*>(&transcript), np < nt ? np : nt);
}

}  // namespace tables_test
