#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/stations/FryingPanTemplates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "stations/frying_pan/Pan.h"
#include "support/EngineTest.h"
#include "support/Slices.h"

namespace julienne {
namespace {

/// The pan's rim stands this high over its floor, and its lid starts this high, in units.
constexpr float kRimHeight = 1.9f;
constexpr float kLidBottom = 5.7f;

class PanKeepsFoodTest : public EngineTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        content::RegisterFryingPan();
        stage = Instantiate(Template::Named(content::kFryingPanStage), {}, {});
        ASSERT_NE(stage, nullptr);
        pan = stage->GetInChildren<Pan>();
        ASSERT_NE(pan, nullptr);
    }

    /// How many slices lie outside the pan's walls, seen from above.
    int Outside(const std::vector<Slice>& slices) const {
        int outside = 0;
        for (const Slice& slice : slices) {
            const Vector3 at = slice.body->GetNode().Position() - pan->GetNode().Position();
            if (std::hypot(at.x, at.z) > content::kPanRadius + 0.5f) ++outside;
        }
        return outside;
    }

    void TearDown() override {
        stage->Destroy();
        for (const Slice& slice : slices) slice.body->GetNode().Destroy();
        Step();
    }

    Node* stage = nullptr;
    Pan* pan = nullptr;
    std::vector<Slice> slices;
};

// The cutting board lets its slices go along its whole edge, which is wider than the pan: those by its ends fall on
// the funnel's slope at some twenty units a second, many on an edge. Each must slide down into the pan; none may come
// out through the slope and fall beside it.
TEST_P(PanKeepsFoodTest, SlimSlicesThatFallOnTheFunnelEndInThePan) {
    pan->SetState(PanState::Default);
    Step(2);
    // Slices of mushroom or egg white: long and thin.
    const SliceKind kind{{1.4f, 0.2f, 0.7f}, {2.4f, 0.4f, 1.2f}, 0.05f, 0.3f, 0.5f};
    Lcg random{GetParam()};
    for (int i = 0; i < 16; ++i) {
        const float angle = 0.3927f * static_cast<float>(i) + random.Range(-0.1f, 0.1f);
        const float radius = random.Range(8.4f, 9.4f);
        slices.push_back(MakeSlice(
            random, pan->GetNode().Position() + Vector3{radius * std::cos(angle), 15, radius * std::sin(angle)}, kind));
    }
    Wait(3);
    EXPECT_EQ(Outside(slices), 0);
}

// While it fries, the pan's flick drives the food that it tosses up into the lid, some of it by the wall and
// outwards. The lid must push it back down into the pan, not out of its side over the walls.
TEST_P(PanKeepsFoodTest, FoodTossedIntoTheLidByTheWallFallsBackIn) {
    pan->SetState(PanState::Grill);
    Step(2);
    const SliceKind kind{{0.8f, 0.6f, 0.8f}, {1.6f, 1.2f, 1.6f}, 0.1f, 0.6f, 2};
    Lcg random{GetParam()};
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.6283f * static_cast<float>(i) + random.Range(-0.2f, 0.2f);
        const Vector3 out{std::cos(angle), 0, std::sin(angle)};
        // As deep into the lid as the flick drove a piece of onion.
        const Vector3 at = out * random.Range(3, 4.4f) + Vector3{0, kLidBottom + random.Range(0.8f, 1.8f), 0};
        slices.push_back(MakeSlice(random, pan->GetNode().Position() + at, kind));
        slices.back().body->SetVelocity(out * 10 + Vector3{0, 5, 0});
    }
    Wait(3);
    EXPECT_EQ(Outside(slices), 0);
    for (const Slice& slice : slices) {
        EXPECT_LT(slice.body->GetNode().Position().y - pan->GetNode().Position().y, kRimHeight + 2)
            << "still up in the lid";
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, PanKeepsFoodTest, testing::Range(1u, 7u));

}  // namespace
}  // namespace julienne
