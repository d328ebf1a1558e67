#include "content/tableware/Funnel.h"

#include <cmath>
#include <numbers>

#include "content/modelling/Paths.h"
#include "content/modelling/Props.h"
#include "content/modelling/Shapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace julienne::content {

Node& AddFunnel(Node& parent, const std::string& key, float bottom, float mouth, float height) {
    Node& funnel = parent.AddChild("Funnel");
    AddProp(
        funnel, "Model",
        Cached(key,
               [bottom, mouth, height] {
                   return Lathe(
                              Fillet({{bottom + 0.3f, -0.4f}, {mouth + 0.3f, height}, {mouth, height}, {bottom, -0.4f}},
                                     0.1f),
                              40)
                       .Paint(Color::Hex(0xDDEFF6));
               }),
        Material::Create("glass", Color(1, 1, 1, 0.2f)));
    constexpr int kSides = 16;
    constexpr float kPi = std::numbers::pi_v<float>;
    // Thick outwards, below the slope: a slim piece that comes down on its edge sinks into a wall by up to half its
    // length before the step's contact holds it, and past a thin slab's middle it was pushed out through the far
    // face, beside the container. The inner face stays where a slab 0.6 thick had it.
    constexpr float kThickness = 2.4f;
    const float slopeRadians = std::atan2(mouth - bottom, height);
    const float slope = slopeRadians * 180 / kPi;
    const float outwards = (kThickness - 0.6f) / 2;
    const float middle = (bottom + mouth) / 2 + 0.3f + outwards * std::cos(slopeRadians);
    const float middleY = height / 2 - 0.3f - outwards * std::sin(slopeRadians);
    const float length = std::hypot(mouth - bottom, height) + 0.8f;
    const float width = 2 * (mouth + kThickness) * std::tan(kPi / kSides) + 0.6f;
    for (int i = 0; i < kSides; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kSides;
        const float radians = degrees * kPi / 180;
        Node& wall = funnel.AddChild("Wall", {middle * std::sin(radians), middleY, middle * std::cos(radians)},
                                     {slope, degrees, 0});
        wall.SetLayer(Layers::kIgnoreRaycast);
        wall.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize({width, length, kThickness}); });
    }
    return funnel;
}

}  // namespace julienne::content
