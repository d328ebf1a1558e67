#include "playtest/bot/Bot.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "kit/AdvertisementCard.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareContainer.h"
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
/// The level's result, and the pictures taken of its first seconds with `shots`.
constexpr const char* kResultScreen = "DefaultResultScreen";
constexpr float kResultFilmStep = 0.5f;
constexpr int kResultFilmShots = 14;
/// The bot lets the first part of the film play before it presses on, pictures or not: a run plays the same with and
/// without them.
constexpr float kResultFilmWatch = 4;
constexpr const char* kRewardCustomerScreen = "RewardCustomer";
constexpr const char* kRewardIngredientsScreen = "RewardIngredientsScreen";
/// The way out of both reward screens, the reward customer's free card and the seller's coins offer.
constexpr const char* kNoThanksButton = "NoThanks";
constexpr const char* kPrizeCard = "Card";
constexpr const char* kBuyButton = "Buy";
/// The order screen's way into the shop, and the shop's own buttons.
constexpr const char* kShopButton = "Shop";
constexpr const char* kShopBack = "Back";
constexpr const char* kRouletteButton = "Roulette";
/// The order screen's way into the hub.
constexpr const char* kHubButton = "Hub";
/// The advertisement card's close button, which comes when its countdown ends, and the finger that presses it.
constexpr const char* kCloseAdvertisement = "CloseAdvertisement";
constexpr int kAdvertisementFinger = 7;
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

bool IsPopupOpen(const char* name) {
    const nlohmann::json popups = PopupNames();
    return std::find(popups.begin(), popups.end(), name) != popups.end();
}

bool IsHubOpen() { return IsPopupOpen("Hub"); }

/// The hub's buttons that spend gems on an object: "Build.KEY" and "Gems.KEY".
std::vector<std::string> HubPurchases() {
    std::vector<std::string> names;
    for (const std::string& name : ButtonNames()) {
        if (name.rfind("Build.", 0) == 0 || name.rfind("Gems.", 0) == 0) names.push_back(name);
    }
    return names;
}

/// The stage in play; null once the level has finished, though its last stage stays current.
LevelStage* CurrentStage() {
    Level* level = CurrentLevel();
    if (!level || level->CurrentState().Value() == Level::State::Finish) return nullptr;
    return level->CurrentLevelStage().Value();
}

/// A stage in play that has not finished: a new level, not the last stage of one that is showing its results.
bool IsStageUnderWay() {
    const LevelStage* stage = CurrentStage();
    return stage && stage->CurrentState().Value() != LevelBehaviourState::Finished;
}

/// How far outside its dish's solid parts a piece may lie and still count as served, world units: a heap spills a
/// little over a plate's rim without leaving it.
constexpr float kDishMargin = 0.75f;

/// The box around the served container's own solid parts, if it has any that are on.
std::optional<Bounds> DishBounds(TablewareContainer& dish) {
    std::optional<Bounds> box;
    for (const Ref<Collider>& collider : dish.ContainerColliders()) {
        if (!collider || collider->IsTrigger() || !collider->Enabled() || !collider->GetNode().ActiveInHierarchy())
            continue;
        const Bounds own = collider->WorldBounds();
        if (!box) {
            box = own;
        } else {
            box->Encapsulate(own);
        }
    }
    return box;
}

