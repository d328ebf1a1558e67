#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "DecorationFixture.h"
#include "content/decoration/DecorationTemplates.h"
#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "content/skins/SkinModels.h"
#include "engine/core/Enum.h"
#include "input/movers/Mover.h"
#include "pastry_and_decoration/decoration/ShakerBlob.h"
#include "restaurant/recipes/RecipeManager.h"
#include "ui/StandInScreens.h"

namespace julienne {

namespace {

/// Every value of a decoration type but `None`, by name.
template <class T>
std::vector<std::string> Members() {
    std::vector<std::string> names;
    for (const EnumTable::Member& member : EnumTable::Of<T>().Members()) {
        if (member.value != 0) names.push_back(member.name);
    }
    return names;
}

bool HasObstacleGrip(const Node& node) {
    const int obstacle = Layers::Find("Obstacle");
    for (const Collider* collider : node.GetAllInChildren<Collider>(true)) {
        if (collider->GetNode().Layer() == obstacle) return true;
    }
    return false;
}

}  // namespace

class DecorationContentTest : public DecorationTest {
protected:
    void SetUp() override {
        DecorationTest::SetUp();
        content::RegisterShell();
        RegisterStandInScreens();
        content::RegisterSkinModels();
        content::RegisterDecorations();
        content::RegisterDecorationStages();
    }

