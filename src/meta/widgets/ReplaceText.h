#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Of two variants of a text, shows the English one, whatever the language.
class ReplaceText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ReplaceText>& type);

private:
    void Start() override;

    engine::Ref<engine::SceneObject> m_EnglishText;
    engine::Ref<engine::SceneObject> m_ChinaText;
};

}  // namespace sablewing::QXJ
