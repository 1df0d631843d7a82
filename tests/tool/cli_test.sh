#!/usr/bin/env bash
# The boilerkit tool's command-line interface as scripts drive it.
set -u
tool="$1"
fail=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        echo "FAIL $1"; echo "  expected: $2"; echo "  actual:   $3"; fail=1
    fi
}

out=$("$tool" eval 'pSat(0.01)' 'pSat(100)' 'tSat(1)' 'tSat(22.116)' 'pSat(374.13)'); rc=$?
check "saturation example exit" 1 "$rc"
check "saturation example output" \
"0.00061119059936868159
0.10132452164352611
179.88082035154264
error 2: zakres cisnien dla tej funkcji: (0.0006112 - 22.115 MPa)
error 1: zakres temperatur dla tej funkcji: (0.01 - 374.12 Cels.)" "$out"

out=$("$tool" eval --json 'pSat(100)' 'tSat(30)'); rc=$?
check "json exit" 1 "$rc"
check "json output" '{"call": "pSat(100)", "status": 0, "value": 0.10132452164352611}
{"call": "tSat(30)", "status": 2, "message": "zakres cisnien dla tej funkcji: (0.0006112 - 22.115 MPa)", "function": "tSat", "value": null}' "$out"

out=$(printf '# comment\n\n  pSat(100)\nnope(1)\npSat(1, 2)\npSat([1])\npSat(1e400)\n' | "$tool" eval - 2>/tmp/cli_err.$$); rc=$?
check "stdin exit" 2 "$rc"
check "stdin output" "0.10132452164352611
error 1: zakres temperatur dla tej funkcji: (0.01 - 374.12 Cels.)" "$out"
check "stdin messages" 3 "$(wc -l < /tmp/cli_err.$$)"
grep -q 'pSat(t)' /tmp/cli_err.$$ || { echo "FAIL message names the parameter text"; fail=1; }
rm -f /tmp/cli_err.$$

# Malformed and hostile lines: every one refused with status 2, none crashes.
long=$(head -c 200000 /dev/zero | tr '\0' '9')
for line in '' 'pSat' 'pSat(' 'pSat(1' 'pSat(1,)' 'pSat(,1)' 'pSat(1 2)' 'pSat(1e)' 'pSat(.)' \
            'pSat(--1)' 'pSat([1,2)' 'pSat(0x10)' '(1)' 'pSat(1))' "pSat(${long:0:100000}" \
            "pSat([$(printf '1,%.0s' $(seq 1 5000))1])" $'pSat(\x01)'; do
    "$tool" eval "$line" >/dev/null 2>&1; rc=$?
    [ "$rc" -eq 2 ] || { echo "FAIL malformed line exit $rc: ${line:0:40}"; fail=1; }
done
# A line far longer than any argument list, through standard input.
printf 'pSat(%s)\n' "$long" | "$tool" eval - >/dev/null 2>&1; rc=$?
[ "$rc" -eq 1 ] || { echo "FAIL long number line exit $rc"; fail=1; }
head -c 100000 /dev/urandom | "$tool" eval - >/dev/null 2>&1; rc=$?
[ "$rc" -le 2 ] || { echo "FAIL random input exit $rc"; fail=1; }

check "nan inf parse" "error 1: zakres temperatur dla tej funkcji: (0.01 - 374.12 Cels.)" \
      "$("$tool" eval 'pSat(-inf)')"
"$tool" list | awk -F'\t' 'NF != 4 { bad = 1 } END { exit bad }' || { echo "FAIL list columns"; fail=1; }
check "list first line" $'1\tpSat\tt\tp nasycenia  p[MPa]' "$("$tool" list | head -1)"
"$tool" demo >/dev/null || { echo "FAIL demo"; fail=1; }
"$tool" --help | grep -q '^usage' || { echo "FAIL help"; fail=1; }
"$tool" --version | grep -q '^boilerkit ' || { echo "FAIL version"; fail=1; }

[ "$fail" -eq 0 ] && echo "cli: all checks passed"
exit "$fail"
