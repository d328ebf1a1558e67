/*
 * Runs a stage where the player picks decorations from an offer plate, uses them on the dish and
 * is scored for them. Starting draws the offer from two pools and shows the plate. Pointer events
 * become a choice, which waits a frame, and a purchase if needed, before the previous decoration
 * is stopped and the new one started. The counters `_choice` and `_start` expose callbacks that
 * have been overtaken. Finishing waits for `IsSkipAvailable`, scores what was used, stops the
 * current decoration and hides the plate.
 */
#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/util/ArrayExtention.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/DecorationLevelStageRating.h"
#include "pastry_and_decoration/decoration/DecorationObjectsPlate.h"

namespace julienne {

void FoodDecorationLevelStage::OnCreate() {
    LevelStage::OnCreate();
    // The same object is kept under its own type as well, because CheckIngredientsCompatibility
    // adds the clashing pairs to it.
    _decorationLevelStageRating = std::make_shared<DecorationLevelStageRating>(StageType());
    SetRating(_decorationLevelStageRating);
}

void FoodDecorationLevelStage::OnDestroy() {
    // A level destroyed mid-stage must leave no listener on the shared event and no pending start.
    _usedWatch.Dispose();
    _skipWatch.Dispose();
    _pending.Clear();
    // Clearing `_pending` cancels timers but not a purchase callback that has already been handed
    // out. The new number makes `isCurrent` fail for such a callback.
    ++_choice;
}

void FoodDecorationLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                          std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                          ILevelStage* next) {
    // Checked before the base class stores anything. A recipe stage of the wrong kind ends the
    // process here, unlike in the drink stage, which goes on with an empty offer.
    if (!AcceptsRecipeStage(recipeStage.get())) {
        Log::Error("{} cannot take the recipe stage it was given", GetNode().Name());
        std::abort();
    }
    LevelStage::Initialize(level, std::move(recipe), std::move(recipeStage), prev, next);
}

bool FoodDecorationLevelStage::IsTutorial() const {
    StatisticsManager* profile = StatisticsManager::Instance();
    // Without a profile the answer is no, so the offer keeps its usual mix.
    return profile && !profile->WasDecorationTutorialShown().Value();
}

bool FoodDecorationLevelStage::IsNonPurchasedPremiumDecorationExist() const {
    return std::ranges::any_of(_decorations, [](const Ref<BaseDecoration>& d) { return d && !d->IsPurchased(); });
}

void FoodDecorationLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    _isFinishing = false;
    // The dish stays where the previous stage left it.
    auto* container =
        prevStage ? dynamic_cast<julienne::TablewareContainer*>(prevStage->TablewareContainer()) : nullptr;
    // Null when there is no previous stage or its container is of another class; the check below
    // allows for both.
    SetTablewareContainer(container);
    if (container && container->DetectObjectsTriggerHandler()) {
        container->DetectObjectsTriggerHandler()->GetNode().SetActive(false);
    }
    TranslateCamera(false, {});

    _decorations.clear();
    // Must come before the first draw. With the same seed, pools and used ingredients, the same
    // offer is drawn again.
    Random::Seed(GameSettings::Instance().foodDecorationSeed);
    const bool tutorial = IsTutorial();
    // The tutorial asks for three suitable types and no unsuitable one, other runs for two and
    // one. Either way three default decorations are asked for.
    for (auto& d : CreateDecorations(GetDecorationTypes(DefaultPool(), tutorial ? 3 : 2, tutorial ? 0 : 1), true,
                                     FoodDecorationValueType::Default)) {
        _decorations.push_back(d);
    }
    // Counts the decorations really made, which can be fewer than the types drawn. It is the
    // border in `_decorations` between the default ones and the premium ones after them.
    const size_t defaults = _decorations.size();
    for (auto& d :
         CreateDecorations(GetDecorationTypes(PremiumPool(), 1, 0), false, FoodDecorationValueType::Premium)) {
        _decorations.push_back(d);
    }

    // The plate may sit anywhere in its template's tree.
    Node* plateRoot = Instantiate(plateTemplate, &GetNode());
    _plate = plateRoot ? plateRoot->GetInChildren<DecorationObjectsPlate>(true) : nullptr;
    if (_plate) {
        std::vector<IDecorationPlateObject*> plain, premium;
        for (size_t i = 0; i < _decorations.size(); ++i) {
            // The index still advances past a lost decoration, so the border at `defaults` stays
            // right.
            if (!_decorations[i]) continue;
            (i < defaults ? plain : premium).push_back(_decorations[i]->DecorationPlateObject());
        }
        _plate->AddPlateObjects(plain);
        _plate->AddPremiumPlateObjects(premium);
        _plate->SwitchPremiumEffect(IsNonPurchasedPremiumDecorationExist());
    } else {
        Log::Error("{} has no offer plate", GetNode().Name());
    }

    Ref<FoodDecorationLevelStage> self(this);
    auto shown = [self, onFinish = std::move(onFinish)] {
        if (!self) return;
        self->OnPlateShow.Raise();
        // Listeners hear of one showing only; whoever wants the next has to subscribe again.
        self->OnPlateShow.RemoveAll();
        self->SetPointerListeners({self.Get()});
        onFinish();
    };
    if (_plate) {
        _plate->Show(std::move(shown));
    } else {
        shown();
    }
    _usedWatch = BaseDecoration::OnUsed().Add(*this, [self](BaseDecoration&) {
        if (self) self->OnDecorationUsed.Raise();
    });
}

