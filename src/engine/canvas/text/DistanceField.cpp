#include "engine/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace julienne {
namespace {

constexpr float kFar = 1e6f;

/// The parabola (x - apex)^2 + height, which is the lowest of its line from `from` on.
struct Parabola {
    float apex, height, from;
};

/// Replaces each squared distance of a row or column by the lower envelope of the parabolas that stand on them.
void SpreadAlong(float* line, int count, int stride, std::vector<Parabola>& envelope) {
    envelope.clear();
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), line[i * stride], -kFar};
        if (next.height >= kFar) continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.from = ((next.height - last.height) / (next.apex - last.apex) + next.apex + last.apex) / 2;
            if (next.from > last.from) break;
        }
        envelope.push_back(next);
    }
    if (envelope.empty()) return;
    const Parabola* lowest = envelope.data();
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i);
        while (lowest != &envelope.back() && lowest[1].from < x) ++lowest;
        line[i * stride] = (x - lowest->apex) * (x - lowest->apex) + lowest->height;
    }
}

/// The squared distance from each pixel to the covered area, or with `inverted` to the uncovered one.
std::vector<float> SquaredDistances(std::vector<float> grid, int width, int height, bool inverted) {
    for (float& cell : grid) {
        const float covered = inverted ? 1 - cell : cell;
        const float toEdge = std::max(0.0f, 0.5f - covered);
        cell = covered > 0 ? toEdge * toEdge : kFar;
    }
    std::vector<Parabola> envelope;
    for (int x = 0; x < width; ++x) SpreadAlong(&grid[x], height, width, envelope);
    for (int y = 0; y < height; ++y) SpreadAlong(&grid[y * width], width, 1, envelope);
    return grid;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height) {
    std::vector<float> distances = SquaredDistances(coverage, width, height, false);
    const std::vector<float> depths = SquaredDistances(coverage, width, height, true);
    for (std::size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(distances[i]) - std::sqrt(depths[i]);
    return distances;
}

}  // namespace julienne
