// User functions of the mean temperature differences.
#include "boilerkit/heat.h"
#include "heat/user.h"
#include "host/args.h"

namespace boilerkit::user {

using namespace host;
using namespace heat;

namespace {

// The cross-flow admissibility check as an error number (0 when admissible).
Status CrossFlowStatus(double tsp1, double tsp2, double t1, double t2) {
    switch (CheckCrossFlow(tsp1, tsp2, t1, t2)) {
        case CrossFlowCheck::kBelowOne: return kCrossFlowBelowOne;
        case CrossFlowCheck::kAboveOne: return kCrossFlowAboveOne;
        case CrossFlowCheck::kAdmissible: break;
    }
    return kOk;
}

}  // namespace

Status FiCross(HostScalar* result, const HostScalar* n, const HostScalar* tsp1,
               const HostScalar* tsp2, const HostScalar* t1, const HostScalar* t2) {
    const double g1 = ReadScalar(tsp1), g2 = ReadScalar(tsp2);
    const double m1 = ReadScalar(t1), m2 = ReadScalar(t2);
    if (const Status s = CrossFlowStatus(g1, g2, m1, m2); s != kOk) return s;
    return WriteScalar(result, CrossFlowFactor(ReadScalar(n), g1, g2, m1, m2));
}

Status dtCross(HostScalar* result, const HostScalar* n, const HostScalar* tsp1,
               const HostScalar* tsp2, const HostScalar* t1, const HostScalar* t2) {
    const double g1 = ReadScalar(tsp1), g2 = ReadScalar(tsp2);
    const double m1 = ReadScalar(t1), m2 = ReadScalar(t2);
    if (const Status s = CrossFlowStatus(g1, g2, m1, m2); s != kOk) return s;
    return WriteScalar(result, CrossFlowMeanDifference(ReadScalar(n), g1, g2, m1, m2));
}

Status dtCounterflow(HostScalar* result, const HostScalar* tsp1, const HostScalar* tsp2,
                     const HostScalar* t1, const HostScalar* t2) {
    return WriteScalar(result, LogMeanDifference(ReadScalar(tsp2) - ReadScalar(t1),
                                                 ReadScalar(tsp1) - ReadScalar(t2)));
}

Status dtCoflow(HostScalar* result, const HostScalar* tsp1, const HostScalar* tsp2,
                const HostScalar* t1, const HostScalar* t2) {
    return WriteScalar(result, LogMeanDifference(ReadScalar(tsp2) - ReadScalar(t2),
                                                 ReadScalar(tsp1) - ReadScalar(t1)));
}

}  // namespace boilerkit::user
