"""Names the extension's generator and its component share."""

import keyword
import re

IDL_MODULE = "org.boilerkit.calc"
IDL_INTERFACE = "XBoilerkit"
# The service the add-in's configuration is filed under, and the implementation.
SERVICE = IDL_MODULE + ".Boilerkit"
IMPLEMENTATION = IDL_MODULE + ".BoilerkitAddIn"
# The companion function that tells which error a refused call returned.
COMPANION = "bkError"

# Words the UNO IDL compiler reserves.
_IDL_KEYWORDS = {
    "any", "attribute", "boolean", "byte", "char", "const", "constants", "double", "enum",
    "exception", "FALSE", "float", "get", "hyper", "in", "inout", "interface", "long", "maybeambiguous",
    "maybedefault", "maybevoid", "module", "needs", "observes", "oneway", "optional", "out",
    "property", "published", "raises", "readonly", "removable", "sequence", "service", "set",
    "short", "singleton", "string", "struct", "transient", "TRUE", "type", "typedef", "unsigned",
    "void",
}
_IDENTIFIER = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")


def parameter_id(j):
    """Name of parameter j (0-based) in the interface and in the add-in's
    configuration: Calc pairs the configuration's parameters with the
    interface's by these names, and lists them in their sorted order, which is
    the argument order."""
    return "p%02d" % (j + 1)


def check_names(names):
    """Reasons why the registered `names` cannot be Calc functions as they
    stand: Calc takes function names without regard to case, so two names may
    not differ in case only, and each must be a method name of the interface
    (and a Python attribute of the component)."""
    problems = []
    seen = {}
    for n in list(names) + [COMPANION]:
        if n.upper() in seen:
            problems.append("%s and %s differ only in case" % (seen[n.upper()], n))
        seen[n.upper()] = n
        if not _IDENTIFIER.match(n) or n in _IDL_KEYWORDS or keyword.iskeyword(n):
            problems.append("%s is not a method name the interface can have" % n)
        if n.startswith("_"):
            problems.append("%s would be a private attribute of the component" % n)
    return problems
