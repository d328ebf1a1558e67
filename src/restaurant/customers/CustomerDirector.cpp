/*
 * Makes a customer from a look in two steps: it finds the builder whose kind equals the look's
 * kind and loads the look into it, then asks that builder for the finished customer.
 */
#include "restaurant/customers/CustomerDirector.h"

#include "engine/core/Log.h"

namespace julienne {

bool CustomerDirector::TryGetBuilder(const std::shared_ptr<const ICustomerSettings>& settings,
                                     ICustomerBuilder*& builder) {
    builder = nullptr;
    if (!settings) return false;
    // The first match wins, so a later builder of the same kind is not reached. Empty entries are
    // skipped.
    for (const std::shared_ptr<ICustomerBuilder>& candidate : customerBuilders) {
        if (candidate && candidate->CustomerBuilderType() == settings->CustomerBuilderType()) {
            builder = candidate.get();
            // Must come before `GetCustomer()`, which takes no look of its own.
            builder->Init(settings);
            return true;
        }
    }
    return false;
}

Customer* CustomerDirector::GetCustomer(const std::shared_ptr<const ICustomerSettings>& settings) {
    ICustomerBuilder* builder = nullptr;
    if (!TryGetBuilder(settings, builder)) {
        Log::Error("No customer builder for the look {}",
                   settings ? EnumName(settings->CustomerBuilderType()) : std::string_view("(none)"));
        return nullptr;
    }
    return builder->GetCustomer();
}

}  // namespace julienne
