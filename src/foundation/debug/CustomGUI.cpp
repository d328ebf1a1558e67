/*
 * Turns a gesture into a toggle of the debug overlay and feeds its drawing listeners.
 * `CustomGUI::OnUpdate` flips the flags in the shared `DebugState`, shows or hides the panel and
 * enables `GUIDebug`, whose own update raises the drawing event. The flag accessors read that
 * state without asking for the singleton, while adding or removing a listener asks for it first.
 */
#include "foundation/debug/CustomGUI.h"

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/debug/DebugPanel.h"

namespace julienne {

namespace {

// Lives in a service and not in the component, so switches and listeners do not depend on a
// `CustomGUI` object being alive.
struct DebugState {
    bool needShowDebugForced = true;
    bool needShowDebugGUI = false;
    bool needShowDebugSwitch = false;
    Event<> onDebugGUI;
    Event<> onDebugGUIEnter;
    Event<> onDebugGUIExit;
};

DebugState& State() { return Service<DebugState>(); }

Subscription AddTo(Event<>& event, Owner owner, Callback callback) {
    if (!CustomGUI::Instance()) return {};
    return event.Add(owner, [callback] { Call(callback); });
}

void RemoveFrom(Event<>& event, Owner owner) {
    if (CustomGUI::Instance()) event.Remove(owner);
}

}  // namespace

bool CustomGUI::NeedShowDebugForced() { return State().needShowDebugForced; }
void CustomGUI::SetNeedShowDebugForced(bool forced) { State().needShowDebugForced = forced; }
bool CustomGUI::NeedShowDebugGUIFlag() { return State().needShowDebugGUI; }
bool CustomGUI::NeedShowDebugSwitch() { return State().needShowDebugSwitch; }
bool CustomGUI::NeedShowDebugGUI() { return CustomDebug::Enable() && State().needShowDebugGUI; }

Subscription CustomGUI::AddOnDebugGUI(Owner owner, Callback callback) {
    return AddTo(State().onDebugGUI, owner, std::move(callback));
}
void CustomGUI::RemoveOnDebugGUI(Owner owner) { RemoveFrom(State().onDebugGUI, owner); }
Subscription CustomGUI::AddOnDebugGUIEnter(Owner owner, Callback callback) {
    return AddTo(State().onDebugGUIEnter, owner, std::move(callback));
}
void CustomGUI::RemoveOnDebugGUIEnter(Owner owner) { RemoveFrom(State().onDebugGUIEnter, owner); }
Subscription CustomGUI::AddOnDebugGUIExit(Owner owner, Callback callback) {
    return AddTo(State().onDebugGUIExit, owner, std::move(callback));
}
void CustomGUI::RemoveOnDebugGUIExit(Owner owner) { RemoveFrom(State().onDebugGUIExit, owner); }

void CustomGUI::OnCreate() {
    // The initial state follows the bare toggle; `OnUpdate` later applies the availability check
    // as well.
    _guiDebug = &GetNode().Add<GUIDebug>([](GUIDebug& gui) { gui.SetEnabled(State().needShowDebugGUI); });
    _panel = &GetNode().GetOrAdd<DebugPanel>();
}

bool CustomGUI::IsGesturePresent() { return Input::WasRightClicked() || Input::TouchCount() == kGestureTouches; }

void CustomGUI::OnUpdate() {
    if (!CustomDebug::Enable()) return;
    DebugState& state = State();
    if (IsGesturePresent()) {
        // The switch acts as a latch, so a held gesture toggles once. Four fingers held for 30
        // frames flip the overlay on the first frame and change nothing on the other 29; a fifth
        // finger or a lifted one releases the latch.
        if (!state.needShowDebugSwitch) {
            state.needShowDebugSwitch = true;
            state.needShowDebugGUI = !state.needShowDebugGUI;
            if (DebugPanel* panel = _panel.Get()) state.needShowDebugGUI ? panel->Show() : panel->Hide();
        }
    } else {
        state.needShowDebugSwitch = false;
    }
    if (GUIDebug* gui = _guiDebug.Get()) gui->SetEnabled(NeedShowDebugGUI());
}

void CustomGUI::GUIDebug::OnUpdate() {
    // Checked here too, because `CustomGUI::OnUpdate` returns early once the tools are unavailable
    // and leaves this component's enabled state as it was.
    if (NeedShowDebugGUI()) State().onDebugGUI.Raise();
}

}  // namespace julienne
