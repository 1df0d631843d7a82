#!/usr/bin/env bash
# Every call of the comparison list, evaluated with floating-point exceptions
# unmasked in the caller, gives exactly what it gives with them masked.
set -u
tool="$1"
calls="$2"
a=$("$tool" eval - < "$calls" 2>/dev/null); rc_a=$?
b=$("$tool" --fp-traps eval - < "$calls" 2>/dev/null); rc_b=$?
[ "$rc_a" -eq "$rc_b" ] || { echo "FAIL exit status $rc_a without traps, $rc_b with traps"; exit 1; }
[ "$a" = "$b" ] || { echo "FAIL output differs with floating-point traps"; exit 1; }
echo "fp traps: $(printf '%s\n' "$a" | wc -l) calls, no trap"
