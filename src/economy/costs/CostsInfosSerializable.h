#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/costs/CostValue.h"

namespace julienne {

/// The remote form of all costs: per cost its key and its envelope text.
struct CostsInfosSerializable {
    struct CostInfo {
        std::string costId;
        std::string serializedData;
        void Fields(Archive& archive) { archive("costId", costId)("serializedData", serializedData); }
    };

    std::optional<std::vector<CostInfo>> data;

    /// Each entry goes to the first cost with its key, in order (a later entry of the same key wins); entries of no
    /// cost, and entries that cannot be read, are skipped.
    static void SetValuesData(const CostsInfosSerializable& newValues,
                              const std::vector<std::shared_ptr<CostValue>>& costValues);
    static CostsInfosSerializable CreateData(const std::vector<std::shared_ptr<CostValue>>& costValues);

    void Fields(Archive& archive) { archive("data", data); }
};

}  // namespace julienne
