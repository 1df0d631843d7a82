// Air, flue-gas and ash correlations: the core operations and the user
// functions through their registered entries.
#include <benchmark/benchmark.h>

#include <vector>

#include "boilerkit/gas.h"
#include "registry_call.h"

namespace {

using namespace boilerkit;

using bench::Spread;

template <double (*F)(double)>
void BM_Core(benchmark::State& state) {
    const auto ts = Spread(0, 1500, 256);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(F(ts[i++ & 255]));
}
BENCHMARK(BM_Core<gas::CpVolCO2>)->Name("BM_CpVolCO2");
BENCHMARK(BM_Core<gas::AirHeatCapacity>)->Name("BM_AirHeatCapacity");
BENCHMARK(BM_Core<gas::AshHeatCapacity>)->Name("BM_AshHeatCapacity");
BENCHMARK(BM_Core<gas::GasPrandtl>)->Name("BM_GasPrandtl");

void BM_GasViscosityFactor(benchmark::State& state) {
    const auto ts = Spread(0, 1500, 256);
    const auto rs = Spread(0.001, 0.3, 61);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gas::GasViscosityFactor(ts[i & 255], rs[i % 61]));
        ++i;
    }
}
BENCHMARK(BM_GasViscosityFactor);

void BM_UserOfT(benchmark::State& state, const char* name) {
    const auto& f = bench::Registered(name);
    const auto ts = Spread(0, 1500, 256);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench::CallScalar(f, ts[i++ & 255]));
}
BENCHMARK_CAPTURE(BM_UserOfT, ViscGas, "ViscGas");
BENCHMARK_CAPTURE(BM_UserOfT, CpAir, "CpAir");
BENCHMARK_CAPTURE(BM_UserOfT, HAir, "HAir");
BENCHMARK_CAPTURE(BM_UserOfT, CpAsh, "CpAsh");

void BM_UserOfTR(benchmark::State& state, const char* name) {
    const auto& f = bench::Registered(name);
    const auto ts = Spread(0, 1500, 256);
    const auto rs = Spread(0.001, 0.3, 61);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::CallScalar(f, ts[i & 255], rs[i % 61]));
        ++i;
    }
}
BENCHMARK_CAPTURE(BM_UserOfTR, MVisc, "MVisc");
BENCHMARK_CAPTURE(BM_UserOfTR, MLambda, "MLambda");

}  // namespace
