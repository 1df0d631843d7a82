// The native part of the Python module: loads the plug-in through the stand-in
// host, as the worksheet application and the boilerkit tool do, lists what it
// registered and calls a registered function over many argument sets.
//
// A call builds the host records once per thread and calls the descriptor's
// entry directly for each element (the same entry, checks and statuses the
// host sees), with the interpreter lock released and the elements shared out
// over threads. Vector results are allocated by the plug-in through
// MathcadArrayAllocate, whose storage the stand-in keeps per thread.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/records.h"
#include "standin/standin.h"

namespace py = pybind11;

namespace {

using boilerkit::host::FunctionDescriptor;
using boilerkit::host::GenericEntry;
using boilerkit::host::HostArray;
using boilerkit::host::HostScalar;
using boilerkit::host::kArray;
using boilerkit::host::kMaxArguments;
using boilerkit::host::Status;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Elements handed to a thread at a time, and the least number of elements per
// thread worth starting a thread for.
constexpr std::size_t kBlock = 1024;
constexpr std::size_t kMinPerThread = 4096;

// One argument of an array call.
struct Argument {
    bool vector = false;
    const double* data = nullptr;  // scalar: one value per element, or null for `constant`;
                                   // vector: the rows, `length` values each
    double constant = 0.0;
    std::size_t length = 0;  // vector length
    std::size_t stride = 0;  // vector: values from one element's row to the next (0: one row)
};

struct Plan {
    GenericEntry entry = nullptr;
    standin::EntryInvoker invoke = nullptr;
    std::vector<Argument> args;
    bool vector_result = false;
    std::size_t width = 0;  // columns of a vector result
    double* values = nullptr;  // n values, or n x width
    std::int32_t* statuses = nullptr;
};

std::int32_t Narrow(Status s) {
    // Statuses are message numbers 1 to 15; anything out of int32 range is
    // still an error.
    if (s > std::numeric_limits<std::int32_t>::max() || s < std::numeric_limits<std::int32_t>::min())
        return -1;
    return static_cast<std::int32_t>(s);
}

// Host records for one thread's share of a call.
class Records {
public:
    explicit Records(const Plan& plan) : plan_(plan) {
        for (std::size_t k = 0; k < plan.args.size(); ++k) {
            const Argument& a = plan.args[k];
            if (a.vector) {
                columns_[k].assign(std::max<std::size_t>(a.length, 1), nullptr);
                arrays_[k] = HostArray{1, static_cast<std::uint32_t>(a.length), columns_[k].data(),
                                       nullptr};
                if (a.stride == 0) {
                    for (std::size_t c = 0; c < a.length; ++c) columns_[k][c] = const_cast<double*>(a.data + c);
                } else {
                    varying_vectors_[vector_count_++] = k;
                }
                pointers_[k] = &arrays_[k];
            } else {
                scalars_[k] = HostScalar{a.constant, 0.0};
                if (a.data != nullptr) varying_scalars_[scalar_count_++] = k;
                pointers_[k] = &scalars_[k];
            }
        }
    }

    // Points the records at element i's arguments.
    void Select(std::size_t i) {
        for (std::size_t j = 0; j < scalar_count_; ++j) {
            const std::size_t k = varying_scalars_[j];
            scalars_[k].real = plan_.args[k].data[i];
        }
        for (std::size_t j = 0; j < vector_count_; ++j) {
            const std::size_t k = varying_vectors_[j];
            const Argument& a = plan_.args[k];
            double* row = const_cast<double*>(a.data + i * a.stride);
            for (std::size_t c = 0; c < a.length; ++c) columns_[k][c] = row + c;
        }
    }

