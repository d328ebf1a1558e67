#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/pastry/PastryTemplates.h"
#include "content/pastry/WaffleModels.h"
#include "content/skins/SkinModels.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/SauceContainer.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// Signed distance from a closed outline, negative inside.
float SignedDistance(const content::Outline& outline, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[j], b = outline[i], ab = b - a;
        const float t = std::clamp(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, (p - (a + ab * t)).Magnitude());
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

class WafflePlateSauceTest : public EngineTest {
protected:
    void SetUp() override {
        content::RegisterSkinModels();
        content::RegisterPastry();
    }
};

// A sauce bottle keeps the drops that it lets fall over the food. On the waffle plate the food is the waffle, whatever
// its form: over the plate's corners beside a heart or a cat, what the bottle puts out goes again.
TEST_F(WafflePlateSauceTest, TheBottleCountsOnlyTheWafflesOutlineAsFoodForEveryForm) {
    Node* plate = Instantiate(Template::Named("WafflePlate" + content::TablewareStyles().front()));
    ASSERT_NE(plate, nullptr);
    auto* dish = plate->Get<TablewareContainer>();
    ASSERT_NE(dish, nullptr);
    dish->SetState(TablewareContainerState::Decoration);
    Node& bottle = Node::Create("Bottle");
    auto& sauce = bottle.Add<SauceContainer>();
    for (WaffleType form : content::pastry::WaffleForms()) {
        SCOPED_TRACE(EnumName(form));
        Node* waffle =
            Instantiate(Template::Named(content::WaffleTemplateName(EnumName(form))), dish->ObjectParentTransform());
        ASSERT_NE(waffle, nullptr);
        waffle->SetLocalPosition({0, 0.3f, 0});
        Step();
        const content::Outline outline = content::pastry::WaffleOutline(form);
        int inside = 0, outside = 0;
        for (float x = -5.5f; x <= 5.5f; x += 0.5f) {
            for (float z = -5.5f; z <= 5.5f; z += 0.5f) {
                const float distance = SignedDistance(outline, {x, z});
                // The slab's bevelled rim: near the edge either answer is fair.
                if (std::abs(distance) < 0.35f) continue;
                bottle.SetPosition(plate->TransformPoint({x, 8, z}));
                sauce.PointerUp(bottle.Position());
                EXPECT_EQ(sauce.IsInTargetArea().Value(), distance < 0) << "at " << x << ", " << z;
                ++(distance < 0 ? inside : outside);
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_GT(outside, 100);
        waffle->Destroy();
        Step();
    }
    log.TakeErrors();
}

}  // namespace
}  // namespace julienne
