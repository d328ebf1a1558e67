/*
 * Checks how a camera maps between world, viewport and screen, which camera counts as the main
 * one, and what a shot of the scene contains. The fixture sets a screen of 200 x 100, an aspect of
 * 2, and the expected pixels follow from that. Tests change the camera's fields or the screen size
 * and ask again, with no frame drawn in between.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override { platform.screenSize = {200, 100}; }

    Camera& AddCamera(Vector3 position = {}, Vector3 angles = {}) {
        Node& node = Node::Create("Camera");
        node.SetPosition(position).SetEulerAngles(angles);
        return node.Add<Camera>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ScreenPixelsRunRightAndUpAndPointsComeBack) {
    Camera& camera = AddCamera();
    // A point on the view axis lands in the middle of the screen, and z carries its depth, which
    // ScreenToWorldPoint needs to find the way back.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {100, 50, 10});
    // Left-handed, y up: +x is right on the screen and +y is up.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 100);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 50);
    // At 45 degrees the picture's top edge lies tan(22.5) * depth above the axis.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, std::tan(22.5f * kDegToRad) * 10, 10}).y, 100, 1e-2f);

    for (const Camera* lens : {&camera, &AddCamera({3, 8, -20}, {30, -40, 10})}) {
        Camera& turned = const_cast<Camera&>(*lens);
        for (const Vector3 world : {Vector3{0, 0, 10}, Vector3{-4, 2, 30}, Vector3{5, -3, 7}}) {
            const Vector3 screen = turned.WorldToScreenPoint(world);
            ExpectNear(turned.ScreenToWorldPoint(screen), world, 1e-2f);
            ExpectNear(turned.ViewportToScreenPoint(turned.WorldToViewportPoint(world)), screen, 1e-2f);
            // A ray through the pixel passes through the point.
            const Ray ray = turned.ScreenPointToRay(screen.XY());
            const Vector3 toPoint = world - ray.origin;
            ExpectNear(ray.direction, toPoint.Normalized(), 1e-3f);
            // Rays start on the near plane. The distance is measured along the view direction,
            // since the start of a slanted ray is farther than nearClip from the camera itself.
            EXPECT_NEAR(Dot(ray.origin - turned.GetNode().Position(), turned.GetNode().Forward()), turned.nearClip,
                        1e-3f);
        }
    }
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheViewAndTheSizeIsHalfTheHeight) {
    Camera& camera = AddCamera({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 5;
    // A size of 5 puts the top edge 5 units above the axis, and the aspect of 2 puts the right
    // edge 10 units out. The two points differ in depth to show that it plays no part.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 5, 40}).y, 100, 1e-3f);
    EXPECT_NEAR(camera.WorldToScreenPoint({10, 0, 3}).x, 200, 1e-3f);
    const Ray ray = camera.ScreenPointToRay({50, 75});
    ExpectNear(ray.direction, Vector3::Forward());
    // Pixel (50, 75) is half of the half-width to the left, -5, and half of the half-height up,
    // 2.5. The start lies 1 unit in front of the camera at z = -10.
    ExpectNear(ray.origin, {-5, 2.5f, -9});
}

TEST_F(CameraTest, ADesignAspectKeepsThePicturesWidthOnNarrowerScreensAndItsHeightOnWiderOnes) {
    Camera& camera = AddCamera();
    camera.designAspect = 2;
    // The design's right and top edges at depth 10, with the field of view holding at an aspect of 2.
    const float top = std::tan(22.5f * kDegToRad) * 10;
    const float edge = top * 2;
    for (const Vector2 screen : {Vector2{200, 100}, Vector2{100, 200}}) {
        platform.screenSize = screen;
        EXPECT_NEAR(camera.WorldToScreenPoint({edge, 0, 10}).x, screen.x, 1e-2f);
    }
    // Wider: the top stays where it was and more shows at the sides.
    platform.screenSize = {400, 100};
    EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 10}).y, 100, 1e-2f);
    // Half the height is 50 pixels and the design's edge is twice as far out, so it lies 100
    // pixels right of the middle at 200.
    EXPECT_NEAR(camera.WorldToScreenPoint({edge, 0, 10}).x, 300, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstScreenCameraInOrder) {
    Camera& late = AddCamera();
    late.order = 5;
    Camera& early = AddCamera();
    early.order = -1;
    Camera& offscreen = AddCamera();
    offscreen.order = -9;
    offscreen.target = RenderTarget::Create(8, 8);
    // Active lists the cameras by ascending order, not by creation. Main passes over the first of
    // them because it draws into a target.
    EXPECT_EQ(Camera::Active(), (std::vector<Camera*>{&offscreen, &early, &late}));
    EXPECT_EQ(Camera::Main(), &early);
    early.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &late);
    late.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AShotHoldsWhatTheLensSeesAndTheCastersBeyondIt) {
    Camera& camera = AddCamera({0, 0, -10});
    const auto add = [](const char* name, Vector3 at, bool casts) {
        MeshRenderer& renderer = render_scene::AddModel(name, render_scene::Sphere(1, Color::White(), 4), at);
        renderer.castShadows = casts;
        return &renderer;
    };
    add("Ahead", {0, 0, 10}, false);
    add("Behind", {0, 0, -30}, false);
    add("Casting behind", {0, 0, -30}, true);
    add("Other layer", {0, 0, 10}, false)->GetNode().SetLayer(7);
    camera.cullingMask = ~Layers::Bit(7);
    const Shot shot = camera.TakeShot();
    // The camera at z = -10 looks along +z, so both pieces at z = -30 are behind it. The caster
    // stays in the shot because its shadow can still fall into view; the piece on layer 7 is
    // masked out.
    ASSERT_EQ(shot.items.size(), 2u);
    EXPECT_NEAR(shot.items[0].bounds.center.z, 10, 1e-3f);
    EXPECT_TRUE(shot.items[1].castShadows);
    ASSERT_TRUE(shot.background);
}

}  // namespace
}  // namespace julienne
