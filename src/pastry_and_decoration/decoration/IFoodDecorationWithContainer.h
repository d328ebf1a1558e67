#pragma once

namespace julienne {

class IFoodDecorationContainer;

/// A decoration applied with a held tool.
class IFoodDecorationWithContainer {
public:
    virtual ~IFoodDecorationWithContainer() = default;
    /// The tool; none when its template made none.
    virtual IFoodDecorationContainer* Container() const = 0;
};

}  // namespace julienne
