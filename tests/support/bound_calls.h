// Calls on every range bound that a user function checks: exactly at the
// bound and one rounding step (the neighbouring double) inside and outside,
// so that a build that compares or computes differently at a bound (x87
// extended precision against SSE doubles) gives another status or value.
// The bounds are the constants of host/ranges.h and of the cross-flow
// admissibility check; the calls are texts as the tool reads them.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/ranges.h"
#include "tools/calls.h"

namespace boilerkit::testing {

// The bound, the double below and the double above, in call text.
inline std::vector<std::string> AroundBound(double bound) {
    return {cli::FormatNumber(std::nextafter(bound, -INFINITY)), cli::FormatNumber(bound),
            cli::FormatNumber(std::nextafter(bound, INFINITY))};
}

// `before` + value + `after` for each function and each value around both
// bounds.
inline void AddBoundCalls(std::vector<std::string>& out, std::initializer_list<const char*> names,
                          const char* before, const char* after, double lo, double hi) {
    for (const char* name : names) {
        for (double bound : {lo, hi}) {
            for (const std::string& v : AroundBound(bound)) {
                out.push_back(std::string(name) + "(" + before + v + after + ")");
            }
        }
    }
}

inline std::vector<std::string> BoundCalls() {
    using namespace host;
    std::vector<std::string> calls;
    // Saturation line and saturated phases: t [deg C].
    AddBoundCalls(calls, {"pSat", "h1Sat", "h2Sat", "v1Sat", "v2Sat", "s1Sat", "s2Sat"}, "", "",
                  kSteamTemperatureMin, kSatTemperatureMax);
    AddBoundCalls(calls, {"Cp1Sat", "Cp2Sat", "Visc1Sat", "Visc2Sat", "Lambda1Sat", "Lambda2Sat"},
                  "", "", kSteamTemperatureMin, kSatTransportTemperatureMax);
    // tSat: p [MPa].
    AddBoundCalls(calls, {"tSat"}, "", "", kSteamPressureMin, kSatPressureMax);
    // (t, p): t at 1 MPa, p at 300 deg C, and the four corners.
    const auto tp = {"h_tp", "v_tp", "s_tp", "Cp", "Visc", "Lambda"};
    AddBoundCalls(calls, tp, "", ", 1", kSteamTemperatureMin, kSteamTemperatureMax);
    AddBoundCalls(calls, tp, "300, ", "", kSteamPressureMin, kSteamPressureMax);
    AddBoundCalls(calls, {"Alfa2"}, "", ", 1, 10, 0.05", kSteamTemperatureMin, kSteamTemperatureMax);
    AddBoundCalls(calls, {"Alfa2"}, "300, ", ", 10, 0.05", kSteamPressureMin, kSteamPressureMax);
    for (const char* name : tp) {
        for (double t : {kSteamTemperatureMin, kSteamTemperatureMax}) {
            for (double p : {kSteamPressureMin, kSteamPressureMax}) {
                calls.push_back(std::string(name) + "(" + cli::FormatNumber(t) + ", " +
                                cli::FormatNumber(p) + ")");
            }
        }
    }
    // (t, v): t at 0.05 m3/kg.
    AddBoundCalls(calls, {"s_tv", "h_tv", "p_tv"}, "", ", 0.05", kSteamTemperatureMin,
                  kSteamTemperatureMax);
    // (p, s) at 6 kJ/(kg K) and (p, h) at 2500 kJ/kg: p.
    AddBoundCalls(calls, {"t_ps", "h_ps", "v_ps", "x_ps"}, "", ", 6", kSteamPressureMin,
                  kSteamPressureMax);
    AddBoundCalls(calls, {"t_ph", "s_ph", "v_ph", "x_ph", "Visc_ph"}, "", ", 2500",
                  kSteamPressureMin, kSteamPressureMax);
    // Cross-flow admissibility: with R < 1, P = 1 where the hot outlet
    // temperature (third argument) meets the cold inlet (fourth); with R > 1,
    // P R = 1 where the cold outlet (fifth) meets the hot inlet (second).
    for (const char* name : {"FiCross", "dtCross"}) {
        for (const std::string& v : AroundBound(150.0)) {
            calls.push_back(std::string(name) + "(4, 550, " + v + ", 150, 300)");
        }
        for (const std::string& v : AroundBound(550.0)) {
            calls.push_back(std::string(name) + "(4, 550, 350, 150, " + v + ")");
        }
    }
    return calls;
}

}  // namespace boilerkit::testing
