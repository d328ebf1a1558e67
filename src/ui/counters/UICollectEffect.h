#pragma once

#include <memory>

#include "engine/math/Curve.h"
#include "engine/scene/Template.h"
#include "foundation/audio/Feedback.h"
#include "foundation/util/MinMax.h"

namespace julienne {

class TemplatePool;
class UIValueCounter;

/// Flies many small currency icons from a point into a counter. Each arrival adds its share of the amount; the last
/// one adds the remainder, so the counter grows by exactly the amount, and plays the counter's collect animation.
/// A collection cannot be cancelled: its launches and flights belong to the effect, not to the caller.
class UICollectEffect final : public Component {
public:
    Ref<UIValueCounter> counter;
    Template objectsTemplate;
    /// Drawn per icon: the burst speed, its decay per second and the flight's length in seconds.
    MinMaxFloat velocity{20, 30};
    MinMaxFloat velocityDamping{3, 5};
    MinMaxFloat collectDuration{0.8f, 1.2f};
    /// Pull towards the counter over the flight.
    Curve collectVelocityCurve;
    /// Seconds before an icon starts to fly, and between two launches.
    MinMaxFloat collectDelay{0.05f, 0.15f};
    MinMaxFloat createNewGemDelay{0.02f, 0.05f};
    int maxCount = 30;
    Feedback collectFeedback;
    int count = 10;
    int resultValue = 10;

    /// `position` is a world point; its z is replaced by the effect's own.
    void Collect(int iconCount, int amount, Vector3 position, Callback onFinisCallback);
    void Play();

    /// Icons in flight now.
    int FlyingCount() const;

    // For the flight routine.
    struct Collection;
    void Arrive(const std::shared_ptr<Collection>& collection, Node& icon);

    void OnStart() override;

private:
    void Launch(const std::shared_ptr<Collection>& collection);

    /// The icon template's pool, made when missing, for whoever pools the icon; the flights make and destroy their
    /// own copies.
    Ref<TemplatePool> _objectsPool;
};

}  // namespace julienne
