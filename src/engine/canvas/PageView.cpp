/*
 * Keeps a scroll position in pages and lays the pages out from it in each late update. A drag
 * moves the position directly; letting go, the buttons and GoToPage choose a page, towards which
 * OnUpdate glides until Arrive. StartChange, ChangePage and Arrive set their state before they
 * raise an event, so a handler sees the new state and repeated calls do not raise it twice.
 */
#include "engine/canvas/PageView.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/scene/Copy.h"

namespace julienne {
namespace {

/// Distances are in pages.
constexpr float kSwipeDistance = 0.12f;
// The glide only ever approaches its target, so it needs a distance at which it counts as arrived.
constexpr float kArrivalDistance = 0.003f;
/// How much of a drag past either end the content follows.
constexpr float kOverscroll = 0.3f;
constexpr float kGlidePerSecond = 16;

}  // namespace

void PageMarker::CopyFrom(const Component& source, const CopyMap& map) {
    selected = map(static_cast<const PageMarker&>(source).selected);
}

std::vector<Node*> PageView::Pages() const {
    std::vector<Node*> pages = content ? content->GetNode().Children() : std::vector<Node*>();
    std::erase_if(pages, [](const Node* page) { return !page->ActiveSelf() || page->IsDoomed(); });
    return pages;
}

int PageView::PageCount() const { return static_cast<int>(Pages().size()); }

void PageView::SetCurrentPage(int page) {
    if (page == _page || page < 0 || page >= PageCount()) return;
    _scroll = static_cast<float>(page);
    ChangePage(page);
}

// Clearing the drag flag makes the rest of a drag under way do nothing. A view that is not active
// arrives at once, rather than depend on OnUpdate for the glide.
void PageView::GoToPage(int page, bool immediately) {
    if (page < 0 || page >= PageCount()) return;
    _isDragged = false;
    StartChange();
    ChangePage(page);
    if (immediately || !IsActiveAndEnabled()) Arrive();
}

void PageView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    // Pressed at 0.3 with page 1 in view, the grip is 1.3; a finger now at 0.1 then wants a scroll
    // of 1.2. Only differences of Across count, so its origin does not matter.
    _grip = _scroll + Across(event.pressPosition);
    StartChange();
}

void PageView::OnDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    const float wanted = _grip - Across(event.position);
    // With three pages the last rest is at 2, so a wanted 2.5 shows as 2 + 0.3 * 0.5 = 2.15.
    _scroll = Lerp(Clamp(wanted, 0, static_cast<float>(PageCount() - 1)), wanted, kOverscroll);
}

void PageView::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(_isDragged, false)) return;
    const float swipe = Across(event.pressPosition) - Across(event.position);
    int page = RoundToInt(_scroll);
    // From page 1, a swipe of 0.2 to the left leaves the scroll at 1.2 and goes on to page 2,
    // while one of 0.1 rounds back to 1.
    if (std::abs(swipe) > kSwipeDistance) page = swipe > 0 ? CeilToInt(_scroll) : FloorToInt(_scroll);
    GoToPage(ClampInt(page, 0, PageCount() - 1));
}

void PageView::OnCreate() {
    if (previousButton) previousButton->onClick.AddAuthored(this, [this] { GoToPage(_page - 1); });
    if (nextButton) nextButton->onClick.AddAuthored(this, [this] { GoToPage(_page + 1); });
}

void PageView::OnUpdate() {
    if (!_isChanging || _isDragged) return;
    const float target = static_cast<float>(_page);
    // The exponent makes the glide independent of the frame rate: a gap of one page closes to the
    // arrival distance in about 0.36 seconds.
    _scroll = Lerp(target, _scroll, std::exp(-kGlidePerSecond * Time::UnscaledDelta()));
    if (std::abs(_scroll - target) < kArrivalDistance) Arrive();
}

void PageView::OnLateUpdate() {
    const float width = PageWidth();
    float x = -_scroll * width;
    for (Node* page : Pages()) {
        page->GetOrAdd<RectTransform>().SetAnchoredPosition({x, 0});
        x += width;
    }
    if (!markers) return;
    int index = 0;
    for (const PageMarker* marker : markers->GetAllInChildren<PageMarker>()) {
        if (marker->IsDoomed()) continue;
        if (marker->selected) marker->selected->SetActive(index == _page);
        ++index;
    }
}

float PageView::Across(Vector2 screenPoint) const {
    const std::optional<Vector2> local = Canvas::ScreenToLocal(GetNode(), screenPoint);
    return local && PageWidth() > 0 ? local->x / PageWidth() : 0;
}

void PageView::StartChange() {
    if (!std::exchange(_isChanging, true)) onChangeStarted.Raise();
}

void PageView::ChangePage(int page) {
    if (std::exchange(_page, page) != page) onPageChanged.Raise(page);
}

void PageView::Arrive() {
    _isDragged = false;
    _scroll = static_cast<float>(_page);
    if (std::exchange(_isChanging, false)) onChangeEnded.Raise(_page);
}

}  // namespace julienne
