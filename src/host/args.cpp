#include "host/args.h"

#include "host/mcaduser.h"

namespace boilerkit::host {

Status AllocateRow(HostArray* r, std::uint32_t n) {
    return MathcadArrayAllocate(r, 1, n, 1, 0) != 0 ? kOk : kAllocationFailed;
}

}  // namespace boilerkit::host
