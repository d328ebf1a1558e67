#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/scene/BaseObject.h"

namespace julienne {

class RectTransform;

/// Shows the interface roots of the platform the game runs on: the game runs as on Android.
class PlatformLabelsResolver final : public Component {
public:
    std::vector<Ref<Node>> androidRoots;
    std::vector<Ref<Node>> iosRoots;

    void OnCreate() override;
};

/// Safe-area insets for phones with a notch. Only held: the window has no notch to keep clear of.
class IPhoneXCanvas final : public Component {
public:
    struct RectOffset {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    bool isEditorDebug = false;
    RectOffset safeAreaOffset;
    Ref<RectTransform> previewRect;
};

/// A component that finds its node's interface rectangle once and keeps it.
class BaseUIObject : public BaseObject {
public:
    RectTransform* CachedRectTransform();

private:
    Ref<RectTransform> _cachedRectTransform;
};

}  // namespace julienne
