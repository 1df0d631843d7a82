# Compares two outputs of `boilerkit eval` line by line: text identical,
# numbers within a relative 1e-12 (the two C runtimes' mathematical functions
# may differ in the last bits). Usage: awk -f compare_outputs.awk A B
function is_number(s) { return s ~ /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/ }
function abs(x) { return x < 0 ? -x : x }
function same_token(a, b,   x, y, scale) {
    if (a == b) return 1
    if (!is_number(a) || !is_number(b)) return 0
    x = a + 0; y = b + 0
    scale = abs(x) > abs(y) ? abs(x) : abs(y)
    return abs(x - y) <= 1e-12 * scale
}
FNR == NR { first[FNR] = $0; n1 = FNR; next }
{
    n2 = FNR
    if (!(FNR in first)) { print "extra line " FNR ": " $0; bad = 1; next }
    a = first[FNR]; b = $0
    if (a == b) next
    na = split(a, ta, /[][ ,]+/); nb = split(b, tb, /[][ ,]+/)
    # the separators themselves must agree too
    sa = a; sb = b; gsub(/[^][ ,]+/, "x", sa); gsub(/[^][ ,]+/, "x", sb)
    ok = (na == nb && sa == sb)
    for (i = 1; ok && i <= na; i++) if (!same_token(ta[i], tb[i])) ok = 0
    if (!ok) { print "line " FNR " differs:\n  " a "\n  " b; bad = 1 }
}
END {
    if (n1 != n2) { print "line counts differ: " n1 " and " n2; bad = 1 }
    exit bad
}
