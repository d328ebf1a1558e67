#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/cutters/TirggerCutter.h"
#include "cutting/knife/Knife.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

namespace {

using Phase = CuttingBoardLevelStage::CuttingBoardLevelStageState;

/// Food farther than this from the board's middle is not on it, world units.
constexpr float kBoardReach = 12;
/// Of the knife-to-target gap on the screen, the share that the finger closes each frame.
constexpr float kFollowGain = 0.35f;
/// How fast the knife crosses the food while it chops, world units a second: a perfect player cuts thin slices, a
/// sloppy one hurries and cuts thick ones.
constexpr float kPerfectPassSpeed = 2.2f;
constexpr float kSloppyPassSpeed = 3.5f;
/// How far before and past the food a pass starts and ends, world units.
constexpr float kPassMargin = 0.8f;
/// Passes a perfect player makes at most before it finishes anyway.
constexpr int kMaxPasses = 14;
/// Seconds of one stroke of the scraper towards the player, and of the way back.
constexpr float kSweepSeconds = 1.1f;
constexpr float kReturnSeconds = 0.5f;
/// Game seconds before the player gives the stage up.
constexpr float kGiveUpSeconds = 90;
constexpr const char* kFinishButton = "Finish";
/// With the `chop` option: seconds between the lines of pieces and frame times, and the share of the blade's length
/// by which each pair of passes moves over, so that a long chop works over the whole heap as it spreads.
constexpr float kChopReportSeconds = 10;
constexpr float kChopLaneShare = 0.8f;

Vector2 OnScreen(Vector2 v) { return {std::clamp(v.x, 0.02f, 0.98f), std::clamp(v.y, 0.02f, 0.98f)}; }

Knife* ActiveKnife() {
    for (Knife* knife : Node::FindAllInScene<Knife>()) {
        if (knife->GetNode().ActiveInHierarchy()) return knife;
    }
    return nullptr;
}

bool HasButton(const char* name) {
    const std::vector<std::string> names = ButtonNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The world box, flat on the board, of the food lying on it; false when there is none.
bool FoodBox(Vector3 boardCentre, Vector3& low, Vector3& high) {
    bool any = false;
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (!piece || !piece->GetNode().ActiveInHierarchy()) continue;
        const Vector3 centre = piece->Center();
        if (Vector2{centre.x - boardCentre.x, centre.z - boardCentre.z}.Magnitude() > kBoardReach) continue;
        if (centre.y < boardCentre.y - 2) continue;
        low = any ? Vector3{std::min(low.x, centre.x), 0, std::min(low.z, centre.z)} : centre;
        high = any ? Vector3{std::max(high.x, centre.x), 0, std::max(high.z, centre.z)} : centre;
        any = true;
    }
    return any;
}

/// Pieces of food lying on the board or just past its edge, by food, and the whole foods that they come from.
std::map<std::string, int> PiecesOnBoard(Vector3 boardCentre, std::map<std::string, int>* wholes = nullptr) {
    std::map<std::string, int> count;
    std::map<std::string, std::set<int>> ids;
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (!piece || !piece->GetNode().ActiveInHierarchy()) continue;
        const Vector3 centre = piece->Center();
        if (Vector2{centre.x - boardCentre.x, centre.z - boardCentre.z}.Magnitude() > kBoardReach) continue;
        if (centre.y < boardCentre.y - 2) continue;
        ++count[EnumName(piece->IngredientType())];
        ids[EnumName(piece->IngredientType())].insert(piece->IngredientID());
    }
    if (wholes)
        for (const auto& [food, set] : ids) (*wholes)[food] = static_cast<int>(set.size());
    return count;
}

