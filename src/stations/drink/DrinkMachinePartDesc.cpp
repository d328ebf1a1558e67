/*
 * Binds the descriptor's fields to their stored names; changing a string cuts the link to data
 * saved under it.
 */
#include "stations/drink/DrinkMachinePartDesc.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void DrinkMachinePartDesc::Fields(Archive& archive) {
    archive("machinePartType", machinePartType)("color", color)("transparency", transparency)(
        "fillingDuration", fillingDuration)("fillingCurve", fillingCurve);
}

}  // namespace julienne
