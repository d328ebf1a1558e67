/*
 * Turns signed distances, negative inside, into meshes, with a cluster of blended balls as the
 * ready-made case. Blob folds its balls into one distance with SmoothUnion and passes it to
 * Implicit, which runs a SurfaceNet over a grid around the bounds. The net samples all nodes, then
 * places vertices, then joins them with quads; each pass reads what the earlier ones stored, so
 * their order is fixed. Blob then repeats its fold at each finished vertex to colour it.
 */
#include <algorithm>
#include <cmath>

#include "content/modelling/Patterns.h"
#include "content/modelling/Shapes.h"

namespace julienne::content {
namespace {

/// A node of the grid, or the cell whose lowest corner it is.
struct Cell {
    int x = 0, y = 0, z = 0;

    static Cell All(int value) { return {value, value, value}; }
    Cell operator+(Cell b) const { return {x + b.x, y + b.y, z + b.z}; }
    Cell operator-(Cell b) const { return {x - b.x, y - b.y, z - b.z}; }
    Vector3 ToVector() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};

/// Meshes a signed distance by surface nets: a vertex in each grid cell that the surface crosses, and a quad across
/// each grid edge that it crosses.
class SurfaceNet {
public:
    SurfaceNet(const std::function<float(Vector3)>& distance, const Bounds& bounds, int cells) : _distance(distance) {
        const Vector3 size = bounds.size;
        _step = std::max({size.x, size.y, size.z}) / cells;
        // Three extra nodes leave at least a step of margin on every side, so a surface within the
        // bounds closes before the grid ends. A size of 4 x 2 x 1 with 8 cells gives a step of 0.5
        // and 11 x 7 x 5 nodes: 10 steps, or 5 units, along the side of 4.
        _count = Cell{CeilToInt(size.x / _step), CeilToInt(size.y / _step), CeilToInt(size.z / _step)} + Cell::All(3);
        _origin = bounds.center - (_count - Cell::All(1)).ToVector() * (_step / 2);
    }

    // Good for one call only, as it appends to the samples and moves the model out. Samples are
    // pushed with x running fastest, which is the order Index relies on.
    Model Build() {
        ForEach({}, _count, [&](Cell node) { _samples.push_back(_distance(Position(node))); });
        _vertexOf.assign(_samples.size(), 0);
        ForEach({}, _count - Cell::All(1), [&](Cell cell) { PlaceVertex(cell); });
        // Starts at 1 because AddQuad looks one cell back, and stops one node early because it
        // reads the next node along the axis.
        ForEach(Cell::All(1), _count - Cell::All(1), [&](Cell node) {
            for (int axis = 0; axis < 3; ++axis) AddQuad(node, axis);
        });
        return std::move(_model);
    }

private:
    template <class Visit>
    static void ForEach(Cell from, Cell to, Visit visit) {
        for (int z = from.z; z < to.z; ++z) {
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) visit(Cell{x, y, z});
            }
        }
    }

    static Cell Unit(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }
    size_t Index(Cell node) const { return (static_cast<size_t>(node.z) * _count.y + node.y) * _count.x + node.x; }
    Vector3 Position(Cell node) const { return _origin + node.ToVector() * _step; }
    bool IsInside(Cell node) const { return _samples[Index(node)] < 0; }

