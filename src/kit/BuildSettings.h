#pragma once

#include <string>

namespace julienne {

/// Values fixed when the game is built (CMake cache variables), so that no key lives in the source. They are secrets
/// of the publisher's account: never log or show them.
class BuildSettings {
public:
    /// The game's application key for the publisher's kit: 7 lower-case letters.
    static std::string ApplicationKey();
    /// The attribution service's key: 32 upper-case letters and digits.
    static std::string AttributionKey();
};

}  // namespace julienne
