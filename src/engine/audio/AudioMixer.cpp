/*
 * Keeps the mixer's groups and their volumes, which callers reach by group or by exposed parameter
 * name. Each group points to its parent, and its effective gain is worked out along that chain on
 * request, so a change to a parent needs no update below it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace julienne {

namespace {
constexpr float kMaxDecibels = 20;
}

void MixerGroup::SetVolumeDecibels(float decibels) {
    // NaN needs its own case because clamping would pass it on. A request for 30 is stored as 20.
    _volumeDecibels = std::isnan(decibels) ? kSilentDecibels : std::clamp(decibels, kSilentDecibels, kMaxDecibels);
}

float MixerGroup::Gain() const {
    float gain = 1;
    // Linear gains multiply up to the master: 0.5 under a parent at 0.5 comes to 0.25.
    for (const MixerGroup* group = this; group; group = group->_parent) gain *= DecibelsToGain(group->_volumeDecibels);
    return gain;
}

AudioMixer& AudioMixer::Current() { return Service<AudioMixer>(); }

AudioMixer::AudioMixer() {
    auto master = std::make_unique<MixerGroup>();
    master->_name = "Master";
    master->_volumeParameter = "MasterVolume";
    // The master must go in first, as `Master` returns the front of the list.
    _groups.push_back(std::move(master));
}

MixerGroup& AudioMixer::AddGroup(std::string name, MixerGroup& parent, std::string volumeParameter) {
    // A group that exists is returned unchanged; the parent and parameter passed here are then
    // ignored.
    if (MixerGroup* existing = FindGroup(name)) return *existing;
    if (!volumeParameter.empty() && FindParameter(volumeParameter)) {
        Log::Error("mixer parameter {} is taken; group {} keeps its volume unexposed", volumeParameter, name);
        volumeParameter.clear();
    }
    auto group = std::make_unique<MixerGroup>();
    group->_name = std::move(name);
    group->_parent = &parent;
    group->_volumeParameter = std::move(volumeParameter);
    // The list owns groups through pointers, so references handed out earlier, and the parent
    // links, survive its growth.
    _groups.push_back(std::move(group));
    return *_groups.back();
}

MixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

MixerGroup* AudioMixer::FindParameter(std::string_view parameter) const {
    // Unexposed groups store an empty parameter, so without this an empty name would match the
    // first of them.
    if (parameter.empty()) return nullptr;
    for (const auto& group : _groups) {
        if (group->VolumeParameter() == parameter) return group.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    MixerGroup* group = FindParameter(parameter);
    if (group) group->SetVolumeDecibels(decibels);
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const MixerGroup* group = FindParameter(parameter);
    return group ? std::optional(group->VolumeDecibels()) : std::nullopt;
}

}  // namespace julienne
