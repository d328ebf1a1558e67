#pragma once

#include <memory>

#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Routine.h"
#include "foundation/util/MinMax.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class DoughBag;
class DoughContainer;
class DoughRecipeStage;
class HandPlace;
class Rigidbody;

/// The station where the player pipes the pie's dough from the bag into the pan. It ends when the bag is empty, and
/// then carries the pan with what lies in it to the next stage's container, as a rule the oven.
class DoughLevelStage : public LevelStage {
public:
    Ref<julienne::DoughContainer> doughContainer;
    Ref<julienne::DoughBag> doughBag;
    /// The pan's home pose; set to the pan's pose when the stage is made.
    Ref<Node> doughTransform;
    TranslateSettings translateSettings;
    /// The middle point of the pan's curved path.
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;
    Ref<julienne::HandPlace> handPlace;
    /// Drag ranges that the loose food settles to while the dough is piped.
    MinMaxFloat objectsDrag{2, 3};
    MinMaxFloat objectsAngularDrag{2, 3};
    Curve changeDragCurve = Curve::EaseInOut();
    /// Seconds.
    float changeDragDuration = 0.5f;

    LevelStageType StageType() const override { return LevelStageType::Dough; }
    const IRecipeStage* RecipeStage() const override;
    julienne::DoughContainer* DoughContainer() const { return doughContainer.Get(); }
    julienne::DoughBag* DoughBag() const { return doughBag.Get(); }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const Customization& items) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_dough_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void ChangeObjectsDrag();

    std::shared_ptr<DoughRecipeStage> _recipeStage;
    Subscription _dragChange;
    Subscription _progress;
    Subscription _empty;
};

}  // namespace julienne
