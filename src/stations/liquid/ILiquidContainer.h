#pragma once

namespace julienne {

class LiquidController;

/// A tableware container that holds a liquid; code that holds any container tests for this role to reach it.
class ILiquidContainer {
public:
    virtual ~ILiquidContainer() = default;
    virtual LiquidController& GetLiquidController() const = 0;
};

}  // namespace julienne
