/*
 * Turns each frame's touches into gestures, one for each finger that pressed something, and keeps
 * them in a shared service between frames. Dispatch starts a gesture on a new touch, feeds it
 * later movement and drops it on release; with no enabled system it cancels them all. The same
 * Gesture lookup also answers which areas could be pressed, so PressableAreas follows the rules of
 * real touches.
 */
#include "engine/canvas/pointer/EventSystem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/pointer/Gesture.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugGui.h"

namespace julienne {
namespace {

/// Fractions of a rectangle at which a free spot is looked for.
constexpr Vector2 kProbes[] = {{0.5f, 0.5f},  {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f},
                               {0.75f, 0.5f}, {0.5f, 0.05f}, {0.5f, 0.95f}};

// Shared by all event systems. Enabled ones are counted rather than flagged, so switching off one
// of two leaves input on.
struct Pointers {
    int enabledSystems = 0;
    std::vector<Gesture> gestures;
};

// The list is emptied before any handler runs, so a handler that leads back here finds nothing
// left to cancel twice.
void CancelGestures() {
    for (Gesture& gesture : std::exchange(Service<Pointers>().gestures, {})) gesture.Cancel();
}

std::optional<Gesture> GestureFor(const Touch& touch) {
    const Graphic* graphic = Canvas::GraphicAt(touch.position);
    return graphic ? std::optional(Gesture(*graphic, touch)) : std::nullopt;
}

void Begin(const Touch& touch, std::vector<Gesture>& gestures) {
    // A touch on the testers' panel is the panel's, not the interface's below it.
    if (DebugGui::Covers(touch.position)) return;
    // A finger is refused when another already holds the same press target or drag handler.
    // Without a gesture, its later movement and release are ignored by Continue.
    std::optional<Gesture> gesture = GestureFor(touch);
    if (!gesture ||
        std::ranges::any_of(gestures, [&](const Gesture& held) { return held.SharesHandlerWith(*gesture); })) {
        return;
    }
    gestures.emplace_back(std::move(*gesture)).Press();
}

void Continue(const Touch& touch, std::vector<Gesture>& gestures) {
    const auto gesture = std::ranges::find(gestures, touch.fingerId, &Gesture::FingerId);
    if (gesture == gestures.end()) return;
    // An ended touch is moved first, so that Lift judges the click by the final position. A
    // cancelled one brings no movement.
    if (touch.phase != TouchPhase::Canceled) gesture->Move(touch);
    if (!touch.IsLifted()) return;
    touch.phase == TouchPhase::Ended ? gesture->Lift() : gesture->Cancel();
    gestures.erase(gesture);
}

/// Where on a graphic a finger would press what the graphic presses, trying a few spots: the points to ask about.
std::vector<Vector2> ProbePoints(const Graphic& graphic) {
    // Points off the screen are left out, and the rest keep the order of `kProbes`, so the middle
    // is preferred when it is free.
    std::vector<Vector2> points;
    const Rect screen = Rect::FromMinMax({}, Platform::Current().ScreenSize());
    const Rect& rect = graphic.GetRectTransform().GetRect();
    for (const Vector2 probe : kProbes) {
        const Vector3 world = graphic.GetNode().TransformPoint(Vector3(rect.Min() + rect.Size() * probe));
        const Vector2 point = graphic.GetCanvas()->WorldToScreen(world);
        if (screen.Contains(point)) points.push_back(point);
    }
    return points;
}

}  // namespace

void EventSystem::Dispatch() {
    if (!AcceptsInput()) return CancelGestures();
    std::vector<Gesture>& gestures = Service<Pointers>().gestures;
    // Walks a copy of the touches, so the loop does not depend on the input's own list while
    // handlers run.
    for (const Touch& touch : std::vector(Input::Touches())) {
        touch.phase == TouchPhase::Began ? Begin(touch, gestures) : Continue(touch, gestures);
    }
}

bool EventSystem::AcceptsInput() { return Service<Pointers>().enabledSystems > 0; }

bool EventSystem::IsPointerOverUI() {
    const Vector2 pointer = Input::PointerPosition();
    return Canvas::GraphicAt(pointer) != nullptr || DebugGui::Covers(pointer);
}

std::vector<PressableArea> EventSystem::PressableAreas() {
    // Every probe of every target is asked about in one walk of the canvases.
    struct Candidate {
        Node* target;
        // A half-open range in `points`: if the first target has 7 probes and the next 4, they
        // hold 0 to 7 and 7 to 11.
        std::size_t firstPoint, endPoint;
    };
    std::vector<Candidate> candidates;
    std::vector<Vector2> points;
    for (const Graphic* graphic : Canvas::RaycastTargets()) {
        // This gesture is never pressed; it only looks up the handlers. While input is off no
        // handler listens, so each target is null and the result is empty.
        Node* target = Gesture(*graphic, {}).PressTarget();
        if (!target) continue;
        const std::vector<Vector2> probes = ProbePoints(*graphic);
        candidates.push_back({target, points.size(), points.size() + probes.size()});
        points.insert(points.end(), probes.begin(), probes.end());
    }
    const std::vector<const Graphic*> topmost = Canvas::GraphicsAt(points);
    std::vector<PressableArea> areas;
    for (const Candidate& candidate : candidates) {
        for (std::size_t i = candidate.firstPoint; i < candidate.endPoint; ++i) {
            // Compares press targets, not graphics: a label in front of its own button still leads
            // to the button and does not count as covering it.
            if (!topmost[i] || Gesture(*topmost[i], {.position = points[i]}).PressTarget() != candidate.target)
                continue;
            // Several graphics can lead to one node, which is listed once, at the first free spot
            // found.
            if (std::ranges::none_of(areas, [&](const PressableArea& known) { return known.node == candidate.target; }))
                areas.push_back(PressableArea{candidate.target, points[i]});
            break;
        }
    }
    return areas;
}

void EventSystem::OnEnable() { ++Service<Pointers>().enabledSystems; }

// Held gestures are not cancelled here; the next Dispatch sees the count and does it.
void EventSystem::OnDisable() { --Service<Pointers>().enabledSystems; }

void EventSystem::OnPause(bool paused) {
    if (paused) CancelGestures();
}

}  // namespace julienne
