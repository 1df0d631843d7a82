// Second, independent transcription of the constants of pipe friction and
// steam-water two-phase flow: Colebrook solution, void fractions, friction
// multipliers and the heated-tube pressure drop. Copied digit for digit.
#pragma once

namespace transcript::flow {

// Colebrook: e = eps/(3.71 d); residual 1/sqrt(l) + 2 log10(e + 2.51/(Re sqrt(l)));
// starts 0.02 and 0.021; 1e-20 guard; step tolerance 0.001.
constexpr double kColebrook[] = {
    3.71, 2, 2.51, 0.02, 0.021, 1e-20, 0.001,
};

// Froude number with g = 9.81; Ylim = 12 Fr/(1 + Fr/7).
constexpr double kFlowPattern[] = {
    9.81, 12, 7,
};

// Void fraction of Thom: exponents 1, 0.89, 0.18.
constexpr double kThom[] = {
    1, 0.89, 0.18,
};

// VDI void fraction: range A 11, 30.4, 60, 1.6, 3.2; range B 0.5, 0.125, 0.875
// and W = exp(2 - 0.1335 ln mu_r + (1.1 - 0.08534 ln mu_r) ln eps); range C 464,
// limits 500 and 10000.
constexpr double kVoidFractionVDI[] = {
    11, 30.4, 60, 1.6, 3.2,
    0.5, 0.125, 0.875, 2, 0.1335, 1.1, 0.08534,
    464, 500, 10000,
};

// Churchill bracket: A = [2.457 ln(1/((7/Re)^0.9 + 0.27 rr))]^16, B = (37530/Re)^16,
// [(8/Re)^12 + (A + B)^-1.5]^(1/12).
constexpr double kChurchill[] = {
    2.457, 7, 0.9, 0.27, 16, 37530, 8, 12, -1.5,
};

// Friedel multiplier: exponents of F and H; surface tension 0.2358 tau^1.256
// (1 - 0.625 tau), tau = 1 - (ts + 273)/647.096; g = 9.80665; 3.24 F H /
// (Fr^0.045 We^0.035).
constexpr double kFriedel[] = {
    0.78, 0.224, 0.91, 0.19, 0.7,
    0.2358, 1.256, 0.625, 273, 647.096,
    9.80665, 3.24, 0.045, 0.035,
};

// VDI multiplier: 1 + 0.09 Xr below Xr = 0.4; otherwise 2.97, 6, 1.83, 3.43.
constexpr double kMultiplierVDI[] = {
    0.09, 0.4, 2.97, 6, 1.83, 3.43,
};

// Heated tube bundle: roughness 0.00008 m, g = 9.80665, flow area n (3.1415927/4) d^2,
// Pa to MPa.
constexpr double kHeatedTube[] = {
    0.00008, 9.80665, 3.1415927, 4, 1e-6,
};

}  // namespace transcript::flow
