#include "tools/calls.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace boilerkit::cli {
namespace {

struct Cursor {
    std::string_view s;
    std::size_t i = 0;
    void SkipBlanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    }
    bool Eat(char c) {
        SkipBlanks();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool AtEnd() {
        SkipBlanks();
        return i >= s.size();
    }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// number := [+-] (digits [. digits] | . digits) [(e|E) [+-] digits] | [+-] (nan | inf)
bool ParseNumber(Cursor& c, double* out) {
    c.SkipBlanks();
    const std::string_view s = c.s;
    std::size_t j = c.i;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        negative = s[j] == '-';
        ++j;
    }
    auto word = [&](std::string_view w) {
        if (s.size() - j < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k) {
            if (std::tolower(static_cast<unsigned char>(s[j + k])) != w[k]) return false;
        }
        const std::size_t end = j + w.size();
        return end == s.size() || !std::isalnum(static_cast<unsigned char>(s[end]));
    };
    if (word("nan")) {
        *out = std::nan("");
        c.i = j + 3;
        return true;
    }
    if (word("inf")) {
        *out = negative ? -INFINITY : INFINITY;
        c.i = j + 3;
        return true;
    }
    const std::size_t start = j;
    std::size_t digits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
    }
    if (digits == 0) return false;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        std::size_t exp_digits = 0;
        while (k < s.size() && IsDigit(s[k])) ++k, ++exp_digits;
        if (exp_digits == 0) return false;
        j = k;
    }
    double v = 0.0;
    const auto r = std::from_chars(s.data() + start, s.data() + j, v);
    // Out-of-range magnitudes come back as result_out_of_range; take them as
    // the infinity or zero they round to.
    if (r.ec == std::errc::result_out_of_range) {
        bool huge = false;
        for (std::size_t k = start; k < j; ++k) {
            if (s[k] == 'e' || s[k] == 'E') {
                huge = s[k + 1] != '-';
                break;
            }
        }
        v = huge ? INFINITY : 0.0;
    } else if (r.ec != std::errc{} || r.ptr != s.data() + j) {
        return false;
    }
    *out = negative ? -v : v;
    c.i = j;
    return true;
}

}  // namespace

bool ParseCall(std::string_view text, ParsedCall* out, std::string* error) {
    Cursor c{text};
    c.SkipBlanks();
    const std::size_t name_start = c.i;
    while (c.i < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[c.i])) || text[c.i] == '_')) {
        ++c.i;
    }
    if (c.i == name_start) {
        *error = "expected a function name";
        return false;
    }
    out->name = std::string(text.substr(name_start, c.i - name_start));
    out->args.clear();
    if (!c.Eat('(')) {
        *error = "expected '(' after " + out->name;
        return false;
    }
    if (!c.Eat(')')) {
        for (;;) {
            if (c.Eat('[')) {
                std::vector<double> row;
                if (!c.Eat(']')) {
                    for (;;) {
                        double v;
                        if (!ParseNumber(c, &v)) {
                            *error = "malformed number in vector";
                            return false;
                        }
                        row.push_back(v);
                        if (c.Eat(']')) break;
                        if (!c.Eat(',')) {
                            *error = "expected ',' or ']' in vector";
                            return false;
                        }
                    }
                }
                out->args.push_back(standin::Value::Row(std::move(row)));
            } else {
                double v;
                if (!ParseNumber(c, &v)) {
                    *error = "malformed argument";
                    return false;
                }
                out->args.push_back(standin::Value::Scalar(v));
            }
            if (c.Eat(')')) break;
            if (!c.Eat(',')) {
                *error = "expected ',' or ')'";
                return false;
            }
        }
    }
    if (!c.AtEnd()) {
        *error = "unexpected text after the call";
        return false;
    }
    return true;
}

std::string FormatNumber(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string JsonNumber(double v) {
    if (std::isnan(v)) return "\"nan\"";
    if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
    return FormatNumber(v);
}

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        const unsigned char u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace boilerkit::cli