// Draws up to the wanted number of each kind without putting any back, then fills a shortfall from
// whatever is left of the pool. With two suitable and one unsuitable wanted from a pool of one
// suitable and three unsuitable types, the first draws give one of each, and the missing third
// comes from the two types left. The result is shorter than asked only if the pool itself is too
// small. It is shuffled so that the order on the plate does not give away which type is which.
std::vector<int> FoodDecorationLevelStage::GetDecorationTypes(const std::vector<int>& types, int suitableCount,
                                                              int unsuitableCount) const {
    std::vector<int> suitable, unsuitable, drawn;
    DistributeDecorationTypes(types, suitable, unsuitable);
    auto draw = [&drawn](std::vector<int>& from, int count) {
        for (int i = 0; i < count && !from.empty(); ++i) {
            const int index = Random::Range(0, static_cast<int>(from.size()));
            drawn.push_back(from[index]);
            from.erase(from.begin() + index);
        }
    };
    draw(suitable, suitableCount);
    draw(unsuitable, unsuitableCount);
    const int shortfall = suitableCount + unsuitableCount - static_cast<int>(drawn.size());
    if (shortfall > 0) {
        Log::Warning("NO {} DECORATION(S)", shortfall);
        // Starts from the whole pool and not from the two lists, as a type without an ingredient
        // or a category is in neither list but may still fill a gap. One entry is removed for each
        // type drawn, so a type listed twice can come up again.
        std::vector<int> rest = types;
        for (int type : drawn) {
            if (auto it = std::ranges::find(rest, type); it != rest.end()) rest.erase(it);
        }
        draw(rest, shortfall);
    }
    return ArrayExtention::ShuffleList(drawn);
}

// Sorts types by whether their ingredient's category goes with the categories used in the level so
// far. A type whose ingredient or category is unknown goes into neither list. Without a rating
// controller the check runs against no used ingredients.
void FoodDecorationLevelStage::DistributeDecorationTypes(const std::vector<int>& types, std::vector<int>& suitable,
                                                         std::vector<int>& unsuitable) const {
    const RecipeBook& book = RecipeBook::Instance();
    Level* level = CachedLevel();
    LevelStageRatingController* ratings = level ? level->RatingController() : nullptr;
    std::vector<IngredientType> used;
    if (ratings) used.assign(ratings->UsedIngredients().begin(), ratings->UsedIngredients().end());
    const std::vector<IngredientCategory> usedCategories = book.GetCategories(used);
    for (int type : types) {
        const std::optional<IngredientType> ingredient = TryGetDecorationIngredient(type);
        if (!ingredient) continue;
        const std::optional<IngredientCategory> category = book.TryFindIngredientCategory(*ingredient);
        if (!category) continue;
        (book.AreNewCategoryCompatible(usedCategories, *category) ? suitable : unsuitable).push_back(type);
    }
}

