/*
 * SaveSheet turns a family name into a list of portrait textures through one of the collectors
 * above it, then reads each texture back and blends it into a single bitmap saved as a PNG. The
 * collectors share one cell size, which the layout relies on. Where a prototype is enough it is
 * drawn directly; customers and fridge boxes are obtained as nodes, drawn and destroyed again. A
 * model that cannot be had is skipped without leaving a gap, so a picture's place on the sheet
 * follows the list of pictures, not the list of models.
 */
#include "playtest/Sheet.h"

#include <cmath>
#include <vector>

#include "content/customers/CustomerTemplates.h"
#include "content/decoration/DecorationTemplates.h"
#include "content/foods/FoodModel.h"
#include "content/restaurant/RestaurantRoom.h"
#include "content/skins/SkinModels.h"
#include "engine/core/Enum.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Template.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerDirector.h"
#include "restaurant/customers/CustomerHead.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne::playtest {

namespace {

// Side of a square cell in pixels; with six columns a sheet is 1152 pixels wide. Portraits are
// requested at this size and placed at multiples of it, so both must change together.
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
        // The normal is perpendicular to the food's axis, so the cut runs along its length. An
        // axis nearly parallel to Right makes the cross product almost zero, with no usable
        // direction, and Forward takes its place.
        const MeshPtr half = model.Slice({}, normal);
        // A food that yields no half is left out, so this sheet can hold fewer pictures than the
        // one of whole foods.
        if (!half) continue;
        pictures.push_back(Portrait::Of(half, FoodMaterial(model), {.width = kCell, .height = kCell}));
    }
    return pictures;
}

/// The preview of each style, as the shop shows it.
std::vector<TexturePtr> Previews(const std::string& prefix, const std::vector<std::string>& styles) {
    std::vector<TexturePtr> pictures;
    for (const std::string& style : styles) {
        // A style whose template has no prototype adds nothing, and the next style takes its cell.
        if (const Node* preview = Template::Named(prefix + style).Prototype())
            pictures.push_back(Portrait::Of(*preview, {.width = kCell, .height = kCell}));
    }
    return pictures;
}

/// Each decoration's tool as it works, in its hand, followed by what it leaves on a plate.
std::vector<TexturePtr> Decorations() {
    std::vector<TexturePtr> pictures;
    for (const content::DecorationDesign& design : content::DecorationDesigns()) {
        // The kind of design picks the template's prefix, and the design's name completes it.
        const std::string tool = (design.IsSauce() ? "Decoration.Bottle." : "Decoration.ShakerTool.") + design.name;
        if (const Node* prototype = Template::Named(tool).Prototype())
            pictures.push_back(Portrait::Of(*prototype, {.width = kCell, .height = kCell}));
        // The builder keeps a reference to the design, not a copy, so it must not run once that
        // design is gone. Here Prototype is asked for within the same pass of the loop.
        const Template sample("Sheet.DecorationSample." + design.name,
                              [&design](Node& root) { content::BuildDecorationSample(root, design); });
        if (const Node* prototype = sample.Prototype())
            pictures.push_back(Portrait::Of(*prototype, {.width = kCell, .height = kCell, .viewAngles = {55, -20, 0}}));
    }
    return pictures;
}

/// The queue's customers as the restaurant dresses them, the first one also delighted, sad and shocked, and the
/// courier who brings prizes.
std::vector<TexturePtr> Customers() {
    std::vector<TexturePtr> pictures;
    const PortraitSettings cell{.width = kCell, .height = kCell, .viewAngles = {8, -25, 0}};
    const CustomerController* line = nullptr;
    // Without a room prototype the line stays null, and the sheet shows at most the courier.
    if (const Node* room = Template::Named(content::kRestaurantRoomTemplate).Prototype())
        line = room->GetInChildren<CustomerController>(true);
    if (line && line->customerDirector) {
        bool first = true;
        for (const auto& settings : line->customersSettings) {
            Customer* customer = line->customerDirector->GetCustomer(settings);
            // Skipping before the flag is cleared lets the next customer that does exist show the
            // extra faces.
            if (!customer) continue;
            pictures.push_back(Portrait::Of(customer->GetNode(), cell));
            if (first && customer->head) {
                for (CustomerEmotionType emotion :
                     {CustomerEmotionType::Happy, CustomerEmotionType::Sad, CustomerEmotionType::Surprised}) {
                    // The emotion is set on the same customer that was just drawn, so the plain
                    // portrait has to come first.
                    customer->head->ShowEmotion(emotion);
                    pictures.push_back(Portrait::Of(customer->GetNode(), cell));
                }
            }
            // Cleared even when this customer has no head; in that case no later one shows the
            // emotions either.
            first = false;
            // Destroyed only after the last portrait, since each one is drawn from this node.
            customer->GetNode().Destroy();
        }
    }
    if (const Node* courier = Template::Named(content::kRewardCustomerTemplate).Prototype())
        pictures.push_back(Portrait::Of(*courier, cell));
    return pictures;
}

/// Every fridge box kind with its food, then the delivery boxes of the stations.
std::vector<TexturePtr> Boxes() {
    std::vector<TexturePtr> pictures;
    for (FridgeContainerType type : EnumValues<FridgeContainerType>()) {
        // None is a value of the enumeration but stands for no box.
        if (type == FridgeContainerType::None) continue;
        // Open, as the fridge shows it: the food inside is what tells the boxes apart.
        Node* box = Template::Named("FridgeBox_" + EnumName(type)).BuildDormant();
        if (!box) continue;
        // Hiding parts changes the node, so the box is a separately built one that is destroyed
        // after its portrait, not the prototype. Either part may be absent.
        if (Node* cover = box->Find("Cover")) cover->SetActive(false);
        if (Node* premium = box->Find("Premium")) premium->SetActive(false);
        pictures.push_back(Portrait::Of(*box, {.width = kCell, .height = kCell, .viewAngles = {50, -20, 0}}));
        box->Destroy();
    }
    for (const char* station : {"pan", "blender", "oven", "waffle"}) {
        if (const Node* box = Template::Named(std::string("Delivery.Box.") + station).Prototype())
            pictures.push_back(Portrait::Of(*box, {.width = kCell, .height = kCell}));
    }
    return pictures;
}

}  // namespace

// On success `problem` is left as it was, so callers should go by the return value. The family is
// looked up first, so an unknown name is reported even where nothing can be drawn.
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
    } else if (family == "decorations") {
        pictures = Decorations();
    } else if (family == "customers") {
        pictures = Customers();
    } else if (family == "boxes") {
        pictures = Boxes();
    } else {
        problem = fmt::format(
            "sheet: no family \"{}\" (there are: foods, cuts, knives, tableware, decorations, customers, boxes)",
            family);
        return false;
    }
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) {
        problem = "sheet: nothing can be drawn here";
        return false;
    }
    const int count = static_cast<int>(pictures.size());
    // Rounds up to whole rows: 13 pictures give (13 + 5) / 6 = 3, and 12 give 2.
    const int rows = (count + kColumns - 1) / kColumns;
    // An empty list gives 0 rows; the minimum of one keeps the bitmap from having no height, and a
    // blank row is saved as a success.
    Bitmap sheet(kColumns * kCell, std::max(1, rows) * kCell, Color::Hex(0xFFF4E0));
    // Pictures run left to right from the top. Of 13 pictures in 3 rows, number 0 lands at x 0, y
    // 384, and number 7 at column 1 of the second row, x 192, y 192.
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
