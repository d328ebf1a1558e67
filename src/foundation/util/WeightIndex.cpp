/*
 * Serialises an index with its weight and builds zero-weight lists, which are empty for a count of
 * zero or less.
 */
#include "foundation/util/WeightIndex.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void WeightIndex::Fields(Archive& archive) { archive("index", index)("weight", weight); }

std::vector<WeightIndex> WeightIndex::Create(int count) {
    std::vector<WeightIndex> records;
    for (int i = 0; i < count; ++i) records.emplace_back(i, 0.0f);
    return records;
}

}  // namespace julienne