// Reads the ingredient from the template, as it is needed before any decoration is made. The first
// entry with the type decides: if it has no decoration or no ingredient, later entries are not
// tried.
std::optional<IngredientType> FoodDecorationLevelStage::TryGetDecorationIngredient(int type) const {
    for (const DecorationEntry& entry : Entries()) {
        if (entry.type != type) continue;
        const BaseDecoration* prototype = entry.decorationTemplate.Peek<BaseDecoration>();
        if (!prototype || prototype->ingredientType == IngredientType::None) return std::nullopt;
        return prototype->ingredientType;
    }
    return std::nullopt;
}

// Keeps the order of `types` but leaves out those that could not be made, so positions in the
// result need not match positions in `types`.
std::vector<Ref<BaseDecoration>> FoodDecorationLevelStage::CreateDecorations(const std::vector<int>& types,
                                                                             bool purchased,
                                                                             FoodDecorationValueType valueType) {
    std::vector<Ref<BaseDecoration>> made;
    const std::vector<DecorationEntry> entries = Entries();
    for (int type : types) {
        if (BaseDecoration* decoration = TryCreateDecoration(entries, type, purchased, valueType)) {
            made.emplace_back(decoration);
        }
    }
    return made;
}

BaseDecoration* FoodDecorationLevelStage::TryCreateDecoration(const std::vector<DecorationEntry>& entries, int type,
                                                              bool purchased, FoodDecorationValueType valueType) {
    auto entry = std::ranges::find_if(entries, [type](const DecorationEntry& e) { return e.type == type; });
    if (entry == entries.end()) return nullptr;
    BaseDecoration* decoration = Instantiate<BaseDecoration>(entry->decorationTemplate, &GetNode());
    if (!decoration) return nullptr;
    decoration->GetNode().SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
    decoration->Initialize(CachedLevel(), this, purchased, valueType);
    Ref<FoodDecorationLevelStage> self(this);
    // The stage passes the event on and then drops its listeners, so each listener hears only the
    // first decoration to get this far after it subscribed.
    decoration->OnMinProgressReached().Add(*this, [self](IFoodDecoration&) {
        if (!self) return;
        self->_onMinProgressReached.Raise();
        self->_onMinProgressReached.RemoveAll();
    });
    return decoration;
}

// Only the obstacle layer is tested, trigger colliders included. The object is looked for from the
// collider upward, so the collider may sit on a child.
IDecorationPlateObject* FoodDecorationLevelStage::PickAt(Vector3 screenPosition) const {
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray, Physics::kMaxRayLength, GameLayers::ObstacleLayer(), QueryTriggers::Collide);
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->GetNode().GetInParent<IDecorationPlateObject>();
}

BaseDecoration* FoodDecorationLevelStage::DecorationOf(IDecorationPlateObject* object) const {
    if (!object) return nullptr;
    for (const Ref<BaseDecoration>& decoration : _decorations) {
        if (decoration && decoration->DecorationPlateObject() == object) return decoration;
    }
    return nullptr;
}

void FoodDecorationLevelStage::PointerDown(Vector3 position) {
    switch (GameSettings::Instance().decorationSelectionType) {
        // Nothing is remembered in this mode: the press itself chooses, and Drag and PointerUp do
        // nothing.
        case DecorationSelectionType::Down: TryStartDecoration(DecorationOf(PickAt(position))); break;
        case DecorationSelectionType::DownAndUp:
            if (IDecorationPlateObject* hit = PickAt(position)) _selectedPlateObject = hit;
            _startPosition = position;
            break;
        case DecorationSelectionType::DownAndSwipe:
            // A press that misses clears the selection here, so a swipe that begins beside the
            // objects starts nothing.
            _selectedPlateObject = PickAt(position);
            _startPosition = _prevDragPosition = position;
            break;
    }
}

void FoodDecorationLevelStage::Drag(Vector3 position) {
    switch (GameSettings::Instance().decorationSelectionType) {
        case DecorationSelectionType::Down: break;
        case DecorationSelectionType::DownAndUp:
            if (_selectedPlateObject && _startPosition && Distance(*_startPosition, position) > MaxDistance) {
                // Moving too far drops the selection for the rest of the press; coming back to the
                // object does not restore it.
                _selectedPlateObject = nullptr;
            }
            break;
        case DecorationSelectionType::DownAndSwipe:
            if (!_prevDragPosition) break;
            // A swipe must not go down at any step. With y going 100, 104, 103 the last step
            // cancels it, even though the finger is still above its start; an equal y is allowed.
            if (position.y < _prevDragPosition->y) {
                _selectedPlateObject = nullptr;
                _startPosition.reset();
                _prevDragPosition.reset();
            }
            _prevDragPosition = position;
            if (_selectedPlateObject && _startPosition && Distance(*_startPosition, position) >= SwipeDistance) {
                // The decoration starts during the drag, without waiting for the release. Clearing
                // the positions afterwards makes the remaining drags of this press stop at the
                // first check.
                TryStartDecoration(DecorationOf(_selectedPlateObject));
                _selectedPlateObject = nullptr;
                _startPosition.reset();
                _prevDragPosition.reset();
            }
            break;
    }
}

