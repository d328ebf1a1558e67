#pragma once

namespace julienne {

class Node;

/// A dish that offers a point where a single decoration piece lands (a glass, a waffle).
class IObjectDecorable {
public:
    virtual ~IObjectDecorable() = default;
    virtual Node* DecorationObjectTransform() const = 0;
};

}  // namespace julienne
