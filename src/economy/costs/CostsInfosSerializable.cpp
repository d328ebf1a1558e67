/*
 * Moves the values of all costs between the shop's list and one remote record, matching entries to
 * costs by key and leaving the inner text to `CostValue`.
 */
#include "economy/costs/CostsInfosSerializable.h"

#include <algorithm>

namespace julienne {

void CostsInfosSerializable::SetValuesData(const CostsInfosSerializable& newValues,
                                           const std::vector<std::shared_ptr<CostValue>>& costValues) {
    if (!newValues.data) return;
    for (const CostInfo& info : *newValues.data) {
        const auto cost = std::find_if(costValues.begin(), costValues.end(), [&](const auto& candidate) {
            return candidate && candidate->costKey == info.costId;
        });
        // The result is not needed: a refused entry leaves its cost as it was and the loop goes
        // on.
        if (cost != costValues.end()) (*cost)->Deserialize(info.serializedData);
    }
}

CostsInfosSerializable CostsInfosSerializable::CreateData(const std::vector<std::shared_ptr<CostValue>>& costValues) {
    CostsInfosSerializable record;
    // Makes the list present even without costs, since `SetValuesData` treats an absent list as no
    // data.
    record.data.emplace();
    for (const auto& cost : costValues) {
        if (cost) record.data->push_back({cost->costKey, cost->Serialize()});
    }
    return record;
}

}  // namespace julienne
