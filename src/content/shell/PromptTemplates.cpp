/*
 * Registers the templates for the quick time event prompts: four swipes and a tap. The swipes
 * share one builder, which takes the event component as its template argument and the arrow and
 * direction as values. The animations start by themselves when a prompt is created.
 */
#include <string>

#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "level/qte/QuickTimeEvent.h"

namespace julienne::content {
namespace {

/// A gesture prompt: a bubble with the arrow of the gesture, and the hand making it over and over.
template <class Prompt>
void BuildSwipePrompt(Node& root, const std::string& arrow, Vector2 direction) {
    ui::Root(root, {420, 420});
    root.Add<Prompt>();
    ui::Picture(root, "ui/circle", {400, 400}).Tinted(Color::White().WithAlpha(0.55f));
    ui::Icon(root, arrow, 260).Tinted(Palette::kAction);
    const auto hand = ui::Hand(root, 200);
    // The hand crosses the centre along the gesture. For a right swipe, {1, 0}, it goes from x
    // -110 to x 110; for an up swipe, from y -110 to y 110.
    const Vector3 from(-direction.x * 110, -direction.y * 110, 0), to(direction.x * 110, direction.y * 110, 0);
    // Loop starts each pass from the beginning, so the hand never shows the opposite swipe, as a
    // ping-pong would.
    Timeline(hand).On(hand).Move(0.7f, from, to, Ease::InOutSine).Loop(LoopType::Loop).Endless().PlayOnCreate();
    // A timeline of its own lets the bubble pop in once while the hand repeats endlessly.
    Timeline(root).On(root).Scale(0.3f, 0.5f, 1, Ease::OutBack).PlayOnCreate();
}

void BuildTapPrompt(Node& root) {
    ui::Root(root, {420, 420});
    root.Add<TapQuickTimeEvent>();
    const auto ring = ui::Picture(root, "ui/ring", {380, 380}).Tinted(Palette::kAction);
    const auto hand = ui::Hand(root, 200);
    // Ping-pong suits a tap: the hand shrinks to 0.85 and grows back, like a press and release.
    Timeline(hand).On(hand).Scale(0.35f, 1, 0.85f, Ease::InOutSine).Loop(LoopType::PingPong).Endless().PlayOnCreate();
    // Both tweens last 0.7 s and both loop, so each ring starts small and opaque and has faded out
    // when it is widest.
    Timeline(ring)
        .On(ring)
        .Scale(0.7f, 0.6f, 1.1f, Ease::OutQuad)
        .Loop(LoopType::Loop)
        .Fade(0.7f, 1, 0)
        .Loop(LoopType::Loop)
        .Endless()
        .PlayOnCreate();
}

}  // namespace

// The component, arrow and direction in each entry must name the same gesture, as nothing checks
// them against each other.
void RegisterPrompts() {
    Template::Register("Prompt.SwipeUp", [](Node& root) {
        BuildSwipePrompt<SwipeUpQuickTimeEvent>(root, "icons/arrow_up", {0, 1});
    });
    Template::Register("Prompt.SwipeRight", [](Node& root) {
        BuildSwipePrompt<SwipeRightQuickTimeEvent>(root, "icons/arrow_right", {1, 0});
    });
    Template::Register("Prompt.SwipeLeft", [](Node& root) {
        BuildSwipePrompt<SwipeLeftQuickTimeEvent>(root, "icons/arrow_left", {-1, 0});
    });
    Template::Register("Prompt.SwipeDown", [](Node& root) {
        BuildSwipePrompt<SwipeDownQuickTimeEvent>(root, "icons/arrow_down", {0, -1});
    });
    Template::Register("Prompt.Tap", BuildTapPrompt);
}

}  // namespace julienne::content
