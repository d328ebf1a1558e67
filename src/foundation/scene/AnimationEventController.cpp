/*
 * Writes the debug toss body as JSON text into the string beside it.
 */
#include "foundation/scene/AnimationEventController.h"

#include "engine/serialization/Json.h"

namespace julienne {

void AnimationEventController::CreateTossEventBody() { debugTossEventBodyString = Json::Write(debugTossEventBody); }

}  // namespace julienne
