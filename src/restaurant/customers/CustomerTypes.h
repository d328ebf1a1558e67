#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// A face of the head. Default is the idle face.
NAMED_ENUM(CustomerEmotionType, None = 0, Default = 1, Happy = 2, Sad = 3, Surprised = 4);

/// Which builder makes a look.
NAMED_ENUM(CustomerBuilderType, None = 0, Male = 1, Female = 2, Reward = 3);

// Part choices of a look: None adds no part, Any draws one of the builder's parts anew for every customer.
NAMED_ENUM(MaleCustomerHairstyleType, None = 0, Hairstyle1 = 1, Any = 1000);
NAMED_ENUM(MaleCustomerClothesType, None = 0, Clothes1 = 1, Clothes2 = 2, Clothes3 = 3, Any = 1000);
NAMED_ENUM(MaleCustomerMustacheType, None = 0, Mustache1 = 1, Empty = 2, Any = 1000);
NAMED_ENUM(FemaleCustomerHairstyleType, None = 0, Hairstyle1 = 1, Hairstyle2 = 2, Hairstyle3 = 3, Any = 1000);
NAMED_ENUM(FemaleCustomerClothesType, None = 0, Clothes1 = 1, Clothes2 = 2, Clothes3 = 3, Any = 1000);

}  // namespace julienne
