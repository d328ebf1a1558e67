#include "content/cutting/IngredientTemplates.h"

#include "content/foods/FoodModel.h"
#include "cutting/Cuttable.h"
#include "cutting/FleshUvMapper.h"
#include "cutting/hull/ColorMapper.h"
#include "engine/core/Enum.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/Assets.h"
#include "foundation/settings/ResourceManager.h"
#include "stations/grill/Grillable.h"

namespace julienne::content {
namespace {

/// Drops of juice thrown out of the cut, falling onto the board.
void BuildJuice(Node& root, Color juice) {
    root.Add<ParticleSystem>([&](ParticleSystem& particles) {
        ParticleSettings& settings = particles.settings;
        settings.duration = 0.3f;
        settings.playOnEnable = false;
        settings.maxParticles = 40;
        settings.bursts = {{0, 18}};
        settings.shape = EmitterShape::Sphere;
        settings.radius = 0.3f;
        settings.lifetime = {0.35f, 0.7f};
        settings.speed = {3, 7};
        settings.size = {0.3f, 0.6f};
        settings.colors = {juice, Lerp(juice, Color::White(), 0.25f)};
        settings.gravity = {0, -30, 0};
        settings.sizeOverLife = Curve::Linear(0, 1, 1, 0.4f);
        settings.look = ParticleLook::Stretched;
    });
}

void BuildIngredient(Node& root, const Food& food) {
    const FoodModel& model = FoodModel::Of(food);
    MeshRenderer::AddTo(root, model.mesh, FoodMaterial(food.type, model.texture));
    root.Add<ConvexCollider>([&](ConvexCollider& hull) { hull.SetMesh(model.mesh); });
    root.Add<Rigidbody>([&](Rigidbody& body) {
        // Heavier than a piece's smallest mass, so the halves share it; the drags keep small slices from spinning.
        body.SetMass(2);
        body.SetDrag(0.5f);
        body.SetAngularDrag(4);
    });
    root.Add<FleshUvMapper>([&](FleshUvMapper& flesh) { model.Configure(flesh); });
    // The cap takes the flesh picture as it is.
    root.Add<Cleavix::SolidColorMapper>([](Cleavix::SolidColorMapper& colors) {
        colors.fillColor = {255, 255, 255, 255};
    });
    root.Add<Cuttable>([&](Cuttable& cuttable) {
        cuttable.ingredientType = food.type;
        cuttable.maxCuts = food.maxCuts;
        cuttable.minSize = food.minSize;
        cuttable.minMass = 1;
        cuttable.kitchenScalesMass = 1;
        cuttable.targetLocalScale = Vector3::One();
        cuttable.liquidColor = food.juice;
        cuttable.liquidTransparency = food.liquidTransparency;
        cuttable.liquidWeight = food.liquidWeight;
        cuttable.cutEffect = Template::Named(JuiceTemplateName(food.type));
    });
    // Pieces cut from it brown in the pan.
    root.Add<Grillable>();
}

}  // namespace

std::string JuiceTemplateName(IngredientType type) { return EnumName(type) + "Juice"; }

Template IngredientTemplate(IngredientType type) {
    return FindFood(type) ? Template::Named(EnumName(type)) : Template();
}

void RegisterIngredients() {
    // The game provides the table itself, filled here and by the icons; an authored record, if one is added, wins.
    if (!ResourceManager::DoesInstanceExist()) {
        Assets::Put(ResourceManager::FileName(), std::make_shared<ResourceManager>());
    }
    std::vector<Template> templates;
    for (const Food& food : AllFoods()) {
        const Color juice = food.juice;
        Template::Register(JuiceTemplateName(food.type), [juice](Node& root) { BuildJuice(root, juice); });
        const Food* entry = &food;
        templates.push_back(
            Template::Register(EnumName(food.type), [entry](Node& root) { BuildIngredient(root, *entry); }));
    }
    ResourceManager::Instance().ingredients = std::move(templates);
}

}  // namespace julienne::content
