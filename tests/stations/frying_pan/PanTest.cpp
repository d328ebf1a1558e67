/*
 * Plays the pan and its tapping and holding games with synthetic pointer input on simulated
 * frames. The fixture builds a small pan with a controller, and pieces put into it show by their
 * velocities what a toss does. The game tests hand a strategy its event descriptors, start it,
 * wait until its bar reaches a chosen moment and then send a pointer event, reading the verdict
 * from the strategy or its callbacks. Descriptors have to be set before StartInteract, which makes
 * the first bar from them. One test checks the authored presets as well, by measuring when each
 * window is open and then playing it through.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Assets.h"
#include "foundation/physics/TriggerHandler.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy3.h"
#include "stations/frying_pan/PanControllerStrategy4.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A pan without walls, floating, with its grip at the origin and its front along +z.
class PanTest : public EngineTest {
protected:
    void SetUp() override {
        // Built dormant and woken last, so the pan and controller start with their references
        // already set.
        Node& root = Node::CreateDormant("pan");
        grip = &root.AddChild("grip");
        Node& front = root.AddChild("front", {0, 0, 4});
        Node& tilt = root.AddChild("tilt");
        Node& food = root.AddChild("food");
        pan = &root.Add<Pan>([&](Pan& p) {
            p.panGrip = grip;
            p.panViewTransform = &front;
            p.idleAnimationRotateRoot = &tilt;
            p.defaultTransform = &root;
            p.objectParentTransform = &food;
            p.torque = {0, 3};
            // The radius decides what counts as near or far in the toss test: a piece at 0.01 is
            // practically at the centre and one at 10 lies far beyond the rim.
            p.panRadius = 2;
        });
        root.Add<PanController>([&](PanController& c) { c.pan = pan; });
        root.Wake();
    }

    Rigidbody& Piece(Vector3 position) {
        Node& node = Node::Create("piece");
        node.SetPosition(position);
        node.Add<SphereCollider>();
        auto& body = node.Add<Rigidbody>([](Rigidbody& b) {
            // Without gravity, the velocities that the tests read come from the pan's push alone.
            b.SetUseGravity(false);
            // A mass other than 1 shows that the push is scaled by it; an unscaled impulse of 6
            // would give only 3 units a second.
            b.SetMass(2);
        });
        // The pan tosses the bodies it has been given, so a piece has to be handed over and not
        // just placed nearby.
        pan->PutCookedObjectsInside({&body});
        return body;
    }

    Node* grip = nullptr;
    Pan* pan = nullptr;
};

TEST_F(PanTest, TheJoystickAddsUpItsMovesKeepsTheTiltOnReleaseAndForgetsItWhenLocked) {
    // The first drag of a touch only sets where the finger starts. What adds up is the change
    // since the previous drag, so 0 to 0.5 gives 0.5.
    pan->JoystickDrag({0, 0});
    pan->JoystickDrag({0.5f, 0});
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 0.5f);
    pan->JoystickPointerUp({0.5f, 0, 0});
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 0.5f) << "the pan keeps its tilt when the finger lifts";
    // A new touch starts again at 0, which must not count as a move back from 0.5. The next drag
    // then adds its own 0.5 to the kept tilt, reaching 1.
    pan->JoystickDrag({0, 0});
    pan->JoystickDrag({0.5f, 0});
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 1.0f) << "clamped";
    pan->SetCanPlayerRotate(false);
    EXPECT_EQ(pan->MoveDirection(), Vector2{});

    // Right along world X tilts -20° about Z; forward along world Z tilts +20° about X.
    const Vector3 right = pan->TargetTilt({1, 0, 0}).EulerAngles();
    // The remainder brings an angle into the range from -180 to 180, so -20° passes whether it is
    // reported as -20 or as 340.
    EXPECT_NEAR(std::remainder(right.z, 360.0f), -20, 1e-3f);
    const Vector3 forward = pan->TargetTilt({0, 0, 1}).EulerAngles();
    EXPECT_NEAR(std::remainder(forward.x, 360.0f), 20, 1e-3f);
}

TEST_F(PanTest, ATossPushesNearPiecesForwardAndLiftsFarOnesAndAZeroRadiusCountsAsTheRim) {
    // The push is shared out by distance over radius, limited to 1. Here that is 0.01 / 2 = 0.005,
    // so nearly all of it goes forward, while the piece at 10 reaches the limit and is only
    // lifted.
    Rigidbody& near = Piece({0, 0, 0.01f});
    Rigidbody& far = Piece({0, 0, 10});
    Step();
    // A toss record with a tilt range: only the upper bound of the push counts.
    pan->GetNode().Get<PanController>()->OnAnimationEvent(
        R"({"eventName":"Toss","pushForce":{"min":2,"max":6},"pushTilt":{"min":1,"max":9}})");
    pan->GetNode().Get<PanController>()->OnAnimationEvent("UnloadAnimationFinish");  // not a record: ignored
    Step();
    // Impulse 6 · mass on a body of that mass: 6 units a second.
    EXPECT_NEAR(near.Velocity().z, 6, 0.3f);
    EXPECT_NEAR(near.Velocity().y, 0, 0.3f);
    EXPECT_NEAR(far.Velocity().y, 6, 0.3f);
    EXPECT_NEAR(far.Velocity().z, 0, 0.3f);
    EXPECT_GT(far.AngularVelocity().SqrMagnitude(), 0.1f) << "the far piece turns over";

    // Dividing the distance by this radius would give infinity, or NaN for a piece at the very
    // centre, and would spoil the velocity. The share has to be taken as 1 instead.
    pan->panRadius = 0;
    Rigidbody& middle = Piece({-8, 0, 1});
    middle.SetVelocity({});
    Step();
    // Only the force has a range here, so its upper bound of 4 is the whole lift.
    pan->ApplyForceToObjects({}, {0, 4}, {});
    Step();
    EXPECT_TRUE(middle.Velocity().IsFinite());
    EXPECT_NEAR(middle.Velocity().y, 4, 0.3f) << "k = 1: lifted only";
    EXPECT_NEAR(middle.Velocity().z, 0, 0.3f);
}

TEST_F(PanTest, StateObjectsShowForTheirStateOnly) {
    Node& both = pan->GetNode().AddChild("both");
    Node& frying = pan->GetNode().AddChild("frying");
    // The shared object is listed under two states. Going back to Default must not hide it through
    // the Grill entry, which comes later in the list, so an object's visibility cannot be decided
    // one entry at a time.
    pan->panStatesInfos = {PanStateInfo{PanState::Default, {&both}}, PanStateInfo{PanState::Grill, {&both, &frying}}};
    pan->SetState(PanState::Grill);
    EXPECT_TRUE(both.ActiveSelf());
    EXPECT_TRUE(frying.ActiveSelf());
    pan->SetState(PanState::Default);
    EXPECT_TRUE(both.ActiveSelf());
    EXPECT_FALSE(frying.ActiveSelf());
}

/// A tap, then a two-second bar: too early before 0.3 s, correct from 0.8 s to 1.6 s, perfect from 1 s to 1.3 s.
QuickTimeEventsPairDesc TwoSecondPair() {
    // As shares of the two-second bar, the early threshold is 0.15, the correct window 0.4 to 0.8
    // and the perfect one 0.5 to 0.65. The perfect window lies wholly inside the correct one.
    QuickTimeEventsPairDesc pair;
    pair.quickTimeEvent = {QuickTimeEventType::Tap, 0.2f, 1};
    pair.releaseInTimeEventDesc.generalDuration = 2;
    pair.releaseInTimeEventDesc.minThreshold = 0.3f;
    pair.releaseInTimeEventDesc.correctTimeDelay = 0.8f;
    pair.releaseInTimeEventDesc.correctTimeDuration = 0.8f;
    pair.releaseInTimeEventDesc.perfectTimeDelay = 1.0f;
    pair.releaseInTimeEventDesc.perfectTimeDuration = 0.3f;
    return pair;
}

TEST_F(PanTest, PairsGameIgnoresTooEarlyTapsAndCountsAPerfectHitAsSuccess) {
    auto& strategy = pan->GetNode().Add<PanControllerStrategy3>();
    const QuickTimeEventsPairDesc pair = TwoSecondPair();
    // Two pairs, so that the first can be won and the second lost, and the end of the game comes
    // only after both.
    strategy.SetQuickTimeEvents({}, {pair, pair}, pan->GetNode());
    pan->GetNode().Get<PanController>()->SetPanControllerStrategy(&strategy);
    int completed = 0;
    strategy.OnQuickTimeEventsCompleted().Add(kUnowned, [&] { ++completed; });
    strategy.StartInteract();
    Step(3);
    const auto event = strategy.CurrentReleaseInTimeEvent().Value();
    ASSERT_TRUE(event);
    strategy.PointerDown({});  // below the threshold: ignored
    EXPECT_EQ(strategy.CurrentState(), PanControllerStrategy3::State::ReleaseInTimeEventState);
    // Taken after the ignored tap, so that the growth below shows the tap neither stopped nor
    // judged the bar.
    const float before = event->RelativeProgress.Value();
    Step(6);
    EXPECT_GT(event->RelativeProgress.Value(), before) << "the bar runs on";
    ASSERT_TRUE(WaitUntil([&] { return event->CurrentState.Value() == ReleaseInTimeEvent::State::PerfectTime; }, 3));
    strategy.PointerDown({});
    EXPECT_EQ(strategy.LastResult(), PanControllerStrategy3::QTEResult::Success);
    // The verdict ends this bar and leads to the next pair's gesture, so the strategy is back in
    // its first state.
    EXPECT_EQ(strategy.CurrentState(), PanControllerStrategy3::State::QTEState);
    // Second pair: a late tap outside the window fails; then the game completes once.
    ASSERT_TRUE(WaitUntil([&] { return strategy.CurrentReleaseInTimeEvent().Value() != nullptr; }, 3));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto e = strategy.CurrentReleaseInTimeEvent().Value();
            // The progress bound places the tap on the late side: 0.9 of two seconds is 1.8 s,
            // past the correct window's end at 1.6 s.
            return e && e->CurrentState.Value() == ReleaseInTimeEvent::State::OutCorrectTime &&
                   e->RelativeProgress.Value() > 0.9f;
        },
        3));
    strategy.PointerDown({});
    EXPECT_EQ(strategy.LastResult(), PanControllerStrategy3::QTEResult::Fail);
    Wait(0.3f);
    EXPECT_EQ(pan->GetNode().Get<PanController>()->LastAnimation(), PanController::kPlayError);
    ASSERT_TRUE(WaitUntil([&] { return completed > 0; }, 3));
    // One more second gives a second completion time to show itself; a check straight after the
    // first would miss it.
    Wait(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(PanTest, WindowsGameCountsHitsMissesAndMissedWindows) {
    auto& strategy = pan->GetNode().Add<PanControllerStrategy4>();
    auto desc = std::make_shared<MultiReleaseInTimeEventDesc>();
    desc->generalDuration = 4;
    // A linear curve keeps the cursor in step with the clock, so the windows are open in plain
    // seconds: 1.2 to 1.6, 2.2 to 2.6 and 3.2 to 3.6.
    desc->timerCurve = Curve::Linear();
    for (float start : {1.2f, 2.2f, 3.2f}) {
        desc->events.push_back({start, 0.4f, {MultiReleaseInTimeEventDesc::AnimationType::Toss}});
    }
    strategy.SetMultiReleaseInTimeEvent(desc);
    pan->GetNode().Get<PanController>()->SetPanControllerStrategy(&strategy);
    std::vector<std::pair<PanControllerStrategy4::QTEResult, bool>> results;
    strategy.OnActionEvent().Add(
        kUnowned, [&](PanControllerStrategy4::QTEResult r, bool last) { results.emplace_back(r, last); });
    int completed = 0;
    strategy.OnQuickTimeEventsCompleted().Add(kUnowned, [&] { ++completed; });
    strategy.StartInteract();
    const auto& event = strategy.CurrentMultiReleaseInTimeEvent();
    // A failed ASSERT inside this lambda leaves only the lambda, so the test itself goes on and
    // the tap is simply not sent.
    auto tapAt = [&](float seconds) {
        ASSERT_TRUE(WaitUntil([&] { return event->Timer() >= seconds; }, 5));
        strategy.PointerDown({});
    };
    tapAt(0.2f);  // outside every window
    // The miss at 0.2 s locks input until about 1.0 s, so this tap counts. Moving the first tap
    // past 0.5 s would let the lock swallow this one.
    tapAt(1.3f);  // window 1, after the fail's lock of 0.8 s
    tapAt(3.3f);  // window 3, the last; window 2 passed untouched
    ASSERT_TRUE(WaitUntil([&] { return completed > 0; }, 2));
    using R = PanControllerStrategy4::QTEResult;
    // The missed window is reported in its turn, between the two hits, although nothing was
    // tapped. The flag stays false in all four records, even for the hit in the last window.
    const std::vector<std::pair<R, bool>> expected{
        {R::Fail, false}, {R::Success, false}, {R::MissOut, false}, {R::Success, false}};
    EXPECT_EQ(results, expected);
    EXPECT_FALSE(strategy.IsLastAnnouncerMissed());
    strategy.StopInteract();
}

// A player who hits every window of an authored bar at the same point of it (early, middle or late) wins each one: no
// window opens so soon after the last that the lock after a hit still holds, and a hit at the very end of one leaves
// the next open for a while after the lock.
TEST_F(PanTest, EveryAuthoredWindowsBarCanBeWonWindowByWindowByTouch) {
    auto presets = Assets::Load<MultiReleaseInTimeEvents>("MultiReleaseInTimeEvents");
    ASSERT_TRUE(presets);
    ASSERT_FALSE(presets->MultiReleaseInTimeEventsPresets().empty());
    using R = PanControllerStrategy4::QTEResult;
    for (size_t p = 0; p < presets->MultiReleaseInTimeEventsPresets().size(); ++p) {
        const auto& desc = presets->MultiReleaseInTimeEventsPresets()[p];
        const auto windows = desc->events.size();
        ASSERT_GT(windows, 0u);

        // When each window is open, in seconds, as the cursor runs.
        MultiReleaseInTimeEvent probe;
        probe.Initialize(desc);
        // A value of -1 marks a window that the cursor has not entered. The first step inside sets
        // the opening, and each later step inside moves the closing on.
        std::vector<float> opens(windows, -1), closes(windows, -1);
        for (float t = 0; probe.CurrentState.Value() != MultiReleaseInTimeEvent::State::CompleteFilling;) {
            probe.Update(1.0f / 240);
            t += 1.0f / 240;
            for (size_t i = 0; i < windows; ++i) {
                // Bounds are shares of the whole bar: a window at 1.2 s for 0.4 s on a bar of 4 s
                // runs from 0.3 to 0.4.
                const float from = desc->events[i].correctTimeDelay / desc->generalDuration;
                const float to =
                    (desc->events[i].correctTimeDelay + desc->events[i].correctTimeDuration) / desc->generalDuration;
                const float v = probe.RelativeCurvedProgress.Value();
                if (from <= v && v <= to) {
                    if (opens[i] < 0) opens[i] = t;
                    closes[i] = t;
                }
            }
        }
        for (size_t i = 0; i < windows; ++i) {
            SCOPED_TRACE("preset " + std::to_string(p) + " window " + std::to_string(i));
            // Fatal, because the lengths and tap times below mean nothing for a window that never
            // opened.
            ASSERT_GE(opens[i], 0) << "the cursor never enters it";
            EXPECT_GE(closes[i] - opens[i], 0.2f) << "too short for a finger";
            if (i + 1 < windows) {
                // The worst case is a hit at the very end of a window. The lock that follows must
                // still leave at least 0.1 s of the next one.
                EXPECT_LE(closes[i] + PanControllerStrategy4::TOUCH_LOCK_SECONDS + 0.1f, closes[i + 1]);
            }
        }

        for (const float within : {0.1f, 0.5f, 0.9f}) {
            SCOPED_TRACE("preset " + std::to_string(p) + " at " + std::to_string(within) + " of each window");
            // Each run gets a fresh node with its own controller and strategy, so no lock or
            // result carries over from the run before; the pan is shared.
            Node& holder = pan->GetNode().AddChild("windows");
            holder.Add<PanController>([&](PanController& c) { c.pan = pan; });
            auto& strategy = holder.Add<PanControllerStrategy4>();
            strategy.SetMultiReleaseInTimeEvent(desc);
            std::vector<R> results;
            strategy.OnActionEvent().Add(kUnowned, [&](R r, bool) { results.push_back(r); });
            strategy.StartInteract();
            const auto& event = strategy.CurrentMultiReleaseInTimeEvent();
            for (size_t i = 0; i < windows; ++i) {
                // A window open from 1.2 to 1.6 s is tapped at 1.4 s for a share of 0.5. The wait
                // ends on the first frame at or after that time, so the tap can come slightly
                // late, which 0.9 leaves room for and 1 would not.
                const float at = opens[i] + within * (closes[i] - opens[i]);
                ASSERT_TRUE(WaitUntil([&] { return event->Timer() >= at; }, 6));
                strategy.PointerDown({});
            }
            // Compares the whole list, so a reported miss or an extra verdict fails it just as a
            // wrong one does.
            EXPECT_EQ(results, std::vector<R>(windows, R::Success));
            strategy.StopInteract();
            // The handler holds a reference to `results`, which dies with this pass of the loop.
            // The strategy is therefore stopped and destroyed, and a step taken, before that
            // happens.
            holder.Destroy();
            Step();
        }
    }
}

TEST_F(PanTest, HoldGameJudgesOnReleaseIgnoresTooEarlyOnesAndCountsAPerfectHitAsSuccess) {
    auto& strategy = pan->GetNode().Add<PanControllerStrategy2>();
    const QuickTimeEventsPairDesc pair = TwoSecondPair();
    strategy.SetQuickTimeEvents({}, {pair}, pan->GetNode());
    strategy.StartInteract();
    const auto event = strategy.CurrentReleaseInTimeEvent().Value();
    ASSERT_TRUE(event);
    Step(10);
    // Ten frames without a press leave the bar at its start, unlike the pairs game, whose bar runs
    // by itself.
    EXPECT_FLOAT_EQ(event->RelativeProgress.Value(), 0) << "the bar runs only while held";
    strategy.PointerDown({});
    // Six frames are a short hold that ends before the early threshold of 0.3 s.
    Step(6);
    strategy.PointerUp({});  // below the threshold: no verdict, the pair waits
    EXPECT_EQ(strategy.CurrentState(), PanControllerStrategy3::State::ReleaseInTimeEventState);
    // None shows that the early release was not recorded as a failure, and the same bar can be
    // held again.
    EXPECT_EQ(strategy.LastResult(), PanControllerStrategy3::QTEResult::None);
    strategy.PointerDown({});
    ASSERT_TRUE(WaitUntil([&] { return event->CurrentState.Value() == ReleaseInTimeEvent::State::PerfectTime; }, 3));
    strategy.PointerUp({});
    EXPECT_EQ(strategy.LastResult(), PanControllerStrategy3::QTEResult::Success);
    strategy.StopInteract();
}

// Operations no game calls, built for tools and later games: the controller's moves, its gesture rebuild, the
// windows game's pairs and letting go of the food.
TEST_F(PanTest, TheControllersMovesRebuildsAndTheReleaseOfTheFood) {
    auto* controller = pan->GetNode().Get<PanController>();
    Node& first = Node::Create("first");
    first.SetPosition({0, 0, 10});
    Node& second = Node::Create("second");
    second.SetPosition({10, 0, 10}).SetRotation(Quaternion::Euler(0, 90, 0));
    for (bool path : {false, true}) {
        SCOPED_TRACE(path);
        // Both passes start from the same pose, since the first leaves the pan at the target.
        pan->GetNode().SetPosition({}).SetRotation(Quaternion::Identity());
        int arrived = 0;
        // The move lasts 0.5 s, so the check after 0.25 s falls halfway and the one after 0.75 s
        // falls past the end. The callback must have run once by then.
        const TranslateSettings settings{0.5f, 0, Curve::Linear()};
        if (path) {
            controller->TranslateTo(std::vector<Node*>{&first, &second}, settings, [&] { ++arrived; });
        } else {
            controller->TranslateTo(second, settings, [&] { ++arrived; });
        }
        Wait(0.25f);
        EXPECT_EQ(arrived, 0);
        if (path) {
            // Halfway along the straight line to (10, 0, 10) z would be 5. Passing by (0, 0, 10)
            // lifts it above that, which tells the two kinds of move apart.
            EXPECT_GT(pan->GetNode().Position().z, 5) << "the path bends towards the first point";
        }
        Wait(0.5f);
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(pan->GetNode().Position() == second.Position());
        EXPECT_NEAR(Angle(pan->GetNode().Rotation(), second.Rotation()), 0, 0.1f);
    }

    auto& gestures = pan->GetNode().Add<PanControllerStrategy1>();
    controller->quickTimeEvents = {&pan->GetNode().AddChild("tap").Add<TapQuickTimeEvent>()};
    const std::vector<QuickTimeEventDesc> two{{QuickTimeEventType::Tap, 1, 1}, {QuickTimeEventType::Tap, 2, 1}};
    // With no current strategy the call must leave the gesture game alone, although that component
    // sits on the same node.
    controller->SetPanControllerStrategy(nullptr);
    controller->SetQuickTimeEvents(two);
    EXPECT_TRUE(gestures.FryingPanQuickTimeEventDescs().empty()) << "only the current gesture game is rebuilt";
    controller->SetPanControllerStrategy(&gestures);
    controller->SetQuickTimeEvents(two);
    EXPECT_EQ(gestures.FryingPanQuickTimeEventDescs().size(), 2u);

    auto& windows = pan->GetNode().Add<PanControllerStrategy4>();
    QuickTimeEventsPairDesc pair;
    pair.quickTimeEvent = {QuickTimeEventType::Tap, 0, 1};
    windows.SetQuickTimeEvents(controller->QuickTimeEvents(), {pair, pair, pair}, pan->GetNode());
    EXPECT_EQ(windows.PairsCount(), 3u);

    Rigidbody& piece = Piece({1, 0, 1});
    Node& inner = pan->GetNode().AddChild("inner");
    // The trigger sits on a child because FreeObjects switches off the node that holds it; on the
    // root, the whole pan would go inactive.
    pan->panTrigger = &inner.Add<TriggerHandler>();
    pan->FreeObjects();
    EXPECT_FALSE(inner.ActiveSelf());
    EXPECT_TRUE(pan->CookedObjects().empty());
    EXPECT_EQ(piece.GetNode().Layer(), Layers::Find("Obstacle"));
    // Letting go also moves the piece out of the pan's hierarchy, so it no longer follows the pan
    // or shares its end.
    EXPECT_FALSE(piece.GetNode().IsChildOf(&pan->GetNode()));
}

}  // namespace
}  // namespace julienne
