/*
 * Keeps one static pointer to the marked enum, null until the first mark. Only the address is
 * stored, so the `EnumInfo` must outlive it.
 */
#include "presentation/audio/AudioEvent.h"

#include "engine/base/Static.h"

namespace Tarnwell::Audio {
namespace {

constinit engine::Static<const engine::EnumInfo*> s_Marked;

}  // namespace

const engine::EnumInfo* AudioEnumAttribute::FindAudioEnumType() {
    return *s_Marked;
}

void AudioEnumAttribute::MarkEnum(const engine::EnumInfo& info) {
    if (!*s_Marked) *s_Marked = &info;
}

}  // namespace Tarnwell::Audio
