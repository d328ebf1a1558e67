/*
 * Supplies the sauce container to the shared container logic and, on each start, ties it to the
 * dish's anchor, the template spline and the stage.
 */
#include "pastry_and_decoration/decoration/FoodDecorationWithSauce.h"

#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/SauceContainer.h"

namespace julienne {

BaseFoodDecorationContainer* FoodDecorationWithSauce::CreateContainer() {
    _sauceContainer = Instantiate<SauceContainer>(sauceContainerTemplate, &GetNode());
    return _sauceContainer.Get();
}

Vector3 FoodDecorationWithSauce::PrepareForDecorationStart(TablewareContainer& dishContainer) {
    Node& anchor = MakeAnchor(dishContainer);
    // Moves the spline from this decoration's tree to the dish, before the container receives it.
    if (sauceSpline) sauceSpline->GetNode().SetParent(&dishContainer.GetNode(), true);
    // Null when there is no cached stage, and passed on as such.
    Node* outside = CachedLevelStage() ? &CachedLevelStage()->GetNode() : nullptr;
    if (_sauceContainer) _sauceContainer->Initialize(&anchor, sauceSpline, &anchor, outside);
    return anchor.Position();
}

}  // namespace julienne
