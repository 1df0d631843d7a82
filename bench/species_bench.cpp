// Species thermochemistry: the core operations and the user functions through
// their registered entries, over every species and 200 ... 3000 K.
#include <benchmark/benchmark.h>

#include <vector>

#include "boilerkit/species.h"
#include "registry_call.h"

namespace {

using namespace boilerkit;

struct Point {
    int ispec;
    double T;
};

std::vector<Point> SpeciesPoints() {
    std::vector<Point> v(256);
    for (int i = 0; i < 256; ++i) {
        v[i] = {(i * 29) % species::kSpeciesCount, 200 + 2800 * (i + 0.5) / 256};
    }
    return v;
}

template <double (*F)(int, double)>
void BM_Core(benchmark::State& state) {
    const auto p = SpeciesPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& q = p[i++ & 255];
        benchmark::DoNotOptimize(F(q.ispec, q.T));
    }
}
BENCHMARK(BM_Core<species::SpeciesHeatCapacity>)->Name("BM_SpeciesHeatCapacity");
BENCHMARK(BM_Core<species::SpeciesEnthalpy>)->Name("BM_SpeciesEnthalpy");
BENCHMARK(BM_Core<species::SpeciesEntropy>)->Name("BM_SpeciesEntropy");
BENCHMARK(BM_Core<species::SpeciesGibbsEnergy>)->Name("BM_SpeciesGibbsEnergy");

void BM_User(benchmark::State& state, const char* name) {
    const auto& f = bench::Registered(name);
    const auto p = SpeciesPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& q = p[i++ & 255];
        benchmark::DoNotOptimize(bench::CallScalar(f, static_cast<double>(q.ispec), q.T));
    }
}
BENCHMARK_CAPTURE(BM_User, CpSpec, "CpSpec");
BENCHMARK_CAPTURE(BM_User, HSpec, "HSpec");
BENCHMARK_CAPTURE(BM_User, SSpec, "SSpec");
BENCHMARK_CAPTURE(BM_User, GSpec, "GSpec");

}  // namespace
