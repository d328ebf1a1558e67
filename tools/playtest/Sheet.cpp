#include "playtest/Sheet.h"

#include <cmath>
#include <vector>

#include "content/foods/FoodModel.h"
#include "content/skins/SkinModels.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Template.h"

namespace julienne::playtest {

namespace {

constexpr int kCell = 192;
constexpr int kColumns = 6;

MaterialPtr FoodMaterial(const content::FoodModel& model) {
    return Material::Create("lit", Color::White(), model.texture);
}

std::vector<TexturePtr> Foods() {
    std::vector<TexturePtr> pictures;
    for (const content::Food& food : content::AllFoods()) {
        const content::FoodModel& model = content::FoodModel::Of(food);
        pictures.push_back(Portrait::Of(model.mesh, FoodMaterial(model), {.width = kCell, .height = kCell}));
    }
    return pictures;
}

/// Each food cut through its middle, seen from the side of its cut face.
std::vector<TexturePtr> Cuts() {
    std::vector<TexturePtr> pictures;
    for (const content::Food& food : content::AllFoods()) {
        const content::FoodModel& model = content::FoodModel::Of(food);
        // Across the food's length, so that its inside shows.
        const Vector3 normal = Cross(model.axis, Vector3::Right()).SqrMagnitude() > 0.01f
                                   ? Cross(model.axis, Vector3::Right()).Normalized()
                                   : Vector3::Forward();
        const MeshPtr half = model.Slice({}, normal);
        if (!half) continue;
        pictures.push_back(Portrait::Of(half, FoodMaterial(model), {.width = kCell, .height = kCell}));
    }
    return pictures;
}

/// The preview of each style, as the shop shows it.
std::vector<TexturePtr> Previews(const std::string& prefix, const std::vector<std::string>& styles) {
    std::vector<TexturePtr> pictures;
    for (const std::string& style : styles) {
        if (const Node* preview = Template::Named(prefix + style).Prototype())
            pictures.push_back(Portrait::Of(*preview, {.width = kCell, .height = kCell}));
    }
    return pictures;
}

}  // namespace

bool SaveSheet(const std::string& family, const std::string& path, std::string& problem) {
    std::vector<TexturePtr> pictures;
    if (family == "foods") {
        pictures = Foods();
    } else if (family == "cuts") {
        pictures = Cuts();
    } else if (family == "knives") {
        pictures = Previews("KnifePreview", content::KnifeStyles());
    } else if (family == "tableware") {
        pictures = Previews("TablewarePreview", content::TablewareStyles());
    } else {
        problem = fmt::format("sheet: no family \"{}\" (there are: foods, cuts, knives, tableware)", family);
        return false;
    }
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) {
        problem = "sheet: nothing can be drawn here";
        return false;
    }
    const int count = static_cast<int>(pictures.size());
    const int rows = (count + kColumns - 1) / kColumns;
    Bitmap sheet(kColumns * kCell, std::max(1, rows) * kCell, Color::Hex(0xFFF4E0));
    for (int i = 0; i < count; ++i) {
        // Row 0 of a bitmap is its bottom one.
        sheet.Blend(renderer->Read(pictures[static_cast<std::size_t>(i)]), (i % kColumns) * kCell,
                    (rows - 1 - i / kColumns) * kCell);
    }
    if (!sheet.SavePng(path)) {
        problem = fmt::format("sheet: {} could not be saved", path);
        return false;
    }
    return true;
}

}  // namespace julienne::playtest
