#include "content/cutting/CuttingStageTemplates.h"

#include <memory>

#include "camera/CameraTranslateSettings.h"
#include "content/cutting/KitchenTools.h"
#include "content/modelling/KitchenProps.h"
#include "content/modelling/Props.h"
#include "content/modelling/Shapes.h"
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/board/ObjectsSpawner.h"
#include "cutting/knife/Knife.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "cutting/stage/UICuttingBoardLevelStage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/Timeline.h"
#include "stations/fridge/KitchenScalesContainer.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/game/GameScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {

namespace {

Model Worktop() { return RoundedBox({34, 3, 26}, 0.5f).Move(0, -1.5f, 2).BoxUv(20); }
Model Wall() { return Block({50, 40, 1}).Move(0, 16, 16).BoxUv(12); }

TriggerHandler& AddTrigger(Node& parent, const char* name, Vector3 position, Vector3 size, bool active) {
    Node& node = parent.AddChild(name, position);
    node.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize(size);
        box.SetTrigger(true);
    });
    auto& trigger = node.Add<TriggerHandler>();
    node.SetActive(active);
    return trigger;
}

}  // namespace

void BuildCuttingBoardStage(Node& root) {
    Node& set = root.AddChild("Kitchen");
    AddProp(set, "Worktop", Cached([] { return Worktop(); }), Material::Create("lit", Color::White(), StoneTexture()));
    // The cupboard under the worktop, so that the lower screen shows a kitchen rather than the space below it.
    AddProp(set, "Cupboard", Cached("cutting/cupboard", [] { return Cupboard(34); }), Material::Create("lit"),
            {0, 0, -10.4f});
    AddProp(set, "Wall", Cached([] { return Wall(); }),
            Material::Create("lit", Color::White(), TileTexture(Color::Hex(0xDDEFF5))));
    Node& worktop = set.AddChild("WorktopCollider", {0, -1.5f, 2});
    worktop.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({34, 3, 26}); });

    // The board lies on the worktop; its pieces stay inside its detect volume until they are poured out.
    Node& boardNode = root.AddChild("Board", {0, 0.9f, 0});
    BuildCuttingBoard(boardNode);
    auto* board = boardNode.Get<CuttingBoard>();
    TriggerHandler& detect = AddTrigger(boardNode, "Detect", {0, 2.5f, 0}, {16, 5, 10}, false);
    TriggerHandler& extra = AddTrigger(boardNode, "Extra", {0, 2.5f, 0}, {18, 5, 12}, false);
    // Over the next container the board tips towards the player, its near edge over the container; the knife starts
    // at the far edge and is drawn towards the player, scraping the pieces down into it. The camera looks on from the
    // player's side, above.
    Node& unload = boardNode.AddChild("Unload", {0, 0, -4.5f});
    Node& unloadCamera = boardNode.AddChild("UnloadCamera", {0, 30, -22}, {55, 0, 0});
    Node& cleanKnife = boardNode.AddChild("CleanKnifePose", {0, 0.2f, 4.2f}, {0, -90, 0});
    board->detectObjectsTriggerHandler = &detect;
    board->triggerHandler = &extra;
    board->unloadTransform = &unload;
    board->unloadCameraTransform = &unloadCamera;
    board->objectParentTransform = &boardNode;
    board->defaultTransform = &boardNode;
    // Straight up off the container, so that it pushes nothing out of it.
    board->removeOffset = {0, 30, 0};
    board->removeTranslateSettings = TranslateSettings{0.8f, 0, Curve::EaseInOut()};
    // After a fridge the board itself is the scales: picks land inside its detect volume, just above the wood, and
    // the board's own trigger tells the ribbon what lies on it. No platform is drawn; it would hide the board.
    boardNode.Add<KitchenScalesContainer>([](KitchenScalesContainer& scales) {
        scales.ingredientsTargetAreaBounds = {{0, 3.5f, 0}, {3.5f, 1, 3}};
    });

    // Food drops from a box above the board; its mesh only gives the box.
    Node& spawnNode = root.AddChild("Spawner", {0, 4.5f, 0});
    spawnNode.Add<MeshRenderer>([](MeshRenderer& renderer) {
        renderer.mesh = Cached([] { return Block({9, 2, 5}); });
        renderer.SetEnabled(false);
    });
    auto& spawner = spawnNode.Add<ObjectsSpawner>([](ObjectsSpawner& s) {
        s.spawnDelay = 0.25f;
        s.waitDuration = 0.8f;
    });

    // Far enough back that the board, the food on it and the knife beside it all fit a portrait screen.
    Node& camera = root.AddChild("Camera", {0, 35, -24.3f}, {55, 0, 0});
    Node& loading = root.AddChild("LoadingCamera", {0, 28, -16}, {60, 0, 0});
    Node& knifeCut = boardNode.AddChild("KnifeCutPose", {0, 0, -3.6f}, {0, -90, 0});
    Node& over = root.AddChild("OverBoard", {0, 8, 4});

    root.Add<CuttingBoardLevelStage>([&](CuttingBoardLevelStage& stage) {
        stage.width = 34;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        stage.tablewareContainer = board;
        stage.cuttingBoard = board;
        stage.objectsSpawner = &spawner;
        stage.finishKnifeTransform = &knifeCut;
        stage.cleanBoardKnifeTransform = &cleanKnife;
        stage.additionalTranslateTransform = &over;
        stage.translateSettings = TranslateSettings{1.2f, 0, Curve::EaseInOut()};
        stage.defaultKnifeTemplate = Template::Named(kDefaultKnife);
        stage.defaultHandTemplate = Template::Named(kDefaultHand);
        // The settings' own speeds are far too slow for a walk along the row from the station before.
        auto settings = std::make_shared<CameraTranslateSettings>();
        settings->velocity = 40;
        settings->angularVelocity = 90;
        stage.cameraTranslateSettings = settings;
    });
}