/// The blade's cutting edge in the world, from the end at the handle to the tip.
bool Blade(const Knife& knife, Vector3& base, Vector3& tip) {
    const TirggerCutter* cutter = knife.cutter;
    const BoxCollider* box = cutter ? cutter->collider.Get() : nullptr;
    if (!box) return false;
    const Vector3 half{box->Size().x / 2, 0, 0};
    base = box->GetNode().TransformPoint(box->Center() - half);
    tip = box->GetNode().TransformPoint(box->Center() + half);
    return true;
}

/// Chops by holding the knife down and drawing it slowly across the food, so that every beat of the blade cuts a
/// slice; then, with the board over the next container, sweeps the pieces off with the scraper drawn towards the
/// player. The knife follows the finger with some lag, so the finger is moved by what the knife still lacks on the
/// screen. A perfect player cuts until the progress is full; a sloppy one hurries, misses every third pass and stops
/// as soon as it may. With the bot's `chop` option either chops on for that long, over the whole heap, and reports.
class CuttingBoardPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        const bool sloppy = turn.Skill() == BotSkill::Sloppy;
        const float chop = turn.ChopSeconds();
        const int frames = static_cast<int>((kGiveUpSeconds + chop) / Driver::kFrame);
        // The frame at which chopping began, and that of the last report, once the knife first cuts.
        std::int64_t chopStart = -1, reportStart = -1;
        int passes = 0;
        int sweeps = 0;
        bool finished = false;
        for (int frame = 0; frame < frames && !turn.IsOver();) {
            auto* stage = dynamic_cast<CuttingBoardLevelStage*>(turn.Stage());
            Knife* knife = ActiveKnife();
            const Phase phase = stage ? stage->CurrentStageState().Value() : Phase::None;
            if (!stage || !knife || !stage->CuttingBoard()) {
                frame += Idle(driver);
                continue;
            }
            if (phase == Phase::Cut) {
                const float chopped =
                    chopStart < 0 ? 0 : static_cast<float>(driver.Frames() - chopStart) * Driver::kFrame;
                const bool enough = chop > 0 ? chopped >= chop
                                    : sloppy ? HasButton(kFinishButton)
                                             : stage->StageProgress().Value() >= 1 || passes >= kMaxPasses;
                if (!finished && enough && HasButton(kFinishButton)) {
                    if (chop > 0) ReportChop(turn, *stage, chopped, chopStart, "whole");
                    turn.MiddleShot();
                    std::string ignored;
                    if (driver.Press(kFinishButton, ignored)) finished = true;
                    frame += Idle(driver);
                    continue;
                }
                if (knife->CurrentKnifeBehaviorType() != Knife::KnifeBehaviorType::Cut) {
                    frame += Idle(driver);
                    continue;
                }
                if (chop > 0 && chopStart < 0) chopStart = reportStart = driver.Frames();
                frame += CutPass(turn, *stage, *knife, passes, sloppy, chop > 0);
                ++passes;
                if (chop > 0 &&
                    static_cast<float>(driver.Frames() - reportStart) * Driver::kFrame >= kChopReportSeconds) {
                    ReportChop(turn, *stage, static_cast<float>(driver.Frames() - chopStart) * Driver::kFrame,
                               reportStart, "last");
                    reportStart = driver.Frames();
                }
                if (passes == 3) turn.MiddleShot();
            } else if (phase == Phase::CleanBoard &&
                       knife->CurrentKnifeBehaviorType() == Knife::KnifeBehaviorType::Clean) {
                frame += Sweep(turn, *stage, *knife, sweeps++);
            } else {
                frame += Idle(driver);
            }
        }
        if (!turn.IsOver()) {
            auto* stage = dynamic_cast<CuttingBoardLevelStage*>(turn.Stage());
            const std::string phase = stage ? EnumName(stage->CurrentStageState().Value()) : "none";
            const float progress = stage ? stage->StageProgress().Value() : 0.0f;
            problem = fmt::format("the board was still in play after {} passes and {} sweeps (phase {}, progress {})",
                                  passes, sweeps, phase, progress);
            // What the board still holds, in its own frame: what keeps the hand-over waiting.
            if (CuttingBoard* board = stage ? stage->CuttingBoard() : nullptr) {
                for (const Ref<Rigidbody>& body : board->CookedObjects()) {
                    if (!body) continue;
                    const auto* piece = body->GetNode().Get<Cuttable>();
                    const Vector3 at =
                        board->GetNode().InverseTransformPoint(piece ? piece->Center() : body->GetNode().Position());
                    problem +=
                        fmt::format("; holds {} at ({:.2f}, {:.2f}, {:.2f})", body->GetNode().Name(), at.x, at.y, at.z);
                }
            }
            return false;
        }
        return true;
    }

