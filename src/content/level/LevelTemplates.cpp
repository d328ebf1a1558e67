#include "content/level/LevelTemplates.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "level/Level.h"
#include "level/rating/LevelStageRatingController.h"

namespace julienne::content {

void RegisterLevels() {
    Template::Register("Level", [](Node& root) {
        root.Add<Level>([](Level& level) {
            // Each station registers its stage template under its stage type's name; the row is laid out by the
            // recipe, so the order here only decides which of two templates of one type wins.
            for (const char* stage :
                 {"CuttingBoardStage", "FryingPanStage", "PlateStage", "BlenderStage", "Glass", "Bowl", "Fridge",
                  "Dough", "Baker", "PiePlate", "Wafflemaker", "WafflePlate", "HotDishDecoration", "DrinkDecoration",
                  "SaladDecoration", "PieDecoration", "WaffleDecoration", "Drink", "Clean"}) {
                level.stagesTemplate.push_back(Template::Named(stage));
            }
            // One controller for the level, the fridge and the decorations: the decorations read what the fridge
            // wrote.
            level.ratingController = Assets::Load<LevelStageRatingController>("LevelStageRatingController");
        });
    });
}

}  // namespace julienne::content
