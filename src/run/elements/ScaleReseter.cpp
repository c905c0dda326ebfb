#include "run/elements/ScaleReseter.h"

#include "core/extensions/TransformExtensions.h"

namespace sablewing::QXJ {

namespace {
/// Seconds. Whoever made the object may scale its parents only afterwards.
constexpr float SECOND_RESET_DELAY = 0.05f;
}  // namespace

void ScaleReseter::Describe(engine::TypeInfo<ScaleReseter>& type) {
    type.Field("m_TargetScale", &ScaleReseter::m_TargetScale);
}

void ScaleReseter::HandleEnable() {
    SetScale();
    Invoke("SetScale", SECOND_RESET_DELAY, [this] { SetScale(); });
}

void ScaleReseter::SetScale() {
    TransformExtensions::SetGlobalScale(Object(), m_TargetScale);
}

}  // namespace sablewing::QXJ
