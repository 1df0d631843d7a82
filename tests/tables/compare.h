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

// ---------------------------------------------------------------------------
// Tables that live inside a source file (in an unnamed namespace of a .cpp)
// cannot be included; they are read from the source text instead: the
// initializer of `name[...] = { ... };` in the file at `path` (relative to the
// repository root), each element a single floating-point literal.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace tables_test {

inline std::string RepositoryRoot() {
  std::string here = __FILE__;  // .../tests/tables/compare.h
  const std::size_t at = here.rfind("tests/tables/");
  return at == std::string::npos ? std::string() : here.substr(0, at);
}

// The literals of the initializer; empty (with a test failure) when the table
// is not found or an element is not a plain literal.
inline std::vector<double> ReadSourceTable(const std::string& path, const std::string& name) {
  std::ifstream in(RepositoryRoot() + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  // Drop line comments.
  std::string code;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    }
    if (i < text.size()) code += text[i];
  }
  const std::size_t at = code.find(" " + name + "[");
  if (at == std::string::npos) {
    ADD_FAILURE() << name << " not found in " << path;
    return {};
  }
  const std::size_t open = code.find('{', at), close = code.find("};", at);
  if (open == std::string::npos || close == std::string::npos || close < open) {
    ADD_FAILURE() << name << ": no initializer in " << path;
    return {};
  }
  std::vector<double> values;
  std::string item;
  auto flush = [&]() {
    std::size_t b = item.find_first_not_of(" \t\n{}");
    std::size_t e = item.find_last_not_of(" \t\n{}");
    if (b != std::string::npos) {
      const std::string literal = item.substr(b, e - b + 1);
      char* end = nullptr;
      const double v = std::strtod(literal.c_str(), &end);
      if (*end != '\0') ADD_FAILURE() << name << ": element '" << literal << "' is not a literal";
      values.push_back(v);
    }
    item.clear();
  };
  for (std::size_t i = open; i < close; ++i) {
    if (code[i] == ',') flush();
    else item += code[i];
  }
  flush();
  return values;
}

template <class T>
void ExpectSameSourceTable(const std::string& path, const char* table, const T& transcript) {
  static_assert(std::is_same_v<std::remove_all_extents_t<T>, double>);
  constexpr std::size_t nt = sizeof(T) / sizeof(double);
  const std::vector<double> production = ReadSourceTable(path, table);
  EXPECT_EQ(production.size(), nt) << table << ": number of elements";
  ExpectSameValues(table, production.data(), reinterpret_cast<const double*>(&transcript),
                   production.size() < nt ? production.size() : nt);
}

}  // namespace tables_test
