#pragma once

#include <string>
#include <type_traits>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"

namespace julienne::content::ui {

/// Room kept free inside the edges of a parent, in design pixels.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Margins() = default;
    Margins(float all) : Margins(all, all) {}
    Margins(float sides, float topAndBottom) : Margins(sides, topAndBottom, sides, topAndBottom) {}
    Margins(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}
};

/// A node of the interface while a template builds it, with `->` leading to its main component. It stands in wherever
/// a `Node&` is wanted, and can be assigned to a `Ref` to its node or to any component on it.
template <class T>
class Widget {
public:
    explicit Widget(T& component) : _component(&component) {}

    T* operator->() const { return _component; }
    T& operator*() const { return *_component; }
    Node& GetNode() const { return _component->GetNode(); }
    RectTransform& Transform() const { return GetNode().template GetOrAdd<RectTransform>(); }
    /// For fading; added on first use.
    CanvasGroup& Group() const { return GetNode().template GetOrAdd<CanvasGroup>(); }
    template <class U>
    U& Add() const {
        return GetNode().template Add<U>();
    }

    operator Node&() const { return GetNode(); }
    template <class U>
    operator Ref<U>() const {
        if constexpr (std::is_same_v<U, Node>) {
            return &GetNode();
        } else {
            return GetNode().template Get<U>();
        }
    }

    /// Puts its middle at an offset (y up) from a point of the parent, such as `Align::kTop`.
    Widget At(Vector2 anchor, float x = 0, float y = 0) const {
        const Vector2 size = Transform().Size();
        Transform().SetAnchors(anchor, anchor).SetSizeDelta(size).SetAnchoredPosition({x, y});
        return *this;
    }
    /// The same from the middle of the parent.
    Widget At(float x, float y) const { return At(Align::kCenter, x, y); }
    /// Follows the parent's edges.
    Widget Stretch(Margins margins = {}) const {
        Transform()
            .SetAnchors(Align::kBottomLeft, Align::kTopRight)
            .SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
        return *this;
    }
    Widget Sized(float width, float height) const {
        Transform().SetSize({width, height});
        return *this;
    }
    /// Makes another point than the middle the one that `At` places and that it scales and turns about.
    Widget Pivot(Vector2 pivot) const {
        Transform().SetPivot(pivot);
        return *this;
    }
    /// Counter-clockwise.
    Widget Turned(float degrees) const {
        GetNode().SetLocalEulerAngles({0, 0, degrees});
        return *this;
    }
    Widget Named(std::string name) const {
        GetNode().SetName(std::move(name));
        return *this;
    }
    Widget Inactive() const {
        GetNode().SetActive(false);
        return *this;
    }
    /// For pictures and labels.
    Widget Tinted(Color color) const {
        _component->SetColor(color);
        return *this;
    }

private:
    T* _component;
};

}  // namespace julienne::content::ui
