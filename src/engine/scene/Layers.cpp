/*
 * Translates between layer names, indices and mask bits through one table of 32 names, in which a
 * name's position is its layer.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/serialization/Assets.h"

namespace julienne {

namespace {

struct LayerNames : Asset {
    std::vector<std::string> names;

    void Fields(Archive& archive) override { archive("names", names); }
};

struct LayerTable {
    std::vector<std::string> names{"Default", "Ignore Raycast", "UI"};

    LayerTable() {
        if (const auto settings = Assets::Load<LayerNames>("LayerNames")) {
            // These follow the three built-in names, so the first name from the settings becomes
            // layer 3.
            names.insert(names.end(), settings->names.begin(), settings->names.end());
        }
        if (names.size() > Layers::kCount) Log::Error("LayerNames: only the first {} layers are used", Layers::kCount);
        // Cuts a surplus and pads a shortage with empty names, so `Name` can index the table with
        // any layer in range.
        names.resize(Layers::kCount);
    }
};

}  // namespace

int Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Service<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    // Unused slots hold empty names, so without the first test an empty name would find one of
    // them. Of duplicates, the lowest layer wins.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::Name(int layer) { return layer >= 0 && layer < kCount ? Service<LayerTable>().names[layer] : ""; }

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) {
        const int layer = Find(name);
        if (layer < 0) {
            Log::Error("There is no layer \"{}\"", name);
        } else {
            // Default and UI give bits 0 and 2, hence the mask 5.
            mask |= Bit(layer);
        }
    }
    return mask;
}

}  // namespace julienne
