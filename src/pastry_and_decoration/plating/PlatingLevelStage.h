#pragma once

#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class Plate;
class TablewarePackShopItem;

/// What the four tableware stages share: the equipped pack's piece stands on a tray at the stage's spot, the food
/// from the previous container settles on it, the completion effect plays, and after `levelStageDuration` seconds
/// the level moves on. At the finish the piece hands the food on to the next container, unless the next stage is
/// absent or decorates this very piece where it stands. Without an equipped piece the stage has no container and
/// simply waits out its time.
class PlatingLevelStage : public LevelStage {
public:
    /// The piece's moves to the next container and back.
    TranslateSettings translateSettings;
    /// Seconds from the start to moving the level on.
    float levelStageDuration = 3;
    /// The equipped piece's size at this station; a salad bowl is made bigger than its shop model, to take a board.
    float pieceScale = 1;
    /// The middle control point of the curved move.
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;

    /// The piece made at customisation; null without one.
    julienne::Plate* PlacedPlate() const { return _plate; }

    void Customize(const Customization& items) override;

protected:
    /// Where piece and tray stand.
    virtual Node* SpotTransform() const = 0;
    /// The pack's piece for this stage.
    virtual Template PieceTemplate(const TablewarePackShopItem& pack) const = 0;
    /// The stage that takes the piece over where it stands.
    virtual LevelStageType DecorationStageType() const = 0;
    /// The pie plate moves the camera itself; the others are looked at by the previous stage's view.
    virtual bool MovesCameraOnStart() const { return false; }

    std::string InterstitialPlace() const override { return {}; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void StartTimer(Callback onStarted);
    Routine Countdown(float seconds);
    void RemovePlayerListeners() const;
    void HandOver(ILevelStage* nextStage, Callback onFinish);

    Ref<julienne::Plate> _plate;
    /// The piece's pose on its tray; null without a tray, when the spot itself is home.
    Ref<Node> _home;
    Subscription _timer;
    /// Claims food that lands on the piece during the stage.
    Subscription _claim;
};

#define JULIENNE_PLATING_STAGE(Name, Type, Spot, Piece, Decoration, MovesCamera)                   \
    class Name final : public PlatingLevelStage {                                                  \
    public:                                                                                        \
        Ref<Node> Spot;                                                                            \
        LevelStageType StageType() const override { return LevelStageType::Type; }                 \
                                                                                                   \
    protected:                                                                                     \
        Node* SpotTransform() const override { return Spot; }                                      \
        Template PieceTemplate(const TablewarePackShopItem& pack) const override;                  \
        LevelStageType DecorationStageType() const override { return LevelStageType::Decoration; } \
        bool MovesCameraOnStart() const override { return MovesCamera; }                           \
    }

JULIENNE_PLATING_STAGE(PlateLevelStage, PlateStage, plateTransform, plateShopItem, HotDishDecoration, false);
JULIENNE_PLATING_STAGE(PiePlateLevelStage, PiePlate, piePlateTransform, piePlateShopItem, PieDecoration, true);
JULIENNE_PLATING_STAGE(WafflePlateLevelStage, WafflePlate, wafflePlateTransform, wafflePlateShopItem, WaffleDecoration,
                       false);

#undef JULIENNE_PLATING_STAGE

/// The salad's stage; it alone gives the level an (empty) rating entry.
class BowlLevelStage final : public PlatingLevelStage {
public:
    Ref<Node> bowlTransform;
    LevelStageType StageType() const override { return LevelStageType::Bowl; }
    void OnCreate() override;

protected:
    Node* SpotTransform() const override { return bowlTransform; }
    Template PieceTemplate(const TablewarePackShopItem& pack) const override;
    LevelStageType DecorationStageType() const override { return LevelStageType::SaladDecoration; }
    /// The board sweeps the salad in from above and leaves; the view then settles on the bowl.
    bool MovesCameraOnStart() const override { return true; }
};

}  // namespace julienne
