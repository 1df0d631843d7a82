#include "host/errors.h"

namespace boilerkit::host {

const char* const kErrorMessages[kErrorMessageCount] = {
    " zakres temperatur dla tej funkcji: (0.01 - 374.12 Cels.)",
    " zakres cisnien dla tej funkcji: (0.0006112 - 22.115 MPa)",
    " zakres temperatur dla tej funkcji: (0.01 - 800.00 Cels.)",
    " zakres cisnien dla tej funkcji: (0.0006112 - 100.00 MPa)",
    " error 5       !",
    " error 6       !",
    " error 7       !",
    " error 8       !",
    " error 9       !",
    " error 10      !",
    " Uwaga: dla R<1.0 -> p>1 ",
    " Uwaga: dla R>1.0 -> p>1/R",
    " 13                   ",
    " 14                   ",
    " 15                   ",
};

}  // namespace boilerkit::host