    /// Checks that the stage template offers every value of T, each by a decoration that lies on the plate by an
    /// "Obstacle" grip and adds the ingredient its design names.
    template <class Stage, class T>
    void ExpectEveryValue(const char* stageName) {
        SCOPED_TRACE(stageName);
        auto* stage = Instantiate<Stage>(Template::Named(stageName));
        ASSERT_NE(stage, nullptr);
        for (const std::string& member : Members<T>()) {
            SCOPED_TRACE(member);
            const std::optional<T> parsed = ParseEnum<T>(member);
            ASSERT_TRUE(parsed.has_value());
            const T value = *parsed;
            const auto entry = std::ranges::find_if(stage->decorationInfos,
                                                    [&](const auto& info) { return info.decorationType == value; });
            ASSERT_NE(entry, stage->decorationInfos.end()) << "no decoration serves this value";
            auto* decoration = Instantiate<BaseDecoration>(entry->decorationTemplate);
            ASSERT_NE(decoration, nullptr) << entry->decorationTemplate.Name();
            IDecorationPlateObject* onPlate = decoration->DecorationPlateObject();
            ASSERT_NE(onPlate, nullptr);
            EXPECT_TRUE(HasObstacleGrip(onPlate->Transform()));
            const std::string design = entry->decorationTemplate.Name().substr(std::string("Decoration.").size());
            const content::DecorationDesign* found = content::FindDecorationDesign(design);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(decoration->GetIngredientType(), found->ingredient);
            // Only the purely visual ones add nothing to the dish.
            const bool visual = design == "Oil" || design == "Berry" || design == "Star";
            EXPECT_EQ(decoration->GetIngredientType() == IngredientType::None, visual);
            EXPECT_EQ(dynamic_cast<FoodDecorationWithSauce*>(decoration) != nullptr, found->IsSauce());
        }
    }
};

TEST_F(DecorationContentTest, EveryDecorationValueOfEveryDishHasItsTool) {
    ExpectEveryValue<HotDishDecorationLevelStage, HotDishDecorationType>("HotDishDecoration");
    ExpectEveryValue<SaladDecorationLevelStage, SaladDecorationType>("SaladDecoration");
    ExpectEveryValue<PieDecorationLevelStage, PieDecorationType>("PieDecoration");
    ExpectEveryValue<WaffleDecorationLevelStage, WaffleDecorationType>("WaffleDecoration");
    // "Cream" is whipped on a dessert and a sauce on a savoury dish.
    EXPECT_EQ(content::DecorationTemplateFor("Cream", true), "Decoration.WhippedCream");
    EXPECT_EQ(content::DecorationTemplateFor("Cream", false), "Decoration.CreamSauce");
    EXPECT_EQ(content::DecorationTemplateFor("CherryPart", true), "Decoration.Cherry");
    EXPECT_EQ(content::DecorationTemplateFor("Umbrella1", false), "");
    // The decoration of each design looks different from the others: no two share a template.
    std::set<std::string> names;
    for (const content::DecorationDesign& design : content::DecorationDesigns()) names.insert(design.name);
    EXPECT_EQ(names.size(), content::DecorationDesigns().size());
    EXPECT_EQ(names.size(), 30u);
}

/// Every value that the shipped recipes' decoration stages draw from is served by the stage template of its dish.
TEST_F(DecorationContentTest, EveryValueTheRecipesOfferHasATemplate) {
    const auto manager = Assets::Load<RecipeManager>("RecipeManager");
    ASSERT_NE(manager, nullptr);
    manager->OnInstanceCreated();
    int stages = 0;
    const auto check = [&]<class Stage, class T>(const IRecipeStage& recipeStage, const char* stageName) {
        const auto* pools = dynamic_cast<const BaseDecorationRecipeStage<T>*>(&recipeStage);
        if (!pools || pools->randomDecorationTypes.empty()) return;
        ++stages;
        const Stage* stage = Template::Named(stageName).Peek<Stage>();
        ASSERT_NE(stage, nullptr);
        EXPECT_GE(static_cast<int>(pools->randomDecorationTypes.size()), 3) << "too few for an offer";
        EXPECT_FALSE(pools->randomPremiumDecorationTypes.empty());
        for (const auto* pool : {&pools->randomDecorationTypes, &pools->randomPremiumDecorationTypes}) {
            for (T value : *pool) {
                EXPECT_TRUE(std::ranges::any_of(stage->decorationInfos,
                                                [&](const auto& info) { return info.decorationType == value; }))
                    << stageName << " has no template for " << EnumName(value);
            }
        }
    };
    for (const auto* sets : {&manager->data->recipeDaysSets, &manager->data->cycleRecipeDaysSets}) {
        for (const auto& set : *sets) {
            for (int i = 0; i < set->RecipesCount(); ++i) {
                for (const auto& recipeStage : set->recipes[i]->Stages()) {
                    if (!recipeStage) continue;
                    check.operator()<HotDishDecorationLevelStage, HotDishDecorationType>(*recipeStage,
                                                                                         "HotDishDecoration");
                    check.operator()<SaladDecorationLevelStage, SaladDecorationType>(*recipeStage, "SaladDecoration");
                    check.operator()<PieDecorationLevelStage, PieDecorationType>(*recipeStage, "PieDecoration");
                    check.operator()<WaffleDecorationLevelStage, WaffleDecorationType>(*recipeStage,
                                                                                       "WaffleDecoration");
                }
            }
        }
    }
    // At least the desserts' stages draw from pools.
    EXPECT_GE(stages, 6);
}

/// A hot-dish decoration stage over a real piece of tableware, with the authored tools.
class RealDishTest : public DecorationTest {
protected:
    void SetUp() override {
        DecorationTest::SetUp();
        content::RegisterShell();
        RegisterStandInScreens();
        content::RegisterSkinModels();
        content::RegisterDecorations();
        content::RegisterPastry();
    }

    /// Plays into the decoration stage with `piece` (a tableware template) as the dish, grown by `scale`.
    HotDishDecorationLevelStage& PlayOn(const std::string& piece, float scale) {
        Template::Register("RealDish", [piece, scale](Node& root) {
            Node* dish = Instantiate(Template::Named(piece), &root);
            dish->SetLocalScale(scale);
            // A waffle plate comes with its waffle: sauce stays on the waffle, and sprinkles land on it.
            if (piece.starts_with("WafflePlate")) {
                const auto* container = dish->Get<TablewareContainer>();
                Node* waffle = Instantiate(Template::Named(content::WaffleTemplateName("Cat")),
                                           container ? container->ObjectParentTransform() : dish);
                if (waffle) waffle->SetLocalPosition({0, 0.3f, 0});
            }
            Node& view = root.AddChild("view", {0, 40, -30});
            root.Add<TestStage>([&](TestStage& stage) {
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
                stage.type = LevelStageType::PlateStage;
                stage.tablewareContainer = dish->Get<TablewareContainer>();
            });
        });
        Template::Register("RealDishLevel", [this](Node& root) {
            root.Add<Level>([this](Level& level) {
                level.stagesTemplate = {Template::Named("RealDish"), Template::Named("DecorationStage")};
                level.ratingController = controller;
            });
        });
        levelName = "RealDishLevel";
        return Play();
    }

