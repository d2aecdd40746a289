#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace felumora::audio {

/// A group of the mixer, or none. A sound in no group is not turned down by any.
struct MixerGroup {
    int index = -1;
    bool none() const { return index < 0; }
    friend bool operator==(MixerGroup, MixerGroup) = default;
};

/// Levels at or below this are silence.
constexpr float silentDecibels = -80;

/// The gain of a level in decibels: 0 dB is 1, -6 dB about a half, -80 dB and below nothing.
float gainOf(float decibels);

/// Named groups that sounds are sent through, each with a volume in decibels. A group's volume can be
/// exposed under a name of its own ("musicLvl", "sfxLvl"), so that a settings screen reaches it by that name.
class Mixer {
public:
    /// Adds a group at 0 dB, its volume exposed under `parameter` unless that is empty.
    MixerGroup add(std::string name, std::string parameter = {});
    /// The group of that name, or none.
    MixerGroup group(std::string_view name) const;

    /// The exposed volume in decibels, or nothing when no group exposes that name.
    std::optional<float> parameter(std::string_view name) const;
    /// Sets an exposed volume; false when no group exposes that name.
    bool setParameter(std::string_view name, float decibels);

    float decibels(MixerGroup group) const;
    void setDecibels(MixerGroup group, float decibels);
    /// 1 for no group.
    float gain(MixerGroup group) const;

private:
    struct Group {
        std::string name, parameter;
        float decibels = 0;
    };
    MixerGroup exposing(std::string_view parameter) const;

    std::vector<Group> groups_;
};

}  // namespace felumora::audio
