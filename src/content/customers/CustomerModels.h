#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// The customers' parts. Customers face -z; their feet stand at y = 0 and they are about 48 units tall. Head parts are
// modelled round the head's pivot at the neck, whose ball is centred 10 units above it.
namespace julienne::content::customer_models {

inline constexpr float kHeadCentreY = 10;
inline constexpr float kHeadRadius = 10.5f;
/// Where the head and the arms hang from the body.
inline constexpr float kNeckY = 28;
inline constexpr float kShoulderX = 8.4f;
inline constexpr float kShoulderY = 25.5f;
inline constexpr float kArmLength = 12;

/// White lit material for parts that keep their own painted colours.
const MaterialPtr& Plain();
/// A look's colour: it tints the parts painted white.
MaterialPtr Look(std::uint32_t rgb);

MeshPtr Torso();
MeshPtr Legs();
MeshPtr Shoes();
MeshPtr Sleeve();
MeshPtr Hand();
MeshPtr HeadBall();

MeshPtr Eyebrows(int emotion);
MeshPtr Eyes(int emotion);
MeshPtr Mouth(int emotion);

MeshPtr MaleHair();
MeshPtr Mustache();
MeshPtr MaleClothes(int number);
MeshPtr FemaleHair(int number);
MeshPtr FemaleClothes(int number);

MeshPtr RewardCap();
MeshPtr RewardSash();

}  // namespace julienne::content::customer_models
