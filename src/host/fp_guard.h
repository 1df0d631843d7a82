// Floating-point environment guard. A host may run with floating-point
// exceptions unmasked, while many results here are NaN or infinite by design.
// Each user function runs inside one guard: exceptions masked and flags cleared
// on entry, the caller's environment restored unchanged on exit.
#pragma once

#include <cfenv>

namespace boilerkit::host {

class FpGuard {
public:
    FpGuard() noexcept { std::feholdexcept(&saved_); }
    ~FpGuard() { std::fesetenv(&saved_); }
    FpGuard(const FpGuard&) = delete;
    FpGuard& operator=(const FpGuard&) = delete;

private:
    std::fenv_t saved_;
};

}  // namespace boilerkit::host
