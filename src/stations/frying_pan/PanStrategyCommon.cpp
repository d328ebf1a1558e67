/*
 * Builds the quick-time events of a pan game from templates and passes on its time-scale requests.
 * MakeQuickTimeEventsPairs goes through MakeQuickTimeEvent for each descriptor, which finds the
 * template and lets MakeEvent create the node and component. Templates are only read, so two
 * descriptors with the same gesture get two separate events.
 */
#include "stations/frying_pan/PanStrategyCommon.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "foundation/app/ApplicationManager.h"

namespace julienne {

namespace {

/// A new event of the template's gesture under `parent`, with the template's swipe length.
QuickTimeEvent& MakeEvent(const QuickTimeEvent& source, Node& parent) {
    Node& node = parent.AddChild(std::string("qte ") + EnumName(source.EventType()));
    // The pointer argument only tells the compiler which T to add; it is null and never
    // dereferenced.
    auto swipe = [&]<class T>(T*) -> QuickTimeEvent& {
        return node.Add<T>([&](T& event) {
            event.swipeDistancePercent = static_cast<const SwipeQuickTimeEvent&>(source).swipeDistancePercent;
        });
    };
    switch (source.EventType()) {
        case QuickTimeEventType::SwipeUp: return swipe(static_cast<SwipeUpQuickTimeEvent*>(nullptr));
        case QuickTimeEventType::SwipeRight: return swipe(static_cast<SwipeRightQuickTimeEvent*>(nullptr));
        case QuickTimeEventType::SwipeLeft: return swipe(static_cast<SwipeLeftQuickTimeEvent*>(nullptr));
        case QuickTimeEventType::SwipeDown: return swipe(static_cast<SwipeDownQuickTimeEvent*>(nullptr));
        // Tap and any type not listed above end here; a tap has no swipe length to copy.
        default: return node.Add<TapQuickTimeEvent>();
    }
}

}  // namespace

void ChangePanTimeScale(const TimeScaleDesc& desc) {
    if (ApplicationManager* manager = ApplicationManager::InstanceIfExist()) {
        manager->ChangeTimeScale(desc.resultTimeScale, desc.duration, desc.curve, 0, true);
    }
}

QuickTimeEvent* MakeQuickTimeEvent(const std::vector<Ref<QuickTimeEvent>>& templates, QuickTimeEventType type,
                                   Node& parent) {
    // Empty entries in the list are skipped, and the first match wins.
    const auto found =
        std::ranges::find_if(templates, [&](const Ref<QuickTimeEvent>& t) { return t && t->EventType() == type; });
    return found == templates.end() ? nullptr : &MakeEvent(**found, parent);
}

std::deque<QuickTimeEventsPair> MakeQuickTimeEventsPairs(const std::vector<Ref<QuickTimeEvent>>& templates,
                                                         const std::vector<QuickTimeEventsPairDesc>& descs,
                                                         Node& parent) {
    std::deque<QuickTimeEventsPair> pairs;
    for (const QuickTimeEventsPairDesc& desc : descs) {
        QuickTimeEvent* event = MakeQuickTimeEvent(templates, desc.quickTimeEvent.quickTimeEventType, parent);
        auto timing = std::make_shared<ReleaseInTimeEvent>();
        // The bar gets its own copy of the preset, so it doesn't depend on `descs` staying alive.
        timing->Initialize(std::make_shared<ReleaseInTimeEventDesc>(desc.releaseInTimeEventDesc));
        // A pair is added even when `event` is null, which keeps the pairs in step with `descs`;
        // readers have to check the pointer.
        pairs.push_back({QuickTimeEventInfo{event, desc.quickTimeEvent.delay, desc.quickTimeEvent.duration}, timing});
    }
    return pairs;
}

}  // namespace julienne
