#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/Platform.h"

namespace julienne {

/// Small operations on lists. "Default" stands for no element: null, 0 or an enumeration's 0.
class ArrayExtention {
public:
    ArrayExtention() = delete;

    template <class T>
    static T FirstObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <class T>
    static T LastObject(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    /// One draw from the shared generator; none for an empty list, which gives default.
    template <class T>
    static T RandomObject(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[Random::Range(0, static_cast<int>(list.size()))];
    }
    template <class T>
    static bool IndexExist(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    }
    template <class T>
    static void AddExclusive(std::vector<T>& collection, const T& item) {
        if (std::find(collection.begin(), collection.end(), item) == collection.end()) collection.push_back(item);
    }
    /// Adds to `output` each element of `input` that it does not hold yet, in order.
    template <class T>
    static void FindExclusiveItems(const std::vector<T>& input, std::vector<T>& output) {
        for (const T& item : input) AddExclusive(output, item);
    }
    /// False for a null `value`. `T` is a `Ref` or a pointer, which reads as null once its object has gone.
    template <class T, class U>
    static bool ArrayContains(const std::vector<T>& array, const U& value) {
        if (!value) return false;
        return std::any_of(array.begin(), array.end(), [&](const T& item) { return item && item == value; });
    }
    /// Entries that are null in `array1` are not compared.
    template <class T>
    static bool ArrayEqual(const std::vector<T>& array1, const std::vector<T>& array2) {
        if (array1.size() != array2.size()) return false;
        for (size_t i = 0; i < array1.size(); ++i) {
            if (array1[i] && !(array1[i] == array2[i])) return false;
        }
        return true;
    }
    /// The same list when it is long enough (or exactly as long, without `ensureAtLeast`), else a new one of default
    /// elements.
    template <class T>
    static std::vector<T> EnsureLength(std::vector<T> array, int desiredLength, bool ensureAtLeast) {
        const int length = static_cast<int>(array.size());
        if (ensureAtLeast ? length >= desiredLength : length == desiredLength) return array;
        return std::vector<T>(static_cast<size_t>(std::max(0, desiredLength)));
    }
    /// The elements (pointers) that are of type `TOut`, in order.
    template <class TOut, class TIn>
    static std::vector<TOut*> Cast(const std::vector<TIn*>& list) {
        std::vector<TOut*> cast;
        for (TIn* item : list) {
            if (auto* typed = dynamic_cast<TOut*>(item)) cast.push_back(typed);
        }
        return cast;
    }
    template <class TOut, class TIn, class Caster, class Checker>
    static std::vector<TOut> Cast(const std::vector<TIn>& list, Caster caster, Checker checker) {
        std::vector<TOut> cast;
        for (const TIn& item : list) {
            TOut converted = caster(item);
            if (checker(converted)) cast.push_back(std::move(converted));
        }
        return cast;
    }
    /// The elements of each list that the other lacks: those of the first (repeats kept), then those of the second.
    template <class T>
    static std::vector<T> Diff(const std::vector<T>& array1, const std::vector<T>& array2) {
        std::vector<T> difference;
        const auto lacks = [](const std::vector<T>& list, const T& item) {
            return std::find(list.begin(), list.end(), item) == list.end();
        };
        for (const T& item : array1) {
            if (lacks(array2, item)) difference.push_back(item);
        }
        for (const T& item : array2) {
            if (lacks(array1, item)) difference.push_back(item);
        }
        return difference;
    }
    /// A new list in random order, from a generator of its own seeded afresh on every call, so the shared sequence
    /// is left alone. It empties `inputList`.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& inputList) {
        std::vector<T> result;
        result.reserve(inputList.size());
        RandomStream generator(Platform::Current().Entropy());
        while (!inputList.empty()) {
            const int index = generator.Range(0, static_cast<int>(inputList.size()));
            result.push_back(std::move(inputList[index]));
            inputList.erase(inputList.begin() + index);
        }
        return result;
    }
};

}  // namespace julienne
