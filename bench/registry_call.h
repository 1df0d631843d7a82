// Calling a registered user function through its descriptor's entry, as the
// host does (floating-point guard included), for the benchmarks.
#pragma once

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/records.h"
#include "host/registry.h"

namespace boilerkit::bench {

inline const host::FunctionDescriptor& Registered(const char* name) {
    for (const host::FunctionDescriptor& d : host::Registry()) {
        if (std::strcmp(d.name, name) == 0) return d;
    }
    throw std::runtime_error(std::string("not registered: ") + name);
}

// Entry of a scalar function of N scalar arguments.
template <typename... A>
inline auto EntryFor(const host::FunctionDescriptor& d) {
    using Fn = host::Status (*)(void*, decltype((void)sizeof(A), static_cast<const void*>(nullptr))...);
    return reinterpret_cast<Fn>(d.entry);
}

// Calls a scalar function of scalar arguments; returns the real part.
template <typename... A>
inline double CallScalar(const host::FunctionDescriptor& d, A... args) {
    const host::HostScalar in[] = {host::HostScalar{static_cast<double>(args), 0.0}...};
    host::HostScalar out{0.0, 0.0};
    const auto fn = EntryFor<A...>(d);
    [&]<std::size_t... I>(std::index_sequence<I...>) { fn(&out, &in[I]...); }(
        std::index_sequence_for<A...>{});
    return out.real;
}

// n values spread evenly over [lo, hi], at the midpoints of n equal steps.
inline std::vector<double> Spread(double lo, double hi, int n) {
    std::vector<double> v(n);
    for (int i = 0; i < n; ++i) v[i] = lo + (hi - lo) * (i + 0.5) / n;
    return v;
}

}  // namespace boilerkit::bench
