/*
 * Steers a dough bag by feedback rather than by a fixed path. Once the bag's mover is enabled, the
 * finger goes down over the plan's centre; each frame then works out a target, measures how far
 * the nozzle is from it and shifts the finger by a share of that gap. Waiting and piping draw on
 * one frame budget, so a late bag leaves less time to pipe.
 */
#include "playtest/bot/players/PipingPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/movers/Mover.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "playtest/Driver.h"

namespace julienne::playtest {

namespace {

/// Of the nozzle's lag behind the plan, the share that the finger makes up each frame.
constexpr float kFollowGain = 0.35f;
constexpr float kGiveUpSeconds = 60;
constexpr float kTwoPi = 6.2831853f;

// Keeps the touch within the screen, with wider margins at the top and bottom than at the sides.
Vector2 OnScreen(Vector2 v) { return {std::clamp(v.x, 0.05f, 0.95f), std::clamp(v.y, 0.2f, 0.9f)}; }

bool Ready(DoughBag* bag) { return bag && bag->Mover() && bag->Mover()->Enabled(); }

}  // namespace

bool PipeDough(BotTurn& turn, const std::function<DoughBag*()>& bag, const PipingPlan& plan,
               const std::function<bool()>& done, std::string& problem) {
    Driver& driver = turn.Touch();
    const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
    int frame = 0;
    for (; frame < frames && !turn.IsOver() && !Ready(bag()); ++frame) driver.Step();
    if (!Ready(bag())) {
        // A stage that ended during the wait is no failure; only running out of frames while it is
        // in play sets `problem`.
        if (turn.IsOver()) return true;
        problem = "the bag never came into the hand";
        return false;
    }
    const bool sloppy = turn.Skill() == BotSkill::Sloppy;
    // The finger's point on the floor; the bag moves as it moves.
    Vector3 finger{plan.centre.x, 0, plan.centre.z};
    const std::optional<Vector2> start = turn.ToFraction(finger);
    if (!start) {
        problem = "the pan is not on the screen";
        return false;
    }
    driver.Down(OnScreen(*start));
    float elapsed = 0;
    for (; frame < frames && !turn.IsOver() && !done(); ++frame) {
        DoughBag* held = bag();
        // Losing the bag midway ends the piping but still reaches the lift below, so the finger is
        // not left down.
        if (!held || !held->dropsTransform) break;
        Vector3 target = plan.centre;
        if (!sloppy) {
            // The radius starts at 0.5 and grows linearly, then stays put. With a radius of 3 and
            // 10 seconds to widen, it is 1.75 after 5 seconds.
            const float radius = 0.5f + (plan.radius - 0.5f) * std::min(elapsed / plan.widenSeconds, 1.0f);
            const float angle = kTwoPi * elapsed / plan.turnSeconds;
            target += Vector3(radius * std::cos(angle), 0, radius * std::sin(angle));
        } else {
            // A sloppy cook leaves it all in one lump to the side.
            target += Vector3(plan.radius * 0.5f, 0, 0);
        }
        const Vector3 nozzle = held->dropsTransform->Position();
        // The correction adds up in `finger` from frame to frame: a nozzle 1 unit short moves it
        // 0.35 now, and more next frame if a gap remains.
        finger += Vector3(target.x - nozzle.x, 0, target.z - nozzle.z) * kFollowGain;
        if (const std::optional<Vector2> point = turn.ToFraction(finger)) {
            driver.MoveTo(OnScreen(*point), Driver::kFrame);
        } else {
            // Off the screen there is no point to move to, but the frame must still pass for the
            // game to go on.
            driver.Step();
        }
        elapsed += Driver::kFrame;
        if (elapsed > plan.widenSeconds / 2) turn.MiddleShot();
    }
    driver.Up();
    return true;
}

}  // namespace julienne::playtest
