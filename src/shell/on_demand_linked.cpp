// The parts made on first use, linked into the tests and benchmarks that
// drive the windows: nothing is loaded.

#include "shell/common/on_demand.h"

namespace esintar {

const OnDemandParts &OnDemand() { return LinkedOnDemandParts(); }

} // namespace esintar
