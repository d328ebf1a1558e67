#pragma once

#include <vector>

namespace julienne::content::effects {

// The game's sound effects, each rendered as mono samples at `synth::kRate`, peaking below full scale. `variant`
// shifts pitch and the noise, so that repeated sounds do not sound the same. The loops join without a click.

std::vector<float> Knock(int variant);
std::vector<float> Slice(int variant);
std::vector<float> SizzleLoop();
std::vector<float> BlenderLoop();
std::vector<float> PourLoop();
std::vector<float> Ding();
std::vector<float> Coin();
std::vector<float> Pop(int variant);
std::vector<float> Click();
std::vector<float> Whoosh(int variant);
std::vector<float> Success();
std::vector<float> Fail();
std::vector<float> CustomerHappy(int variant);
std::vector<float> CustomerSad(int variant);
std::vector<float> CashRegister();
/// Three soft bites, for a customer eating.
std::vector<float> Munch(int variant);
/// Two swallows, for a customer drinking.
std::vector<float> Gulp(int variant);
/// A soft bag pressed: a wet squish that sinks, for dough and cream leaving a piping bag.
std::vector<float> Squeeze(int variant);
/// A short squirt from a pressed bottle of sauce.
std::vector<float> Squirt(int variant);
/// A quick rattle of grains in a shaker.
std::vector<float> Shake(int variant);
/// The warm hum of an oven at work: its fan and the glow of the heat.
std::vector<float> OvenHumLoop();
/// An oven door swinging down: a small creak and a soft stop.
std::vector<float> OvenDoorOpen();
/// An oven door pushed shut: a padded thump and the latch.
std::vector<float> OvenDoorClose();
/// A waffle iron's lid coming down on the batter: a muffled clap and a breath of steam.
std::vector<float> WaffleLid();

}  // namespace julienne::content::effects
