/*
 * Checks the authored game settings, the JSON texts used to edit them, the layer masks and the
 * ingredient lookup. Apart from the first test, which reads the shared settings asset, the objects
 * under test are local or the functions static, so nothing is left behind for other tests.
 */
#include <gmock/gmock.h>

#include "foundation/settings/GameLayers.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/ResourceManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using GameSettingsTest = EngineTest;

TEST_F(GameSettingsTest, TheAuthoredAssetHasWhatTheStationsNeed) {
    const GameSettings& settings = GameSettings::Instance();
    ASSERT_FALSE(settings.knifeRageSettings.rageSettings.empty());
    EXPECT_TRUE(settings.knifeRageSettings.rageSettings[0].rotateCurve.has_value());
    // The message is evaluated only when the check fails, and then there is at least one warning,
    // so front() is valid.
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

TEST_F(GameSettingsTest, TheAuthoringTextsReadBack) {
    GameSettings settings;
    settings.knifeRageSettings.rageSettings = {RageSettings{.cutCountToNextRage = 3, .rotateCurve = Curve::Linear()},
                                               RageSettings{.pushForce = 4}};
    settings.SerializeKnifeRageSettings();
    // Emptied in between, so that the entries checked below can only come from the serialized
    // text. One entry has a curve and the other none, which covers both cases of the optional
    // field.
    settings.knifeRageSettings = {};
    settings.DeserializeKnifeRageSettings();
    ASSERT_EQ(settings.knifeRageSettings.rageSettings.size(), 2u);
    EXPECT_EQ(settings.knifeRageSettings.rageSettings[0].cutCountToNextRage, 3);
    EXPECT_FLOAT_EQ(settings.knifeRageSettings.rageSettings[0].rotateCurve->Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(settings.knifeRageSettings.rageSettings[1].pushForce, 4);
}

TEST_F(GameSettingsTest, LayerChecksWrapAtThirtyTwoAndUnknownNamesTakeTheTopBit) {
    const LayerMask nine = LayerMask{1} << 9;
    EXPECT_TRUE(GameLayers::CheckLayer(9, nine));
    // Layer numbers count modulo 32: 41 - 32 = 9, so this hits the same bit.
    EXPECT_TRUE(GameLayers::CheckLayer(41, nine));
    EXPECT_FALSE(GameLayers::CheckLayer(8, nine));
    // By the same wrapping -1 lands on 31, the top bit.
    EXPECT_EQ(GameLayers::MaskOf(-1), LayerMask{1} << 31);

    const int plateObjects = Layers::Find(GameLayers::PLATE_OBJECTS);
    ASSERT_GE(plateObjects, 0);
    // The real layer is an index, whereas PlateObjectsLayer is the mask with that one bit set; the
    // two must not be mixed up.
    EXPECT_EQ(GameLayers::PlateObjectsRealLayer(), plateObjects);
    EXPECT_EQ(GameLayers::PlateObjectsLayer(), Layers::Bit(plateObjects));
    EXPECT_EQ(GameLayers::IgnoreRaycast(), Layers::Bit(Layers::kIgnoreRaycast));
    EXPECT_NE(GameLayers::ContainerLayer(), GameLayers::ObstacleLayer());
    // An unknown name shows as a negative index here; used for a mask, it would silently select
    // the top bit.
    for (const char* name : {GameLayers::STATIC, GameLayers::CONTAINER, GameLayers::FRYING_PLANE_OBJECTS,
                             GameLayers::CUTTABLE_FORWEARD, GameLayers::GAME, GameLayers::UI, GameLayers::TRIGGER}) {
        EXPECT_GE(Layers::Find(name), 0) << name;
    }
}

TEST_F(GameSettingsTest, IngredientLookupsTakeTheFirstEntryOfAKind) {
    ResourceManager resources;
    const SpritePtr first = std::make_shared<Sprite>();
    // Both entries are for the same kind but hold different sprite objects, so comparing pointers
    // shows which one was taken.
    resources.ingredientsSprites = {{IngredientType::Tomato, first, ""},
                                    {IngredientType::Tomato, std::make_shared<Sprite>(), ""}};
    SpritePtr found;
    EXPECT_TRUE(resources.TryGetIngredientSprite(IngredientType::Tomato, found));
    EXPECT_EQ(found, first);
    EXPECT_FALSE(resources.TryGetIngredientSprite(IngredientType::Banana, found));
    // A miss clears the output, which still held the tomato's sprite.
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace julienne
