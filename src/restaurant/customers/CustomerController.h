#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "foundation/util/MinMax.h"
#include "restaurant/customers/CustomerSettings.h"
#include "restaurant/customers/ICustomerRecipes.h"

namespace julienne {

class CameraTranslateSettings;
class Customer;
class CustomerDirector;

/// The line of the day's customers behind the counter: one per recipe still due, each followed by the reward
/// customers its recipe asks for. It brings the head of the line to the counter and sends the served one away. It owns
/// every customer object as a child.
class CustomerController final : public Component {
public:
    using CustomerCallback = std::function<void(Customer*)>;

    Ref<Node> defaultCameraTransform;
    std::shared_ptr<const julienne::CameraTranslateSettings> defaultCameraTranslateSettings;
    Ref<Node> resultCameraTransform;
    std::shared_ptr<const julienne::CameraTranslateSettings> resultCameraTranslateSettings;
    /// The counter: where the served customer stands, and where every new customer is made.
    Ref<Node> customerTransform;
    Ref<CustomerDirector> customerDirector;
    /// Of the second customer from the first.
    Vector3 queueStartPositionOffset;
    /// Sideways (world x) of each further customer from the one before.
    MinMaxFloat positionOffsetByX{-5, 5};
    /// Depth (world z) of each further customer from the one before.
    float positionOffsetByZ = 25;
    /// Yaw in degrees of a customer in line.
    MinMaxFloat rotationRangeInQueue{-20, 20};
    std::shared_ptr<const RewardCustomerSettings> rewardCustomerSettings = std::make_shared<RewardCustomerSettings>();
    /// The ordinary looks; two customers in a row differ whenever the list has two different looks.
    std::vector<std::shared_ptr<const BaseCustomerSettings>> customersSettings;
    /// Where the day's recipes come from: the schedule in force unless another source is set.
    std::shared_ptr<ICustomerRecipes> recipes = std::make_shared<ScheduleCustomerRecipes>();

    /// Advances the line, rebuilds it when it no longer fits the day, and walks the head to the counter, where it
    /// orders the current recipe. `onCustomerShown` (may be empty) once its bubble has appeared; with null when no
    /// customer could be made.
    void ShowNewCustomer(CustomerCallback onCustomerShown);
    void ShowRewardCustomer(CustomerCallback onCustomerShown);
    void ShowRewardIngredientsCustomer(CustomerCallback onCustomerShown);
    /// Sends the current customer away and destroys it when its hide animation ends; at once without one.
    void HideCustomer(bool immediately, Callback onCustomerHidden);
    /// The head of the line, or null.
    Customer* GetCustomer() const;

    Customer* CurrentCustomer() const { return _currentCustomer; }
    Node* DefaultCameraTransform() const { return defaultCameraTransform; }
    const julienne::CameraTranslateSettings* DefaultCameraTranslateSettings() const {
        return defaultCameraTranslateSettings.get();
    }
    Node* ResultCameraTransform() const { return resultCameraTransform; }
    const julienne::CameraTranslateSettings* ResultCameraTranslateSettings() const {
        return resultCameraTranslateSettings.get();
    }
    /// The line, head first. Entries read as null once destroyed by something else.
    const std::vector<Ref<Customer>>& CustomersQueue() const { return _customersQueue; }

    void OnDestroy() override;

private:
    enum class RewardKind { Prize, Ingredients };

    void MoveCustomersInQueue();
    void CheckCurrentDayCustomers();
    void CreateAllCustomers(const IRecipeDaySet& recipeSet, const IRecipe& currentRecipe);
    Customer* CreateCustomer(std::shared_ptr<IRecipe> recipe, const std::shared_ptr<const ICustomerSettings>& settings);
    void TryChangeCustomerPosition(Customer& customer);
    void DestroyAllCustomers();
    void PruneQueue();
    bool AddsIngredientsCustomer(const IRecipe& recipe) const;
    void WalkHeadToCounter(std::function<void(Customer&)> atCounter, CustomerCallback onCustomerShown);
    void ShowReward(RewardKind kind, CustomerCallback onCustomerShown);
    std::shared_ptr<const BaseCustomerSettings> RandomSettings() const;

    std::vector<Ref<Customer>> _customersQueue;
    Ref<Customer> _currentCustomer;
    std::shared_ptr<const IRecipeDaySet> _currentRecipeSet;
    /// The completions waiting for the current customer's leave.
    std::vector<Callback> _pendingHidden;
};

}  // namespace julienne
