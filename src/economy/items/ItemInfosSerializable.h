#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Archive.h"

namespace julienne {

/// A record of item data by id, kept for the remote format's sake; the game neither makes nor reads one.
struct ItemInfosSerializable {
    struct ItemInfo {
        std::string itemId;
        std::string serializedData;
        void Fields(Archive& archive) { archive("itemId", itemId)("serializedData", serializedData); }
    };

    std::vector<ItemInfo> data;
    void Fields(Archive& archive) { archive("data", data); }
};

}  // namespace julienne
