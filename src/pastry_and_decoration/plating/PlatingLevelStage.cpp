#include "pastry_and_decoration/plating/PlatingLevelStage.h"

#include <memory>
#include <vector>

#include "economy/items/ShopItems.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/rating/LevelStageRating.h"
#include "pastry_and_decoration/plating/Plate.h"

namespace julienne {

void PlatingLevelStage::Customize(const Customization& items) {
    const TablewarePackShopItem* pack = nullptr;
    for (const std::shared_ptr<ShopItemBase>& item : items) {
        pack = dynamic_cast<const TablewarePackShopItem*>(item.get());
        if (pack) break;
    }
    Node* spot = SpotTransform();
    if (!pack || !spot) return;
    const Template piece = PieceTemplate(*pack);
    if (!piece) return;
    julienne::Plate* plate = Instantiate<julienne::Plate>(piece, spot->Position(), spot->Rotation(), &GetNode());
    if (!plate) return;
    if (pieceScale != 1) plate->GetNode().SetLocalScale(pieceScale);
    _plate = plate;
    SetTablewareContainer(plate);

    const std::shared_ptr<TrayShopItem>& trayItem = pack->TrayShopItem();
    if (!trayItem || !trayItem->ItemTemplate()) return;
    Tray* tray = Instantiate<Tray>(trayItem->ItemTemplate(), spot->Position(), spot->Rotation(), &GetNode());
    if (!tray) return;
    if (Node* standing = tray->TablewareTransform()) plate->GetNode().SetPosition(standing->Position());
    plate->SetTray(tray);
    plate->AttachTray();
    // Where the piece comes back to after a hand-over: on its tray, not sunk to the bare spot.
    Node& home = GetNode().AddChild("TablewareHome");
    home.SetPosition(plate->GetNode().Position());
    home.SetRotation(plate->GetNode().Rotation());
    _home = &home;
}

void PlatingLevelStage::RemovePlayerListeners() const {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
}

void PlatingLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    RemovePlayerListeners();
    if (_plate) {
        _plate->SetObjectsDrag();
        _plate->PlayCompleteParticleSystem();
        // The previous container's hand-over ends when its last piece has left it, and the level's start of this
        // stage drops the volume's listeners: pieces still in the air then are claimed here as they land.
        if (TriggerHandler* volume = _plate->DetectObjectsTriggerHandler()) {
            const Ref<julienne::Plate> plate = _plate;
            _claim = volume->onIngredientEnteredEvent.Add(this, [plate](TriggerHandler&, Collider& entering) {
                Rigidbody* body = entering.AttachedRigidbody();
                if (plate && body && !body->IsKinematic()) plate->PutCookedObjectsInside({body});
            });
        }
    }
    if (!MovesCameraOnStart()) {
        StartTimer(std::move(onFinish));
        return;
    }
    // The camera outlives the level: a level destroyed during the move must not be touched on arrival.
    const Ref<PlatingLevelStage> self(this);
    TranslateCamera(prevStage == nullptr, [self, onFinish] {
        if (self) self->StartTimer(onFinish);
    });
}

void PlatingLevelStage::StartTimer(Callback onStarted) {
    RestartRoutine(_timer, Countdown(levelStageDuration));
    onStarted();
}

Routine PlatingLevelStage::Countdown(float seconds) {
    co_await WaitSeconds{seconds};
    // The game screen's next button may have moved the level on meanwhile.
    Level* level = CachedLevel();
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

void PlatingLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    _timer.Dispose();
    RemovePlayerListeners();
    if (!_plate) {
        onFinish();
        return;
    }
    _claim.Dispose();
    _plate->SetObjectsDrag();
    HandOver(nextStage, std::move(onFinish));
}

void PlatingLevelStage::HandOver(ILevelStage* nextStage, Callback onFinish) {
    // Left where it is: nothing follows, or the decoration works on this piece in place.
    if (!nextStage || nextStage->StageType() == DecorationStageType() || !_plate) {
        onFinish();
        return;
    }
    // The plate goes back to its place after the pour.
    const Ref<julienne::Plate> plate = _plate;
    const Ref<Node> spot = _home ? _home : Ref<Node>(SpotTransform());
    const TranslateSettings settings = translateSettings;
    HandOverToNext(nextStage,
                   {.carrier = plate,
                    .curved = useBezier && additionalTranslateTransform && spot,
                    .curveFrom = SpotTransform(),
                    .curveVia = additionalTranslateTransform,
                    .settings = settings,
                    .needsUnloadPose = true,
                    .poured =
                        [plate, spot, settings](const Callback& finish) {
                            finish();
                            if (plate && spot) plate->TranslateTo(*spot, TransformType::Default, settings, {});
                        }},
                   std::move(onFinish));
}

#define JULIENNE_PIECE(Stage, Piece)                                         \
    Template Stage::PieceTemplate(const TablewarePackShopItem& pack) const { \
        return pack.Piece ? pack.Piece->ItemTemplate() : Template{};         \
    }

JULIENNE_PIECE(PlateLevelStage, plateShopItem)
JULIENNE_PIECE(PiePlateLevelStage, piePlateShopItem)
JULIENNE_PIECE(WafflePlateLevelStage, wafflePlateShopItem)
JULIENNE_PIECE(BowlLevelStage, bowlShopItem)

#undef JULIENNE_PIECE

void BowlLevelStage::OnCreate() {
    PlatingLevelStage::OnCreate();
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Bowl));
}

}  // namespace julienne
