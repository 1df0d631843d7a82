// Heat transfer: mean temperature differences, radiation, convective
// coefficients, furnace and air heater, called through their registered
// entries as the host calls them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <vector>

#include "host/records.h"
#include "registry_call.h"

namespace {

using namespace boilerkit;

constexpr std::size_t kN = 256;

double Spread(double lo, double hi, std::size_t i) { return lo + (hi - lo) * (i + 0.5) / kN; }

// A 1 x 8 host array holding the solid fuel of the examples.
struct FuelArgument {
    std::array<double, 8> values{0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.01, 0.9};
    std::array<double*, 8> columns{};
    host::HostArray array{};
    FuelArgument() {
        for (std::size_t i = 0; i < 8; ++i) columns[i] = &values[i];
        array = {1, 8, columns.data(), nullptr};
    }
};

// Calls a function of scalars followed by one fuel array; returns the real part.
template <std::size_t N>
double CallWithFuel(const host::FunctionDescriptor& d, const std::array<double, N>& scalars,
                    const host::HostArray& fuel) {
    std::array<host::HostScalar, N> in{};
    for (std::size_t i = 0; i < N; ++i) in[i] = {scalars[i], 0.0};
    host::HostScalar out{0.0, 0.0};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        using Fn = host::Status (*)(void*, decltype((void)I, static_cast<const void*>(nullptr))...,
                                    const void*);
        reinterpret_cast<Fn>(d.entry)(&out, &in[I]..., &fuel);
    }(std::make_index_sequence<N>{});
    return out.real;
}

// ---------------------------------------------------------------------------
// Mean temperature differences: gas 400-900 in, 150-350 out; medium 50-120 in.

void BM_FiCross(benchmark::State& state) {
    const auto& f = bench::Registered("FiCross");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, 1.0 + (k % 3), Spread(400, 900, k),
                                                   Spread(150, 350, (k * 7) % kN),
                                                   Spread(50, 120, (k * 13) % kN), 140.0));
    }
}
BENCHMARK(BM_FiCross);

void BM_dtCross(benchmark::State& state) {
    const auto& f = bench::Registered("dtCross");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, 1.0 + (k % 3), Spread(400, 900, k),
                                                   Spread(150, 350, (k * 7) % kN),
                                                   Spread(50, 120, (k * 13) % kN), 140.0));
    }
}
BENCHMARK(BM_dtCross);

void BM_dtCounterflow(benchmark::State& state) {
    const auto& f = bench::Registered("dtCounterflow");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, Spread(400, 900, k),
                                                   Spread(150, 350, (k * 7) % kN), 100.0, 140.0));
    }
}
BENCHMARK(BM_dtCounterflow);

// ---------------------------------------------------------------------------
// Gray-gas emissivity: 300-1500 deg C, H2O/CO2 ratios over every bracket.

void BM_Emiss1(benchmark::State& state) {
    const auto& f = bench::Registered("Emiss1");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, Spread(300, 1500, k),
                                                   Spread(0.01, 0.5, (k * 7) % kN), 0.12,
                                                   Spread(0.5, 10, (k * 13) % kN)));
    }
}
BENCHMARK(BM_Emiss1);

void BM_Emiss2(benchmark::State& state) {
    const auto& f = bench::Registered("Emiss2");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, Spread(300, 1500, k),
                                                   Spread(0.01, 0.5, (k * 7) % kN), 0.12,
                                                   Spread(0, 0.05, (k * 3) % kN),
                                                   Spread(0.5, 10, (k * 13) % kN)));
    }
}
BENCHMARK(BM_Emiss2);

void BM_Emiss3(benchmark::State& state) {
    const auto& f = bench::Registered("Emiss3");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, Spread(300, 1500, k),
                                                   Spread(0.01, 0.5, (k * 7) % kN), 0.12,
                                                   Spread(0, 0.05, (k * 3) % kN),
                                                   Spread(0.5, 10, (k * 13) % kN)));
    }
}
BENCHMARK(BM_Emiss3);

void BM_EmisGas(benchmark::State& state) {
    const auto& f = bench::Registered("EmisGas");
    const FuelArgument fuel;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(CallWithFuel<3>(
            f, {Spread(300, 1500, k), Spread(1.05, 1.5, (k * 7) % kN), Spread(0.5, 10, (k * 13) % kN)},
            fuel.array));
    }
}
BENCHMARK(BM_EmisGas);

// ---------------------------------------------------------------------------
// Convective coefficients: gas 300-1200 deg C, 5-20 m/s, tube banks of
// 25-60 mm tubes with pitches 1.3-3.5 diameters and 1-15 rows.

