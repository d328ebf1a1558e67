#pragma once

#include "engine/render/Texture.h"

namespace julienne {

struct Shot;
class RenderTarget;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

/// A texture that a camera draws into. It keeps its last image, also one that was seen while no frames were drawn:
/// it holds the shot and is painted only when something shows it. Its `Pixels` are empty; see `RenderSystem::Read`.
class RenderTarget : public Texture {
public:
    using ShotPtr = std::shared_ptr<const Shot>;

    RenderTarget(int width, int height, Sampling sampling = {.mipmaps = false});
    static RenderTargetPtr Create(int width, int height) { return std::make_shared<RenderTarget>(width, height); }

    void SetShot(ShotPtr shot);
    /// The shot is taken when the target is first shown.
    void SetShotSource(std::function<ShotPtr()> source);
    /// Makes the image transparent black.
    void Clear() { SetShot(nullptr); }

    const ShotPtr& GetShot() const;
    /// Counts the images it has been given.
    std::uint64_t ShotNumber() const { return _shotNumber; }

private:
    mutable ShotPtr _shot;
    mutable std::function<ShotPtr()> _source;
    std::uint64_t _shotNumber = 0;
};

}  // namespace julienne
