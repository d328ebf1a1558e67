/*
 * Runs the line of customers in front of the counter: it builds one customer per remaining recipe
 * of the day, plus reward customers behind those that call for them, and brings them forward one
 * at a time. Showing moves the line up, walks the first live customer to the counter and opens its
 * bubble; hiding takes that customer out of the line, plays its leave and destroys it. The one at
 * the counter stays in the queue until it is hidden, so a show should follow the hide of the
 * previous customer. Queue entries are weak in effect: they can be empty or doomed, and are pruned
 * before positions are read.
 */
#include "restaurant/customers/CustomerController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerDirector.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/IRecipeDaySet.h"

namespace julienne {

// Only the references are dropped; unlike `DestroyAllCustomers`, this destroys no node itself.
void CustomerController::OnDestroy() { _customersQueue.clear(); }

Customer* CustomerController::GetCustomer() const {
    for (const Ref<Customer>& customer : _customersQueue) {
        if (customer && !customer->IsDoomed()) return customer;
    }
    return nullptr;
}

void CustomerController::PruneQueue() {
    std::erase_if(_customersQueue, [](const Ref<Customer>& customer) { return !customer || customer->IsDoomed(); });
}

void CustomerController::MoveCustomersInQueue() {
    PruneQueue();
    // A lone customer has no place to take, and with an empty queue `size() - 1` below would wrap
    // to a huge index.
    if (_customersQueue.size() < 2) return;
    // Where each stands now, before anyone moves: every customer takes the place of the one before it.
    std::vector<Vector3> places;
    for (const Ref<Customer>& customer : _customersQueue) places.push_back(customer->GetNode().Position());
    for (size_t i = _customersQueue.size() - 1; i >= 1; --i) {
        _customersQueue[i]->MoveInQueue(places[i - 1], rotationRangeInQueue.Random(), {});
    }
}

// Used both to count the customers due and to create them. The two must agree, or the count would
// not match the line and it would be rebuilt needlessly.
bool CustomerController::AddsIngredientsCustomer(const IRecipe& recipe) const {
    return recipe.ShowRewardIngredients() && recipes && recipes->CheckRewardIngredients() && recipes->UseRandomData();
}

// Keeps the line if it still fits the rest of the day, else rebuilds it. The test is the same day
// set and the same head count. Say the current recipe is at index 1 of 3 and the last one brings a
// reward customer: due is 1 + 2 = 3, so a line of three stays and any other length is replaced.
void CustomerController::CheckCurrentDayCustomers() {
    if (!recipes) {
        Log::Error("The customer queue has no recipes to serve");
        return;
    }
    const ICustomerRecipes::CurrentRecipeData current = recipes->CalculateCurrentRecipeData();
    if (!current.daySet || !current.recipe) {
        Log::Error("The customer queue got no recipe for the current level");
        return;
    }
    PruneQueue();
    if (_currentRecipeSet && _currentRecipeSet == current.daySet && !_customersQueue.empty()) {
        int due = 0;
        // A recipe that the set does not find under a negative index counts from the first one.
        for (int i = std::max(0, current.daySet->IndexOf(current.recipe.get())); i < current.daySet->RecipesCount();
             ++i) {
            const std::shared_ptr<IRecipe> recipe = current.daySet->GetRecipe(i);
            if (!recipe) continue;
            due += 1;
            if (recipe->ShowRewardCustomer()) due += 1;
            if (AddsIngredientsCustomer(*recipe)) due += 1;
        }
        if (due == static_cast<int>(_customersQueue.size())) {
            _currentRecipeSet = current.daySet;
            return;
        }
    }
    // The old line has to go first, since each new customer is placed relative to the last one in
    // the queue.
    DestroyAllCustomers();
    CreateAllCustomers(*current.daySet, *current.recipe);
    _currentRecipeSet = current.daySet;
}

std::shared_ptr<const BaseCustomerSettings> CustomerController::RandomSettings() const {
    if (customersSettings.empty()) return nullptr;
    return customersSettings[static_cast<size_t>(Random::Range(0, static_cast<int>(customersSettings.size())))];
}

// Fills the line from the current recipe to the end of the day. Looks are compared by pointer, so
// with two distinct looks the line strictly alternates after the first draw. On an empty list the
// predicate never runs, so `front()` is not reached.
void CustomerController::CreateAllCustomers(const IRecipeDaySet& recipeSet, const IRecipe& currentRecipe) {
    if (customersSettings.empty()) Log::Error("The customer queue has no looks for its customers");
    // A repeat is allowed only when the list offers no other look, so that drawing cannot go on for ever.
    const bool canDiffer = std::any_of(customersSettings.begin(), customersSettings.end(),
                                       [&](const auto& settings) { return settings != customersSettings.front(); });
    std::shared_ptr<const BaseCustomerSettings> previous = RandomSettings();
    for (int i = std::max(0, recipeSet.IndexOf(&currentRecipe)); i < recipeSet.RecipesCount(); ++i) {
        const std::shared_ptr<IRecipe> recipe = recipeSet.GetRecipe(i);
        if (!recipe) continue;
        std::shared_ptr<const BaseCustomerSettings> chosen = RandomSettings();
        while (canDiffer && chosen == previous) chosen = RandomSettings();
        if (Customer* customer = CreateCustomer(recipe, chosen)) _customersQueue.emplace_back(customer);
        // Reward customers carry the same recipe and stand right behind the one who orders it, the
        // prize before the ingredients. They do not count as the previous look.
        if (recipe->ShowRewardCustomer()) {
            if (Customer* customer = CreateCustomer(recipe, rewardCustomerSettings))
                _customersQueue.emplace_back(customer);
        }
        if (AddsIngredientsCustomer(*recipe)) {
            if (Customer* customer = CreateCustomer(recipe, rewardCustomerSettings))
                _customersQueue.emplace_back(customer);
        }
        previous = chosen;
    }
}

Customer* CustomerController::CreateCustomer(std::shared_ptr<IRecipe> recipe,
                                             const std::shared_ptr<const ICustomerSettings>& settings) {
    if (!customerDirector) {
        Log::Error("The customer queue has no director");
        return nullptr;
    }
    Customer* customer = customerDirector->GetCustomer(settings);
    if (!customer) return nullptr;
    Node& node = customer->GetNode();
    node.SetParent(&GetNode(), true);
    // The starting pose is the counter; it lasts only for the first customer, as the others are
    // moved behind the line below.
    if (customerTransform) node.SetPose(customerTransform->Position(), customerTransform->Rotation());
    customer->Initialize(std::move(recipe));
    customer->ShowImmediately();
    TryChangeCustomerPosition(*customer);
    return customer;
}

// Runs before the new customer joins the queue, so `back()` is the one it will stand behind. The
// second in line is set off by the start offset, and later ones by a random x step and a fixed z
// step. With a z step of 1, a customer behind one at z 4 stands at z 5; x steps add up along the
// line.
void CustomerController::TryChangeCustomerPosition(Customer& customer) {
    PruneQueue();
    if (_customersQueue.empty()) return;
    const Vector3 last = _customersQueue.back()->GetNode().Position();
    Vector3 position;
    if (_customersQueue.size() == 1) {
        position = last + queueStartPositionOffset;
    } else {
        position = {last.x + positionOffsetByX.Random(), last.y, last.z + positionOffsetByZ};
    }
    customer.GetNode().SetPose(position, Quaternion::Euler({0, rotationRangeInQueue.Random(), 0}));
}

// Makes the first live customer the current one without taking it out of the queue. An empty line
// is reported at once with null, so the caller is not left waiting.
void CustomerController::WalkHeadToCounter(std::function<void(Customer&)> atCounter, CustomerCallback onCustomerShown) {
    _currentCustomer = GetCustomer();
    Customer* customer = _currentCustomer;
    if (!customer) {
        Log::Error("The customer line is empty");
        if (onCustomerShown) onCustomerShown(nullptr);
        return;
    }
    const Vector3 counter = customerTransform ? customerTransform->Position() : customer->GetNode().Position();
    Ref<Customer> walking = customer;
    // The walk and everything after it belong to the customer: if the line is rebuilt meanwhile, none of it runs.
    customer->MoveToTarget(counter, [walking, atCounter = std::move(atCounter)] {
        if (Customer* arrived = walking) atCounter(*arrived);
    });
}

void CustomerController::ShowNewCustomer(CustomerCallback onCustomerShown) {
    // Moving up comes before the check: if the check then rebuilds the line, the new customers are
    // placed afresh and the old walks end with their customers.
    MoveCustomersInQueue();
    CheckCurrentDayCustomers();
    // The level is built from a recipe made afresh right before it; the bubble must show that one, not the copy made
    // when the line was built, or it may list other ingredients than the level scores.
    if (Customer* head = GetCustomer(); head && recipes) {
        if (std::shared_ptr<IRecipe> recipe = recipes->CalculateCurrentRecipeData().recipe) head->Initialize(recipe);
    }
    WalkHeadToCounter(
        [onCustomerShown](Customer& customer) {
            Ref<Customer> shown = &customer;
            customer.Show([shown, onCustomerShown] {
                if (onCustomerShown) onCustomerShown(shown);
            });
        },
        onCustomerShown);
}

// The line is not checked against the day here, because reward customers were already queued with
// their recipe. The kind only selects the bubble; whoever is first in line is the one shown.
void CustomerController::ShowReward(RewardKind kind, CustomerCallback onCustomerShown) {
    MoveCustomersInQueue();
    WalkHeadToCounter(
        [kind, onCustomerShown](Customer& customer) {
            Ref<Customer> shown = &customer;
            auto done = [shown, onCustomerShown] {
                if (onCustomerShown) onCustomerShown(shown);
            };
            if (kind == RewardKind::Prize) {
                customer.ShowRewardCustomer(done);
            } else {
                customer.ShowRewardIngredientsCustomer(done);
            }
        },
        onCustomerShown);
}

void CustomerController::ShowRewardCustomer(CustomerCallback onCustomerShown) {
    ShowReward(RewardKind::Prize, std::move(onCustomerShown));
}

void CustomerController::ShowRewardIngredientsCustomer(CustomerCallback onCustomerShown) {
    ShowReward(RewardKind::Ingredients, std::move(onCustomerShown));
}

void CustomerController::HideCustomer(bool immediately, Callback onCustomerHidden) {
    // With nobody at the counter the hide counts as done and the callback runs right away.
    Customer* customer = _currentCustomer;
    if (!customer) {
        if (onCustomerHidden) onCustomerHidden();
        return;
    }
    // A second call while the same customer is still leaving waits for that one leave: hiding it again would drop
    // the first caller's completion, and that caller would wait for ever.
    _pendingHidden.push_back(std::move(onCustomerHidden));
    if (customer->CurrentCustomerState().Value() == Customer::CustomerState::Hiding) return;
    // Leaving the queue before the hide starts lets the line move up meanwhile, and keeps a
    // rebuild from destroying this customer halfway through its leave.
    std::erase_if(_customersQueue, [customer](const Ref<Customer>& queued) { return queued.Get() == customer; });
    Ref<Customer> hidden = customer;
    // The hidden customer is the one destroyed, once, even if another has been brought forward meanwhile.
    customer->Hide(immediately, true, [this, hidden] {
        if (Customer* leaving = hidden; leaving && !leaving->IsDoomed()) leaving->GetNode().Destroy();
        if (_currentCustomer.Get() == hidden.Get()) _currentCustomer = nullptr;
        // The list is emptied before the callbacks run, so one that hides another customer adds to
        // a fresh list and not to the one being walked.
        std::vector<Callback> waiting = std::exchange(_pendingHidden, {});
        for (const Callback& callback : waiting) {
            if (callback) callback();
        }
    });
}

// Reaches only queued customers; one that is already leaving has been taken out and finishes on
// its own.
void CustomerController::DestroyAllCustomers() {
    for (const Ref<Customer>& customer : _customersQueue) {
        if (customer && !customer->IsDoomed()) customer->GetNode().Destroy();
    }
    _customersQueue.clear();
    _currentCustomer = nullptr;
}

}  // namespace julienne
