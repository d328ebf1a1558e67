/*
 * Names the three move settings for an archive, so stored data depends on these names.
 */
#include "level/tableware/TablewareTypes.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void TranslateSettings::Fields(Archive& archive) {
    archive("duration", duration)("velocity", velocity)("curve", curve);
}

}  // namespace julienne
