#pragma once

#include <string>
#include <vector>

#include "meta/result/ResultFixture.h"

namespace julienne {

class RewardCustomerScreen;
class RewardIngredientsScreen;

/// The result shell with the reward screens, the fridge boxes and the foods registered, and the kit started.
class RewardTest : public ResultTest {
protected:
    void SetUp() override;

    RewardCustomerScreen* OpenRewardCustomer();
    RewardIngredientsScreen* OpenIngredients();
    /// The kit's lines since the last call that contain `part`.
    int CountLines(const std::vector<std::string>& lines, const std::string& part) const;
    bool InputEnabled() const;
};

}  // namespace julienne