void FoodDecorationLevelStage::PointerUp(Vector3 position) {
    switch (GameSettings::Instance().decorationSelectionType) {
        case DecorationSelectionType::Down: break;
        case DecorationSelectionType::DownAndUp:
            // Repeats the check made in Drag, because the release may be farther away than the
            // last drag that was reported.
            if (_selectedPlateObject && _startPosition && Distance(*_startPosition, position) > MaxDistance) {
                _selectedPlateObject = nullptr;
            }
            if (_selectedPlateObject && PickAt(position) == _selectedPlateObject) {
                TryStartDecoration(DecorationOf(_selectedPlateObject));
            }
            _selectedPlateObject = nullptr;
            _startPosition.reset();
            break;
        case DecorationSelectionType::DownAndSwipe:
            _selectedPlateObject = nullptr;
            _prevDragPosition.reset();
            _startPosition.reset();
            break;
    }
}

// Queues a choice instead of acting on it in the middle of the input event. Choosing the
// decoration that is already active does nothing. A purchased one replaces the current one on the
// next frame; a locked one must first be purchased, and the current decoration stays in use until
// that succeeds.
void FoodDecorationLevelStage::TryStartDecoration(BaseDecoration* decoration) {
    if (!decoration || decoration->CurrentState() == FoodDecorationState::Active || IsClosing()) return;
    Ref<FoodDecorationLevelStage> self(this);
    Ref<BaseDecoration> chosen(decoration);
    // If two choices come in one frame and get the numbers 4 and 5, the callback of the first
    // finds 5 in `_choice` and returns, so the last choice wins.
    const int choice = ++_choice;
    // A choice made this frame, or a late advertisement, is dropped once a newer choice, a stop or the finish
    // has come in between.
    auto isCurrent = [self, chosen, choice] { return self && chosen && !self->IsClosing() && self->_choice == choice; };
    _pending.Add(Timer::NextFrame(*this, [self, chosen, isCurrent] {
        if (!isCurrent()) return;
        if (chosen->IsPurchased()) {
            self->RemoveAllPointerListeners();
            self->TryStopCurrentDecoration();
            self->StartDecoration(*chosen);
            return;
        }
        chosen->TryPurchase([self, chosen, isCurrent](bool success) {
            // Checked a second time, since a purchase can take long enough for the stage to close
            // or for another choice to be made.
            if (!success || !isCurrent()) return;
            self->RemoveAllPointerListeners();
            self->TryStopCurrentDecoration();
            // The glow is worked out again after the purchase and goes off once no locked
            // decoration is left.
            if (self->_plate) self->_plate->SwitchPremiumEffect(self->IsNonPurchasedPremiumDecorationExist());
            self->OnPremiumDecorationPurchased.Raise();
            self->StartDecoration(*chosen);
        });
    }));
}

// Expects the previous decoration to be stopped and the listeners removed. From here until the
// decoration reports that it is ready, skipping is unavailable and a finish has to wait.
void FoodDecorationLevelStage::StartDecoration(BaseDecoration& decoration) {
    _currentDecoration = &decoration;
    OnDecorationSelected.Raise();
    IsSkipAvailable.Set(false);
    Ref<FoodDecorationLevelStage> self(this);
    Ref<BaseDecoration> started(&decoration);
    const int start = ++_start;
    decoration.StartDecoration([self, started, start] {
        // A "ready" from a decoration that was stopped or replaced since hands nothing over. A newer choice that
        // has not taken over yet (a premium decoration whose video is still playing) does not stop this one.
        if (!self || !started || self->_start != start || self->_currentDecoration.Get() != started.Get()) return;
        std::vector<IInteractable*> listeners{self.Get()};
        // During a finish the input stays off, but the flag below must still be set, as that is
        // what the finish waits for.
        if (!self->_isFinishing) {
            if (auto* receiver = dynamic_cast<IInteractable*>(started.Get())) listeners.push_back(receiver);
            self->SetPointerListeners(listeners);
        }
        self->IsSkipAvailable.Set(true);
        self->OnDecorationStarted.Raise(*started);
    });
}

