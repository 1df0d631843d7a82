// Pipe friction and two-phase flow through the registered entries, with
// inputs spread over the range of each function.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "registry_call.h"

namespace {

using namespace boilerkit;

using bench::Spread;

// Re from 1e3 to 1e8 (log-spaced), relative roughness from 0 to 0.01,
// including the smooth high-Reynolds cases that need the bracketed solve.
void BM_DragColebrook(benchmark::State& state) {
    const auto& f = bench::Registered("DragColebrook");
    const auto lg = Spread(3.0, 8.0, 256);
    const auto rr = Spread(0.0, 0.01, 7);
    std::size_t i = 0;
    for (auto _ : state) {
        const double re = std::pow(10.0, lg[i & 255]);
        const double eps = (i % 8 == 0 ? 0.0 : rr[i % 7]) * 0.05;
        benchmark::DoNotOptimize(bench::CallScalar(f, re, 0.05, eps));
        ++i;
    }
}
BENCHMARK(BM_DragColebrook);

// Two-phase states: pressures 0.5-18 MPa, dryness 0.01-0.99, mass fluxes
// 100-2000 kg/(m2 s), which cover all four VDI ranges.
struct TwoPhaseStates {
    std::vector<double> p = Spread(0.5, 18.0, 64);
    std::vector<double> x = Spread(0.01, 0.99, 37);
    std::vector<double> g = Spread(100.0, 2000.0, 11);
};

void BM_voidFraction_VDI(benchmark::State& state) {
    const auto& f = bench::Registered("voidFraction_VDI");
    const TwoPhaseStates s;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            bench::CallScalar(f, s.g[i % 11], 0.05, 0.5, s.p[i & 63], s.x[i % 37]));
        ++i;
    }
}
BENCHMARK(BM_voidFraction_VDI);

void BM_MultiplierTP_Friedel(benchmark::State& state) {
    const auto& f = bench::Registered("MultiplierTP_Friedel");
    const TwoPhaseStates s;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            bench::CallScalar(f, s.g[i % 11], 0.05, 1e-4, s.x[i % 37], s.p[i & 63]));
        ++i;
    }
}
BENCHMARK(BM_MultiplierTP_Friedel);

// Inlets from subcooled to two-phase at 2-16 MPa, heat 0-1000 kW.
void BM_TwoPhaseDrop(benchmark::State& state) {
    const auto& f = bench::Registered("TwoPhaseDrop");
    const auto ps = Spread(2.0, 16.0, 16);
    const auto is = Spread(800.0, 1600.0, 17);
    const auto qs = Spread(0.0, 1000.0, 7);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::CallScalar(f, 1.0, ps[i & 15], is[i % 17], 1.0, 0.05,
                                                   20.0, 15.0, 2.0, qs[i % 7]));
        ++i;
    }
}
BENCHMARK(BM_TwoPhaseDrop);

}  // namespace
