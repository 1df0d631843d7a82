// Second, independent transcription of the constants of the Helmholtz-function
// equation of high-temperature steam above 823.15 K (reduced units): the virial
// coefficients and the Gaussian correction centred on 823.15 K. Copied digit
// for digit.
#pragma once

namespace transcript::region4 {

// Virial coefficients c_{j,k}: row j = 1 ... 5 (power of 1/chi), columns
// k = -1, 0, 1, ..., 5 (power of 1/t).
constexpr double kVirial[5][7] = {
    {-0.98613754, 7.11480757, -16.991457, 16.482607, -9.3798707, 2.84375142, -0.511505362},
    {-3.50186965, 24.259049, -61.778352, 69.754276, -28.669649, 0, 0},
    {5.39244859, -39.386948, 107.380414, -128.497035, 56.765034, 0, 0},
    {1.3547137, -0.73946733, -17.405995, 38.84376, -23.435256, 0, 0},
    {-1.3386967, 6.3189108, -9.5033438, 3.9194043, 0.93855805, 0, 0},
};

// Gaussian correction, series a_m, m = 1 ... 7.
constexpr double kGaussA[] = {
    0.00525332123,
    -0.025698874,
    -0.0703929203,
    0.434243663,
    -0.67033791,
    0.423388412,
    -0.0962131792,
};

// Gaussian correction, series b_m, m = 1 ... 7.
constexpr double kGaussB[] = {
    13.1894562,
    -131.075538,
    432.155156,
    -720.563169,
    670.289741,
    -329.365658,
    65.977829,
};

// The same, one line per m: a_m, b_m.
constexpr double kGauss[7][2] = {
    {0.00525332123, 13.1894562},
    {-0.025698874, -131.075538},
    {-0.0703929203, 432.155156},
    {0.434243663, -720.563169},
    {-0.67033791, 670.289741},
    {0.423388412, -329.365658},
    {-0.0962131792, 65.977829},
};

// G = 6.473 t - 8.2315, (T - 823.15 K)/100 K.
constexpr double kGaussCentre[] = {
    6.473, 8.2315,
};

// Factor of the b series, that factor times 6.473, and 2 * 6.473.
constexpr double kGaussFactors[] = {
    0.001732515, 0.011214569595, 12.946,
};

}  // namespace transcript::region4
