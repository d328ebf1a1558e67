/*
 * Registers everything the pastry stages need by name or type: recipe stage classes, the templates
 * of stages, drop and waffle forms, and the displays.
 */
#include "content/pastry/PastryTemplates.h"

#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "pastry_and_decoration/dough/DoughRecipeStage.h"
#include "pastry_and_decoration/oven/BakerRecipeStage.h"
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"

namespace julienne::content {

// PastryTemplates.h does not declare these, so a definition whose parameters differ is noticed
// only when linking.
void BuildDoughDrop(Node& root);
void RegisterWaffleForms();
void RegisterPastryDisplays();

void RegisterPastry() {
    Assets::AddType<DoughRecipeStage>();
    Assets::AddType<BakerRecipeStage>();
    Assets::AddType<WafflemakerRecipeStage>();
    Template::Register(kDoughDrop, BuildDoughDrop);
    RegisterWaffleForms();
    Template::Register(kDoughStage, BuildDoughStage);
    Template::Register(kBakerStage, BuildBakerStage);
    Template::Register(kWafflemakerStage, BuildWafflemakerStage);
    RegisterPastryDisplays();
}

}  // namespace julienne::content
