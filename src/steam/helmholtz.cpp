// The Helmholtz equations of sub-regions 2, 3 and 4 in reduced temperature and
// volume. Each is split into its temperature part (SubRegionNAtTheta) and its
// volume part; the public selectors evaluate both.
#include <cmath>
#include <limits>

#include "boilerkit/steam.h"
#include "steam/equation_tables.h"
#include "steam/equations.h"

namespace boilerkit::steam {
namespace detail {
namespace {

using namespace tables;

// Gas constant of water, 461.51 J/(kg K), in reduced units.
constexpr double I1 = 461.51 * 647.3 / (2.212e7 * 0.00317);  // 4.260321147626082
// 1/3.17: the density variables are y = 0.43 - c/chi and z = 0.73 - c/chi.
constexpr double kDensity = 0.315457413;
constexpr double B1 = kVolumeSeriesB[0], B2 = kVolumeSeriesB[1], B3 = kVolumeSeriesB[2],
                 B4 = kVolumeSeriesB[3];

// Entropy and enthalpy parts of the ideal-gas function psi0.
double IdealSigma(double th, double ln_th) {
    return -0.658496 / th + 9.42826 * (ln_th + 1.0) + 35.66832 + 4.52965 * th;
}
double IdealEpsilon(double th, double ln_th) {
    return 0.658496 * (ln_th - 1.0) + 9.42826 * th + 30.71788 + 2.264825 * th * th;
}

// The temperature functions T_g, -T_g' and T_g - theta T_g' for g = 0 .. count-1
// (count 7 for sub-region 2, 6 for sub-region 3, which has no T6).
void TemperatureFunctions(double th, int count, double* t, double* mdt, double* ht) {
    const double th2 = th * th, th4 = th2 * th2, th6 = th4 * th2, th7 = th6 * th,
                 th8 = th4 * th4, th16 = th8 * th8, th32 = th16 * th16;
    const double th21 = th16 * th4 * th, th22 = th21 * th, th23 = th22 * th, th24 = th16 * th8,
                 th35 = th32 * th2 * th, th36 = th32 * th4, th43 = th32 * th8 * th2 * th,
                 th44 = th32 * th8 * th4, th65 = th43 * th22, th66 = th44 * th22;
    const double i1 = 1.0 / th, i2 = i1 * i1, i3 = i2 * i1, i4 = i2 * i2, i5 = i4 * i1,
                 i6 = i4 * i2;

    t[0] = 1.0;
    mdt[0] = 0.0;
    ht[0] = 1.0;

    t[1] = i1;
    mdt[1] = i2;
    ht[1] = 2.0 * i1;

    t[2] = i5;
    mdt[2] = 5.0 * i6;
    ht[2] = 6.0 * i5;

    t[3] = 1.9419 * th - 1.87 + 454.98995 * i1 - 2370.615 * i2 + 4544.9462 * i3 -
           3795.8482 * i4 + 1166.534 * i5 - 0.065231876 * th7;
    mdt[3] = -1.9419 + 454.98995 * i2 - 4741.23 * i3 + 13634.8386 * i4 - 15183.3928 * i5 +
             5832.67 * i6 + 0.456623132 * th6;
    ht[3] = -1.87 + 909.9799 * i1 - 7111.845 * i2 + 18179.7848 * i3 - 18979.241 * i4 +
            6999.204 * i5 + 0.391391256 * th7;

    const double d = 0.3 + 1.0102442 * th44, d2 = d * d;
    t[4] = (1.7 - 3.0153273 * th22) / d;
    mdt[4] = (19.90116018 * th21 + 75.56626616 * th43 - 67.01677215 * th65) / d2;
    ht[4] = (0.51 + 18.99656199 * th22 + 77.2836813 * th44 - 70.06298906631318 * th66) / d2;

    t[5] = 0.00213843 * th24 - 0.0000398559 * th36;
    mdt[5] = -0.05132232 * th23 + 0.0014348124 * th35;
    ht[5] = -0.04918389 * th24 + 0.0013949565 * th36;

    if (count > 6) {
        const double th64 = th32 * th32, th128 = th64 * th64;
        const double th206 = th128 * th64 * th8 * th4 * th2, th207 = th206 * th;
        const double d6 = th207 + 0.02382955, d6_2 = d6 * d6;
        t[6] = 1.0 / d6;
        mdt[6] = 207.0 * th206 / d6_2;
        ht[6] = (208.0 * th207 + 0.02382955) / d6_2;
    }
}

// Coefficients of y^i (i = 0 .. 11) in sum_g T_g F_g'(y), for polynomial groups
// {first, degree} of a coefficient array.
template <int N>
void CombinePressure(const double* coef, const int (&groups)[N][2], const double* t,
                     double* out) {
    for (int i = 0; i < 12; ++i) out[i] = 0.0;
    for (int g = 0; g < N; ++g) {
        const double* c = coef + groups[g][0];
        for (int i = 1; i <= groups[g][1]; ++i) out[i - 1] += t[g] * i * c[i];
    }
}

double Horner12(const double* c, double y) {
    double s = c[11];
    for (int i = 10; i >= 0; --i) s = s * y + c[i];
    return s;
}

// sum_g w_g F_g(y) for the polynomial groups, with the powers y^i tabulated.
template <int N>
double WeightedPolynomials(const double* coef, const int (&groups)[N][2], const double* w,
                           const double* ypow) {
    double sum = 0.0;
    for (int g = 0; g < N; ++g) {
        const double* c = coef + groups[g][0];
        double f = 0.0;
        for (int i = 0; i <= groups[g][1]; ++i) f += c[i] * ypow[i];
        sum += w[g] * f;
    }
    return sum;
}

// The volume series: P(chi) and Phi(chi), in powers of 1/chi.
double SeriesP(double inv) { return 1.0 + inv * (B1 + inv * (B2 + inv * (B3 + inv * B4))); }
double SeriesPhi(double inv) {
    return inv * (B1 + inv * (0.041560867 + inv * (0.0047403416 + inv * 0.00098267234)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Sub-region 2.

SubRegion2Theta SubRegion2AtTheta(double theta) {
    SubRegion2Theta a;
    a.theta = theta;
    a.i1_theta = I1 * theta;
    TemperatureFunctions(theta, 7, a.t, a.minus_dt, a.h_t);
    CombinePressure(kSubRegion2Polynomials, kSubRegion2Groups, a.t, a.pressure);
    const double ln_th = std::log(theta);
    a.sigma0 = IdealSigma(theta, ln_th);
    a.epsilon0 = IdealEpsilon(theta, ln_th);
    return a;
}

double SubRegion2Pressure(const SubRegion2Theta& a, double chi) {
    const double inv = 1.0 / chi;
    const double y = 0.43 - kDensity * inv;
    return a.i1_theta * inv * SeriesP(inv) - kDensity * inv * inv * Horner12(a.pressure, y);
}

EquationValues SubRegion2At(const SubRegion2Theta& a, double chi) {
    const double inv = 1.0 / chi;
    const double y = 0.43 - kDensity * inv;
    double ypow[13];
    ypow[0] = 1.0;
    for (int i = 1; i <= 12; ++i) ypow[i] = ypow[i - 1] * y;
    const double dsum = Horner12(a.pressure, y);  // sum_g T_g F_g'(y)
    const double P = SeriesP(inv);
    EquationValues out;
    out.first = a.i1_theta * inv * P - kDensity * inv * inv * dsum;
    out.sigma = I1 * (std::log(chi) - SeriesPhi(inv)) + a.sigma0 +
                WeightedPolynomials(kSubRegion2Polynomials, kSubRegion2Groups, a.minus_dt, ypow);
    out.epsilon = a.i1_theta * P + a.epsilon0 +
                  WeightedPolynomials(kSubRegion2Polynomials, kSubRegion2Groups, a.h_t, ypow) -
                  kDensity * inv * dsum;
    return out;
}

// ---------------------------------------------------------------------------
// Sub-region 3.

namespace {
constexpr const double* kD3 = kSubRegion3Coefficients;        // d1 .. d5
constexpr const double* kZ3 = kSubRegion3Coefficients + 53;   // z^15, z^21, z^29
}  // namespace

SubRegion3Theta SubRegion3AtTheta(double theta) {
    SubRegion3Theta a;
    a.theta = theta;
    a.i1_theta = I1 * theta;
    TemperatureFunctions(theta, 6, a.t, a.minus_dt, a.h_t);
    CombinePressure(kSubRegion3Coefficients, kSubRegion3Groups, a.t, a.pressure);
    const double th2 = theta * theta, th4 = th2 * th2, th8 = th4 * th4, th16 = th8 * th8;
    const double i25 = 1.0 / (th16 * th8 * theta);
    const double ipow[5] = {i25, i25 * i25, i25 * i25 * i25, i25 * i25 * i25 * i25,
                            i25 * i25 * i25 * i25 * i25};
    const double i100 = ipow[3];
    a.inv_theta200 = i100 * i100;
    const double ln_th = std::log(theta);
    double sig = 0.0, eps = 0.0;
    for (int j = 1; j <= 5; ++j) {
        sig += 25.0 * j * kD3[j - 1] * ipow[j - 1];
        eps += (1.0 + 25.0 * j) * kD3[j - 1] * ipow[j - 1];
    }
    a.sigma_t = IdealSigma(theta, ln_th) + sig / theta;
    a.epsilon_t = IdealEpsilon(theta, ln_th) + eps;
    return a;
}

namespace {
struct ZSeries {
    double g, dg;  // G(z), G'(z)
};
ZSeries ZTerms(double z) {
    const double z2 = z * z, z4 = z2 * z2, z8 = z4 * z4, z16 = z8 * z8;
    const double z14 = z8 * z4 * z2, z20 = z16 * z4, z28 = z16 * z8 * z4;
    return {kZ3[0] * z14 * z + kZ3[1] * z20 * z + kZ3[2] * z28 * z,
            15.0 * kZ3[0] * z14 + 21.0 * kZ3[1] * z20 + 29.0 * kZ3[2] * z28};
}
}  // namespace

double SubRegion3Pressure(const SubRegion3Theta& a, double chi) {
    const double inv = 1.0 / chi;
    const double y = 0.43 - kDensity * inv;
    const ZSeries zs = ZTerms(0.73 - kDensity * inv);
    return a.i1_theta * inv * SeriesP(inv) -
           kDensity * inv * inv * (Horner12(a.pressure, y) + a.inv_theta200 * zs.dg);
}

EquationValues SubRegion3At(const SubRegion3Theta& a, double chi) {
    const double inv = 1.0 / chi;
    const double y = 0.43 - kDensity * inv;
    const ZSeries zs = ZTerms(0.73 - kDensity * inv);
    double ypow[13];
    ypow[0] = 1.0;
    for (int i = 1; i <= 12; ++i) ypow[i] = ypow[i - 1] * y;
    const double dsum = Horner12(a.pressure, y) + a.inv_theta200 * zs.dg;
    const double P = SeriesP(inv);
    EquationValues out;
    out.first = a.i1_theta * inv * P - kDensity * inv * inv * dsum;
    out.sigma = I1 * (std::log(chi) - SeriesPhi(inv)) + a.sigma_t +
                WeightedPolynomials(kSubRegion3Coefficients, kSubRegion3Groups, a.minus_dt, ypow) +
                200.0 * a.inv_theta200 / a.theta * zs.g;
    out.epsilon = a.i1_theta * P + a.epsilon_t +
                  WeightedPolynomials(kSubRegion3Coefficients, kSubRegion3Groups, a.h_t, ypow) +
                  201.0 * a.inv_theta200 * zs.g - kDensity * inv * dsum;
    return out;
}

// ---------------------------------------------------------------------------
// Sub-region 4.

namespace {
constexpr double kGaussB = 0.001732515;
}  // namespace

SubRegion4Theta SubRegion4AtTheta(double theta) {
    SubRegion4Theta a;
    a.theta = theta;
    a.i1_theta = I1 * theta;
    // theta^(-k) for k = -1 .. 5, index k + 1.
    const double inv = 1.0 / theta;
    double tp[7];
    tp[0] = theta;
    tp[1] = 1.0;
    for (int i = 2; i < 7; ++i) tp[i] = tp[i - 1] * inv;
    for (int j = 1; j <= 5; ++j) {
        const double* c = kSubRegion4Virial[j - 1];
        double v = 0.0, vs = 0.0, ve = 0.0;
        for (int k = -1; k <= 5; ++k) {
            v += c[k + 1] * tp[k + 1];
            vs += k * c[k + 1] * tp[k + 1] * inv;
            ve += static_cast<double>(j + k + 1) / j * c[k + 1] * tp[k + 1];
        }
        a.v[j - 1] = v;
        a.v_sigma[j - 1] = vs;
        a.v_epsilon[j - 1] = ve;
    }
    a.g = 6.473 * theta - 8.2315;
    a.e = std::exp(-a.g * a.g);
    for (double& c : a.pressure) c = 0.0;
    a.pressure[1] = a.i1_theta;
    for (int j = 1; j <= 5; ++j) a.pressure[j + 1] += I1 * a.v[j - 1];
    for (int m = 1; m <= 7; ++m) {
        a.pressure[m + 1] += a.e * (a.i1_theta * kSubRegion4Gauss[m - 1][0] -
                                    kGaussB * a.g * m * kSubRegion4Gauss[m - 1][1]);
    }
    const double ln_th = std::log(theta);
    a.sigma0 = IdealSigma(theta, ln_th);
    a.epsilon0 = IdealEpsilon(theta, ln_th);
    return a;
}

double SubRegion4Pressure(const SubRegion4Theta& a, double chi) {
    const double inv = 1.0 / chi;
    double s = a.pressure[8];
    for (int n = 7; n >= 1; --n) s = s * inv + a.pressure[n];
    return s * inv;
}

EquationValues SubRegion4At(const SubRegion4Theta& a, double chi) {
    const double inv = 1.0 / chi;
    double ipow[9];
    ipow[0] = 1.0;
    for (int n = 1; n <= 8; ++n) ipow[n] = ipow[n - 1] * inv;
    double vs = 0.0, ve = 0.0;
    for (int j = 1; j <= 5; ++j) {
        vs += ipow[j] / j * a.v_sigma[j - 1];
        ve += ipow[j] * a.v_epsilon[j - 1];
    }
    const double tg = 12.946 * a.theta * a.g;
    double A = 0.0, Bf = 0.0, Bm = 0.0, Ae = 0.0;
    for (int m = 1; m <= 7; ++m) {
        const double am = kSubRegion4Gauss[m - 1][0], bm = kSubRegion4Gauss[m - 1][1];
        A += am * ipow[m] / m;
        Ae += am * ipow[m] * (1.0 + tg / m);
        Bf += bm * ipow[m];
        Bm += m * bm * ipow[m];
    }
    EquationValues out;
    out.first = SubRegion4Pressure(a, chi);
    out.sigma = a.sigma0 + I1 * std::log(chi) + I1 * vs +
                a.e * ((tg - 1.0) * I1 * A + 0.011214569595 * (1.0 - 2.0 * a.g * a.g) * Bf);
    out.epsilon = a.epsilon0 + a.i1_theta + I1 * ve +
                  a.e * (a.i1_theta * Ae -
                         kGaussB * ((tg * a.g - 8.2315) * Bf + a.g * Bm));
    return out;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Public selectors.

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Select(int selector, const EquationValues& v) {
    switch (selector) {
        case 2: return v.sigma;
        case 3: return v.epsilon;
        default: return kNaN;  // no such property
    }
}
}  // namespace

double SubRegion2(int selector, double theta, double chi) {
    const detail::SubRegion2Theta a = detail::SubRegion2AtTheta(theta);
    if (selector == 1) return detail::SubRegion2Pressure(a, chi);
    return Select(selector, detail::SubRegion2At(a, chi));
}

double SubRegion3(int selector, double theta, double chi) {
    const detail::SubRegion3Theta a = detail::SubRegion3AtTheta(theta);
    if (selector == 1) return detail::SubRegion3Pressure(a, chi);
    return Select(selector, detail::SubRegion3At(a, chi));
}

double SubRegion4(int selector, double theta, double chi) {
    const detail::SubRegion4Theta a = detail::SubRegion4AtTheta(theta);
    if (selector == 1) return detail::SubRegion4Pressure(a, chi);
    return Select(selector, detail::SubRegion4At(a, chi));
}

EquationValues SubRegion2Values(double theta, double chi) {
    return detail::SubRegion2At(detail::SubRegion2AtTheta(theta), chi);
}
EquationValues SubRegion3Values(double theta, double chi) {
    return detail::SubRegion3At(detail::SubRegion3AtTheta(theta), chi);
}
EquationValues SubRegion4Values(double theta, double chi) {
    return detail::SubRegion4At(detail::SubRegion4AtTheta(theta), chi);
}

double VapourVolumeEstimate(double beta, double theta) {
    double d[4];
    for (int g = 0; g < 4; ++g) {
        const double* k = tables::kVapourVolumeEstimate[g];
        d[g] = ((((k[0] / theta + k[1]) / theta + k[2]) / theta + k[3]) / theta + k[4]) / theta +
               k[5];
    }
    return d[3] + beta * (2.0 * d[2] + beta * (3.0 * d[1] + beta * 4.0 * d[0])) +
           theta / beta * 4.260223391488969;
}

}  // namespace boilerkit::steam
