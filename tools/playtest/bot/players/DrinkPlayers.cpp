/*
 * Plays the drink stages by touch: pouring at the machine, the pause on the finished glass and the
 * choice of an umbrella. Each player turns world positions into screen fractions, sends touches
 * through the turn's driver and steps the game frame by frame. Success means that the turn ended,
 * which the players poll for between steps. Otherwise they fill in the problem text and return
 * false, at once when there is nothing to touch or after a frame budget runs out. The players have
 * no fields, so their state lasts for one call of Play.
 */
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/DrinkDecorationLevelStage.h"
#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"
#include "stations/drink/DrinkLevelStage.h"
#include "stations/drink/DrinkMachine.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachineGlass.h"
#include "stations/drink/DrinkMachinePart.h"

namespace julienne::playtest {

namespace {

// Turned into a count of frames by each player, so the limit follows stepped game time.
constexpr float kGiveUpSeconds = 60;

/// Holds the taps that pour something, each in turn for one full pour, until the glass is full. A sloppy player lets
/// go halfway through each pour and slides off onto the machine once.
class DrinkPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        // Keeps counting across pours while the list of taps is rebuilt for each one; with two
        // taps the order is 0, 1, 0, 1. The modulo keeps the index valid if the list changes
        // length.
        std::size_t next = 0;
        bool slid = false;
        // The header does not advance the frame count: the holding loop does, so all pours share
        // one budget. The slide and the short rest between pours are not counted.
        for (int frame = 0; frame < frames && !turn.IsOver();) {
            auto* stage = dynamic_cast<DrinkLevelStage*>(turn.Stage());
            DrinkMachine* machine = stage ? stage->DrinkMachine() : nullptr;
            std::vector<DrinkMachinePart*> taps;
            if (machine) {
                for (const Ref<DrinkMachinePart>& part : machine->DrinkMachineParts()) {
                    // The button is dereferenced below for its position, so a part without one
                    // must be left out here.
                    if (part && part->IsConfigured() && part->DrinkMachineButton()) taps.push_back(part);
                }
            }
            if (taps.empty()) {
                problem = "no tap of the drink machine pours anything";
                return false;
            }
            DrinkMachinePart& tap = *taps[next++ % taps.size()];
            const auto at = turn.ToFraction(tap.DrinkMachineButton()->GetNode().Position());
            if (!at) {
                problem = "the tap's button is not on the screen";
                return false;
            }
            driver.Down(*at);
            const bool sloppy = turn.Skill() == BotSkill::Sloppy;
            // Until the tap has poured its whole curve (or half of it, sloppily), or the stage ends.
            bool poured = false;
            int held = 0;
            while (!turn.IsOver() && frame < frames) {
                driver.Step();
                ++frame;
                ++held;
                // Remembers that the flow has begun. Without it, a tap that is not yet filling on
                // the first step would look finished and be released at once.
                if (tap.IsFilling()) poured = true;
                if (poured && held > 20) turn.MiddleShot();
                if (poured && !tap.IsFilling()) break;
                // Frames are counted from the press, including any before the flow starts, so the
                // earliest release here is after step 51.
                if (sloppy && poured && held > 50) break;
            }
            if (sloppy && !slid && !turn.IsOver()) {
                // Off the button onto the machine's body: that releases it as a lift would.
                driver.MoveTo({at->x, at->y + 0.12f}, 0.1f);
                slid = true;
            }
            // Also ends the touch after a slide, so that the next pour starts with a new press.
            if (!turn.IsOver()) driver.Up();
            driver.Step(6);
        }
        if (!turn.IsOver()) {
            problem = "the glass never filled";
            return false;
        }
        return true;
    }
};

/// Nothing to do: the filled glass is shown and the level moves on.
class GlassPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            // Comes after 30 steps; a turn that ends sooner gets no such shot.
            if (frame == 30) turn.MiddleShot();
            turn.Touch().Step();
        }
        if (!turn.IsOver()) {
            problem = "the glass stayed on show";
            return false;
        }
        return true;
    }
};

/// Taps an umbrella. A sloppy player first presses one and lets go over another, which chooses nothing.
class DrinkDecorationPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        auto* stage = dynamic_cast<DrinkDecorationLevelStage*>(turn.Stage());
        std::vector<Vector2> points;
        if (stage) {
            for (const Ref<BaseDecoration>& decoration : stage->Decorations()) {
                IDecorationPlateObject* piece = decoration ? decoration->DecorationPlateObject() : nullptr;
                // Aims at the collider's node, as that is what a touch has to hit. Pieces without
                // a collider or a screen position are skipped, so indices into the points need not
                // match the plate's order.
                const Collider* hit = piece ? piece->Transform().GetInChildren<Collider>() : nullptr;
                if (!hit) continue;
                if (const auto at = turn.ToFraction(hit->GetNode().Position())) points.push_back(*at);
            }
        }
        if (points.empty()) {
            problem = "no umbrella on the plate";
            return false;
        }
        // Needs two points, since with one the press and the release would fall on the same
        // umbrella.
        if (turn.Skill() == BotSkill::Sloppy && points.size() > 1) {
            driver.Down(points.front());
            driver.MoveTo(points.back(), 0.2f);
            driver.Up();
            driver.Step(10);
        }
        // Takes the middle entry: index 1 of three or of two, index 0 of a single one.
        driver.Tap(points[points.size() / 2]);
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            if (frame == 20) turn.MiddleShot();
            driver.Step();
        }
        if (!turn.IsOver()) {
            problem = "the umbrella never landed";
            return false;
        }
        return true;
    }
};

}  // namespace

void RegisterDrinkPlayers() {
    PlayerRegistry::Add(LevelStageType::Drink, [] { return std::make_unique<DrinkPlayer>(); });
    PlayerRegistry::Add(LevelStageType::Glass, [] { return std::make_unique<GlassPlayer>(); });
    PlayerRegistry::Add(LevelStageType::DrinkDecoration, [] { return std::make_unique<DrinkDecorationPlayer>(); });
}

}  // namespace julienne::playtest
