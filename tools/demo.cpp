#include "tools/demo.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "standin/standin.h"
#include "tools/calls.h"

namespace boilerkit::cli {
namespace {

class Demo {
public:
    explicit Demo(std::ostream& out) : out_(out) {}

    void Heading(const char* text) { out_ << "\n" << text << "\n"; }

    // Evaluates a call through the registered function and prints one line:
    // label, call, value and unit. Returns the value (NaN on failure).
    double Line(const char* label, const std::string& call, const char* unit, int decimals) {
        ParsedCall parsed;
        std::string error;
        double value = std::nan("");
        std::string shown;
        const standin::FunctionDescriptor* f = nullptr;
        if (ParseCall(call, &parsed, &error) && (f = standin::Find(parsed.name)) != nullptr) {
            const standin::Result r = standin::Call(*f, parsed.args);
            if (r.call == standin::Result::Call::kMade && r.status == 0 && !r.is_array) {
                value = r.real;
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
                shown = buf;
            } else if (r.call == standin::Result::Call::kMade && r.status != 0) {
                shown = "error " + std::to_string(r.status) + ": " + standin::ErrorText(r.status);
            }
        }
        if (shown.empty()) {
            shown = "not available";
            failed_ = true;
        }
        char line[256];
        std::snprintf(line, sizeof line, "  %-44s %-28s = %s %s", label, call.c_str(),
                      shown.c_str(), unit);
        out_ << line << "\n";
        return value;
    }

    bool failed() const { return failed_; }

private:
    std::ostream& out_;
    bool failed_ = false;
};

}  // namespace

int RunDemo(std::ostream& out) {
    Demo d(out);
    out << "boilerkit demo: a steam boiler, worked through the registered functions\n";

    d.Heading("Drum and saturation line");
    d.Line("saturation pressure at 250 deg C", "pSat(250)", "MPa", 4);
    d.Line("saturation temperature in a 12 MPa drum", "tSat(12)", "deg C", 2);

    return d.failed() ? 1 : 0;
}

}  // namespace boilerkit::cli
