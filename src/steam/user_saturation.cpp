// User functions of the saturation line.
#include "boilerkit/steam.h"
#include "host/args.h"
#include "steam/user.h"

namespace boilerkit::user {

using namespace host;
using namespace steam;

Status pSat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!InRange(t, 0.01, 374.12)) return kSatTemperatureRange;
    return WriteScalar(result, MPaFromBeta(SatPressure(ThetaFromCelsius(t))));
}

Status tSat(HostScalar* result, const HostScalar* p_arg) {
    const double p = ReadScalar(p_arg);
    if (!InRange(p, 0.0006112, 22.115)) return kSatPressureRange;
    return WriteScalar(result, CelsiusFromTheta(SatTemperature(BetaFromMPa(p))));
}

}  // namespace boilerkit::user
