// The saturated-phase and (t, p) user functions through the stand-in host:
// registration texts, reference values, range checks and results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/plugin.h"

namespace {

using boilerkit::testing::CallScalars;
using boilerkit::testing::Function;
using boilerkit::testing::Value;

void ExpectThreeDigits(double actual, double expected, const std::string& what) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 2);
    EXPECT_NEAR(actual, expected, 0.5 * unit) << what;
}

TEST(ForwardUserFunctions, RegisteredWithTheirTextsInOrder) {
    struct Row {
        const char* name;
        const char* parameters;
        const char* description;
        unsigned arguments;
    };
    const Row rows[] = {
        {"h1Sat", "t", "entalpia pary mokrej (X=0) [kJ/kg]", 1},
        {"h2Sat", "t", "entalpia pary mokrej (X=1)  [kJ/kg]", 1},
        {"v1Sat", "t", "obj. pary mokrej (X=0)  [m3/kg]", 1},
        {"v2Sat", "t", "obj. pary mokrej (X=1)  [m3/kg]", 1},
        {"s1Sat", "t", "entropia pary mokrej (X=0)  [kJ/(kgK)]", 1},
        {"s2Sat", "t", "entropia  pary mokrej (X=1)  [kJ/(kgK)]", 1},
        {"h_tp", "t,p", "entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]", 2},
        {"v_tp", "t,p", "obj. w funkcji t,p   v[m3/kg] t[Cels.] p[MPa]", 2},
        {"s_tp", "t,p", "entropia w funkcji t,p   s[kJ/(kgK)] t[Cels.] p[MPa]", 2},
    };
    for (const Row& r : rows) {
        const auto& f = Function(r.name);
        EXPECT_STREQ(f.parameters, r.parameters) << r.name;
        EXPECT_STREQ(f.description, r.description) << r.name;
        EXPECT_EQ(f.argument_count, r.arguments) << r.name;
    }
    // Registration order: the six saturated phases follow tSat, and h_tp,
    // v_tp, s_tp follow one another.
    const auto& all = standin::Functions();
    std::vector<std::string> names;
    for (const auto* f : all) names.push_back(f->name);
    const auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_EQ(at("h1Sat"), at("tSat") + 1);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(at(rows[i].name), at(rows[i - 1].name) + 1) << rows[i].name;
    EXPECT_EQ(at("v_tp"), at("h_tp") + 1);
    EXPECT_EQ(at("s_tp"), at("h_tp") + 2);
}

TEST(ForwardUserFunctions, SaturatedPhaseReferenceValues) {
    struct Row {
        double t, h1, h2, s1, s2, v1, v2;
    };
    const Row rows[] = {
        {25, 105, 2550, 0.367, 8.56, 0.00100, 43.4},
        {100, 419, 2680, 1.31, 7.36, 0.00104, 1.67},
        {300, 1350, 2750, 3.26, 5.70, 0.00140, 0.0216},
        {350, 1670, 2570, 3.78, 5.21, 0.00174, 0.00882},
        {365, 1820, 2420, 4.00, 4.95, 0.00202, 0.00601},
        {373, 1970, 2240, 4.24, 4.65, 0.00252, 0.00409},
    };
    for (const Row& r : rows) {
        const std::string at = " at " + std::to_string(r.t);
        ExpectThreeDigits(Value("h1Sat", {r.t}), r.h1, "h1Sat" + at);
        ExpectThreeDigits(Value("h2Sat", {r.t}), r.h2, "h2Sat" + at);
        ExpectThreeDigits(Value("s1Sat", {r.t}), r.s1, "s1Sat" + at);
        ExpectThreeDigits(Value("s2Sat", {r.t}), r.s2, "s2Sat" + at);
        ExpectThreeDigits(Value("v1Sat", {r.t}), r.v1, "v1Sat" + at);
        ExpectThreeDigits(Value("v2Sat", {r.t}), r.v2, "v2Sat" + at);
    }
}