// Stops the decoration in use, if there is one. Raising both counters overtakes a choice still
// waiting and a "ready" still to come; without a current decoration they stay as they are.
void FoodDecorationLevelStage::TryStopCurrentDecoration() {
    BaseDecoration* current = _currentDecoration;
    if (!current) return;
    ++_choice;
    ++_start;
    if (PlayerController* controller = CachedPlayerController()) {
        if (auto* receiver = dynamic_cast<IInteractable*>(current)) controller->RemoveListeners({receiver});
    }
    // Raised before the stop, while the decoration is still the current one.
    OnDecorationFinishing.Raise(*current);
    current->StopDecoration({});
    // Cleared before the flag below is set: a finish waiting for the flag goes on to
    // RunSkipAction, which would otherwise stop this decoration a second time.
    _currentDecoration = nullptr;
    // What was starting is now stopped: nothing is flying in any more.
    IsSkipAvailable.Set(true);
}

// Takes the first locked decoration on the same path as a tap, so a successful purchase also
// starts it.
void FoodDecorationLevelStage::TryPurchasePremiumDecoration() {
    for (const Ref<BaseDecoration>& decoration : _decorations) {
        if (decoration && !decoration->IsPurchased()) {
            TryStartDecoration(decoration);
            return;
        }
    }
}

namespace {
/// Far longer than a tool's flight in, its flight back and the plate's hiding together.
constexpr float kLongestFinishSeconds = 5;
}  // namespace

// Ends the stage in one of two ways: at once if skipping is available, or when the decoration
// being started reports that it is ready. A timer stands behind both, and the shared
// `pendingFinish` makes sure that only the first to arrive moves the level on.
void FoodDecorationLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, Callback onFinish) {
    _isFinishing = true;
    // Drops choices still waiting for their frame. It has to come before the timeout is added,
    // which is kept in the same place and would be cleared with them.
    _pending.Clear();
    RemoveAllPointerListeners();
    if (julienne::TablewareContainer* container = tablewareContainer) {
        for (Ref<Rigidbody>& body : container->CookedObjects()) {
            // Kinematic bodies are no longer moved by forces or collisions, so the cooked pieces
            // hold their places from here on.
            if (body) body->SetKinematic(true);
        }
    }
    Ref<FoodDecorationLevelStage> self(this);
    auto pendingFinish = std::make_shared<Callback>(std::move(onFinish));
    const auto finishOnce = [pendingFinish] {
        // The callback is emptied before it is run, so a second call, even one made from inside
        // it, finds nothing to run.
        if (Callback finish = std::exchange(*pendingFinish, {})) finish();
    };
    // A tool whose flight never ends (stopped or switched off on the way) must not hold the level with the input
    // blocked: after a while the stage finishes anyway.
    _pending.Add(Timer::After(*this, kLongestFinishSeconds, [self, pendingFinish, finishOnce] {
        if (!self || !*pendingFinish) return;
        Log::Warning("{} finishes without the end of its decoration's flight", self->GetNode().Name());
        self->_skipWatch.Dispose();
        if (self->_plate) self->_plate->Hide({});
        finishOnce();
    }));
    if (IsSkipAvailable.Value()) {
        RunSkipAction(finishOnce);
        return;
    }
    // A decoration still flying in is waited for.
    _skipWatch = IsSkipAvailable.OnChange(*this, [self, pendingFinish, finishOnce](const bool& available) {
        if (!self || !available || !*pendingFinish) return;
        self->_skipWatch.Dispose();
        self->RunSkipAction(finishOnce);
    });
}

