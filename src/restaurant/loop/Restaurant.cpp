#include "restaurant/loop/Restaurant.h"

#include "meta/result/IResultRestaurant.h"
#include "restaurant/loop/RestaurantResults.h"

#include <algorithm>

#include "camera/CameraController.h"
#include "economy/day/DayProgressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/BackgroundMusicController.h"
#include "foundation/debug/DebugOptions.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/rating/LevelResultSettings.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/ITablewareContainer.h"
#include "level/tableware/TablewareContainer.h"
#include "meta/hub/HubScene.h"
#include "pastry_and_decoration/decoration/IFoodDecorationLevelStage.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/ICustomerRecipes.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/IRecipeDaySet.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

namespace {

int CurrentLevelNumber() {
    StatisticsManager* statistics = StatisticsManager::Instance();
    return statistics ? statistics->CurrentLevelNumber().Value() : 0;
}

ScreenType ShownScreenType() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    ScreenManager* screens = gui ? gui->GetScreenManager() : nullptr;
    Screen* screen = screens ? screens->ActualScreen() : nullptr;
    return screen ? screen->CurrentScreenType() : ScreenType::None;
}

UIValueCounter* CoinsCounter() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    ScreenManager* screens = gui ? gui->GetScreenManager() : nullptr;
    UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr;
    return shared ? shared->CoinsCounter() : nullptr;
}

}  // namespace

void Restaurant::OnCreate() {
    _currentLevel.Set(nullptr);
    if (!recipes) recipes = std::make_shared<ScheduleCustomerRecipes>();
    if (customerController) customerController->recipes = recipes;
    SetCameraToCustomerView();
    _results = std::make_unique<RestaurantResults>(*this);
    IResultRestaurant::SetCurrent(_results.get());
    // The game screen shows the displays and the next button of whatever level this loop is running.
    GameScreen::LevelSource() = FollowLevels(_currentLevel);
}

void Restaurant::OnDestroy() {
    if (IResultRestaurant::Current() == _results.get()) IResultRestaurant::SetCurrent(nullptr);
    _results.reset();
    // The source reads this loop's current level; nobody may follow it once the loop is gone.
    GameScreen::LevelSource() = {};
}

Level* Restaurant::CurrentLevelValue() const { return _level.Get(); }

void Restaurant::SetCameraToCustomerView() {
    Node* view = customerController ? customerController->DefaultCameraTransform() : nullptr;
    if (cameraController && view) cameraController->SetPose(view->Position(), view->Rotation());
}

void Restaurant::ShowNewCustomer() {
    Level* level = _level.Get();
    const std::shared_ptr<IRecipe> played = level ? level->CurrentRecipe() : nullptr;
    if (played && played->ShowRewardCustomer()) {
        ShowRewardCustomer();
        return;
    }
    if (recipes && recipes->UseRandomData() && played && played->ShowRewardIngredients() &&
        recipes->CheckRewardIngredients()) {
        ShowRewardIngredientsCustomer();
        return;
    }
    ShowOrderCustomer();
}

void Restaurant::ShowRewardCustomer(Callback) {
    const bool afterUnlock = ShownScreenType() == ScreenType::ContentUnlockScreen;
    GUIManager::ShowScreen(ScreenType::RewardCustomer);
    if (afterUnlock && cameraController && customerController && customerController->DefaultCameraTransform())
        cameraController->TranslateTo(*customerController->DefaultCameraTransform(),
                                      newCustomerCameraTranslateSettings.get(), true, {});
    if (!customerController) return;
    customerController->ShowRewardCustomer([self = Ref<Restaurant>(this)](Customer* customer) {
        if (self) self->_currentCustomer = customer;
    });
}

void Restaurant::ShowRewardIngredientsCustomer(Callback) {
    GUIManager::ShowScreen(ScreenType::RewardIngredientsScreen);
    // The animated move to the offer's pose replaces the immediate set after an unlock, so it is always taken.
    MoveCameraToRewardCustomerIngredientTransform(false);
    if (!customerController) return;
    customerController->ShowRewardIngredientsCustomer([self = Ref<Restaurant>(this)](Customer* customer) {
        if (self) self->_currentCustomer = customer;
    });
}

void Restaurant::ResolveCurrentRecipe() {
    if (!recipes) return;
    ICustomerRecipes::CurrentRecipeData data = recipes->CalculateCurrentRecipeData();
    _currentRecipe = std::move(data.recipe);
    currentRecipeSet = std::move(data.daySet);
}