/// A piece that is still to be seen and is not part of the dish being served: fallen off a station, left on the
/// counter or in a container on the way, or lying beside the dish. Blended pieces are gone by then, and a dish's
/// pieces count only while they lie in or on it.
int LostPieces() {
    TablewareContainer* dish = nullptr;
    if (Level* level = CurrentLevel()) {
        if (ILevelStage* last = level->CurrentLevelStage().Value())
            dish = dynamic_cast<TablewareContainer*>(last->TablewareContainer());
    }
    const Node* food = dish ? dish->ObjectParentTransform() : nullptr;
    const std::optional<Bounds> box = dish ? DishBounds(*dish) : std::nullopt;
    int lost = 0;
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (!piece || !piece->GetNode().ActiveInHierarchy()) continue;
        // Where its food lies: a piece keeps the whole food's origin, which may lie far beside it.
        const Vector3 at = piece->Center();
        bool served = food && piece->GetNode().IsChildOf(food);
        if (served && box) {
            const Vector3 low = box->Min() - Vector3{kDishMargin, kDishMargin, kDishMargin};
            // A heap may stand as high as it likes.
            const Vector3 high = box->Max() + Vector3{kDishMargin, 0, kDishMargin};
            served = at.x >= low.x && at.x <= high.x && at.z >= low.z && at.z <= high.z && at.y >= low.y;
        }
        if (served) continue;
        ++lost;
        const Node* parent = piece->GetNode().Parent();
        Log::Info("bot: lost piece {} at ({:.2f}, {:.2f}, {:.2f}) under {}", piece->GetNode().Name(), at.x, at.y, at.z,
                  parent ? parent->Name() : "nothing");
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
        } else if (key == "shop" && (value == "yes" || value == "no")) {
            options.shop = value == "yes";
        } else if (key == "hub" && (value == "yes" || value == "no")) {
            options.hub = value == "yes";
        } else if (key == "only" && !value.empty()) {
            for (std::size_t from = 0; from <= value.size();) {
                const std::size_t comma = std::min(value.find(',', from), value.size());
                if (comma > from) options.only.push_back(value.substr(from, comma - from));
                from = comma + 1;
            }
        } else if (key == "chop" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
            options.chop = static_cast<float>(std::atoi(value.c_str()));
        } else if (key == "trace" && (value == "yes" || value == "no")) {
            options.trace = value == "yes";
        } else {
            problem = fmt::format("bot: cannot read \"{}\"", words[i]);
            return false;
        }
    }
    if (!hasLevels)
        problem =
            "bot wants levels=N [skill=perfect|sloppy|skip] [shots=DIR] [shop=yes|no] [hub=yes|no] [only=TYPE,TYPE] "
            "[chop=SECONDS] [trace=yes|no]";
    return hasLevels;
}

bool Bot::Plays(const std::string& stageType) const {
    return _options.only.empty() || std::ranges::find(_options.only, stageType) != _options.only.end();
}

bool Bot::WaitFor(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / Driver::kFrame); !done(); --frames) {
        if (frames <= 0 || _driver.HasEnded()) return false;
        _driver.Step();
    }
    return true;
}

