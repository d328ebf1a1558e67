#include <memory>

#include "camera/CameraTranslateSettings.h"
#include "content/decoration/DecorationTemplates.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStages.h"

namespace julienne::content {

namespace {

/// The width of a station in the row; the dish stays where the plating stage before this one left it.
constexpr float kStageWidth = 24;

/// `sweet` for the dessert dishes, whose "Cream" is whipped.
template <class Stage, class T>
void RegisterStage(const char* name, bool sweet) {
    Template::Register(name, [sweet](Node& root) {
        // Built at the origin: the previous station, and the dish on it, lies one width to the left.
        const Vector3 dish{-kStageWidth, 0, 0};
        // From the player's side of the row, as at every station.
        Node& view = root.AddChild("CameraView", dish + Vector3{0, 46, -34});
        view.LookAt(dish + Vector3{0, 0, -5});
        root.Add<Stage>([&](Stage& stage) {
            stage.width = kStageWidth;
            stage.defaultCameraTransform = &view;
            stage.loadingCameraTransform = &view;
            auto settings = std::make_shared<CameraTranslateSettings>();
            settings->velocity = 40;
            settings->angularVelocity = 90;
            stage.cameraTranslateSettings = settings;
            stage.plateTemplate = Template::Named("Decoration.StagePlate");
            for (const EnumTable::Member& member : EnumTable::Of<T>().Members()) {
                const std::string tool = DecorationTemplateFor(member.name, sweet);
                if (!tool.empty())
                    stage.decorationInfos.push_back({static_cast<T>(member.value), Template::Named(tool)});
            }
        });
    });
}

}  // namespace

void RegisterDecorationStages() {
    Template::Register("Decoration.StagePlate", [](Node& root) {
        BuildDecorationPlate(root.AddChild("Plate"));
        // In front of the dish, towards the camera, the premium tool at the back.
        root.SetLocalPosition({-kStageWidth, 0, -12});
    });
    RegisterStage<HotDishDecorationLevelStage, HotDishDecorationType>("HotDishDecoration", false);
    RegisterStage<SaladDecorationLevelStage, SaladDecorationType>("SaladDecoration", false);
    RegisterStage<PieDecorationLevelStage, PieDecorationType>("PieDecoration", true);
    RegisterStage<WaffleDecorationLevelStage, WaffleDecorationType>("WaffleDecoration", true);
}

}  // namespace julienne::content
