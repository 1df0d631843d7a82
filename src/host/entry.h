// The plug-in's load-time entry.
#pragma once

#include "host/records.h"

namespace boilerkit::host {

// Load notification reasons.
enum Reason : unsigned { kProcessDetach = 0, kProcessAttach = 1, kThreadAttach = 2, kThreadDetach = 3 };

// Hands a notification to the language runtime's start-up and shut-down code;
// false when that fails.
using RuntimeHook = bool (*)(void* module, unsigned reason);

// The entry's logic: returns 1 (load accepted) or 0 (load refused). On process
// attach the runtime starts, then the error table is registered and, if the
// host accepted it, every descriptor in order.
int HandleLoadNotification(void* module, unsigned reason, RuntimeHook runtime);

}  // namespace boilerkit::host
