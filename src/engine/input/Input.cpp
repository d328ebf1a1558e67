#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Service.h"

namespace julienne {

namespace {

/// One stay of a finger on the screen, as the platform has reported it so far.
struct Contact {
    int fingerId;
    Vector2 pressedAt;
    Vector2 latest;
    std::optional<TouchPhase> ending;
    /// What the game was last told.
    std::optional<Touch> told;

    Touch Advance() const {
        if (!told) return {fingerId, TouchPhase::Began, pressedAt, {}};
        const Vector2 delta = latest - told->position;
        // The last stretch of a drag gets a frame of its own before the release.
        if (delta != Vector2::Zero()) return {fingerId, TouchPhase::Moved, latest, delta};
        return {fingerId, ending.value_or(TouchPhase::Stationary), latest, {}};
    }
};

struct InputState {
    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    Vector2 pointer;
    bool isRightClickWaiting = false;
    bool wasRightClicked = false;
};

InputState& State() { return Service<InputState>(); }

Contact* HeldContact(int fingerId) {
    for (Contact& contact : State().contacts) {
        if (contact.fingerId == fingerId && !contact.ending) return &contact;
    }
    return nullptr;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vector2 Input::PointerPosition() { return State().pointer; }
bool Input::WasRightClicked() { return State().wasRightClicked; }

void Input::Press(int fingerId, Vector2 position) {
    if (Contact* unreleased = HeldContact(fingerId)) unreleased->ending = TouchPhase::Canceled;
    State().contacts.push_back({fingerId, position, position});
}

void Input::Move(int fingerId, Vector2 position) {
    if (Contact* contact = HeldContact(fingerId)) contact->latest = position;
}

void Input::Release(int fingerId, Vector2 position) {
    Move(fingerId, position);
    if (Contact* contact = HeldContact(fingerId)) contact->ending = TouchPhase::Ended;
}

void Input::RightClick() { State().isRightClickWaiting = true; }

void Input::CancelTouches() {
    for (Contact& contact : State().contacts) contact.ending = contact.ending.value_or(TouchPhase::Canceled);
}

void Input::BeginFrame() {
    InputState& state = State();
    state.wasRightClicked = std::exchange(state.isRightClickWaiting, false);
    std::erase_if(state.contacts, [](const Contact& contact) { return contact.told && contact.told->IsLifted(); });
    state.touches.clear();
    for (Contact& contact : state.contacts) {
        // A finger's next tap waits until its last one has been told in full.
        if (std::ranges::count(state.touches, contact.fingerId, &Touch::fingerId) > 0) continue;
        contact.told = contact.Advance();
        state.touches.push_back(*contact.told);
    }
    if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

}  // namespace julienne
