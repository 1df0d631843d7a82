// Gas-mixture transport properties: the core operations and the user
// functions through their registered entries, over temperatures on both sides
// of the coefficient switch and a spread of flue-gas compositions.
#include <benchmark/benchmark.h>

#include <vector>

#include "boilerkit/gas_mixture.h"
#include "registry_call.h"

namespace {

using namespace boilerkit;

struct State {
    double t, x_co2, x_h2o, x_o2;
};

std::vector<State> MixtureStates() {
    std::vector<State> v(256);
    for (int i = 0; i < 256; ++i) {
        const double u = (i + 0.5) / 256;
        v[i] = {20 + 1380 * u, 0.02 + 0.14 * ((i * 37) % 256) / 256.0,
                0.01 + 0.25 * ((i * 101) % 256) / 256.0, 0.21 * ((i * 53) % 256) / 256.0};
    }
    return v;
}

template <double (*F)(double, double, double, double)>
void BM_Core(benchmark::State& state) {
    const auto s = MixtureStates();
    std::size_t i = 0;
    for (auto _ : state) {
        const State& g = s[i++ & 255];
        benchmark::DoNotOptimize(F(g.t, g.x_co2, g.x_h2o, g.x_o2));
    }
}
BENCHMARK(BM_Core<gas::MixViscosity>)->Name("BM_MixViscosity");
BENCHMARK(BM_Core<gas::MixKinematicViscosity>)->Name("BM_MixKinematicViscosity");
BENCHMARK(BM_Core<gas::MixConductivity>)->Name("BM_MixConductivity");
BENCHMARK(BM_Core<gas::MixPrandtl>)->Name("BM_MixPrandtl");

void BM_User(benchmark::State& state, const char* name) {
    const auto& f = bench::Registered(name);
    const auto s = MixtureStates();
    std::size_t i = 0;
    for (auto _ : state) {
        const State& g = s[i++ & 255];
        benchmark::DoNotOptimize(bench::CallScalar(f, g.t, g.x_co2, g.x_h2o, g.x_o2));
    }
}
BENCHMARK_CAPTURE(BM_User, ViscK, "ViscK");
BENCHMARK_CAPTURE(BM_User, MixConduct, "MixConduct");
BENCHMARK_CAPTURE(BM_User, Prandtl, "Prandtl");

}  // namespace
