#include "pastry_and_decoration/decoration/FoodDecorationLevelStages.h"

// The stage classes are header-only; this unit checks that the header stands alone.
