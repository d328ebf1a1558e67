#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class Node;
class TablewareContainer;

/// How a station hands its food to the next stage at its finish: the carrier flies to the receiver's unload spot,
/// straight or on a curve, while the camera goes to the next stage, and pours its food in. `LevelStage::HandOverToNext`
/// runs it; each field says where a station differs.
struct StageHandOver {
    /// What carries the food. When it is missing, or the next stage has no container, the stage finishes at once.
    Ref<TablewareContainer> carrier;
    /// The flight: on a curve from `curveFrom` through `curveVia` to the spot (a missing point is left out) when
    /// `curved`, straight otherwise.
    bool curved = false;
    Node* curveFrom = nullptr;
    Node* curveVia = nullptr;
    TranslateSettings settings;
    /// The carrier does not fly: the receiver takes the food from where it stands.
    bool staysInPlace = false;
    /// A pose the receiver keeps for this kind of carrier, looked for under its own; empty for none.
    std::string ownPose;
    /// Without an unload pose on the receiver nothing is handed over; otherwise the receiver's own pose serves.
    bool needsUnloadPose = false;
    /// The carrier keeps its rotation at the spot: the food is lifted out of it, not poured.
    bool staysLevel = false;
    /// The camera goes to the next stage's loading pose, or else to its own pose.
    bool cameraToLoad = true;
    /// Without a pour the stage finishes when the carrier arrives: the next stage takes the carrier itself.
    bool pours = true;
    /// Runs when the carrier arrives, before the pour; may be null.
    Callback arrived;
    /// Runs once the food is poured and must call `finish`, now or later; null calls it at once.
    std::function<void(Callback finish)> poured;
};

}  // namespace julienne
