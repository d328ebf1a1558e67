/*
 * Gives code the game's physics layers as ready-made masks. The string constants are the lookup
 * keys, Table resolves them once in a run into a Masks record, and each accessor returns one field
 * of that record. CheckLayer and MaskOf work on plain numbers and do not touch the table.
 */
#pragma once

#include "engine/scene/Layers.h"

namespace julienne {

/// The physics layers that the game uses, as masks (and two as indices too), looked up by name on first use. A name
/// that the project lacks has index -1 and the mask of bit 31.
class GameLayers {
public:
    // The lookup uses the quoted texts, not the constants' names, so a layer renamed in the
    // project needs its text changed here.
    static constexpr const char* STATIC = "Static";
    static constexpr const char* DYNAMIC = "Dynamic";
    static constexpr const char* IGNORE_RAYCAST = "Ignore Raycast";
    static constexpr const char* VEHICLE = "Vehicle";
    static constexpr const char* GROUND = "Ground";
    static constexpr const char* OBSTACLE = "Obstacle";
    static constexpr const char* DEADLY = "Deadly";
    static constexpr const char* VEHICLE_COLLIDER_ENVIRONMENTS = "VehicleColliderEnvironments";
    static constexpr const char* WALL = "Wall";
    static constexpr const char* HOLE_GROUND = "HoleGround";
    // The text is longer than the constant's name suggests; the layer is looked up as
    // "AvoidGroundObstacle".
    static constexpr const char* AVOID_GROUND = "AvoidGroundObstacle";
    static constexpr const char* BALL = "Ball";
    static constexpr const char* GATES = "Gates";
    // Only the constant is spelled this way; the text that is looked up reads "CuttableForward".
    static constexpr const char* CUTTABLE_FORWEARD = "CuttableForward";
    static constexpr const char* CUTTABLE_BACKWARD = "CuttableBackward";
    static constexpr const char* FRYING_PLANE = "FryingPlane";
    static constexpr const char* FRYING_PLANE_OBJECTS = "FryingPlaneObjects";
    static constexpr const char* PLATE = "Plate";
    static constexpr const char* PLATE_OBJECTS = "PlateObjects";
    static constexpr const char* CONTAINER = "Container";
    // This name and the two after it have no field in Masks and no accessor, so Table does not
    // resolve them.
    static constexpr const char* GAME = "Game";
    static constexpr const char* UI = "UI";
    static constexpr const char* TRIGGER = "Trigger";

    // Whichever accessor runs first in a run builds the whole table, not just its own mask.
    static LayerMask StaticLayer() { return Table().staticLayer; }
    static LayerMask DynamicLayer() { return Table().dynamicLayer; }
    static LayerMask IgnoreRaycast() { return Table().ignoreRaycast; }
    static LayerMask VehicleLayer() { return Table().vehicleLayer; }
    static LayerMask GroundLayer() { return Table().groundLayer; }
    static LayerMask ObstacleLayer() { return Table().obstacleLayer; }
    static LayerMask DeadlyLayer() { return Table().deadlyLayer; }
    static LayerMask VehicleColliderEnvironmentsLayer() { return Table().vehicleColliderEnvironmentsLayer; }
    static LayerMask WallLayer() { return Table().wallLayer; }
    static LayerMask HoleGround() { return Table().holeGround; }
    static LayerMask AvoidGround() { return Table().avoidGround; }
    static LayerMask BallLayer() { return Table().ballLayer; }
    static LayerMask GatesLayer() { return Table().gatesLayer; }
    static LayerMask CuttableForwardLayer() { return Table().cuttableForwardLayer; }
    static LayerMask CuttableBackwardLayer() { return Table().cuttableBackwardLayer; }
    static LayerMask FryingPlaneLayer() { return Table().fryingPlaneLayer; }
    static LayerMask FryingPlaneObjectsLayer() { return Table().fryingPlaneObjectsLayer; }
    // Returns an index, not a mask: for layer 9 this is 9, while the accessor above gives 1 << 9 =
    // 512.
    static int FryingPlaneObjectsRealLayer() { return Table().fryingPlaneObjectsRealLayer; }
    static LayerMask PlateLayer() { return Table().plateLayer; }
    static LayerMask PlateObjectsLayer() { return Table().plateObjectsLayer; }
    // An index again, fit for the first argument of CheckLayer but not for the second.
    static int PlateObjectsRealLayer() { return Table().plateObjectsRealLayer; }
    static LayerMask ContainerLayer() { return Table().containerLayer; }

    /// Whether the layer's bit (its number modulo 32) is set in the mask.
    static bool CheckLayer(int layer, LayerMask mask) { return (mask & Layers::Bit(layer)) != 0; }
    /// The mask of one layer index; -1 (an unknown name) gives bit 31.
    static constexpr LayerMask MaskOf(int index) { return LayerMask{1} << (static_cast<unsigned>(index) & 31u); }

private:
    // A further layer needs a name constant, a field here, a line in Table and an accessor. A mask
    // without its line in Table stays 0, and CheckLayer then answers false for every layer.
    struct Masks {
        LayerMask staticLayer, dynamicLayer, ignoreRaycast, vehicleLayer, groundLayer, obstacleLayer, deadlyLayer,
            vehicleColliderEnvironmentsLayer, wallLayer, holeGround, avoidGround, ballLayer, gatesLayer,
            cuttableForwardLayer, cuttableBackwardLayer, fryingPlaneLayer, fryingPlaneObjectsLayer, plateLayer,
            plateObjectsLayer, containerLayer;
        // An unknown name shows here as -1, whereas its mask looks like that of a real layer 31.
        int fryingPlaneObjectsRealLayer, plateObjectsRealLayer;
    };

    // Hands out a const reference, so callers can read the masks but not change them.
    static const Masks& Table();
};

}  // namespace julienne