void Bot::Shot(const std::string& name) {
    if (_options.trace) Log::Info("bot: trace {} frame {} hash {:016x}", name, _driver.Frames(), SceneHash());
    if (_options.shots.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(_options.shots, ignored);
    const std::string path = fmt::format("{}/{:03}-{}.png", _options.shots, ++_shotNumber, name);
    if (!_driver.Shot(path)) Log::Warning("bot: could not save {}", path);
}

bool Bot::PlayRewardScreen(const std::string& screen, std::string& problem) {
    const auto here = [&] { return Text(ScreenName()) == screen; };
    const auto ready = [&](const char* button) {
        return [&, button] { return !here() || (HasButton(button) && EventSystem::AcceptsInput()); };
    };
    if (screen == kRewardCustomerScreen) {
        if (!WaitFor(ready(kPrizeCard), kScreenWait) && !HasButton(kNoThanksButton)) {
            problem = "the reward customer shows no card";
            return false;
        }
        Shot("reward-cards");
        if (here() && HasButton(kPrizeCard) && !_driver.Press(kPrizeCard, problem)) return false;
        _driver.Wait(1.5f);
        Shot("reward-opened");
    } else {
        _driver.Wait(1.0f);
        Shot("ingredients-offers");
        // Each coins offer that can be paid, one at a time.
        for (int bought = 0; bought < 3 && here() && HasButton(kBuyButton); ++bought) {
            if (!WaitFor(ready(kBuyButton), 5) || !here()) break;
            if (!_driver.Press(kBuyButton, problem)) return false;
            _driver.Wait(1.5f);
            Shot("ingredients-bought");
        }
    }
    if (!WaitFor(ready(kNoThanksButton), kScreenWait)) {
        problem = fmt::format("the {} screen shows no way out", screen);
        return false;
    }
    if (here() && !_driver.Press(kNoThanksButton, problem)) return false;
    return WaitFor([&] { return !here(); }, kScreenWait) || (problem = screen + " stayed after its way out").empty();
}

bool Bot::VisitShop(int index, std::string& problem) {
    if (!HasButton(kShopButton)) return true;
    if (!_driver.Press(kShopButton, problem)) return false;
    if (!WaitFor([] { return HasButton(kShopBack); }, kScreenWait)) {
        problem = fmt::format("bot level {}: the shop did not open", index + 1);
        return false;
    }
    // Once it has shown: spin the roulette while the coins reach, then leave.
    WaitFor([] { return false; }, 1);
    Shot(fmt::format("level{}-shop", index + 1));
    for (int spins = 0; spins < 3 && HasButton(kRouletteButton); ++spins) {
        if (!_driver.Press(kRouletteButton, problem)) return false;
        WaitFor([] { return false; }, 0.3f);
        if (!WaitFor([] { return EventSystem::AcceptsInput(); }, kScreenWait)) {
            problem = fmt::format("bot level {}: the shop's roulette did not end", index + 1);
            return false;
        }
        WaitFor([] { return false; }, 1);
    }
    Shot(fmt::format("level{}-shop-bought", index + 1));
    if (!_driver.Press(kShopBack, problem)) return false;
    if (!WaitFor([] { return HasButton(kOrderButton) && !HasButton(kShopBack); }, kScreenWait)) {
        problem = fmt::format("bot level {}: the shop did not close", index + 1);
        return false;
    }
    return true;
}

bool Bot::VisitHub(int index, std::ostream& out, std::string& problem) {
    if (!HasButton(kHubButton)) return true;
    if (!_driver.Press(kHubButton, problem)) return false;
    if (!WaitFor(IsHubOpen, kScreenWait)) {
        problem = fmt::format("bot level {}: the hub did not open", index + 1);
        return false;
    }
    if (!PlayHub(out, problem)) return false;
    if (!WaitFor([] { return HasButton(kOrderButton); }, kScreenWait)) {
        problem = fmt::format("bot level {}: no order after the hub", index + 1);
        return false;
    }
    return true;
}

void Bot::CloseAdvertisement() {
    // Pressed one frame, released the next, with a finger of its own: the players' finger may be held down.
    if (_advertisementTap) {
        Input::Release(kAdvertisementFinger, *_advertisementTap);
        _advertisementTap.reset();
        // A player's finger that went down on the card never reached the game: it is put down again.
        _driver.Retouch();
        return;
    }
    if (!AdvertisementCard::IsShowing()) {
        _advertisementFrames = 0;
        return;
    }
    // Once its countdown has run, so that a video pays what it promised.
    if (++_advertisementFrames * Driver::kFrame < AdvertisementCard::kSeconds + 0.2f) return;
    if (const std::optional<Vector2> point = ButtonPoint(kCloseAdvertisement)) {
        Input::Press(kAdvertisementFinger, *point);
        _advertisementTap = point;
    }
}

void Bot::NoteScreens() {
    const auto note = [&](const nlohmann::json& name) {
        if (name.is_string() && std::ranges::find(_screens, name.get<std::string>()) == _screens.end())
            _screens.push_back(name.get<std::string>());
    };
    note(ScreenName());
    for (const nlohmann::json& popup : PopupNames()) note(popup);
}

bool Bot::Play(std::ostream& out, std::string& problem) {
    // Every frame that anything plays, the bot's own steps and the driver's touches alike.
    const std::function<void()> before = _driver.afterFrame;
    _driver.afterFrame = [&] {
        if (before) before();
        NoteScreens();
        CloseAdvertisement();
    };
    // The game stands still under an advertisement: the bot's players wait with it instead of playing on behind
    // the card, and their waits do not run out meanwhile. The last frame of the card still lets the tap go.
    const std::function<bool()> heldBefore = _driver.holdWhile;
    _driver.holdWhile = [this] { return AdvertisementCard::IsShowing() || _advertisementTap.has_value(); };
    const bool played = [&] {
        // A hub left open is dealt with first, even when no level is asked for.
        if (IsHubOpen() && !PlayHub(out, problem)) return false;
        for (int i = 0; i < _options.levels; ++i) {
            if (!PlayLevel(i, out, problem)) return false;
        }
        return true;
    }();
    _driver.afterFrame = before;
    _driver.holdWhile = heldBefore;
    return played;
}

bool Bot::PlayHub(std::ostream& out, std::string& problem) {
    // Its buttons come as the popup grows in; a tap before it has finished may miss a button that is still moving.
    WaitFor([] { return HasButton("Close"); }, 3);
    _driver.Wait(1);
    Shot("hub");
    const nlohmann::json before = StateReport();
    nlohmann::json bought = nlohmann::json::array();
    for (std::vector<std::string> names = HubPurchases(); !names.empty(); names = HubPurchases()) {
        std::string ignored;
        if (!_driver.Press(names.front(), ignored)) break;
        bought.push_back(names.front());
        // The variants swap after each purchase.
        _driver.Wait(1);
    }
    if (!bought.empty()) Shot("hub-bought");
    const nlohmann::json after = StateReport();
    if (!_driver.Press("Close", problem) || !WaitFor([] { return !IsHubOpen(); }, kScreenWait)) {
        problem = "bot: the hub did not close";
        return false;
    }
    const nlohmann::json line = {{"hub", after["hub"]},
                                 {"bought", bought},
                                 {"gems", before["gems"].is_number() && after["gems"].is_number()
                                              ? nlohmann::json(after["gems"].get<int>() - before["gems"].get<int>())
                                              : nlohmann::json(nullptr)}};
    out << line.dump() << '\n';
    out.flush();
    return true;
}

bool Bot::ReachOrder(int index, std::ostream& out, std::string& problem, CustomerReactionType* reaction) {
    const auto screen = [] { return Text(ScreenName()); };
    std::string lastScreen;
    int framesOnScreen = 0;
    constexpr float kSettled = 1.2f;
    std::string rewardProblem;
    bool hubFailed = false;
    // The level's result is a short film (the dish arrives, the customer eats and reacts, coins fly): a picture
    // every half second of its first seconds shows it.
    bool surpriseFilmed = false;
    const int filmEvery = RoundToInt(kResultFilmStep / Driver::kFrame);
    const bool back = WaitFor(
        [&] {
            const std::string now = screen();
            if (now != lastScreen) {
                lastScreen = now;
                framesOnScreen = 0;
                if (now != kOrderScreen) Shot(fmt::format("level{}-{}", index + 1, now));
            }
            ++framesOnScreen;
            if (now == kResultScreen) {
                if (framesOnScreen % filmEvery == 0 && framesOnScreen <= filmEvery * kResultFilmShots)
                    Shot(fmt::format("level{}-{}-{:.1f}s", index + 1, now, framesOnScreen * Driver::kFrame));
            } else if (framesOnScreen == RoundToInt(kSettled / Driver::kFrame) && now != kOrderScreen) {
                // A screen's first frame is often still fading in: a second picture shows it settled.
                Shot(fmt::format("level{}-{}-settled", index + 1, now));
            }
            for (const DefaultResultScreen* result : Node::FindAllInScene<DefaultResultScreen>()) {
                if (reaction && result->GetNode().ActiveInHierarchy() &&
                    result->CurrentCustomerReactionType() != CustomerReactionType::None)
                    *reaction = result->CurrentCustomerReactionType();
            }
            if ((now == kOrderScreen && HasButton(kOrderButton)) || IsStageUnderWay()) return true;
            if (now == kRewardCustomerScreen || now == kRewardIngredientsScreen) {
                if (!PlayRewardScreen(now, rewardProblem)) return true;
                return false;
            }
            // The surprise box is opened and its prize watched as it shows (filmed, with pictures asked for).
            if (!surpriseFilmed && IsPopupOpen("SurpriseBox") && HasButton("Claim") && EventSystem::AcceptsInput()) {
                surpriseFilmed = true;
                Shot(fmt::format("level{}-surprise-box", index + 1));
                std::string ignored;
                _driver.Press("Claim", ignored);
                // The offer's video plays to its end first (the press's frames wait for it).
                WaitFor([] { return !AdvertisementCard::IsShowing(); }, 10);
                for (int i = 1; i <= 12; ++i) {
                    _driver.Wait(0.25f);
                    Shot(fmt::format("level{}-surprise-box-claimed-{:.2f}s", index + 1, i * 0.25f));
                }
                return false;
            }
            // The hub opens over the order after a day when the settings ask for it.
            if (IsHubOpen()) {
                hubFailed = !PlayHub(out, problem);
                return hubFailed;
            }
            // A shop opened on the way is closed again; it takes its own way out. Its coins tab has no roulette,
            // and its last button there asks for a video, which leaves the shop open.
            if (HasButton(kShopBack) && (HasButton(kRouletteButton) || IsPopupOpen("Shop"))) {
                std::string ignored;
                _driver.Press(kShopBack, ignored);
                return false;
            }
            // Go on through whatever the result screens offer, the first button each time.
            const std::vector<std::string> names = ButtonNames();
            // The order screen's own buttons wait while its touch area comes; a popup over it is gone through.
            const bool orderWaits = now == kOrderScreen && StateReport()["popups"].empty();
            // The result plays out as a watching player would let it.
            const bool filming = now == kResultScreen && framesOnScreen * Driver::kFrame < kResultFilmWatch;
            if (!names.empty() && now != kGameScreen && !orderWaits && !filming) {
                std::string ignored;
                _driver.Press(names.back(), ignored);
            }
            return false;
        },
        kStageWait);
    if (!rewardProblem.empty()) {
        problem = fmt::format("bot level {}: {}", index + 1, rewardProblem);
        return false;
    }
    if (hubFailed) return false;
    if (!back) {
        problem =
            fmt::format("bot level {}: did not come back to the order screen; the screen is {}", index + 1, screen());
        return false;
    }
    return true;
}

bool Bot::PlayLevel(int index, std::ostream& out, std::string& problem) {
    const auto screen = [] { return Text(ScreenName()); };
    if (IsHubOpen() && !PlayHub(out, problem)) return false;
    // Left elsewhere (by a script or by random touches): a level in play is played on from its stage, and result
    // screens are gone through to the order. A tap held while the customer walked up starts cooking on its own once
    // the order is there.
    bool inPlay = IsStageUnderWay();
    const bool atOrder = screen() == kOrderScreen && StateReport()["popups"].empty();
    if (!inPlay && !atOrder && !ReachOrder(index, out, problem)) return false;
    const auto orderOrPlay = [&] { return IsStageUnderWay() || (screen() == kOrderScreen && HasButton(kOrderButton)); };
    if (!inPlay && !WaitFor(orderOrPlay, kScreenWait)) {
        problem = fmt::format("bot level {}: no order to take; the screen is {}", index + 1, screen());
        return false;
    }
    inPlay = IsStageUnderWay();
    if (!inPlay && _options.shop && !VisitShop(index, problem)) return false;
    if (!inPlay && _options.hub && !VisitHub(index, out, problem)) return false;
    const nlohmann::json before = StateReport();
    nlohmann::json ordered = before;
    if (!inPlay) {
        Shot(fmt::format("level{}-order", index + 1));
        if (!_driver.Press(kOrderButton, problem)) return false;
        ordered = StateReport();
        // The level object lives on between orders: until the new one starts, the last one's finished stage is
        // current.
        if (!WaitFor(IsStageUnderWay, kScreenWait)) {
            problem = fmt::format("bot level {}: the order started no stage; the screen is {}", index + 1, screen());
            return false;
        }
        Shot(fmt::format("level{}-game", index + 1));
    }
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
                           held->CurrentState().Value() == LevelBehaviourState::Started ||
                           held->CurrentState().Value() == LevelBehaviourState::Finished;
                },
                kStageWait)) {
            problem = fmt::format("bot: stage {} did not become playable", name);
            return false;
        }
        if (!held || CurrentStage() != held.Get()) continue;
        // A stage that finished before the bot came only waits for the level to move on.
        const bool alreadyFinished = held->CurrentState().Value() == LevelBehaviourState::Finished;
        stages.push_back(name);
        std::unique_ptr<StagePlayer> player =
            _options.skill == BotSkill::Skip || !Plays(name) ? nullptr : PlayerRegistry::Make(stage->StageType());
        BotTurn turn(
            _driver, _options.skill, [&](const std::string& moment) { Shot(name + "-" + moment); }, *stage);
        turn.SetChop(_options.chop, out);
        if (alreadyFinished) {
            // Nothing to play.
        } else if (player) {
            if (!player->Play(turn, problem)) {
                Shot(name + "-failed");  // shows why
                problem = fmt::format("bot: {} player: {}", name, problem);
                return false;
            }
        } else {
            turn.MiddleShot();
            // A shop that opened as cooking began lies over the stage: close it first, as a player would.
            WaitFor(
                [&] {
                    if (!IsPopupOpen("Shop")) return true;
                    std::string ignored;
                    if (HasButton(kCloseAdvertisement)) {
                        _driver.Press(kCloseAdvertisement, ignored);
                    } else if (HasButton(kShopBack)) {
                        _driver.Press(kShopBack, ignored);
                    }
                    return false;
                },
                kScreenWait);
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
        // The last stage stays the level's current one through the result screens.
        if (held && CurrentStage() == held.Get() && !held->NextStage()) break;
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
    if (!ReachOrder(index, out, problem, &reaction)) return false;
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
        {"screens", _screens},
        {"lostPieces", lostPieces},
        {"hash", finished["hash"]},
        // Game time from taking the order to the dish served.
        {"seconds",
         finished["time"].is_number() && ordered["time"].is_number()
             ? nlohmann::json(std::round((finished["time"].get<double>() - ordered["time"].get<double>()) * 10) / 10)
             : nlohmann::json(nullptr)}};
    _screens.clear();
    out << line.dump() << '\n';
    out.flush();
    return true;
}

}  // namespace julienne::playtest