void Restaurant::ShowOrderCustomer() {
    const bool afterUnlock = ShownScreenType() == ScreenType::ContentUnlockScreen;
    _orderCustomerArrived = false;
    _startHeld = false;
    _cookingStarted = false;
    GUIManager::ShowScreen(ScreenType::CustomerScreen);
    ResolveCurrentRecipe();
    if (_currentRecipe) DebugOptions::Current().SetRecipeType(EnumName(_currentRecipe->ResultType()));
    if (currentRecipeSet && _currentRecipe && currentRecipeSet->IndexOf(_currentRecipe.get()) == 0)
        DayProgressController::ClearData();

    if (customerController) {
        Ref<Restaurant> self(this);
        customerController->HideCustomer(false, [self] {
            if (!self || !self->customerController) return;
            self->customerController->ShowNewCustomer([self](Customer* customer) {
                if (!self) return;
                self->_currentCustomer = customer;
                self->_orderCustomerArrived = true;
                if (std::exchange(self->_startHeld, false)) self->BeginCooking();
            });
        });
    } else {
        // Without a line there is nobody to wait for.
        _orderCustomerArrived = true;
    }
    if (cameraController && customerController && customerController->DefaultCameraTransform())
        cameraController->TranslateTo(*customerController->DefaultCameraTransform(),
                                      newCustomerCameraTranslateSettings.get(), afterUnlock, {});
    if (!_level) CreateLevel(LevelManager::NewLevelInfo{CurrentLevelNumber(), _currentRecipe});
}

void Restaurant::StartCooking() {
    if (_cookingStarted || _startHeld) return;
    if (!_orderCustomerArrived) {
        // A tap while the customer is still walking up would start a level the bubble has not yet ordered.
        _startHeld = true;
        return;
    }
    BeginCooking();
}

void Restaurant::BeginCooking() {
    _cookingStarted = true;
    if (BackgroundMusicController* music = BackgroundMusicController::InstanceIfExist())
        music->SwitchMusic(BackgroundMusicController::MusicType::Gameplay, false);
    BraskKitManager::TrackLevelStarted(CurrentLevelNumber() + 1);

    Ref<Restaurant> self(this);
    auto afterBubble = [self] {
        if (!self) return;
        Restaurant& restaurant = *self;
        // The coins stay in sight while cooking: the stations pay as they are played.
        if (UIValueCounter* coins = CoinsCounter()) coins->Show(false);
        Customer* customer = restaurant.customerController ? restaurant.customerController->CurrentCustomer() : nullptr;
        const std::shared_ptr<IRecipe> ordered =
            customer && customer->OrderedRecipe() ? customer->OrderedRecipe() : restaurant._currentRecipe;
        const bool drinkFirst = ordered && !ordered->Stages().empty() &&
                                dynamic_cast<const DrinkRecipeStage*>(ordered->Stages().front().get()) != nullptr;
        auto isLevelStarted = std::make_shared<bool>(false);
        if (drinkFirst) {
            if (restaurant.cameraController) restaurant.cameraController->StopAllMoves();
            restaurant.CreateLevel();
            GUIManager::ShowScreen(ScreenType::GameScreen, {}, [self, isLevelStarted](Screen&) {
                if (self) self->StartLevelOnce(isLevelStarted);
            });
            return;
        }
        GUIManager::InputDisable(&restaurant);
        auto afterFadeIn = [self, isLevelStarted] {
            if (!self) return;
            if (self->cameraController) self->cameraController->StopAllMoves();
            self->CreateLevel();
            if (Level* level = self->_level.Get(); level && !level->CurrentLevelStages().empty())
                if (LevelStage* first = level->CurrentLevelStages().front().Get()) first->SetInitialCameraTransform();
            *isLevelStarted = false;
            auto afterFadeOut = [self, isLevelStarted] {
                GUIManager::ShowScreen(ScreenType::GameScreen, {}, [self, isLevelStarted](Screen&) {
                    if (!self) return;
                    GUIManager::InputEnable(self.Get());
                    self->StartLevelOnce(isLevelStarted);
                });
            };
            ScreenManager* screens =
                GUIManager::InstanceIfExist() ? GUIManager::Instance()->GetScreenManager() : nullptr;
            if (screens) {
                screens->PlayFadeOut(afterFadeOut);
            } else {
                afterFadeOut();
            }
        };
        ScreenManager* screens = GUIManager::InstanceIfExist() ? GUIManager::Instance()->GetScreenManager() : nullptr;
        if (screens) {
            screens->PlayFadeIn(afterFadeIn);
        } else {
            afterFadeIn();
        }
    };
    Customer* customer = customerController ? customerController->CurrentCustomer() : nullptr;
    if (customer) {
        customer->HideRecipeEmoji(true, afterBubble);
    } else {
        afterBubble();
    }
}

void Restaurant::StartLevelOnce(const std::shared_ptr<bool>& isLevelStarted) {
    if (*isLevelStarted) return;
    *isLevelStarted = true;
    if (Level* level = _level.Get()) level->StartLevel();
}

