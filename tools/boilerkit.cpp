// The boilerkit tool: loads the plug-in through the stand-in host, exactly as
// the worksheet application would, and lists, evaluates or demonstrates its
// functions.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "standin/standin.h"
#include "tools/calls.h"
#include "tools/demo.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <cfenv>
#include <climits>
#include <unistd.h>
#endif
#if defined(_WIN32)
#include <float.h>
#endif

#ifndef BOILERKIT_VERSION
#define BOILERKIT_VERSION "0.0.0"
#endif
#ifndef BOILERKIT_PLUGIN_FILE
#define BOILERKIT_PLUGIN_FILE "libboilerkit.so"
#endif

namespace {

using boilerkit::cli::FormatNumber;
using boilerkit::cli::JsonNumber;
using boilerkit::cli::JsonString;
using boilerkit::cli::ParseCall;
using boilerkit::cli::ParsedCall;

constexpr const char* kUsage =
    "usage: boilerkit [--plugin FILE] [--fp-traps] COMMAND\n"
    "\n"
    "commands:\n"
    "  list                 one line per registered function: position, name,\n"
    "                       parameter text, description (tab-separated)\n"
    "  eval [--json] CALL...  evaluate calls such as 'h_tp(300, 10)' or\n"
    "                       'V0Air([0.1, 0.2, 0.5, 0.04, 0.1, 0.01, 0.01, 0.1])'\n"
    "  eval [--json] -      evaluate calls from standard input, one a line\n"
    "                       ('#' comments and blank lines are skipped)\n"
    "  demo                 a worked boiler calculation\n"
    "  --help, --version\n"
    "\n"
    "options:\n"
    "  --plugin FILE        load this plug-in instead of the one beside the tool\n"
    "  --fp-traps           unmask floating-point exceptions (invalid, division by\n"
    "                       zero, overflow) before calling, as some hosts run\n"
    "\n"
    "exit status: 0 all calls succeeded; 1 a function returned an error status;\n"
    "2 a call could not be made (unknown name, wrong arguments, malformed text)\n";

// The plug-in beside the executable (the build tree), or else where the
// installed layout puts it, BOILERKIT_PLUGIN_INSTALL_DIR relative to the
// executable's folder (lib/boilerkit beside bin/; the zip's folder above tools/).
std::string DefaultPluginPath() {
#if defined(_WIN32)
    char buf[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    std::string exe(buf, n);
    const auto slash = exe.find_last_of("\\/");
#else
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    const auto slash = exe.find_last_of('/');
#endif
    const std::string dir = slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
    const std::string beside = dir + "/" + BOILERKIT_PLUGIN_FILE;
#ifdef BOILERKIT_PLUGIN_INSTALL_DIR
    if (std::FILE* f = std::fopen(beside.c_str(), "rb")) {
        std::fclose(f);
        return beside;
    }
    return dir + "/" BOILERKIT_PLUGIN_INSTALL_DIR "/" + BOILERKIT_PLUGIN_FILE;
#else
    return beside;
#endif
}

// Runs the calls with floating-point exceptions unmasked, the way a host may:
// every user function must mask them itself and hand the environment back.
void UnmaskFloatingPointExceptions() {
#if defined(_WIN32)
    unsigned int current = 0;
    _controlfp_s(&current, _MCW_EM & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW), _MCW_EM);
#else
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
#endif
}

int List() {
    int position = 1;
    for (const standin::FunctionDescriptor* f : standin::Functions()) {
        std::printf("%d\t%s\t%s\t%s\n", position++, f->name, f->parameters, f->description);
    }
    return 0;
}

// Evaluates one call text; returns 0, 1 (error status) or 2 (call not made).
int EvalOne(const std::string& text, bool json) {
    ParsedCall call;
    std::string error;
    if (!ParseCall(text, &call, &error)) {
        std::fprintf(stderr, "boilerkit: %s: %s\n", error.c_str(), text.c_str());
        return 2;
    }
    const standin::FunctionDescriptor* f = standin::Find(call.name);
    if (f == nullptr) {
        std::fprintf(stderr, "boilerkit: unknown function %s: %s\n", call.name.c_str(),
                     text.c_str());
        return 2;
    }
    const standin::Result r = standin::Call(*f, call.args);
    if (r.call != standin::Result::Call::kMade) {
        const char* what = r.call == standin::Result::Call::kWrongArgumentCount
                               ? "wrong number of arguments"
                               : "a scalar where a vector is expected, or the reverse";
        std::fprintf(stderr, "boilerkit: %s(%s): %s: %s\n", f->name, f->parameters, what,
                     text.c_str());
        return 2;
    }
    std::string value;
    if (r.status != 0) {
        value = json ? "null" : "error " + std::to_string(r.status) + ": " + standin::ErrorText(r.status);
    } else if (r.is_array) {
        value = "[";
        for (std::size_t j = 0; j < r.row.size(); ++j) {
            if (j) value += ", ";
            value += json ? JsonNumber(r.row[j]) : FormatNumber(r.row[j]);
        }
        value += "]";
    } else {
        value = json ? JsonNumber(r.real) : FormatNumber(r.real);
    }
    if (json) {
        std::printf("{\"call\": %s, \"status\": %d, \"value\": %s}\n", JsonString(text).c_str(),
                    static_cast<int>(r.status), value.c_str());
    } else {
        std::printf("%s\n", value.c_str());
    }
    return r.status != 0 ? 1 : 0;
}

bool SkipLine(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

int Eval(const std::vector<std::string>& calls, bool json) {
    int worst = 0;
    auto note = [&](int rc) { worst = rc > worst ? rc : worst; };
    if (calls.size() == 1 && calls[0] == "-") {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!SkipLine(line)) note(EvalOne(line, json));
        }
    } else {
        for (const std::string& c : calls) note(EvalOne(c, json));
    }
    std::fflush(stdout);
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The same bytes as the native tool: no carriage returns added.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string plugin = DefaultPluginPath();
    bool fp_traps = false;
    for (bool more = true; more && !args.empty();) {
        more = false;
        if (args.size() >= 2 && args[0] == "--plugin") {
            plugin = args[1];
            args.erase(args.begin(), args.begin() + 2);
            more = true;
        } else if (args[0] == "--fp-traps") {
            fp_traps = true;
            args.erase(args.begin());
            more = true;
        }
    }
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = args[0];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("boilerkit %s\n", BOILERKIT_VERSION);
        return 0;
    }
    if (command != "list" && command != "eval" && command != "demo") {
        std::fprintf(stderr, "boilerkit: unknown command %s\n%s", command.c_str(), kUsage);
        return 2;
    }
    std::string error;
    if (!standin::LoadPlugin(plugin, &error)) {
        std::fprintf(stderr, "boilerkit: %s\n", error.c_str());
        return 2;
    }
    if (fp_traps) UnmaskFloatingPointExceptions();
    int rc = 0;
    if (command == "list") {
        rc = List();
    } else if (command == "demo") {
        rc = boilerkit::cli::RunDemo(std::cout);
        std::cout.flush();
    } else {
        bool json = false;
        std::vector<std::string> calls(args.begin() + 1, args.end());
        if (!calls.empty() && calls[0] == "--json") {
            json = true;
            calls.erase(calls.begin());
        }
        if (calls.empty()) {
            std::fputs("boilerkit: eval needs calls, or - for standard input\n", stderr);
            rc = 2;
        } else {
            rc = Eval(calls, json);
        }
    }
    standin::UnloadPlugin();
    return rc;
}
