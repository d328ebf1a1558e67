#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace julienne {

/// Says, during a copy, which new object stands for which old one.
class CopyMap {
public:
    /// A reference into the copied tree leads to the matching part of the copy; any other stays as it is.
    template <class T>
    Ref<T> operator()(const Ref<T>& reference) const {
        Object* copy = CopyOf(reference.GetHandle());
        return copy ? Ref<T>(dynamic_cast<T*>(copy)) : reference;
    }
    template <class T>
    std::vector<Ref<T>> operator()(std::vector<Ref<T>> references) const {
        for (Ref<T>& reference : references) reference = (*this)(reference);
        return references;
    }

private:
    friend class Node;
    friend Node& Copy(const Node& source, Node* parent, bool keepWorldPose);

    Object* CopyOf(Handle source) const;

    std::vector<std::pair<const Object*, Object*>> _pairs;
};

/// Copies a subtree with its current values (see `Component::CopyFrom`) and wakes the copy inside this call. The copy
/// has the source's local pose, or its world pose when `keepWorldPose` is set.
Node& Copy(const Node& source, Node* parent, bool keepWorldPose = false);

}  // namespace julienne
