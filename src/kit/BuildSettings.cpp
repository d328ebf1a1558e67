/*
 * Turns the two build-time key macros into strings, made anew per call.
 */
#include "kit/BuildSettings.h"

namespace julienne {

std::string BuildSettings::ApplicationKey() { return JULIENNE_APPLICATION_KEY; }

std::string BuildSettings::AttributionKey() { return JULIENNE_ATTRIBUTION_KEY; }

}  // namespace julienne
