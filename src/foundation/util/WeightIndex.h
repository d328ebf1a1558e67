#pragma once

#include <vector>

#include "engine/math/Random.h"

namespace julienne {

class Archive;

/// Something that a weighted pick can choose.
class IWeightObject {
public:
    virtual ~IWeightObject() = default;
    virtual float Weight() const = 0;
};

/// An index with a weight, as authored lists give them.
struct WeightIndex : IWeightObject {
    WeightIndex() = default;
    WeightIndex(int index, float weight) : index(index), weight(weight) {}

    float Weight() const override { return weight; }
    void Fields(Archive& archive);

    /// `count` records, indexes from 0, each of weight 0.
    static std::vector<WeightIndex> Create(int count);

    int index = 0;
    float weight = 1;
};

class ArrayRandomExtension {
public:
    ArrayRandomExtension() = delete;

    /// Draws from [0, sum of weights] (one draw, also for an empty list) and gives the first element whose running
    /// sum reaches it; default for an empty list. `T` offers `Weight()`, directly or through a pointer.
    template <class T>
    static T RandomObjectWithWeights(const std::vector<T>& list) {
        std::vector<float> cumulative(list.size());
        float sum = 0;
        for (size_t i = 0; i < list.size(); ++i) cumulative[i] = sum += WeightOf(list[i]);
        const float r = Random::Range(0.0f, sum);
        for (size_t i = 0; i < list.size(); ++i) {
            if (r <= cumulative[i]) return list[i];
        }
        return T{};
    }

private:
    template <class T>
    static float WeightOf(const T& item) {
        if constexpr (requires { item->Weight(); }) {
            return item ? item->Weight() : 0.0f;
        } else {
            return item.Weight();
        }
    }
};

}  // namespace julienne
