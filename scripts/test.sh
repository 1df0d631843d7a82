#!/usr/bin/env bash
# Installs what is missing, builds the Windows DLLs, the release and the
# sanitizer configurations, and runs every test: the release tests include the
# Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
ensure_packages "${PYTHON_PACKAGES[@]}"  # Python module
ensure_packages "${PACKAGING_PACKAGES[@]}"  # Debian package, zips, their tests
ensure_packages "${DOCS_PACKAGES[@]}"    # docs/reference generator test
ensure_packages "${CALC_PACKAGES[@]}"  # Calc extension
ensure_i386_architecture                  # 32-bit Wine for the i686 DLL
ensure_packages "${WINE32_PACKAGES[@]}"
jobs=$(nproc)
# A CI runner may give a user with no home; matplotlib (and Wine) need one.
if [ -z "${HOME:-}" ] || [ ! -d "$HOME" ] || [ ! -w "$HOME" ]; then
    HOME=$(mktemp -d)
    export HOME
    trap 'rm -rf "$HOME"' EXIT
fi

for preset in mingw64 mingw32; do
    echo "=== $preset: build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    cmake --build --preset "$preset" --target package_windows
done

for preset in release asan; do
    echo "=== $preset: build"
    if [ "$preset" = release ]; then
        cmake --preset "$preset" -DBOILERKIT_WINDOWS_BUILD="$PWD/build/mingw64" \
              -DBOILERKIT_WINDOWS_BUILD32="$PWD/build/mingw32" >/dev/null
    else
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset" -j "$jobs"
    echo "=== $preset: test"
    ctest --preset "$preset" -j "$jobs"
done

# --- Python module: built by the release build above; tests run with Debian's
# interpreter (/usr/bin/python3, the one with Debian's numpy).
echo "=== python: test"
PYTHONPATH="$PWD/build/release/python" BOILERKIT_TOOL="$PWD/build/release/bin/boilerkit" \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider python/tests
# --- end of the Python block

# --- Windows zips: unpacked and checked against the native tool and plug-in.
echo "=== windows zips: test"
version=$(build/release/bin/boilerkit --version | cut -d' ' -f2)
for preset in mingw64 mingw32; do
    /usr/bin/python3 packaging/tests/zip_test.py build/"$preset"/boilerkit-"$version"-*.zip \
        build/release/bin/boilerkit build/release/python
done
# --- end of the zips block
