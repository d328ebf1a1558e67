#include "playtest/bot/Bot.h"

#include <cmath>
#include <filesystem>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "meta/result/DefaultResultScreen.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "restaurant/recipes/IRecipe.h"

namespace julienne::playtest {

namespace {

/// The order screen, where a level begins and ends.
constexpr const char* kOrderScreen = "CustomerScreen";
/// The screen over the stations while a level is played.
constexpr const char* kGameScreen = "GameScreen";
/// The order's tap area on the order screen.
constexpr const char* kOrderButton = "ActiveArea";
constexpr const char* kNextButton = "Next";
/// Below this height a piece has fallen off the work surfaces, world units.
constexpr float kFloorY = -4;
/// Game seconds allowed for a screen or a stage to change on its own.
constexpr float kScreenWait = 30;
constexpr float kStageWait = 60;
/// Frames between presses of the next button while a skipped stage stays in play.
constexpr int kRepressFrames = 30;

std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

bool HasButton(const std::string& name) {
    const std::vector<std::string> names = ButtonNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

LevelStage* CurrentStage() {
    Level* level = CurrentLevel();
    return level ? level->CurrentLevelStage().Value() : nullptr;
}

int LostPieces() {
    int lost = 0;
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (piece && piece->GetNode().ActiveInHierarchy() && piece->GetNode().Position().y < kFloorY) ++lost;
    }
    return lost;
}

}  // namespace

bool Bot::Parse(const std::vector<std::string>& words, Options& options, std::string& problem) {
    bool hasLevels = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::size_t equals = words[i].find('=');
        const std::string key = words[i].substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : words[i].substr(equals + 1);
        if (key == "levels" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
            options.levels = std::atoi(value.c_str());
            hasLevels = true;
        } else if (key == "skill" && (value == "perfect" || value == "sloppy" || value == "skip")) {
            options.skill = value == "perfect"  ? BotSkill::Perfect
                            : value == "sloppy" ? BotSkill::Sloppy
                                                : BotSkill::Skip;
        } else if (key == "shots" && !value.empty()) {
            options.shots = value;
        } else {
            problem = fmt::format("bot: cannot read \"{}\"", words[i]);
            return false;
        }
    }
    if (!hasLevels) problem = "bot wants levels=N [skill=perfect|sloppy|skip] [shots=DIR]";
    return hasLevels;
}

bool Bot::WaitFor(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / Driver::kFrame); !done(); --frames) {
        if (frames <= 0 || _driver.HasEnded()) return false;
        _driver.Step();
    }
    return true;
}