void Restaurant::CreateLevel() {
    // The shop's close asks for this too, and a shop can be left open over a stage: the level being played must not
    // be swapped for one that nobody starts.
    if (Level* level = _level.Get()) {
        const Level::State state = level->CurrentState().Value();
        if (state == Level::State::GamePlay || state == Level::State::LastStageFinishing) {
            Log::Warning("The level in play is kept; it is not built anew");
            return;
        }
    }
    ResolveCurrentRecipe();
    CreateLevel(LevelManager::NewLevelInfo{CurrentLevelNumber(), _currentRecipe});
}

bool Restaurant::CreateLevel(const LevelManager::NewLevelInfo& newLevelInfo,
                             std::function<void(Level&)> levelCallback) {
    const std::shared_ptr<IRecipe> recipe = newLevelInfo.recipe;
    return LevelManager::Instance().TryBuildLevel(newLevelInfo, [this, recipe, &levelCallback](Level& level) {
        if (Level* previous = _level.Get(); previous && previous != &level) {
            previous->GetNode().Destroy();
            // The last level's memory goes back to the system once it is gone, rather than wait in the allocator.
            Memory::ReturnFreedAtFrameEnd();
        }
        SubscribeLevel(&level);
        if (playerController) playerController->RemoveAllListeners();
        _level = &level;
        // Observers of the current level (the game screen) see it only once its stages exist.
        level.InitializeLevel(recipe, cameraController.Get(), playerController.Get());
        _currentLevel.Set(&level);
        if (levelCallback) levelCallback(level);
    });
}

void Restaurant::SubscribeLevel(Level* level) {
    if (!level) return;
    _levelCompositeDisposable.Clear();
    Ref<Level> watched(level);
    _levelCompositeDisposable.Add(level->CurrentState().OnChange(this, [this, watched](const Level::State& state) {
        if (state != Level::State::Finish || !watched) return;
        Level& finished = *watched;
        FinishLevel(finished);
        ProcessLevelResult(finished, [] {
            GUIManager::ShowScreen(ScreenType::DefaultResultScreen);
            BraskKitManager::TrackLevelCompleted(CurrentLevelNumber() + 1, 0);
        });
    }));
}

ITablewareContainer* Restaurant::ServedDish(Level& level) {
    // The dish is in the container of the last stage that has one: a decoration works on the plate before it, and a
    // clean stage after it may hold none.
    const auto& stages = level.CurrentLevelStages();
    for (auto it = stages.rbegin(); it != stages.rend(); ++it) {
        if (LevelStage* stage = it->Get(); stage && stage->TablewareContainer()) return stage->TablewareContainer();
    }
    return nullptr;
}

void Restaurant::FinishLevel(Level& level) {
    const auto& stages = level.CurrentLevelStages();
    LevelStage* last = stages.empty() ? nullptr : stages.back().Get();
    ITablewareContainer* container = ServedDish(level);
    _servedDish = dynamic_cast<TablewareContainer*>(container);
    Node* spot = resultTablewareContainerTransform.Get();
    if (container && spot) {
        // From here the food is part of the dish: it rides to the counter and into the customer's hand. Left
        // dynamic, the carry from the kitchen is fast enough to fling loose bodies, such as sauce drops, far away.
        for (Rigidbody* body : container->CurrentTransform().GetAllInChildren<Rigidbody>(true))
            body->SetKinematic(true);
        if (_resultSpotHome) spot->SetPosition(*_resultSpotHome);
        _resultSpotHome = spot->Position();
        // The dish stands on the counter, whatever height its last station held it at; its own offset lifts it.
        spot->SetPosition(spot->Position() + container->ResultTransformPositionOffset());
        Ref<Restaurant> self(this);
        auto restoreSpot = [self] {
            if (!self || !self->_resultSpotHome) return;
            if (Node* home = self->resultTablewareContainerTransform.Get()) home->SetPosition(*self->_resultSpotHome);
            self->_resultSpotHome.reset();
        };
        // It is put down on the cook's side of the counter, out of the picture, and slides over to the customer: the
        // player sees it arrive rather than a flight from the kitchen that passes in a blink.
        const Vector3 approach = spot->Position() + resultApproachOffset;
        Ref<Node> target(spot);
        const TranslateSettings slide = resultTranslateSettings;
        container->TranslateTo(approach, TransformType::Current, TranslateSettings{0, 0, {}},
                               [self, container, target, slide, restoreSpot] {
                                   if (!self || !target) return;
                                   container->TranslateTo(*target, TransformType::Current, slide, restoreSpot);
                               });
    } else {
        Log::Warning("The finished level has no dish to carry: no stage with a container, or no result spot");
    }
    // A cut to the customer under the result screen's fade: a flight from the station row would pass through walls.
    if (cameraController && customerController && customerController->ResultCameraTransform())
        cameraController->TranslateTo(*customerController->ResultCameraTransform(),
                                      customerController->ResultCameraTranslateSettings(), true, {});
    const auto* decoration = dynamic_cast<const IFoodDecorationLevelStage*>(last);
    if (decoration && decoration->WasPremiumDecorationUsed()) {
        Log::Warning("PREMIUM DECORATION");
    } else {
        Log::Warning("NO PREMIUM DECORATION");
    }
}

