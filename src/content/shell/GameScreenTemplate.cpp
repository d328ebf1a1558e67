/*
 * Builds the game screen as a tree of nodes and wires its parts into one GameScreen component.
 * Stations can hand in builders for their own displays beforehand; these wait in a shared map that
 * is read while the screen is being built, so a builder registered later does not change a screen
 * that already stands. The touch area goes in first, followed by the displays, the next button and
 * the messages, which puts the later parts above it. Displays and messages start at zero alpha and
 * appear through their timelines.
 */
#include <map>
#include <string>
#include <vector>

#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Text.h"
#include "engine/core/Service.h"
#include "foundation/tween/Timeline.h"
#include "input/joystick/Joystick.h"
#include "ui/game/AnnouncerController.h"
#include "ui/game/GameScreen.h"
#include "ui/game/UILevelStage.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

/// Every stage type that has a stage; each gets a display, authored hidden, which its station fills.
constexpr LevelStageType kDisplayTypes[] = {LevelStageType::CuttingBoardStage,
                                            LevelStageType::FryingPanStage,
                                            LevelStageType::PlateStage,
                                            LevelStageType::BlenderStage,
                                            LevelStageType::Glass,
                                            LevelStageType::Bowl,
                                            LevelStageType::Fridge,
                                            LevelStageType::Dough,
                                            LevelStageType::Baker,
                                            LevelStageType::PiePlate,
                                            LevelStageType::Wafflemaker,
                                            LevelStageType::WafflePlate,
                                            LevelStageType::HotDishDecoration,
                                            LevelStageType::DrinkDecoration,
                                            LevelStageType::SaladDecoration,
                                            LevelStageType::PieDecoration,
                                            LevelStageType::WaffleDecoration,
                                            LevelStageType::Drink,
                                            LevelStageType::Clean};

/// The whole screen takes the finger: a press anywhere puts the stick there.
Joystick& BuildTouchArea(Node& screen) {
    const auto area = ui::Layer(screen, "TouchArea");
    area.Add<HitArea>();
    // The stick's box starts at the middle of the bottom edge, 420 up, and serves as the
    // joystick's background.
    const auto stick = ui::Box(area, "Stick", {480, 480}).At(Align::kBottom, 0, 420);
    return area.GetNode().Add<Joystick>([&](Joystick& joystick) {
        joystick.background = stick;
        joystick.floating = true;
        joystick.axes = JoystickAxes::Both;
    });
}

/// A white title that pops in with a small overshoot, holds, and lifts away.
AnnouncerController& BuildAnnouncer(Node& parent, std::string name, std::vector<std::string> texts, Color outline,
                                    float y) {
    // The holder keeps the message's place on the screen while the timeline moves only the text
    // inside it. That is why the moves below are offsets around zero, whatever y is passed.
    const auto holder = ui::Box(parent, std::move(name), {960, 200}).At(0, y);
    const auto text = ui::Title(holder, "", 120, 940, outline);
    text.Group().SetAlpha(0);
    auto& announcer = holder.Add<AnnouncerController>();
    announcer.progressAnnouncers = std::move(texts);
    announcer.announcerText = text;
    // The entrance ends at 0.32 s and the exit starts at 0.95 s, so the text stands still for 0.63
    // s. The exit takes 0.25 s, which makes 1.2 s in all.
    announcer.announcerTween = &Timeline(holder)
                                    .On(text)
                                    .Fade(0.12f, 0, 1)
                                    .Scale(0.32f, 0.4f, 1, Ease::OutBack)
                                    .Move(0.32f, {0, -40, 0}, {0, 0, 0}, Ease::OutQuad)
                                    .At(0.95f)
                                    .Fade(0.25f, 1, 0)
                                    .Move(0.25f, {0, 0, 0}, {0, 60, 0}, Ease::InQuad)
                                    .Get();
    return announcer;
}

/// Registered for the run.
std::map<LevelStageType, StageDisplayBuilder>& DisplayBuilders() {
    // Returned by reference, so that registration and screen building work on the same map.
    return Service<std::map<LevelStageType, StageDisplayBuilder>>();
}