void Bot::Shot(const std::string& name) {
    if (_options.shots.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(_options.shots, ignored);
    const std::string path = fmt::format("{}/{:03}-{}.png", _options.shots, ++_shotNumber, name);
    if (!_driver.Shot(path)) Log::Warning("bot: could not save {}", path);
}

bool Bot::Play(std::ostream& out, std::string& problem) {
    for (int i = 0; i < _options.levels; ++i) {
        if (!PlayLevel(i, out, problem)) return false;
    }
    return true;
}

bool Bot::PlayLevel(int index, std::ostream& out, std::string& problem) {
    const auto screen = [] { return Text(StateReport()["screen"]); };
    if (!WaitFor([&] { return screen() == kOrderScreen && HasButton(kOrderButton); }, kScreenWait)) {
        problem = fmt::format("bot level {}: no order to take; the screen is {}", index + 1, screen());
        return false;
    }
    const nlohmann::json before = StateReport();
    Shot(fmt::format("level{}-order", index + 1));
    if (!_driver.Press(kOrderButton, problem)) return false;
    const nlohmann::json ordered = StateReport();
    // The level object lives on between orders: until the new one starts, the last one's finished stage is current.
    const auto started = [] {
        LevelStage* current = CurrentStage();
        return current && current->CurrentState().Value() != LevelBehaviourState::Finished;
    };
    if (!WaitFor(started, kScreenWait)) {
        problem = fmt::format("bot level {}: the order started no stage; the screen is {}", index + 1, screen());
        return false;
    }
    Shot(fmt::format("level{}-game", index + 1));
    Level* level = CurrentLevel();
    const std::shared_ptr<IRecipe> recipe = level ? level->CurrentRecipe() : nullptr;
    nlohmann::json stages = nlohmann::json::array();
    int skipped = 0;

    // Each stage in turn, until the level leaves the game screen. The last stage stays the level's current one
    // when it finishes, under the result screen.
    const auto levelOver = [&] {
        LevelStage* current = CurrentStage();
        return !current ||
               (current->CurrentState().Value() == LevelBehaviourState::Finished && screen() != kGameScreen);
    };
    for (LevelStage* stage; !levelOver() && (stage = CurrentStage()) != nullptr;) {
        const std::string name = EnumName(stage->StageType());
        const Ref<LevelStage> held = stage;
        if (!WaitFor(
                [&] {
                    return !held || CurrentStage() != held.Get() ||
                           held->CurrentState().Value() == LevelBehaviourState::Started;
                },
                kStageWait)) {
            problem = fmt::format("bot: stage {} did not become playable", name);
            return false;
        }
        if (!held || CurrentStage() != held.Get()) continue;
        stages.push_back(name);
        std::unique_ptr<StagePlayer> player =
            _options.skill == BotSkill::Skip ? nullptr : PlayerRegistry::Make(stage->StageType());
        BotTurn turn(
            _driver, _options.skill, [&](const std::string& moment) { Shot(name + "-" + moment); }, *stage);
        if (player) {
            if (!player->Play(turn, problem)) {
                problem = fmt::format("bot: {} player: {}", name, problem);
                return false;
            }
        } else {
            turn.MiddleShot();
            if (!WaitFor([] { return HasButton(kNextButton); }, 5)) {
                problem = fmt::format("bot: stage {} has no player and the next button is not shown", name);
                return false;
            }
            if (!_driver.Press(kNextButton, problem)) return false;
            ++skipped;
        }
        // The cutting board's next button first ends cutting, then cleaning: press it again while the stage stays.
        int framesToPress = kRepressFrames;
        if (!WaitFor(
                [&] {
                    if (turn.IsOver()) return true;
                    if (!player && --framesToPress <= 0 && HasButton(kNextButton)) {
                        framesToPress = kRepressFrames;
                        std::string ignored;
                        _driver.Press(kNextButton, ignored);
                    }
                    return turn.IsOver();
                },
                kStageWait)) {
            problem = fmt::format("bot: stage {} stayed in play", name);
            return false;
        }
        Shot(name + "-end");
        if (!WaitFor(
                [&] {
                    return !held || CurrentStage() != held.Get() ||
                           held->CurrentState().Value() == LevelBehaviourState::Finished;
                },
                kStageWait)) {
            problem = fmt::format("bot: stage {} did not finish", name);
            return false;
        }
        if (CurrentStage() == held.Get()) {
            if (!WaitFor([&] { return CurrentStage() != held.Get() || levelOver(); }, kStageWait)) {
                problem = fmt::format("bot: the level stayed at finished stage {}", name);
                return false;
            }
        }
    }

    // The result screens, to the next order.
    const int lostPieces = LostPieces();
    const nlohmann::json finished = StateReport();
    CustomerReactionType reaction = CustomerReactionType::None;
    std::string lastScreen;
    const bool back = WaitFor(
        [&] {
            const std::string now = screen();
            if (now != lastScreen) {
                lastScreen = now;
                if (now != kOrderScreen) Shot(fmt::format("level{}-{}", index + 1, now));
            }
            for (const DefaultResultScreen* result : Node::FindAllInScene<DefaultResultScreen>()) {
                if (result->GetNode().ActiveInHierarchy() &&
                    result->CurrentCustomerReactionType() != CustomerReactionType::None)
                    reaction = result->CurrentCustomerReactionType();
            }
            if (now == kOrderScreen && HasButton(kOrderButton)) return true;
            // Go on through whatever the result screens offer, the first button each time.
            const std::vector<std::string> names = ButtonNames();
            if (!names.empty() && now != kGameScreen) {
                std::string ignored;
                _driver.Press(names.back(), ignored);
            }
            return false;
        },
        kStageWait);
    if (!back) {
        problem =
            fmt::format("bot level {}: did not come back to the order screen; the screen is {}", index + 1, screen());
        return false;
    }
    const nlohmann::json after = StateReport();
    const nlohmann::json line = {
        {"level", before["levelNumber"]},
        {"recipe", recipe ? nlohmann::json(recipe->RecipeName()) : nlohmann::json(nullptr)},
        {"dish", recipe ? nlohmann::json(EnumName(recipe->ResultType())) : nlohmann::json(nullptr)},
        {"stages", stages},
        {"result", finished["levelResult"]},
        {"reaction",
         reaction == CustomerReactionType::None ? nlohmann::json(nullptr) : nlohmann::json(EnumName(reaction))},
        {"coins", after["coins"].is_number() && before["coins"].is_number()
                      ? nlohmann::json(after["coins"].get<int>() - before["coins"].get<int>())
                      : nlohmann::json(nullptr)},
        {"skipped", skipped},
        {"lostPieces", lostPieces},
        // Game time from taking the order to the dish served.
        {"seconds",
         finished["time"].is_number() && ordered["time"].is_number()
             ? nlohmann::json(std::round((finished["time"].get<double>() - ordered["time"].get<double>()) * 10) / 10)
             : nlohmann::json(nullptr)}};
    out << line.dump() << '\n';
    out.flush();
    return true;
}

}  // namespace julienne::playtest