// Scores first and stops afterwards: the used decorations are counted, then the current one is
// stopped, then the plate hides after its delay, and only then does the stage report its end.
// Without a current decoration the delay starts at once.
void FoodDecorationLevelStage::RunSkipAction(Callback onFinish) {
    // Uses are no longer passed on to the stage's listeners once the scoring begins.
    _usedWatch.Dispose();
    RemoveAllPointerListeners();
    CheckUsedDecorations();
    Ref<FoodDecorationLevelStage> self(this);
    auto hideLater = [self, onFinish = std::move(onFinish)] {
        if (!self) return;
        // Kept in `_pending`, so that destroying the stage cancels it.
        self->_pending.Add(Timer::After(*self, self->plateHideDelay, [self, onFinish] {
            if (!self) return;
            if (self->_plate) self->_plate->Hide({});
            onFinish();
        }));
    };
    if (BaseDecoration* current = _currentDecoration) {
        OnDecorationFinishing.Raise(*current);
        current->StopDecoration(std::move(hideLater));
    } else {
        hideLater();
    }
}

// Adds the bonuses for what was used and hands the ingredients to the level's rating, then looks
// for clashes.
void FoodDecorationLevelStage::CheckUsedDecorations() {
    std::vector<BaseDecoration*> used;
    for (const Ref<BaseDecoration>& decoration : _decorations) {
        if (decoration && decoration->IsUsed()) used.push_back(decoration);
    }
    const RecipeBook& book = RecipeBook::Instance();
    Level* level = CachedLevel();
    for (const RecipeBook::FoodDecorationInfo& info : book.FoodDecorationInfos()) {
        // A bonus is paid for each entry of the book and not for each decoration: two used default
        // decorations bring the default entry's bonus once.
        const bool any = std::ranges::any_of(used, [&](BaseDecoration* d) { return d->ValueType() == info.valueType; });
        if (any && level) level->SetLevelResult(level->LevelResult() + info.usageBonus);
    }
    _wasPremiumDecorationUsed =
        std::ranges::any_of(used, [](BaseDecoration* d) { return d->ValueType() == FoodDecorationValueType::Premium; });
    std::vector<IngredientType> ingredients;
    for (BaseDecoration* d : used) ingredients.push_back(d->GetIngredientType());
    if (LevelStageRatingController* ratings = level ? level->RatingController() : nullptr) {
        // Must come before the check below, which reads the ingredients back from the controller
        // and would otherwise miss those of the decorations.
        ratings->AddUsedIngredients(ingredients);
    }
    CheckIngredientsCompatibility(ingredients);
}

// Looks for clashes among all ingredients of the level but keeps only the pairs that a decoration
// takes part in. If three pairs clash and one of them lies between two earlier ingredients, two
// are recorded here.
void FoodDecorationLevelStage::CheckIngredientsCompatibility(const std::vector<IngredientType>& decorationIngredients) {
    Level* level = CachedLevel();
    LevelStageRatingController* ratings = level ? level->RatingController() : nullptr;
    std::vector<IngredientType> all;
    if (ratings) all.assign(ratings->UsedIngredients().begin(), ratings->UsedIngredients().end());
    const RecipeBook& book = RecipeBook::Instance();
    std::vector<RecipeBook::IngredientPair> pairs;
    for (const RecipeBook::IngredientPair& pair : book.FindIncompatiblePairs(all)) {
        if (pair.ContainsAny(decorationIngredients)) pairs.push_back(pair);
    }
    if (pairs.empty()) {
        Log::Warning("No Incompatible Ingredient Pairs");
        return;
    }
    // The penalty and the negative rating are given once, however many pairs there are; only the
    // list of pairs grows with them.
    if (level) level->SetLevelResult(level->LevelResult() - book.IncompatibleFoodDecorationExistencePenalty());
    _decorationLevelStageRating->NegativeRatingTypes.push_back(
        LevelStageNegativeRatingType::IncompatibleFoodDecoration);
    std::string text = fmt::format("Incompatible Ingredient Pairs Count = {}", pairs.size());
    for (const auto& pair : pairs) {
        _decorationLevelStageRating->AddIncompatiblePair(pair);
        text += "\n" + pair.ToString();
    }
    Log::Warning("{}", text);
}

// Adds to the listeners already there and replaces none, so callers that want a fresh set remove
// the old ones first.
void FoodDecorationLevelStage::SetPointerListeners(std::vector<IInteractable*> listeners) {
    if (PlayerController* controller = CachedPlayerController()) controller->AddListeners(listeners);
}

// Clears the controller of all its listeners, not only those this stage has added.
void FoodDecorationLevelStage::RemoveAllPointerListeners() {
    if (PlayerController* controller = CachedPlayerController()) controller->RemoveAllListeners();
}

}  // namespace julienne