template <const char* kName>
void BM_Bank(benchmark::State& state) {
    const auto& f = bench::Registered(kName);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        const double dz = Spread(0.025, 0.06, (k * 11) % kN);
        benchmark::DoNotOptimize(bench::CallScalar(
            f, Spread(300, 1200, k), Spread(5, 20, (k * 7) % kN), 0.13, 0.09, 0.04, dz,
            dz * Spread(1.3, 3.5, (k * 13) % kN), dz * Spread(1.3, 3.5, (k * 17) % kN),
            Spread(1, 15, (k * 5) % kN)));
    }
}
constexpr char kAlfa1c[] = "Alfa1c";
constexpr char kAlfa1s[] = "Alfa1s";
BENCHMARK_TEMPLATE(BM_Bank, kAlfa1c);
BENCHMARK_TEMPLATE(BM_Bank, kAlfa1s);

void BM_Alfa1sAir(benchmark::State& state) {
    const auto& f = bench::Registered("Alfa1sAir");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        const double dz = Spread(0.025, 0.06, (k * 11) % kN);
        benchmark::DoNotOptimize(bench::CallScalar(
            f, Spread(20, 400, k), Spread(5, 20, (k * 7) % kN), dz,
            dz * Spread(1.3, 3.5, (k * 13) % kN), dz * Spread(1.3, 3.5, (k * 17) % kN),
            Spread(1, 15, (k * 5) % kN)));
    }
}
BENCHMARK(BM_Alfa1sAir);

void BM_Alfa2Gas(benchmark::State& state) {
    const auto& f = bench::Registered("Alfa2Gas");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, Spread(150, 1000, k), Spread(5, 20, (k * 7) % kN),
                                                   Spread(0.03, 0.2, (k * 13) % kN),
                                                   Spread(0.02, 0.08, (k * 5) % kN)));
    }
}
BENCHMARK(BM_Alfa2Gas);

void BM_Alfar(benchmark::State& state) {
    const auto& f = bench::Registered("Alfar");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(bench::CallScalar(f, Spread(600, 1400, k),
                                                   Spread(250, 550, (k * 7) % kN),
                                                   Spread(0.1, 0.6, (k * 13) % kN)));
    }
}
BENCHMARK(BM_Alfar);

// ---------------------------------------------------------------------------
// Furnace: heat input 12000-30000 kJ/kg, excess air 1.1-1.4, walls of
// 800-2500 m2; and the air heater.

void BM_Tadiab(benchmark::State& state) {
    const auto& f = bench::Registered("Tadiab");
    const FuelArgument fuel;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(CallWithFuel<2>(
            f, {Spread(1.1, 1.4, (k * 7) % kN), Spread(12000, 30000, k)}, fuel.array));
    }
}
BENCHMARK(BM_Tadiab);

// Heat inputs above the enthalpy maximum: every pass of the fixed point, then
// the whole bracket walk, to NaN. The slowest call of the family.
void BM_TadiabNoRoot(benchmark::State& state) {
    const auto& f = bench::Registered("Tadiab");
    const FuelArgument fuel;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(CallWithFuel<2>(f, {1.2, Spread(35000, 60000, k)}, fuel.array));
    }
}
BENCHMARK(BM_TadiabNoRoot);

template <const char* kName>
void BM_Exit(benchmark::State& state) {
    const auto& f = bench::Registered(kName);
    const FuelArgument fuel;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(CallWithFuel<8>(
            f,
            {Spread(800, 1300, (k * 3) % kN), Spread(1.1, 1.4, (k * 7) % kN), Spread(12000, 30000, k),
             10.0, Spread(800, 2500, (k * 13) % kN), 6.0, Spread(0.3, 0.7, (k * 5) % kN), 0.45},
            fuel.array));
    }
}
constexpr char ktKpBis[] = "tKpBis";
constexpr char kFindtKpBis[] = "FindtKpBis";
BENCHMARK_TEMPLATE(BM_Exit, ktKpBis);
BENCHMARK_TEMPLATE(BM_Exit, kFindtKpBis);

void BM_kLUVO(benchmark::State& state) {
    const auto& f = bench::Registered("kLUVO");
    const FuelArgument fuel;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kN;
        benchmark::DoNotOptimize(CallWithFuel<9>(
            f,
            {Spread(30, 250, k), Spread(150, 400, (k * 7) % kN), 1.1, 1.25, Spread(5, 20, (k * 13) % kN),
             0.8, 0.0096, 0.027, 20.0},
            fuel.array));
    }
}
BENCHMARK(BM_kLUVO);

}  // namespace
