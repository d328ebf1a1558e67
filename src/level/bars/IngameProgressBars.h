#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "level/bars/IFillBar.h"

namespace julienne {

class MTweenAnimation;
class MultiReleaseInTimeEvent;
class Node;
class RectTransform;
class ReleaseInTimeEvent;

/// Showing and hiding, common to the three timing bars. Neither stops the other timeline.
class IngameBarBase : public Component {
public:
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    void Show(bool immediately);
    /// `fromStart` replays the hide timeline from its beginning; otherwise it plays on from where it stands.
    void Hide(bool immediately, bool fromStart);

protected:
    Subscription _relativeCurvedProgressDisposable;
};

/// A straight bar with one correct window, drawn where the cursor will stand while the time lies inside it.
class IngameProgressBar : public IngameBarBase {
public:
    /// Drawn over `correctSpace`; the window is the stretch of `correctSpace` that it leaves uncovered.
    Ref<IFillBar> beforeCorrectSpace;
    Ref<IFillBar> correctSpace;
    /// Its width is the cursor's travel.
    Ref<RectTransform> progressBarRect;
    Ref<Node> cursor;

    void SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent);

private:
    std::shared_ptr<ReleaseInTimeEvent> _releaseInTimeEvent;
};

/// A straight bar with several windows, made from two segment templates.
class IngameMultiProgressBar : public IngameBarBase {
public:
    /// Each template's root carries an `IFillBar`. The copies go under `segmentParent`, later ones on top.
    Template beforeCorrectSpaceTemplate;
    Template correctSpaceTemplate;
    Ref<Node> segmentParent;
    Ref<RectTransform> progressBarRect;
    Ref<Node> cursor;

    /// A second event replaces the segments of the first.
    void SetReleaseInTimeEvent(std::shared_ptr<MultiReleaseInTimeEvent> releaseInTimeEvent);
    int SegmentCount() const { return static_cast<int>(_segments.size()); }

private:
    void AddSegment(const Template& segment, float fill);

    std::shared_ptr<MultiReleaseInTimeEvent> _multiReleaseInTimeEvent;
    std::vector<Ref<Node>> _segments;
};

/// A dial whose hand sweeps once round over the run; the windows are fixed sectors at their plain shares.
class IngameRoundProgressBar : public IngameBarBase {
public:
    Ref<IFillBar> beforeCorrectSpace;
    Ref<IFillBar> beforePerfectSpace;
    Ref<IFillBar> perfectSpace;
    Ref<IFillBar> correctSpace;
    /// Turns about its local x axis.
    Ref<Node> cursor;

    void SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent);

private:
    std::shared_ptr<ReleaseInTimeEvent> _releaseInTimeEvent;
};

}  // namespace julienne
