#include <gtest/gtest.h>

#include <cmath>

#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/hands/Hand.h"
#include "pastry_and_decoration/pastry/PastryContent.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class WaffleIronWingsTest : public EngineTest {
protected:
    void SetUp() override { RegisterPastryWithHand(); }
};

// The board is wider than the iron: a slice that slides off its end falls past the iron's side, or drops just inside
// the wing onto the side wall's top, beside the top of the slope. While food comes in, the iron's wings turn it in;
// once the batter is piped they are gone.
TEST_F(WaffleIronWingsTest, ASliceOffTheBoardsEndLandsInTheIronOnlyWhileFoodComesIn) {
    Node* root = Instantiate(Template::Named(content::kWafflemakerStage), {}, {});
    ASSERT_NE(root, nullptr);
    auto* iron = root->GetInChildren<Wafflemaker>();
    ASSERT_NE(iron, nullptr);
    for (const bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "loading" : "free");
        iron->SetState(loading ? TablewareContainerState::Loading : TablewareContainerState::Free);
        struct Drop {
            float x, y, z, size;
        };
        for (const auto& [x, y, z, size] : {Drop{8.2f, 9, 0, 1.6f}, Drop{7.6f, 8.6f, -1.65f, 2.6f}}) {
            for (const float side : {1.0f, -1.0f}) {
                SCOPED_TRACE(x * side);
                Node& slice = Node::Create("Slice");
                slice.SetPosition(iron->GetNode().TransformPoint({side * x, y, z}));
                slice.Add<BoxCollider>([size](BoxCollider& box) { box.SetSize({size, 0.5f, size}); });
                auto& body = slice.Add<Rigidbody>([](Rigidbody& b) { b.SetMass(0.2f); });
                body.SetVelocity({0, -4, 0});
                Wait(2);
                const Vector3 at = iron->GetNode().InverseTransformPoint(slice.Position());
                EXPECT_EQ(std::abs(at.x) < 7, loading) << "came to rest at " << at.x << ", " << at.y << ", " << at.z;
                slice.Destroy();
                Step();
            }
        }
    }
    root->Destroy();
    Step();
}

}  // namespace
}  // namespace julienne
