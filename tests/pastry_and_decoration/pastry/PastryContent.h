#pragma once

#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "engine/scene/Template.h"
#include "level/hands/Hand.h"

namespace julienne {

/// The pastry stations' templates, with a bare hand for their tools where the shell has not registered its own.
inline void RegisterPastryWithHand() {
    if (!Template::Named(content::kDefaultHand)) {
        Template::Register(content::kDefaultHand, [](Node& root) { root.Add<Hand>(); });
    }
    content::RegisterPastry();
}

}  // namespace julienne