TEST(ForwardUserFunctions, PropertiesAtTPReferenceValues) {
    struct Row {
        double t, p, h, s, v;
    };
    const Row rows[] = {
        {20, 10, 93.2, 0.294, 0.000997},  {100, 0.1, 2680, 7.36, 1.70},
        {250, 50, 1090, 2.70, 0.00119},   {360, 20, 1740, 3.88, 0.00182},
        {360, 30, 1680, 3.75, 0.00163},   {380, 25, 1940, 4.17, 0.00222},
        {400, 10, 3100, 6.22, 0.0264},    {500, 30, 3080, 5.80, 0.00868},
        {700, 0.001, 3930, 11.5, 449},    {800, 100, 3710, 6.04, 0.00434},
    };
    for (const Row& r : rows) {
        const std::string at = " at " + std::to_string(r.t) + ", " + std::to_string(r.p);
        ExpectThreeDigits(Value("h_tp", {r.t, r.p}), r.h, "h_tp" + at);
        ExpectThreeDigits(Value("s_tp", {r.t, r.p}), r.s, "s_tp" + at);
        ExpectThreeDigits(Value("v_tp", {r.t, r.p}), r.v, "v_tp" + at);
    }
    // The faults of the classic iterations, at the user interface.
    EXPECT_NEAR(Value("v_tp", {341, 21}), 0.0015685, 5e-8);
    EXPECT_NEAR(Value("v_tp", {340.01, 100}), 0.00129, 5e-6);
    EXPECT_TRUE(std::isfinite(Value("v_tp", {374, 22.13})));
}

TEST(ForwardUserFunctions, SaturatedPhaseRangeChecks) {
    for (const char* name : {"h1Sat", "h2Sat", "v1Sat", "v2Sat", "s1Sat", "s2Sat"}) {
        for (double t : {0.01, 374.1165481, 374.118, 374.12}) {
            const standin::Result r = CallScalars(name, {t});
            EXPECT_EQ(r.status, 0) << name << " at " << t;
            EXPECT_TRUE(std::isfinite(r.real)) << name << " at " << t;
            EXPECT_GT(r.real, -1e-5) << name << " at " << t;  // s' and h' are 0 at the triple point
        }
        for (double t : {0.0099, 374.1201, -20.0, std::nan("")}) {
            const standin::Result r = CallScalars(name, {t});
            EXPECT_EQ(r.status, 1) << name << " at " << t;
            EXPECT_TRUE(std::isnan(r.real)) << name << ": result written on error";
        }
    }
    // Through the band past the end of the line the values stay at its end.
    EXPECT_EQ(Value("h1Sat", {374.117}), Value("h1Sat", {374.12}));
    EXPECT_EQ(Value("v2Sat", {374.117}), Value("v2Sat", {374.12}));
}

TEST(ForwardUserFunctions, PropertiesAtTPRangeChecks) {
    for (const char* name : {"h_tp", "v_tp", "s_tp"}) {
        const double accepted[][2] = {{0.01, 0.0006112}, {0.01, 100}, {800, 0.0006112}, {800, 100}};
        for (const auto& a : accepted) {
            const standin::Result r = CallScalars(name, {a[0], a[1]});
            EXPECT_EQ(r.status, 0) << name << " at " << a[0] << ", " << a[1];
            EXPECT_TRUE(std::isfinite(r.real)) << name << " at " << a[0] << ", " << a[1];
        }
        struct Refused {
            double t, p;
            int status;
        };
        const Refused refused[] = {
            {0.0099, 1, 3}, {800.01, 1, 3}, {std::nan(""), 1, 3},
            {300, 0.000611, 4}, {300, 100.01, 4}, {300, std::nan(""), 4},
            {900, 200, 3},  // temperature is checked first
        };
        for (const Refused& r : refused) {
            const standin::Result res = CallScalars(name, {r.t, r.p});
            EXPECT_EQ(res.status, r.status) << name << " at " << r.t << ", " << r.p;
            EXPECT_TRUE(std::isnan(res.real)) << name << ": result written on error";
        }
    }
}

TEST(ForwardUserFunctions, ScalarResultHasZeroImaginaryPartAndArgumentRealPartIsUsed) {
    const standin::Result r =
        standin::Call(Function("h_tp"), {standin::Value::Scalar(300, 7), standin::Value::Scalar(10, -3)}, 5.0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.imag, 0.0);
    EXPECT_EQ(r.real, Value("h_tp", {300, 10}));
}

}  // namespace
