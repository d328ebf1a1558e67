#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "level/ILevelCamera.h"
#include "level/Level.h"
#include "level/LevelServices.h"
#include "level/rating/LevelStageRating.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/stage/LevelStage.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/RecipeStage.h"
#include "support/EngineTest.h"

namespace julienne {

/// Puts the camera at its target at once and keeps the pose; counts the moves.
class SnapCamera : public ILevelCamera {
public:
    void TranslateTo(const Node& target, const CameraTranslateSettings*, bool, Callback done) override {
        ++moves;
        SetPose(target.Position(), target.Rotation());
        // The callback runs before TranslateTo returns, so the caller must have its own state in
        // order before it asks for the move.
        Call(done);
    }
    void TranslateTo(Vector3 p, Quaternion r, const CameraTranslateSettings*, bool, Callback done) override {
        ++moves;
        SetPose(p, r);
        Call(done);
    }
    // Setting a pose directly is not counted as a move.
    void SetPose(Vector3 p, Quaternion r) override {
        position = p;
        rotation = r;
    }
    Vector3 position;
    Quaternion rotation;
    int moves = 0;
};

/// A station whose start and exit work either report at once or wait for the test to release them.
class TestStage : public LevelStage {
public:
    LevelStageType type = LevelStageType::PlateStage;
    std::string place;
    bool rates = true;
    bool deferred = false;
    // Filled only while deferred is set, and each holds one callback: the start or finish that the
    // level is waiting for.
    Callback pendingStart, pendingFinish;
    /// Each hook writes "<type>:<what>".
    std::vector<std::string>* journal = nullptr;

    LevelStageType StageType() const override { return type; }
    std::string InterstitialPlace() const override { return place; }
    void OnCreate() override {
        LevelStage::OnCreate();
        // Read once at creation, so rates and type have to be set in the lambda given to Add;
        // changing them later does not affect the rating.
        if (rates) SetRating(std::make_shared<LevelStageRating>(type));
    }
    void StartStateInternal(ILevelStage*, Callback onFinish) override {
        Note("start");
        if (deferred) {
            pendingStart = onFinish;
        } else {
            onFinish();
        }
    }
    void FinishStateInternal(ILevelStage*, Callback onFinish) override {
        Note("finish");
        if (deferred) {
            pendingFinish = onFinish;
        } else {
            onFinish();
        }
    }
    // Clearing reports at once even for a deferred stage.
    void ClearStateInternal(Callback onFinish) override { onFinish(); }
    // The type is written as its number, so an entry looks like "21:start". Without a journal
    // nothing is noted.
    void Note(const std::string& what) {
        if (journal) journal->push_back(std::to_string(static_cast<int>(type)) + ":" + what);
    }
    // The slot is emptied before the callback runs, so whatever the callback sets off finds it
    // free. Call this only when a start is pending.
    void ReleaseStart() { std::exchange(pendingStart, {})(); }
    void ReleaseFinish() { std::exchange(pendingFinish, {})(); }
    using LevelStage::SetStageProgress;
};

struct TestRecipe : IRecipe {
    StageList stages;
    std::optional<IngredientType> unlock;
    const StageList& Stages() const override { return stages; }
    std::optional<IngredientType> UnlockIngredient() const override { return unlock; }
};

struct TestRecipeStage : RecipeStageNew {
    explicit TestRecipeStage(LevelStageType type) { currentLevelStageType = type; }
};

/// Records the input blockers as the GUI manager would hold them: a set.
class LevelTestBase : public EngineTest {
protected:
    // A derived fixture that overrides SetUp must call this one, or the level's calls go
    // unrecorded. The hooks point into this fixture and are valid only while it lives.
    void SetUp() override {
        LevelServices& services = LevelServices::Current();
        // Keyed by the object's handle slot: the same blocker added twice counts once, and a
        // single enable removes it.
        services.inputDisable = [this](const Object& blocker) { blockers.insert(blocker.GetHandle().slot); };
        services.inputEnable = [this](const Object& blocker) { blockers.erase(blocker.GetHandle().slot); };
        services.showInterstitial = [this](const std::string& place) { interstitials.push_back(place); };
        services.clearLastIngredients = [this] { ++lastIngredientClears; };
        services.openIngredient = [this](IngredientType type) { opened.push_back(type); };
    }

    static std::shared_ptr<TestRecipe> RecipeOf(std::vector<LevelStageType> types) {
        auto recipe = std::make_shared<TestRecipe>();
        // Order and duplicates are kept: each entry becomes a recipe stage of its own.
        for (LevelStageType type : types) recipe->stages.push_back(std::make_shared<TestRecipeStage>(type));
        return recipe;
    }

    std::set<std::uint32_t> blockers;
    std::vector<std::string> interstitials;
    std::vector<IngredientType> opened;
    int lastIngredientClears = 0;
};

}  // namespace julienne
