#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace julienne {

class Node;
class Rigidbody;

/// The plain data of a scene of food pieces and hollow containers, so that the engine and bare Bullet can build the
/// very same one. Lengths in units (about 3 cm).
struct PieceLayout {
    /// Hull points in the piece's node frame; the origin lies off the hull, as a cut piece keeps its source's pivot.
    std::vector<Vector3> points;
    Vector3 position;
    Quaternion rotation;
};

struct WallLayout {
    Vector3 position;
    Quaternion rotation;
    Vector3 size;
};

/// `count` pieces of about 1.8 units, in layers of `side` by `side` from `centre` up, `spacing` apart.
std::vector<PieceLayout> LayPieces(int count, int side, Vector3 centre, float spacing, std::uint32_t seed);
/// The walls of an open box: a floor `thickness` thick whose top is at `centre.y`, and four walls of `height`.
std::vector<WallLayout> LayTray(Vector3 centre, Vector3 innerSize, float height, float thickness);
/// A round bowl: a floor and `sides` walls around `radius`.
std::vector<WallLayout> LayBowl(Vector3 centre, float radius, float height, float thickness, int sides);

/// The floor: a thick slab whose top is y = 0.
WallLayout FloorLayout();

/// A pan moved only by its transform tosses 150 pieces, carries them over a bowl and pours them in.
class PanAndBowlScene {
public:
    static constexpr int kPieces = 150;
    static constexpr Vector3 kBowlCentre{30, 0, 0};
    static constexpr float kBowlRadius = 13;
    static constexpr float kBowlHeight = 9;
    static constexpr int kBowlSides = 12;
    static constexpr float kPourEnds = 8.0f;

    explicit PanAndBowlScene(std::uint32_t seed = 1);

    /// Moves the pan for the scene's time, which starts at 0 when the scene is built.
    void Drive(double seconds);
    bool IsInBowl(const Rigidbody& piece) const;
    /// Positions and rotations of every piece, bit for bit.
    std::uint64_t StateHash() const;

    Node* pan = nullptr;
    Node* bowl = nullptr;
    std::vector<Rigidbody*> pieces;
};

/// Moves a `PanAndBowlScene`'s pan every frame.
class PanDriver : public Component {
public:
    PanAndBowlScene* scene = nullptr;
    double started = 0;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace julienne
