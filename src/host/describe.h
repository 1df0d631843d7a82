// Building descriptors from user functions. A user function is written with
// its real record types,
//     Status h_tp(HostScalar* result, const HostScalar* t, const HostScalar* p);
// and Describe<&h_tp>(...) derives its result kind, argument count and kinds
// from that signature, and wraps it in an entry with the host's signature
// (every parameter a pointer) that runs it inside an FpGuard.
#pragma once

#include <cstdint>

#include "host/fp_guard.h"
#include "host/records.h"

namespace boilerkit::host {

template <typename T> struct KindOf;
template <> struct KindOf<HostScalar> { static constexpr std::uint32_t value = kScalar; };
template <> struct KindOf<HostArray> { static constexpr std::uint32_t value = kArray; };

template <typename T> using AnyConstPtr = const void*;

template <auto F> struct EntryOf;

template <typename R, typename... A, Status (*F)(R*, const A*...)>
struct EntryOf<F> {
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= kMaxArguments);
    static Status Call(void* result, AnyConstPtr<A>... args) {
        FpGuard guard;
        return F(static_cast<R*>(result), static_cast<const A*>(args)...);
    }
    static constexpr std::uint32_t kResultKind = KindOf<R>::value;
    static constexpr std::uint32_t kCount = sizeof...(A);
    static constexpr std::uint32_t kKinds[sizeof...(A)] = {KindOf<A>::value...};
};

// Not constexpr: the entry needs a reinterpret_cast to the generic pointer
// type, so the table is initialised when the library is loaded, before the
// load notification reaches the entry.
template <auto F>
FunctionDescriptor Describe(const char* name, const char* parameters,
                                      const char* description) {
    using E = EntryOf<F>;
    FunctionDescriptor d{name, parameters, description,
                         reinterpret_cast<GenericEntry>(&E::Call), E::kResultKind, E::kCount, {}};
    for (std::uint32_t i = 0; i < E::kCount; ++i) d.argument_kinds[i] = E::kKinds[i];
    return d;
}

}  // namespace boilerkit::host

// One table row: BOILERKIT_FUNCTION(h_tp, "t,p", "description").
#define BOILERKIT_FUNCTION(fn, parameters, description) \
    ::boilerkit::host::Describe<&::boilerkit::user::fn>(#fn, parameters, description)
