// Per-call cost of h_tp, t_ph and Lambda through their registered entries on
// states spread over the whole (t, p) domain: t uniform over 0.01-800 deg C,
// p log-uniform over 0.0006112-100 MPa, h = h_tp(t, p) for t_ph. The Python
// module's benchmark (bench/python_bench.py) draws its states the same way and
// compares its per-state cost with these figures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "registry_call.h"

namespace {

using namespace boilerkit;

const host::FunctionDescriptor* Lookup(const char* name) {
    for (const host::FunctionDescriptor& d : host::Registry()) {
        if (std::strcmp(d.name, name) == 0) return &d;
    }
    return nullptr;
}

struct State2 {
    double a, b;
};

constexpr std::size_t kStates = 1 << 14;

// (t, p) states, or (p, h) states for a function of (p, h).
std::vector<State2> Spread(bool ph) {
    std::mt19937_64 rng(1);
    std::uniform_real_distribution<double> t_dist(0.01, 800.0);
    std::uniform_real_distribution<double> lnp_dist(std::log(0.0006112), std::log(100.0));
    const host::FunctionDescriptor* h_tp = Lookup("h_tp");
    std::vector<State2> out;
    out.reserve(kStates);
    while (out.size() < kStates) {
        const double t = t_dist(rng);
        const double p = std::exp(lnp_dist(rng));
        if (!ph) {
            out.push_back({t, p});
        } else if (h_tp != nullptr) {
            out.push_back({p, bench::CallScalar(*h_tp, t, p)});
        } else {
            break;
        }
    }
    return out;
}

void BM_Spread(benchmark::State& state, const char* name, bool ph) {
    const host::FunctionDescriptor* f = Lookup(name);
    const std::vector<State2> states = Spread(ph);
    if (f == nullptr || states.empty()) {
        state.SkipWithError("not registered");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const State2& s = states[i++ & (kStates - 1)];
        benchmark::DoNotOptimize(bench::CallScalar(*f, s.a, s.b));
    }
}

BENCHMARK_CAPTURE(BM_Spread, h_tp, "h_tp", false);
BENCHMARK_CAPTURE(BM_Spread, t_ph, "t_ph", true);
BENCHMARK_CAPTURE(BM_Spread, Lambda, "Lambda", false);

}  // namespace