    /// Makes the named decoration under the stage and starts it; null, with a failure, when it does not get ready.
    BaseFoodDecorationWithContainer* Start(HotDishDecorationLevelStage& stage, const std::string& name) {
        auto* decoration =
            Instantiate<BaseFoodDecorationWithContainer>(Template::Named("Decoration." + name), &stage.GetNode());
        if (!decoration) {
            ADD_FAILURE() << "no decoration " << name;
            return nullptr;
        }
        decoration->Initialize(level, &stage, true, FoodDecorationValueType::Default);
        bool ready = false;
        decoration->StartDecoration([&] { ready = true; });
        if (!WaitUntil([&] { return ready; }, 2)) {
            ADD_FAILURE() << name << " never got ready";
            return nullptr;
        }
        return decoration;
    }

    /// Squeezes all the while the tool is led in a square spiral out to the corners of the area its mover allows,
    /// as far as a finger could take it; `onFrame` runs after each frame.
    void Sweep(BaseFoodDecorationContainer& tool, int frames, const std::function<void()>& onFrame = {}) {
        const RestrictiveArea& area = tool.mover->restrictiveArea;
        tool.mover->SetEnable(false);  // the test leads the tool itself
        Node& held = tool.GetNode();
        tool.PointerDown({});
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            const float reach = std::min(1.0f, 1.6f * t) * 0.5f;
            const float angle = t * 6 * 2 * std::numbers::pi_v<float>;
            const Vector3 wanted{reach * area.areaWidth * 1.4f * std::cos(angle), 0,
                                 reach * area.areaDepth * 1.4f * std::sin(angle)};
            held.SetLocalPosition(area.ClampPosition(wanted));
            tool.Drag({});
            Step();
            if (onFrame) onFrame();
        }
        tool.PointerUp({});
    }
};

/// Each authored decoration, used on real tableware with the tool swept all over the area its mover allows.
class DecorationOnTablewareTest : public RealDishTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    /// The tableware the case's decoration goes on.
    std::string Piece() const {
        static const char* pieces[] = {"Plate", "Bowl", "PiePlate", "WafflePlate", "Bowl"};
        return pieces[GetParam() % 5];
    }
    /// Every fifth case uses a bowl grown to take a whole board of salad: its rim rises close to the tools.
    float PieceScale() const { return GetParam() % 5 == 4 ? 1.8f : 1.0f; }
};

