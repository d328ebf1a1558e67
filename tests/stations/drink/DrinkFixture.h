/*
 * Builds playable levels from the real drink templates and plays them with a simulated finger.
 * Build registers a level template, pairs it with recipe stages and initialises it, but the test
 * starts it. Down, DragTo and Up turn world points into screen points through a real camera, then
 * feed both the input system and the player controller. That camera appears with the first pose,
 * so pointer calls have to come after one has been set.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/stations/DrinkTemplates.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "input/PlayerController.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/rating/LevelStageRatingController.h"
#include "pastry_and_decoration/decoration/DrinkDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/DrinkDecorationRecipeStage.h"
#include "stations/drink/DrinkLevelStage.h"
#include "stations/drink/DrinkMachine.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachineGlass.h"
#include "stations/drink/DrinkMachinePart.h"
#include "stations/drink/DrinkRecipeStage.h"
#include "stations/glass/GlassLevelStage.h"
#include "stations/glass/GlassRecipeStage.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

/// Puts the camera at its target at once, and a real camera with it, so that rays from the pointer aim as on screen.
class DrinkSnapCamera : public SnapCamera {
public:
    // Creates the camera on the first pose and moves the same one afterwards, keeping it in step
    // with the pose the base class records.
    void SetPose(Vector3 p, Quaternion r) override {
        SnapCamera::SetPose(p, r);
        if (!eye) eye = &Node::Create("Eye").Add<Camera>();
        eye->GetNode().SetPosition(p).SetRotation(r);
    }
    // Null until the first SetPose.
    Ref<Camera> eye;
};

/// A level of the real drink templates: the machine or the glass, then a drink decoration or a test stage.
class DrinkTestBase : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterDrinks();
        // Centred at -8 and 10 high, so its top lies at -3.
        Node::Create("ground").SetPosition({0, -8, 0}).Add<BoxCollider>([](BoxCollider& b) {
            b.SetSize({400, 10, 400});
        });
        player = &Node::Create("player").Add<PlayerController>();
    }

    /// Red on the left and blue on the right, each pouring half the glass in a second; ice in the middle.
    static std::shared_ptr<DrinkRecipeStage> Taps(float share = 0.5f, float seconds = 1) {
        // `share` is where the curves of the two coloured taps end; the ice ends at 0.1
        // regardless. With 0.6 one pour leaves room, and a second would reach 1.2, so it fills the
        // glass.
        auto stage = std::make_shared<DrinkRecipeStage>();
        stage->drinkMachinePartsDescs = {
            {DrinkMachinePartType::Left, Color(1, 0, 0, 1), 0.2f, seconds, Curve::Linear(0, 0, 1, share)},
            {DrinkMachinePartType::Right, Color(0, 0, 1, 1), 0.6f, seconds, Curve::Linear(0, 0, 1, share)},
            {DrinkMachinePartType::Center, Color(1, 1, 1, 1), 0.9f, seconds, Curve::Linear(0, 0, 1, 0.1f)}};
        return stage;
    }

    // Fills the fixed list alone, in an order the tests can index.
    static std::shared_ptr<DrinkDecorationRecipeStage> Umbrellas() {
        auto stage = std::make_shared<DrinkDecorationRecipeStage>();
        stage->decorationTypes = {DrinkDecorationType::Umbrella1, DrinkDecorationType::Umbrella2,
                                  DrinkDecorationType::Umbrella3};
        return stage;
    }

    /// Builds and initialises a level of these templates with these recipe stages.
    Level& Build(const std::vector<std::string>& templates, IRecipe::StageList stages) {
        // The name spells out the list, as in "DrinkTestLevel.A.B", so equal lists share one
        // registration and different lists never collide.
        std::string name = "DrinkTestLevel";
        for (const std::string& each : templates) name += "." + each;
        if (!Template::Named(name)) {
            // The list is captured by value, because a later Build with the same names may run
            // this builder after the present argument is gone.
            Template::Register(name, [templates](Node& root) {
                root.Add<Level>([&](Level& level) {
                    for (const std::string& each : templates) level.stagesTemplate.push_back(Template::Named(each));
                    level.ratingController = std::make_shared<LevelStageRatingController>();
                });
            });
        }
        LevelManager::Instance().levels = {Template::Named(name)};
        Level* built = nullptr;
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& made) { built = &made; }));
        auto recipe = std::make_shared<TestRecipe>();
        // Recipe stages are given in the same order as the templates, one for each.
        recipe->stages = std::move(stages);
        built->InitializeLevel(recipe, &camera, player);
        level = built;
        return *built;
    }

    // Needs a built level. Returns null when the index is past the end or the stage is of another
    // type.
    template <class Stage>
    Stage* StageAt(std::size_t index) const {
        const auto& stages = level->CurrentLevelStages();
        return index < stages.size() ? dynamic_cast<Stage*>(stages[index].Get()) : nullptr;
    }

    bool WaitStarted(LevelStage* stage, float seconds = 3) {
        return WaitUntil([&] { return stage->CurrentState().Value() == LevelBehaviourState::Started; }, seconds);
    }

    /// The pointer goes down over a world point, as a finger there would.
    void Down(Vector3 world) {
        pointer = camera.eye->WorldToScreenPoint(world);
        Input::Press(0, {pointer.x, pointer.y});
        // A frame passes between the input press and the player's call, so the input state is
        // current when the player reacts.
        Step();
        player->PointerDown(pointer);
    }
    void DragTo(Vector3 world) {
        pointer = camera.eye->WorldToScreenPoint(world);
        Input::Move(0, {pointer.x, pointer.y});
        Step();
        player->PointerDrag(pointer);
    }
    // Lets go at the last `pointer`, so a test can change that first to release somewhere other
    // than where it pressed. Here the frame comes after the player's call.
    void Up() {
        Input::Release(0, {pointer.x, pointer.y});
        player->PointerUp(pointer);
        Step();
    }
    static Vector3 ButtonOf(const DrinkMachinePart& part) { return part.DrinkMachineButton()->GetNode().Position(); }

    DrinkSnapCamera camera;
    PlayerController* player = nullptr;
    Level* level = nullptr;
    Vector3 pointer;
};

}  // namespace julienne
