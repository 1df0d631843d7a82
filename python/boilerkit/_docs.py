"""English documentation of the registered functions, keyed by registered name.

This table only documents: which functions exist is decided by what the
plug-in registers. A registered function without an entry here still works
and gets a docstring from its registered texts. Each entry gives a one-line
summary, the parameters with units and accepted ranges, the result with its
unit, and one worked example as (call, result shown to the digits given).
"""

DOCS = {
    "pSat": dict(
        summary="Saturation pressure of water at the temperature t.",
        parameters=["t : temperature [deg C], 0.01 to 374.12 (error 1 outside)"],
        returns="p : saturation pressure [MPa]",
        example=("pSat(100)", "0.1013"),
    ),
    "tSat": dict(
        summary="Saturation temperature of water at the pressure p.",
        parameters=["p : pressure [MPa], 0.0006112 to 22.115 (error 2 outside)"],
        returns="t : saturation temperature [deg C]",
        example=("tSat(1)", "179.9"),
    ),
}
