// The stand-in host: our own implementation of the host's interface library
// mcaduser, plus the calls a worksheet host would make. It records what a
// plug-in registers, owns the storage of array results, can be told to refuse
// the error table or an allocation, and calls a registered function through its
// descriptor's entry with real host records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/mcaduser.h"
#include "host/records.h"

#if defined(_WIN32) && defined(BOILERKIT_BUILDING_MCADUSER)
#define BOILERKIT_STANDIN_API __declspec(dllexport)
#elif defined(_WIN32)
#define BOILERKIT_STANDIN_API __declspec(dllimport)
#else
#define BOILERKIT_STANDIN_API __attribute__((visibility("default")))
#endif

namespace standin {

using boilerkit::host::FunctionDescriptor;
using boilerkit::host::Status;

// An argument as a worksheet formula would pass it.
struct BOILERKIT_STANDIN_API Value {
    bool is_array = false;
    double real = 0.0;  // scalar
    double imag = 0.0;
    std::uint32_t rows = 0;  // array, column-major: element (r, c) at data[c * rows + r]
    std::uint32_t cols = 0;
    std::vector<double> data;

    static Value Scalar(double re, double im = 0.0);
    static Value Row(std::vector<double> values);  // 1 x N
    static Value Matrix(std::uint32_t rows, std::uint32_t cols, std::vector<double> column_major);
};

// A 1 x N host array record over its own copy of a row of values, for callers
// that hand records to an entry directly (benchmarks, record-level tests).
// Movable (the column pointers stay valid), not copyable.
struct HostRow {
    explicit HostRow(std::vector<double> v) : values(std::move(v)), columns(values.size()) {
        for (std::size_t i = 0; i < values.size(); ++i) columns[i] = &values[i];
        array = {1, static_cast<std::uint32_t>(values.size()), columns.data(), nullptr};
    }
    HostRow(HostRow&&) = default;
    HostRow& operator=(HostRow&&) = default;
    HostRow(const HostRow&) = delete;
    HostRow& operator=(const HostRow&) = delete;

    std::vector<double> values;
    std::vector<double*> columns;
    boilerkit::host::HostArray array;
};

// Outcome of one call.
struct Result {
    enum class Call { kMade, kWrongArgumentCount, kWrongArgumentKind };
    Call call = Call::kMade;
    Status status = 0;
    bool is_array = false;
    double real = 0.0;  // scalar result as left in the record
    double imag = 0.0;
    std::vector<double> row;  // first row of an array result
};

// What the plug-in registered, in order.
BOILERKIT_STANDIN_API const std::vector<const FunctionDescriptor*>& Functions();
BOILERKIT_STANDIN_API const FunctionDescriptor* Find(std::string_view name);
// The registered error texts (empty until a table was accepted).
BOILERKIT_STANDIN_API const std::vector<std::string>& ErrorMessages();
// Text of error n (1-based) with leading and trailing blanks removed; empty if
// there is no such message.
BOILERKIT_STANDIN_API std::string ErrorText(Status n);

// Host behaviour for tests.
BOILERKIT_STANDIN_API void RefuseErrorTable(bool refuse);
BOILERKIT_STANDIN_API void RefuseAllocations(bool refuse);
// Forgets every registration and returns to the default behaviour.
BOILERKIT_STANDIN_API void Reset();

// Storage of array results is kept per thread: MathcadArrayAllocate may be
// called from several threads at once. A thread's storage stays valid until
// that thread's next Call, Reset or ReleaseResultStorage. A host that calls
// entries itself (not through Call) releases it after reading each result.
BOILERKIT_STANDIN_API void ReleaseResultStorage();

// Calls a descriptor's entry with `count` argument pointers, as the host does:
// the entry's own signature, result record first. Null outside 1 ..
// kMaxArguments. For callers that build the records themselves and call one
// entry many times.
using EntryInvoker = Status (*)(boilerkit::host::GenericEntry entry, void* result,
                                const void* const* args);
BOILERKIT_STANDIN_API EntryInvoker InvokerFor(std::size_t count);

// Calls a registered function through its entry. The scalar result record
// starts as (NaN, `initial_imag`) so that callers can see what was written.
BOILERKIT_STANDIN_API Result Call(const FunctionDescriptor& f, const std::vector<Value>& args,
                                  double initial_imag = 0.0);

// Loads a plug-in as the worksheet application does: opens the shared library
// and delivers the process-attach notification, in which it registers. Returns
// false with a message when the library cannot be opened or refuses the load.
BOILERKIT_STANDIN_API bool LoadPlugin(const std::string& path, std::string* error);
// Delivers process detach and closes the library.
BOILERKIT_STANDIN_API void UnloadPlugin();

}  // namespace standin
