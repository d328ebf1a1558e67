#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "engine/scene/Node.h"
#include "level/hands/Hand.h"

namespace julienne::content {
namespace {

constexpr Color kSkin = Color::Hex(0xF7C6A0);
constexpr Color kCuff = Color::Hex(0xFFFFFF);

/// A chunky cartoon hand closed around a handle that runs along x through the origin, the back of the hand up and
/// the wrist towards -z, where a white cuff ends it.
Model HoldingHand() {
    std::vector<Ball> balls = {
        {{0, 1.4f, -1.6f}, 1.9f, kSkin},  // palm
        {{0, 1.1f, -3.0f}, 1.5f, kSkin},  // heel of the palm
    };
    // Four fingers curl over the handle, from the index at +x to the little finger at -x.
    for (int i = 0; i < 4; ++i) {
        const float x = 1.35f - 0.9f * static_cast<float>(i);
        const float size = i == 3 ? 0.5f : 0.6f;
        balls.push_back({{x, 1.6f, 0.1f}, size, kSkin});
        balls.push_back({{x, 0.9f, 1.0f}, size * 0.95f, kSkin});
        balls.push_back({{x, -0.1f, 0.8f}, size * 0.9f, kSkin});
    }
    // The thumb wraps round the near side.
    balls.push_back({{1.9f, 0.6f, -1.2f}, 0.7f, kSkin});
    balls.push_back({{1.8f, -0.2f, -0.1f}, 0.6f, kSkin});
    // Up to four hands share the busiest pictures, each drawn twice with the shadow map; finer cells than these
    // round the knuckles no further at the size a hand is seen.
    const Model hand = Blob(balls, 0.7f, 22);
    const Model cuff = Cylinder(1.35f, 0.9f, 0.3f, 16).Rotate(90, 0, 0).Move(0, 1.1f, -4.5f).Paint(kCuff);
    return hand + cuff;
}

}  // namespace

void BuildHand(Node& root) {
    auto& hand = root.Add<Hand>();
    Node& pose = root.AddChild("Default");
    AddProp(pose, "Model", Cached([] { return HoldingHand(); }), Material::Create("lit"));
    hand.AddPose(Hand::PoseType::Default, pose);
}

}  // namespace julienne::content
