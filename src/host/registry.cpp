// The registry: every user function in its registration position, with its
// parameter text and description exactly as the host shows them.
#include "host/registry.h"

#include "host/describe.h"
#include "combustion/user.h"
#include "flow/user.h"
#include "gas/user.h"
#include "heat/user.h"
#include "species/user.h"
#include "steam/user.h"

namespace boilerkit::host {
namespace {

const FunctionDescriptor kRegistry[] = {
    // 1-2 saturation line
    BOILERKIT_FUNCTION(pSat, "t", "p nasycenia  p[MPa]"),
    BOILERKIT_FUNCTION(tSat, "p", "t nasycenia  t[Cels.]"),

    // 3-8 saturated phases
    BOILERKIT_FUNCTION(h1Sat, "t", "entalpia pary mokrej (X=0) [kJ/kg]"),
    BOILERKIT_FUNCTION(h2Sat, "t", "entalpia pary mokrej (X=1)  [kJ/kg]"),
    BOILERKIT_FUNCTION(v1Sat, "t", "obj. pary mokrej (X=0)  [m3/kg]"),
    BOILERKIT_FUNCTION(v2Sat, "t", "obj. pary mokrej (X=1)  [m3/kg]"),
    BOILERKIT_FUNCTION(s1Sat, "t", "entropia pary mokrej (X=0)  [kJ/(kgK)]"),
    BOILERKIT_FUNCTION(s2Sat, "t", "entropia  pary mokrej (X=1)  [kJ/(kgK)]"),

    // 9-14 saturated-phase transport properties and heat capacity

    // 15-17 water and steam at (t, p)
    BOILERKIT_FUNCTION(h_tp, "t,p", "entalpia w funkcji t,p   h[kJ/kg] t[Cels.] p[MPa]"),
    BOILERKIT_FUNCTION(v_tp, "t,p", "obj. w funkcji t,p   v[m3/kg] t[Cels.] p[MPa]"),
    BOILERKIT_FUNCTION(s_tp, "t,p", "entropia w funkcji t,p   s[kJ/(kgK)] t[Cels.] p[MPa]"),

    // 18-20 transport properties and heat capacity at (t, p)

    // 21-28 water and steam at (p, s) and (p, h)

    // 29 viscosity at (p, h)

    // 30-32 water and steam at (t, v)

    // 33-48 air, flue gas and ash

    // 49-63 combustion of a fuel analysis

    // 64-67 mean temperature differences

    // 68-72 flue-gas radiation

    // 73-78 convective coefficients

    // 79-81 adiabatic and furnace exit temperature

    // 82 air heater

    // 83 biomass conversion products

    // 84-93 coal and fuel gas

    // 94-99 biomass combustion

    // 100-103 single-phase friction

    // 104-106 void fraction

    // 107-111 two-phase multipliers and pressure gradient

    // 112 heated evaporator tube bundle

    // 113-116 species thermochemistry

    // 117-119 gas mixtures
};

}  // namespace

std::span<const FunctionDescriptor> Registry() { return kRegistry; }

}  // namespace boilerkit::host
