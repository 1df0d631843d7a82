// Floating-point environments that a host may leave when it calls a user
// function: SSE rounding directions, flush-to-zero with denormals-are-zero, x87
// rounding and precision. For the tests that call the plug-in from such a
// caller (natively and, through a small host program, under Wine) and check
// that the results are those of the default environment and that the caller's
// environment comes back unchanged. x86 with GCC only (native and MinGW-w64).
#pragma once

#include <cstdint>
#include <string_view>

namespace boilerkit::testing {

struct FpEnvironment {
    const char* name;
    std::uint32_t mxcsr;        // SSE control and status register
    std::uint16_t x87_control;  // x87 control word
};

// The first is the reference: every exception masked, round to nearest, no
// FTZ/DAZ, x87 at 64-bit precision (0x037F, the power-on value; Windows starts
// programs at 53 bits, 0x027F).
inline constexpr FpEnvironment kFpEnvironments[] = {
    {"default", 0x1F80, 0x037F},
    {"sse-up", 0x5F80, 0x037F},       // MXCSR rounding toward +inf
    {"sse-down", 0x3F80, 0x037F},     // toward -inf
    {"sse-zero", 0x7F80, 0x037F},     // toward zero
    {"sse-ftz-daz", 0x9FC0, 0x037F},  // flush-to-zero, denormals-are-zero
    {"x87-up", 0x1F80, 0x0B7F},       // x87 rounding toward +inf
    {"x87-single", 0x1F80, 0x007F},   // x87 24-bit precision
    {"sse-x87-up", 0x5F80, 0x0B7F},   // both units rounding toward +inf
    {"sse-flags", 0x1FBF, 0x037F},    // every SSE flag already raised by the caller
};

inline const FpEnvironment* FindFpEnvironment(std::string_view name) {
    for (const FpEnvironment& e : kFpEnvironments) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

// The complete state a caller would see: MXCSR with its flags, the x87 control
// word and the flags of the x87 status word.
struct FpState {
    std::uint32_t mxcsr;
    std::uint16_t x87_control;
    std::uint16_t x87_flags;
    bool operator==(const FpState&) const = default;
};

inline FpState ReadFpState() {
    FpState s{};
    std::uint16_t status;
    __asm__ __volatile__("stmxcsr %0" : "=m"(s.mxcsr));
    __asm__ __volatile__("fnstcw %0" : "=m"(s.x87_control));
    __asm__ __volatile__("fnstsw %0" : "=m"(status));
    s.x87_flags = static_cast<std::uint16_t>(status & 0x00BF);
    return s;
}

// Sets the environment, x87 flags clear; returns the state it set.
inline FpState SetFpEnvironment(const FpEnvironment& e) {
    __asm__ __volatile__("fnclex");
    __asm__ __volatile__("fldcw %0" : : "m"(e.x87_control));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(e.mxcsr));
    return FpState{e.mxcsr, e.x87_control, 0};
}

// Restores a state read by ReadFpState (x87 flags cleared, not restored).
inline void RestoreFpState(const FpState& s) {
    __asm__ __volatile__("fnclex");
    __asm__ __volatile__("fldcw %0" : : "m"(s.x87_control));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(s.mxcsr));
}

}  // namespace boilerkit::testing