    Vector3 Slope(Vector3 point) const {
        Vector3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3 probe = Unit(axis).ToVector() * (_step / 4);
            slope[axis] = _distance(point + probe) - _distance(point - probe);
        }
        return slope.Normalized();
    }

    void PlaceVertex(Cell cell) {
        Vector3 sum;
        float crossings = 0;
        ForEach(cell, cell + Cell::All(2), [&](Cell from) {
            for (int axis = 0; axis < 3; ++axis) {
                const Cell to = from + Unit(axis);
                // Keeps the 12 edges of the cell out of 24 candidates. The position test must come
                // first: it stops IsInside from reading past the last node of the grid.
                if ((from - cell).ToVector()[axis] > 0 || IsInside(from) == IsInside(to)) continue;
                const float a = _samples[Index(from)], b = _samples[Index(to)];
                // The signs differ, so a - b is never zero. With a = -1 and b = 3 the crossing
                // lies 0.25 of the way along.
                sum += LerpUnclamped(Position(from), Position(to), a / (a - b));
                ++crossings;
            }
        });
        if (crossings == 0) return;
        // The mean of the crossings lies a little inside a rounded surface.
        Vector3 point = sum / crossings;
        // One step along the slope onto the surface, held to a quarter of a grid step so that a
        // distance which is not exact cannot throw the vertex far off.
        point -= Slope(point) * std::clamp(_distance(point), -_step / 4, _step / 4);
        _vertexOf[Index(cell)] = static_cast<int>(_model.vertices.size());
        _model.vertices.push_back({point, Slope(point)});
    }

    void AddQuad(Cell node, int axis) {
        if (IsInside(node) == IsInside(node + Unit(axis))) return;
        const Cell u = Unit(axis + 1), v = Unit(axis + 2);
        // The four cells around a crossed edge all contain that edge, so PlaceVertex has given
        // each a vertex and the filler 0 in _vertexOf is never taken for one.
        const int a = _vertexOf[Index(node - u - v)], c = _vertexOf[Index(node)];
        int b = _vertexOf[Index(node - v)], d = _vertexOf[Index(node - u)];
        // Reverses the winding when the outside lies at the node's end of the edge, so that all
        // quads face outwards.
        if (!IsInside(node)) std::swap(b, d);
        _model.indices.insert(_model.indices.end(), {a, b, c, a, c, d});
    }

    // Not owned: the function must outlive the net, as it does in Implicit, where the net is a
    // temporary.
    const std::function<float(Vector3)>& _distance;
    float _step;
    Cell _count;
    Vector3 _origin;
    std::vector<float> _samples;
    std::vector<int> _vertexOf;
    Model _model;
};

float DistanceTo(const Ball& ball, Vector3 point) { return Distance(point, ball.centre) - ball.radius; }

}  // namespace

// Equals the plain minimum once a and b differ by blend or more, and dips below it by at most
// blend / 4. With a = b = 1 and blend = 2 the result is 0.5.
float SmoothUnion(float a, float b, float blend) {
    if (blend <= 0) return std::min(a, b);
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

Model Implicit(const std::function<float(Vector3)>& distance, const Bounds& bounds, int cells) {
    return SurfaceNet(distance, bounds, cells).Build();
}

Model Blob(const std::vector<Ball>& balls, float blend, int cells) {
    if (balls.empty()) return {};
    Vector3 low = balls.front().centre, high = low;
    for (const Ball& ball : balls) {
        low = Min(low, ball.centre - Vector3::One() * (ball.radius + blend / 2));
        high = Max(high, ball.centre + Vector3::One() * (ball.radius + blend / 2));
    }
    const auto sample = [&](Vector3 point) {
        std::pair result(DistanceTo(balls.front(), point), balls.front().color);
        auto& [distance, color] = result;
        for (size_t i = 1; i < balls.size(); ++i) {
            const float own = DistanceTo(balls[i], point);
            // Must run before distance is updated, as it compares this ball with the union so far.
            // At equal distances the colours mix evenly; with distance 0.3, own 0.1 and blend 0.4
            // the weight reaches 1, this ball's colour alone. The floor avoids dividing by a zero
            // blend.
            color = Lerp(color, balls[i].color, 0.5f + (distance - own) / std::max(blend, 1e-3f));
            distance = SmoothUnion(distance, own, blend);
        }
        return result;
    };
    return Implicit([&](Vector3 point) { return sample(point).first; }, Bounds::FromMinMax(low, high), cells)
        .Paint([&](const Model::Vertex& vertex) { return sample(vertex.position).second; });
}

}  // namespace julienne::content
