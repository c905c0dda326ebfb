/*
 * Passes one parameter change on to a list of animators filled from authored data, in list order;
 * an empty list makes a setter do nothing, and each entry has to refer to an animator, since it is
 * used without a test.
 */
#pragma once

#include <vector>

#include "engine/animation/Animator.h"

/// Sets the same parameter on several animators.
///
///     AnimatorGroup: {m_Animators: [./Body, ./Wings]}
class AnimatorGroup final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<AnimatorGroup>& type) {
        type.Field("m_Animators", &AnimatorGroup::m_Animators);
    }

    void SetFloat(int id, float value) {
        for (const auto& animator : m_Animators) animator->SetFloat(id, value);
    }
    void SetBool(int id, bool value) {
        for (const auto& animator : m_Animators) animator->SetBool(id, value);
    }
    void SetTrigger(int id) {
        for (const auto& animator : m_Animators) animator->SetTrigger(id);
    }

    std::vector<engine::Ref<engine::Animator>> m_Animators;
};
