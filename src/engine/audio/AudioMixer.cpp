/*
 * Reads a tree of volume groups into a flat list, in which each group refers to its parent by
 * index. `SetFloat` changes a stored volume, and `Gain` walks the list afresh on each call, so a
 * change is heard the next time a source asks.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"

namespace engine {

void AudioMixer::Describe(TypeInfo<AudioMixer>& type) {
    type.Reader([](AudioMixer& mixer, const Value& value) {
        value.AllowOnly({"type", "base", "groups"});
        mixer.m_Groups.clear();
        for (const Value& entry : value["groups"].Entries()) {
            entry.AllowOnly({"parent", "parameter", "volume"});
            Group group{entry.Key(), entry.Get<std::string>("parameter", ""), {}, entry.Get("volume", 0.0f)};
            // Only groups already in the list can be found, so a parent has a lower index than its
            // child. That rules out cycles and lets the walk in `Gain` end.
            if (const auto parent = entry.Find("parent")) group.parent = mixer.IndexOf(*parent);
            mixer.m_Groups.push_back(std::move(group));
        }
    });
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(m_Groups, parameter, &Group::parameter);
    return group == m_Groups.end() ? std::nullopt : std::optional(group->volume);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // If groups share a parameter, only the first is reached.
    const auto group = std::ranges::find(m_Groups, parameter, &Group::parameter);
    if (group == m_Groups.end()) return false;
    group->volume = decibels;
    return true;
}

std::size_t AudioMixer::IndexOf(const Value& name) const {
    const auto group = std::ranges::find(m_Groups, name.Text(), &Group::name);
    if (group == m_Groups.end()) name.Fail("the mixer has no such group");
    return static_cast<std::size_t>(group - m_Groups.begin());
}

AudioMixerGroup AudioMixerGroup::FromContent(const Value& value) {
    AudioMixerGroup result;
    if (value.IsNull()) return result;
    value.AllowOnly({"mixer", "group"});
    value["mixer"].ReadInto(result.m_Mixer);
    if (!result.m_Mixer) value.Fail("a group needs its mixer");
    result.m_Index = result.m_Mixer->IndexOf(value["group"]);
    return result;
}

float AudioMixerGroup::Gain() const {
    if (!m_Mixer) return 1;
    float decibels = 0;
    // Decibels add up where linear gains would multiply: -6 under a parent at 0 gives 10^(-0.3),
    // about 0.5. One silent group mutes everything below it, whereas two at -50 merely sum to
    // -100.
    for (std::optional index = m_Index; index; index = m_Mixer->m_Groups[*index].parent) {
        const float volume = m_Mixer->m_Groups[*index].volume;
        if (volume <= AudioMixer::SILENCE) return 0;
        decibels += volume;
    }
    return std::pow(10.0f, decibels / 20);
}

}  // namespace engine
