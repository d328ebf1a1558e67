#include <gtest/gtest.h>

#include "camera/CameraController.h"
#include "content/cutting/IngredientTemplates.h"
#include "content/foods/FoodModel.h"
#include "content/foods/FoodTable.h"
#include "cutting/CuttablePie.h"
#include "cutting/CuttablesController.h"
#include "cutting/cutters/Cutter.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class SwipeTest : public EngineTest {
protected:
    void SetUp() override {
        content::RegisterIngredients();
        Node& eye = Node::Create("Camera");
        eye.SetPosition({0, 20, -12}).LookAt({0, 1, 0});
        camera = &eye.Add<Camera>();
        controller = &Node::Create("Camera controller").Add<CameraController>();
        controller->currentCamera = camera;
        tomato = Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Tomato), {0, 1.2f, 0},
                                       Quaternion::Identity());
        tomato->SetIsPhysical(false);
        Step(2);
        centre = camera->WorldToScreenPoint(tomato->Center());
        centre.z = 0;
    }

    Camera* camera = nullptr;
    CameraController* controller = nullptr;
    Cuttable* tomato = nullptr;
    Vector3 centre;
};

TEST_F(SwipeTest, ALiftedSwipeCutsWhatItsRaysCrossedOnce) {
    Cutter& cutter = Node::Create("Cutter").Add<Cutter>([&](Cutter& c) { c.cameraController = controller; });
    Step();
    const Ref<Cuttable> whole(tomato);
    // A swipe whose rays all fall to the left of the food, the end itself being beyond the fan.
    cutter.PointerDown(centre + Vector3(-400, 0, 0));
    cutter.Drag(centre + Vector3(-150, 0, 0));
    cutter.PointerUp({});
    Step();
    EXPECT_TRUE(whole);
    // One across it: five rays, several of them on the food, one cut.
    cutter.PointerDown(centre + Vector3(-30, -10, 0));
    cutter.Drag(centre + Vector3(30, 10, 0));
    EXPECT_TRUE(cutter.IsDragging());
    cutter.PointerUp({});
    Step();
    EXPECT_FALSE(whole);
    EXPECT_EQ(CuttablesController::Cuttables().size(), 2u);
}

TEST_F(SwipeTest, ANewGestureMeasuresItsFirstStepFromItsOwnStart) {
    SwipeCut& swipe = Node::Create("Swipe").Add<SwipeCut>([&](SwipeCut& s) {
        s.cameraController = controller;
        s.swipeThreshold = 60;
        s.force = 5;
    });
    Step();
    const Ref<Cuttable> whole(tomato);
    // The first gesture ends far to the left of the food.
    swipe.PointerDown(centre + Vector3(-500, 0, 0));
    swipe.Drag(centre + Vector3(-400, 0, 0));
    // The second starts to its right and moves a little: no step long enough, and no cut along a line never drawn.
    swipe.PointerDown(centre + Vector3(200, 0, 0));
    swipe.Drag(centre + Vector3(210, 0, 0));
    Step();
    EXPECT_TRUE(whole);
    // A real stroke across it cuts and drives the halves apart along the plane's normal.
    swipe.PointerDown(centre + Vector3(-60, 0, 0));
    swipe.Drag(centre + Vector3(60, 0, 0));
    Step();
    EXPECT_FALSE(whole);
    ASSERT_EQ(CuttablesController::Cuttables().size(), 2u);
}

class PieTest : public EngineTest {};

TEST_F(PieTest, ACutPieCannotBeCutAgainWhileItsToppingsAreCut) {
    content::RegisterIngredients();
    const content::FoodModel& model = content::FoodModel::Of(*content::FindFood(IngredientType::Orange));
    Node& pieNode = Node::Create("Pie");
    pieNode.SetPosition({0, 2, 0});
    MeshRenderer::AddTo(pieNode, model.mesh);
    pieNode.Add<ConvexCollider>([&](ConvexCollider& hull) { hull.SetMesh(model.mesh); });
    pieNode.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
    CuttablePie& pie = pieNode.Add<CuttablePie>();
    Cuttable* topping = Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Kiwi), &pieNode);
    topping->SetIsPhysical(false);
    Step(2);
    const Ref<Cuttable> whole(&pie);
    const Plane plane(Vector3::Right(), pieNode.Position());
    CuttableList halves;
    ASSERT_TRUE(pie.TryCut(pieNode.Position(), plane.normal, Quaternion::Euler({0, 90, 0}), plane, halves));
    ASSERT_EQ(halves.size(), 2u);
    CuttableList again;
    EXPECT_FALSE(pie.TryCut(pieNode.Position(), plane.normal, Quaternion::Identity(), plane, again));
    EXPECT_TRUE(again.empty());
    Step(2);
    EXPECT_FALSE(whole);
    // The topping was cut too, and each of its pieces went with the half on its side.
    int onHalves = 0;
    for (const Ref<Cuttable>& half : halves)
        for (Node* child : half->GetNode().Children())
            if (Cuttable* piece = child->Get<Cuttable>(); piece && piece->IsPart()) {
                ++onHalves;
                EXPECT_EQ(plane.GetSide(piece->Center()), half == halves[0]);
            }
    EXPECT_EQ(onHalves, 2);
}

}  // namespace
}  // namespace julienne
