// User functions run with floating-point exceptions masked, whatever the host's
// environment, and hand that environment back unchanged.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "host/args.h"
#include "host/describe.h"

namespace boilerkit::user {
namespace {

using host::HostScalar;
using host::Status;

// Produces the three kinds of special result: 0/0, x/0 and an overflow.
Status MakeSpecials(HostScalar* result, const HostScalar* x) {
    const double v = host::ReadScalar(x);
    volatile double zero = 0.0;
    volatile double huge = std::numeric_limits<double>::max();
    const double nan = zero / zero;
    const double inf = v / zero;
    const double over = huge * (v + 1.0);
    // The same on the x87 unit, where the 32-bit build computes doubles.
    // (Kept in a volatile: the sum is NaN anyway, and an unused division
    // would be dropped.)
    volatile long double lzero = 0.0L;
    volatile long double lnan = lzero / lzero;
    return host::WriteScalar(result, nan + inf + over + static_cast<double>(lnan));
}

}  // namespace
}  // namespace boilerkit::user

namespace {

// With the caller's exceptions masked (the usual case) and unmasked.
TEST(FloatingPointGuard, MaskedCallerKeepsItsFlags) {
    using Entry = boilerkit::host::EntryOf<&boilerkit::user::MakeSpecials>;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    boilerkit::host::HostScalar arg{2.0, 0.0};
    boilerkit::host::HostScalar result{0.0, 0.0};
    EXPECT_EQ(Entry::Call(&result, &arg), 0);
    EXPECT_TRUE(std::isnan(result.real));
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    EXPECT_EQ(fegetexcept(), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// A caller with no flag raised gets none back, x87 flags included (the
// function raises them on the x87 unit too).
TEST(FloatingPointGuard, CallerWithoutFlagsGetsNone) {
    using Entry = boilerkit::host::EntryOf<&boilerkit::user::MakeSpecials>;
    std::feclearexcept(FE_ALL_EXCEPT);
    boilerkit::host::HostScalar arg{2.0, 0.0};
    boilerkit::host::HostScalar result{0.0, 0.0};
    EXPECT_EQ(Entry::Call(&result, &arg), 0);
    std::uint16_t x87_status = 0;
    __asm__ __volatile__("fnstsw %0" : "=m"(x87_status));
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(x87_status & 0x00FF, 0);
}

TEST(FloatingPointGuard, NoTrapAndTheCallersEnvironmentComesBack) {
    using Entry = boilerkit::host::EntryOf<&boilerkit::user::MakeSpecials>;
    std::fenv_t before_env;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);  // a flag the caller already had
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    std::fegetenv(&before_env);
    const int enabled_before = fegetexcept();

    boilerkit::host::HostScalar arg{2.0, 0.0};
    boilerkit::host::HostScalar result{0.0, 0.0};
    EXPECT_EQ(Entry::Call(&result, &arg), 0);  // a trap would end the test program here

    const int enabled_after = fegetexcept();
    const int flags_after = std::fetestexcept(FE_ALL_EXCEPT);
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isnan(result.real));
    EXPECT_EQ(enabled_after, enabled_before);
    EXPECT_EQ(flags_after, FE_INEXACT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
