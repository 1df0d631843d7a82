// Second, independent transcription of the coefficients of the Gibbs-function
// equation of compressed water (sub-region 1 of the IFC-67 industrial
// formulation, reduced units), copied digit for digit.
#pragma once

namespace transcript::region1 {

// Coefficients A0 ... A22, in index order: A0 (ideal part); A1-A10 (temperature
// series); A11-A15; A16-A19; A20-A22.
constexpr double kA[] = {
    6824.687741,
    -542.2063673, -20966.66205, 39412.86787, -67332.77739, 99023.81028, -109391.1774, 85908.41667, -45111.68742, 14181.38926, -2017.271113,
    7.982692717, -0.02616571843, 0.00152241179, 0.02284279054, 242.1647003,
    1.269716088e-10, 2.074838328e-7, 2.17402035e-8, 1.105710498e-9,
    12.93441934, 1.308119072e-5, 6.047626338e-14,
};

// Coefficients a1 ... a12, in index order (a1 at index 0).
constexpr double ka[] = {
    0.8438375405, 0.0005362162162, 1.72, 0.07342278489, 0.0497585887, 0.65371543,
    1.15e-6, 0.000015108, 0.14188, 7.002753165, 0.0002995284926, 0.204,
};

// The added term: K0, K3.
constexpr double kK[] = {
    0.00275137215, 0.0000345815825,
};

// Pre-multiplied values named with the coefficients: 2*a4, 6*a2, A11*a5, 2*A3,
// a3 - 1, 18*a9, 17*a9.
constexpr double kPremultiplied[] = {
    0.14684556978, 0.0032172972972, 0.3972075236236885, 78825.73574, 0.72, 2.55384, 2.41196,
};

}  // namespace transcript::region1
