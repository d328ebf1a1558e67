#pragma once

#include <string>
#include <vector>

#include "content/modelling/Props.h"
#include "pastry_and_decoration/waffle/WaffleType.h"

// The waffle iron's forms and the waffles baked in them.
namespace julienne::content::pastry {

/// The five forms, in their order.
const std::vector<WaffleType>& WaffleForms();
/// The outline of a form, about 8.6 units across, in the x-z plane.
Outline WaffleOutline(WaffleType type);
/// A golden waffle of that outline with its grid of pockets, its underside at y = 0.
Model WaffleModel(WaffleType type);
/// The waffle's low-polygon collision shape: the outline as a flat slab, its top at the ridges.
Model WaffleCollisionModel(WaffleType type);

/// One half of the iron for a form: a dark plate with the form sunk into it. The top half faces down.
Model WaffleFormModel(WaffleType type, bool top);

}  // namespace julienne::content::pastry
