#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareTypes.h"
#include "restaurant/loop/RestaurantResults.h"

namespace julienne {

class CameraController;
class CameraTranslateSettings;
class Customer;
class CustomerController;
class IRecipeDaySet;
class ICustomerRecipes;
class IRecipe;
class ITablewareContainer;
class Level;
class TablewareContainer;
class PlayerController;

/// Runs the road of one level: who comes next, the order, building and starting the level for the ordered recipe,
/// and, when the level finishes, the dish to the result spot, the reaction and coins, the day's record and the result
/// screen. It owns the one `Level` object and destroys the previous one whenever it builds a new one.
class Restaurant final : public Component {
public:
    /// May be null; read by the recipe generator.
    Ref<Node> fridge;
    Ref<julienne::CustomerController> customerController;
    Ref<julienne::CameraController> cameraController;
    Ref<julienne::PlayerController> playerController;
    /// The result spot: where the finished dish is carried.
    Ref<Node> resultTablewareContainerTransform;
    /// The slide of the finished dish from where it is put down, `resultApproachOffset` from the spot, onto the spot;
    /// and back again when the customer leaves. World units.
    TranslateSettings resultTranslateSettings;
    Vector3 resultApproachOffset{0, 0, -40};
    std::shared_ptr<const CameraTranslateSettings> newCustomerCameraTranslateSettings;
    /// Optional; made by `CreateContentRoom` and `CreateHub` at their anchors, as children of them.
    const Template* contentRoomTemplate = nullptr;
    Ref<Node> contentRoomTransform;
    const Template* hubScene = nullptr;
    Ref<Node> hubSceneTransform;
    Ref<Node> rewardCustomerIngredientsTransform;
    std::shared_ptr<const CameraTranslateSettings> rewardCustomerIngredientsCameraTranslateSettings;
    /// The recipe schedule and the ingredient offer; the player's schedule unless set before creation. Shared with
    /// the customer line, so that the head customer orders the very recipe the level is built from.
    std::shared_ptr<ICustomerRecipes> recipes;

    void ShowNewCustomer();
    void ShowOrderCustomer();
    /// `onFinishCallback` is not invoked: the reward screens hand over to `ShowOrderCustomer` themselves.
    void ShowRewardCustomer(Callback onFinishCallback = {});
    void ShowRewardIngredientsCustomer(Callback onFinishCallback = {});
    /// Starts the ordered level. Until the ordering customer stands at the counter the start is held, and runs when
    /// it arrives; calls while one start is held or running do nothing.
    void StartCooking();
    /// Builds the level for the current level number and the freshly resolved current recipe; nothing while a level
    /// is being played.
    void CreateLevel();
    bool CreateLevel(const LevelManager::NewLevelInfo& newLevelInfo, std::function<void(Level&)> levelCallback = {});
    void SubscribeLevel(Level* level);
    void FinishLevel(Level& level);
    /// The served dish of a level: the container of its last stage that has one, or null.
    static ITablewareContainer* ServedDish(Level& level);
    void ProcessLevelResult(Level& level, Callback onFinishCallback);
    void MoveCameraToRewardCustomerIngredientTransform(bool immediately);
    void HideCustomer(Callback onFinishCallback);
    /// The hub made at its anchor and shown, or null without a template; while one is open, that one. `CloseHub` is
    /// its close path.
    Node* CreateHub();
    /// Opens the hub once the order screen is current (after any reward screen has handed over to it), stopping the
    /// camera's move to the customer first.
    void CreateHubOnOrderScreen();
    void CloseHub(Node& hub);
    Node* CreateContentRoom();

    const Observable<Level*>& CurrentLevel() const { return _currentLevel; }
    Level* CurrentLevelValue() const;
    julienne::CustomerController* CustomerController() const { return customerController.Get(); }
    julienne::CameraController* CameraController() const { return cameraController.Get(); }
    julienne::PlayerController* PlayerController() const { return playerController.Get(); }
    Node* Fridge() const { return fridge.Get(); }
    Customer* CurrentCustomer() const { return _currentCustomer.Get(); }
    const std::shared_ptr<IRecipe>& CurrentRecipe() const { return _currentRecipe; }
    /// The day that holds the current recipe; null before the first order.
    const std::shared_ptr<const IRecipeDaySet>& CurrentRecipeSet() const { return currentRecipeSet; }
    /// Whether the ordering customer has reached the counter since the last order began.
    bool IsOrderCustomerReady() const { return _orderCustomerArrived; }
    /// From the tap on the order (held or begun) until the next order is shown.
    bool IsCookingStarted() const { return _cookingStarted || _startHeld; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ResolveCurrentRecipe();
    void BeginCooking();
    void StartLevelOnce(const std::shared_ptr<bool>& isLevelStarted);
    void SetCameraToCustomerView();
    void TakeAwayServedDish();

    Observable<Level*> _currentLevel{nullptr};
    Ref<Level> _level;
    Subscriptions _levelCompositeDisposable;
    Ref<Customer> _currentCustomer;
    std::shared_ptr<const IRecipeDaySet> currentRecipeSet;
    std::shared_ptr<IRecipe> _currentRecipe;
    bool _orderCustomerArrived = false;
    bool _startHeld = false;
    bool _cookingStarted = false;
    /// The result spot's own position while a dish is being carried there; put back before its next use too, so that
    /// a cancelled carry cannot shift it for good.
    std::optional<Vector3> _resultSpotHome;
    /// The dish at the counter from the level's finish until the customer leaves.
    Ref<TablewareContainer> _servedDish;
    Ref<Node> _hub;
    Subscription _pendingHub;
    /// What the result screens ask of this loop; registered as the current one from creation to destruction.
    std::unique_ptr<RestaurantResults> _results;
};

}  // namespace julienne
