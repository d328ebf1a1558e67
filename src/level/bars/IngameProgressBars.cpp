/*
 * Draws timing windows as overlapping fills and moves a cursor over them. Each
 * `SetReleaseInTimeEvent` keeps the new event, drops the old cursor subscription, sets the fills
 * once and then follows the event's curved progress. The bars only read the event; its owner must
 * call its update for the cursor to move. Fills are not refreshed if the window changes later.
 */
#include "level/bars/IngameProgressBars.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/ReleaseInTimeEvent.h"

namespace julienne {
namespace {

// Unassigned bars are skipped, so a prefab may leave some out.
void Fill(const Ref<IFillBar>& bar, float factor) {
    if (bar) bar->UpdateFill(factor, true);
}

/// Places the cursor along a bar centred on its pivot, now and at every move of the event's cursor.
Subscription BindCursor(Component& owner, const Observable<float>& progress, const RectTransform* rect,
                        Ref<Node> cursor) {
    // The width is read once, when binding. With width 200, progress 0 gives x = -100, 0.5 gives 0
    // and 1 gives 100; without a rect the cursor stays at the centre.
    const float width = rect ? rect->Width() : 0;
    return progress.Subscribe(&owner, [width, cursor](const float& v) {
        if (cursor) cursor->SetLocalPosition({width * v - width / 2, 0, 0});
    });
}

}  // namespace

void IngameBarBase::Show(bool immediately) {
    if (!showAnimation) return;
    if (immediately) {
        showAnimation->SetEndState();
    } else {
        showAnimation->PlayForwardFromStart();
    }
}

void IngameBarBase::Hide(bool immediately, bool fromStart) {
    if (!hideAnimation) return;
    if (immediately) {
        hideAnimation->SetEndState();
    } else if (fromStart) {
        hideAnimation->PlayForwardFromStart();
    } else {
        hideAnimation->PlayForward();
    }
}

void IngameProgressBar::SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent) {
    _releaseInTimeEvent = std::move(releaseInTimeEvent);
    // Disposed before the null test, so passing null detaches the cursor from the old event. The
    // fills keep their last values.
    _relativeCurvedProgressDisposable.Dispose();
    if (!_releaseInTimeEvent) return;
    Fill(beforeCorrectSpace, _releaseInTimeEvent->RelativeCurvedCorrectTimeDelay());
    Fill(correctSpace, _releaseInTimeEvent->RelativeCurvedCorrectTimeDuration());
    _relativeCurvedProgressDisposable =
        BindCursor(*this, _releaseInTimeEvent->RelativeCurvedProgress, progressBarRect, cursor);
}

void IngameMultiProgressBar::AddSegment(const Template& segment, float fill) {
    Node* copy = Instantiate(segment, segmentParent);
    if (!copy) return;
    copy->SetActive(true);
    if (IFillBar* bar = copy->Get<IFillBar>()) bar->UpdateFill(fill, true);
    // Kept even without an `IFillBar`, so that the next event can destroy the copy.
    _segments.emplace_back(copy);
}

void IngameMultiProgressBar::SetReleaseInTimeEvent(std::shared_ptr<MultiReleaseInTimeEvent> releaseInTimeEvent) {
    _multiReleaseInTimeEvent = std::move(releaseInTimeEvent);
    _relativeCurvedProgressDisposable.Dispose();
    // The old copies go before the null test: a null event leaves this bar without segments.
    for (const Ref<Node>& segment : _segments) {
        if (segment) segment->Destroy();
    }
    _segments.clear();
    if (!_multiReleaseInTimeEvent) return;
    std::vector<MultiReleaseInTimeEvent::EventTime> windows = _multiReleaseInTimeEvent->EventsTimes();
    // The windows come in authored order, while the layering below needs them by start time,
    // latest first.
    std::ranges::stable_sort(windows, {}, &MultiReleaseInTimeEvent::EventTime::relativeCurvedCorrectTimeDelay);
    std::ranges::reverse(windows);
    // The templates are never shown themselves. The latest window's pair lies at the bottom: each window shows its
    // correct colour from its start to its end.
    for (const MultiReleaseInTimeEvent::EventTime& window : windows) {
        // The field named duration holds the window's end. Windows 0.2 to 0.4 and 0.6 to 0.8 are
        // laid as 0.8, 0.6, 0.4, 0.2, each covering the left part of the one before, so the
        // correct colour shows only inside the two windows.
        AddSegment(correctSpaceTemplate, window.relativeCurvedCorrectTimeDuration);
        AddSegment(beforeCorrectSpaceTemplate, window.relativeCurvedCorrectTimeDelay);
    }
    _relativeCurvedProgressDisposable =
        BindCursor(*this, _multiReleaseInTimeEvent->RelativeCurvedProgress, progressBarRect, cursor);
}

void IngameRoundProgressBar::SetReleaseInTimeEvent(std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent) {
    _releaseInTimeEvent = std::move(releaseInTimeEvent);
    _relativeCurvedProgressDisposable.Dispose();
    if (!_releaseInTimeEvent) return;
    Fill(beforePerfectSpace, _releaseInTimeEvent->RelativePerfectTimeDelay());
    Fill(perfectSpace, _releaseInTimeEvent->RelativePerfectTimeDuration());
    Fill(beforeCorrectSpace, _releaseInTimeEvent->RelativeCorrectTimeDelay());
    Fill(correctSpace, _releaseInTimeEvent->RelativeCorrectTimeDuration());
    const Ref<Node> hand = cursor;
    _relativeCurvedProgressDisposable =
        _releaseInTimeEvent->RelativeCurvedProgress.Subscribe(this, [hand](const float& v) {
            // One full turn for progress 0 to 1: 0.25 stands at 90 degrees.
            if (hand) hand->SetLocalEulerAngles({v * 360, 0, 0});
        });
}

}  // namespace julienne
