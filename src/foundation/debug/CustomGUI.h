#pragma once

#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

class DebugPanel;

/// Toggles the testers' debug panel with a right click, or with exactly four fingers on the screen, and relays an
/// immediate-mode drawing pass to its listeners. Made on first use under "AutoSingletons".
class CustomGUI final : public SingletonComponent<CustomGUI> {
public:
    /// Runs the drawing pass, while the overlay is toggled on.
    class GUIDebug final : public Component {
    public:
        void OnUpdate() override;
    };

    static constexpr int kGestureTouches = 4;

    // Process-wide switches; none of them is stored.
    /// Debug tools in any build. On until the remote configuration sets it.
    static bool NeedShowDebugForced();
    static void SetNeedShowDebugForced(bool forced);
    /// The panel and overlay are toggled on.
    static bool NeedShowDebugGUIFlag();
    /// The toggle gesture is being held.
    static bool NeedShowDebugSwitch();
    /// The tools are available and toggled on.
    static bool NeedShowDebugGUI();

    /// Listeners of the drawing pass. Each accessor first makes the singleton when it can, and does nothing without
    /// one.
    static Subscription AddOnDebugGUI(Owner owner, Callback callback);
    static void RemoveOnDebugGUI(Owner owner);
    /// Never raised.
    static Subscription AddOnDebugGUIEnter(Owner owner, Callback callback);
    static void RemoveOnDebugGUIEnter(Owner owner);
    static Subscription AddOnDebugGUIExit(Owner owner, Callback callback);
    static void RemoveOnDebugGUIExit(Owner owner);

    GUIDebug* GuiDebug() const { return _guiDebug.Get(); }
    DebugPanel* Panel() const { return _panel.Get(); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    static bool IsGesturePresent();

    Ref<GUIDebug> _guiDebug;
    Ref<DebugPanel> _panel;
};

}  // namespace julienne
