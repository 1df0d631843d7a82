// Cost of the floating-point guard that every registered entry runs: a trivial
// user function called through its entry, against the same function called
// bare, with the caller in the default environment and in a foreign one (SSE
// rounding up, x87 single precision), where the guard has to switch and
// switch back; and a function that raises an x87 flag, whose flags the guard
// has to put back.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/args.h"
#include "host/describe.h"

namespace {

using namespace boilerkit;

host::Status Echo(host::HostScalar* result, const host::HostScalar* x) {
    return host::WriteScalar(result, host::ReadScalar(x) * 1.5);
}

// The same on the x87 unit, as the Windows runtimes' pow, exp and log compute:
// an inexact x87 division raises the x87 precision flag.
host::Status EchoX87(host::HostScalar* result, const host::HostScalar* x) {
    volatile long double third = static_cast<long double>(host::ReadScalar(x)) / 3.0L;
    return host::WriteScalar(result, static_cast<double>(third));
}

using EntryFn = host::Status (*)(void*, const void*);

#if defined(__x86_64__) || defined(__i386__)
struct CallerEnvironment {
    std::uint32_t mxcsr;
    std::uint16_t x87_control;
};
constexpr CallerEnvironment kDefault{0x1F80, 0x037F};
constexpr CallerEnvironment kForeign{0x5F80, 0x007F};  // SSE rounding up, x87 24-bit

// The environment, with no flag raised.
void Load(const CallerEnvironment& e) {
    __asm__ __volatile__("fnclex");
    __asm__ __volatile__("ldmxcsr %0" : : "m"(e.mxcsr));
    __asm__ __volatile__("fldcw %0" : : "m"(e.x87_control));
}
#endif

template <auto kFunction, bool kThroughEntry>
void RunEcho(benchmark::State& state) {
#if defined(__x86_64__) || defined(__i386__)
    std::uint32_t saved_mxcsr;
    std::uint16_t saved_control;
    __asm__ __volatile__("stmxcsr %0" : "=m"(saved_mxcsr));
    __asm__ __volatile__("fnstcw %0" : "=m"(saved_control));
    Load(state.range(0) ? kForeign : kDefault);
#endif
    // Through a pointer the optimiser cannot see through, as the host calls.
    EntryFn volatile fn = kThroughEntry
                              ? &host::EntryOf<kFunction>::Call
                              : reinterpret_cast<EntryFn>(kFunction);
    host::HostScalar x{2.0, 0.0};
    host::HostScalar r{0.0, 0.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(fn(&r, &x));
        benchmark::DoNotOptimize(r);
    }
#if defined(__x86_64__) || defined(__i386__)
    __asm__ __volatile__("ldmxcsr %0" : : "m"(saved_mxcsr));
    __asm__ __volatile__("fldcw %0" : : "m"(saved_control));
#endif
    state.SetLabel(state.range(0) ? "caller: SSE up, x87 single" : "caller: defaults");
}

BENCHMARK(RunEcho<&Echo, false>)->Name("BM_FpGuard_Bare")->Arg(0)->Arg(1);
BENCHMARK(RunEcho<&Echo, true>)->Name("BM_FpGuard_Entry")->Arg(0)->Arg(1);
BENCHMARK(RunEcho<&EchoX87, false>)->Name("BM_FpGuard_X87_Bare")->Arg(0)->Arg(1);
BENCHMARK(RunEcho<&EchoX87, true>)->Name("BM_FpGuard_X87_Entry")->Arg(0)->Arg(1);

}  // namespace
