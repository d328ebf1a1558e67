/*
 * Switches the Android roots on and the iOS roots off at creation, and looks up a node's rectangle
 * on first use; a lookup that finds none is repeated at the next call.
 */
#include "ui/widgets/PlatformWidgets.h"

#include "engine/canvas/RectTransform.h"
#include "foundation/util/CommonUtility.h"

namespace julienne {

void PlatformLabelsResolver::OnCreate() {
    for (const Ref<Node>& root : androidRoots) {
        if (root) CommonUtility::SetObjectActive(*root, true);
    }
    for (const Ref<Node>& root : iosRoots) {
        if (root) CommonUtility::SetObjectActive(*root, false);
    }
}

RectTransform* BaseUIObject::CachedRectTransform() {
    if (!_cachedRectTransform) _cachedRectTransform = Get<RectTransform>();
    return _cachedRectTransform.Get();
}

}  // namespace julienne
