// Region selection and properties at (t, p): placeholder bodies, replaced by
// the equations of state and their volume solves.
#include <limits>

#include "boilerkit/steam.h"

namespace boilerkit::steam {
namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr EquationValues kNoValues{kNaN, kNaN, kNaN};
constexpr ReducedProperties kNoProperties{0, kNaN, kNaN, kNaN};
}  // namespace

double SubRegion3Temperature(double, double) { return kNaN; }
int RegionOf(double, double) { return 0; }
double ReducedVolume(double, double) { return kNaN; }
double SatLiquidVolume(double, double) { return kNaN; }
double SatVapourVolume(double, double) { return kNaN; }
ReducedProperties PropertiesTP(double, double) { return kNoProperties; }
ReducedProperties SatLiquidProperties(double, double) { return kNoProperties; }
ReducedProperties SatVapourProperties(double, double) { return kNoProperties; }
double SatLiquidEnthalpy(double) { return kNaN; }
double SatVapourEnthalpy(double) { return kNaN; }
double SatLiquidEntropy(double) { return kNaN; }
double SatVapourEntropy(double) { return kNaN; }
double SatLineTheta(double) { return kNaN; }
double EnthalpyTP(double, double) { return kNaN; }
double EntropyTP(double, double) { return kNaN; }
double VolumeTP(double, double) { return kNaN; }

}  // namespace boilerkit::steam
