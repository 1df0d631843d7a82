// Floating-point environment guard. A host may run with floating-point
// exceptions unmasked, while many results here are NaN or infinite by design.
// Each user function runs inside one guard: exceptions masked and flags cleared
// on entry, the caller's environment restored unchanged on exit.
//
// On x86 the full environment (fegetenv / fesetenv) costs more than a whole
// property evaluation, so the guard saves and sets only the SSE control and
// status register and the x87 control word, and falls back to the full
// environment only when the x87 status flags changed during the call (the
// 32-bit build, where doubles are computed on the x87 unit).
#pragma once

#include <cfenv>
#include <cstdint>

namespace boilerkit::host {

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && defined(__SSE__)

class FpGuard {
public:
    FpGuard() noexcept {
        __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr_));
        const std::uint32_t masked = (mxcsr_ | kMxcsrMasks) & ~kMxcsrFlags;
        __asm__ __volatile__("ldmxcsr %0" : : "m"(masked));
        std::uint16_t control;
        __asm__ __volatile__("fnstcw %0" : "=m"(control));
        __asm__ __volatile__("fnstsw %0" : "=m"(x87_status_));
        if ((control & kX87Exceptions) != kX87Exceptions) {
            // The caller unmasked x87 exceptions: keep its whole x87
            // environment (storing it masks every exception) and clear flags.
            __asm__ __volatile__("fnstenv %0" : "=m"(x87_env_));
            __asm__ __volatile__("fnclex");
            x87_saved_ = true;
        }
    }
    ~FpGuard() {
        if (x87_saved_) {
            __asm__ __volatile__("fldenv %0" : : "m"(x87_env_));
        } else {
            std::uint16_t status;
            __asm__ __volatile__("fnstsw %0" : "=m"(status));
            if ((status ^ x87_status_) & kX87Flags) {
                // x87 flags raised while masked: put the caller's flags back.
                X87Env env;
                __asm__ __volatile__("fnstenv %0" : "=m"(env));
                env.status = static_cast<std::uint16_t>((env.status & ~kX87Flags) |
                                                        (x87_status_ & kX87Flags));
                __asm__ __volatile__("fldenv %0" : : "m"(env));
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

    static constexpr std::uint32_t kMxcsrMasks = 0x1F80;  // IM DM ZM OM UM PM
    static constexpr std::uint32_t kMxcsrFlags = 0x003F;  // IE DE ZE OE UE PE
    static constexpr std::uint16_t kX87Exceptions = 0x003F;  // mask bits of the control word
    static constexpr std::uint16_t kX87Flags = 0x00BF;       // flags and summary of the status word
    std::uint32_t mxcsr_;
    std::uint16_t x87_status_;
    bool x87_saved_ = false;
    X87Env x87_env_;
};

#else

class FpGuard {
public:
    FpGuard() noexcept { std::feholdexcept(&saved_); }
    ~FpGuard() { std::fesetenv(&saved_); }
    FpGuard(const FpGuard&) = delete;
    FpGuard& operator=(const FpGuard&) = delete;

private:
    std::fenv_t saved_;
};

#endif

}  // namespace boilerkit::host