UILevelStage& BuildCuttingBoardDisplay(Node& box) {
    Node& title = ui::Ribbon(box, "Chop it!", 560).At(Align::kTop, 0, -240);
    Node& barHolder = ui::Box(box, "Progress", {900, 120}).At(Align::kTop, 0, -430);
    auto& bar = dynamic_cast<StagedProgressBar&>(BuildFillBar(barHolder, "Bar", true));
    Node& hint = ui::Title(box, "Hold and drag to chop", 64).At(Align::kBottom, 0, 300);
    // Once chopped, a hand drawn towards the player shows how the pieces are swept into the next container.
    const auto sweep = ui::Box(box, "SweepHint", {700, 420}).At(Align::kBottom, 0, 330);
    const auto hand = ui::Hand(sweep, 200).At(0, 60);
    ui::Title(sweep, "Drag down to sweep", 64, 800).At(0, -150);
    sweep.Group().SetAlpha(0);

    const auto holder = ui::Box(box, "FinishHolder", {520, 170}).At(Align::kBottom, 0, 520);
    const auto button = ui::TextButton(holder, "Finish", "Done!", ui::Style::Green);
    auto& wrapper = holder.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.showTween = &Timeline(holder).On(holder).Scale(0.3f, 0, 1, Ease::OutBack).Get();

    return box.Add<UICuttingBoardLevelStage>([&](UICuttingBoardLevelStage& display) {
        display.progressBar = &bar;
        display.nextStageButton = &wrapper;
        display.showTitle = &Timeline(box).On(title).Scale(0.35f, 0.6f, 1, Ease::OutBack).Get();
        display.hideTitle = &Timeline(box).On(title).Scale(0.2f, 1, 0, Ease::InQuad).Get();
        display.showProgressBar = &Timeline(box).On(barHolder).Scale(0.3f, 0, 1, Ease::OutBack).Get();
        display.hideProgressBar = &Timeline(box).On(barHolder).Scale(0.2f, 1, 0, Ease::InQuad).Get();
        display.tapToPlayShowAnimation = &Timeline(box).On(hint).Scale(0.3f, 0, 1, Ease::OutBack).Get();
        display.tapToPlayHideAnimation = &Timeline(box).On(hint).Scale(0.2f, 1, 0, Ease::InQuad).Get();
        display.sweepHintShowAnimation = &Timeline(sweep)
                                              .On(sweep)
                                              .Fade(0.3f, 0, 1)
                                              .On(hand)
                                              .Move(0.9f, {0, 140, 0}, {0, -60, 0}, Ease::InOutSine)
                                              .Loop(LoopType::Loop)
                                              .Endless()
                                              .Get();
        display.sweepHintHideAnimation = &Timeline(sweep).On(sweep).Fade(0.2f, 1, 0).Get();
        display.chopHint = &hint;
    });
}

void RegisterCuttingStage() {
    Template::Register(kCuttingBoardStage, BuildCuttingBoardStage);
    RegisterStageDisplay(LevelStageType::CuttingBoardStage, BuildCuttingBoardDisplay);
}

}  // namespace julienne::content
