// Heat transfer: mean temperature differences, radiation, convective
// coefficients, furnace and air heater, called through their registered
// entries as the host calls them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "host/records.h"
#include "registry_call.h"
#include "standin/standin.h"

namespace {

using namespace boilerkit;

constexpr std::size_t kN = 256;

// Value i of kN spread over [lo, hi]; `stride` permutes the order so that the
// arguments of one call do not all move together.
double Spread(double lo, double hi, std::size_t i, std::size_t stride = 1) {
    return lo + (hi - lo) * ((i * stride) % kN + 0.5) / kN;
}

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
    }
    (std::make_index_sequence<N>{});
    return out.real;
}

// Runs the registered function `name` on the arguments args(k), k cycling
// through 0 .. kN-1: scalars only, or scalars and the example fuel.
template <typename Args>
void RunScalars(benchmark::State& state, const char* name, Args args) {
    const auto& f = bench::Registered(name);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto a = args(i++ % kN);
        benchmark::DoNotOptimize(
            std::apply([&](auto... x) { return bench::CallScalar(f, x...); }, a));
    }
}

template <typename Args>
void RunWithFuel(benchmark::State& state, const char* name, Args args) {
    const auto& f = bench::Registered(name);
    // The solid fuel of the examples.
    const standin::HostRow fuel({0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.01, 0.9});
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CallWithFuel(f, args(i++ % kN), fuel.array));
}

// Mean temperature differences: gas 400-900 in, 150-350 out; medium 50-120 in,
// 140 out; arrangement numbers 1, 2, 3.
auto CrossFlowArgs(std::size_t k) {
    return std::tuple{1.0 + k % 3, Spread(400, 900, k), Spread(150, 350, k, 7),
                      Spread(50, 120, k, 13), 140.0};
}
void BM_FiCross(benchmark::State& s) { RunScalars(s, "FiCross", CrossFlowArgs); }
void BM_dtCross(benchmark::State& s) { RunScalars(s, "dtCross", CrossFlowArgs); }
void BM_dtCounterflow(benchmark::State& s) {
    RunScalars(s, "dtCounterflow", [](std::size_t k) {
        return std::tuple{Spread(400, 900, k), Spread(150, 350, k, 7), 100.0, 140.0};
    });
}
BENCHMARK(BM_FiCross);
BENCHMARK(BM_dtCross);
BENCHMARK(BM_dtCounterflow);

// Gray-gas emissivity: 300-1500 deg C, H2O/CO2 ratios over every bracket,
// layers of 0.5-10 m, ash 0-0.05 kg/kg.
void BM_Emiss1(benchmark::State& s) {
    RunScalars(s, "Emiss1", [](std::size_t k) {
        return std::tuple{Spread(300, 1500, k), Spread(0.01, 0.5, k, 7), 0.12,
                          Spread(0.5, 10, k, 13)};
    });
}
auto AshArgs(std::size_t k) {
    return std::tuple{Spread(300, 1500, k), Spread(0.01, 0.5, k, 7), 0.12, Spread(0, 0.05, k, 3),
                      Spread(0.5, 10, k, 13)};
}
void BM_Emiss2(benchmark::State& s) { RunScalars(s, "Emiss2", AshArgs); }
void BM_Emiss3(benchmark::State& s) { RunScalars(s, "Emiss3", AshArgs); }
void BM_EmisGas(benchmark::State& s) {
    RunWithFuel(s, "EmisGas", [](std::size_t k) {
        return std::array{Spread(300, 1500, k), Spread(1.05, 1.5, k, 7), Spread(0.5, 10, k, 13)};
    });
}
BENCHMARK(BM_Emiss1);
BENCHMARK(BM_Emiss2);
BENCHMARK(BM_Emiss3);
BENCHMARK(BM_EmisGas);

