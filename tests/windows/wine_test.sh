#!/usr/bin/env bash
# The Windows build: the DLLs depend on nothing but mcaduser.dll and system
# DLLs, and under Wine the x86_64 tool loads the plug-in and computes what the
# native tool computes, also with floating-point exceptions unmasked.
# Usage: wine_test.sh NATIVE_TOOL WINDOWS_BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
native="$1"
win="$2"
calls="$here/calls.txt"
fail=0

# 1. Import tables.
allowed='^(kernel32|msvcrt|user32|advapi32|ntdll|mcaduser)\.dll$'
for f in boilerkit.dll mcaduser.dll boilerkit.exe; do
    deps=$(x86_64-w64-mingw32-objdump -p "$win/bin/$f" | awk '/DLL Name:/ { print tolower($3) }')
    [ -n "$deps" ] || { echo "FAIL $f: no import table read"; fail=1; }
    for d in $deps; do
        [[ "$d" =~ $allowed ]] || { echo "FAIL $f depends on $d"; fail=1; }
    done
done
x86_64-w64-mingw32-objdump -p "$win/bin/boilerkit.dll" | grep -q 'DLL Name: mcaduser.dll' \
    || { echo "FAIL boilerkit.dll does not import mcaduser.dll"; fail=1; }

# 2. Wine.
wine=$(command -v wine64 || true)
[ -n "$wine" ] || [ ! -x /usr/lib/wine/wine64 ] || wine=/usr/lib/wine/wine64
[ -n "$wine" ] || wine=$(command -v wine || true)
if [ -z "$wine" ]; then
    echo "FAIL Wine is not installed: the Windows build cannot be run here"
    exit 1
fi
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo true)
# A fresh prefix and a home of its own in one temporary folder: Wine reads its
# user's home at start and crashes where there is none (a CI user with no HOME
# and no passwd entry), and nothing of the caller's home is touched.
scratch=$(mktemp -d) || { echo "FAIL no temporary folder for Wine"; exit 1; }
export WINEPREFIX="$scratch/prefix"
export HOME="$scratch/home"
export WINEDEBUG=-all
mkdir -p "$HOME"
winelog="$scratch/wine.log"
: > "$winelog"
trap '"$wineserver" -k >/dev/null 2>&1; rm -rf "$scratch"' EXIT

# What a failure to start Wine looks like on this machine, for the log.
report_wine() {
    echo "--- wine: $wine ($("$wine" --version 2>&1 | head -1)); kernel $(uname -r); uid $(id -u)"
    echo "--- prefix $WINEPREFIX, home $HOME: $(df -h "$WINEPREFIX" 2>&1 | tail -1)"
    echo "--- what Wine printed:"
    tail -n 20 "$winelog"
}

# The first start builds the prefix (several seconds) and may meet a
# wineserver still settling, so the probe gets a few bounded attempts.
probe_attempts=3
probe=""
for ((attempt = 1; attempt <= probe_attempts; attempt++)); do
    probe=$(timeout 300 "$wine" "$win/bin/boilerkit.exe" --version 2>>"$winelog") \
        || echo "(attempt $attempt: exit status $?)" >> "$winelog"
    [[ "$probe" == boilerkit* ]] && break
    "$wineserver" -w >/dev/null 2>&1 || true
    sleep 1
done
if [[ "$probe" != boilerkit* ]]; then
    # Tell a machine that cannot run Wine at all from a build that Wine cannot
    # run: Wine's own command interpreter needs nothing of this project.
    builtin=$(timeout 300 "$wine" cmd /c echo wine-runs 2>>"$winelog" | tr -d '\r') || true
    report_wine
    if [ "$builtin" != wine-runs ]; then
        echo "FAIL Wine cannot run Windows programs on this machine, not even its own cmd:" \
             "the Windows build was not run"
        exit 1
    fi
    echo "FAIL Wine runs its own programs but not boilerkit.exe (got: ${probe:-nothing})"
    exit 1
fi

tmp=$(mktemp -d)
"$native" eval - < "$calls" > "$tmp/native.out" 2> "$tmp/native.err"; native_rc=$?
"$wine" "$win/bin/boilerkit.exe" eval - < "$calls" > "$tmp/wine.out" 2> "$tmp/wine.err"; wine_rc=$?
"$wine" "$win/bin/boilerkit.exe" --fp-traps eval - < "$calls" > "$tmp/traps.out" 2> /dev/null; traps_rc=$?
[ "$native_rc" -eq "$wine_rc" ] || { echo "FAIL exit status: native $native_rc, wine $wine_rc"; fail=1; }
[ "$traps_rc" -eq "$wine_rc" ] || { echo "FAIL exit status with fp traps: $traps_rc"; fail=1; }
[ -s "$tmp/native.out" ] || { echo "FAIL native tool printed nothing"; fail=1; }
awk -f "$here/compare_outputs.awk" "$tmp/native.out" "$tmp/wine.out" || { echo "FAIL wine output differs"; fail=1; }
cmp -s "$tmp/wine.out" "$tmp/traps.out" || { echo "FAIL output with fp traps differs"; fail=1; }
"$wine" "$win/bin/boilerkit.exe" list > "$tmp/wine.list" 2>/dev/null
"$native" list > "$tmp/native.list"
cmp -s "$tmp/native.list" "$tmp/wine.list" || { echo "FAIL list differs"; fail=1; }
"$wine" "$win/bin/boilerkit.exe" demo > /dev/null 2>&1 || { echo "FAIL demo under wine"; fail=1; }
lines=$(wc -l < "$tmp/native.out")
rm -rf "$tmp"

[ "$fail" -eq 0 ] && echo "windows: $lines calls agree between the native tool and boilerkit.exe under Wine"
exit "$fail"
