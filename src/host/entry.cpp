#include "host/entry.h"

#include "host/errors.h"
#include "host/mcaduser.h"
#include "host/registry.h"

namespace boilerkit::host {

int HandleLoadNotification(void* module, unsigned reason, RuntimeHook runtime) {
    if (reason > kThreadDetach) return 1;
    if (!runtime(module, reason)) return 0;
    if (reason != kProcessAttach) return 1;
    if (CreateUserErrorMessageTable(module, kErrorMessageCount, kErrorMessages) == 0) return 1;
    for (const FunctionDescriptor& d : Registry()) {
        CreateUserFunction(module, &d);  // a refused registration is not noticed
    }
    return 1;
}

namespace {

// On Linux the dynamic loader has started the C++ runtime before the tool
// delivers any notification; on Windows the MinGW start-up code has done so
// before DllMain runs. Nothing is left to do here.
bool RuntimeAlreadyStarted(void*, unsigned) { return true; }

}  // namespace
}  // namespace boilerkit::host

#if defined(_WIN32)
#include <windows.h>
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    return boilerkit::host::HandleLoadNotification(module, reason,
                                                   boilerkit::host::RuntimeAlreadyStarted);
}
#else
// The load notification of the native build: the loader (the boilerkit tool)
// calls it after dlopen with reason 1 and before dlclose with reason 0.
extern "C" __attribute__((visibility("default"))) int BoilerkitLoadNotification(
    void* module, unsigned reason, void* /*reserved*/) {
    return boilerkit::host::HandleLoadNotification(module, reason,
                                                   boilerkit::host::RuntimeAlreadyStarted);
}
#endif
