/*
 * Lays out containers on a grid and plays the fridge's opening and closing. `Initialize` places
 * the listed containers, fills the cells they leave free and sets the animations to their begin
 * states. `CreateContainer` records what it makes in `_allContainers`, which
 * `FindIngredientContainer` searches. `Open` and `Close` also switch `containersRoot` on and off.
 */
#include "stations/fridge/Fridge.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/MTweenPosition.h"
#include "foundation/tween/Timeline.h"
#include "stations/fridge/FridgeContainer.h"

namespace julienne {

namespace {
struct Cell {
    int x;
    int z;
    // `std::erase` needs this equality to find the cells to remove.
    bool operator==(const Cell&) const = default;
};
}  // namespace

void Fridge::Initialize(const std::vector<FridgeContainerData>& datas, FridgeOpeningType openingType) {
    std::vector<Cell> emptyCells;
    for (int x = 0; x < cellsCountByX; ++x)
        for (int z = 0; z < cellsCountByZ; ++z) emptyCells.push_back({x, z});

    for (const FridgeContainerData& data : datas) {
        FridgeContainer* container = CreateContainer(data.type, data.cellIndexByX, data.cellIndexByZ);
        // A type without a template leaves its cells on the free list, so they get the fill
        // container instead.
        if (!container) continue;
        // A container of size 2 by 1 at (1, 0) takes (1, 0) and (2, 0) off the list. Cells outside
        // the grid are not on it, so erasing them does nothing.
        for (int x = data.cellIndexByX; x < data.cellIndexByX + container->SizeByX(); ++x)
            for (int z = data.cellIndexByZ; z < data.cellIndexByZ + container->SizeByZ(); ++z)
                std::erase(emptyCells, Cell{x, z});
    }
    for (const Cell& cell : emptyCells) CreateContainer(fillContainerType, cell.x, cell.z);

    if (auto it = openingTypeToEndPosition.find(openingType); it != openingTypeToEndPosition.end()) {
        // Opening ends and closing starts at the same position, so the two motions join without a
        // jump.
        if (MTweenPosition* open = openAnimationPosition) open->endPosition = it->second;
        if (MTweenPosition* close = closeAnimationPosition) close->startPosition = it->second;
    }
    if (MTweenAnimation* close = closeAnimation) close->SetBeginState();
    // Comes after the closing animation's begin state: where both move the same node, the last
    // call decides, and the fridge must start out closed.
    if (MTweenAnimation* open = openAnimation) open->SetBeginState();
}

FridgeContainer* Fridge::CreateContainer(FridgeContainerType type, int x, int z) {
    const auto found = std::find_if(containerTemplates.begin(), containerTemplates.end(), [type](const Template& t) {
        // The type is read from the template itself, so nothing is instantiated just to be
        // compared.
        const FridgeContainer* prototype = t.Peek<FridgeContainer>();
        return prototype && prototype->Type() == type;
    });
    if (found == containerTemplates.end()) return nullptr;
    auto* container = Instantiate<FridgeContainer>(*found, containersRoot.Get());
    if (!container) return nullptr;
    container->GetNode().SetLocalPosition(CellPosition(x, z));
    _allContainers.push_back(container);
    return container;
}

// Gives a cell's centre relative to the middle of the area, with z index 0 at the high end. For a
// 4 by 2 area of 4 by 2 cells, cell (0, 0) lies at x = -2 + 0.5 = -1.5 and z = -1 + 0.5 + 1 = 0.5.
// Both cell counts must be above zero.
Vector3 Fridge::CellPosition(int x, int z) const {
    const Vector3 area{containersAreaSizeByX, 0, containersAreaSizeByZ};
    const Vector3 cell{containersAreaSizeByX / static_cast<float>(cellsCountByX), 0,
                       containersAreaSizeByZ / static_cast<float>(cellsCountByZ)};
    return -(area / 2) + cell / 2 +
           Vector3{cell.x * static_cast<float>(x), 0, cell.z * static_cast<float>(cellsCountByZ - 1 - z)};
}

void Fridge::Open(Callback onFinish) {
    if (Node* root = containersRoot) root->SetActive(true);
    if (MTweenAnimation* open = openAnimation) {
        // Subscribed before playing, so that even an animation that ends at once is noticed.
        OnNextEnd(*open, this, [onFinish] {
            if (onFinish) onFinish();
        });
        open->PlayForwardFromStart();
    } else if (onFinish) {
        onFinish();
    }
    openFeedback.Play();
}

void Fridge::Close(Callback onFinish) {
    auto done = [this, onFinish] {
        // The containers are hidden only when closing has ended, so they stay in view while it
        // plays.
        if (Node* root = containersRoot) root->SetActive(false);
        if (onFinish) onFinish();
    };
    if (MTweenAnimation* close = closeAnimation) {
        OnNextEnd(*close, this, done);
        close->PlayForwardFromStart();
    } else {
        done();
    }
    closeFeedback.Play();
}

FridgeContainer* Fridge::FindIngredientContainer(const Cuttable& cuttable) const {
    for (const Ref<FridgeContainer>& ref : _allContainers)
        if (FridgeContainer* container = ref; container && container->IsParentFor(cuttable)) return container;
    return nullptr;
}

}  // namespace julienne
