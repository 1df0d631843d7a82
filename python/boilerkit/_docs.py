"""English documentation of the registered functions, keyed by registered name.

This table only documents: which functions exist is decided by what the
plug-in registers. A registered function without an entry here still works
and gets a docstring from its registered texts. Each entry gives a one-line
summary, the parameters (named as in the registered parameter text) with
units and checked ranges, the result with its unit, and one worked example:
(call, result) with the result shown to the digits given.
"""

# Parameters shared by many functions.
_T_SAT = "t : temperature [deg C], 0.01 to 374.12 (error 1 outside)"
_T_SAT_TRANSPORT = "t : temperature [deg C], 0.01 to 374 (error 1 outside)"
_T = "t : temperature [deg C], 0.01 to 800 (error 3 outside)"
_P = "p : pressure [MPa], 0.0006112 to 100 (error 4 outside)"
_P_FIRST = _P + "; checked first"
_H = "h : specific enthalpy [kJ/kg], not checked"
_S = "s : specific entropy [kJ/(kg K)], not checked"
_V = "v : specific volume [m3/kg], not checked"
_T_GAS = "t : temperature [deg C]"
_R_H2O = "r : volume fraction of H2O in the flue gas [-], 0 to 1"
_F = "f : excess-air ratio, actual air / theoretical air [-]"
_TG = "tg : flue-gas temperature [deg C]"
_FUEL = ("Fuel : fuel analysis; 8 elements for a solid fuel (mass fractions W, A, C, H, O, S, N "
         "and the share a of the ash carried away with the flue gas), 11 or 12 for a fuel gas "
         "(volume fractions H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, N2, CO, CO2, O2 [, H2O])")
_COAL = ("Fuel : coal analysis, 8 elements: mass fractions W, A, C, H, O, S, N as fired and the "
         "share a of the ash carried away with the flue gas")
_GAS = ("Fuel : fuel-gas analysis, 11 volume fractions: H2, CH4, C2H4, C2H6, C3H6, C3H8, C4H10, "
        "N2, CO, CO2, O2")
_BIO = ("Fuel : biomass analysis, 6 elements: moisture W and ash A [kg/kg as received], C, H, O "
        "and volatile matter V [fractions of the dry ash-free substance]")
_R_CONV = "r : degree of conversion of the fuel [-], 0 to 1"
_F_BIO = "f : excess-air ratio, actual O2 / O2 demand of the complete fuel [-]"
_TMEAN = [
    "tsp1 : flue-gas (hot side) inlet temperature [deg C or K]",
    "tsp2 : flue-gas outlet temperature [same unit]",
    "t1 : heated-medium (cold side) inlet temperature [same unit]",
    "t2 : heated-medium outlet temperature [same unit]",
]
_N_CROSS = "n : arrangement number of the cross-flow exchanger (n <= 1 single stage) [-]"
_X_MIX = [
    "XCO2 : mole fraction of CO2 [-]",
    "XH2O : mole fraction of H2O [-]",
    "XO2 : mole fraction of O2 [-]; N2 is the rest",
]
_BANK_GAS = ["tg : flue-gas temperature [deg C]", "vel : flue-gas velocity [m/s]"] + _X_MIX + [
    "dz : outer tube diameter [m]",
    "s1 : transverse pitch [m]",
    "s2 : longitudinal pitch [m]",
    "z2 : number of tube rows in the flow direction [-]",
]
_FURNACE = [
    "tg : assumed furnace exit temperature, or start value [deg C]",
    _F,
    "Q : heat released per unit of fuel [kJ/kg or kJ/um3]",
    "Bo : fuel rate [kg/s or um3/s]",
    "Fkp : area of the furnace walls [m2]",
    "s : effective thickness of the radiating layer [m]",
    "Psi : thermal efficiency coefficient of the walls [-]",
    "M : flame-position parameter [-]",
    _FUEL,
]
_G = "G : mass flux [kg/(m2 s)]"
_D = "d : inner tube diameter [m]"
_EPS = "eps : absolute wall roughness [m]"
_X = "x : dryness fraction [-]"
_P_SAT = "p : pressure of the saturated mixture [MPa]"
_ISPEC = ("ispec : species number 0 to 52 (0 O, 1 O2, 2 H, 3 H2, 4 OH, 5 H2O, 13 CH4, 14 CO, "
          "15 CO2, 39 NO, 47 N2, 48 AR, ...), truncated to an integer")
_T_K = "T : temperature [K]"

