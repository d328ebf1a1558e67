#pragma once

#include "engine/scene/Component.h"

namespace julienne {

/// The testers' panel, drawn with the engine's immediate-mode widgets while it is shown. Its options tab lists the
/// game's debug options; its close button hides it.
class DebugPanel final : public Component {
public:
    static constexpr const char* kTitle = "Debug";

    void Show();
    void Hide();
    bool IsShown() const { return _isShown; }

    void OnUpdate() override;

private:
    void DrawOptions();

    bool _isShown = false;
};

}  // namespace julienne
