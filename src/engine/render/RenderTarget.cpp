/*
 * Holds either a ready shot or a function that makes one; setting either drops the other and
 * raises the shot number.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Shot.h"

namespace julienne {

RenderTarget::RenderTarget(int width, int height, Sampling sampling) : Texture(width, height, nullptr, sampling) {}

void RenderTarget::SetShot(ShotPtr shot) {
    _shot = std::move(shot);
    _source = nullptr;
    ++_shotNumber;
}

void RenderTarget::SetShotSource(std::function<ShotPtr()> source) {
    _shot = nullptr;
    _source = std::move(source);
    ++_shotNumber;
}

const RenderTarget::ShotPtr& RenderTarget::GetShot() const {
    // The source is emptied before it is called, so it runs once per `SetShotSource`.
    if (_source) _shot = std::exchange(_source, nullptr)();
    return _shot;
}

}  // namespace julienne
