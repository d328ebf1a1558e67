#pragma once

#include "engine/core/Callback.h"

namespace julienne {

class Component;
struct EmojiIcons;
class MTweenAnimation;

/// How every ingredient bubble comes and goes, whichever component it is.
namespace bubble_motion {

/// Activates the bubble's node, plays `show` (if any) from its start and schedules the icons; `callback` (may be
/// empty) once it has appeared.
void Show(Component& bubble, MTweenAnimation* show, EmojiIcons& icons, Callback callback);
/// Plays `hide` (if any), from its start or from where it is, then deactivates the bubble's node and calls `callback`.
void Hide(Component& bubble, MTweenAnimation* hide, bool fromStart, Callback callback);

}  // namespace bubble_motion
}  // namespace julienne