// Gives each listed type a full-screen layer, filled by its registered builder or, failing that,
// by a plain display. Each display leaves here with both a show and a hide animation and is added
// to the screen's list.
void BuildDisplays(Node& screen, GameScreen& gameScreen) {
    Node& displays = ui::Layer(screen, "Displays");
    for (const LevelStageType type : kDisplayTypes) {
        const auto box = ui::Layer(displays, "Display." + std::string(EnumName(type)));
        // Hidden before the builder runs, so a builder that leaves the group's alpha alone yields
        // a hidden display.
        box.Group().SetAlpha(0);
        const auto found = DisplayBuilders().find(type);
        UILevelStage* display = nullptr;
        if (found != DisplayBuilders().end()) {
            display = &found->second(box);
        } else {
            auto& plain = box.Add<UIPlainLevelStage>();
            // Only the plain display gets its type here. One from a registered builder keeps the
            // type that the builder gave it.
            plain.stageType = type;
            display = &plain;
        }
        // The default fades fill only the gaps. A builder that sets its own show animation but no
        // hide animation keeps the first and gets the 0.2 s fade out.
        if (!display->showAnimation) display->showAnimation = &Timeline(box).On(box).Fade(0.25f, 0, 1).Get();
        if (!display->hideAnimation) display->hideAnimation = &Timeline(box).On(box).Fade(0.2f, 1, 0).Get();
        gameScreen.uiLevelStages.emplace_back(display);
    }
    // The drag-objects display: no stage of the game uses it yet.
    const auto drag = ui::Layer(displays, "Display.DragObjects");
    drag.Group().SetAlpha(0);
    auto& dragDisplay = drag.Add<UIDragObjectsLevelStage>();
    dragDisplay.showAnimation = &Timeline(drag).On(drag).Fade(0.25f, 0, 1).Get();
    dragDisplay.hideAnimation = &Timeline(drag).On(drag).Fade(0.2f, 1, 0).Get();
    // The hint has its own alpha and its own pair of animations, apart from the layer's, so it can
    // leave while the rest of the display stays.
    const auto hint = ui::Box(drag, "Hint", {600, 400}).At(Align::kBottom, 0, 520);
    ui::Hand(hint, 220).At(60, 20);
    ui::Title(hint, "Tap to play", 72, 600).At(0, -150);
    hint.Group().SetAlpha(0);
    dragDisplay.tapToPlayButtonShowAnimation = &Timeline(hint).On(hint).Fade(0.3f, 0, 1).Get();
    dragDisplay.tapToPlayButtonHideAnimation = &Timeline(hint).On(hint).Fade(0.2f, 1, 0).Get();
    gameScreen.uiLevelStages.emplace_back(&dragDisplay);
}

// The wrapper sits on the holder, and its show tween scales the holder, so the button inside grows
// from nothing to full size without its own scale being touched. No hide tween is set here.
UIAnimatedButtonWrapper& BuildNextButton(Node& screen) {
    // Below the counters, at the right edge: a skip, not the screen's main action.
    const auto holder = ui::Box(screen, "NextHolder", {170, 170}).At(Align::kTopRight, -120, -290);
    const auto button = ui::IconButton(holder, "Next", "icons/next", ui::Style::Cream, 150);
    auto& wrapper = holder.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.showTween = &Timeline(holder).On(holder).Scale(0.3f, 0, 1, Ease::OutBack).Get();
    return wrapper;
}

// Makes a feedback with one sound effect and one haptic pulse. The quick time event results share
// all the other settings and differ only in these two arguments.
Feedback SoundAndPulse(const char* sound, HapticType haptic) {
    Feedback feedback;
    feedback.audioInfos = {{AudioCategoryType::Effects, sound, 0, 0.8f, false, {0.95f, 1.08f}}};
    feedback.hapticInfos = {{haptic, 0}};
    return feedback;
}

}  // namespace

// A second registration for the same type replaces the first. Call it before the game screen is
// built, since the map is read at that point.
void RegisterStageDisplay(LevelStageType type, StageDisplayBuilder build) {
    DisplayBuilders()[type] = std::move(build);
}

// Fills the given root, which is the node that carries the GameScreen. The pointers stored in the
// component refer to parts built under this same root.
void BuildGameScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<GameScreen>();
    screen.currentScreenType = ScreenType::GameScreen;
    // Built before the other children so that it lies beneath them; placed later, its full-screen
    // hit area would cover the next button.
    screen.joystick = &BuildTouchArea(root);
    BuildDisplays(root, screen);
    screen.nextButton = &BuildNextButton(root);

    Node& messages = ui::Box(root, "Messages", {1000, 700}).At(Align::kTop, 0, -620);
    // The five announcers share one spot, each at y 0 in the same box. They don't show over each
    // other at rest because each text starts at zero alpha.
    screen.successAnnouncerController =
        &BuildAnnouncer(messages, "Success", {"Great!", "Nice cut!", "Yummy!", "Well done!"}, Color::Hex(0x2E7D3A), 0);
    screen.failAnnouncerController =
        &BuildAnnouncer(messages, "Fail", {"Oops!", "Too bad!", "Missed!"}, Color::Hex(0xB0302A), 0);
    screen.fryingPanFailAnnouncerController =
        &BuildAnnouncer(messages, "FryingPanFail", {"Burnt!", "Too hot!"}, Color::Hex(0xB0302A), 0);
    screen.perfectQteAnnouncerController =
        &BuildAnnouncer(messages, "Perfect", {"Perfect!", "Superb!"}, Color::Hex(0x5A3AB8), 0);
    screen.correctQteAnnouncerController =
        &BuildAnnouncer(messages, "Correct", {"Good!", "Nice!"}, Color::Hex(0x1E7FA0), 0);
    // The reward rides under the perfect message and leaves with it.
    Node& perfect = screen.perfectQteAnnouncerController->GetNode();
    // The first child is the announcer's text, the node its timeline fades, scales and moves.
    // Hanging the reward there, rather than on the holder, makes it follow along, so
    // BuildAnnouncer must keep the text as the holder's first child.
    const auto reward =
        ui::Title(*perfect.Children().front(), "+0", 80, 400, Color::Hex(0x9A6A00)).Named("Reward").At(0, -120);
    screen.perfectQteRewardLabel = reward;

    screen.perfectQteFeedback = SoundAndPulse("success", HapticType::Success);
    screen.correctQteFeedback = SoundAndPulse("ding", HapticType::Light);
    screen.incorrectQteFeedback = SoundAndPulse("fail", HapticType::Warning);
}

}  // namespace julienne::content
