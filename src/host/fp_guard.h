// Floating-point environment guard. A host may run with floating-point
// exceptions unmasked, while many results here are NaN or infinite by design,
// and it may leave a rounding direction, flush-to-zero or a reduced x87
// precision set. Each user function runs inside one guard: for the call,
// exceptions masked, round to nearest, no flush-to-zero or denormals-are-zero
// (SSE) and the x87 unit's full 64-bit precision, so that every result is the
// one of the default environment; on exit the caller's environment comes back
// unchanged, flags included.
//
// Why 64 and not 53 bits on the x87 unit: our own doubles are all computed in
// SSE registers (the i686 build too); the x87 unit serves only the Windows
// runtimes' pow, exp and log, which are written for its full precision. At 53
// bits they lose a few units in the last place, and near the critical point
// the saturated phases magnify that: s2Sat(374.12) 4.4279348404359435 instead
// of 4.4279348404009058, h1Sat(374.12) 2097.9130114356467 instead of
// 2097.9130113429824 (55 of 552 calls of the Windows comparison list beyond
// 1e-12 relative of the native results; at 64 bits none).
//
// On x86 the full environment (fegetenv / fesetenv) costs more than a whole
// property evaluation, so the guard reads the SSE control and status register
// and the x87 control and status words, loads the working MXCSR and puts the
// caller's back (loading it costs less than reading it again to compare),
// writes the x87 control word only where it differs from the working one, and
// falls back to the full x87 environment only when the caller unmasked x87
// exceptions, or when x87 flags were raised during the call while the caller
// had flags of its own (with none, clearing the flags restores them). The x87
// unit matters even where doubles are computed in SSE registers: the 32-bit C
// runtime returns doubles on it and the Windows runtimes compute pow, exp and
// log with it. bench/fp_guard_bench.cpp measures each path.
#pragma once

#include <cfenv>
#include <cstdint>

namespace boilerkit::host {

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && defined(__SSE__)

class FpGuard {
public:
    FpGuard() noexcept {
        __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr_));
        __asm__ __volatile__("ldmxcsr %0" : : "m"(kWorkingMxcsr));
        __asm__ __volatile__("fnstcw %0" : "=m"(control_));
        __asm__ __volatile__("fnstsw %0" : "=m"(x87_status_));
        if ((control_ & kX87Exceptions) != kX87Exceptions) {
            // The caller unmasked x87 exceptions: keep its whole x87
            // environment and clear the flags, so that no pending exception
            // fires inside.
            __asm__ __volatile__("fnstenv %0" : "=m"(x87_env_));
            __asm__ __volatile__("fnclex");
            x87_saved_ = true;
        }
        const std::uint16_t working =
            static_cast<std::uint16_t>((control_ & ~kX87ControlBits) | kWorkingX87);
        if (working != control_) {
            __asm__ __volatile__("fldcw %0" : : "m"(working));
        }
    }
    ~FpGuard() {
        if (x87_saved_) {
            __asm__ __volatile__("fldenv %0" : : "m"(x87_env_));
        } else {
            if ((control_ & kX87ControlBits) != kWorkingX87) {
                __asm__ __volatile__("fldcw %0" : : "m"(control_));
            }
            std::uint16_t status;
            __asm__ __volatile__("fnstsw %0" : "=m"(status));
            if ((status ^ x87_status_) & kX87Flags) {
                if ((x87_status_ & kX87Clear) == 0) {
                    // x87 flags raised while masked, where the caller had none
                    // (the usual case): clearing them puts its status back.
                    __asm__ __volatile__("fnclex");
                } else {
                    // Put the caller's flags back into its status word.
                    X87Env env;
                    __asm__ __volatile__("fnstenv %0" : "=m"(env));
                    env.status = static_cast<std::uint16_t>((env.status & ~kX87Flags) |
                                                            (x87_status_ & kX87Flags));
                    __asm__ __volatile__("fldenv %0" : : "m"(env));
                }
            }
        }
        __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr_));
    }
    FpGuard(const FpGuard&) = delete;
    FpGuard& operator=(const FpGuard&) = delete;

private:
    // The x87 environment as fnstenv stores it in 32-bit protected mode.
    struct X87Env {
        std::uint16_t control, reserved0, status, reserved1, tags, reserved2;
        std::uint32_t instruction_offset;
        std::uint16_t code_selector, opcode;
        std::uint32_t operand_offset;
        std::uint16_t operand_selector, reserved3;
    };
    static_assert(sizeof(X87Env) == 28);

    // MXCSR: flags IE DE ZE OE UE PE (bits 0-5), DAZ (6), masks (7-12),
    // rounding (13-14), flush-to-zero (15). The working value: every exception
    // masked, round to nearest, neither DAZ nor FTZ, no flag raised.
    static constexpr std::uint32_t kWorkingMxcsr = 0x1F80;
    // x87 control word: masks (bits 0-5), precision (8-9), rounding (10-11).
    // The working value: every exception masked, 64-bit precision (11), round
    // to nearest (00); the other bits stay the caller's.
    static constexpr std::uint16_t kX87Exceptions = 0x003F;
    static constexpr std::uint16_t kX87ControlBits = 0x0F3F;
    static constexpr std::uint16_t kWorkingX87 = 0x033F;
    static constexpr std::uint16_t kX87Flags = 0x00BF;  // flags and summary of the status word
    static constexpr std::uint16_t kX87Clear = 0x00FF;  // what fnclex clears (the stack fault too)
    std::uint32_t mxcsr_;
    std::uint16_t control_;
    std::uint16_t x87_status_;
    bool x87_saved_ = false;
    X87Env x87_env_;
};

#else

class FpGuard {
public:
    FpGuard() noexcept {
        std::feholdexcept(&saved_);
        std::fesetround(FE_TONEAREST);
    }
    ~FpGuard() { std::fesetenv(&saved_); }
    FpGuard(const FpGuard&) = delete;
    FpGuard& operator=(const FpGuard&) = delete;

private:
    std::fenv_t saved_;
};

#endif

}  // namespace boilerkit::host
