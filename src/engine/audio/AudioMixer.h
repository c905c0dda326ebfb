#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class Value;

/// A tree of groups, each with a volume in decibels that code can reach under the name of its `parameter`.
///
///     type: AudioMixer
///     groups:
///       Main: {parameter: MainVolume}
///       Music: {parent: Main, volume: -6}     # a parent comes before its children
class AudioMixer final : public Asset {
public:
    /// A group at or below this is silent.
    static constexpr float SILENCE = -80;

    static void Describe(TypeInfo<AudioMixer>& type);

    /// Empty when no group exposes the parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float decibels);

private:
    friend class AudioMixerGroup;

    struct Group {
        std::string name;
        std::string parameter;
        std::optional<std::size_t> parent;
        float volume = 0;
    };

    std::size_t IndexOf(const Value& name) const;

    std::vector<Group> m_Groups;
};

/// One group of a mixer, or none: `{mixer: assets/audio/mixer, group: Music}`.
class AudioMixerGroup {
public:
    static AudioMixerGroup FromContent(const Value& value);

    /// Null for no group.
    AudioMixer* Mixer() const { return m_Mixer.get(); }
    /// Linear, through all the groups above it; 1 for no group.
    float Gain() const;

    bool operator==(const AudioMixerGroup&) const = default;

private:
    std::shared_ptr<AudioMixer> m_Mixer;
    std::size_t m_Index = 0;
};

}  // namespace engine