void Restaurant::ProcessLevelResult(Level& level, Callback onFinishCallback) {
    const float fault = LevelResultSettings::Instance().LevelResultFault().Random();
    level.SetLevelResult(level.LevelResult() + fault);
    const IRecipe::Result result =
        _currentRecipe ? _currentRecipe->GetResult(level.TotalLevelResult()) : IRecipe::Result{};
    level.SetCoinsReward(level.CoinsReward() + result.coinsReward);
    if (StatisticsManager* statistics = StatisticsManager::Instance())
        statistics->AddCoins(level.CoinsReward(), "level_finish");
    DayProgressController::LevelResultData data;
    data.customerReactionType = result.customerReactionType;
    data.coinsReward = level.CoinsReward();
    data.levelResult = level.TotalLevelResult();
    const int index = currentRecipeSet && _currentRecipe ? currentRecipeSet->IndexOf(_currentRecipe.get()) : 0;
    DayProgressController::SetLevelResultData(index, data);
    if (onFinishCallback) onFinishCallback();
}

void Restaurant::MoveCameraToRewardCustomerIngredientTransform(bool immediately) {
    if (cameraController && rewardCustomerIngredientsTransform)
        cameraController->TranslateTo(*rewardCustomerIngredientsTransform,
                                      rewardCustomerIngredientsCameraTranslateSettings.get(), immediately, {});
}

void Restaurant::HideCustomer(Callback onFinishCallback) {
    if (customerController) customerController->HideCustomer(false, {});
    TakeAwayServedDish();
    if (onFinishCallback) onFinishCallback();
}

void Restaurant::TakeAwayServedDish() {
    // The empty dish goes back the way it came, and is put away once out of the picture, so that the next customer
    // does not order over the last one's plate. A dish still in the customer's hand shrinks away with the customer's
    // hide, and goes with the customer.
    TablewareContainer* dish = _servedDish.Get();
    _servedDish = nullptr;
    if (!dish || dish->GetNode().IsDoomed()) return;
    // The tray that the customer lifted the dish off goes where the dish goes, rather than stay on the counter under
    // the next order. It keeps its place until the dish moves.
    dish->AttachTray();
    if (!dish->GetNode().ActiveInHierarchy()) return;
    const Ref<Node> node(&dish->GetNode());
    dish->TranslateTo(dish->Position() + resultApproachOffset, TransformType::Current, resultTranslateSettings, [node] {
        if (Node* put = node.Get()) put->SetActive(false);
    });
}

Node* Restaurant::CreateHub() {
    // A second tap on the hub button must not make a second hub over the first.
    if (Node* open = _hub.Get(); open && !open->IsDoomed()) return open;
    // The order's tap hides the hub button with a timeline that can still be hit: the hub is not opened over cooking.
    if (IsCookingStarted()) return nullptr;
    if (!hubScene || !hubSceneTransform) return nullptr;
    Node* hub =
        Instantiate(*hubScene, hubSceneTransform->Position(), hubSceneTransform->Rotation(), hubSceneTransform.Get());
    _hub = hub;
    if (HubScene* scene = hub ? hub->Get<HubScene>() : nullptr) {
        const Ref<Restaurant> self(this);
        const Ref<Node> owned(hub);
        scene->Show([self, owned] {
            if (self && owned) self->CloseHub(*owned);
        });
    }
    return hub;
}

void Restaurant::CreateHubOnOrderScreen() {
    _pendingHub = Timer::EveryFrame(this, [this] {
        if (ShownScreenType() != ScreenType::CustomerScreen) return;
        _pendingHub.Dispose();
        if (cameraController) cameraController->StopAllMoves();
        CreateHub();
    });
}

void Restaurant::CloseHub(Node& hub) {
    hub.Destroy();
    if (ShownScreenType() != ScreenType::CustomerScreen) GUIManager::ShowScreen(ScreenType::CustomerScreen);
    SetCameraToCustomerView();
}

Node* Restaurant::CreateContentRoom() {
    if (!contentRoomTemplate || !contentRoomTransform) return nullptr;
    return Instantiate(*contentRoomTemplate, contentRoomTransform->Position(), contentRoomTransform->Rotation(),
                       contentRoomTransform.Get());
}

}  // namespace julienne
