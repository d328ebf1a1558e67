#include "foundation/pool/PoolSettings.h"

#include "engine/serialization/Archive.h"

namespace julienne {

PoolSettings::PoolSettings(const PoolSettings& source) { *this = source; }

PoolSettings& PoolSettings::operator=(const PoolSettings& source) {
    prewarm = source.prewarm;
    autoCreate = source.autoCreate;
    autoEnableDisable = source.autoEnableDisable;
    _debug = source._debug;
    SetMinItems(source.minItems);
    SetThreshold(source.threshold);
    SetSpeed(source.speed);
    return *this;
}

void PoolSettings::Validate() {
    SetMinItems(minItems);
    SetThreshold(threshold);
    SetSpeed(speed);
}

void PoolSettings::Fields(Archive& archive) {
    archive("prewarm", prewarm)("autoCreate", autoCreate)("autoEnableDisable", autoEnableDisable)("minItems", minItems)(
        "threshold", threshold)("speed", speed)("debug", _debug);
    if (archive.IsReading()) Validate();
}

}  // namespace julienne
