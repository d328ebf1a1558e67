/*
 * Builds the restaurant room and the customer line in it, and registers both as one template. Mesh
 * and material helpers feed BuildRoom, which places still props in room units: floor at y 0,
 * guests and back wall towards +z, cameras on the -z side. BuildQueue then makes the customer
 * builders, hands them to a CustomerDirector, and wires that director, the counter spot and two
 * camera spots into a CustomerController. Customer parts are fetched by template name, so
 * RegisterRestaurantRoom calls RegisterCustomers before it registers the room.
 */
#include "content/restaurant/RestaurantRoom.h"

#include "camera/CameraTranslateSettings.h"

#include <cmath>
#include <memory>

#include "content/customers/CustomerModels.h"
#include "content/customers/CustomerTemplates.h"
#include "content/modelling/Props.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "restaurant/customers/CustomerBuilders.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerDirector.h"

namespace julienne::content {

namespace cm = customer_models;

namespace {

constexpr Color kCream = Color::Hex(0xFFF4E0);
constexpr Color kMint = Color::Hex(0x9FE0C8);
constexpr Color kSky = Color::Hex(0x8FD0F0);
constexpr Color kWood = Color::Hex(0xE0A565);
constexpr Color kDarkWood = Color::Hex(0xB9773F);
constexpr Color kLeaf = Color::Hex(0x5DBB63);
constexpr Color kTerracotta = Color::Hex(0xE07A55);

/// Where the served customer stands, behind the counter.
constexpr Vector3 kCounterSpot{0, 0, 14};
// Props on the counter stand at this height, 17. The top's mesh has its own numbers, a middle at
// 16.2 and a thickness of 1.8, so it ends at 17.1 and the props sink 0.1 into it. Change both
// together, or the props float or sink.
constexpr float kCounterTop = kRestaurantCounterTop;
// Back wall, rail, shelves and menu board are placed from this, but the floor and side walls have
// fixed extents, -110 to 230 in z, and do not follow it.
constexpr float kBackWallZ = 170;

// The key alone decides which material comes back: the first call for a key paints the 256 by 256
// texture, later calls return that material and drop their paint function. Two patterns therefore
// need two keys.
MaterialPtr Tiled(const std::string& key, std::function<Color(Vector2)> paint) {
    static std::map<std::string, MaterialPtr> made;
    MaterialPtr& material = made[key];
    if (!material)
        material = Material::Create("lit", Color::White(), Texture::Paint(256, 256, std::move(paint), {true, true}));
    return material;
}

/// Square tiles with soft grout; `a` and `b` alternate like a chequer board.
std::function<Color(Vector2)> Tiles(int across, Color a, Color b, Color grout) {
    return [=](Vector2 uv) {
        const float x = uv.x * static_cast<float>(across), y = uv.y * static_cast<float>(across);
        // The parity of column plus row picks the colour: with 8 across, uv (0.3, 0.1) gives x 2.4
        // and y 0.8, so 2 + 0 is even and takes `a`. Comparing with != 0 also suits negative sums,
        // whose remainder can be -1. An even `across` keeps the alternation unbroken where the
        // texture repeats.
        const bool odd = (static_cast<int>(std::floor(x)) + static_cast<int>(std::floor(y))) % 2 != 0;
        const float edge = std::min(Stripe(x + 0.5f), Stripe(y + 0.5f));
        const Color tile = odd ? b : a;
        const float shine = 0.06f * Noise(Vector2{x, y} * 3.0f);
        return Lerp(grout, tile + Color(shine, shine, shine, 0), Below(-edge, -0.035f, 0.02f));
    };
}

Node& Prop(Node& parent, const std::string& name, MeshPtr mesh, Vector3 position, Vector3 euler = {},
           MaterialPtr material = nullptr) {
    return AddProp(parent, name, std::move(mesh), material ? std::move(material) : cm::Plain(), position, euler);
}

// One number picks three traits by different remainders, so neighbours differ: five fills, three
// heights and two lid colours. Kind 7 gives fill 2, height 6.5 + 1 * 1.6 = 8.1 and a terracotta
// lid. The kind is part of the cache key because the mesh depends on it, and it must not be
// negative, as it indexes kFill.
MeshPtr Jar(int kind) {
    return Cached("restaurant/jar/" + std::to_string(kind), [kind] {
        static constexpr Color kFill[] = {Color::Hex(0xFF7A45), Color::Hex(0xFFD35A), Color::Hex(0x8BC34A),
                                          Color::Hex(0xE04A6A), Color::Hex(0xB07A4A)};
        const Color fill = kFill[kind % 5];
        const float height = 6.5f + static_cast<float>(kind % 3) * 1.6f;
        const Model glass =
            Lathe(Fillet({{0, 0}, {2.6f, 0}, {2.8f, height * 0.8f}, {2.2f, height}, {0, height}}, 0.4f), 18)
                .Paint(Lerp(fill, Color::White(), 0.25f));
        const Model lid =
            Cylinder(2.4f, 1.2f, 0.3f, 18).Move(0, height + 0.5f, 0).Paint(kind % 2 ? kTerracotta : kDarkWood);
        // Slightly wider than the glass, 2.85 against at most 2.8, so the label lies outside it
        // and stays visible.
        const Model label = Cylinder(2.85f, 2.2f, 0.1f, 18).Move(0, height * 0.45f, 0).Paint(kCream);
        return glass + lid + label;
    });
}

MeshPtr Plant(int kind) {
    return Cached("restaurant/plant/" + std::to_string(kind), [kind] {
        const Model pot = Lathe(Fillet({{0, 0}, {3.4f, 0}, {4.4f, 6}, {4.8f, 6}, {4.8f, 6.8f}, {0, 6.8f}}, 0.3f), 18)
                              .Paint(kTerracotta);
        Model leaves;
        const int count = kind == 0 ? 7 : 5;
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(i) * 360.0f / static_cast<float>(count);
            // The leaf is raised by 5 before it is rotated, which puts the pivot near its lower
            // tip, so the leaves fan out from one point. The final lift to 6.4 starts them just
            // below the pot's rim at 6.8.
            const Model leaf = Ellipsoid({1.6f, 5.2f, 0.7f}, 10)
                                   .Bend(kind == 0 ? 25.0f : 10.0f)
                                   .Move(0, 5, 0)
                                   .Rotate(kind == 0 ? 38 : 18, a, 0);
            leaves = leaves + leaf.Move(0, 6.4f, 0);
        }
        leaves = leaves + Sphere(2.6f, 12).Move(0, 8.5f, 0);
        return pot + leaves.Paint(Lerp(kLeaf, Color::Hex(0x2F8F4E), kind * 0.3f)).Smooth(60);
    });
}

// The mesh lambdas here capture nothing, so what varies in a loop goes into the position and not
// into the mesh. A mesh that varies needs a key that says so, as in Jar and Plant.
void BuildRoom(Node& root) {
    // Floor and walls.
    Prop(root, "Floor", Cached([] {
             return Block({320, 2, 340}).Move(0, -1, 60).BoxUv(20);
         }),
         {}, {}, Tiled("floor", Tiles(8, kCream, Color::Hex(0xF2D7B6), Color::Hex(0xE7C9A6))));
    Prop(root, "BackWallTiles", Cached([] {
             return Block({320, 48, 2}).Move(0, 24, 0).BoxUv(12);
         }),
         {0, 0, kBackWallZ}, {}, Tiled("wall", Tiles(8, kMint, Color::Hex(0xB8EAD8), Color::Hex(0xE6F7EF))));
    Prop(root, "BackWall", Cached([] {
             // Stands on the 48 high tiles, spanning 48 to 218, with its face one unit behind
             // theirs. The rail at y 49 covers that step.
             return Block({320, 170, 2}).Move(0, 85 + 48, 1).Paint(Color::Hex(0xFFE9C9));
         }),
         {0, 0, kBackWallZ});
    Prop(root, "WallRail", Cached([] {
             return RoundedBox({320, 2.4f, 3}, 0.8f).Paint(kWood);
         }),
         {0, 49, kBackWallZ - 1.5f});
    for (float side : {-1.0f, 1.0f}) {
        Prop(root, side < 0 ? "LeftWall" : "RightWall", Cached([] {
                 return Block({2, 220, 340}).Move(0, 110, 60).Paint(Color::Hex(0xFFE3BF));
             }),
             {side * 110, 0, 0});
    }

    // Shelves with jars and plants behind the line.
    for (int row = 0; row < 2; ++row) {
        const float y = 70 + 24.0f * static_cast<float>(row);
        Prop(root, "Shelf" + std::to_string(row), Cached([] {
                 return RoundedBox({120, 2.4f, 12}, 0.8f).Paint(kWood);
             }),
             {0, y, kBackWallZ - 7});
        for (int i = 0; i < 9; ++i) {
            // Nine places 12.5 apart, from -50 to 50 on the lower shelf; the upper one is shifted
            // by 5 so that its items do not stand exactly above the others. The 1.2 added to y
            // below is half the shelf's thickness, which sets the items on its top.
            const float x = -50 + 12.5f * static_cast<float>(i) + (row ? 5.0f : 0.0f);
            // Every fourth place holds a plant, and adding the row staggers them: places 3 and 7
            // on the lower shelf, 2 and 6 on the upper.
            if ((i + row) % 4 == 3) {
                Prop(root, "ShelfPlant", Plant(1), {x, y + 1.2f, kBackWallZ - 7});
            } else {
                Prop(root, "Jar", Jar(i + row * 2), {x, y + 1.2f, kBackWallZ - 7}, {0, static_cast<float>(i * 37), 0});
            }
        }
    }
    // A menu board and pendant lamps.
    Node& board = Prop(root, "MenuBoard", Cached([] {
                           return RoundedBox({44, 28, 2}, 1.5f).Paint(Color::Hex(0x3E5A4C)) +
                                  RoundedBox({48, 32, 1.2f}, 1.8f).Move(0, 0, 0.8f).Paint(kDarkWood);
                       }),
                       {-62, 112, kBackWallZ - 3});
    // Lines and prices are children of the board, so they move with it. At z -1.2 they stick out
    // of its face at -1 towards the room, and the four rows run from y 8 down to -8.5.
    for (int i = 0; i < 4; ++i) {
        Prop(board, "Line", Cached([] {
                 return RoundedBox({26, 1.6f, 0.6f}, 0.5f).Paint(kCream);
             }),
             {-4, 8 - 5.5f * static_cast<float>(i), -1.2f});
        Prop(board, "Price", Cached([] { return Sphere(1.4f, 10).Paint(Color::Hex(0xFFC531)); }),
             {16, 8 - 5.5f * static_cast<float>(i), -1.2f});
    }
    for (float x : {-36.0f, 0.0f, 36.0f}) {
        Prop(
            root, "Lamp", Cached([] {
                // Cylinders are centred on their middle: a cord 40 long moved by 20 starts at 0,
                // and the later lift of 6 sets it on top of the shade.
                const Model cord = Cylinder(0.3f, 40, 0, 6).Move(0, 20, 0).Paint(Color::Hex(0x4A3428));
                const Model shade = Lathe(Fillet({{0, 0}, {7, 0}, {5.5f, 4}, {1.5f, 6}, {0, 6}}, 0.6f), 20).Paint(kSky);
                const Model bulb = Sphere(2.2f, 12).Move(0, -0.6f, 0).Paint(Color::Hex(0xFFF6C8));
                return cord.Move(0, 6, 0) + shade + bulb;
            }),
            {x, 104, 90});
    }
    // Big plants in the corners.
    Prop(root, "PlantLeft", Plant(0), {-78, 0, 130}, {}, nullptr).SetLocalScale(2.6f);
    Prop(root, "PlantRight", Plant(0), {80, 0, 120}, {0, 70, 0}, nullptr).SetLocalScale(2.2f);

    // The counter between the guests and the cook.
    Prop(root, "CounterBody", Cached([] {
             Model planks;
             // Fourteen planks at a step of 6 run from -39 to 39. Each is 5.6 wide, which leaves a
             // groove of 0.4 between neighbours. They face -z, the side the cameras look from.
             for (int i = 0; i < 14; ++i) {
                 planks = planks + RoundedBox({5.6f, 15, 1}, 0.45f).Move(-39 + 6 * static_cast<float>(i), 7.5f, -6.6f);
             }
             const Model body = RoundedBox({86, 15.6f, 12}, 1).Move(0, 7.8f, 0);
             return body.Paint(kMint) + planks.Paint(Color::Hex(0x86D3B6));
         }),
         {0, 0, 0});
    Prop(root, "CounterTop", Cached([] {
             return RoundedBox({92, 1.8f, 16}, 0.8f).Move(0, 16.2f, 0).Paint(kWood);
         }),
         {});
    Prop(root, "CounterPlant", Plant(1), {-34, kCounterTop, 2});
    Prop(root, "Napkins", Cached([] {
             return RoundedBox({6, 4, 4}, 0.6f).Move(0, 2, 0).Paint(Color::Hex(0xFF8A8A)) +
                    RoundedBox({5, 1, 3.4f}, 0.4f).Move(0, 4.4f, 0).Paint(Color::White());
         }),
         {30, kCounterTop, 1});
    Prop(root, "Bell", Cached([] {
             const Model dome =
                 Lathe(Spline({{0, 3.4f}, {1.6f, 3}, {2.8f, 1}, {3, 0.4f}, {0, 0.4f}}), 20).Paint(Color::Hex(0xFFC531));
             return dome + Cylinder(3.6f, 0.5f, 0.2f, 20).Paint(kDarkWood) +
                    Sphere(0.6f, 8).Move(0, 3.8f, 0).Paint(Color::Hex(0xFFC531));
         }),
         {22, kCounterTop, -2});
}

std::shared_ptr<MaleCustomerSettings> Male(std::uint32_t colour, MaleCustomerHairstyleType hair,
                                           MaleCustomerClothesType clothes, MaleCustomerMustacheType mustache) {
    auto settings = std::make_shared<MaleCustomerSettings>();
    settings->material = cm::Look(colour);
    settings->hairstyleType = hair;
    settings->clothesType = clothes;
    settings->mustacheType = mustache;
    return settings;
}

std::shared_ptr<FemaleCustomerSettings> Female(std::uint32_t colour, FemaleCustomerHairstyleType hair,
                                               FemaleCustomerClothesType clothes) {
    auto settings = std::make_shared<FemaleCustomerSettings>();
    settings->material = cm::Look(colour);
    settings->hairstyleType = hair;
    settings->clothesType = clothes;
    return settings;
}

// A null material marks a part that brings no look of its own and leaves its colouring to the
// builder.
CustomerPartData Part(const std::string& name, MaterialPtr material = nullptr) {
    return {Template::Named(PartTemplate(name)), std::move(material)};
}

/// The parts both builders share: clothes-coloured torso and sleeves, own-coloured legs, shoes, hands and faces.
void FillCommon(BaseCustomerBuilder& builder) {
    builder.customerTemplate = Template::Named(kCustomerTemplate);
    builder.headTemplate = Template::Named(kCustomerHeadTemplate);
    builder.defaultPartDatas = {Part("Torso"), Part("Legs", cm::Plain()), Part("Shoes", cm::Plain())};
    builder.leftForearmPartData = builder.rightForearmPartData = Part("Sleeve");
    builder.leftHandPartData = builder.rightHandPartData = Part("Hand", cm::Plain());
    // Emotions are numbered 1 to 4, and the same number selects the enum value, the three face
    // parts and the whole face, so the templates' numbering has to match CustomerEmotionType.
    // Entries are appended, so calling this twice on one builder would double them.
    for (int emotion = 1; emotion <= 4; ++emotion) {
        auto face = [&](const char* part) {
            return CustomerPartData{Template::Named(FacePartTemplate(part, emotion)), cm::Plain()};
        };
        builder.emotionDatas.push_back({static_cast<CustomerEmotionType>(emotion), face("Eyebrows"), face("Eyes"),
                                        face("Mouth"), Template::Named(FaceTemplate(emotion))});
    }
}

void BuildQueue(Node& root) {
    Node& queue = root.AddChild("Customers");
    auto& director = queue.Add<CustomerDirector>();
    auto male = std::make_shared<MaleCustomerBuilder>();
    FillCommon(*male);
    male->hairstyleTypeToPartDatas = {{MaleCustomerHairstyleType::Hairstyle1, {Part("MaleHair", cm::Plain())}}};
    male->mustacheTypeToPartDatas = {{MaleCustomerMustacheType::Mustache1, {Part("Mustache", cm::Plain())}},
                                     {MaleCustomerMustacheType::Empty, {}}};
    male->clothesTypeToPartDatas = {{MaleCustomerClothesType::Clothes1, {Part("MaleClothes1", cm::Plain())}},
                                    {MaleCustomerClothesType::Clothes2, {Part("MaleClothes2", cm::Plain())}},
                                    {MaleCustomerClothesType::Clothes3, {Part("MaleClothes3", cm::Plain())}}};
    auto female = std::make_shared<FemaleCustomerBuilder>();
    FillCommon(*female);
    female->hairstyleTypeToPartDatas = {{FemaleCustomerHairstyleType::Hairstyle1, {Part("FemaleHair1", cm::Plain())}},
                                        {FemaleCustomerHairstyleType::Hairstyle2, {Part("FemaleHair2", cm::Plain())}},
                                        {FemaleCustomerHairstyleType::Hairstyle3, {Part("FemaleHair3", cm::Plain())}}};
    female->clothesTypeToPartDatas = {{FemaleCustomerClothesType::Clothes1, {Part("FemaleClothes1", cm::Plain())}},
                                      {FemaleCustomerClothesType::Clothes2, {Part("FemaleClothes2", cm::Plain())}},
                                      {FemaleCustomerClothesType::Clothes3, {Part("FemaleClothes3", cm::Plain())}}};
    auto reward = std::make_shared<RewardCustomerBuilder>();
    reward->customerTemplate = Template::Named(kRewardCustomerTemplate);
    director.customerBuilders = {male, female, reward};

    queue.Add<CustomerController>([&](CustomerController& line) {
        // The lambda borrows `director` and `root` by reference, so it must not be kept beyond
        // this call.
        line.customerDirector = &director;
        line.customerTransform = &root.AddChild("CounterSpot", kCounterSpot);
        line.defaultCameraTransform = &root.AddChild("CustomerCamera", {0, 84, -122});
        line.defaultCameraTransform->LookAt({0, 40, 40});
        // The customer and the comment over their head below the result panels, which end about half way down;
        // the dish on the counter before them clear of the screen's lower edge.
        line.resultCameraTransform = &root.AddChild("ResultCamera", {0, 80, -176});
        // Almost level, 10 units down over 190 in depth, while the default camera above looks down
        // by 44 over 162. The aim is above the counter spot, which has the same z of 14.
        line.resultCameraTransform->LookAt({0, 70, 14});
        // From the station row to the customer in about a second.
        auto toResult = std::make_shared<CameraTranslateSettings>();
        toResult->velocity = 220;
        toResult->angularVelocity = 160;
        line.resultCameraTranslateSettings = toResult;
        line.queueStartPositionOffset = {13, 0, 22};
        // Male and female alternate and no colour repeats, so customers next to each other in the
        // list look different.
        line.customersSettings = {
            Male(0x4CB8A8, MaleCustomerHairstyleType::Hairstyle1, MaleCustomerClothesType::Clothes1,
                 MaleCustomerMustacheType::Any),
            Female(0xFFC531, FemaleCustomerHairstyleType::Hairstyle1, FemaleCustomerClothesType::Clothes1),
            Male(0xFF8A65, MaleCustomerHairstyleType::Hairstyle1, MaleCustomerClothesType::Clothes2,
                 MaleCustomerMustacheType::Empty),
            Female(0xB08CF0, FemaleCustomerHairstyleType::Hairstyle2, FemaleCustomerClothesType::Clothes2),
            Male(0x5FA8E0, MaleCustomerHairstyleType::None, MaleCustomerClothesType::Any,
                 MaleCustomerMustacheType::Mustache1),
            Female(0x6CCB6C, FemaleCustomerHairstyleType::Hairstyle3, FemaleCustomerClothesType::Clothes3),
        };
    });
}

}  // namespace

void RegisterRestaurantRoom() {
    // Runs at registration, so the customer templates are in place before a room is built and
    // BuildQueue asks for them by name.
    RegisterCustomers();
    Template::Register(kRestaurantRoomTemplate, [](Node& root) {
        BuildRoom(root);
        BuildQueue(root);
    });
}

}  // namespace julienne::content
