#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/audio/Feedback.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

class Cuttable;
class FridgeContainer;
class MTweenAnimation;
class MTweenPosition;

/// The open fridge: a grid of boxes built from a recipe's layout, every cell that the layout leaves over filled with a
/// filler box, opening and closing with tweens. Column 0 lies at -x, row 0 at +z of `containersRoot`.
class Fridge : public Component {
public:
    /// Parent of every box; active from `Open` until the close tween ends.
    Ref<Node> containersRoot;
    std::vector<Template> containerTemplates;
    FridgeContainerType fillContainerType = FridgeContainerType::Empty_1x1;
    /// Size of the grid in the root's local units.
    float containersAreaSizeByX = 3;
    float containersAreaSizeByZ = 3;
    int cellsCountByX = 3;
    int cellsCountByZ = 3;
    std::map<FridgeOpeningType, Vector3> openingTypeToEndPosition;
    Ref<MTweenAnimation> openAnimation;
    Ref<MTweenAnimation> closeAnimation;
    Ref<MTweenPosition> openAnimationPosition;
    Ref<MTweenPosition> closeAnimationPosition;
    Feedback openFeedback;
    Feedback closeFeedback;

    const std::vector<Template>& ContainerTemplates() const { return containerTemplates; }
    const std::vector<Ref<FridgeContainer>>& AllContainers() const { return _allContainers; }

    /// Builds the boxes (their pieces' creation hooks run here, under the inactive root) and prepares both tweens.
    void Initialize(const std::vector<FridgeContainerData>& datas, FridgeOpeningType openingType);
    /// `onFinish` may be empty.
    void Open(Callback onFinish);
    void Close(Callback onFinish);
    /// The first box that has a record of the piece, or null.
    FridgeContainer* FindIngredientContainer(const Cuttable& cuttable) const;
    /// Local to `containersRoot`; y is 0.
    Vector3 CellPosition(int x, int z) const;

private:
    FridgeContainer* CreateContainer(FridgeContainerType type, int x, int z);

    std::vector<Ref<FridgeContainer>> _allContainers;
};

}  // namespace julienne
