// User functions of the saturated phases and of water and steam at (t, p).
#include "boilerkit/steam.h"
#include "host/args.h"
#include "steam/user.h"

namespace boilerkit::user {

using namespace host;
using namespace steam;

namespace {

constexpr double kJoule = 0.001;  // kJ per J

bool SatTemperatureAccepted(double t) { return InRange(t, 0.01, 374.12); }

}  // namespace

Status h1Sat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!SatTemperatureAccepted(t)) return kSatTemperatureRange;
    return WriteScalar(result, SatLiquidEnthalpy(t) * kJoule);
}

Status h2Sat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!SatTemperatureAccepted(t)) return kSatTemperatureRange;
    return WriteScalar(result, SatVapourEnthalpy(t) * kJoule);
}

Status v1Sat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!SatTemperatureAccepted(t)) return kSatTemperatureRange;
    const double theta = SatLineTheta(t);
    return WriteScalar(result, SatLiquidVolume(theta, SatPressure(theta)) * kCriticalVolume);
}

Status v2Sat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!SatTemperatureAccepted(t)) return kSatTemperatureRange;
    const double theta = SatLineTheta(t);
    return WriteScalar(result, SatVapourVolume(theta, SatPressure(theta)) * kCriticalVolume);
}

Status s1Sat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!SatTemperatureAccepted(t)) return kSatTemperatureRange;
    return WriteScalar(result, SatLiquidEntropy(t) * kJoule);
}

Status s2Sat(HostScalar* result, const HostScalar* t_arg) {
    const double t = ReadScalar(t_arg);
    if (!SatTemperatureAccepted(t)) return kSatTemperatureRange;
    return WriteScalar(result, SatVapourEntropy(t) * kJoule);
}

namespace {

// The checks shared by the (t, p) functions: temperature first.
Status CheckTP(double t, double p) {
    if (!InRange(t, 0.01, 800.0)) return kTemperatureRange;
    if (!InRange(p, 0.0006112, 100.0)) return kPressureRange;
    return kOk;
}

}  // namespace

Status h_tp(HostScalar* result, const HostScalar* t_arg, const HostScalar* p_arg) {
    const double t = ReadScalar(t_arg), p = ReadScalar(p_arg);
    if (const Status s = CheckTP(t, p); s != kOk) return s;
    return WriteScalar(result, EnthalpyTP(t, p) * kJoule);
}

Status v_tp(HostScalar* result, const HostScalar* t_arg, const HostScalar* p_arg) {
    const double t = ReadScalar(t_arg), p = ReadScalar(p_arg);
    if (const Status s = CheckTP(t, p); s != kOk) return s;
    return WriteScalar(result, VolumeTP(t, p));
}

Status s_tp(HostScalar* result, const HostScalar* t_arg, const HostScalar* p_arg) {
    const double t = ReadScalar(t_arg), p = ReadScalar(p_arg);
    if (const Status s = CheckTP(t, p); s != kOk) return s;
    return WriteScalar(result, EntropyTP(t, p) * kJoule);
}

}  // namespace boilerkit::user
