#pragma once

#include <string>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Archive.h"
#include "foundation/util/MinMax.h"

namespace julienne {

using StringEvent = Event<const std::string&>;

/// Turns the named events of authored animation clips into an event that code listens to.
class AnimationEventController final : public Component {
public:
    /// The frying pan's toss, as an animation event's text argument carries it.
    struct TossEventBody {
        std::string eventName;
        MinMaxFloat pushForce;
        MinMaxFloat pushTilt;

        void Fields(Archive& archive) { archive("eventName", eventName)("pushForce", pushForce)("pushTilt", pushTilt); }
    };

    StringEvent AnimationEvent;
    /// An authoring aid: `CreateTossEventBody` writes the text of `debugTossEventBody` for a clip's event.
    TossEventBody debugTossEventBody;
    std::string debugTossEventBodyString;

    /// Called by clip events.
    void FireEvent(const std::string& eventName) { AnimationEvent.Raise(eventName); }
    void CreateTossEventBody();

    /// Run-time listeners go with it.
    void OnDestroy() override { AnimationEvent.RemoveAll(); }
};

}  // namespace julienne
