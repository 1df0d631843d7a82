// Text form of calls for the boilerkit tool: parsing `name(arg, ...)` and
// formatting results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/standin.h"

namespace boilerkit::cli {

struct ParsedCall {
    std::string name;
    std::vector<standin::Value> args;
};

// Parses one call. An argument is a number (decimal or exponent notation, or
// nan, inf, -inf) or a row vector [a, b, ...]. Returns false with a message on
// malformed text.
bool ParseCall(std::string_view text, ParsedCall* out, std::string* error);

// A double as %.17g.
std::string FormatNumber(double v);

// A double for JSON: a number, or "nan", "inf", "-inf" as strings.
std::string JsonNumber(double v);

// A string as a JSON string literal.
std::string JsonString(std::string_view s);

}  // namespace boilerkit::cli
