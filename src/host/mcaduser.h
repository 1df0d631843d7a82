// The three operations the plug-in imports from the host's interface library
// mcaduser. Declared here from what the plug-in relies on; the worksheet host
// provides them on Windows, the stand-in host in standin/ everywhere else.
#pragma once

#include "host/records.h"

#if defined(_WIN32) && defined(BOILERKIT_BUILDING_MCADUSER)
#define BOILERKIT_MCADUSER_API __declspec(dllexport)
#elif defined(_WIN32)
#define BOILERKIT_MCADUSER_API __declspec(dllimport)
#else
#define BOILERKIT_MCADUSER_API __attribute__((visibility("default")))
#endif

extern "C" {

// Registers the error message table. Nonzero: accepted; 0: refused.
BOILERKIT_MCADUSER_API int CreateUserErrorMessageTable(void* module, unsigned int count,
                                                       const char* const* messages);

// Registers one user function. The result is not examined by the plug-in.
BOILERKIT_MCADUSER_API const void* CreateUserFunction(
    void* module, const boilerkit::host::FunctionDescriptor* descriptor);

// Allocates rows x cols storage for a result array and sets its column count and
// column pointers. Nonzero: allocated; 0: failure.
BOILERKIT_MCADUSER_API int MathcadArrayAllocate(boilerkit::host::HostArray* array,
                                                unsigned int rows, unsigned int cols,
                                                int allocate_real, int allocate_imag);
}
