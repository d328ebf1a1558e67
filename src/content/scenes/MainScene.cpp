#include "content/scenes/MainScene.h"

#include "camera/CameraController.h"
#include "camera/CameraTranslateSettings.h"
#include "content/delivery/DeliveryTemplates.h"
#include "content/hub/HubTemplates.h"
#include "content/restaurant/RestaurantRoom.h"
#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/app/ApplicationManager.h"
#include "foundation/scene/MaterialsManager.h"
#include "input/PlayerController.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"

namespace julienne::content {

void RegisterMainScene() {
    // Siblings are created in order, so each may use those above it.
    Template::Register("SampleScene", [](Node& scene) {
        // The managers come first: each registers as its class's one instance before anything asks for it.
        AddAudioManagers(scene);
        scene.AddChild("ApplicationManager").Add<ApplicationManager>();
        scene.AddChild("MaterialsManager").Add<MaterialsManager>();
        CameraController& camera = AddCameraRig(scene);
        const Shell shell = AddShell(scene);
        // The furnished dining room with its customer line, and the restaurant that runs the loop in it.
        // The level's kitchen is built round the origin, so the room stands well apart from it. A finished dish
        // keeps its kitchen height on its way to the counter, so the counter top stands at the kitchen's worktop
        // height (0): the room stands lower by the counter's height.
        Node* room = Instantiate(Template::Named(kRestaurantRoomTemplate), &scene);
        room->SetPosition({0, -kRestaurantCounterTop, 1500});
        Restaurant& restaurant = scene.AddChild("Restaurant").Add<Restaurant>([&](Restaurant& loop) {
            loop.customerController = room->GetInChildren<CustomerController>(true);
            loop.cameraController = &camera;
            loop.playerController = &shell.playerController;
            // On the counter where the served customer's left hand closes when it reaches out: the dish taken there
            // sits in the hand all the way to the mouth.
            loop.resultTablewareContainerTransform = &room->AddChild("ResultSpot", {8, kRestaurantCounterTop, 2});
            loop.hubSceneTransform = &room->AddChild("HubAnchor", {0, 0, 400});
            static const Template hub = Template::Named(kHubScene);
            loop.hubScene = &hub;
            loop.contentRoomTransform = &room->AddChild("ContentRoomAnchor", {0, 0, -400});
            static const Template contentRoom = Template::Named(kContentRoom);
            loop.contentRoomTemplate = &contentRoom;
            // The room stands far from the kitchen: without speeds of their own, the camera's moves between them
            // would crawl at the default pace and show the space between for minutes.
            auto roomMoves = std::make_shared<CameraTranslateSettings>();
            roomMoves->velocity = 900;
            roomMoves->velocityCurve = Curve::EaseInOut();
            roomMoves->angularVelocity = 120;
            loop.newCustomerCameraTranslateSettings = roomMoves;
            loop.rewardCustomerIngredientsCameraTranslateSettings = roomMoves;
            // The finished dish and the camera reach the counter together, in half a second, as the result screen
            // has the customer start eating at once.
            auto resultMoves = std::make_shared<CameraTranslateSettings>(*roomMoves);
            resultMoves->velocity = 3000;
            resultMoves->angularVelocity = 240;
            if (loop.customerController && !loop.customerController->resultCameraTranslateSettings)
                loop.customerController->resultCameraTranslateSettings = resultMoves;
            loop.resultTranslateSettings.duration = 0.5f;
            loop.resultTranslateSettings.curve = Curve::EaseInOut();
            // Back and tilted down far enough that the seller's face stands between the title and the boxes on
            // offer, which covered it from nearer.
            loop.rewardCustomerIngredientsTransform = &room->AddChild("IngredientsCamera", {0, 78, -150});
            // The room stands away from the origin: look at its counter, not at a point of the kitchen's.
            loop.rewardCustomerIngredientsTransform->LookAt(room->TransformPoint({0, 17, 14}));
            loop.fridge = &room->AddChild("FridgeAnchor", {60, 0, 60});
        });
        // Last, so that its start finds everything above it made.
        scene.AddChild("GameManager").Add<GameManager>([&](GameManager& game) { game.restaurant = &restaurant; });
    });
}

}  // namespace julienne::content
