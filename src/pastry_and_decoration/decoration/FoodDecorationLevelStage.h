#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/scene/Template.h"
#include "input/IInteractable.h"
#include "level/stage/LevelStage.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"
#include "pastry_and_decoration/decoration/IFoodDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/ISkippableLevelStage.h"

namespace julienne {

class BaseDecoration;
class DecorationLevelStageRating;
class DecorationObjectsPlate;
class LevelStageRatingController;

/// The food decoration stage, apart from the dish's decoration type: it offers decorations on a plate beside the dish,
/// lets the player take one at a time, and when the player moves on scores what was used. Decoration types are
/// handled here as their integer values; `BaseDecorationLevelStage<T>` gives them their type.
class FoodDecorationLevelStage : public LevelStage,
                                 public IInteractable,
                                 public ISkippableLevelStage,
                                 public IFoodDecorationLevelStage {
public:
    /// Screen pixels.
    static constexpr float MaxDistance = 60;
    static constexpr float SwipeDistance = 120;
    static constexpr const char* kInterstitialPlace = "ad_interstitial_decoration_stage_completed";

    Template plateTemplate;
    /// Seconds before the plate hides at the end.
    float plateHideDelay = 0.5f;

    Event<> OnPlateShow, OnPremiumDecorationPurchased, OnDecorationSelected, OnDecorationUsed;
    FoodDecorationEvent OnDecorationStarted, OnDecorationFinishing;
    Observable<bool> IsSkipAvailable{true};

    /// The offer: defaults first, then premium. Entries may be gone once the level is.
    const std::vector<Ref<BaseDecoration>>& Decorations() const { return _decorations; }
    BaseDecoration* CurrentDecoration() const { return _currentDecoration; }
    DecorationObjectsPlate* Plate() const { return _plate; }
    bool WasPremiumDecorationUsed() const override { return _wasPremiumDecorationUsed; }
    /// Raised when a decoration first reaches its least amount, then emptied: heard at most once.
    Event<>& OnMinProgressReached() override { return _onMinProgressReached; }
    /// Never raised: nothing on offer ends the stage by being full.
    Event<>& OnMaxProgressReached() override { return _onMaxProgressReached; }
    bool IsNonPurchasedPremiumDecorationExist() const;
    /// While the player has not been through the tutorial.
    bool IsTutorial() const;
    std::shared_ptr<DecorationLevelStageRating> DecorationRating() const { return _decorationLevelStageRating; }

    /// Starts the first locked decoration (by its advertisement).
    void TryPurchasePremiumDecoration();
    void TryStopCurrentDecoration();
    /// Starts, or unlocks and starts, one decoration on the next frame; dropped once the stage is finishing.
    void TryStartDecoration(BaseDecoration* decoration);

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    /// A recipe stage of another dish is a fatal error: the level cannot be built.
    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    struct DecorationEntry {
        int type = 0;
        Template decorationTemplate;
    };
    /// `decorationInfos` with their types as integers.
    virtual std::vector<DecorationEntry> Entries() const = 0;
    virtual std::vector<int> DefaultPool() const = 0;
    virtual std::vector<int> PremiumPool() const = 0;
    /// Whether the recipe stage is this dish's class.
    virtual bool AcceptsRecipeStage(const IRecipeStage* recipeStage) const = 0;

public:
    /// The dish's decoration enumeration: a display binds only to the stage of its own.
    virtual std::type_index DecorationType() const = 0;

protected:
    /// The plate object under the screen point, by a ray from the main camera against the obstacle layer.
    virtual IDecorationPlateObject* PickAt(Vector3 screenPosition) const;

    std::string InterstitialPlace() const override { return kInterstitialPlace; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

public:
    /// The offer draw: `suitableCount` types that go with the dish, `unsuitableCount` that do not, filled from the
    /// rest of the pool when short; in a fresh random order.
    std::vector<int> GetDecorationTypes(const std::vector<int>& types, int suitableCount, int unsuitableCount) const;
    /// Adds the bonuses and the clash penalty to the level's result.
    void CheckUsedDecorations();

private:
    void DistributeDecorationTypes(const std::vector<int>& types, std::vector<int>& suitable,
                                   std::vector<int>& unsuitable) const;
    std::optional<IngredientType> TryGetDecorationIngredient(int type) const;
    std::vector<Ref<BaseDecoration>> CreateDecorations(const std::vector<int>& types, bool purchased,
                                                       FoodDecorationValueType valueType);
    /// The decoration of the first entry of the type, made under the stage; none without an entry.
    BaseDecoration* TryCreateDecoration(const std::vector<DecorationEntry>& entries, int type, bool purchased,
                                        FoodDecorationValueType valueType);
    BaseDecoration* DecorationOf(IDecorationPlateObject* object) const;
    void StartDecoration(BaseDecoration& decoration);
    void RunSkipAction(Callback onFinish);
    void CheckIngredientsCompatibility(const std::vector<IngredientType>& decorationIngredients);
    void SetPointerListeners(std::vector<IInteractable*> listeners);
    void RemoveAllPointerListeners();
    bool IsClosing() const { return _isFinishing || !IsActiveAndEnabled(); }

    Event<> _onMinProgressReached, _onMaxProgressReached;
    Ref<DecorationObjectsPlate> _plate;
    std::vector<Ref<BaseDecoration>> _decorations;
    Ref<BaseDecoration> _currentDecoration;
    IDecorationPlateObject* _selectedPlateObject = nullptr;
    std::optional<Vector3> _startPosition, _prevDragPosition;
    std::shared_ptr<DecorationLevelStageRating> _decorationLevelStageRating;
    bool _wasPremiumDecorationUsed = false;
    bool _isFinishing = false;
    /// Bumped by every choice, stop and finish: a deferred start or a late advertisement result with an older
    /// number is dropped.
    int _choice = 0;
    /// Bumped by every start and stop of a decoration: only the "ready" of the decoration in use is heard.
    int _start = 0;
    Subscription _usedWatch, _skipWatch;
    Subscriptions _pending;
};

}  // namespace julienne