# Example fuels.
_COAL_EX = "[0.1, 0.2, 0.55, 0.04, 0.08, 0.01, 0.02, 0.2]"
_GAS_EX = "[0, 0.95, 0, 0.02, 0, 0.005, 0.002, 0.015, 0, 0.008, 0]"
_BIO_EX = "[0.3, 0.01, 0.5, 0.06, 0.43, 0.8]"


def _doc(summary, parameters, returns, call, shown=None, notes=None):
    entry = dict(summary=summary, parameters=parameters, returns=returns, example=(call, shown))
    if notes:
        entry["notes"] = notes
    return entry


DOCS = {
    # Saturation line.
    "pSat": _doc("Saturation pressure of water at the temperature t.", [_T_SAT],
                 "p : saturation pressure [MPa]", "pSat(100)", "0.1013"),
    "tSat": _doc("Saturation temperature of water at the pressure p.",
                 ["p : pressure [MPa], 0.0006112 to 22.115 (error 2 outside)"],
                 "t : saturation temperature [deg C]", "tSat(1)", "179.9"),
    # Saturated phases.
    "h1Sat": _doc("Specific enthalpy of saturated liquid water (x = 0) at t.", [_T_SAT],
                  "h' : specific enthalpy [kJ/kg]", "h1Sat(100)", "419.1"),
    "h2Sat": _doc("Specific enthalpy of saturated steam (x = 1) at t.", [_T_SAT],
                  "h'' : specific enthalpy [kJ/kg]", "h2Sat(100)", "2676"),
    "v1Sat": _doc("Specific volume of saturated liquid water (x = 0) at t.", [_T_SAT],
                  "v' : specific volume [m3/kg]", "v1Sat(100)", "0.001044"),
    "v2Sat": _doc("Specific volume of saturated steam (x = 1) at t.", [_T_SAT],
                  "v'' : specific volume [m3/kg]", "v2Sat(100)", "1.674"),
    "s1Sat": _doc("Specific entropy of saturated liquid water (x = 0) at t.", [_T_SAT],
                  "s' : specific entropy [kJ/(kg K)]", "s1Sat(100)", "1.307"),
    "s2Sat": _doc("Specific entropy of saturated steam (x = 1) at t.", [_T_SAT],
                  "s'' : specific entropy [kJ/(kg K)]", "s2Sat(100)", "7.356"),
    "Cp1Sat": _doc("Isobaric heat capacity of saturated liquid water at t.", [_T_SAT_TRANSPORT],
                   "cp' : specific heat capacity [kJ/(kg K)]", "Cp1Sat(100)", "4.216"),
    "Cp2Sat": _doc("Isobaric heat capacity of saturated steam at t.", [_T_SAT_TRANSPORT],
                   "cp'' : specific heat capacity [kJ/(kg K)]", "Cp2Sat(100)", "2.034"),
    "Visc1Sat": _doc("Dynamic viscosity of saturated liquid water at t.", [_T_SAT_TRANSPORT],
                     "eta' : dynamic viscosity [Pa s]", "Visc1Sat(100)", "2.822e-04"),
    "Visc2Sat": _doc("Dynamic viscosity of saturated steam at t.", [_T_SAT_TRANSPORT],
                     "eta'' : dynamic viscosity [Pa s]", "Visc2Sat(100)", "1.228e-05"),
    "Lambda1Sat": _doc("Thermal conductivity of saturated liquid water at t.", [_T_SAT_TRANSPORT],
                       "lambda' : thermal conductivity [W/(m K)]", "Lambda1Sat(100)", "0.6788"),
    "Lambda2Sat": _doc("Thermal conductivity of saturated steam at t.", [_T_SAT_TRANSPORT],
                       "lambda'' : thermal conductivity [W/(m K)]", "Lambda2Sat(100)", "0.02509"),
    # Properties at (t, p).
    "h_tp": _doc("Specific enthalpy of water or steam at temperature and pressure.", [_T, _P],
                 "h : specific enthalpy [kJ/kg]", "h_tp(300, 10)", "1344"),
    "v_tp": _doc("Specific volume of water or steam at temperature and pressure.", [_T, _P],
                 "v : specific volume [m3/kg]", "v_tp(500, 10)", "0.03277"),
    "s_tp": _doc("Specific entropy of water or steam at temperature and pressure.", [_T, _P],
                 "s : specific entropy [kJ/(kg K)]", "s_tp(500, 10)", "6.598"),
    "Cp": _doc("Isobaric heat capacity of water or steam at temperature and pressure.", [_T, _P],
               "cp : specific heat capacity [kJ/(kg K)]", "Cp(500, 10)", "2.569"),
    "Visc": _doc("Dynamic viscosity of water or steam at temperature and pressure.", [_T, _P],
                 "eta : dynamic viscosity [Pa s]", "Visc(500, 10)", "2.890e-05"),
    "Lambda": _doc("Thermal conductivity of water or steam at temperature and pressure.",
                   [_T, _P], "lambda : thermal conductivity [W/(m K)]", "Lambda(500, 10)", "0.07562"),
    # Backward functions of (p, s) and (p, h).
    "t_ps": _doc("Temperature of water or steam at pressure and entropy.", [_P, _S],
                 "t : temperature [deg C]", "t_ps(10, 6.6)", "500.5"),
    "h_ps": _doc("Specific enthalpy of water or steam at pressure and entropy.", [_P, _S],
                 "h : specific enthalpy [kJ/kg]", "h_ps(10, 6.6)", "3375"),
    "v_ps": _doc("Specific volume of water or steam at pressure and entropy.", [_P, _S],
                 "v : specific volume [m3/kg]", "v_ps(10, 6.6)", "0.03279"),
    "x_ps": _doc("Dryness fraction of wet steam at pressure and entropy.", [_P, _S],
                 "x : dryness fraction [-]; -999 above the critical pressure",
                 "x_ps(1, 6)", "0.8685"),
    "t_ph": _doc("Temperature of water or steam at pressure and enthalpy.", [_P, _H],
                 "t : temperature [deg C]", "t_ph(10, 3300)", "471.5"),
    "s_ph": _doc("Specific entropy of water or steam at pressure and enthalpy.", [_P, _H],
                 "s : specific entropy [kJ/(kg K)]", "s_ph(10, 3300)", "6.501"),
    "v_ph": _doc("Specific volume of water or steam at pressure and enthalpy.", [_P, _H],
                 "v : specific volume [m3/kg]", "v_ph(10, 3300)", "0.03107"),
    "x_ph": _doc("Dryness fraction of wet steam at pressure and enthalpy.", [_P, _H],
                 "x : dryness fraction [-]; -999 above the critical pressure",
                 "x_ph(1, 2000)", "0.6143"),
    "Visc_ph": _doc("Dynamic viscosity of water or steam at pressure and enthalpy.", [_P, _H],
                    "eta : dynamic viscosity [Pa s]", "Visc_ph(10, 3300)", "2.767e-05"),
    # Functions of (t, v).
    "s_tv": _doc("Specific entropy of water or steam at temperature and volume.", [_T, _V],
                 "s : specific entropy [kJ/(kg K)]", "s_tv(500, 0.03)", "6.551"),
    "h_tv": _doc("Specific enthalpy of water or steam at temperature and volume.", [_T, _V],
                 "h : specific enthalpy [kJ/kg]", "h_tv(500, 0.03)", "3364"),
    "p_tv": _doc("Pressure of water or steam at temperature and volume.", [_T, _V],
                 "p : pressure [MPa]", "p_tv(500, 0.03)", "10.84"),
    # Air, flue gas and ash.
    "ViscAir": _doc("Kinematic viscosity of air at t.", [_T_GAS],
                    "nu : kinematic viscosity [m2/s]", "ViscAir(100)", "2.305e-05"),
    "ViscGas": _doc("Kinematic viscosity of flue gas of the reference composition at t.",
                    [_T_GAS], "nu : kinematic viscosity [m2/s]", "ViscGas(500)", "7.297e-05"),
    "LambdaAir": _doc("Thermal conductivity of air at t.", [_T_GAS],
                      "lambda : thermal conductivity [W/(m K)]", "LambdaAir(100)", "0.03170"),
    "LambdaGas": _doc("Thermal conductivity of flue gas of the reference composition at t.",
                      [_T_GAS], "lambda : thermal conductivity [W/(m K)]", "LambdaGas(500)", "0.06550",
                      "0.06550"),
    "MPr": _doc("Correction of the flue-gas Prandtl number for its H2O fraction r.", [_R_H2O],
                "factor on PrGas [-]", "MPr(0.1)", "0.9941"),
    "MLambda": _doc("Correction of the flue-gas conductivity for temperature and H2O fraction.",
                    ["t : temperature [deg C]", _R_H2O], "factor on LambdaGas [-]",
                    "MLambda(500, 0.15)", "1.027"),
    "MVisc": _doc("Correction of the flue-gas viscosity for temperature and H2O fraction.",
                  ["t : temperature [deg C]", _R_H2O], "factor on ViscGas [-]",
                  "MVisc(500, 0.15)", "1.008"),
    "PrAir": _doc("Prandtl number of air at t.", [_T_GAS], "Pr [-]", "PrAir(100)", "0.6927"),
    "PrGas": _doc("Prandtl number of flue gas of the reference composition at t.", [_T_GAS],
                  "Pr [-]", "PrGas(500)", "0.6286"),
    "CpCO2": _doc("Mean volumetric heat capacity of CO2 from 0 deg C to t.", [_T_GAS],
                  "cp [kJ/(um3 K)]", "CpCO2(500)", "2.018"),
    "CpN2": _doc("Mean volumetric heat capacity of N2 from 0 deg C to t.", [_T_GAS],
                 "cp [kJ/(um3 K)]", "CpN2(500)", "1.329"),
    "CpO2": _doc("Mean volumetric heat capacity of O2 from 0 deg C to t.", [_T_GAS],
                 "cp [kJ/(um3 K)]", "CpO2(500)", "1.399"),
    "CpH2O": _doc("Mean volumetric heat capacity of water vapour from 0 deg C to t.", [_T_GAS],
                  "cp [kJ/(um3 K)]", "CpH2O(500)", "1.582"),
    "CpAir": _doc("Mean volumetric heat capacity of humid air from 0 deg C to t.", [_T_GAS],
                  "cp [kJ/(um3 K)]", "CpAir(500)", "1.369"),
    "HAir": _doc("Enthalpy of humid air above 0 deg C, per normal cubic metre.",
                 ["tg : air temperature [deg C]"], "h [kJ/um3]", "HAir(200)", "267.5"),
    "CpAsh": _doc("Mean heat capacity of ash from 0 deg C to t.", [_T_GAS], "c [kJ/(kg K)]",
                  "CpAsh(500)", "0.9189"),
    # Combustion of a fuel analysis.
    "V0Air": _doc("Theoretical (stoichiometric) dry air of a fuel.", [_FUEL],
                  "V0 [um3/kg of solid fuel or um3/um3 of fuel gas]", "V0Air(%s)" % _COAL_EX, "5.716"),
    "VO2": _doc("Excess O2 in the flue gas, 0.21 (f - 1) V0.", [_F, _FUEL],
                "V_O2 [um3 per kg or um3 of fuel]", "VO2(1.2, %s)" % _COAL_EX, "0.2401"),
    "VN2": _doc("N2 in the flue gas.", [_F, _FUEL], "V_N2 [um3 per kg or um3 of fuel]",
                "VN2(1.2, %s)" % _COAL_EX, "5.435"),
    "VCO2": _doc("CO2 in the flue gas (without the SO2 of a solid fuel).", [_F, _FUEL],
                 "V_CO2 [um3 per kg or um3 of fuel]", "VCO2(1.2, %s)" % _COAL_EX, "1.026"),
    "VH2O": _doc("Water vapour in the flue gas, air moisture included.", [_F, _FUEL],
                 "V_H2O [um3 per kg or um3 of fuel]", "VH2O(1.2, %s)" % _COAL_EX, "0.6784"),
    "VSO2": _doc("SO2 in the flue gas (0 for a fuel gas).", [_F, _FUEL],
                 "V_SO2 [um3 per kg or um3 of fuel]", "VSO2(1.2, %s)" % _COAL_EX, "0.006998"),
    "VGas": _doc("Total (wet) flue-gas volume.", [_F, _FUEL],
                 "V_g [um3 per kg or um3 of fuel]", "VGas(1.2, %s)" % _COAL_EX, "7.387"),
    "rCO2": _doc("Volume fraction of CO2 in the wet flue gas.", [_F, _FUEL], "r_CO2 [-]",
                 "rCO2(1.2, %s)" % _COAL_EX, "0.1389"),
    "rH2O": _doc("Volume fraction of H2O in the wet flue gas.", [_F, _FUEL], "r_H2O [-]",
                 "rH2O(1.2, %s)" % _COAL_EX, "0.09184"),
    "rO2": _doc("Volume fraction of O2 in the wet flue gas.", [_F, _FUEL], "r_O2 [-]",
                "rO2(1.2, %s)" % _COAL_EX, "0.03250"),
    "rN2": _doc("Volume fraction of N2 in the wet flue gas.", [_F, _FUEL], "r_N2 [-]",
                "rN2(1.2, %s)" % _COAL_EX, "0.7358"),
    "rSO2": _doc("Volume fraction of SO2 in the wet flue gas (0 for a fuel gas).", [_F, _FUEL],
                 "r_SO2 [-]", "rSO2(1.2, %s)" % _COAL_EX, "9.473e-04"),
    "CAsh": _doc("Fly-ash concentration of the flue gas.", [_F, _FUEL],
                 "ash [kg per kg of flue gas]", "CAsh(1.2, %s)" % _COAL_EX, "0.004099"),
    "CpGas": _doc("Heat capacity of the flue gas of one unit of fuel at tg.", [_TG, _F, _FUEL],
                  "C [kJ/K per kg or um3 of fuel]", "CpGas(1000, 1.2, %s)" % _COAL_EX, "11.43"),
    "HGas": _doc("Enthalpy of the flue gas of one unit of fuel above 0 deg C.", [_TG, _F, _FUEL],
                 "H [kJ per kg or um3 of fuel]", "HGas(1000, 1.2, %s)" % _COAL_EX, "11432"),
    # Mean temperature differences.
    "FiCross": _doc("Correction factor F of a cross-flow exchanger on the counter-flow "
                    "logarithmic mean.", [_N_CROSS] + _TMEAN,
                    "F [-]; error 11 (R < 1 needs P < 1) or 12 (R > 1 needs P < 1/R)",
                    "FiCross(1, 600, 350, 100, 300)", "0.9236"),
    "dtCross": _doc("Mean temperature difference of a cross-flow exchanger.",
                    [_N_CROSS] + _TMEAN, "dt [unit of the temperatures]; errors 11, 12 as FiCross",
                    "dtCross(1, 600, 350, 100, 300)", "253.3"),
    "dtCounterflow": _doc("Logarithmic mean temperature difference of counter-flow.", _TMEAN,
                          "dt [unit of the temperatures]", "dtCounterflow(600, 350, 100, 300)", "274.2"),
    "dtCoflow": _doc("Logarithmic mean temperature difference of co-flow (parallel flow).",
                     _TMEAN, "dt [unit of the temperatures]", "dtCoflow(600, 350, 100, 300)", "195.4"),
    # Radiation.
    "EmisGas": _doc("Emissivity of the flue gas of a fuel burnt with excess-air ratio f.",
                    [_TG, _F, "s : effective thickness of the radiating layer [m]", _FUEL],
                    "emissivity [-]", "EmisGas(1000, 1.2, 3, %s)" % _COAL_EX, "0.3648"),
    "kGas": _doc("Absorption coefficient of the flue gas of a fuel.",
                 [_TG, _F, "s : effective thickness of the radiating layer [m]", _FUEL],
                 "k [1/(m MPa)]", "kGas(1000, 1.2, 3, %s)" % _COAL_EX, "1.513"),
    "Emiss1": _doc("Emissivity of an H2O/CO2 gas mixture (four gray gases).",
                   [_TG, "H2O : partial pressure of water vapour [atm; mole fraction at 1 atm]",
                    "CO2 : partial pressure of CO2 [same unit]",
                    "s : effective thickness of the radiating layer [m]"],
                   "emissivity [-]", "Emiss1(1000, 0.1, 0.12, 3)", "0.3483"),
    "Emiss2": _doc("Emissivity of an H2O/CO2 mixture with suspended ash (first ash law).",
                   [_TG, "H2O : partial pressure of water vapour [atm; mole fraction at 1 atm]",
                    "CO2 : partial pressure of CO2 [same unit]",
                    "CAsh : ash concentration of the flue gas [kg/kg]",
                    "s : effective thickness of the radiating layer [m]"],
                   "emissivity [-]", "Emiss2(1000, 0.1, 0.12, 0.01, 3)", "0.4966"),
    "Emiss3": _doc("Emissivity of an H2O/CO2 mixture with suspended ash (second ash law).",
                   [_TG, "H2O : partial pressure of water vapour [atm; mole fraction at 1 atm]",
                    "CO2 : partial pressure of CO2 [same unit]",
                    "CAsh : ash concentration of the flue gas [kg/kg]",
                    "s : effective thickness of the radiating layer [m]"],
                   "emissivity [-]", "Emiss3(1000, 0.1, 0.12, 0.01, 3)", "0.4650"),
    # Convective coefficients.
    "Alfa1c": _doc("Convective coefficient of flue gas across an in-line tube bank.", _BANK_GAS,
                   "alpha [W/(m2 K)]", "Alfa1c(500, 10, 0.13, 0.1, 0.04, 0.038, 0.1, 0.08, 10)", "66.20"),
    "Alfa1s": _doc("Convective coefficient of flue gas across a staggered tube bank.", _BANK_GAS,
                   "alpha [W/(m2 K)]", "Alfa1s(500, 10, 0.13, 0.1, 0.04, 0.038, 0.1, 0.08, 10)", "74.19"),
    "Alfa1sAir": _doc("Convective coefficient of air across a staggered tube bank.",
                      ["tair : air temperature [deg C]", "vel : air velocity [m/s]",
                       "dz : outer tube diameter [m]", "s1 : transverse pitch [m]",
                       "s2 : longitudinal pitch [m]",
                       "z2 : number of tube rows in the flow direction [-]"],
                      "alpha [W/(m2 K)]", "Alfa1sAir(200, 8, 0.038, 0.1, 0.08, 10)", "71.45"),
    "Alfa2Gas": _doc("Convective coefficient of flue gas flowing inside a tube.",
                     [_TG, "vel : flue-gas velocity [m/s]", _R_H2O,
                      "dw : inner tube diameter [m]"],
                     "alpha [W/(m2 K)]", "Alfa2Gas(500, 15, 0.1, 0.05)", "40.21"),
    "Alfar": _doc("Radiation coefficient of flue gas towards a wall.",
                  [_TG, "tsurf : wall surface temperature [deg C]",
                   "emis : emissivity of the flue gas [-]"],
                  "alpha_r [W/(m2 K)]", "Alfar(1000, 400, 0.3)", "58.36"),
    "Alfa2": _doc("Convective coefficient of water or steam flowing along the inside of a tube.",
                  [_T, _P, "vel : velocity [m/s]", "dw : inner tube diameter [m]"],
                  "alpha [W/(m2 K)]", "Alfa2(300, 10, 1.5, 0.03)", "11568"),
    # Furnace.
    "Tadiab": _doc("Adiabatic combustion temperature of a fuel.",
                   [_F, "Q : heat released per unit of fuel [kJ/kg or kJ/um3]", _FUEL],
                   "t_ad [deg C]", "Tadiab(1.2, 20000, %s)" % _COAL_EX, "1649"),
    "FindtKpBis": _doc("Furnace exit temperature, iterated until the assumed and the computed "
                       "temperatures agree.", _FURNACE, "t [deg C]",
                       "FindtKpBis(1000, 1.2, 20000, 10, 800, 5, 0.45, 0.45, %s)" % _COAL_EX, "1146"),
    "tKpBis": _doc("Furnace exit temperature from the exit-temperature formula evaluated once "
                   "at the assumed temperature tg.", _FURNACE, "t [deg C]",
                   "tKpBis(1000, 1.2, 20000, 10, 800, 5, 0.45, 0.45, %s)" % _COAL_EX, "1133"),
    # Air heater.
    "kLUVO": _doc("Overall heat transfer coefficient of a regenerative air heater.",
                  ["tair : mean air temperature [deg C]", "tg : mean flue-gas temperature [deg C]",
                   "fair : excess-air ratio of the air through the heater [-]", _F,
                   "B : fuel consumption [kg/s or um3/s]",
                   "Psi : utilisation coefficient of the surface [-]",
                   "deff : equivalent diameter of the passages [m]",
                   "A : coefficient of Nu = A Re^0.8 Pr^0.4 [-]",
                   "FL : total flow cross-section [m2]", _FUEL],
                  "k [W/(m2 K)]", "kLUVO(150, 250, 1.3, 1.4, 10, 0.8, 0.01, 0.023, 20, %s)"
                  % _COAL_EX, "11.44"),
    # Biomass.
    "XBspec": _doc("Molar composition of a biomass: H2O, CO2, CO, H2 and char C.", [_BIO],
                   "vector of 5 [kmol/kg]", "XBspec(%s)" % _BIO_EX, "[0.01667, 7.188e-04, 0.01711, 0.02070, 0.01092]"),
    "V0AirB": _doc("Theoretical air of a biomass.", [_BIO], "V0 [um3/kg]",
                   "V0AirB(%s)" % _BIO_EX, "3.197"),
    "VspB": _doc("Products of a partly converted biomass: H2O, CO2, CO, H2, O2, N2 [um3/kg] "
                 "and unburned char [kg/kg].", [_BIO, _R_CONV, _F_BIO], "vector of 7",
                 "VspB(%s, 0.9, 1.3)" % _BIO_EX, "[0.7533, 0.5796, 0, 0, 0.2673, 3.288, 0]"),
    "VtspB": _doc("Total gaseous products of a partly converted biomass.",
                  [_BIO, _R_CONV, _F_BIO], "V [um3/kg]", "VtspB(%s, 0.9, 1.3)" % _BIO_EX, "4.888"),
    "CpspB": _doc("Heat capacity of the products and unconverted fuel of one kg of biomass.",
                  [_BIO, _TG, _R_CONV, _F_BIO], "C [kJ/(kg K)]",
                  "CpspB(%s, 800, 0.9, 1.3)" % _BIO_EX, "7.509"),
    "HspB": _doc("Enthalpy above 0 deg C of the products and unconverted fuel of one kg of "
                 "biomass.", [_BIO, _TG, _R_CONV, _F_BIO], "H [kJ/kg]",
                 "HspB(%s, 800, 0.9, 1.3)" % _BIO_EX, "6007"),
    "QwB": _doc("Heating value still left in the products and unconverted fuel of one kg of "
                "biomass.", [_BIO, _R_CONV, _F_BIO], "Q [kJ/kg]", "QwB(%s, 0.9, 1.3)" % _BIO_EX, "1346"),
    # Coal and fuel gas.
    "V0AirC": _doc("Theoretical air of a coal.", [_COAL], "V0 [um3/kg]", "V0AirC(%s)" % _COAL_EX, "5.716"),
    "VspC": _doc("Flue gas of a coal: H2O, RO2 (CO2 + SO2), O2, N2.", [_COAL, _F],
                 "vector of 4 [um3/kg]", "VspC(%s, 1.2)" % _COAL_EX, "[0.6784, 1.033, 0.2401, 5.435]"),
    "VtspC": _doc("Total flue gas of a coal.", [_COAL, _F], "V [um3/kg]",
                  "VtspC(%s, 1.2)" % _COAL_EX, "7.387"),
    "CpspC": _doc("Heat capacity of the flue gas of one kg of coal, fly ash included.",
                  [_COAL, _TG, _F], "C [kJ/(kg K)]", "CpspC(%s, 1000, 1.2)" % _COAL_EX, "11.43"),
    "HspC": _doc("Enthalpy of the flue gas of one kg of coal above 0 deg C.", [_COAL, _TG, _F],
                 "H [kJ/kg]", "HspC(%s, 1000, 1.2)" % _COAL_EX, "11432"),
    "V0AirG": _doc("Theoretical air of a fuel gas.", [_GAS], "V0 [um3/um3]",
                   "V0AirG(%s)" % _GAS_EX, "9.558"),
    "VspG": _doc("Flue gas of a fuel gas: H2O, CO2, O2, N2.", [_GAS, _F],
                 "vector of 4 [um3/um3]", "VspG(%s, 1.1)" % _GAS_EX, "[2.144, 1.021, 0.2007, 8.321]"),
    "VtspG": _doc("Total flue gas of a fuel gas.", [_GAS, _F], "V [um3/um3]",
                  "VtspG(%s, 1.1)" % _GAS_EX, "11.69"),
    "CpspG": _doc("Heat capacity of the flue gas of one um3 of fuel gas.", [_GAS, _TG, _F],
                  "C [kJ/(um3 K)]", "CpspG(%s, 1000, 1.1)" % _GAS_EX, "17.84"),
    "HspG": _doc("Enthalpy of the flue gas of one um3 of fuel gas above 0 deg C.",
                 [_GAS, _TG, _F], "H [kJ/um3]", "HspG(%s, 1000, 1.1)" % _GAS_EX, "17839"),
    # Friction.
    "DragColebrook": _doc("Darcy friction factor of turbulent pipe flow (Colebrook).",
                          ["Re : Reynolds number [-]", _D, _EPS], "lambda [-]",
                          "DragColebrook(100000, 0.05, 5e-05)", "0.02216"),
    "cFrict": _doc("Friction factor over diameter, lambda/d, from velocity and fluid "
                   "properties.", ["w : velocity [m/s]", _D, _EPS, "rho : density [kg/m3]",
                                   "visc : dynamic viscosity [Pa s]"],
                   "lambda/d [1/m]", "cFrict(2, 0.05, 5e-05, 998, 0.001)", "0.4433"),
    "cFrict1": _doc("Friction factor over diameter of saturated water at p, from the mass flux.",
                    [_G, _D, _EPS, "p : pressure [MPa]"], "lambda/d [1/m]",
                    "cFrict1(1000, 0.05, 5e-05, 10)", "0.4024"),
    "cFrict2": _doc("Friction factor over diameter of saturated water at p, from the velocity.",
                    ["w : velocity [m/s]", _D, _EPS, "p : pressure [MPa]"], "lambda/d [1/m]",
                    "cFrict2(1.5, 0.05, 5e-05, 10)", "0.4021"),
    # Void fraction.
    "volFraction": _doc("Homogeneous (volumetric) vapour fraction of saturated steam-water flow.",
                        [_X, _P_SAT], "beta [-]", "volFraction(0.1, 10)", "0.5793"),
    "voidFraction_Thom": _doc("Void fraction of saturated steam-water flow (Thom).", [_X, _P_SAT],
                              "void fraction [-]", "voidFraction_Thom(0.1, 10)", "0.4484"),
    "voidFraction_VDI": _doc("Void fraction of saturated steam-water flow (VDI).",
                             [_G, _D, "eps : third parameter, used in one flow-pattern range "
                              "only [-]", _P_SAT, _X],
                             "void fraction [-]", "voidFraction_VDI(1000, 0.05, 5e-05, 10, 0.1)", "0.5476"),
    # Two-phase multipliers.
    "MultiplierTP_Thom": _doc("Two-phase friction multiplier (Thom).", [_X, _P_SAT],
                              "multiplier [-]", "MultiplierTP_Thom(0.1, 10)", "1.632"),
    "MultiplierTP_Awada": _doc("Two-phase friction multiplier (Awada).",
                               [_G, _D, _EPS, _X, _P_SAT], "multiplier [-]",
                               "MultiplierTP_Awada(1000, 0.05, 5e-05, 0.1, 10)", "2.126"),
    "MultiplierTP_Friedel": _doc("Two-phase friction multiplier (Friedel).",
                                 [_G, _D, _EPS, _X, _P_SAT], "multiplier [-]",
                                 "MultiplierTP_Friedel(1000, 0.05, 5e-05, 0.1, 10)", "2.978"),
    "MultiplierTP_VDI": _doc("Two-phase friction multiplier (VDI).", [_G, _D, _P_SAT, _X],
                             "multiplier [-]; 0 outside its range",
                             "MultiplierTP_VDI(1000, 0.05, 10, 0.1)", "2.023"),
    "PressureDropFrictionTP_VDI": _doc("Frictional pressure gradient of two-phase flow with the "
                                       "VDI multiplier.", [_G, _D, _EPS, _P_SAT, _X],
                                       "dp/dl [Pa/m]",
                                       "PressureDropFrictionTP_VDI(1000, 0.05, 5e-05, 10, 0.1)", "590.3"),
    "TwoPhaseDrop": _doc("Pressure drop of water flowing up a bundle of parallel heated tubes "
                         "(friction, local losses, static head).",
                         ["Dw : water mass flow through the bundle [kg/s]",
                          "P1 : inlet pressure [MPa]", "i1 : inlet specific enthalpy [kJ/kg]",
                          "n : number of parallel tubes [-]", "d : inner tube diameter [m]",
                          "l : tube length [m]", "H : height of the tubes [m]",
                          "ksi : local loss coefficient of a tube [-]",
                          "Q : heat absorbed by the bundle [kW]"],
                         "dp [Pa]", "TwoPhaseDrop(50, 12, 1400, 100, 0.05, 20, 18, 1.5, 20000)", "65374"),
    # Species.
    "CpSpec": _doc("Molar isobaric heat capacity of an ideal-gas species.", [_ISPEC, _T_K],
                   "cp [J/(mol K)]", "CpSpec(47, 298.15)", "29.07"),
    "HSpec": _doc("Molar enthalpy of an ideal-gas species, enthalpy of formation included.",
                  [_ISPEC, _T_K], "H [J/mol]", "HSpec(5, 298.15)", "-2.418e+05"),
    "SSpec": _doc("Molar entropy of an ideal-gas species at the standard pressure.",
                  [_ISPEC, _T_K], "S [J/(mol K)]", "SSpec(47, 298.15)", "191.5"),
    "GSpec": _doc("Molar Gibbs energy H - T S of an ideal-gas species.", [_ISPEC, _T_K],
                  "G [J/mol]", "GSpec(15, 1500)", "-7.700e+05"),
    # Gas mixtures.
    "ViscK": _doc("Kinematic viscosity of a CO2/H2O/O2/N2 gas mixture at atmospheric pressure.",
                  [_TG] + _X_MIX, "nu [m2/s]", "ViscK(800, 0.13, 0.1, 0.04)", "1.316e-04"),
    "MixConduct": _doc("Thermal conductivity of a CO2/H2O/O2/N2 gas mixture.", [_TG] + _X_MIX,
                       "lambda [W/(m K)]", "MixConduct(800, 0.13, 0.1, 0.04)", "0.07491"),
    "Prandtl": _doc("Prandtl number of a CO2/H2O/O2/N2 gas mixture at atmospheric pressure.",
                    [_TG] + _X_MIX, "Pr [-]", "Prandtl(800, 0.13, 0.1, 0.04)", "0.6711"),
}
