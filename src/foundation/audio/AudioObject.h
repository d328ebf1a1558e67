#pragma once

#include "engine/core/Object.h"

namespace julienne {

class AudioSource;

/// The handle of one pooled source. Disposing it stops the source and sends it back to its pool; a handle that is
/// dropped undisposed disposes itself, so that no source is left sounding without an owner.
class AudioObject {
public:
    explicit AudioObject(julienne::AudioSource& source) : _audioSource(&source) {}
    AudioObject(const AudioObject&) = delete;
    AudioObject& operator=(const AudioObject&) = delete;
    ~AudioObject() { Dispose(); }

    bool IsDisposed() const { return _isDisposed; }
    /// Null after disposal, and once the source has been destroyed.
    julienne::AudioSource* AudioSource() const { return _audioSource.Get(); }
    /// Only the first call acts.
    void Dispose();

private:
    Ref<julienne::AudioSource> _audioSource;
    bool _isDisposed = false;
};

}  // namespace julienne
