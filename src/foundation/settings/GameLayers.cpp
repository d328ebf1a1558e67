/*
 * Builds the table behind the accessors of GameLayers. The first call to Table in a run resolves
 * the names and keeps the results in a service; later calls return them without another lookup.
 */
#include "foundation/settings/GameLayers.h"

#include "engine/core/Service.h"

namespace julienne {

namespace {

// Turns a name into an index and the index into one bit: index 8 gives 1 << 8 = 256.
LayerMask MaskNamed(const char* name) { return GameLayers::MaskOf(Layers::Find(name)); }

}  // namespace

const GameLayers::Masks& GameLayers::Table() {
    // Per run, since each run reads its own layer names.
    struct State {
        Masks masks{};
        bool isBuilt = false;
    };
    State& state = Service<State>();
    // Layer names must be in place before the first call, since a built table is not refreshed.
    if (state.isBuilt) return state.masks;
    Masks& m = state.masks;
    m.staticLayer = MaskNamed(STATIC);
    m.dynamicLayer = MaskNamed(DYNAMIC);
    m.ignoreRaycast = MaskNamed(IGNORE_RAYCAST);
    m.vehicleLayer = MaskNamed(VEHICLE);
    m.groundLayer = MaskNamed(GROUND);
    m.obstacleLayer = MaskNamed(OBSTACLE);
    m.deadlyLayer = MaskNamed(DEADLY);
    m.vehicleColliderEnvironmentsLayer = MaskNamed(VEHICLE_COLLIDER_ENVIRONMENTS);
    m.wallLayer = MaskNamed(WALL);
    m.holeGround = MaskNamed(HOLE_GROUND);
    m.avoidGround = MaskNamed(AVOID_GROUND);
    m.ballLayer = MaskNamed(BALL);
    m.gatesLayer = MaskNamed(GATES);
    m.cuttableForwardLayer = MaskNamed(CUTTABLE_FORWEARD);
    m.cuttableBackwardLayer = MaskNamed(CUTTABLE_BACKWARD);
    m.fryingPlaneLayer = MaskNamed(FRYING_PLANE);
    m.fryingPlaneObjectsLayer = MaskNamed(FRYING_PLANE_OBJECTS);
    // Keeps the plain index beside the mask, because a layer number and a bit mask are not
    // interchangeable.
    m.fryingPlaneObjectsRealLayer = Layers::Find(FRYING_PLANE_OBJECTS);
    m.plateLayer = MaskNamed(PLATE);
    m.plateObjectsLayer = MaskNamed(PLATE_OBJECTS);
    m.plateObjectsRealLayer = Layers::Find(PLATE_OBJECTS);
    m.containerLayer = MaskNamed(CONTAINER);
    state.isBuilt = true;
    return m;
}

}  // namespace julienne
