/*
 * Fetches the current Application through the service lookup, and builds its identifier and
 * version from preprocessor macros.
 */
#include "engine/platform/Application.h"

#include "engine/core/Service.h"

namespace julienne {

Application& Application::Current() { return Service<Application>(); }

std::string Application::Identifier() { return JULIENNE_APPLICATION_ID; }

std::string Application::Version() { return JULIENNE_VERSION; }

}  // namespace julienne
