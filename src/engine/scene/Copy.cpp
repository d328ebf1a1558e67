/*
 * Duplicates a subtree in two passes: the first builds dormant twins and records old and new
 * objects as pairs, the second has each new component copy its values, with the pairs at hand to
 * redirect references.
 */
#include "engine/scene/Copy.h"

namespace julienne {

Object* CopyMap::CopyOf(Handle source) const {
    for (const auto& [from, to] : _pairs) {
        if (from->GetHandle() == source) return to;
    }
    return nullptr;
}

Node& Node::CopyStructure(Node* parent, CopyMap& map) const {
    Node& copy = CreateDormant(_name, parent);
    copy.SetLocalPosition(_localPosition).SetLocalRotation(_localRotation).SetLocalScale(_localScale);
    copy.SetLayer(_layer).SetActive(_activeSelf);
    map._pairs.emplace_back(this, &copy);
    for (Component* component : GetAll<Component>()) {
        Component& twin = copy.Attach(*component->_type);
        twin._enabled = component->_enabled;
        map._pairs.emplace_back(component, &twin);
    }
    for (const Node* child : _children) {
        if (!child->_isDoomed) child->CopyStructure(&copy, map);
    }
    return copy;
}

Node& Copy(const Node& source, Node* parent, bool keepWorldPose) {
    CopyMap map;
    // Built beside the source first, so that the copied local pose yields the source's world pose,
    // which `SetParent` can then keep.
    Node& copy = source.CopyStructure(source._parent, map);
    copy.SetParent(parent, keepWorldPose);
    // Every pair exists by now, so a reference to a part that was copied late still finds its
    // twin.
    for (const auto& [from, to] : map._pairs) {
        if (auto* component = dynamic_cast<Component*>(to))
            component->CopyFrom(static_cast<const Component&>(*from), map);
    }
    copy.Wake();
    return copy;
}

}  // namespace julienne
