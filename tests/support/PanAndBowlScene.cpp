/*
 * Lays out pieces, pan and bowl as plain data and builds nodes, colliders and bodies from it.
 * After that, `PanDriver` passes the elapsed time to `Drive` on each update, and `Drive` sets the
 * pan's pose from that time alone, while the pieces are left to the physics. `IsInBowl` and
 * `StateHash` read the outcome from the bodies and their nodes and change nothing.
 */
#include "support/PanAndBowlScene.h"

#include <bit>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "support/Slices.h"

namespace julienne {

namespace {

Node& AddWall(Node& parent, const WallLayout& wall, const char* name) {
    Node& node = Node::Create(name, &parent);
    // The pose is local, so a wall under the pan follows it wherever `Drive` puts it.
    node.SetLocalPosition(wall.position).SetLocalRotation(wall.rotation);
    node.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(wall.size); });
    return node;
}

// Takes the float's bits and not its value, so 0 and -0 hash differently, and the order in which
// values are mixed in counts.
void Mix(std::uint64_t& hash, float value) {
    hash ^= std::bit_cast<std::uint32_t>(value);
    hash *= 1099511628211ull;
}

// Rises from 0 at `from` to 1 at `to`, flat at both ends, and holds those values outside the
// range. A quarter of the way gives 0.0625 * 2.5 = 0.156. Subtracting a later ease from an earlier
// one makes a move that goes out and comes back.
float Ease(double from, double to, double t) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return static_cast<float>(x * x * (3 - 2 * x));
}

}  // namespace

