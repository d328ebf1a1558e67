/*
 * Sets up the surroundings the result screen tests run in: registered content, a shell with the
 * economy, and a recording fake in the restaurant's place. A test prepares rewards or a level
 * first, then calls Open, because the screen is shown and stepped there. What the screen asks of
 * the restaurant is read back through Count, and what the kit logged through TakeKitLines, which
 * empties the shared log.
 */
#include "meta/result/ResultFixture.h"

#include <algorithm>

#include "content/customers/BubbleTemplates.h"
#include "content/popups/RateUsPopup.h"
#include "content/result/ResultScreenTemplate.h"
#include "content/skins/SkinModels.h"
#include "economy/Economy.h"
#include "economy/costs/CostValue.h"
#include "economy/items/ShopItemBase.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "kit/BraskKit.h"
#include "level/Level.h"
#include "level/rating/LevelStageRating.h"
#include "level/rating/LevelStageRatingController.h"
#include "meta/result/DefaultResultScreen.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

// Matches whole entries only: "hide customer" is not counted for "hide".
int FakeResultRestaurant::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ResultTest::SetUp() {
    content::RegisterRateUsPopup();
    content::RegisterBubbles();
    content::RegisterResultScreen();
    ShellTest::SetUp();
    RegisterEconomy();
    content::RegisterSkinModels();
    IResultRestaurant::SetCurrent(&restaurant);
    NoSkinRewards();
    // Comes last, so that lines logged during set-up do not turn up in a test's first
    // TakeKitLines.
    log.infos.clear();
}

void ResultTest::TearDown() {
    // The fake is a member of the fixture and dies with it, so its pointer must not stay
    // registered.
    IResultRestaurant::SetCurrent(nullptr);
    ShellTest::TearDown();
}

DefaultResultScreen* ResultTest::Open() {
    gui->GetScreenManager()->ShowScreen(ScreenType::DefaultResultScreen, {}, {});
    Step(2);
    // The cast also gives null when a different screen is the actual one.
    return dynamic_cast<DefaultResultScreen*>(gui->GetScreenManager()->ActualScreen());
}

void ResultTest::StartKit() {
    BraskKit::init({});
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
}

void ResultTest::CloseAdvertisementEarly() {
    Step(30);
    const std::vector<PressableArea> areas = EventSystem::PressableAreas();
    ASSERT_FALSE(areas.empty());
    // The advertisement lies on top of everything; its close area is the last one listed.
    Input::Press(1, areas.back().point);
    // Press and release fall in separate steps and use the same point, taken from the list read
    // before the press.
    Step();
    Input::Release(1, areas.back().point);
    Step(3);
}

std::vector<std::string> ResultTest::TakeKitLines() {
    std::vector<std::string> lines;
    // Swaps an empty list into the log, so lines without the prefix are dropped for good as well.
    for (const std::string& line : std::exchange(log.infos, {})) {
        if (line.starts_with(BraskKitManager::kPrefix))
            lines.push_back(line.substr(std::string(BraskKitManager::kPrefix).size()));
    }
    return lines;
}

void ResultTest::NoSkinRewards() {
    ProgressionManager& progression = ProgressionManager::Instance();
    progression.mainItemInfos.clear();
    progression.cycleItemInfos.clear();
}

// Replaces the items and starts again at item 0, so a test may call it repeatedly. With (0.5,
// 0.25) the bar stands at 0.5 and one level brings it to 0.75.
void ResultTest::SkinRewards(float progression, float perLevel) {
    ProgressionManager& manager = ProgressionManager::Instance();
    manager.mainItemInfos = {{Assets::Load<ShopItemBase>("knife_santoku"), Assets::Load<CostValue>("cost_free")},
                             {Assets::Load<ShopItemBase>("knife_cleaver"), Assets::Load<CostValue>("cost_free")}};
    manager.cycleItemInfos.clear();
    manager.progressionSettingsInfo.progressionSettings = std::vector<ProgressionSettings>{{0, perLevel}};
    manager.SetCurrentProgressionItemIndex(0);
    manager.SetCurrentProgressionValue(progression);
}

Level& ResultTest::MakeLevel() {
    Level& level = Node::Create("Level").Add<Level>();
    level.ratingController = std::make_shared<LevelStageRatingController>();
    level.ratingController->negativeRatingInfos = {{LevelStageNegativeRatingType::Cutting, 2},
                                                   {LevelStageNegativeRatingType::FryingQte, 1}};
    for (const LevelStageType type : {LevelStageType::CuttingBoardStage, LevelStageType::FryingPanStage,
                                      LevelStageType::None, LevelStageType::HotDishDecoration}) {
        auto rating = std::make_shared<LevelStageRating>(type);
        if (type == LevelStageType::FryingPanStage)
            rating->NegativeRatingTypes.push_back(LevelStageNegativeRatingType::FryingQte);
        level.ratingController->AddRating(rating);
    }
    // CurrentLevel now returns this level, so call this before Open.
    restaurant.level = &level;
    return level;
}

int ResultTest::Coins() const { return StatisticsManager::Instance()->CoinsCount().Value(); }

}  // namespace julienne
