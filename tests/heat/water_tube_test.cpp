// Water and steam inside a tube: the steam core's properties at (t, p) and
// the range checks of Alfa2.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "standin/standin.h"
#include "support/plugin.h"

namespace {

using boilerkit::testing::CallScalars;
using boilerkit::testing::Function;
using boilerkit::testing::Value;

TEST(TubeConvectionWater, SteamCoreProperties) {
    // Compressed water, superheated steam, supercritical fluid.
    const double states[][2] = {{20, 1}, {250, 10}, {450, 5}, {600, 30}};
    const double vel = 2.5, dw = 0.025;
    for (const auto& s : states) {
        const double t = s[0], p = s[1];
        const double mu = Value("Visc", {t, p});
        const double lambda = Value("Lambda", {t, p});
        const double cp = 1000 * Value("Cp", {t, p});
        const double v = Value("v_tp", {t, p});
        const double expected = 0.023 * lambda / dw * std::pow(vel * dw / (mu * v), 0.8) *
                                std::pow(cp * mu / lambda, 0.4);
        EXPECT_NEAR(Value("Alfa2", {t, p, vel, dw}), expected, 1e-10 * expected) << t << " " << p;
    }
    // Re^0.8: twice the velocity, 2^0.8 times the coefficient.
    EXPECT_NEAR(Value("Alfa2", {250, 10, 5, dw}) / Value("Alfa2", {250, 10, 2.5, dw}),
                std::pow(2.0, 0.8), 1e-12);
}

TEST(TubeConvectionWater, RangeErrorsTemperatureFirst) {
    struct Case {
        double t, p;
        int status;
    } const cases[] = {
        {800, 100, 0},    {0.01, 0.0006112, 0}, {800.001, 10, 3},
        {0.0099, 10, 3},  {300, 0.0006, 4},     {300, 100.001, 4},
        {900, 0.0001, 3}, {NAN, 10, 3},         {300, NAN, 4},
    };
    for (const Case& c : cases) {
        std::vector<standin::Value> args;
        for (double a : {c.t, c.p, 2.0, 0.02}) args.push_back(standin::Value::Scalar(a));
        const standin::Result r = standin::Call(Function("Alfa2"), args, 7.0);
        EXPECT_EQ(r.status, c.status) << c.t << " " << c.p;
        if (c.status == 0) {
            EXPECT_TRUE(std::isfinite(r.real)) << c.t << " " << c.p;
            EXPECT_GT(r.real, 0) << c.t << " " << c.p;
            EXPECT_EQ(r.imag, 0.0);
        } else {
            EXPECT_TRUE(std::isnan(r.real)) << c.t << " " << c.p;  // nothing written
            EXPECT_EQ(r.imag, 7.0);
        }
    }
}

}  // namespace