private:
    /// A line of the chop so far: the game seconds chopped, the pieces on the board (and by food) and in the whole
    /// scene, and the frame times since `fromFrame` (`over` says which), with a picture first when the bot takes them,
    /// for the triangles drawn.
    static void ReportChop(BotTurn& turn, CuttingBoardLevelStage& stage, float chopped, std::int64_t fromFrame,
                           const char* over) {
        turn.Shot(fmt::format("chop-{:.0f}s", chopped));
        nlohmann::json line = turn.Touch().Stats(fromFrame);
        line["chop"] = std::round(chopped * 10) / 10;
        line["over"] = over;
        std::map<std::string, int> wholes;
        const std::map<std::string, int> pieces = PiecesOnBoard(stage.CuttingBoard()->GetNode().Position(), &wholes);
        int total = 0;
        for (const auto& [food, count] : pieces) total += count;
        line["pieces"] = total;
        line["foods"] = pieces;
        line["wholes"] = wholes;
        line["cuttables"] = CuttablesController::Cuttables().size();
        line["progress"] = stage.StageProgress().Value();
        // Seconds between chops, which the knife's rage shortens.
        if (const Knife* knife = ActiveKnife())
            line["beat"] = std::round(static_cast<double>(knife->CutPeriod()) * 1000) / 1000;
        turn.Report(line);
    }

    static int Idle(Driver& driver) {
        driver.Step();
        return 1;
    }

    /// Steers the knife's pivot towards the world point `target` for one frame, the finger held down.
    static void Steer(BotTurn& turn, const Knife& knife, Vector3 target, Vector2& finger) {
        const std::optional<Vector2> want = turn.ToFraction(target);
        const std::optional<Vector2> at = turn.ToFraction(knife.GetNode().Position());
        if (want && at) finger = OnScreen(finger + (*want - *at) * kFollowGain);
        turn.Touch().MoveTo(finger, Driver::kFrame);
    }

    /// One pass of the chopping knife over the food, across the blade; the number of frames played.
    static int CutPass(BotTurn& turn, CuttingBoardLevelStage& stage, Knife& knife, int pass, bool sloppy,
                       bool wholeHeap) {
        Driver& driver = turn.Touch();
        const Vector3 centre = stage.CuttingBoard()->GetNode().Position();
        Vector3 low, high, base, tip;
        if (!FoodBox(centre, low, high) || !Blade(knife, base, tip)) return Idle(driver);
        // The blade lies along the board's width; the pivot goes so that the edge covers the food, and is drawn
        // along the board's depth. A sloppy player's every other pass misses the food to the side.
        const Vector3 pivot = knife.GetNode().Position();
        const float baseOffset = base.x - pivot.x;
        const float bladeLength = std::abs(tip.x - base.x);
        const float middle = (low.x + high.x) / 2;
        const bool tipRight = tip.x >= base.x;
        float x = (tipRight ? std::min(low.x - 0.6f, middle - bladeLength / 2)
                            : std::max(high.x + 0.6f, middle + bladeLength / 2)) -
                  baseOffset;
        if (wholeHeap) {
            // Lanes side by side across the heap, a pass there and one back in each.
            const float step = kChopLaneShare * bladeLength;
            const float width = high.x - low.x + 1.2f;
            const int lanes = step > 0 ? 1 + std::max(0, static_cast<int>(std::ceil((width - bladeLength) / step))) : 1;
            const float from = low.x - 0.6f + static_cast<float>((pass / 2) % lanes) * step;
            x = (tipRight ? from : from + bladeLength) - baseOffset;
        }
        if (sloppy && pass % 3 == 1) x = centre.x + 9;
        const bool away = pass % 2 == 0;
        const float zFrom = away ? low.z - kPassMargin : high.z + kPassMargin;
        const float zTo = away ? high.z + kPassMargin : low.z - kPassMargin;
        const float y = pivot.y;

        // Lifted, to the start of the pass; then down and across.
        Vector2 finger{0.5f, 0.6f};
        driver.Down(finger);
        int frames = 0;
        const Vector3 start{x, y, zFrom};
        for (int i = 0; i < 40 && !turn.IsOver(); ++i, ++frames) {
            Steer(turn, knife, start, finger);
            if (Distance(knife.GetNode().Position(), start) < 0.3f) break;
        }
        const float speed = sloppy ? kSloppyPassSpeed : kPerfectPassSpeed;
        const int steps = std::max(1, static_cast<int>(std::abs(zTo - zFrom) / speed / Driver::kFrame));
        for (int i = 0; i <= steps && !turn.IsOver(); ++i, ++frames) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Steer(turn, knife, {x, y, zFrom + (zTo - zFrom) * t}, finger);
        }
        driver.Up();
        return frames + 2;
    }

    /// One stroke of the scraper from the far side of the board towards the player, then back lifted. The strokes
    /// move across the board in turn, so that the blade, which covers half of it, reaches every piece.
    static int Sweep(BotTurn& turn, CuttingBoardLevelStage& stage, Knife& knife, int sweep) {
        Driver& driver = turn.Touch();
        const Node& board = stage.CuttingBoard()->GetNode();
        static constexpr float kLanes[] = {-4.5f, -8, -4.5f, -1};
        float lane = kLanes[sweep % 4];
        // After a round of lanes, every other sweep aims just beside a piece that is still held, as a player looks at
        // what is left.
        if (sweep >= 4 && sweep % 2 == 1) {
            for (const Ref<Rigidbody>& body : stage.CuttingBoard()->CookedObjects()) {
                if (!body) continue;
                const auto* piece = body->GetNode().Get<Cuttable>();
                const Vector3 at = board.InverseTransformPoint(piece ? piece->Center() : body->GetNode().Position());
                if (std::abs(at.x) > 8.5f || std::abs(at.z) > 5.5f) continue;
                lane = std::clamp(at.x - 1.5f, -8.0f, -1.0f);
                break;
            }
        }
        const Vector3 far = board.TransformPoint({lane, 0.2f, 4.5f});
        const Vector3 near = board.TransformPoint({lane, 0.2f, sweep >= 4 ? -6.5f : -5.5f});
        const std::optional<Vector2> start = turn.ToFraction(knife.GetNode().Position());
        if (!start) return Idle(driver);
        // The scraper pushes only while drawn towards the player; drawn away from the player it lifts.
        Vector2 finger = *start;
        driver.Down(finger);
        const int back = static_cast<int>(kReturnSeconds / Driver::kFrame);
        const int stroke = static_cast<int>(kSweepSeconds / Driver::kFrame);
        for (int i = 0; i < back && !turn.IsOver(); ++i) Steer(turn, knife, far, finger);
        for (int i = 0; i <= stroke && !turn.IsOver(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(stroke);
            Steer(turn, knife, LerpUnclamped(far, near, t), finger);
        }
        driver.Up();
        return back + stroke + 3;
    }
};

}  // namespace

void RegisterCuttingBoardPlayer() {
    PlayerRegistry::Add(LevelStageType::CuttingBoardStage, [] { return std::make_unique<CuttingBoardPlayer>(); });
}

}  // namespace julienne::playtest
