#pragma once

namespace julienne {

/// Marks a component that registers itself as the one instance of its class.
class ISingletonComponent {
public:
    virtual ~ISingletonComponent() = default;
    virtual bool IsSingletonObject() const = 0;
};

}  // namespace julienne
