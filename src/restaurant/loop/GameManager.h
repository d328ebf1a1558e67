#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

class Restaurant;

/// The main scene's game flow: it asks the restaurant for the first customer when the scene starts, and moves the
/// player's level number on (or back) before each further one.
class GameManager final : public SingletonComponent<GameManager> {
public:
    /// How many cuts each cuttable allows, times its own maximum; 1 until a game manager exists.
    static float coeff;
    float cutCoeff = 1;
    Ref<julienne::Restaurant> restaurant;

    void StartGameFlow();
    /// The level number grows by 1 (after the level's coins were paid), then the next customer comes.
    void CreateNextLevel();
    /// The level number shrinks by 1 but not below 0, then the next customer comes.
    void CreatePrevLevel();
    void CreateCurrent();
    /// Reloads the main scene.
    Routine SSSS();

    julienne::Restaurant* CurrentRestaurant() const { return restaurant.Get(); }

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace julienne
