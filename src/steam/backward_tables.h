// Fixed values of the backward (p, h) / (p, s) classification and iteration
// (reduced units; the temperature or pressure in the comment for orientation).
#pragma once

namespace boilerkit::steam::backward {

constexpr double kThetaTriple = 0.42199907307276385;  // 273.16 K, lower end of the liquid brackets
constexpr double kTheta613 = 0.9472423914722694;      // 613.15 K, upper limit of sub-region 1
constexpr double kTheta823 = 1.2716669241464547;      // 823.15 K, sub-regions 2 / 4
constexpr double kTheta1073 = 1.657886605901437;      // 1073.15 K, upper limit of the core
constexpr double kChi32 = 0.7336218912772358;         // isochore v = 1/430 m3/kg bounding code 32
constexpr double kBetaLow = 2.763067809e-05;          // 611.2 Pa
constexpr double kBetaHigh = 4.520795660036167;       // 100 MPa
constexpr double kBeta1 = 0.6603924635;               // 14.6079 MPa, saturation pressure at 613.15 K
constexpr double kBeta2 = 0.9671049999;               // 21.3924 MPa
constexpr double kBeta3 = 0.9997542667269439;         // 22.1146 MPa

// Iteration: bisection down to a bracket of kBisectionWidth, then secant until
// a step of at most kSecantStep (both in reduced temperature).
constexpr double kBisectionWidth = 0.1;
constexpr double kSecantStep = 0.001;

// The bracketed finish, used where the secant leaves the bracket or stops far
// from the target, stops on a step of kBracketedStep (0.6 mK): it runs only
// where the secant failed, usually next to the critical point where the
// enthalpy changes by hundreds of kJ/kg within 0.001 in theta.
constexpr double kBracketedStep = 1e-6;

// (t, v) compressed liquid: secant on the pressure, from the saturation
// pressure and a step of kPressureStartStep (2.212 MPa), relative step kPressureStep.
constexpr double kPressureStartStep = 0.1;
constexpr double kPressureStep = 1e-05;

}  // namespace boilerkit::steam::backward
