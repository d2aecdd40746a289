/*
 * Keeps the groups in a list to which they are only ever added, so a MixerGroup, being an index
 * into it, stays valid. Lookups by name give a group of index -1 when nothing matches. Reading
 * such a group gives a neutral value and setting it does nothing, so callers need not test first.
 */
#include "platform/audio/mixer.h"

#include <cmath>

#include "common/numbers.h"

namespace felumora::audio {

// Twenty decibels are a factor of ten: -20 gives 0.1.
float gainOf(float decibels) {
    if (!(decibels > silentDecibels)) return 0;  // NaN too
    return std::pow(10.0f, decibels / 20);
}

MixerGroup Mixer::add(std::string name, std::string parameter) {
    groups_.push_back({std::move(name), std::move(parameter)});
    return {static_cast<int>(groups_.size()) - 1};
}

MixerGroup Mixer::group(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i)
        if (groups_[i].name == name) return {i};
    return {};
}

// Groups that expose nothing have an empty parameter, so an empty name must match none of them.
MixerGroup Mixer::exposing(std::string_view parameter) const {
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i)
        if (!groups_[i].parameter.empty() && groups_[i].parameter == parameter) return {i};
    return {};
}

std::optional<float> Mixer::parameter(std::string_view name) const {
    const auto group = exposing(name);
    return group.none() ? std::nullopt : std::optional(decibels(group));
}

bool Mixer::setParameter(std::string_view name, float decibels) {
    const auto group = exposing(name);
    setDecibels(group, decibels);
    return !group.none();
}

float Mixer::decibels(MixerGroup group) const {
    return validIndex(groups_, group.index) ? groups_[group.index].decibels : 0;
}

void Mixer::setDecibels(MixerGroup group, float decibels) {
    if (validIndex(groups_, group.index)) groups_[group.index].decibels = decibels;
}

float Mixer::gain(MixerGroup group) const {
    return validIndex(groups_, group.index) ? gainOf(groups_[group.index].decibels) : 1;
}

}  // namespace felumora::audio
