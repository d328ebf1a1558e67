#pragma once

namespace julienne {

class Level;

/// An object that acts inside a level and learns of it, and of the level's camera, before play.
class ILevelObject {
public:
    virtual ~ILevelObject() = default;

    virtual void SetLevel(Level& level) = 0;
};

}  // namespace julienne
