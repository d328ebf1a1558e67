/*
 * Registers the concrete stage classes with the asset system so that stage assets can name them by
 * type.
 */
#include "restaurant/recipes/stages/StationRecipeStages.h"

#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

// Has to run before stage assets that name these classes are loaded. A new authored stage class
// needs its own line here. The run-time records, such as FridgeRecipeStageNew, are not assets and
// so are not listed.
void RegisterRecipeStageTypes() {
    Assets::AddType<CuttingBoardRecipeStage>();
    Assets::AddType<FridgeRecipeStage>();
    Assets::AddType<FryingPanRecipeStage>();
    Assets::AddType<PlateRecipeStage>();
    Assets::AddType<BlenderRecipeStage>();
    Assets::AddType<GlassRecipeStage>();
    Assets::AddType<BowlRecipeStage>();
    Assets::AddType<DoughRecipeStage>();
    Assets::AddType<BakerRecipeStage>();
    Assets::AddType<PiePlateRecipeStage>();
    Assets::AddType<WafflemakerRecipeStage>();
    Assets::AddType<WafflePlateRecipeStage>();
    Assets::AddType<HotDishDecorationRecipeStage>();
    Assets::AddType<DrinkDecorationRecipeStage>();
    Assets::AddType<SaladDecorationRecipeStage>();
    Assets::AddType<PieDecorationRecipeStage>();
    Assets::AddType<WaffleDecorationRecipeStage>();
    Assets::AddType<DrinkRecipeStage>();
    Assets::AddType<CleanRecipeStage>();
}

}  // namespace julienne
