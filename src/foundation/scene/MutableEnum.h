#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Assets.h"

namespace julienne {

/// A list of names kept as a settings record (with "$type": "MutableEnum"), for choices that designers extend
/// without code. Found by the record's key.
class MutableEnum final : public Asset {
public:
    std::vector<std::string> elements;

    const std::vector<std::string>& Elements() const { return elements; }

    /// On first use reads every such record of the settings; false and none when none has that key.
    static bool TryGetMutableEnum(std::string_view name, std::shared_ptr<MutableEnum>& found);

    void Fields(Archive& archive) override { archive("elements", elements); }
};

/// Names the list that a field takes its choices from, and finds it once.
struct MutableEnumAttribute {
    std::string resourceName;
    bool isLoaded = false;
    std::shared_ptr<MutableEnum> currentMutableEnum;

    void Load() {
        if (std::exchange(isLoaded, true)) return;
        MutableEnum::TryGetMutableEnum(resourceName, currentMutableEnum);
    }
};

}  // namespace julienne
