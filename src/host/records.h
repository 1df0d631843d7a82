// Records exchanged with the worksheet host. Their layout belongs to the host's
// user-function interface: field order and widths are fixed, the pointer width
// follows the build (4 bytes on 32-bit Windows, 8 bytes on 64-bit targets).
#pragma once

#include <cstddef>
#include <cstdint>

namespace boilerkit::host {

// Status returned by every user function: 0 for success, otherwise the 1-based
// number of a registered error message. Pointer-sized, so that a host reading
// the whole return register never sees stale upper bits.
using Status = std::intptr_t;

// A scalar argument or result: real part, then imaginary part.
struct HostScalar {
    double real;
    double imag;
};

// A matrix argument or result. The library reads and writes only `cols` and
// `real`; `rows` of an argument is never read and `imag` is never touched.
struct HostArray {
    std::uint32_t rows;
    std::uint32_t cols;
    double** real;  // one pointer per column, each to `rows` doubles
    double** imag;  // the same form, or null
};

// Kinds of results and arguments in a descriptor.
enum Kind : std::uint32_t { kNone = 0, kScalar = 1, kArray = 2 };

constexpr std::size_t kMaxArguments = 10;

// Generic function pointer stored in a descriptor; the host calls it with the
// signature the kinds describe: Status f(void* result, const void* arg1, ...).
using GenericEntry = void (*)();

struct FunctionDescriptor {
    const char* name;         // the function's name in the worksheet
    const char* parameters;   // argument list shown by the host, e.g. "t,p"
    const char* description;  // one-line description
    GenericEntry entry;       // the user function
    std::uint32_t result_kind;
    std::uint32_t argument_count;  // 1 to 10
    std::uint32_t argument_kinds[kMaxArguments];  // unused slots are 0
};

constexpr std::size_t kErrorMessageCount = 15;

// The 15 error texts, registered once; message n is entry n - 1.
using ErrorMessageTable = const char* const[kErrorMessageCount];

// Layout checks. With 4-byte pointers these are the offsets of the 32-bit host:
// 0, 4, 8, 12, 16, 20, 24 and 64 bytes in all.
constexpr std::size_t kPtr = sizeof(void*);
static_assert(sizeof(GenericEntry) == kPtr);
static_assert(kPtr == 4 || kPtr == 8);
static_assert(offsetof(FunctionDescriptor, name) == 0);
static_assert(offsetof(FunctionDescriptor, parameters) == 1 * kPtr);
static_assert(offsetof(FunctionDescriptor, description) == 2 * kPtr);
static_assert(offsetof(FunctionDescriptor, entry) == 3 * kPtr);
static_assert(offsetof(FunctionDescriptor, result_kind) == 4 * kPtr);
static_assert(offsetof(FunctionDescriptor, argument_count) == 4 * kPtr + 4);
static_assert(offsetof(FunctionDescriptor, argument_kinds) == 4 * kPtr + 8);
static_assert(sizeof(FunctionDescriptor) == 4 * kPtr + 48);
static_assert(kPtr != 4 || sizeof(FunctionDescriptor) == 64);

static_assert(sizeof(HostScalar) == 16);
static_assert(offsetof(HostScalar, real) == 0);
static_assert(offsetof(HostScalar, imag) == 8);

static_assert(offsetof(HostArray, rows) == 0);
static_assert(offsetof(HostArray, cols) == 4);
static_assert(offsetof(HostArray, real) == 8);
static_assert(offsetof(HostArray, imag) == 8 + kPtr);
static_assert(sizeof(HostArray) == 8 + 2 * kPtr);

}  // namespace boilerkit::host
