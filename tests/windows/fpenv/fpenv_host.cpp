// A test host that calls the plug-in from a caller with a foreign
// floating-point environment, for the Windows builds under Wine and natively.
// It loads the plug-in through the stand-in host as the boilerkit tool does,
// reads calls (one a line, '#' comments and blank lines skipped) from standard
// input, sets the named environment before each call, and prints each result
// as `boilerkit eval` does, so that its output compares line by line with the
// tool's. After each call it checks that the environment is exactly the one
// it set (flags included).
//
//   boilerkit_fpenv_host ENVIRONMENT [PLUGIN] < calls
//   boilerkit_fpenv_host --environments     the environment names
//   boilerkit_fpenv_host --bound-calls      calls on every range bound
//
// Exit status: 0; 2 a call could not be made or the plug-in not loaded; 3 a
// call left another environment than the one it was called in.
#include <cstdio>
#include <iostream>
#include <string>

#include "standin/standin.h"
#include "support/bound_calls.h"
#include "support/fp_env.h"
#include "tools/calls.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace boilerkit::testing;

#if defined(_WIN32)
constexpr const char* kPlugin = "boilerkit.dll";
#else
constexpr const char* kPlugin = "libboilerkit.so";
#endif

// The plug-in beside this program unless named.
std::string PluginPath(const char* argv0, int argc, char** argv) {
    if (argc > 2) return argv[2];
    const std::string self = argv0;
    const auto slash = self.find_last_of("\\/");
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + kPlugin;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "--environments") {
        for (const FpEnvironment& e : kFpEnvironments) std::printf("%s\n", e.name);
        return 0;
    }
    if (what == "--bound-calls") {
        for (const BoundCall& c : BoundCalls()) std::printf("%s\n", c.text.c_str());
        return 0;
    }
    const FpEnvironment* env = FindFpEnvironment(what);
    if (env == nullptr) {
        std::fprintf(stderr, "usage: boilerkit_fpenv_host ENVIRONMENT [PLUGIN] < calls\n"
                             "       boilerkit_fpenv_host --environments | --bound-calls\n");
        return 2;
    }
    std::string error;
    if (!standin::LoadPlugin(PluginPath(argv[0], argc, argv), &error)) {
        std::fprintf(stderr, "boilerkit_fpenv_host: %s\n", error.c_str());
        return 2;
    }
    int rc = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // Parsing and printing run in the program's own environment (the C
        // runtime's conversions follow the rounding mode too); only the calls
        // are made in the environment under test.
        bool left_other = false;
        const auto call_in_environment = [&](const standin::FunctionDescriptor& f,
                                             const std::vector<standin::Value>& args) {
            const FpState own = ReadFpState();
            const FpState set = SetFpEnvironment(*env);
            const standin::Result r = standin::Call(f, args);
            const FpState after = ReadFpState();
            RestoreFpState(own);
            if (!(after == set) && !left_other) {
                left_other = true;
                std::fprintf(stderr,
                             "boilerkit_fpenv_host: %s: %s left MXCSR %#x, x87 control %#x, x87 "
                             "flags %#x (called with %#x, %#x, 0)\n",
                             env->name, f.name, after.mxcsr, after.x87_control, after.x87_flags,
                             set.mxcsr, set.x87_control);
            }
            return r;
        };
        const boilerkit::cli::Evaluation e = boilerkit::cli::Evaluate(line, call_in_environment);
        if (e.kind == boilerkit::cli::Evaluation::Kind::kNotMade) {
            std::fprintf(stderr, "boilerkit_fpenv_host: cannot call %s: %s\n",
                         boilerkit::cli::EchoText(line).c_str(), e.error.c_str());
            rc = 2;
            continue;
        }
        if (left_other) rc = 3;
        std::printf("%s\n", boilerkit::cli::PlainLine(e).c_str());
    }
    std::fflush(stdout);
    standin::UnloadPlugin();
    return rc;
}
