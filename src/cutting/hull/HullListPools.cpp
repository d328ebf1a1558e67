/*
 * Makes the shared set of list pools when none exists yet, then hands out that same set.
 */
#include "cutting/hull/HullListPools.h"

#include "engine/core/Service.h"

namespace julienne::Cleavix {

std::shared_ptr<HullListPools> HullListPools::Shared() {
    std::shared_ptr<HullListPools>& pools = Service<std::shared_ptr<HullListPools>>();
    if (!pools) pools = std::make_shared<HullListPools>();
    return pools;
}

}  // namespace julienne::Cleavix