    const void* const* Pointers() const { return pointers_; }

private:
    const Plan& plan_;
    HostScalar scalars_[kMaxArguments] = {};
    HostArray arrays_[kMaxArguments] = {};
    std::vector<double*> columns_[kMaxArguments];
    const void* pointers_[kMaxArguments] = {};
    std::size_t varying_scalars_[kMaxArguments] = {};
    std::size_t varying_vectors_[kMaxArguments] = {};
    std::size_t scalar_count_ = 0;
    std::size_t vector_count_ = 0;
};

// Calls element i with the records already selected; stores its value(s) and
// status. Returns the column count the plug-in allocated (vector results).
std::size_t CallOne(const Plan& p, Records& r, std::size_t i) {
    if (!p.vector_result) {
        HostScalar out{kNaN, 0.0};
        const Status s = p.invoke(p.entry, &out, r.Pointers());
        p.values[i] = s == 0 ? out.real : kNaN;
        p.statuses[i] = Narrow(s);
        return 1;
    }
    HostArray out{0, 0, nullptr, nullptr};
    const Status s = p.invoke(p.entry, &out, r.Pointers());
    double* row = p.values + i * p.width;
    for (std::size_t c = 0; c < p.width; ++c) {
        row[c] = s == 0 && out.real != nullptr && c < out.cols ? out.real[c][0] : kNaN;
    }
    p.statuses[i] = Narrow(s);
    standin::ReleaseResultStorage();
    return out.cols;
}

void RunShare(const Plan& p, std::atomic<std::size_t>& next, std::size_t end) {
    Records r(p);
    for (;;) {
        const std::size_t begin = next.fetch_add(kBlock, std::memory_order_relaxed);
        if (begin >= end) return;
        const std::size_t stop = std::min(end, begin + kBlock);
        for (std::size_t i = begin; i < stop; ++i) {
            r.Select(i);
            CallOne(p, r, i);
        }
    }
}

// Elements [begin, end) over up to `threads` threads, the calling one included.
void Run(const Plan& p, std::size_t begin, std::size_t end, std::size_t threads) {
    if (begin >= end) return;
    const std::size_t n = end - begin;
    const std::size_t useful = std::max<std::size_t>(1, n / kMinPerThread);
    const std::size_t count = std::max<std::size_t>(1, std::min(threads, useful));
    std::atomic<std::size_t> next{begin};
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < count; ++t) {
        try {
            pool.emplace_back([&p, &next, end] { RunShare(p, next, end); });
        } catch (const std::system_error&) {
            break;  // no more threads: the ones started and this one do the rest
        }
    }
    RunShare(p, next, end);
    for (std::thread& t : pool) t.join();
}

const FunctionDescriptor& Descriptor(std::size_t position) {
    const auto& fs = standin::Functions();
    if (position < 1 || position > fs.size()) throw py::index_error("no function at that position");
    return *fs[position - 1];
}

using DoubleArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Array call of the function at `position` over n elements. Each argument is a
// float (the same for every element) or, for a scalar argument, a 1-D array of
// n values, for a vector argument a 2-D array of 1 or n rows. Returns the
// values (n, or n x width for a vector result) and the statuses (n).
py::tuple CallArray(std::size_t position, const py::list& args, std::size_t n, std::size_t threads) {
    const FunctionDescriptor& f = Descriptor(position);
    if (args.size() != f.argument_count) throw py::value_error("wrong number of arguments");
    Plan p;
    p.entry = f.entry;
    p.invoke = standin::InvokerFor(f.argument_count);
    p.vector_result = f.result_kind == kArray;
    std::vector<DoubleArray> keep;  // holds converted arrays alive during the call
    keep.reserve(args.size());
    for (std::size_t k = 0; k < args.size(); ++k) {
        Argument a;
        a.vector = f.argument_kinds[k] == kArray;
        py::handle h = args[k];
        if (!a.vector && (py::isinstance<py::float_>(h) || py::isinstance<py::int_>(h))) {
            a.constant = h.cast<double>();
        } else {
            keep.push_back(DoubleArray::ensure(h));
            const DoubleArray& arr = keep.back();
            if (!arr) throw py::type_error("argument is not an array of numbers");
            if (a.vector) {
                if (arr.ndim() != 2 || (arr.shape(0) != 1 && static_cast<std::size_t>(arr.shape(0)) != n))
                    throw py::value_error("vector argument must have 1 or n rows");
                a.length = static_cast<std::size_t>(arr.shape(1));
                a.stride = arr.shape(0) == 1 ? 0 : a.length;
                a.data = arr.data();
            } else {
                if (arr.ndim() != 1 || static_cast<std::size_t>(arr.shape(0)) != n)
                    throw py::value_error("scalar argument array must have n values");
                a.data = arr.data();
            }
        }
        p.args.push_back(a);
    }

    py::array_t<std::int32_t> statuses(static_cast<py::ssize_t>(n));
    p.statuses = statuses.mutable_data();
    if (!p.vector_result) {
        py::array_t<double> values(static_cast<py::ssize_t>(n));
        p.values = values.mutable_data();
        {
            py::gil_scoped_release release;
            Run(p, 0, n, threads);
        }
        return py::make_tuple(values, statuses);
    }

    // A vector result: the plug-in allocates the result before it reads any
    // argument, so the first element's call tells the width, whatever its status.
    std::size_t width = 0;
    double first[64];
    std::int32_t first_status = 0;
    {
        py::gil_scoped_release release;
        Plan probe = p;
        std::vector<Argument> probe_args = p.args;
        std::vector<double> nan_rows;
        if (n == 0) {  // no element to ask: the width comes from a call on NaN arguments
            for (Argument& a : probe_args) {
                if (a.vector) {
                    nan_rows.assign(std::max<std::size_t>(nan_rows.size(), a.length), kNaN);
                } else {
                    a.data = nullptr;
                    a.constant = kNaN;
                }
            }
            for (Argument& a : probe_args) {
                if (a.vector) {
                    a.data = nan_rows.data();
                    a.stride = 0;
                }
            }
        }
        probe.args = probe_args;
        probe.width = std::size(first);
        probe.values = first;
        probe.statuses = &first_status;
        Records r(probe);
        r.Select(0);
        width = std::min(CallOne(probe, r, 0), std::size(first));
    }
    py::array_t<double> values({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(width)});
    p.values = values.mutable_data();
    p.width = width;
    if (n > 0) {
        std::copy(first, first + width, p.values);
        p.statuses[0] = first_status;
        py::gil_scoped_release release;
        Run(p, 1, n, threads);
    }
    return py::make_tuple(values, statuses);
}