TEST_P(DecorationOnTablewareTest, WhatTheToolPutsOutStaysOnTheDish) {
    const content::DecorationDesign& design = content::DecorationDesigns()[GetParam()];
    SCOPED_TRACE(fmt::format("{} on {} at scale {}", design.name, Piece(), PieceScale()));
    HotDishDecorationLevelStage& stage = PlayOn(Piece() + "Classic", PieceScale());
    TablewareContainer* dish = stage.tablewareContainer;
    ASSERT_NE(dish, nullptr);
    BaseFoodDecorationWithContainer* decoration = Start(stage, design.name);
    ASSERT_NE(decoration, nullptr);
    BaseFoodDecorationContainer& tool = *decoration->Container();
    ASSERT_NE(tool.mover, nullptr);
    EXPECT_GT(tool.mover->restrictiveArea.areaWidth, 0) << "a mover without an area holds the tool still";
    // The tool answers the squeeze: a pose and a repeating sound.
    EXPECT_TRUE(tool.squeezeAnimation);
    EXPECT_TRUE(tool.componentsSpawnFeedback);
    Sweep(tool, 360);
    EXPECT_TRUE(decoration->IsUsed());
    Wait(3);  // longer than a drop off the food lives

    const Vector3 middle = dish->GetNode().Position();
    const float floor = middle.y - 0.3f;
    // The dish's inside, from above: the smallest piece (the bowl) has its wall 3.4 units out.
    const auto where = [](const Node& node) {
        const Vector3 at = node.Position();
        return fmt::format("at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
    };
    const auto onTheDish = [&](const Node& node) {
        const Vector3 at = node.Position();
        const float off = std::hypot(at.x - middle.x, at.z - middle.z);
        return at.y > floor && off < 5.2f * PieceScale();
    };
    if (auto* sauce = dynamic_cast<FoodDecorationWithSauce*>(decoration)) {
        const int made = sauce->Bottle()->CurrentDropsCount();
        EXPECT_GE(made, 30);
        const std::vector<SauceComponent*> drops = Node::FindAllInScene<SauceComponent>();
        EXPECT_EQ(static_cast<int>(drops.size()), made) << "drops fell off the food and went";
        for (SauceComponent* drop : drops) {
            EXPECT_TRUE(onTheDish(drop->GetNode())) << where(drop->GetNode());
            EXPECT_TRUE(drop->GetNode().IsChildOf(&dish->GetNode())) << "the line does not travel with the dish";
        }
        return;
    }
    auto* shaker = dynamic_cast<FoodDecorationWithParticles*>(decoration)->Shaker();
    const std::vector<ShakerParticle*> pieces = Node::FindAllInScene<ShakerParticle>();
    EXPECT_GE(static_cast<int>(pieces.size()), shaker->particlesCount.min);
    EXPECT_EQ(static_cast<int>(pieces.size()), shaker->CurrentParticlesCount());
    int resting = 0;
    for (ShakerParticle* particle : pieces) {
        EXPECT_TRUE(onTheDish(particle->GetNode())) << where(particle->GetNode());
        EXPECT_TRUE(particle->IsInsideTableware());
        if (particle->rigidBody->IsKinematic()) ++resting;
        if (auto* blob = dynamic_cast<ShakerBlob*>(particle)) {
            EXPECT_TRUE(blob->IsSpilled());
        }
    }
    EXPECT_EQ(resting, static_cast<int>(pieces.size())) << "pieces still moving after 3 s";
    // Counted with the food, so they leave with it.
    EXPECT_GE(dish->CookedObjects().size(), pieces.size());
    log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(EveryDesign, DecorationOnTablewareTest,
                         ::testing::Range<std::size_t>(0, content::DecorationDesigns().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return content::DecorationDesigns()[info.param].name;
                         });

}  // namespace julienne

namespace julienne {

/// Four tools emptied on one plate, two bottles and two shakers of fine pieces, all stay and are counted. What such a
/// plate costs a frame is measured in docs/performance.md, not here: speed belongs in benchmarks.
TEST_F(RealDishTest, FourEmptiedToolsLeaveTheirPortionsOnThePlate) {
    HotDishDecorationLevelStage& stage = PlayOn("PlateClassic", 1);
    for (const char* name : {"Ketchup", "Mayo", "Salt", "Sprinkles"}) {
        BaseFoodDecorationWithContainer* decoration = Start(stage, name);
        ASSERT_NE(decoration, nullptr);
        Sweep(*decoration->Container(), 700);
        decoration->StopDecoration({});
        Wait(1);
    }
    EXPECT_GE(Node::FindAllInScene<SauceComponent>().size() + Node::FindAllInScene<ShakerParticle>().size(), 400u);
    // The ropes come to rest: a drop that never sleeps costs its share of every frame for as long as the dish lives.
    Wait(2.5f);
    const std::vector<SauceComponent*> drops = Node::FindAllInScene<SauceComponent>();
    EXPECT_EQ(std::ranges::count_if(drops, [](const SauceComponent* drop) { return !drop->rigidBody->IsSleeping(); }),
              0)
        << "of " << drops.size() << " drops";
    log.TakeErrors();
}

}  // namespace julienne