std::vector<PieceLayout> LayPieces(int count, int side, Vector3 centre, float spacing, std::uint32_t seed) {
    Lcg random{seed};
    std::vector<PieceLayout> pieces;
    for (int i = 0; i < count; ++i) {
        PieceLayout piece;
        // Fills a row, then a layer, then the next layer up. With `side` 6 and `spacing` 2.5,
        // piece 40 is in layer 1, row 0, column 4, which puts it at (3.75, 2.5, -6.25) from the
        // centre.
        const int layer = i / (side * side), row = (i / side) % side, column = i % side;
        piece.position = centre + Vector3{(column - (side - 1) * 0.5f) * spacing, layer * spacing,
                                          (row - (side - 1) * 0.5f) * spacing};
        piece.rotation = Quaternion::Euler(random.Range(0, 360), random.Range(0, 360), random.Range(0, 360));
        // A lumpy chunk of about 1.8 units, its pivot well off its middle.
        const Vector3 size{random.Range(1.4f, 2.2f), random.Range(1.2f, 1.9f), random.Range(1.4f, 2.2f)};
        const Vector3 offset{0.8f, -0.3f, 0.4f};
        for (int p = 0; p < 40; ++p) {
            const Vector3 direction =
                Vector3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}.Normalized();
            // The random factor keeps each point between 85 and 100 percent of the way out, which
            // makes the chunk lumpy without deep dents.
            piece.points.push_back(offset + direction * size * 0.5f * random.Range(0.85f, 1.0f));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<WallLayout> LayTray(Vector3 centre, Vector3 innerSize, float height, float thickness) {
    // Distances from the centre to the middle of each wall, so that the inner faces enclose
    // exactly `innerSize`: 16 wide and 3 thick gives 9.5, with the face at 8. The walls across z
    // run the full outer width and close the corners.
    const float halfX = innerSize.x * 0.5f + thickness * 0.5f, halfZ = innerSize.z * 0.5f + thickness * 0.5f;
    const float wallY = centre.y + height * 0.5f;
    const float outerX = innerSize.x + 2 * thickness;
    return {
        {centre - Vector3{0, thickness * 0.5f, 0}, {}, {outerX, thickness, innerSize.z + 2 * thickness}},
        {{centre.x - halfX, wallY, centre.z}, {}, {thickness, height, innerSize.z}},
        {{centre.x + halfX, wallY, centre.z}, {}, {thickness, height, innerSize.z}},
        {{centre.x, wallY, centre.z - halfZ}, {}, {outerX, height, thickness}},
        {{centre.x, wallY, centre.z + halfZ}, {}, {outerX, height, thickness}},
    };
}

std::vector<WallLayout> LayBowl(Vector3 centre, float radius, float height, float thickness, int sides) {
    std::vector<WallLayout> walls;
    // The base is thick: through a thin slab, a piece that sinks past its middle is pushed out underneath.
    const float base = std::max(thickness, 4.0f);
    walls.push_back(
        {centre - Vector3{0, base * 0.5f, 0}, {}, {2 * radius + 2 * thickness, base, 2 * radius + 2 * thickness}});
    // The side of a polygon drawn around the outer radius, plus one thickness so that neighbours
    // overlap and leave no gap at the corners. Radius 13, thickness 1.5 and 12 sides give 7.77 +
    // 1.5 = 9.27.
    const float width = 2 * (radius + thickness) * std::tan(std::numbers::pi_v<float> / sides) + thickness;
    for (int i = 0; i < sides; ++i) {
        const float degrees = 360.0f * i / sides;
        const Quaternion turn = Quaternion::Euler(0, degrees, 0);
        walls.push_back(
            {centre + turn * Vector3{0, height * 0.5f, radius + thickness * 0.5f}, turn, {width, height, thickness}});
    }
    return walls;
}

WallLayout FloorLayout() { return {{0, -5, 0}, {}, {400, 10, 400}}; }

PanAndBowlScene::PanAndBowlScene(std::uint32_t seed) {
    Node& world = Node::Create("PanAndBowl");
    AddWall(world, FloorLayout(), "Floor");

    bowl = &Node::Create("Bowl", &world);
    for (const WallLayout& wall : LayBowl(kBowlCentre, kBowlRadius, kBowlHeight, 1.5f, kBowlSides)) {
        AddWall(*bowl, wall, "BowlWall");
    }

    // The pan is a hollow compound on a kinematic body, moved by its transform.
    pan = &Node::Create("Pan", &world);
    pan->SetLocalPosition({0, 10, 0});
    pan->Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
    // Laid around the origin because the walls are placed in the pan's own frame; its floor's top
    // is then at the pan's height, 10 at the start.
    for (const WallLayout& wall : LayTray({}, {16, 0, 16}, 7, 3.0f)) AddWall(*pan, wall, "PanWall");
    // The driver keeps a plain pointer to this object, so the scene has to stay where it is and
    // outlive the driver's updates.
    pan->Add<PanDriver>([&](PanDriver& driver) { driver.scene = this; });

    // 150 pieces in layers of 36 make four full layers and a fifth of 6.
    for (const PieceLayout& layout : LayPieces(kPieces, 6, {0, 12.5f, 0}, 2.5f, seed)) {
        Node& node = Node::Create("Piece", &world);
        node.SetLocalPosition(layout.position).SetLocalRotation(layout.rotation);
        Mesh mesh;
        mesh.vertices = layout.points;
        node.Add<ConvexCollider>([&](ConvexCollider& hull) {
            hull.SetMaxPoints(16);
            hull.SetMesh(Share(std::move(mesh)));
        });
        pieces.push_back(&node.Add<Rigidbody>());
    }
}

void PanAndBowlScene::Drive(double t) {
    // Settle, toss (a sharp rise and a stop), carry over the bowl, tilt it over the bowl, and put it back.
    const float toss = Ease(1.5, 1.85, t) - Ease(1.95, 2.6, t);
    const float carry = Ease(3.0, 6.0, t);
    // The tilt is held from `kPourEnds` until 11 and is gone by 12. The carry has no returning
    // part, so the pan ends upright at (26, 23, 0), still above the bowl.
    const float tilt = Ease(6.2, kPourEnds, t) - Ease(11.0, 12.0, t);
    const Vector3 position{carry * 26.0f, 10 + toss * 3 + carry * 13, 0};
    pan->SetLocalPosition(position);
    pan->SetLocalRotation(Quaternion::Euler(0, 0, -135 * tilt));
}

bool PanAndBowlScene::IsInBowl(const Rigidbody& piece) const {
    // The centre of mass, since a piece's node origin lies off its hull and could be outside while
    // the piece is in.
    const Vector3 p = piece.WorldCenterOfMass() - kBowlCentre;
    // One unit of sinking into the base is allowed, while a centre level with the rim is already
    // out.
    if (p.y <= -1.0f || p.y >= kBowlHeight) return false;
    // Inside every wall's face: the bowl is a polygon, whose corners reach beyond its inner circle.
    for (int i = 0; i < kBowlSides; ++i) {
        const Vector3 outward = Quaternion::Euler(0, 360.0f * i / kBowlSides, 0) * Vector3{0, 0, 1};
        // The distance along a wall's normal. A point 13.3 from the centre towards a corner is
        // 13.3 * cos(15°) = 12.85 along the nearest normals, so it is still inside.
        if (Dot(Vector3{p.x, 0, p.z}, outward) >= kBowlRadius) return false;
    }
    return true;
}

std::uint64_t PanAndBowlScene::StateHash() const {
    std::uint64_t hash = 14695981039346656037ull;
    // Goes through the pieces in the order they were created, so two runs compare equal only with
    // the same poses in the same order.
    for (const Rigidbody* piece : pieces) {
        const Node& node = piece->GetNode();
        const Vector3 p = node.Position();
        const Quaternion q = node.Rotation();
        for (const float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Mix(hash, value);
    }
    return hash;
}

// Makes the time given to `Drive` relative, so a scene built late in a run still plays from its
// beginning.
void PanDriver::OnStart() { started = Time::Now(); }

void PanDriver::OnUpdate() { scene->Drive(Time::Now() - started); }

}  // namespace julienne