// One call with Python numbers (scalar arguments) and sequences of numbers
// (vector arguments). Returns (value, status); the value of a vector result is
// a list of the allocated width.
py::tuple CallScalar(std::size_t position, const py::sequence& args) {
    const FunctionDescriptor& f = Descriptor(position);
    if (args.size() != f.argument_count) throw py::value_error("wrong number of arguments");
    HostScalar scalars[kMaxArguments] = {};
    HostArray arrays[kMaxArguments] = {};
    std::vector<double> data[kMaxArguments];
    std::vector<double*> columns[kMaxArguments];
    const void* pointers[kMaxArguments] = {};
    for (std::size_t k = 0; k < f.argument_count; ++k) {
        if (f.argument_kinds[k] == kArray) {
            data[k] = args[k].cast<std::vector<double>>();
            columns[k].resize(std::max<std::size_t>(data[k].size(), 1));
            for (std::size_t c = 0; c < data[k].size(); ++c) columns[k][c] = &data[k][c];
            arrays[k] = HostArray{1, static_cast<std::uint32_t>(data[k].size()), columns[k].data(), nullptr};
            pointers[k] = &arrays[k];
        } else {
            scalars[k] = HostScalar{args[k].cast<double>(), 0.0};
            pointers[k] = &scalars[k];
        }
    }
    const standin::EntryInvoker invoke = standin::InvokerFor(f.argument_count);
    if (f.result_kind != kArray) {
        HostScalar out{kNaN, 0.0};
        Status s;
        {
            py::gil_scoped_release release;
            s = invoke(f.entry, &out, pointers);
        }
        return py::make_tuple(s == 0 ? out.real : kNaN, Narrow(s));
    }
    HostArray out{0, 0, nullptr, nullptr};
    Status s;
    std::vector<double> row;
    {
        py::gil_scoped_release release;
        s = invoke(f.entry, &out, pointers);
        for (std::uint32_t c = 0; c < out.cols; ++c) {
            row.push_back(s == 0 && out.real != nullptr ? out.real[c][0] : kNaN);
        }
        standin::ReleaseResultStorage();
    }
    return py::make_tuple(row, Narrow(s));
}

py::list Registry() {
    py::list out;
    std::size_t position = 1;
    for (const FunctionDescriptor* f : standin::Functions()) {
        py::list kinds;
        for (std::uint32_t k = 0; k < f->argument_count && k < kMaxArguments; ++k) {
            kinds.append(f->argument_kinds[k] == kArray ? "vector" : "scalar");
        }
        out.append(py::make_tuple(position++, f->name, f->parameters, f->description,
                                  py::tuple(kinds), f->result_kind == kArray ? "vector" : "scalar"));
    }
    return out;
}

void Load(const std::string& path) {
    std::string error;
    if (!standin::LoadPlugin(path, &error)) throw std::runtime_error(error);
}

}  // namespace

PYBIND11_MODULE(_boilerkit, m) {
    m.doc() = "Native part of boilerkit: the plug-in loaded through the stand-in host.";
    m.attr("PLUGIN_FILE") = BOILERKIT_PLUGIN_FILE;
    m.attr("BUILD_PLUGIN_PATH") = BOILERKIT_BUILD_PLUGIN_PATH;
    m.attr("__version__") = BOILERKIT_VERSION;  // the project's version
    m.def("load", &Load, py::arg("path"), "Loads the plug-in; it registers its functions.");
    m.def("registry", &Registry,
          "(position, name, parameters, description, argument kinds, result kind) per function.");
    m.def("error_text", [](long n) { return standin::ErrorText(n); }, py::arg("status"),
          "Registered text of error n, outer blanks removed.");
    m.def("call_array", &CallArray, py::arg("position"), py::arg("args"), py::arg("n"),
          py::arg("threads"));
    m.def("call_scalar", &CallScalar, py::arg("position"), py::arg("args"));
    m.def("refuse_allocations", &standin::RefuseAllocations, py::arg("refuse"),
          "Makes the host refuse (or grant again) every result allocation; for tests.");
}