// Tube banks: gas 300-1200 deg C (air 20-400), 5-20 m/s, tubes of 25-60 mm,
// pitches of 1.3-3.5 diameters, 1-15 rows.
auto FlueGasBankArgs(std::size_t k) {
    const double dz = Spread(0.025, 0.06, k, 11);
    return std::tuple{Spread(300, 1200, k),
                      Spread(5, 20, k, 7),
                      0.13,
                      0.09,
                      0.04,
                      dz,
                      dz * Spread(1.3, 3.5, k, 13),
                      dz * Spread(1.3, 3.5, k, 17),
                      Spread(1, 15, k, 5)};
}
void BM_Alfa1c(benchmark::State& s) { RunScalars(s, "Alfa1c", FlueGasBankArgs); }
void BM_Alfa1s(benchmark::State& s) { RunScalars(s, "Alfa1s", FlueGasBankArgs); }
void BM_Alfa1sAir(benchmark::State& s) {
    RunScalars(s, "Alfa1sAir", [](std::size_t k) {
        const double dz = Spread(0.025, 0.06, k, 11);
        return std::tuple{
            Spread(20, 400, k),           Spread(5, 20, k, 7),          dz,
            dz * Spread(1.3, 3.5, k, 13), dz * Spread(1.3, 3.5, k, 17), Spread(1, 15, k, 5)};
    });
}
BENCHMARK(BM_Alfa1c);
BENCHMARK(BM_Alfa1s);
BENCHMARK(BM_Alfa1sAir);

// Tubes and the radiation coefficient.
void BM_Alfa2Gas(benchmark::State& s) {
    RunScalars(s, "Alfa2Gas", [](std::size_t k) {
        return std::tuple{Spread(150, 1000, k), Spread(5, 20, k, 7), Spread(0.03, 0.2, k, 13),
                          Spread(0.02, 0.08, k, 5)};
    });
}
// Water and steam: 20-600 deg C at 1-30 MPa, every region of the steam core.
void BM_Alfa2(benchmark::State& s) {
    RunScalars(s, "Alfa2", [](std::size_t k) {
        return std::tuple{Spread(20, 600, k), Spread(1, 30, k, 7), Spread(0.5, 20, k, 13), 0.025};
    });
}
void BM_Alfar(benchmark::State& s) {
    RunScalars(s, "Alfar", [](std::size_t k) {
        return std::tuple{Spread(600, 1400, k), Spread(250, 550, k, 7), Spread(0.1, 0.6, k, 13)};
    });
}
BENCHMARK(BM_Alfa2Gas);
BENCHMARK(BM_Alfa2);
BENCHMARK(BM_Alfar);

// Furnace: heat input 12000-30000 kJ/kg, excess air 1.1-1.4, walls of
// 800-2500 m2, Psi 0.3-0.7.
void BM_Tadiab(benchmark::State& s) {
    RunWithFuel(s, "Tadiab", [](std::size_t k) {
        return std::array{Spread(1.1, 1.4, k, 7), Spread(12000, 30000, k)};
    });
}
// Heat inputs above the enthalpy maximum: every pass of the fixed point, then
// the whole bracket walk, to NaN. The slowest call of the family.
void BM_TadiabNoRoot(benchmark::State& s) {
    RunWithFuel(s, "Tadiab", [](std::size_t k) {
        return std::array{1.2, Spread(35000, 60000, k)};
    });
}
auto ExitArgs(std::size_t k) {
    return std::array{Spread(800, 1300, k, 3),  Spread(1.1, 1.4, k, 7),
                      Spread(12000, 30000, k),  10.0,
                      Spread(800, 2500, k, 13), 6.0,
                      Spread(0.3, 0.7, k, 5),   0.45};
}
void BM_tKpBis(benchmark::State& s) { RunWithFuel(s, "tKpBis", ExitArgs); }
void BM_FindtKpBis(benchmark::State& s) { RunWithFuel(s, "FindtKpBis", ExitArgs); }
BENCHMARK(BM_Tadiab);
BENCHMARK(BM_TadiabNoRoot);
BENCHMARK(BM_tKpBis);
BENCHMARK(BM_FindtKpBis);

// Air heater: air 30-250 deg C, gas 150-400 deg C, 5-20 kg/s of fuel.
void BM_kLUVO(benchmark::State& s) {
    RunWithFuel(s, "kLUVO", [](std::size_t k) {
        return std::array{Spread(30, 250, k),
                          Spread(150, 400, k, 7),
                          1.1,
                          1.25,
                          Spread(5, 20, k, 13),
                          0.8,
                          0.0096,
                          0.027,
                          20.0};
    });
}
BENCHMARK(BM_kLUVO);

}  // namespace
