#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace Tarnwell::Audio {

enum class SoundType { SoundEffect, Ambience };
ENGINE_ENUM(SoundType, SoundEffect, Ambience)

/// Names a sound: by a value of any audio enum, or as text. The empty one is never played.
class AudioEvent {
public:
    AudioEvent() = default;
    template <engine::NamedEnum E>
    AudioEvent(E value) : m_Name(engine::EnumName(value)) {}
    AudioEvent(std::string name) : m_Name(std::move(name)) {}
    AudioEvent(const char* name) : m_Name(name) {}

    const std::string& Name() const { return m_Name; }
    explicit operator bool() const { return !m_Name.empty(); }

private:
    std::string m_Name;
};

/// Marks the enum by which authored sound numbers are read. The first one marked holds, and the game's layer is
/// registered before the demonstrations': `registry.OnStart(&AudioEnumAttribute::Mark<AudioEvents>)`.
class AudioEnumAttribute {
public:
    template <engine::NamedEnum E>
    static void Mark() {
        MarkEnum(engine::EnumInfoOf<E>());
    }

    /// Null when none is marked.
    static const engine::EnumInfo* FindAudioEnumType();

private:
    static void MarkEnum(const engine::EnumInfo& info);
};

}  // namespace Tarnwell::Audio
