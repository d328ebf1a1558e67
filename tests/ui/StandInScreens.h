#pragma once

namespace julienne {

/// Registers a plain titled screen under every screen name that no template holds yet, for tests that build the
/// shell without the areas that draw those screens.
void RegisterStandInScreens();

}  // namespace julienne
