# Cross-build for Windows (i686) with Debian's MinGW-w64 compilers.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)
# The project's CMakeLists.txt puts every translation unit of this
# architecture in SSE2 arithmetic (-msse2 -mfpmath=sse).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
