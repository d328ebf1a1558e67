/*
 * Shows one shop item and keeps its highlight, its open or closed look and its roulette light
 * apart from each other. Initialize binds the item and resets the looks; after that a tap, or the
 * page after a purchase, calls Select, which raises a shared event carrying the cell. The cell
 * does not equip anything or clear its neighbours: the listener does that, finding them through
 * Tab().
 */
#include "meta/shop/ShopScreenCell.h"

#include "economy/items/ShopItemBase.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "meta/shop/ShopIcons.h"
#include "meta/shop/ShopScreenTab.h"

namespace julienne {

namespace {
// One event serves all cells, so a listener tells them apart by the cell passed to it.
struct CellEvents {
    Event<ShopScreenCell&> selected;
};
}  // namespace

Event<ShopScreenCell&>& ShopScreenCell::OnSelected() { return Service<CellEvents>().selected; }

void ShopScreenCell::OnCreate() {
    // A freshly made cell shows no bought look.
    if (MTweenAnimation* open = skinOpenAnimation.Get()) open->SetBeginState();
    if (Button* button = selectButton.Get()) _click = button->onClick.Add(this, &ShopScreenCell::SelectButton_OnClick);
}

void ShopScreenCell::OnDestroy() { _click.Dispose(); }

ShopScreenTab* ShopScreenCell::Tab() const { return _tab.Get(); }
void ShopScreenCell::SetTab(ShopScreenTab* tab) { _tab = tab; }

void ShopScreenCell::Initialize(std::shared_ptr<ShopItemBase> item, ShopScreenTab* tab) {
    _shopItem = std::move(item);
    SetIsOpened(_shopItem && _shopItem->IsOpen());
    if (MTweenAnimation* show = showAnimation.Get()) show->SetBeginState();
    if (MTweenAnimation* light = rouletteSelectAnimation.Get()) light->SetBeginState();
    if (_shopItem) {
        // Named by its item, so that a test or a player script can tell the cells apart.
        if (Button* button = selectButton.Get())
            button->GetNode().SetName(
                "Item_" + (_shopItem->AssetKey().empty() ? _shopItem->ContentKey() : _shopItem->AssetKey()));
        TexturePtr icon = ShopIcons::Icon(*_shopItem);
        // An item with a preview model keeps scale 1; one without uses artIconScale, so 0.8 there
        // would shrink only flat art.
        const float scale = _shopItem->PreviewTemplate() ? 1 : artIconScale;
        for (Image* image : {openIconImage.Get(), closeIconImage.Get()}) {
            // Without an icon the image keeps the texture and scale it had.
            if (!image || !icon) continue;
            image->SetTexture(icon);
            image->GetNode().SetLocalScale(scale);
        }
    }
    _tab = tab;
}

// Changes only the look. Taps ask the item itself whether it is open, so this must be called after
// a purchase to keep the two in step.
void ShopScreenCell::SetIsOpened(bool opened) {
    _isOpened = opened;
    if (Node* enable = iconImageEnable.Get()) enable->SetActive(opened);
    if (Node* disable = iconImageDisable.Get()) disable->SetActive(!opened);
}

void ShopScreenCell::SetIsInteractable(bool interactable) {
    if (Button* button = selectButton.Get()) button->SetInteractable(interactable);
}

void ShopScreenCell::SelectButton_OnClick() {
    // A closed item ignores the tap, without a sound. A tap on a cell already selected still plays
    // the feedback, though Select then returns early.
    if (!_shopItem || !_shopItem->IsOpen()) return;
    Select(true);
    GameFeedbacks::Instance().PlayButtonFeedback(selectButtonType);
}

void ShopScreenCell::Select(bool immediately) {
    // Selecting again raises no event, so a caller that needs the event for a selected cell has to
    // call Unselect first.
    if (_isSelected) return;
    _isSelected = true;
    if (MTweenAnimation* show = showAnimation.Get()) {
        if (immediately) {
            show->SetEndState();
        } else {
            show->PlayForwardFromStart();
        }
    }
    // Raised last, so listeners already see IsSelected() as true.
    OnSelected().Raise(*this);
}

// Silent, unlike Select: no event is raised, which lets the popup clear other cells from inside
// its selection handler.
void ShopScreenCell::Unselect(bool immediately) {
    if (!_isSelected) return;
    _isSelected = false;
    if (MTweenAnimation* show = showAnimation.Get()) {
        if (immediately) {
            show->SetBeginState();
        } else {
            show->PlayBackward();
        }
    }
}

void ShopScreenCell::SelectRoulette() {
    if (MTweenAnimation* light = rouletteSelectAnimation.Get()) light->SetEndState();
    rouletteSelectFeedback.Play();
}

void ShopScreenCell::UnselectRoulette() {
    if (MTweenAnimation* light = rouletteSelectAnimation.Get()) light->SetBeginState();
}

void ShopScreenCell::PlaySkinOpen() {
    // The bought look is shown at once; the burst and the sound carry the moment.
    if (MTweenAnimation* open = skinOpenAnimation.Get()) open->SetEndState();
    if (ParticleSystem* effect = skinOpenEffect.Get()) effect->Play();
    rouletteOpenFeedback.Play();
}

}  // namespace julienne
