// Backward steam functions and transport properties through their registered
// entries, with inputs spread over their regions.
#include <benchmark/benchmark.h>

#include <vector>

#include "registry_call.h"

namespace {

using namespace boilerkit;

struct Pair {
    double a, b;
};

// n x n grid over [a0, a1] x [b0, b1], cell centres.
std::vector<Pair> Grid(double a0, double a1, double b0, double b1, int n) {
    std::vector<Pair> v;
    for (double a : bench::Spread(a0, a1, n))
        for (double b : bench::Spread(b0, b1, n)) v.push_back({a, b});
    return v;
}

void Run(benchmark::State& state, const char* name, const std::vector<Pair>& inputs) {
    const auto& f = bench::Registered(name);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& x = inputs[i++ % inputs.size()];
        benchmark::DoNotOptimize(bench::CallScalar(f, x.a, x.b));
    }
}

// (p [MPa], h [kJ/kg]) and (p, s [kJ/(kg K)]) by region.
const std::vector<Pair> kLiquidPH = Grid(0.01, 14, 50, 700, 16);           // code 11
const std::vector<Pair> kWetPH = Grid(0.01, 14, 1000, 2400, 16);           // code 7 / 6
const std::vector<Pair> kSteamPH = Grid(0.01, 14, 2900, 3400, 16);         // code 22
const std::vector<Pair> kDensePH = Grid(23, 100, 1500, 1750, 16);          // codes 12 / 32
const std::vector<Pair> kNearCriticalPH = Grid(21.5, 25, 1900, 2300, 16);  // codes 21 / 23 / 5
const std::vector<Pair> kHotPH = Grid(0.01, 100, 3700, 4000, 16);          // code 4
const std::vector<Pair> kLiquidPS = Grid(0.01, 14, 0.2, 2.0, 16);
const std::vector<Pair> kSteamPS = Grid(0.01, 14, 7.0, 7.5, 16);
const std::vector<Pair> kWetPS = Grid(0.01, 14, 3.0, 5.0, 16);
// (t [deg C], p [MPa]).
const std::vector<Pair> kLiquidTP = Grid(1, 330, 16, 100, 16);
const std::vector<Pair> kSteamTP = Grid(400, 540, 0.01, 10, 16);
const std::vector<Pair> kNearCriticalTP = Grid(350, 400, 18, 30, 16);
const std::vector<Pair> kHotTP = Grid(560, 790, 0.01, 100, 16);

#define STEAM_BENCH(fn, set)                                                   \
    void BM_##fn##_##set(benchmark::State& state) { Run(state, #fn, k##set); } \
    BENCHMARK(BM_##fn##_##set)

STEAM_BENCH(t_ph, LiquidPH);
STEAM_BENCH(t_ph, WetPH);
STEAM_BENCH(t_ph, SteamPH);
STEAM_BENCH(t_ph, DensePH);
STEAM_BENCH(t_ph, NearCriticalPH);
STEAM_BENCH(t_ph, HotPH);
STEAM_BENCH(s_ph, LiquidPH);
STEAM_BENCH(s_ph, SteamPH);
STEAM_BENCH(s_ph, NearCriticalPH);
STEAM_BENCH(t_ps, LiquidPS);
STEAM_BENCH(t_ps, WetPS);
STEAM_BENCH(t_ps, SteamPS);
STEAM_BENCH(Visc, LiquidTP);
STEAM_BENCH(Visc, SteamTP);
STEAM_BENCH(Visc, NearCriticalTP);
STEAM_BENCH(Visc, HotTP);
STEAM_BENCH(Lambda, LiquidTP);
STEAM_BENCH(Lambda, SteamTP);
STEAM_BENCH(Lambda, NearCriticalTP);
STEAM_BENCH(Lambda, HotTP);
STEAM_BENCH(Cp, LiquidTP);
STEAM_BENCH(Cp, SteamTP);
STEAM_BENCH(Cp, NearCriticalTP);
STEAM_BENCH(Cp, HotTP);

}  // namespace
