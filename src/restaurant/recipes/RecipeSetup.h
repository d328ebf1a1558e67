#pragma once

namespace julienne {

/// Plugs the recipe schedule into the game: the remote switch to generated recipes, the two remote schedules, the
/// player's level number and the shop's open ingredient items; the recently unlocked list hears the shop's first
/// openings, and the level opens a generated recipe's ingredient and empties that list through it. Services already
/// set (by tests, say) are kept.
void InstallRecipeServices();

}  // namespace julienne
