#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace julienne {

/// A bus of the mixer. Its level, in decibels, scales every source routed to it and every group beneath it.
class MixerGroup final : public Object {
public:
    const std::string& Name() const { return _name; }
    /// Null for the master group.
    MixerGroup* Parent() const { return _parent; }
    /// The name under which the mixer exposes this group's volume; empty when it is not exposed.
    const std::string& VolumeParameter() const { return _volumeParameter; }

    float VolumeDecibels() const { return _volumeDecibels; }
    /// Clamped to `kSilentDecibels`..+20; NaN counts as off.
    void SetVolumeDecibels(float decibels);
    /// The linear gain of this group and all above it.
    float Gain() const;

private:
    friend class AudioMixer;

    std::string _name;
    MixerGroup* _parent = nullptr;
    std::string _volumeParameter;
    float _volumeDecibels = 0;
};

/// The run's one mixer: a tree of groups under "Master", and their volumes exposed as named parameters.
class AudioMixer {
public:
    static AudioMixer& Current();
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;

    /// Its volume is exposed as "MasterVolume".
    MixerGroup& Master() { return *_groups.front(); }
    /// A group of that name under `parent`; the one that exists already when the name is taken. An empty
    /// `volumeParameter` leaves its volume unexposed.
    MixerGroup& AddGroup(std::string name, MixerGroup& parent, std::string volumeParameter = {});
    MixerGroup* FindGroup(std::string_view name) const;
    const std::vector<std::unique_ptr<MixerGroup>>& Groups() const { return _groups; }

    /// Sets an exposed volume, in decibels. False, and nothing changes, for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    MixerGroup* FindParameter(std::string_view parameter) const;

    /// The master group first. Groups live as long as the mixer.
    std::vector<std::unique_ptr<MixerGroup>> _groups;
};

}  // namespace julienne
