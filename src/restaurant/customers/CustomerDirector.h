#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "restaurant/customers/CustomerBuilders.h"

namespace julienne {

/// Hands a look to the builder of its kind.
class CustomerDirector final : public Component {
public:
    std::vector<std::shared_ptr<ICustomerBuilder>> customerBuilders;

    /// Null, and an error in the log, when no builder makes that kind.
    Customer* GetCustomer(const std::shared_ptr<const ICustomerSettings>& settings);
    bool TryGetBuilder(const std::shared_ptr<const ICustomerSettings>& settings, ICustomerBuilder*& builder);
};

}  // namespace julienne
