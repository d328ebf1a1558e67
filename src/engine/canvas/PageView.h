#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"

namespace julienne {

/// One of the dots that show which page of a `PageView` is in view.
class PageMarker final : public Component {
public:
    /// Active while the marker's page is the current one.
    Ref<Node> selected;

    void CopyFrom(const Component& source, const CopyMap& map) override;
};

/// Pages side by side, each as wide as this rectangle, which are swiped and come to rest on a whole page. Pages and
/// markers may be added at any time.
class PageView final : public Component, public IDragHandler {
public:
    /// Its children are the pages.
    Ref<RectTransform> content;
    /// Optional; the `PageMarker`s below it stand for the pages, in order.
    Ref<Node> markers;
    /// Optional.
    Ref<Button> previousButton, nextButton;

    /// Every start is followed by exactly one end, also when the page stays the same.
    Event<> onChangeStarted;
    Event<int> onPageChanged;
    Event<int> onChangeEnded;

    int PageCount() const;
    int CurrentPage() const { return _page; }
    /// Jumps, and raises only `onPageChanged`. Ignored for the current page and for one that does not exist.
    void SetCurrentPage(int page);
    /// A whole change, from start to end. Ignored for a page that does not exist.
    void GoToPage(int page, bool immediately = false);
    void SnapToClosestPage() { GoToPage(ClampInt(RoundToInt(_scroll), 0, PageCount() - 1)); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Arrive(); }

private:
    std::vector<Node*> Pages() const;
    float PageWidth() const { return GetNode().GetOrAdd<RectTransform>().Width(); }
    /// Where a screen point lies across the view, in pages.
    float Across(Vector2 screenPoint) const;
    void StartChange();
    void ChangePage(int page);
    /// Puts the current page in view and ends a change that is under way.
    void Arrive();

    int _page = 0;
    /// In pages.
    float _scroll = 0;
    /// The place in the content, in pages, that lies under the finger.
    float _grip = 0;
    bool _isDragged = false;
    bool _isChanging = false;
};

}  // namespace julienne
