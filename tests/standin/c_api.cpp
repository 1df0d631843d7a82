// The stand-in's C interface (what the Calc extension calls through ctypes):
// it describes the registry as registered and gives the values of the C++
// calls, and no buffer a caller hands it is written past its size.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "standin/c_api.h"
#include "support/plugin.h"

namespace {

using boilerkit::testing::EnsurePluginLoaded;

TEST(CApi, DescribesTheRegistryAsRegistered) {
    EnsurePluginLoaded();
    const auto& functions = standin::Functions();
    ASSERT_EQ(standin_function_count(), static_cast<int>(functions.size()));
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const int k = static_cast<int>(i);
        const auto* f = functions[i];
        EXPECT_EQ(standin_function_name(k), f->name);
        EXPECT_EQ(standin_function_parameters(k), f->parameters);
        EXPECT_EQ(standin_function_description(k), f->description);
        EXPECT_EQ(standin_function_index(f->name), k);
        EXPECT_EQ(standin_result_kind(k), static_cast<int>(f->result_kind));
        ASSERT_EQ(standin_argument_count(k), static_cast<int>(f->argument_count));
        for (int j = 0; j < standin_argument_count(k); ++j) {
            EXPECT_EQ(standin_argument_kind(k, j), static_cast<int>(f->argument_kinds[j])) << f->name;
        }
        EXPECT_EQ(standin_argument_kind(k, standin_argument_count(k)), 0);
    }
    const int n = standin_function_count();
    for (int bad : {-1, n}) {
        EXPECT_EQ(standin_function_name(bad), nullptr);
        EXPECT_EQ(standin_result_kind(bad), 0);
        EXPECT_EQ(standin_argument_count(bad), 0);
    }
    EXPECT_EQ(standin_function_index("H_TP"), -1);  // exact spelling only
    EXPECT_EQ(standin_function_index(nullptr), -1);
}

// Calls through the C interface agree with the stand-in's own calls: scalars,
// a vector argument, an error status (nothing written), a vector result.
TEST(CApi, CallsGiveTheHostsValues) {
    EnsurePluginLoaded();
    struct Case {
        const char* name;
        std::vector<standin::Value> args;
    };
    const std::vector<double> coal{0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.02, 0.95};
    const std::vector<Case> cases = {
        {"h_tp", {standin::Value::Scalar(300), standin::Value::Scalar(10)}},
        {"h_tp", {standin::Value::Scalar(850), standin::Value::Scalar(1)}},
        {"VGas", {standin::Value::Scalar(1.2), standin::Value::Row(coal)}},
        {"VspC", {standin::Value::Row(coal), standin::Value::Scalar(1.2)}},
        {"XBspec", {standin::Value::Row({0.3, 0.01, 0.5, 0.06, 0.42, 0.02})}},
        {"V0Air", {standin::Value::Row({})}},
    };
    for (const Case& c : cases) {
        const standin::Result want = standin::Call(*standin::Find(c.name), c.args);
        std::vector<const double*> values;
        std::vector<std::size_t> lengths;
        for (const auto& a : c.args) {
            values.push_back(a.is_array ? a.data.data() : &a.real);
            lengths.push_back(a.is_array ? a.cols : 1);
        }
        double result[8];
        std::fill(std::begin(result), std::end(result), -7.0);
        std::size_t length = 99;
        const int status = standin_call(standin_function_index(c.name), static_cast<int>(values.size()),
                                        values.data(), lengths.data(), result, 8, &length);
        ASSERT_EQ(status, want.status) << c.name;
        if (status != 0) {
            EXPECT_EQ(length, 0u) << c.name;
            EXPECT_EQ(result[0], -7.0) << c.name;
        } else if (want.is_array) {
            ASSERT_EQ(length, want.row.size()) << c.name;
            for (std::size_t j = 0; j < length; ++j) EXPECT_EQ(result[j], want.row[j]) << c.name;
        } else {
            ASSERT_EQ(length, 1u);
            // Bit for bit, NaN included.
            EXPECT_EQ(std::memcmp(&result[0], &want.real, sizeof(double)), 0) << c.name;
        }
    }
    const double t = 300, p = 10;
    const double* args[] = {&t, &p};
    double h = 0;
    ASSERT_EQ(standin_call(standin_function_index("h_tp"), 2, args, nullptr, &h, 1, nullptr), 0);
    EXPECT_EQ(h, 1343.7081421137111);
}

TEST(CApi, RefusesCallsItCannotMakeAndKeepsToBuffers) {
    EnsurePluginLoaded();
    const double t = 300;
    const double* one[] = {&t};
    double r = -7.0;
    std::size_t length = 0;
    EXPECT_EQ(standin_call(-1, 1, one, nullptr, &r, 1, &length), kStandinNoSuchFunction);
    EXPECT_EQ(standin_call(standin_function_count(), 1, one, nullptr, &r, 1, &length),
              kStandinNoSuchFunction);
    EXPECT_EQ(standin_call(standin_function_index("h_tp"), 1, one, nullptr, &r, 1, &length),
              kStandinWrongArgumentCount);
    EXPECT_EQ(standin_call(standin_function_index("h_tp"), 2, nullptr, nullptr, &r, 1, &length),
              kStandinWrongArgumentCount);
    EXPECT_EQ(r, -7.0);

    // A vector result longer than the caller's buffer: the full length is
    // told, only the buffer is written.
    const std::vector<double> bio{0.3, 0.01, 0.5, 0.06, 0.42, 0.02};
    const double* fuel[] = {bio.data()};
    const std::size_t fuel_length[] = {bio.size()};
    double small[3] = {-7.0, -7.0, -7.0};
    ASSERT_EQ(standin_call(standin_function_index("XBspec"), 1, fuel, fuel_length, small, 2, &length), 0);
    EXPECT_EQ(length, 5u);
    EXPECT_NE(small[1], -7.0);
    EXPECT_EQ(small[2], -7.0);

    // Error texts: cut to the buffer and terminated; none for numbers outside 1 to 15.
    char text[8];
    const std::string full = standin::ErrorText(3);
    EXPECT_EQ(standin_error_text(3, text, sizeof text), full.size());
    EXPECT_EQ(std::string(text), full.substr(0, sizeof text - 1));
    for (int n : {0, 16, -2}) EXPECT_EQ(standin_error_text(n, text, sizeof text), 0u) << n;
    EXPECT_EQ(standin_error_text(3, nullptr, 0), full.size());
}

TEST(CApi, ALoadThatFailsSaysWhy) {
    char error[16];
    std::memset(error, 'x', sizeof error);
    EXPECT_EQ(standin_load("/nonexistent/libboilerkit.so", error, sizeof error), 0);
    EXPECT_GT(std::strlen(error), 0u);
    EXPECT_LT(std::strlen(error), sizeof error);
    EXPECT_EQ(standin_load(nullptr, error, sizeof error), 0);
    EXPECT_STREQ(error, "no plug-in path");
    EXPECT_EQ(standin_function_count(), 0);  // the failed load left nothing loaded
    EnsurePluginLoaded();                    // for the tests that follow
}

}  // namespace
