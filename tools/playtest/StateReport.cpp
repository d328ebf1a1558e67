#include "playtest/StateReport.h"

#include <bit>
#include <cmath>

#include "cutting/board/CuttingBoard.h"
#include "cutting/knife/Knife.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScene.h"
#include "pastry_and_decoration/plating/Plate.h"
#include "pastry_and_decoration/plating/PlatingLevelStage.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne::playtest {

namespace {

/// FNV-1a over the words it is given.
class Hasher {
public:
    void Add(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            _value ^= (word >> shift) & 0xFFu;
            _value *= 1099511628211ull;
        }
    }
    /// Rounded first, so that a difference far below what can be seen does not count.
    void Add(float value) {
        constexpr float kSteps = 1024;
        Add(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(value * kSteps))));
    }
    void Add(Vector3 value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ull;
};

void HashSubtree(const Node& node, Hasher& hasher, int& count) {
    ++count;
    hasher.Add(static_cast<std::uint32_t>(node.ActiveSelf()));
    hasher.Add(node.LocalPosition());
    const Quaternion rotation = node.LocalRotation();
    // q and -q are the same turn.
    const float sign = rotation.w < 0 ? -1.0f : 1.0f;
    hasher.Add(Vector3{rotation.x, rotation.y, rotation.z} * sign);
    hasher.Add(rotation.w * sign);
    hasher.Add(node.LocalScale());
    for (const Node* child : node.Children()) HashSubtree(*child, hasher, count);
}

/// The node name of the knife on the current level's cutting board: the template of the equipped knife skin.
nlohmann::json KnifeName(Level* level) {
    const auto* stage = level ? level->GetNode().GetInChildren<CuttingBoardLevelStage>(true) : nullptr;
    const CuttingBoard* board = stage ? stage->cuttingBoard.Get() : nullptr;
    const Knife* knife = board ? board->CurrentKnife() : nullptr;
    return knife ? nlohmann::json(knife->GetNode().Name()) : nlohmann::json(nullptr);
}

/// The node names of the pieces that the current level's plating stages placed: the equipped tableware's templates.
nlohmann::json TablewareNames(Level* level) {
    nlohmann::json names = nlohmann::json::array();
    if (!level) return names;
    for (const PlatingLevelStage* stage : level->GetNode().GetAllInChildren<PlatingLevelStage>(true)) {
        if (const Plate* plate = stage->PlacedPlate()) names.push_back(plate->GetNode().Name());
    }
    return names;
}

}  // namespace

std::uint64_t SceneHash() {
    Hasher hasher;
    int count = 0;
    for (const Node* root : Scene::Current().Roots()) HashSubtree(*root, hasher, count);
    return hasher.Value();
}

int NodeCount() {
    Hasher ignored;
    int count = 0;
    for (const Node* root : Scene::Current().Roots()) HashSubtree(*root, ignored, count);
    return count;
}

std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (const PressableArea& area : EventSystem::PressableAreas()) {
        if (area.node) names.push_back(area.node->Name());
    }
    return names;
}

std::optional<Vector2> ButtonPoint(const std::string& name) {
    std::optional<Vector2> point;
    // The last is the topmost.
    for (const PressableArea& area : EventSystem::PressableAreas()) {
        if (area.node && area.node->Name() == name) point = area.point;
    }
    return point;
}

/// The shown screen's type and the open popups' types, by member name.
nlohmann::json ScreenName() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    Screen* screen = gui && gui->GetScreenManager() ? gui->GetScreenManager()->ActualScreen() : nullptr;
    return screen ? nlohmann::json(EnumName(screen->CurrentScreenType())) : nlohmann::json(nullptr);
}

nlohmann::json PopupNames() {
    nlohmann::json names = nlohmann::json::array();
    GUIManager* gui = GUIManager::InstanceIfExist();
    if (!gui || !gui->GetPopupManager()) return names;
    for (Popup* popup : gui->GetPopupManager()->ActivePopups()) names.push_back(EnumName(popup->Type()));
    return names;
}

/// The levels of the open hub's objects by key; null while no hub is open.
nlohmann::json HubLevels() {
    const HubScene* hub = Node::FindInScene<HubScene>();
    if (!hub) return nullptr;
    nlohmann::json levels = nlohmann::json::object();
    for (const Ref<HubContent>& content : hub->HubContents()) {
        if (content) levels[content->ItemKey()] = content->CurrentLevel();
    }
    return levels;
}

/// The restaurant's current level, once the main scene has one.
Level* CurrentLevel() {
    GameManager* game = GameManager::InstanceIfExist();
    Restaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    return restaurant ? restaurant->CurrentLevelValue() : nullptr;
}

nlohmann::json StateReport() {
    const nlohmann::json none = nullptr;
    Level* level = CurrentLevel();
    LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
    // The profile once it exists; asking must not make it.
    StatisticsManager* profile = StatisticsManager::InstanceIfExist();
    const auto profileValue = [&](IntPrefsProperty& (StatisticsManager::*value)()) {
        return profile ? nlohmann::json((profile->*value)().Value()) : none;
    };
    return {{"time", Time::Now()},
            {"screen", ScreenName()},
            {"popups", PopupNames()},
            {"buttons", ButtonNames()},
            {"levelNumber", profileValue(&StatisticsManager::CurrentLevelNumber)},
            {"stage", stage ? nlohmann::json(EnumName(stage->StageType())) : none},
            {"stageState", stage ? nlohmann::json(EnumName(stage->CurrentState().Value())) : none},
            {"levelResult", level ? nlohmann::json(level->TotalLevelResult()) : none},
            {"coins", profileValue(&StatisticsManager::CoinsCount)},
            {"gems", profileValue(&StatisticsManager::GemsCount)},
            {"inputBlocked", !EventSystem::AcceptsInput()},
            {"objects", NodeCount()},
            {"pieces", none},
            {"hub", HubLevels()},
            {"knife", KnifeName(level)},
            {"tableware", TablewareNames(level)},
            {"hash", fmt::format("{:016x}", SceneHash())}};
}

nlohmann::json StateField(const std::string& key) {
    // Scripts and the bot ask for these every frame; the whole line hashes every transform.
    if (key == "screen") return ScreenName();
    if (key == "popups") return PopupNames();
    if (key == "buttons") return ButtonNames();
    if (key == "inputBlocked") return !EventSystem::AcceptsInput();
    const nlohmann::json state = StateReport();
    return state.contains(key) ? state[key] : nlohmann::json(nullptr);
}

}  // namespace julienne::playtest
