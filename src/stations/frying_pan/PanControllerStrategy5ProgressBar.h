#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

namespace julienne {

class IFillBar;
class ParticleSystem;

/// The heat bar of the hold-to-heat game: zone segments laid out from the timer's descriptor, four zone markers, a
/// cursor and a lever that follow the heat, and the bar's two heat effects. Widths are the bar's local units.
class PanControllerStrategy5ProgressBar : public Component {
public:
    /// Filled up to each zone bound; may be null.
    IFillBar* beforeCorrectSpace = nullptr;
    IFillBar* beforePerfectSpace = nullptr;
    IFillBar* perfectSpace = nullptr;
    IFillBar* correctSpace = nullptr;
    /// The width that places the cursor.
    float progressBarWidth = 10;
    Ref<Node> cursor;
    Ref<Node> leverTransform;
    float leverMaxAngle = 90;
    Ref<ParticleSystem> defaultGrillEffect;
    Ref<ParticleSystem> higherGrillEffect;
    /// Markers: too cold, too hot, perfect, correct.
    Ref<Node> offImage, xImage, greenImage, yellowImage;
    /// The frame's width, which lays the markers out.
    float parentWidth = 10;

    void SetTimer(std::shared_ptr<PanControllerStrategy5Timer> timer);
    /// The show and hide animations belong to the display that holds the bar; here they only switch it.
    void Show(bool immediately);
    void Hide(bool immediately, bool fromStart);
    bool IsShown() const { return _shown; }

private:
    void PlaceCursor(float progress);

    std::shared_ptr<PanControllerStrategy5Timer> _timer;
    Subscriptions _subscriptions;
    bool _shown = false;
};

}  // namespace julienne
