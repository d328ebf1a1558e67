#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/math/Curve.h"

namespace julienne {

class AudioSource;

/// Moves one source's volume to a target along a curve over real seconds, a step each frame. It ends with its
/// source, and when cancelled or dropped, without completing.
class VolumeFade {
public:
    VolumeFade() = default;
    VolumeFade(const VolumeFade&) = delete;
    VolumeFade& operator=(const VolumeFade&) = delete;
    ~VolumeFade() { Cancel(); }

    /// Replaces any fade under way. The curve maps 0..1 of the time to 0..1 of the way. Without time the volume is
    /// set and `onComplete` runs inside this call.
    void Start(AudioSource& source, float targetVolume, float seconds, const Curve& curve, Callback onComplete = {});
    void Cancel();
    bool IsRunning() const;
    /// The volume that the running fade is heading for.
    float Target() const { return _target; }

private:
    struct State;
    std::shared_ptr<State> _state;
    float _target = 0;
};

}  // namespace julienne
