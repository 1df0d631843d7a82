// The Helmholtz equations of sub-regions 2, 3 and 4 split into a temperature
// part, evaluated once per temperature, and a volume part. An iteration for
// volume at one temperature evaluates the temperature part once and then only
// the cheap pressure polynomial per step; the public SubRegion2..4 run the same
// two parts, so both give identical values.
#pragma once

#include "boilerkit/steam.h"

namespace boilerkit::steam::detail {

// Everything of sub-region 2 that depends on theta alone.
struct SubRegion2Theta {
    double theta;
    double i1_theta;       // I1 theta
    double t[7];           // T_g
    double minus_dt[7];    // -T_g'
    double h_t[7];         // T_g - theta T_g'
    double pressure[12];   // sum_g T_g (i+1) c[g,i+1]: coefficient of y^i in sum_g T_g F_g'(y)
    double sigma0, epsilon0;
};
SubRegion2Theta SubRegion2AtTheta(double theta);
double SubRegion2Pressure(const SubRegion2Theta& a, double chi);  // beta [reduced]
EquationValues SubRegion2At(const SubRegion2Theta& a, double chi);

// Everything of sub-region 3 that depends on theta alone.
struct SubRegion3Theta {
    double theta;
    double i1_theta;
    double t[6], minus_dt[6], h_t[6];
    double pressure[12];   // coefficient of y^i in sum_g T_g F_g'(y)
    double inv_theta200;   // theta^-200
    double sigma_t, epsilon_t;  // sigma0, epsilon0 and the theta^-25j series
};
SubRegion3Theta SubRegion3AtTheta(double theta);
double SubRegion3Pressure(const SubRegion3Theta& a, double chi);
EquationValues SubRegion3At(const SubRegion3Theta& a, double chi);

// Everything of sub-region 4 that depends on theta alone.
struct SubRegion4Theta {
    double theta;
    double i1_theta;
    double g, e;             // G = 6.473 theta - 8.2315, E = exp(-G^2)
    double v[5];             // V_j(theta)
    double v_sigma[5];       // sum_k k c[j,k] theta^(-k-1)
    double v_epsilon[5];     // sum_k ((j+k+1)/j) c[j,k] theta^(-k)
    double pressure[9];      // coefficient of chi^-n, n = 0 .. 8, in beta
    double sigma0, epsilon0;
};
SubRegion4Theta SubRegion4AtTheta(double theta);
double SubRegion4Pressure(const SubRegion4Theta& a, double chi);
EquationValues SubRegion4At(const SubRegion4Theta& a, double chi);

}  // namespace boilerkit::steam::detail
